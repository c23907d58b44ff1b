#pragma once
#include "ReportFont.h"
#include "ReportItem.h"
#include <QString>
#include <QStringList>
#include <vector>

// The one rule by which a positioned text that would pass its room still prints whole and alone: its
// room ends at the nearest text beside it on its line, at a rule or frame it would cross, at its own box
// (a cell that is cut) and at the printable edges. A text wider than its room prints narrower, down to
// MinStretch of its width; then smaller, down to MinPoints; only what still passes is cut, at a blank
// where that keeps half its room, else within a word but never within a character (a letter with its
// marks, an emoji), and ends with Mark inside its room. A text that fits prints as it was laid out. Two
// texts growing into each other share the space between their anchors: a short one keeps its width,
// two long ones meet half-way; a value keeps a blank's width from the next text on its line. A form's
// own text (ReportItem::fixed) is only narrowed, down to MinStretch, and reaches up to a rule's
// stroke; where even that passes the rule it crosses it whole.
namespace ReportFit {

constexpr double MinStretch = 0.6;
constexpr double MinPoints = 6.0;

struct Fitted {
    ReportFont font;
    double stretch = 1;
    QString text;
    double width = 0; // as drawn
};

// How a text prints in at most width design pixels.
Fitted toWidth(const ReportFont& font, const QString& text, double width);

// The end of a cut value.
inline const QString Mark = QStringLiteral("\u2026");

// How a word-wrapped text prints as a whole in a box width x height: all its lines at one font and
// stretch, as many as the box holds (the first always). Narrower first, then smaller; at the floor a
// word too wide for the box breaks between letters, and only then are the lines past the box dropped
// and the last one kept cut with Mark (not when mayCut is false: then every line prints).
struct FittedBlock {
    ReportFont font;
    double stretch = 1;
    QStringList lines;
};
FittedBlock toBox(const ReportFont& font, const QString& text, double width, double height,
                  bool mayCut = true);

// Fits the texts marked fit among items [from, to), against every item of [scopeFrom, to) and the
// printable edges left and right. Texts cut to nothing are removed. Returns how many do not print
// whole in their room: cut, removed, or a form's own text passing it even at MinStretch.
int fit(std::vector<ReportItem>& items, size_t from, size_t to, size_t scopeFrom, double left, double right);

} // namespace ReportFit
