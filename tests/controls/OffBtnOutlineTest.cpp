/*
 * Checks the button outline as a set of coloured pixels. The helpers turn the strokes for a look,
 * state and size into a map from pixel to colour, which the tests then examine for shape, symmetry
 * and the colour at chosen points. The first argument picks the look, true for 2000 and false for
 * 97; states 0 to 3 are rest, hot, pressed, and pressed with the pointer outside. The last tests
 * draw onto real images.
 */
#include "OffBtnOutline.h"
#include <QImage>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using Pixels = std::map<std::pair<int, int>, OutlineColour>;

// The final colour of every pixel the outline sets, later strokes winning.
Pixels rasterise(bool look2000, int state, int w, int h) {
    Pixels out;
    for (const OutlineStroke& s : OutlineStrokes(look2000, state, w, h))
        for (const QPoint& p : StrokePixels(s))
            out[{p.x(), p.y()}] = s.colour;
    return out;
}

// Drops the colours, so that two outlines can be compared by shape alone.
std::set<std::pair<int, int>> where(const Pixels& px) {
    std::set<std::pair<int, int>> s;
    for (const auto& [p, c] : px)
        s.insert(p);
    return s;
}

// Rows of a small window of the image, '#' where a pixel is set.
std::vector<std::string> window(const Pixels& px, int x0, int y0, int w, int h) {
    std::vector<std::string> rows;
    for (int y = y0; y < y0 + h; ++y) {
        std::string row;
        for (int x = x0; x < x0 + w; ++x)
            row += px.count({x, y}) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

// The last column is 69 and the last row 22; expectations written with W and H count back from the
// far edges.
constexpr int W = 70, H = 23;

TEST(Outline, Rest2000IsOneRingWithCutCorners) {
    const Pixels px = rasterise(true, 0, W, H);
    for (const auto& [p, c] : px)
        EXPECT_EQ(c, OutlineColour::Inactive);
    for (int y = 3; y <= 19; ++y)
        EXPECT_TRUE(px.count({1, y})) << y;
    for (int x = 3; x <= 66; ++x)
        EXPECT_TRUE(px.count({x, 1})) << x;
    // One pixel at (2, 2) joins the top edge, which starts at x = 3, to the left edge, which
    // starts at y = 3.
    EXPECT_EQ(window(px, 0, 0, 5, 5), (std::vector<std::string>{".....", "...##", "..#..", ".#...", ".#..."}));
    // Left and right, top and bottom mirror each other across the ring.
    for (const auto& [p, c] : px) {
        EXPECT_TRUE(px.count({W - 1 - p.first, p.second}));
        EXPECT_TRUE(px.count({p.first, H - 1 - p.second}));
    }
    // Two edges of 64 pixels, two of 17 and four corner pixels make 166. A stray pixel that
    // happened to be symmetric would still break this count.
    EXPECT_EQ(px.size(), size_t(2 * (66 - 3 + 1) + 2 * (19 - 3 + 1) + 4));
}

TEST(Outline, Rest97IsOneRingWithSteppedCorners) {
    const Pixels px = rasterise(false, 0, W, H);
    for (int y = 8; y <= 15; ++y)
        EXPECT_TRUE(px.count({2, y})) << y;
    // The straight side covers rows 8 to 15. Rows 6 and 7 already belong to column 3, where the
    // stepped corner begins.
    EXPECT_FALSE(px.count({2, 7}));
    EXPECT_FALSE(px.count({2, 16}));
    for (int x = 8; x <= 62; ++x)
        EXPECT_TRUE(px.count({x, 2})) << x;
    EXPECT_EQ(window(px, 0, 0, 10, 10),
              (std::vector<std::string>{"..........", "..........", "........##", "......##..", ".....#....",
                                        "....#.....", "...#......", "...#......", "..#.......", "..#......."}));
    // Columns 2 and W-2, rows 2 and H-2: mirrored by x -> W - x and y -> H - y.
    for (const auto& [p, c] : px) {
        // Column 2 maps to 68, which is W - 2. This ring is mirrored about W / 2, one pixel off
        // the W - 1 - x of the 2000 look, so the two formulas can't be swapped.
        EXPECT_TRUE(px.count({W - p.first, p.second})) << p.first << "," << p.second;
        EXPECT_TRUE(px.count({p.first, H - p.second})) << p.first << "," << p.second;
    }
}

TEST(Outline, PressedWithPointerOutsideShowsTheRestShape) {
    // Comparing the whole maps covers colours as well as positions.
    for (bool look : {false, true})
        EXPECT_EQ(rasterise(look, 3, W, H), rasterise(look, 0, W, H));
}

TEST(Outline, LastPointOfEveryOpenPathIsDrawn) {
    const Pixels hot2000 = rasterise(true, 1, W, H);
    // at() throws when no stroke has set the pixel, so a path that lost its end point fails here
    // instead of reading a default colour.
    EXPECT_EQ(hot2000.at({3, H - 2}), OutlineColour::Active);
    EXPECT_EQ(hot2000.at({1, H - 4}), OutlineColour::ActiveOutline);
    const Pixels hot97 = rasterise(false, 1, W, H);
    EXPECT_EQ(hot97.at({5, H - 3}), OutlineColour::Inactive);
}

TEST(Outline, NoTwoColoursMeetOnAButtonOfOrdinarySize) {
    // While no segment runs backwards, every pixel has one colour whatever the stroke order.
    for (bool look : {false, true})
        for (int state : {0, 1, 2})
            for (QSize size : {QSize(70, 23), QSize(73, 57), QSize(17, 16)}) {
                // Collects all colours a pixel receives. The map from rasterise() keeps just the
                // last one and would hide an overlap.
                std::map<std::pair<int, int>, std::set<OutlineColour>> colours;
                for (const OutlineStroke& s : OutlineStrokes(look, state, size.width(), size.height()))
                    for (const QPoint& p : StrokePixels(s))
                        colours[{p.x(), p.y()}].insert(s.colour);
                for (const auto& [p, set] : colours)
                    EXPECT_EQ(set.size(), 1u) << look << " state " << state << " at " << p.first << "," << p.second;
            }
}

TEST(Outline, Hot2000IsARaisedDoubleFrame) {
    const Pixels px = rasterise(true, 1, W, H);
    EXPECT_EQ(px.at({W - 2, 3}), OutlineColour::Inactive);
    EXPECT_EQ(px.at({2, H - 3}), OutlineColour::Inactive);
    // The frame is two pixels thick: column 0 is the outer ring and column 1 the inner one. The
    // inner ring has ActiveOutline at the left and top and Active at the right and bottom.
    EXPECT_EQ(px.at({1, 10}), OutlineColour::ActiveOutline);     // inner left
    EXPECT_EQ(px.at({30, 1}), OutlineColour::ActiveOutline);     // inner top
    EXPECT_EQ(px.at({W - 2, 10}), OutlineColour::Active);        // inner right
    EXPECT_EQ(px.at({30, H - 2}), OutlineColour::Active);        // inner bottom
    EXPECT_EQ(px.at({0, 10}), OutlineColour::ActiveOutline2);    // outer ring on the edge
    EXPECT_EQ(px.at({W - 1, 10}), OutlineColour::ActiveOutline2);
    EXPECT_EQ(px.at({30, 0}), OutlineColour::ActiveOutline2);
    EXPECT_FALSE(px.count({0, 0})); // corners cut
}

TEST(Outline, Pressed2000IsASunkenDoubleFrame) {
    const Pixels px = rasterise(true, 2, W, H);
    EXPECT_EQ(px.at({W - 3, 2}), OutlineColour::Inactive);
    EXPECT_EQ(px.at({1, H - 4}), OutlineColour::Inactive);
    // Compared with the hot state, the inner left side changes from ActiveOutline to Active, while
    // the outer right and bottom take ActiveOutline.
    EXPECT_EQ(px.at({1, 10}), OutlineColour::Active);
    EXPECT_EQ(px.at({30, 0}), OutlineColour::ActiveOutline2);
    EXPECT_EQ(px.at({W - 1, 10}), OutlineColour::ActiveOutline);
    EXPECT_EQ(px.at({30, H - 1}), OutlineColour::ActiveOutline);
    EXPECT_EQ(px.at({W - 2, 10}), OutlineColour::ActiveOutline2);
}

TEST(Outline, Hot97HasTheActiveRingAndTheBand) {
    const Pixels px = rasterise(false, 1, W, H);
    // Going inwards along row 10, the left side reads Inactive at 1, Active at 2, then the
    // two-pixel ActiveOutline band at 3 and 4.
    EXPECT_EQ(px.at({2, 10}), OutlineColour::Active);
    EXPECT_EQ(px.at({1, 10}), OutlineColour::Inactive);
    EXPECT_EQ(px.at({3, 10}), OutlineColour::ActiveOutline);
    EXPECT_EQ(px.at({4, 10}), OutlineColour::ActiveOutline);
    EXPECT_EQ(px.at({30, 3}), OutlineColour::ActiveOutline);
    EXPECT_EQ(px.at({W - 3, 10}), OutlineColour::Inactive);
    // The upper right corner of the ring is one diagonal from (W-3, 6) to (W-7, 2).
    for (int k = 0; k <= 4; ++k)
        EXPECT_EQ(px.at({W - 3 - k, 6 - k}), OutlineColour::Active) << k;
}

TEST(Outline, Pressed97LightsTheBottomAndRightOutside) {
    const Pixels px = rasterise(false, 2, W, H);
    EXPECT_EQ(px.at({30, H - 1}), OutlineColour::ActiveOutline);
    EXPECT_EQ(px.at({W - 1, 10}), OutlineColour::ActiveOutline);
    EXPECT_EQ(px.at({2, 10}), OutlineColour::Active);
    EXPECT_EQ(px.at({3, 10}), OutlineColour::Inactive);
    // The light band has moved inwards: column 3 is now Inactive and ActiveOutline shows at column
    // 5.
    EXPECT_EQ(px.at({5, 10}), OutlineColour::ActiveOutline);
    EXPECT_EQ(px.at({30, H - 2}), OutlineColour::Inactive);
}

TEST(Outline, AllColoursEqualGivesTheTwoPixelFrame) {
    // With one colour the 2000 hot and pressed shapes cover the same pixels.
    EXPECT_EQ(where(rasterise(true, 1, W, H)), where(rasterise(true, 2, W, H)));
}

TEST(Outline, TinyButtonsDrawWithoutError) {
    // At 3 x 2 the image is smaller than the corners, so coordinates counted back from the far
    // edge, such as H - 4 = -2, fall outside it. The test asks just that drawing returns; no pixel
    // is read.
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(0xFF000000u);
    for (bool look : {false, true})
        for (int state = 0; state < 4; ++state)
            DrawOutline(image, look, state, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu});
    SUCCEED();
}

TEST(Outline, DrawsTheStrokeColoursOntoTheImage) {
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(0xFF000000u);
    // The four colours are given in the order Inactive, Active, ActiveOutline, ActiveOutline2. The
    // hot 2000 outline has a known pixel for each, which ties the order to the enum.
    DrawOutline(image, true, 1, {0xFF111111u, 0xFF222222u, 0xFF333333u, 0xFF444444u});
    EXPECT_EQ(image.pixel(W - 2, 3), 0xFF111111u);
    EXPECT_EQ(image.pixel(W - 2, 10), 0xFF222222u);
    EXPECT_EQ(image.pixel(1, 10), 0xFF333333u);
    EXPECT_EQ(image.pixel(0, 10), 0xFF444444u);
    EXPECT_EQ(image.pixel(10, 10), 0xFF000000u);
}

} // namespace
