/*
 * Renders pedigree pictures into off-screen images and measures how dark they get where report
 * text will be printed. Both tests work the same way: draw at half size, scale the text rectangles
 * by the same factor, clip them to the image and keep the darkest grey found. Most rectangles come
 * from the layouts' own block tables, so a block that moves is measured at its new place; the
 * certificate's are written out here in millimetres.
 */
#include "FivePaintingBlocks.h"
#include "FourGenerationArt.h"
#include "FourGenerationBlocks.h"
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
        // Black under the art exposes gaps: a pixel in a text block that the painting leaves
        // uncovered reads 0 and fails the minimum of 165.
        image.fill(Qt::black);
        QPainter p(&image);
        art->draw(p, QRectF(QPointF(0, 0), QSizeF(image.size())));
        p.end();
        int darkest = 255;
        QColor darkestAt;
        for (const auto& b : FivePaintingBlocks::rows()) {
            // Blocks shrink with the image, so one at left 100 starts at column 50. Clipping is
            // needed because QImage::pixel has no valid answer outside the image.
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
        // A sample of every fourth pixel is enough to find a light area. With a darkest text pixel
        // of 200, the lightest must reach 226.
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                lightest = std::max(lightest, qGray(image.pixel(x, y)));
        EXPECT_GT(lightest - darkest, 25) << name;
    }
}

// The four-generation painting under its blocks, the certificate's middle under its header and boxes.
TEST(PedigreePaintings, TheFourGenerationPicturesArePaleWhereTextStands) {
    constexpr int MinimumLightness = 165;
    const auto darkestIn = [](const ReportArtPtr& art, QSizeF frame, const std::vector<QRectF>& texts) {
        const double scale = 0.5;
        QImage image((frame * scale).toSize(), QImage::Format_RGB32);
        image.fill(Qt::white); // the band's own white, as printed
        QPainter p(&image);
        art->draw(p, QRectF(QPointF(0, 0), QSizeF(image.size())));
        p.end();
        int darkest = 255;
        for (const QRectF& t : texts) {
            const QRect r = QRectF(t.topLeft() * scale, t.size() * scale).toRect().intersected(image.rect());
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    darkest = std::min(darkest, qGray(image.pixel(x, y)));
        }
        return darkest;
    };
    std::vector<QRectF> blocks;
    for (const FourGenerationBlocks::Block& b : FourGenerationBlocks::blocks()) {
        // The art is drawn from the frame's corner, so a block measured from the page first loses
        // the 38 px offset: left 100 becomes 62.
        const QPointF at = b.onPage ? QPointF(b.left - 38, b.top - 38) : QPointF(b.left, b.top);
        blocks.push_back(QRectF(at, QSizeF(b.holderWidth, double(b.labels.size()) * FourGenerationBlocks::Pitch)));
    }
    EXPECT_GE(darkestIn(PedigreePaintings::chequeredInLandscape(), QSizeF(1041, 713), blocks), MinimumLightness);

    // Millimetres to design pixels: the header and bird lines, and the seven boxes.
    const auto mm = [](double l, double t, double w, double h) { const double k = 96 / 25.4; return QRectF(l * k, t * k, w * k, h * k); };
    // The factor is about 3.78, so the first box, 90 mm across and 31.8 mm down, starts near pixel
    // 340, 120.
    const std::vector<QRectF> certificateTexts{mm(90, 31.8, 95, 24), mm(27.5, 57.1, 220, 106.1), mm(55.6, 184.4, 161.1, 4.5)};
    EXPECT_GE(darkestIn(FourGenerationArt::certificateBorder(), QSizeF(1041, 713), certificateTexts), 250)
        << "white in the middle and along the foot";
}
