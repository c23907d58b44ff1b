/*
 * Describes the push button's border as lists of coloured strokes and rasterises them into an
 * image. The look and state pick a stroke table, whose points are computed from the button's width
 * and height so that the corners keep their shape while the straight edges stretch. Each stroke is
 * then expanded into pixels and written in table order, which makes the order of the entries part
 * of the picture. The tables name colour roles only; the palette passed to the drawing call turns
 * them into RGB values.
 */
#include "OffBtnOutline.h"
#include <QImage>
#include <algorithm>
#include <cstdlib>

namespace {

using C = OutlineColour;

// Coordinates such as W - 8 are counted from the far edge: at W 75 and H 25 the rest shape's left
// edge runs from (2, 8) to (2, 17). A state other than 1 or 2 falls through to the rest shape.
std::vector<OutlineStroke> outline97(int state, int W, int H) {
    // The Active ring follows the rest ring except at its top-right corner, so a change to one
    // usually needs the same change in the other. The remaining strokes lie around it, within 1 to
    // W - 2 and 1 to H - 2.
    if (state == 1)
        return {
            {C::Inactive, {{W - 8, 1}, {8, 1}, {7, 2}, {6, 2}, {2, 6}, {2, 7}, {1, 8}, {1, H - 8}, {2, H - 7},
                           {2, H - 6}, {5, H - 3}}},
            {C::Inactive, {{7, H - 2}}},
            {C::Inactive, {{5, H - 5}, {6, H - 4}, {7, H - 4}, {8, H - 3}, {W - 8, H - 3}, {W - 3, H - 8}, {W - 3, 8},
                           {W - 2, 7}}},
            {C::Inactive, {{W - 7, H - 2}}},
            {C::Inactive, {{W - 5, H - 3}, {W - 3, H - 5}}},
            {C::Inactive, {{W - 6, H - 4}, {W - 4, H - 6}}},
            {C::Inactive, {{W - 2, H - 7}}},
            {C::Inactive, {{W - 4, 6}, {W - 5, 5}}},
            {C::Inactive, {{W - 3, 5}, {W - 6, 2}}},
            {C::Active, {{8, 2}, {7, 3}, {6, 3}, {3, 6}, {3, 7}, {2, 8}, {2, H - 8}, {3, H - 7}, {3, H - 6},
                         {6, H - 3}, {7, H - 3}, {8, H - 2}, {W - 8, H - 2}, {W - 7, H - 3}, {W - 6, H - 3},
                         {W - 3, H - 6}, {W - 3, H - 7}, {W - 2, H - 8}, {W - 2, 8}, {W - 3, 7}, {W - 3, 6},
                         {W - 7, 2}, {8, 2}}},
            {C::ActiveOutline, {{W - 7, 3}, {8, 3}, {3, 8}, {3, H - 8}}},
            {C::ActiveOutline, {{W - 6, 5}, {W - 6, 4}, {8, 4}, {4, 8}, {4, H - 6}, {5, H - 6}}},
            {C::ActiveOutline, {{6, 4}, {4, 6}}},
        };
    // This shape reaches column W - 1 and row H - 1 but leaves column 0 and row 0 untouched, so it
    // sits further right and down than the hot one.
    if (state == 2)
        return {
            {C::Inactive, {{W - 8, 1}, {8, 1}, {7, 2}, {6, 2}, {2, 6}, {2, 7}, {1, 8}, {1, H - 8}, {2, H - 7},
                           {2, H - 6}, {4, H - 4}, {5, H - 4}, {6, H - 3}, {7, H - 3}, {8, H - 2}, {W - 8, H - 2},
                           {W - 7, H - 3}, {W - 6, H - 3}, {W - 3, H - 6}, {W - 3, H - 7}, {W - 2, H - 8},
                           {W - 2, 8}, {W - 3, 7}, {W - 3, 6}}},
            {C::Inactive, {{8, 3}}},
            {C::Inactive, {{6, 4}, {4, 6}}},
            {C::Inactive, {{3, 8}, {3, H - 8}}},
            {C::Inactive, {{4, H - 6}}},
            {C::Inactive, {{W - 4, 4}, {W - 6, 2}}},
            {C::Inactive, {{W - 7, 3}}},
            {C::Active, {{W - 4, 5}, {W - 7, 2}, {8, 2}, {7, 3}, {6, 3}, {3, 6}, {3, 7}, {2, 8}, {2, H - 8},
                         {3, H - 7}, {3, H - 6}, {4, H - 5}}},
            {C::ActiveOutline, {{7, 5}, {5, 7}, {5, H - 5}}},
            {C::ActiveOutline, {{W - 8, 3}, {9, 3}}},
            {C::ActiveOutline, {{5, H - 3}, {6, H - 2}, {7, H - 2}, {7, H - 1}, {W - 6, H - 1}, {W - 1, H - 6},
                                {W - 1, 8}, {W - 2, 7}, {W - 2, 6}, {W - 3, 5}, {W - 4, 6}, {W - 5, 5}, {W - 6, 5},
                                {W - 6, 4}, {7, 4}, {4, 7}, {4, H - 7}}},
            {C::ActiveOutline, {{W - 4, H - 2}, {W - 1, H - 5}}},
            {C::ActiveOutline, {{W - 7, H - 2}, {W - 6, H - 2}, {W - 2, H - 6}, {W - 2, H - 7}}},
        };
    // A single closed ring between 2 and W - 2 across and 2 and H - 2 down; the repeated first
    // point closes it.
    return {
        {C::Inactive, {{8, 2}, {7, 3}, {6, 3}, {3, 6}, {3, 7}, {2, 8}, {2, H - 8}, {3, H - 7}, {3, H - 6}, {6, H - 3},
                       {7, H - 3}, {8, H - 2}, {W - 8, H - 2}, {W - 7, H - 3}, {W - 6, H - 3}, {W - 3, H - 6},
                       {W - 3, H - 7}, {W - 2, H - 8}, {W - 2, 8}, {W - 3, 7}, {W - 3, 6}, {W - 6, 3}, {W - 7, 3},
                       {W - 8, 2}, {8, 2}}},
    };
}

// All three shapes share one ring, one pixel in from the edge, with corners cut diagonally. The
// hot and pressed shapes recolour it piece by piece and add a second ring on the outermost pixels,
// so the pieces must keep meeting without gaps.
std::vector<OutlineStroke> outline2000(int state, int W, int H) {
    // The first four strokes cover exactly the rest ring; the two single Inactive pixels fill the
    // places where its Active and ActiveOutline parts meet. The last stroke is the outer ring.
    if (state == 1)
        return {
            {C::Inactive, {{W - 2, 3}}},
            {C::Inactive, {{2, H - 3}}},
            {C::Active, {{W - 2, 4}, {W - 2, H - 4}, {W - 4, H - 2}, {3, H - 2}}},
            {C::ActiveOutline, {{W - 3, 2}, {W - 4, 1}, {3, 1}, {1, 3}, {1, H - 4}}},
            {C::ActiveOutline2, {{3, 0}, {0, 3}, {0, H - 4}, {3, H - 1}, {W - 4, H - 1}, {W - 1, H - 4}, {W - 1, 3},
                                 {W - 4, 0}, {3, 0}}},
        };
    // Covers the same two rings as the hot shape with the colours dealt out differently: Active
    // moves to the top and left of the inner ring, and the outer ring is split between
    // ActiveOutline and ActiveOutline2.
    if (state == 2)
        return {
            {C::Inactive, {{W - 3, 2}}},
            {C::Inactive, {{1, H - 4}}},
            {C::Active, {{W - 4, 1}, {3, 1}, {1, 3}, {1, H - 5}}},
            {C::ActiveOutline, {{W - 2, 2}, {W - 1, 3}, {W - 1, H - 4}, {W - 4, H - 1}, {3, H - 1}, {1, H - 3}}},
            {C::ActiveOutline2, {{W - 3, 1}, {W - 4, 0}, {3, 0}, {0, 3}, {0, H - 4}}},
            {C::ActiveOutline2, {{W - 2, 3}, {W - 2, H - 4}, {W - 4, H - 2}, {3, H - 2}, {2, H - 3}}},
        };
    return {
        {C::Inactive, {{3, 1}, {1, 3}, {1, H - 4}, {3, H - 2}, {W - 4, H - 2}, {W - 2, H - 4}, {W - 2, 3}, {W - 4, 1},
                       {3, 1}}},
    };
}

} // namespace

std::vector<OutlineStroke> OutlineStrokes(bool office2000Look, int buttonState, int width, int height) {
    // A button pressed and then left by the pointer (state 3) shows the rest shape.
    const int shape = (buttonState == 1 || buttonState == 2) ? buttonState : 0;
    return office2000Look ? outline2000(shape, width, height) : outline97(shape, width, height);
}

// Emits the first point once and then each segment without its start, so corners are not doubled:
// (2, 6), (2, 7), (1, 8) gives three pixels. A closed ring does list its first point again at the
// end, which only sets the same colour twice.
std::vector<QPoint> StrokePixels(const OutlineStroke& stroke) {
    std::vector<QPoint> out;
    if (stroke.points.empty())
        return out;
    out.push_back(stroke.points.front());
    for (size_t i = 1; i < stroke.points.size(); ++i) {
        const QPoint a = stroke.points[i - 1], b = stroke.points[i];
        const int dx = b.x() - a.x(), dy = b.y() - a.y();
        // The signs are taken from the actual points, so a segment that a small button turns
        // round, such as (2, 8) to (2, H - 8) at H 12, is walked upwards. One that shrinks to a
        // point adds nothing.
        const int sx = (dx > 0) - (dx < 0), sy = (dy > 0) - (dy < 0);
        const int n = std::max(std::abs(dx), std::abs(dy));
        for (int k = 1; k <= n; ++k)
            out.emplace_back(a.x() + k * sx, a.y() + k * sy);
    }
    return out;
}

// The image needs a direct-colour format, since QImage::setPixel reads the value as a colour table
// index for indexed ones. Its size also sets the stroke geometry, so it must match the button.
void DrawOutline(QImage& image, bool office2000Look, int buttonState, const OutlinePalette& colours) {
    const QRect bounds = image.rect();
    for (const OutlineStroke& stroke : OutlineStrokes(office2000Look, buttonState, image.width(), image.height())) {
        QRgb rgb = colours.inactive;
        switch (stroke.colour) {
        case C::Inactive: rgb = colours.inactive; break;
        case C::Active: rgb = colours.active; break;
        case C::ActiveOutline: rgb = colours.activeOutline; break;
        case C::ActiveOutline2: rgb = colours.activeOutline2; break;
        }
        for (const QPoint& p : StrokePixels(stroke))
            if (bounds.contains(p))
                image.setPixel(p, rgb);
    }
}
