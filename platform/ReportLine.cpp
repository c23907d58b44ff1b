/*
 * Shifts both end points by origin into one Line item; rect is normalized because to may precede
 * from.
 */
#include "ReportLine.h"
#include "ReportLayoutContext.h"

void ReportLine::layout(ReportLayoutContext& ctx, QPointF origin) const {
    ReportItem it;
    it.kind = ReportItem::Kind::Line;
    it.control = name;
    it.p1 = origin + from;
    it.p2 = origin + to;
    it.rect = QRectF(it.p1, it.p2).normalized();
    it.pen = pen;
    it.penWidth = penWidth;
    ctx.add(std::move(it));
}
