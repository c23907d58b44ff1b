/*
 * Common base for bird reports: it ties one query to one report and offers helpers that place
 * labels in millimetres. A derived form fills ADOQuery1 and its bands, then calls Print.
 */
#include "BirdReportForm.h"

#include "Query.h"
#include "ReportLabel.h"
#include "ReportOutput.h"
#include "ReportUnits.h"

using ReportUnits::mm;

BirdReportForm::BirdReportForm(Connection& db, const QString& title, QWidget* parent)
    : TForm(parent), ADOQuery1(new Query(db, this)), QuickRep1(title) {
    setCaption(title);
    QuickRep1.setMarginsMm(10);
    QuickRep1.font = ReportFont::arial(10);
    // A query without rows still gives a printed report.
    QuickRep1.printIfEmpty = true;
    QuickRep1.bindQuery(*ADOQuery1);
}

bool BirdReportForm::Print() {
    return ReportOutput::print(QuickRep1);
}

// Reads from the query's current row, so the result changes as the query moves on.
QString BirdReportForm::field(const char* column) const {
    return ADOQuery1->FieldByName(QLatin1String(column)).AsString();
}

ReportLabel& BirdReportForm::addField(ReportBand& band, const QString& name, double leftMm, double widthMm,
                                      std::function<QString()> text, ReportAlignment alignment) {
    ReportLabel& l = band.addLabel(name, mm(leftMm), mm(0.5));
    // The label starts 0.5 mm down and is that much shorter than the band, ending at its lower
    // edge. The band's height must therefore be set before this call.
    l.setFixed(mm(widthMm), band.height - mm(0.5), false);
    l.alignment = alignment;
    l.dataText = std::move(text);
    l.transparent = true;
    l.fit = true;
    return l;
}

ReportLabel& BirdReportForm::addCaption(ReportBand& band, const QString& name, double leftMm, double topMm,
                                        double widthMm, const QString& caption, bool bold,
                                        ReportAlignment alignment) {
    ReportLabel& l = band.addLabel(name, mm(leftMm), mm(topMm), caption);
    l.setFixed(mm(widthMm), mm(5), false);
    l.alignment = alignment;
    l.transparent = true;
    l.fit = true;
    // An empty caption leaves the label unmarked as fixed text, so its text can be supplied later.
    l.fixedText = !caption.isEmpty();
    if (bold)
        l.setFont(ReportFont::arial(10, true));
    return l;
}
