#include "WordFit.h"
#include <QFontMetrics>
#include <QStringList>

namespace {

bool everyWordFits(const QFont& font, const QStringList& words, int width, const QPaintDevice* device) {
    const QFontMetrics fm(font, device);
    for (const QString& w : words)
        if (fm.horizontalAdvance(w) > width)
            return false;
    return true;
}

} // namespace

QFont fontFittingWords(const QFont& font, const QString& caption, int width, const QPaintDevice* device) {
    const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty() || everyWordFits(font, words, width, device))
        return font;
    QFont narrower = font;
    if (font.pixelSize() > 0) {
        const int least = (font.pixelSize() * 2 + 2) / 3;
        for (int px = font.pixelSize() - 1; px >= least; --px) {
            narrower.setPixelSize(px);
            if (everyWordFits(narrower, words, width, device))
                return narrower;
        }
    } else if (font.pointSizeF() > 0) {
        const qreal least = font.pointSizeF() * 2 / 3;
        for (qreal pt = font.pointSizeF() - 0.5; pt >= least; pt -= 0.5) {
            narrower.setPointSizeF(pt);
            if (everyWordFits(narrower, words, width, device))
                return narrower;
        }
    }
    return font;
}
