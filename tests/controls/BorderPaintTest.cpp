/*
 * Paints panel borders into a small image and compares single pixels with expected colours. A
 * helper paints the panel face first and the border lines over it; the other tests paint lines on
 * a plainly filled image. Positions are given as distances from the edge, so distance d on the
 * right is x = W - 1 - d.
 */
#include "BorderPaint.h"
#include <gtest/gtest.h>

namespace {

// Gives an opaque value, as QImage::pixel does for an RGB32 image, so the two can be compared
// directly.
QRgb rgb(TColor c) { return qRgb(c.red(), c.green(), c.blue()); }

// Unequal sides, so that swapped width and height would show.
constexpr int W = 40, H = 30;

// The main window's group panel: clSkyBlue, lowered inner bevel of width 2, no own border width.
QImage skyBluePanel(bool innerFrame, TColor innerColour = clBlue) {
    QImage image(W, H, QImage::Format_RGB32);
    // Must come before the lines, which then cover the bevel.
    PaintPanelFace(image, PanelLook{clSkyBlue, bvNone, bvLowered, 2, 0});
    BorderLook look;
    look.colour = clSkyBlue;
    // Gives five lines, at distances 4 down to 0.
    look.borderWidthNew = 4;
    look.direction = bdDown;
    look.frameShow = false;
    look.innerFrameShow = innerFrame;
    look.innerFrameColour = innerColour;
    PaintBorderLines(image, look);
    return image;
}

TEST(BorderPaint, SkyBlueSunkenPanelLinesFromTheInsideOut) {
    const QImage image = skyBluePanel(false);
    // Index 0 is the innermost line (distance 4 from the edge), index 4 the outermost.
    const TColor topLeft[] = {TColor(0xE6C09C), TColor(0xDCB692), TColor(0xD2AC88), TColor(0xC8A27E),
                              TColor(0xBE9874)};
    // Lighter by 10 per line, but a channel stops at 0xFE: 0xFA + 0x0A would be 0x104.
    const TColor bottomRight[] = {TColor(0xFAD4B0), TColor(0xFEDEBA), TColor(0xFEE8C4), TColor(0xFEF2CE),
                                  TColor(0xFEFCD8)};
    for (int k = 0; k < 5; ++k) {
        const int d = 4 - k; // distance from the edge
        EXPECT_EQ(image.pixel(W / 2, d), rgb(topLeft[k])) << "top " << d;
        EXPECT_EQ(image.pixel(d, H / 2), rgb(topLeft[k])) << "left " << d;
        EXPECT_EQ(image.pixel(W / 2, H - 1 - d), rgb(bottomRight[k])) << "bottom " << d;
        EXPECT_EQ(image.pixel(W - 1 - d, H / 2), rgb(bottomRight[k])) << "right " << d;
        // The right line, drawn second, covers the end of the top line.
        EXPECT_EQ(image.pixel(W - 1 - d, d), rgb(bottomRight[k])) << "top-right corner " << d;
    }
    // Inside the border the panel colour, the bevel covered.
    EXPECT_EQ(image.pixel(W / 2, 5), rgb(clSkyBlue));
    EXPECT_EQ(image.pixel(W / 2, H / 2), rgb(clSkyBlue));
}

TEST(BorderPaint, InnerFrameReplacesTheLinesAtDistanceThree) {
    const QImage image = skyBluePanel(true, clLime);
    // The inner frame lies one pixel outside the innermost line: 4 - 1 = 3. The lines at distances
    // 2 and 4 keep their colours, as checked at the end.
    EXPECT_EQ(image.pixel(W / 2, 3), rgb(clLime));
    EXPECT_EQ(image.pixel(3, H / 2), rgb(clLime));
    EXPECT_EQ(image.pixel(W / 2, H - 4), rgb(clLime));
    EXPECT_EQ(image.pixel(W - 4, H / 2), rgb(clLime));
    EXPECT_EQ(image.pixel(3, 3), rgb(clLime));
    EXPECT_EQ(image.pixel(W - 4, H - 4), rgb(clLime));
    EXPECT_EQ(image.pixel(W / 2, 2), rgb(TColor(0xD2AC88)));
    EXPECT_EQ(image.pixel(W / 2, 4), rgb(TColor(0xE6C09C)));
}

TEST(BorderPaint, RaisedPanelIsLightAtTopAndLeft) {
    QImage image(W, H, QImage::Format_RGB32);
    // No panel face is painted here, and a new QImage holds undefined pixels.
    image.fill(0u);
    BorderLook look;
    look.colour = TColor(0x808080);
    look.borderWidthNew = 1;
    look.frameShow = false;
    PaintBorderLines(image, look);
    // One step of 10 from 0x80 gives 0x8A at the inner line and 0x94 at the outer; the opposite
    // sides go down to 0x76 and 0x6C.
    EXPECT_EQ(image.pixel(W / 2, 1), rgb(TColor(0x8A8A8A)));
    EXPECT_EQ(image.pixel(W / 2, 0), rgb(TColor(0x949494)));
    EXPECT_EQ(image.pixel(W / 2, H - 2), rgb(TColor(0x767676)));
    EXPECT_EQ(image.pixel(W - 1, H / 2), rgb(TColor(0x6C6C6C)));
}

TEST(BorderPaint, NoStepsStillDrawsTheOuterAndFocusFrames) {
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(rgb(clSkyBlue));
    BorderLook look;
    look.colour = clSkyBlue;
    look.borderWidthNew = 0;
    look.frameShow = true;
    look.frameColour = clRed;
    look.innerFrameShow = true; // falls just outside the panel
    look.innerFrameColour = clLime;
    PaintBorderLines(image, look);
    EXPECT_EQ(image.pixel(W / 2, 0), rgb(clRed));
    EXPECT_EQ(image.pixel(W - 1, H - 1), rgb(clRed));
    EXPECT_EQ(image.pixel(W / 2, 1), rgb(clSkyBlue));
    // With a width of 0 the inner frame would lie at distance -1, so no pixel may show its colour.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            ASSERT_NE(image.pixel(x, y), rgb(clLime));

    look.focusFrame = true;
    look.focusFrameColour = clWhite;
    // Paints over the same image: the focus frame is two pixels wide, so distances 0 and 1 turn
    // white and distance 2 keeps the panel colour.
    PaintBorderLines(image, look);
    EXPECT_EQ(image.pixel(W / 2, 0), rgb(clWhite)); // covers the outer frame
    EXPECT_EQ(image.pixel(W / 2, 1), rgb(clWhite));
    EXPECT_EQ(image.pixel(1, H / 2), rgb(clWhite));
    EXPECT_EQ(image.pixel(W / 2, 2), rgb(clSkyBlue));
}

} // namespace
