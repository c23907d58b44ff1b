#pragma once
#include "OffBtnTypes.h"
#include "TColor.h"
#include <QImage>
#include <array>

// The flat hover button's glyph images: the 24 built-in ones ("OFFICE_1" to "OFFICE_24", in six
// sets of hot, disabled, pressed and up faces), the embossed disabled copy, and drawing with one
// colour left out.

// The built-in image "OFFICE_<number>", number 1 to 24: 8 bits per pixel, the shape on a black
// field whose bottom-left pixel gives the colour drawn as transparent. Made once, then shared.
QImage ResourceGlyph(int number);

// Numbers of the built-in set of a type and look, in the order hot, disabled, pressed, up.
std::array<int, 4> GlyphSetFor(TOffBtnType type, bool office2000Look);

// An embossed grey copy of glyph: a face-coloured square on which every key-coloured pixel
// (every black pixel of a monochrome glyph) is the shadow colour, with a highlight copy one
// pixel right and down. An empty glyph gives an empty image.
QImage MakeDisabledGlyph(const QImage& glyph, TColor key, QRgb face, QRgb highlight, QRgb shadow);
// The same with clBtnFace, clBtnHighlight and clBtnShadow of the current palette.
QImage MakeDisabledGlyph(const QImage& glyph, TColor key);

// Copies glyph onto target with its top-left corner at (x, y), leaving out every pixel of the
// transparent colour; pixels outside target are dropped.
void DrawGlyphTransparent(QImage& target, int x, int y, const QImage& glyph, QRgb transparent);
