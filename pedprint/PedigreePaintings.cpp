#include "PedigreePaintings.h"

#include <QPainter>

namespace PedigreePaintings {

namespace {

ReportArtPtr once(ReportArtPtr& slot, const char* name, QSizeF size, ReportArt::Painter paint) {
    if (!slot)
        slot = std::make_shared<ReportArt>(QString::fromLatin1(name), size, std::move(paint));
    return slot;
}

void skyWash(QPainter& p, const QSizeF& s) {
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, QColor(214, 230, 246));
    g.setColorAt(1, QColor(244, 248, 252));
    p.fillRect(QRectF(QPointF(0, 0), s), g);
}

} // namespace

ReportArtPtr standingInFields() {
    static ReportArtPtr art;
    return once(art, "standingInFields", {2480, 3508}, skyWash);
}

ReportArtPtr standingByHouses() {
    static ReportArtPtr art;
    return once(art, "standingByHouses", {2480, 3508}, skyWash);
}

ReportArtPtr flyingBirds() {
    static ReportArtPtr art;
    return once(art, "flyingBirds", {1818, 2550}, skyWash);
}

ReportArtPtr sky() {
    static ReportArtPtr art;
    return once(art, "sky", {1818, 2550}, skyWash);
}

} // namespace PedigreePaintings
