/*
 * Turns a shape into a single ReportItem, its box shifted by origin, and hands it to the layout
 * context.
 */
#include "ReportShape.h"
#include "ReportLayoutContext.h"

void ReportShape::layout(ReportLayoutContext& ctx, QPointF origin) const {
    const QRectF box(origin.x() + left, origin.y() + top, width, height);
    ReportItem it;
    it.control = name;
    it.pen = pen;
    it.penWidth = penWidth;
    switch (kind) {
    case Kind::Rectangle:
        it.kind = ReportItem::Kind::Rect;
        it.rect = box;
        it.brush = brush;
        break;
    case Kind::HorizontalLine:
        it.kind = ReportItem::Kind::Line;
        it.p1 = QPointF(box.left(), box.center().y());
        it.p2 = QPointF(box.right(), box.center().y());
        // The rect of a line has no height: a box at y 10, 4 high, gives a line and a rect at y
        // 12.
        it.rect = QRectF(it.p1, it.p2);
        break;
    case Kind::VerticalLine:
        it.kind = ReportItem::Kind::Line;
        it.p1 = QPointF(box.center().x(), box.top());
        it.p2 = QPointF(box.center().x(), box.bottom());
        it.rect = QRectF(it.p1, it.p2);
        break;
    }
    ctx.add(std::move(it));
}
