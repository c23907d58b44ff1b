#include "FourGenerationArt.h"
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

ReportArtPtr once(ReportArtPtr& slot, const char* name, QSizeF size, ReportArt::Painter paint) {
    if (!slot)
        slot = std::make_shared<ReportArt>(QString::fromLatin1(name), size, std::move(paint));
    return slot;
}

QColor wash(int r, int g, int b, int alpha = 120) { return QColor(r, g, b, alpha); }

// A standing pigeon seen from the side, facing right, in a box of 100 x 100 units.
QPainterPath pigeonBody() {
    QPainterPath p;
    p.moveTo(66, 29);
    p.cubicTo(86, 34, 86, 60, 64, 67);
    p.cubicTo(48, 72, 28, 68, 12, 60);
    p.lineTo(0, 56);
    p.lineTo(3, 49);
    p.cubicTo(20, 46, 36, 34, 50, 30);
    p.cubicTo(56, 28, 61, 27, 66, 29);
    p.closeSubpath();
    p.addEllipse(QPointF(76, 20), 7.5, 7);
    // A thick neck joins head and breast.
    QPainterPath neck;
    neck.moveTo(69, 20);
    neck.cubicTo(64, 26, 60, 32, 62, 40);
    neck.lineTo(81, 42);
    neck.cubicTo(83, 34, 84, 27, 83, 20);
    neck.closeSubpath();
    return p.united(neck);
}

QPainterPath pigeonWing() {
    QPainterPath w;
    w.moveTo(64, 37);
    w.cubicTo(50, 36, 28, 43, 8, 55);
    w.cubicTo(30, 60, 52, 57, 63, 48);
    w.closeSubpath();
    return w;
}

// A pale, chequered pigeon standing on its feet, filling box.
void standingPigeon(QPainter& p, const QRectF& box) {
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 100.0, box.height() / 100.0);
    p.setPen(Qt::NoPen);
    // Legs and feet.
    p.setBrush(wash(220, 150, 150, 110));
    for (double x : {52.0, 60.0}) {
        p.drawRect(QRectF(x, 64, 2.2, 20));
        p.drawRect(QRectF(x - 3, 83, 9, 1.8));
    }
    const QPainterPath body = pigeonBody();
    QLinearGradient grey(0, 15, 0, 70);
    grey.setColorAt(0, wash(150, 160, 185, 85));
    grey.setColorAt(1, wash(175, 180, 195, 85));
    p.setBrush(grey);
    p.drawPath(body);
    // Neck sheen.
    QRadialGradient sheen(QPointF(73, 33), 11);
    sheen.setColorAt(0, wash(120, 190, 150, 60));
    sheen.setColorAt(1, wash(170, 130, 190, 0));
    p.setBrush(sheen);
    p.drawPath(body);
    // The chequered wing: darker checks clipped to the wing.
    const QPainterPath wing = pigeonWing();
    p.setBrush(wash(160, 168, 190, 70));
    p.drawPath(wing);
    p.setClipPath(wing);
    p.setBrush(wash(110, 118, 145, 75));
    for (double y = 34; y < 62; y += 4)
        for (double x = 6 + std::fmod(y, 8.0); x < 66; x += 8) {
            QPainterPath check;
            check.moveTo(x, y);
            check.lineTo(x + 2, y + 2);
            check.lineTo(x, y + 4);
            check.lineTo(x - 2, y + 2);
            check.closeSubpath();
            p.drawPath(check);
        }
    p.setClipping(false);
    // Tail bar, beak and eye.
    p.setBrush(wash(100, 105, 130, 70));
    p.drawRect(QRectF(2, 50, 7, 3));
    p.setBrush(wash(200, 170, 150, 170));
    QPainterPath beak;
    beak.moveTo(82.5, 18.5);
    beak.lineTo(90, 21);
    beak.lineTo(82.5, 22.5);
    beak.closeSubpath();
    p.drawPath(beak);
    p.setBrush(wash(230, 140, 90, 200));
    p.drawEllipse(QPointF(78, 18.5), 1.6, 1.6);
    p.restore();
}

void tree(QPainter& p, QPointF foot, double h) {
    p.setPen(Qt::NoPen);
    p.setBrush(wash(170, 140, 110, 110));
    p.drawRect(QRectF(foot.x() - h * 0.04, foot.y() - h * 0.45, h * 0.08, h * 0.45));
    p.setBrush(wash(140, 190, 130, 90));
    for (auto [dx, dy, r] : {std::tuple{0.0, 0.62, 0.28}, {-0.18, 0.5, 0.2}, {0.18, 0.52, 0.21}, {0.02, 0.82, 0.2}})
        p.drawEllipse(QPointF(foot.x() + dx * h, foot.y() - dy * h), r * h, r * h * 0.9);
}

void house(QPainter& p, QPointF foot, double w) {
    const double h = w * 0.7;
    p.setPen(Qt::NoPen);
    p.setBrush(wash(235, 215, 185, 150));
    p.drawRect(QRectF(foot.x(), foot.y() - h, w, h));
    QPainterPath roof;
    roof.moveTo(foot.x() - w * 0.08, foot.y() - h);
    roof.lineTo(foot.x() + w / 2, foot.y() - h - w * 0.45);
    roof.lineTo(foot.x() + w * 1.08, foot.y() - h);
    roof.closeSubpath();
    p.setBrush(wash(205, 140, 120, 130));
    p.drawPath(roof);
    p.setBrush(wash(150, 175, 200, 130));
    p.drawRect(QRectF(foot.x() + w * 0.15, foot.y() - h * 0.7, w * 0.2, h * 0.25));
    p.drawRect(QRectF(foot.x() + w * 0.62, foot.y() - h * 0.7, w * 0.2, h * 0.25));
    p.setBrush(wash(180, 150, 120, 130));
    p.drawRect(QRectF(foot.x() + w * 0.42, foot.y() - h * 0.45, w * 0.16, h * 0.45));
}

} // namespace

namespace FourGenerationArt {

ReportArtPtr pigeonInLandscape() {
    static ReportArtPtr art;
    return once(art, "chequered pigeon in a landscape", QSizeF(3508, 2480), [](QPainter& p, const QSizeF& s) {
        const double w = s.width(), h = s.height(), horizon = h * 0.55;
        QLinearGradient sky(0, 0, 0, horizon);
        sky.setColorAt(0, QColor(222, 234, 246));
        sky.setColorAt(1, QColor(248, 250, 252));
        p.fillRect(QRectF(0, 0, w, horizon), sky);
        QLinearGradient land(0, horizon, 0, h);
        land.setColorAt(0, QColor(232, 242, 222));
        land.setColorAt(1, QColor(244, 240, 224));
        p.fillRect(QRectF(0, horizon, w, h - horizon), land);
        p.setPen(Qt::NoPen);
        // Soft clouds.
        p.setBrush(QColor(255, 255, 255, 170));
        for (auto [x, y, r] : {std::tuple{0.18, 0.12, 0.05}, {0.23, 0.1, 0.06}, {0.28, 0.13, 0.045},
                               {0.66, 0.18, 0.05}, {0.71, 0.15, 0.065}, {0.77, 0.19, 0.045}})
            p.drawEllipse(QPointF(x * w, y * h), r * w, r * w * 0.45);
        // Distant hills and the field strips of the flat land.
        QPainterPath hills;
        hills.moveTo(0, horizon);
        hills.cubicTo(w * 0.2, horizon - h * 0.08, w * 0.35, horizon - h * 0.02, w * 0.5, horizon - h * 0.05);
        hills.cubicTo(w * 0.7, horizon - h * 0.09, w * 0.85, horizon - h * 0.03, w, horizon - h * 0.06);
        hills.lineTo(w, horizon);
        hills.closeSubpath();
        p.setBrush(wash(180, 205, 175, 90));
        p.drawPath(hills);
        for (int i = 0; i < 5; ++i) {
            p.setBrush(i % 2 ? wash(225, 215, 160, 60) : wash(190, 215, 165, 60));
            p.drawRect(QRectF(0, horizon + i * h * 0.035, w, h * 0.035));
        }
        // Houses and trees along the horizon.
        house(p, QPointF(w * 0.58, horizon + h * 0.02), w * 0.07);
        house(p, QPointF(w * 0.68, horizon + h * 0.025), w * 0.055);
        house(p, QPointF(w * 0.86, horizon + h * 0.02), w * 0.065);
        for (double x : {0.06, 0.12, 0.5, 0.79, 0.95})
            tree(p, QPointF(x * w, horizon + h * 0.03), h * 0.22);
        // The pigeon in the foreground, standing on a patch of ground.
        p.setBrush(wash(200, 185, 150, 80));
        p.drawEllipse(QPointF(w * 0.33, h * 0.86), w * 0.2, h * 0.035);
        standingPigeon(p, QRectF(w * 0.12, h * 0.38, w * 0.42, h * 0.58));
    });
}

ReportArtPtr certificateBorder() {
    static ReportArtPtr art;
    return once(art, "certificate border", QSizeF(2024, 1382), [](QPainter& p, const QSizeF& s) {
        const QColor ink(40, 80, 160);
        // The foot is left white for the footer line that runs along the bottom edge.
        const QRectF outer(20, 20, s.width() - 40, s.height() - 80);
        const QRectF inner = outer.adjusted(110, 110, -110, -110);
        // The engraved band: fine diagonal hatching between the two frames.
        QPainterPath bandArea;
        bandArea.addRect(outer);
        bandArea.addRect(inner);
        bandArea.setFillRule(Qt::OddEvenFill);
        p.save();
        p.setClipPath(bandArea);
        p.fillRect(outer, QColor(214, 226, 245));
        p.setPen(QPen(QColor(120, 150, 205), 2));
        for (double x = -s.height(); x < s.width(); x += 14)
            p.drawLine(QPointF(x, 0), QPointF(x + s.height(), s.height()));
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, 8));
        p.drawRect(outer);
        p.setPen(QPen(ink, 3));
        p.drawRect(outer.adjusted(18, 18, -18, -18));
        p.drawRect(inner.adjusted(-18, -18, 18, 18));
        p.setPen(QPen(ink, 6));
        p.drawRect(inner);
        // Ornamented corners: a rosette in each.
        for (QPointF c : {outer.topLeft() + QPointF(55, 55), outer.topRight() + QPointF(-55, 55),
                          outer.bottomLeft() + QPointF(55, -55), outer.bottomRight() + QPointF(-55, -55)}) {
            p.setBrush(QColor(235, 240, 250));
            p.setPen(QPen(ink, 4));
            p.drawEllipse(c, 48, 48);
            p.setBrush(Qt::NoBrush);
            for (int i = 0; i < 8; ++i) {
                p.save();
                p.translate(c);
                p.rotate(45 * i);
                p.drawEllipse(QPointF(0, -24), 9, 20);
                p.restore();
            }
            p.drawEllipse(c, 10, 10);
        }
        // The ornament at the top centre: mirrored scrolls.
        const double cx = s.width() / 2, top = inner.top();
        p.setPen(QPen(ink, 5));
        for (int side : {-1, 1}) {
            QPainterPath scroll;
            scroll.moveTo(cx, top + 10);
            scroll.cubicTo(cx + side * 80, top - 70, cx + side * 200, top + 60, cx + side * 280, top + 5);
            scroll.cubicTo(cx + side * 320, top - 20, cx + side * 300, top + 40, cx + side * 270, top + 30);
            p.drawPath(scroll);
        }
        p.setBrush(QColor(214, 226, 245));
        p.drawEllipse(QPointF(cx, top + 10), 26, 26);
        // The medallions in the upper corners, each with a pigeon drawn in line.
        for (double mx : {inner.left() + 150, inner.right() - 150}) {
            const QPointF m(mx, inner.top() + 150);
            p.setBrush(QColor(236, 242, 252));
            p.setPen(QPen(ink, 6));
            p.drawEllipse(m, 110, 110);
            p.setPen(QPen(ink, 2));
            p.drawEllipse(m, 96, 96);
            p.save();
            p.translate(m - QPointF(70, 70));
            p.scale(1.4, 1.4);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(ink, 2.2));
            p.drawPath(pigeonBody());
            p.drawPath(pigeonWing());
            p.drawLine(QPointF(53, 66), QPointF(52, 84));
            p.drawLine(QPointF(60, 66), QPointF(61, 84));
            p.restore();
        }
    });
}

ReportArtPtr bricklayer() {
    static ReportArtPtr art;
    return once(art, "bricklayer", QSizeF(32, 32), [](QPainter& p, const QSizeF&) {
        p.setPen(QPen(QColor(230, 225, 215), 0.8));
        p.setBrush(QColor(180, 70, 50));
        for (int row = 0; row < 3; ++row)
            for (int i = -1; i < 3; ++i)
                p.drawRect(QRectF(i * 10 + (row % 2) * 5 + 2, 30 - (row + 1) * 5, 10, 5));
        // The trowel: a steel blade on a wooden handle, held by a hand.
        QPainterPath blade;
        blade.moveTo(8, 13);
        blade.lineTo(20, 10);
        blade.lineTo(14, 15);
        blade.closeSubpath();
        p.setPen(QPen(QColor(90, 90, 100), 0.6));
        p.setBrush(QColor(185, 190, 200));
        p.drawPath(blade);
        p.setPen(QPen(QColor(110, 70, 40), 2));
        p.drawLine(QPointF(19, 10.5), QPointF(24, 6));
        p.setPen(QPen(QColor(150, 100, 70), 0.6));
        p.setBrush(QColor(235, 190, 150));
        p.drawEllipse(QPointF(25.5, 5.5), 4, 3.2);
        p.drawRect(QRectF(27, 4, 5, 3.5));
    });
}

} // namespace FourGenerationArt
