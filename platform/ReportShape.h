#pragma once
#include "ReportControl.h"
#include "TColor.h"

// A shape in its box. A rectangle is filled with brush (clNone: not filled) and outlined with the pen
// inside its edges, so a rectangle one pen wide prints as a line and one 14 px wide as a double rule.
// The lines run across the middle of the box.
class ReportShape : public ReportControl {
public:
    enum class Kind { Rectangle, HorizontalLine, VerticalLine };

    ReportShape(const QString& name, double left, double top, double width, double height)
        : ReportControl(name, left, top, width, height) {}

    Kind kind = Kind::Rectangle;
    TColor pen = clBlack;
    double penWidth = 1; // design pixels
    TColor brush = clWhite;

    void layout(ReportLayoutContext& ctx, QPointF origin) const override;
};
