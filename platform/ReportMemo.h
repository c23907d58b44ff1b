#pragma once
#include "ReportControl.h"
#include "ReportFont.h"
#include "ReportFrame.h"
#include "TColor.h"
#include <QStringList>

// A block of lines in a fixed box (memo, rich-text cell): each entry of lines starts a new line and
// its own line breaks start further lines; with wordWrap a line wider than the box breaks at blanks.
// Lines print from the top of the box; what passes the box's right or bottom edge is cut off.
class ReportMemo : public ReportControl {
public:
    ReportMemo(const QString& name, double left, double top, double width, double height)
        : ReportControl(name, left, top, width, height) {}

    QStringList lines;
    ReportAlignment alignment = ReportAlignment::Left;
    bool wordWrap = true;
    bool fit = false; // a line wider than the box prints narrower, smaller or cut (ReportFit); whole lines
                      // only, the last ending with the mark when lines after it do not fit
    bool transparent = false;
    TColor color = clWhite;
    ReportFrame frame;
    bool parentFont = true;
    ReportFont font;

    ReportMemo& setFont(const ReportFont& f) {
        font = f;
        parentFont = false;
        return *this;
    }
    const ReportFont& effectiveFont(const ReportLayoutContext& ctx) const;
    // The lines as printed in this box and font (after wrapping), before the cut at the bottom.
    QStringList displayLines(const ReportFont& f) const;
    void layout(ReportLayoutContext& ctx, QPointF origin) const override;
};
