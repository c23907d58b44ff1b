#pragma once
#include "ReportForm.h"
#include <QRectF>
#include <QStringList>

class ReportRecorder;

// A recorded report's texts as the fitting rule must leave them: no two over each other on their line,
// none past the printable area or clipped by its box, and each of values printed whole or cut and ending with
// the mark. Returns one line per problem; empty when the texts stand clear.
namespace FittedTexts {
QStringList problems(const ReportRecorder& rec, const QRectF& printable, const QStringList& values);
// One line for every value (a fitted text that is not the form's own) whose letters a vertical rule, a
// box's side or a wall of art on its page runs through.
QStringList acrossStrokes(const ReportRecorder& rec);

// A portrait form named name in millimetres, 10 mm margins, every kind of text fitted, and one detail
// band "detail" 100 mm high: the page a test puts its texts on.
inline ReportForm detailForm(const QString& name) {
    ReportForm f(name);
    f.unit = FormUnit::Mm;
    f.fitted = ReportForm::fittingKinds();
    f.band(QStringLiteral("detail"), ReportBandType::Detail, 100);
    return f;
}
} // namespace FittedTexts
