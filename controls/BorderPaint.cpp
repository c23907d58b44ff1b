#include "BorderPaint.h"
#include "ColourSteps.h"

namespace {

QRgb rgbOf(TColor c) { return ResolveColour(c).toQColor().rgb(); }

void setPixel(QImage& image, int x, int y, QRgb rgb) {
    if (image.rect().contains(x, y))
        image.setPixel(x, y, rgb);
}

// A pen line from a to b without its end point; lines here are horizontal or vertical.
void lineTo(QImage& image, QPoint a, QPoint b, QRgb rgb) {
    const int sx = (b.x() > a.x()) - (b.x() < a.x()), sy = (b.y() > a.y()) - (b.y() < a.y());
    for (QPoint p = a; p != b; p += QPoint(sx, sy))
        setPixel(image, p.x(), p.y(), rgb);
}

void polyline(QImage& image, std::initializer_list<QPoint> points, QRgb rgb) {
    const QPoint* prev = nullptr;
    for (const QPoint& p : points) {
        if (prev)
            lineTo(image, *prev, p, rgb);
        prev = &p;
    }
}

// One 3-D frame of the given width: top and left in one colour, bottom and right (with the
// top-right and bottom-left corners) in the other; shrinks the rectangle (inclusive edges) by width.
void frame3D(QImage& image, QRect& r, QRgb top, QRgb bottom, int width) {
    for (int k = 0; k < width; ++k) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            setPixel(image, r.left(), y, top);
        for (int x = r.left(); x <= r.right(); ++x)
            setPixel(image, x, r.top(), top);
        for (int y = r.top(); y <= r.bottom(); ++y)
            setPixel(image, r.right(), y, bottom);
        for (int x = r.left(); x <= r.right(); ++x)
            setPixel(image, x, r.bottom(), bottom);
        r.adjust(1, 1, -1, -1);
    }
}

void bevel(QImage& image, QRect& r, TPanelBevel kind, int width) {
    if (kind == bvNone)
        return;
    QRgb top = rgbOf(clBtnHighlight), bottom = rgbOf(clBtnShadow);
    if (kind == bvLowered)
        std::swap(top, bottom);
    else if (kind == bvSpace)
        top = bottom = rgbOf(clBtnFace);
    frame3D(image, r, top, bottom, width);
}

} // namespace

void PaintPanelFace(QImage& image, const PanelLook& look) {
    const QRgb colour = rgbOf(look.colour);
    QRect r = image.rect();
    bevel(image, r, look.bevelOuter, look.bevelWidth);
    frame3D(image, r, colour, colour, look.borderWidth);
    bevel(image, r, look.bevelInner, look.bevelWidth);
    if (r.isValid())
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                image.setPixel(x, y, colour);
}

void PaintBorderLines(QImage& image, const BorderLook& look) {
    const int W = image.width(), H = image.height(), n = look.borderWidthNew;
    const bool up = look.direction == bdUp;
    if (n > 0) {
        TColor c = look.colour;
        for (int i = n; i >= 0; --i) {
            c = up ? ColLighten(c, look.light) : ColDarken(c, look.dark);
            polyline(image, {{i, H - i}, {i, i}, {W, i}}, rgbOf(c));
        }
        c = look.colour;
        for (int i = n; i >= 0; --i) {
            c = up ? ColDarken(c, look.dark) : ColLighten(c, look.light);
            polyline(image, {{W - i - 1, i}, {W - i - 1, H - i - 1}, {i, H - i - 1}}, rgbOf(c));
        }
    }
    if (look.frameShow)
        polyline(image, {{0, 0}, {W - 1, 0}, {W - 1, H - 1}, {0, H - 1}, {0, 0}}, rgbOf(look.frameColour));
    if (look.innerFrameShow)
        polyline(image, {{n - 1, n - 1}, {W - n, n - 1}, {W - n, H - n}, {n - 1, H - n}, {n - 1, n - 1}},
                 rgbOf(look.innerFrameColour));
    if (look.focusFrame) {
        // A three-pixel pen centred on the outer frame's path: its inner two pixels fall on the panel.
        const QRgb rgb = rgbOf(look.focusFrameColour);
        for (int d = 0; d <= 1; ++d)
            polyline(image, {{d, d}, {W - 1 - d, d}, {W - 1 - d, H - 1 - d}, {d, H - 1 - d}, {d, d}}, rgb);
    }
}
