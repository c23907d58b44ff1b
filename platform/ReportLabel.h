#pragma once
#include "ReportControl.h"
#include "ReportFont.h"
#include "ReportFrame.h"
#include "TColor.h"
#include <functional>

// What a label shows in place of (after) its caption: the values of the moment of printing.
enum class ReportSysData {
    None,
    Date,         // date of printing, short date format
    Time,         // time of printing, long time format
    DateTime,     // both, separated by a blank
    PageNumber,   // the page's number, from 1
    DetailNumber, // running count of the records printed, this one included
    DetailCount,  // records of the whole report (known at its end; may stand on the first page)
};

// A one-line text: a fixed caption, a data text (dataText, read when its band prints) or system data
// (caption + value).
// - autoSize: as wide as its text; Left keeps the left edge, Right the right edge (left + width) and
//   grows to the left, Center the centre. Never clipped or wrapped.
// - fixed size: the box left, top, width, height; the text is aligned in the box and clipped to it;
//   with wordWrap it breaks at blanks into lines no wider than the box and only the lines that fit
//   the height print (the first line always, clipped); with firstLineOnly it breaks the text into lines
//   no wider than the box (a word wider than the box between letters) and prints the first only.
// - lineBreaks: an auto-sized label prints each part of its text between line breaks on a line of
//   its own, each aligned as the label (fills give it values on one line: OneLine::shown). Any other
//   one-line label, and a first-line cell, prints its text as one line whatever it holds: line breaks
//   and tabs print as blanks. A wrapped box keeps its line breaks; its tabs print as blanks.
// Alignment keeps leading and trailing blanks: they count in the text's width.
// - fit: a line that would pass its room prints narrower, smaller or cut (ReportFit); a first-line
//   cell then hands over its whole text, which the fit cuts only at its floor; a wrapped box
//   is fitted as a whole first (ReportFit::toBox), so no line is lost while the rule could keep it.
//   A fixed text (a form's own caption) is only ever narrowed.
class ReportLabel : public ReportControl {
public:
    ReportLabel(const QString& name, double left, double top, const QString& caption = {})
        : ReportControl(name, left, top, 0, 17), caption(caption) {}

    QString caption;
    std::function<QString()> dataText;
    ReportSysData sysData = ReportSysData::None;
    ReportAlignment alignment = ReportAlignment::Left;
    bool autoSize = true;
    bool wordWrap = false;
    bool firstLineOnly = false;
    bool lineBreaks = false;
    bool fit = false;
    bool fixedText = false;
    bool transparent = false; // otherwise the box is filled with color
    TColor color = clWhite;
    ReportFrame frame;
    bool parentFont = true; // take the report's font
    ReportFont font;

    ReportLabel& setFont(const ReportFont& f) {
        font = f;
        parentFont = false;
        return *this;
    }
    // A fixed box (no auto size).
    ReportLabel& setFixed(double w, double h, bool wrap = true) {
        width = w;
        height = h;
        autoSize = false;
        wordWrap = wrap;
        return *this;
    }
    // A fixed-width cell printing the first of its lines (one line of its font high).
    ReportLabel& setFirstLine(double w, double h) {
        setFixed(w, h, true);
        firstLineOnly = true;
        return *this;
    }
    ReportLabel& setAlignment(ReportAlignment a) {
        alignment = a;
        return *this;
    }

    const ReportFont& effectiveFont(const ReportLayoutContext& ctx) const;
    // The text the label prints at this moment.
    QString text(const ReportLayoutContext& ctx) const;
    void layout(ReportLayoutContext& ctx, QPointF origin) const override;
};
