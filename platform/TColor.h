#pragma once
#include <QColor>
#include <cstdint>
#include <optional>

// A colour as the windows store and pass it: 0x00BBGGRR for a plain colour,
// 0xFF0000nn for the system colour nn (so clWindow stays apart from white).
class TColor {
public:
    constexpr TColor() = default;
    constexpr TColor(std::uint32_t value) : m_value(value) {}
    constexpr std::uint32_t value() const { return m_value; }
    constexpr bool isSystem() const { return (m_value & 0xFF000000u) == 0xFF000000u; }
    constexpr int red() const { return m_value & 0xFF; }
    constexpr int green() const { return (m_value >> 8) & 0xFF; }
    constexpr int blue() const { return (m_value >> 16) & 0xFF; }
    static constexpr TColor fromRgb(int r, int g, int b) {
        return TColor(std::uint32_t(r & 0xFF) | (std::uint32_t(g & 0xFF) << 8) | (std::uint32_t(b & 0xFF) << 16));
    }
    constexpr bool operator==(const TColor&) const = default;

    // The colour to paint with; system colours come from the application palette.
    QColor toQColor() const;
    // Plain RGB colour of a QColor.
    static TColor fromQColor(const QColor& c) { return fromRgb(c.red(), c.green(), c.blue()); }

private:
    std::uint32_t m_value = 0;
};

inline constexpr TColor clBlack{0x000000}, clMaroon{0x000080}, clGreen{0x008000}, clOlive{0x008080},
    clNavy{0x800000}, clPurple{0x800080}, clTeal{0x808000}, clGray{0x808080}, clSilver{0xC0C0C0},
    clRed{0x0000FF}, clLime{0x00FF00}, clYellow{0x00FFFF}, clBlue{0xFF0000}, clFuchsia{0xFF00FF},
    clAqua{0xFFFF00}, clWhite{0xFFFFFF}, clMoneyGreen{0xC0DCC0}, clSkyBlue{0xF0CAA6}, clCream{0xF0FBFF},
    clMedGray{0xA4A0A0}, clLtGray{0xC0C0C0}, clDkGray{0x808080};

// System colours (index in the low byte).
inline constexpr TColor clScrollBar{0xFF000000}, clBackground{0xFF000001}, clActiveCaption{0xFF000002},
    clInactiveCaption{0xFF000003}, clMenu{0xFF000004}, clWindow{0xFF000005}, clWindowFrame{0xFF000006},
    clMenuText{0xFF000007}, clWindowText{0xFF000008}, clCaptionText{0xFF000009},
    clActiveBorder{0xFF00000A}, clInactiveBorder{0xFF00000B}, clAppWorkSpace{0xFF00000C},
    clHighlight{0xFF00000D}, clHighlightText{0xFF00000E}, clBtnFace{0xFF00000F}, clBtnShadow{0xFF000010},
    clGrayText{0xFF000011}, clBtnText{0xFF000012}, clInactiveCaptionText{0xFF000013},
    clBtnHighlight{0xFF000014}, cl3DDkShadow{0xFF000015}, cl3DLight{0xFF000016}, clInfoText{0xFF000017},
    clInfoBk{0xFF000018};
inline constexpr TColor clNone{0x1FFFFFFF}, clDefault{0x20000000};

// Contrast of two colours as the accessibility guidelines measure it: 1 (none) to 21 (black on
// white); 4.5 is the least at which ordinary text reads.
double contrastRatio(const QColor& a, const QColor& b);

// What clBackground paints. The windows put white and cream texts on the desktop colour, so the
// desktop's own colour (as the system reports it) serves only where those read on it; otherwise,
// and where the system tells none, a fixed dark desktop colour.
QColor desktopColour(const std::optional<QColor>& reported);
inline constexpr double ReadableContrast = 4.5;
