#pragma once
#include "ReportFont.h"
#include "ReportItem.h"
#include <QString>
#include <vector>

// The one rule by which a positioned text that would pass its room still prints whole and alone: its
// room ends at the nearest text beside it on its line, at a rule or frame it would cross, at its own box
// (a cell that is cut) and at the printable edges. A text wider than its room prints narrower, down to
// MinStretch of its width; then smaller, down to MinPoints; only what still passes is cut, at a blank
// where it can be. A text that fits prints as it was laid out. Two texts growing into each other share
// the space between their anchors: a short one keeps its width, two long ones meet half-way.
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

// Fits the texts marked fit among items [from, to), against every item of [scopeFrom, to) and the
// printable edges left and right. Texts cut to nothing are removed.
void fit(std::vector<ReportItem>& items, size_t from, size_t to, size_t scopeFrom, double left, double right);

} // namespace ReportFit
