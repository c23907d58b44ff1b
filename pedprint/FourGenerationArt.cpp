/*
 * Draws two pictures with QPainter and wraps each in a ReportArt that is built at the first call
 * and kept in a static pointer for later ones. The helper once does the building from a name, a
 * size, a painting function and optional wall rectangles. The border works out its frames before
 * painting, so that the walls and the drawn lines rest on the same numbers; the icon has no walls.
 */
#include "FourGenerationArt.h"
#include "PedigreePaintings.h"
#include <QPainter>
#include <QPainterPath>

namespace {

// slot refers to the caller's static pointer. Once it is set, the other arguments are ignored and
// the same object is returned.
ReportArtPtr once(ReportArtPtr& slot, const char* name, QSizeF size, ReportArt::Painter paint,
                  std::vector<QRectF> walls = {}) {
    if (!slot)
        slot =
            std::make_shared<ReportArt>(QString::fromLatin1(name), size, std::move(paint), std::move(walls));
    return slot;
}

// The certificate's frames, in the border's own units; its texts keep inside the inner frame and clear
// of the medallions in its upper corners.
constexpr double Margin = 20, Band = 110, InnerPen = 6, MedallionInset = 150, MedallionRadius = 110;

} // namespace

namespace FourGenerationArt {

ReportArtPtr certificateBorder() {
    static ReportArtPtr art;
    const QSizeF size(2024, 1382);
    // The foot is left white for the footer line that runs along the bottom edge.
    const QRectF outer(Margin, Margin, size.width() - 2 * Margin, size.height() - 4 * Margin);
    // The outer frame runs from (20, 20) to (2004, 1322), leaving 60 units below it; the inner one
    // from (130, 130) to (1894, 1212).
    const QRectF inner = outer.adjusted(Band, Band, -Band, -Band);
    // Half the pen lies outside the circle, so a medallion reaches 110 + 3 = 113 from its centre,
    // and its top is at 130 + 150 - 113 = 167.
    const double reach = MedallionRadius + InnerPen / 2, medallionTop = inner.top() + MedallionInset - reach;
    // Two strips as wide as the pen along the inner frame's sides, then a box from each side to
    // the far edge of its medallion, on the left from x 130 to 393.
    std::vector<QRectF> walls = {
        {inner.left() - InnerPen / 2, inner.top(), InnerPen, inner.height()},
        {inner.right() - InnerPen / 2, inner.top(), InnerPen, inner.height()},
        {inner.left(), medallionTop, MedallionInset + reach, 2 * reach},
        {inner.right() - MedallionInset - reach, medallionTop, MedallionInset + reach, 2 * reach},
    };
    return once(
        art, "certificate border", size,
        [outer, inner](QPainter& p, const QSizeF& s) {
            const QColor ink(40, 80, 160);
            // The engraved band: fine diagonal hatching between the two frames.
            QPainterPath bandArea;
            bandArea.addRect(outer);
            bandArea.addRect(inner);
            // With this rule the inner rectangle counts as a hole, so the clip leaves only the
            // band between the frames.
            bandArea.setFillRule(Qt::OddEvenFill);
            p.save();
            p.setClipPath(bandArea);
            p.fillRect(outer, QColor(214, 226, 245));
            p.setPen(QPen(QColor(120, 150, 205), 2));
            // Each line moves right by the full height on its way down, so the first must start
            // that far to the left, or the lower left corner would stay unhatched.
            for (double x = -s.height(); x < s.width(); x += 14)
                p.drawLine(QPointF(x, 0), QPointF(x + s.height(), s.height()));
            // Drops the clip, which would otherwise cut off parts of the frames and medallions.
            p.restore();
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(ink, 8));
            p.drawRect(outer);
            p.setPen(QPen(ink, 3));
            p.drawRect(outer.adjusted(18, 18, -18, -18));
            p.drawRect(inner.adjusted(-18, -18, 18, 18));
            p.setPen(QPen(ink, InnerPen));
            p.drawRect(inner);
            // Ornamented corners: a rosette in each.
            for (QPointF c :
                 {outer.topLeft() + QPointF(55, 55), outer.topRight() + QPointF(-55, 55),
                  outer.bottomLeft() + QPointF(55, -55), outer.bottomRight() + QPointF(-55, -55)}) {
                p.setBrush(QColor(235, 240, 250));
                p.setPen(QPen(ink, 4));
                p.drawEllipse(c, 48, 48);
                p.setBrush(Qt::NoBrush);
                // Eight petals 45 degrees apart, each reaching from 4 to 44 units from the centre
                // and so inside the circle of 48. Restoring after each keeps the rotations from
                // adding up.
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
            // side mirrors the x offsets about the centre line.
            for (int side : {-1, 1}) {
                QPainterPath scroll;
                scroll.moveTo(cx, top + 10);
                scroll.cubicTo(cx + side * 80, top - 70, cx + side * 200, top + 60, cx + side * 280, top + 5);
                scroll.cubicTo(cx + side * 320, top - 20, cx + side * 300, top + 40, cx + side * 270,
                               top + 30);
                p.drawPath(scroll);
            }
            // Drawn after the scrolls, so that it covers the point where both begin.
            p.setBrush(QColor(214, 226, 245));
            p.drawEllipse(QPointF(cx, top + 10), 26, 26);
            // The medallions in the upper corners, each with a pigeon drawn in line.
            for (double mx : {inner.left() + MedallionInset, inner.right() - MedallionInset}) {
                const QPointF m(mx, inner.top() + MedallionInset);
                p.setBrush(QColor(236, 242, 252));
                p.setPen(QPen(ink, InnerPen));
                p.drawEllipse(m, MedallionRadius, MedallionRadius);
                p.setPen(QPen(ink, 2));
                p.drawEllipse(m, 96, 96);
                p.save();
                // The shift precedes the scaling, so 75 and 85 are in the border's units while the
                // pigeon is drawn 1.5 times its own size.
                p.translate(m - QPointF(75, 85));
                p.scale(1.5, 1.5);
                PedigreePaintings::standingPigeon(p);
                p.restore();
            }
        },
        std::move(walls));
}

ReportArtPtr bricklayer() {
    static ReportArtPtr art;
    return once(art, "bricklayer", QSizeF(32, 32), [](QPainter& p, const QSizeF&) {
        p.setPen(QPen(QColor(230, 225, 215), 0.8));
        p.setBrush(QColor(180, 70, 50));
        // Rows are laid upwards from y = 30, odd ones shifted by 5, half a brick. Starting at -1
        // fills the left edge: the shifted row begins at -3.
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
        // The hand comes after the handle and covers its upper end.
        p.drawEllipse(QPointF(25.5, 5.5), 4, 3.2);
        p.drawRect(QRectF(27, 4, 5, 3.5));
    });
}

} // namespace FourGenerationArt
