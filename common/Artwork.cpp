/*
 * Paints the program's pictures in code: a background tile and a scene for each panel. Both begin
 * with canvas, which returns an image filled with a vertical gradient, and add birds through
 * drawPigeon. The bird's outline and wing are fixed paths in a 100 x 100 box that drawPigeon
 * scales to the place asked for. The panel scenes give positions as fractions of the picture size,
 * so they adapt to any size.
 */
#include "Artwork.h"
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace Artwork {
namespace {

// A pigeon in profile facing right, drawn into a 100 x 100 box.
QPainterPath pigeonPath() {
    // y grows downwards. Every curve starts where the one before it ended, so moving an end point
    // reshapes both neighbours. The outline runs from the tail over back, head and breast and
    // returns to the tail tip.
    QPainterPath p;
    p.moveTo(18, 62);                  // tail tip
    p.cubicTo(26, 58, 34, 54, 42, 52); // under the tail
    p.cubicTo(44, 40, 54, 32, 66, 30); // back
    p.cubicTo(68, 22, 74, 16, 80, 17); // nape to crown
    p.cubicTo(86, 18, 88, 23, 87, 27); // forehead
    p.lineTo(94, 29);                  // beak
    p.lineTo(87, 31);
    p.cubicTo(86, 36, 84, 40, 82, 44); // throat
    p.cubicTo(84, 54, 80, 64, 70, 69); // breast
    p.cubicTo(62, 73, 52, 72, 46, 68); // belly
    p.lineTo(48, 80);                  // leg
    p.lineTo(45, 80);
    p.lineTo(43, 68);
    p.cubicTo(36, 66, 28, 66, 18, 62);
    p.closeSubpath();
    return p;
}

// Uses the same box as the body, so it lands on the bird without an offset of its own.
QPainterPath wingPath() {
    QPainterPath w;
    w.moveTo(46, 50);
    w.cubicTo(52, 40, 64, 38, 74, 44);
    w.cubicTo(66, 52, 52, 58, 30, 60);
    w.closeSubpath();
    return w;
}

void drawPigeon(QPainter& p, const QRectF& box, const QColor& body, bool mirrored = false) {
    // The caller gets back its transform, pen and brush; the scenes go on drawing with theirs
    // after a bird.
    p.save();
    p.translate(box.topLeft());
    if (mirrored) {
        // Moves the origin to the right edge and then turns x round, so the bird stays inside its
        // box: the beak at 94 ends up 6 hundredths from the left edge. This has to precede the
        // scaling below, because box.width() is in the caller's units.
        p.translate(box.width(), 0);
        p.scale(-1, 1);
    }
    // From here on coordinates and pen widths count in hundredths of the box. A box that is not
    // square stretches the bird, and in a box 50 wide and high the outline of 1.2 comes out as
    // 0.6.
    p.scale(box.width() / 100.0, box.height() / 100.0);
    QLinearGradient g(0, 15, 0, 80);
    g.setColorAt(0, body.lighter(130));
    g.setColorAt(1, body.darker(120));
    p.setPen(QPen(body.darker(180), 1.2));
    p.setBrush(g);
    p.drawPath(pigeonPath());
    p.setBrush(body.darker(140));
    p.drawPath(wingPath());
    // the neck's green-violet sheen and the eye
    QRadialGradient sheen(79, 34, 8);
    sheen.setColorAt(0, QColor(90, 160, 120, 180));
    // Fully transparent at radius 8, the same radius as the ellipse drawn with it, so the sheen
    // fades out without an edge.
    sheen.setColorAt(1, QColor(120, 80, 160, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawEllipse(QPointF(79, 34), 8, 8);
    p.setBrush(QColor(200, 90, 20));
    p.drawEllipse(QPointF(82, 23), 2.2, 2.2);
    p.restore();
}

QImage canvas(QSize size, const QColor& top, const QColor& bottom) {
    // A new QImage has undefined pixels, so the fill below must cover the whole picture.
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(img.rect(), g);
    return img;
}

} // namespace

QImage backgroundTile() {
    // Equal colours make the gradient flat, so the top and bottom edges match when the tile is
    // repeated.
    QImage img = canvas({300, 138}, QColor(0xEE, 0xF4, 0xFC), QColor(0xEE, 0xF4, 0xFC));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // faint feathers drifting across the tile
    p.setPen(QPen(QColor(0xC8, 0xD8, 0xEE), 1.5));
    for (int i = 0; i < 3; ++i) {
        // Puts the feathers at (40, 30), (140, 90) and (240, 30). Each is 44 wide, so the last
        // ends at 284 and none is cut by the edge of the 300 wide tile.
        const QPointF o(40 + i * 100, 30 + (i % 2) * 60);
        QPainterPath f;
        f.moveTo(o);
        f.cubicTo(o + QPointF(12, -14), o + QPointF(34, -14), o + QPointF(44, -4));
        f.cubicTo(o + QPointF(30, 4), o + QPointF(12, 6), o);
        p.drawPath(f);
        p.drawLine(o, o + QPointF(44, -4));
    }
    // Holds for everything drawn afterwards, so it must follow the feathers to fade only the
    // pigeon.
    p.setOpacity(0.10);
    drawPigeon(p, QRectF(200, 60, 80, 70), QColor(0x50, 0x60, 0x80));
    return img;
}

QImage panelPicture(Panel which, QSize size) {
    QImage img = canvas(size, QColor(0xDD, 0xEE, 0xFF), QColor(0xB8, 0xD4, 0xF0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    // Later shapes cover earlier ones, so each scene is painted from back to front.
    switch (which) {
    case Panel::Birds:
        p.fillRect(QRectF(0, h * 0.78, w, h * 0.22), QColor(0x9C, 0x7A, 0x54)); // perch
        drawPigeon(p, QRectF(w * 0.05, h * 0.05, w * 0.5, h * 0.8), QColor(0x6A, 0x78, 0x96));
        // Faces the first bird. Its box starts at 0.45 of the width while the other ends at 0.55,
        // so the two overlap and this one lies on top.
        drawPigeon(p, QRectF(w * 0.45, h * 0.12, w * 0.5, h * 0.72), QColor(0x8A, 0x5A, 0x48), true);
        break;
    case Panel::Breeding: {
        p.setPen(QPen(QColor(0x7A, 0x5A, 0x30), 2));
        p.setBrush(QColor(0xC8, 0xA0, 0x60));
        p.drawEllipse(QRectF(w * 0.2, h * 0.6, w * 0.6, h * 0.3)); // nest bowl
        p.setBrush(QColor(0xFA, 0xF8, 0xF0));
        p.setPen(QPen(QColor(0xB0, 0xA8, 0x98), 1));
        // The eggs reach into the bowl and must be drawn after it, or its fill would hide them.
        p.drawEllipse(QRectF(w * 0.38, h * 0.58, w * 0.11, h * 0.14));
        p.drawEllipse(QRectF(w * 0.50, h * 0.60, w * 0.11, h * 0.14));
        drawPigeon(p, QRectF(w * 0.0, h * 0.0, w * 0.45, h * 0.66), QColor(0x6A, 0x78, 0x96));
        drawPigeon(p, QRectF(w * 0.55, h * 0.02, w * 0.45, h * 0.64), QColor(0x9A, 0x6A, 0x58), true);
        break;
    }
    case Panel::Racing: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(QRectF(w * 0.05, h * 0.62, w * 0.35, h * 0.18)); // clouds
        p.drawEllipse(QRectF(w * 0.55, h * 0.70, w * 0.4, h * 0.2));
        p.save();
        // Puts the origin at the bird's centre, so the rotation turns it on the spot; the box
        // below is therefore laid out evenly around zero. A negative angle turns anticlockwise,
        // which lifts the beak of a bird facing right.
        p.translate(w * 0.5, h * 0.45);
        p.rotate(-12);
        drawPigeon(p, QRectF(-w * 0.3, -h * 0.35, w * 0.6, h * 0.7), QColor(0x5A, 0x68, 0x88));
        // Without this the clock would be shifted and tilted along with the bird.
        p.restore();
        p.setPen(QPen(QColor(0x40, 0x40, 0x50), 2));
        p.setBrush(QColor(0xFF, 0xFF, 0xF0));
        // Both sides are taken from the width, which keeps the dial round on any panel: 300 x 200
        // gives a dial of 60 x 60 at (222, 12).
        const QRectF clock(w * 0.74, h * 0.06, w * 0.2, w * 0.2);
        p.drawEllipse(clock);
        // The long hand points up and the short one to the right, so the clock shows three. On a
        // dial of 60 they are 21 and 16.8 long.
        p.drawLine(clock.center(), clock.center() + QPointF(0, -clock.height() * 0.35));
        p.drawLine(clock.center(), clock.center() + QPointF(clock.width() * 0.28, 0));
        break;
    }
    }
    return img;
}

} // namespace Artwork
