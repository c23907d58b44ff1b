/*
 * Finds a font size at which text fits a width, measured for the given paint device. Both fitting
 * functions hand their own test to narrowedUntil, which tries the font as it is and then smaller
 * sizes down to the limit set by narrowest. They differ when nothing fits: one gives the original
 * font back, the other shortens the text.
 */
#include "WordFit.h"
#include <QFontMetrics>
#include <QStringList>
#include <cmath>
#include <functional>
#include <optional>

namespace {

bool everyWordFits(const QFont& font, const QStringList& words, int width, const QPaintDevice* device) {
    const QFontMetrics fm(font, device);
    for (const QString& w : words)
        if (fm.horizontalAdvance(w) > width)
            return false;
    return true;
}

// Two thirds of the font's size, in its own unit.
QFont narrowest(const QFont& font) {
    QFont least = font;
    if (font.pixelSize() > 0)
        least.setPixelSize((font.pixelSize() * 2 + 2) / 3);
    else if (font.pointSizeF() > 0)
        least.setPointSizeF(font.pointSizeF() * 2 / 3);
    return least;
}

// The first of font and its narrower steps (down to two thirds of its size) for which fits holds;
// none when even the narrowest does not fit.
std::optional<QFont> narrowedUntil(const QFont& font, const std::function<bool(const QFont&)>& fits) {
    if (fits(font))
        return font;
    QFont narrower = font;
    if (font.pixelSize() > 0) {
        const int least = narrowest(font).pixelSize();
        for (int px = font.pixelSize() - 1; px >= least; --px) {
            narrower.setPixelSize(px);
            if (fits(narrower))
                return narrower;
        }
    } else if (font.pointSizeF() > 0) {
        const qreal least = narrowest(font).pointSizeF();
        // Half-point steps may stop short of the limit: from 10 pt the last one tried is 7, as 6.5
        // is below 6.67.
        for (qreal pt = font.pointSizeF() - 0.5; pt >= least; pt -= 0.5) {
            narrower.setPointSizeF(pt);
            if (fits(narrower))
                return narrower;
        }
    }
    return std::nullopt;
}

} // namespace

// Only single words must fit, so the caption may still be too wide for one line.
QFont fontFittingWords(const QFont& font, const QString& caption, int width, const QPaintDevice* device) {
    const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return font;
    return narrowedUntil(font, [&](const QFont& f) { return everyWordFits(f, words, width, device); })
        .value_or(font);
}

// Rounded up, so 40.2 counts as 41 and a fitting line is never wider than the width allowed.
int lineAdvance(const QFont& font, const QString& text, const QPaintDevice* device) {
    return int(std::ceil(QFontMetricsF(font, device).horizontalAdvance(text)));
}

FittedLine fitLine(const QFont& font, const QString& text, int width, const QPaintDevice* device) {
    const auto fits = [&](const QFont& f) { return lineAdvance(f, text, device) <= width; };
    if (const std::optional<QFont> f = narrowedUntil(font, fits))
        return {*f, text};
    // Even the smallest size tried was too wide, so the text is cut with an ellipsis at the limit
    // size.
    const QFont least = narrowest(font);
    return {least, QFontMetricsF(least, device).elidedText(text, Qt::ElideRight, width - 1)};
}
