/*
 * Checks the glyph images of the flat button and the ways they reach a face. One group reads the
 * numbered resource glyphs and the choice of four numbers by button type and look. The others
 * build small images by hand, emboss them for the disabled state or draw one onto a target, and
 * then compare single pixels.
 */
#include "OffBtnGlyphs.h"
#include <gtest/gtest.h>

namespace {

TEST(ResourceGlyphs, SizesDepthAndTransparencyKey) {
    struct Row {
        int first;
        QSize size;
        QRgb key;
    } sets[] = {
        {1, {10, 10}, qRgb(0, 0, 0)},      {5, {15, 15}, qRgb(0, 0, 0)},  {9, {17, 9}, qRgb(255, 255, 255)},
        {13, {17, 9}, qRgb(0, 0, 0)},      {17, {16, 16}, qRgb(0, 0, 0)}, {21, {15, 15}, qRgb(0, 0, 0)},
    };
    // Six sets of four consecutive numbers cover 1 to 24; the set that starts at 9 holds 9, 10, 11
    // and 12.
    for (const Row& set : sets)
        for (int n = set.first; n < set.first + 4; ++n) {
            const QImage g = ResourceGlyph(n);
            EXPECT_EQ(g.size(), set.size) << n;
            EXPECT_EQ(g.format(), QImage::Format_Indexed8) << n;
            // The bottom-left pixel holds the transparency key. Set 9 to 12 has a white one under
            // a black top-left pixel, so the two corners are not interchangeable.
            EXPECT_EQ(g.pixel(0, g.height() - 1), set.key) << n;
            // The field around the shape: the top-left pixel is black in every set.
            EXPECT_EQ(g.pixel(0, 0), qRgb(0, 0, 0)) << n;
            // A shape stands on the field.
            int shape = 0;
            for (int y = 0; y < g.height(); ++y)
                for (int x = 0; x < g.width(); ++x)
                    shape += g.pixel(x, y) != set.key && g.pixel(x, y) != qRgb(0, 0, 0);
            EXPECT_GT(shape, 4) << n;
        }
    // The four faces of a set differ.
    EXPECT_NE(ResourceGlyph(21), ResourceGlyph(24));
    EXPECT_NE(ResourceGlyph(22), ResourceGlyph(23));
}

TEST(ResourceGlyphs, SetByTypeAndLook) {
    using Set = std::array<int, 4>;
    EXPECT_EQ(GlyphSetFor(bsButton, true), (Set{1, 2, 3, 4}));
    EXPECT_EQ(GlyphSetFor(bsButton, false), (Set{1, 2, 3, 4}));
    EXPECT_EQ(GlyphSetFor(bsRadioButton, false), (Set{5, 6, 7, 8}));
    // Radio buttons change set with the look, 5 to 8 against 17 to 20, while a push button has 1
    // to 4 in both.
    EXPECT_EQ(GlyphSetFor(bsRadioButton, true), (Set{17, 18, 19, 20}));
    EXPECT_EQ(GlyphSetFor(bsUpButton, true), (Set{9, 10, 11, 12}));
    EXPECT_EQ(GlyphSetFor(bsDownButton, false), (Set{13, 14, 15, 16}));
    EXPECT_EQ(GlyphSetFor(bsHintButton, true), (Set{21, 22, 23, 24}));
}

constexpr QRgb Face = 0xFFC0C0C0u, Light = 0xFFFFFFFFu, Shadow = 0xFF808080u;

TEST(DisabledGlyph, KeyPixelsEmbossedOnTheFace) {
    QImage glyph(4, 3, QImage::Format_RGB32);
    glyph.fill(qRgb(255, 0, 0));
    glyph.setPixel(0, 0, qRgb(0, 0, 0));
    glyph.setPixel(3, 2, qRgb(0, 0, 0)); // its highlight falls outside
    glyph.setPixel(1, 1, qRgb(0, 0, 0));
    // A highlight lies one pixel right of and below its key pixel: (0, 0) lights (1, 1), (1, 1)
    // lights (2, 2), and (3, 2) would light (4, 3), outside the 4 x 3 image.
    const QImage d = MakeDisabledGlyph(glyph, clBlack, Face, Light, Shadow);
    ASSERT_EQ(d.size(), glyph.size());
    EXPECT_EQ(d.pixel(0, 0), Shadow);
    EXPECT_EQ(d.pixel(1, 1), Shadow); // the shadow covers a highlight that falls on a key pixel
    EXPECT_EQ(d.pixel(2, 2), Light);
    EXPECT_EQ(d.pixel(3, 2), Shadow);
    EXPECT_EQ(d.pixel(1, 0), Face);
    EXPECT_EQ(d.pixel(3, 0), Face);
}

TEST(DisabledGlyph, MonochromeGlyphEmbossesItsBlackPixels) {
    QImage glyph(3, 3, QImage::Format_Mono);
    glyph.setColor(0, qRgb(0, 0, 0));
    glyph.setColor(1, qRgb(255, 255, 255));
    glyph.fill(1);
    glyph.setPixel(0, 0, 0);
    // White is passed as the key, yet the single black pixel is the one embossed: for a monochrome
    // glyph the key does not choose the pixels.
    const QImage d = MakeDisabledGlyph(glyph, clWhite, Face, Light, Shadow);
    EXPECT_EQ(d.pixel(0, 0), Shadow);
    EXPECT_EQ(d.pixel(1, 1), Light);
    EXPECT_EQ(d.pixel(2, 2), Face);
}

TEST(DisabledGlyph, EmptyGlyphGivesAnEmptyImage) {
    EXPECT_TRUE(MakeDisabledGlyph(QImage(), clBlack, Face, Light, Shadow).isNull());
}

TEST(GlyphTransparent, KeyColourShowsTheBackground) {
    QImage target(5, 5, QImage::Format_RGB32);
    target.fill(0xFF00FF00u);
    const QImage glyph = ResourceGlyph(4); // 10 x 10 bullet on black, partly outside the target
    DrawGlyphTransparent(target, 0, 0, glyph, glyph.pixel(0, glyph.height() - 1));
    EXPECT_EQ(target.pixel(0, 0), 0xFF00FF00u);
    EXPECT_EQ(target.pixel(4, 4), glyph.pixel(4, 4) | 0xFF000000u);
    EXPECT_NE(target.pixel(4, 4), 0xFF00FF00u);
}

} // namespace
