/*
 * Lays the control out as one Art item placed from its band's origin, sharing the picture rather
 * than copying it.
 */
#include "ReportArtwork.h"
#include "ReportLayoutContext.h"

void ReportArtwork::layout(ReportLayoutContext& ctx, QPointF origin) const {
    if (!art)
        return;
    ReportItem item;
    item.kind = ReportItem::Kind::Art;
    item.control = name;
    item.rect = QRectF(origin.x() + left, origin.y() + top, width, height);
    item.text = art->name();
    item.art = art;
    ctx.add(std::move(item));
}
