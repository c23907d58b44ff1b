#include "FivePaintingBlocks.h"
#include "PedigreeLayouts.h"
#include "PedigreePaintings.h"
#include "ReportForm.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

// The paintings lie under black text: every pixel beneath a block of text must stay light.
TEST(PedigreePaintings, PalerThanTheTextOverThemWhereverTextStands) {
    constexpr int MinimumLightness = 165; // of 255
    const std::vector<std::pair<const char*, ReportArtPtr>> arts{
        {"standingInFields", PedigreePaintings::standingInFields()},
        {"standingByHouses", PedigreePaintings::standingByHouses()},
        {"flyingBirds", PedigreePaintings::flyingBirds()},
        {"sky", PedigreePaintings::sky()}};
    // The frame is 721 x 1049 px; render at half a design pixel.
    const double scale = 0.5;
    for (const auto& [name, art] : arts) {
        QImage image(QSize(721, 1049) * scale, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        art->draw(p, QRectF(QPointF(0, 0), QSizeF(image.size())));
        p.end();
        int darkest = 255;
        QColor darkestAt;
        for (const auto& b : FivePaintingBlocks::rows()) {
            const QRect block = QRectF(b.left * scale, b.top * scale, b.holderWidth * scale,
                                       b.labels * FivePaintingBlocks::Pitch * scale)
                                    .toRect()
                                    .intersected(image.rect());
            for (int y = block.top(); y <= block.bottom(); ++y)
                for (int x = block.left(); x <= block.right(); ++x)
                    darkest = std::min(darkest, qGray(image.pixel(x, y)));
        }
        EXPECT_GE(darkest, MinimumLightness) << name;
        // Not a flat wash: the picture has something to show.
        int lightest = 0;
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                lightest = std::max(lightest, qGray(image.pixel(x, y)));
        EXPECT_GT(lightest - darkest, 25) << name;
    }
}
