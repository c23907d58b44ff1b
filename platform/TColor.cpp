/*
 * Turns a TColor into a QColor and picks a desktop background that text stays readable on. A
 * system colour is looked up in the application's palette at each call, so it follows a changed
 * palette; index 1 goes through desktopColour instead, which measures the reported colour with
 * contrastRatio before accepting it.
 */
#include "TColor.h"
#include "Dialogs.h"
#include <cmath>
#include <QGuiApplication>
#include <QPalette>

QColor TColor::toQColor() const {
    if (!isSystem())
        return QColor(red(), green(), blue());
    const QPalette pal = QGuiApplication::palette();
    switch (m_value & 0xFF) {
    case 0x01: return desktopColour(Dialogs::instance().desktopColor());
    case 0x05: return pal.color(QPalette::Base);
    case 0x08: return pal.color(QPalette::Text);
    case 0x0D: return pal.color(QPalette::Highlight);
    case 0x0E: return pal.color(QPalette::HighlightedText);
    case 0x0F: return pal.color(QPalette::Button);
    case 0x10: return pal.color(QPalette::Dark);
    case 0x11: return pal.color(QPalette::PlaceholderText);
    case 0x12: return pal.color(QPalette::ButtonText);
    case 0x14: return pal.color(QPalette::Light);
    case 0x15: return pal.color(QPalette::Shadow);
    case 0x16: return pal.color(QPalette::Midlight);
    case 0x17: return pal.color(QPalette::ToolTipText);
    case 0x18: return pal.color(QPalette::ToolTipBase);
    default: return pal.color(QPalette::Window);
    }
}

namespace {

double channel(int v) {
    const double c = v / 255.0;
    // Undoes the sRGB curve, because luminance adds up linear light.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // Runs from 1 for equal colours to 21 for black and white, (1 + 0.05) / (0 + 0.05), whichever
    // comes first.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor desktopColour(const std::optional<QColor>& reported) {
    static const QColor fixed(0x2F, 0x4F, 0x6F); // a dark slate blue: cream reads on it at 8:1
    if (!reported || !reported->isValid())
        return fixed;
    // One text colour below the limit is enough to refuse the reported background.
    for (const TColor text : {clWhite, clCream})
        if (contrastRatio(*reported, text.toQColor()) < ReadableContrast)
            return fixed;
    // Rebuilt from its three channels, which drops any transparency.
    return QColor(reported->red(), reported->green(), reported->blue());
}
