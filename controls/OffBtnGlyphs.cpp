/*
 * Draws the button glyphs in code and prepares glyphs for painting. There are 24 images, six
 * pictures with four faces each, numbered from 1 as 4 x set + face + 1. ResourceGlyph() builds
 * them all on its first call, and GlyphSetFor() names the four that belong to a button type.
 * MakeDisabledGlyph() derives an etched version of a given glyph, and DrawGlyphTransparent()
 * copies a glyph onto a target, leaving out one colour.
 */
#include "OffBtnGlyphs.h"
#include "ColourSteps.h"
#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

// The four faces of a set: hot (bright), disabled (greys), pressed (pale), up (plain).
enum Face { Hot = 0, Disabled = 1, Pressed = 2, Up = 3 };

// Derives a face's colour from the plain one. The bullet's (0, 64, 200) becomes (40, 120, 255)
// when hot, the blue capped from 290, grey 59 when disabled and (170, 191, 236) when pressed. The
// grey weights add up to 100, so white stays 255.
QRgb faceColour(QRgb plain, Face face) {
    const int r = qRed(plain), g = qGreen(plain), b = qBlue(plain);
    switch (face) {
    case Hot:
        return qRgb(std::min(255, r * 5 / 4 + 40), std::min(255, g * 5 / 4 + 40), std::min(255, b * 5 / 4 + 40));
    case Disabled: {
        const int grey = (r * 30 + g * 59 + b * 11) / 100;
        return qRgb(grey, grey, grey);
    }
    case Pressed:
        return qRgb((r + 2 * 255) / 3, (g + 2 * 255) / 3, (b + 2 * 255) / 3);
    case Up:
        break;
    }
    return plain;
}

// An 8-bit image with a colour table filled as colours are first used.
class IndexedCanvas {
public:
    IndexedCanvas(int w, int h) : m_image(w, h, QImage::Format_Indexed8) {
        m_image.setColorCount(256);
        for (int i = 0; i < 256; ++i)
            m_image.setColor(i, qRgb(0, 0, 0));
        m_used = 1; // index 0 is the black field
        m_image.fill(0);
    }
    void set(int x, int y, QRgb rgb) {
        if (m_image.rect().contains(x, y))
            m_image.setPixel(x, y, index(rgb));
    }
    QImage image() const { return m_image; }

private:
    // Returns the table index of a colour, adding it on first use. Alpha is forced to opaque so
    // that equal colours compare equal, and black finds index 0, the field. The table holds 256
    // colours; the pictures here use five at most, with the field.
    uint index(QRgb rgb) {
        rgb |= 0xFF000000u;
        for (int i = 0; i < m_used; ++i)
            if (m_image.color(i) == rgb)
                return uint(i);
        m_image.setColor(m_used, rgb);
        return uint(m_used++);
    }
    QImage m_image;
    int m_used = 0;
};

double dist(double x, double y, double cx, double cy) { return std::hypot(x - cx, y - cy); }

// The centre lies between pixels 4 and 5, which keeps the bullet symmetrical; it covers 1 to 8
// each way and leaves a one-pixel black margin.
QImage bullet(Face face) { // 10 x 10 circular bullet
    IndexedCanvas c(10, 10);
    const QRgb fill = faceColour(qRgb(0, 64, 200), face), rim = faceColour(qRgb(0, 32, 128), face);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const double d = dist(x, y, 4.5, 4.5);
            if (d <= 2.6)
                c.set(x, y, fill);
            else if (d <= 3.7)
                c.set(x, y, rim);
        }
    return c.image();
}

// The tests run from the middle outwards, so each pixel gets the first zone it falls in. With
// outer 7.2 the dot reaches 2.7, the inside 5.9 and the ring 7.2; pixels beyond stay black.
QImage radio(int size, double outer, Face face) { // ring with a dot in the middle
    IndexedCanvas c(size, size);
    const double centre = (size - 1) / 2.0;
    const QRgb ring = faceColour(qRgb(0, 128, 0), face), inside = faceColour(qRgb(255, 255, 255), face),
               dot = faceColour(qRgb(0, 96, 0), face);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double d = dist(x, y, centre, centre);
            if (d <= outer * 0.38)
                c.set(x, y, dot);
            else if (d <= outer - 1.3)
                c.set(x, y, inside);
            else if (d <= outer)
                c.set(x, y, ring);
        }
    return c.image();
}

QImage triangle(bool up, Face face) { // 17 x 9, pointing up or down
    IndexedCanvas c(17, 9);
    const QRgb fill = faceColour(qRgb(0, 0, 160), face);
    // Eight rows from 1 to 15 pixels wide. The up arrow fills rows 0 to 7 and leaves row 8 for the
    // white line; the down arrow fills rows 1 to 8, widest at the top.
    for (int row = 0; row < 8; ++row) {
        const int y = up ? row : row + 1;
        const int halfWidth = up ? row : 7 - row;
        for (int x = 8 - halfWidth; x <= 8 + halfWidth; ++x)
            c.set(x, y, fill);
    }
    if (up) // the up-arrow images stand on a black field with a white bottom row
        for (int x = 0; x < 17; ++x)
            c.set(x, 8, qRgb(255, 255, 255));
    return c.image();
}

QImage bulb(Face face) { // 15 x 15 light bulb
    IndexedCanvas c(15, 15);
    const QRgb glass = faceColour(qRgb(230, 200, 0), face), shine = faceColour(qRgb(255, 250, 170), face),
               base = faceColour(qRgb(150, 150, 150), face), tip = faceColour(qRgb(90, 90, 90), face);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) {
            const double d = dist(x, y, 7, 5);
            // Has to be tested before the glass, which would cover it. At this radius the
            // highlight is the single pixel (6, 4).
            if (d <= 1.6 && x < 7 && y < 5)
                c.set(x, y, shine);
            else if (d <= 4.8)
                c.set(x, y, glass);
        }
    for (int y = 10; y <= 12; ++y)
        for (int x = 5; x <= 9; ++x)
            c.set(x, y, y == 11 ? tip : base);
    for (int x = 6; x <= 8; ++x)
        c.set(x, 13, tip);
    return c.image();
}

// Splits a number from 1 to 24 into picture and face: 18 gives set 4, face 1, the smaller radio
// ring in grey.
QImage makeResource(int number) {
    const int set = (number - 1) / 4;
    const Face face = Face((number - 1) % 4);
    switch (set) {
    case 0: return bullet(face);
    case 1: return radio(15, 7.2, face);
    case 2: return triangle(true, face);
    case 3: return triangle(false, face);
    case 4: return radio(16, 5.6, face);
    default: return bulb(face);
    }
}

} // namespace

QImage ResourceGlyph(int number) {
    static std::once_flag once;
    static std::array<QImage, 24> images;
    // call_once() builds the set a single time even when threads arrive together; the others wait
    // until it is complete.
    std::call_once(once, [] {
        for (int i = 0; i < 24; ++i)
            images[i] = makeResource(i + 1);
    });
    // Numbers outside the set give a null image.
    if (number < 1 || number > 24)
        return {};
    return images[number - 1];
}

// Returns the numbers in the order of Face: hot, disabled, pressed, up. The look changes the radio
// button alone, which then takes 17 to 20 instead of 5 to 8.
std::array<int, 4> GlyphSetFor(TOffBtnType type, bool office2000Look) {
    int first = 1;
    switch (type) {
    case bsButton: first = 1; break;
    case bsRadioButton: first = office2000Look ? 17 : 5; break;
    case bsUpButton: first = 9; break;
    case bsDownButton: first = 13; break;
    case bsHintButton: first = 21; break;
    }
    return {first, first + 1, first + 2, first + 3};
}

QImage MakeDisabledGlyph(const QImage& glyph, TColor key, QRgb face, QRgb highlight, QRgb shadow) {
    if (glyph.isNull())
        return {};
    const int w = glyph.width(), h = glyph.height();
    const bool mono = glyph.format() == QImage::Format_Mono || glyph.format() == QImage::Format_MonoLSB;
    const QRgb keyRgb = qRgb(key.red(), key.green(), key.blue()); // callers pass a plain colour
    // Tells which pixels form the shape: the black ones of a monochrome glyph, where the key is
    // ignored, otherwise those of the key colour, whatever their alpha.
    auto isSet = [&](int x, int y) {
        const QRgb p = glyph.pixel(x, y);
        return mono ? qGray(p) == 0 : (p & 0xFFFFFFu) == (keyRgb & 0xFFFFFFu);
    };
    QImage result(w, h, QImage::Format_RGB32);
    result.fill(face);
    // The highlight copy, one pixel right and down, is drawn first so that the shadow copy covers
    // it where they overlap. With (3, 3) and (4, 4) set, both end in shadow and only (5, 5) shows
    // the highlight. Highlights past the edge are dropped.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (isSet(x, y) && x + 1 < w && y + 1 < h)
                result.setPixel(x + 1, y + 1, highlight);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (isSet(x, y))
                result.setPixel(x, y, shadow);
    return result;
}

// The key is resolved first because the other overload reads its red, green and blue directly,
// which a system colour does not hold.
QImage MakeDisabledGlyph(const QImage& glyph, TColor key) {
    return MakeDisabledGlyph(glyph, ResolveColour(key), clBtnFace.toQColor().rgb(), clBtnHighlight.toQColor().rgb(),
                             clBtnShadow.toQColor().rgb());
}

// Copies pixel by pixel without blending: a pixel is left out when its RGB equals the transparent
// colour, otherwise written fully opaque. Alpha plays no part in the comparison.
void DrawGlyphTransparent(QImage& target, int x, int y, const QImage& glyph, QRgb transparent) {
    for (int gy = 0; gy < glyph.height(); ++gy)
        for (int gx = 0; gx < glyph.width(); ++gx) {
            const QRgb p = glyph.pixel(gx, gy);
            if ((p & 0xFFFFFFu) == (transparent & 0xFFFFFFu))
                continue;
            // Clips each pixel on its own, so x and y may be negative or the glyph may reach past
            // the target.
            if (target.rect().contains(x + gx, y + gy))
                target.setPixel(x + gx, y + gy, p | 0xFF000000u);
        }
}
