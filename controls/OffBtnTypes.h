#pragma once
#include <QString>
#include <functional>

// Kinds of flat hover button; every kind but bsButton draws no outline and shows its own glyph set.
enum TOffBtnType : unsigned char { bsButton = 0, bsRadioButton = 1, bsUpButton = 2, bsDownButton = 3, bsHintButton = 4 };
// Side of the caption on which the glyph stands.
enum TGlyphPosition : unsigned char { bsTop = 0, bsBottom = 1, bsLeft = 2, bsRight = 3 };
enum TOffBtnAbout : unsigned char { abNone = 0, abAbout = 1 };

// Button states: 0 up, 1 hot (pointer over it), 2 pressed with the pointer over it,
// 3 pressed with the pointer elsewhere.
enum : unsigned char { bsStateUp = 0, bsStateHot = 1, bsStateDown = 2, bsStateDownOutside = 3 };

// A rectangle in client pixels with Right and Bottom exclusive, as the drawing code takes them.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    constexpr int width() const { return Right - Left; }
    constexpr int height() const { return Bottom - Top; }
    constexpr bool operator==(const TRect&) const = default;
};

// How the layout measures text: the width of a whole text (measured as a whole) and the
// height of any text in the font, which is also the line pitch of a wrapped caption.
// Tests pass a fixed-width measure; the button passes its paint font's metrics.
struct TextMeasure {
    std::function<int(const QString&)> width;
    int height = 0;
};
