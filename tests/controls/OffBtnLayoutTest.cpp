#include "OffBtnLayout.h"
#include <gtest/gtest.h>

namespace {

// A font in which every character, the blank included, is 6 pixels wide and 13 high.
const TextMeasure fixed6{[](const QString& s) { return 6 * int(s.size()); }, 13};

// --- wrapping -------------------------------------------------------------------------------

struct WrapCase {
    const char* name;
    const char* text;
    // In pixels: with the fixed measure, 60 holds ten characters and 36 holds six.
    int maxWidth;
    // An empty list means that wrapping gave up, which differs from a list with one empty line.
    QStringList lines;
};

class Wrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrap, BreaksAtTheLastBlankThatFitted) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(WrapCaption(QString::fromLatin1(c.text), c.maxWidth, fixed6), c.lines);
}

// LongWordIsCut, at ten characters a line: "Racing Spr" fits and breaks back at its blank, giving
// "Racing". "Spreadsheet" has eleven letters and no blank to go back to, so it is cut after
// "Spreadshee". The rest begins with "t and Plan", which goes back to the blank after "and" and
// leaves "Planner".
INSTANTIATE_TEST_SUITE_P(
    Captions, Wrap,
    ::testing::Values(
        WrapCase{"TwoWords", "Race Results", 60, {"Race", "Results"}},
        WrapCase{"EachBreakAtLastBlank", "Software Version and Contact Info", 60,
                 {"Software", "Version", "and", "Contact", "Info"}},
        // A word wider than the line is cut where it no longer fits.
        WrapCase{"LongWordIsCut", "Racing Spreadsheet and Planner", 60, {"Racing", "Spreadshee", "t and", "Planner"}},
        WrapCase{"SingleWordCut", "Calculators", 60, {"Calculator", "s"}},
        // The blank that did not fit begins the next line and is no break point there.
        WrapCase{"BlankAtIndexZeroIsNoBreak", "Pigeon Colors", 36, {"Pigeon", " Color", "s"}},
        WrapCase{"NotEvenOneCharacterGivesUp", "All", 5, {}},
        // Both blanks fit: the line keeps the first, the next line begins after the second.
        WrapCase{"TwoBlanksKeepTheFirst", "ab  cdefgh", 30, {"ab ", "cdefg", "h"}},
        WrapCase{"FitsOnOneLine", "Close", 30, {"Close"}},
        WrapCase{"EmptyFitsAnyWidth", "", 0, {""}},
        // Nothing to read in an empty caption, even with no room at all.
        WrapCase{"EmptyWithNegativeWidth", "", -3, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Wrap, JoiningTheLinesGivesTheTextBack) {
    const QString text = "Racing Spreadsheet and Planner";
    const QStringList lines = WrapCaption(text, 60, fixed6);
    // Breaks at a blank drop that blank; a cut inside a word drops nothing.
    EXPECT_EQ(lines.join(QString()), QString("RacingSpreadsheet andPlanner"));
}

TEST(MeasureCaptionTest, CaptionThatFitsHasItsOwnExtent) {
    const CaptionMeasure m = MeasureCaption("Close", bsButton, bsLeft, false, 70, 10, fixed6);
    // The 57 pixels available exceed the 30 that "Close" needs, so the rectangle keeps the text's
    // own width.
    EXPECT_EQ(m.rect, (TRect{0, 0, 30, 13}));
    EXPECT_EQ(m.captionWidth, 30);
    EXPECT_EQ(m.lines, QStringList{"Close"});
}

TEST(MeasureCaptionTest, WrappedCaptionTakesTheAvailableWidth) {
    // A 73-wide push button leaves 60 pixels.
    const CaptionMeasure m = MeasureCaption("Race Results", bsButton, bsTop, true, 73, 10, fixed6);
    // The twelve characters need 72 pixels and break into two lines of 13. The width is the full
    // 60 available, not the 42 of the longer line "Results".
    EXPECT_EQ(m.rect, (TRect{0, 0, 60, 26}));
    EXPECT_EQ(m.captionWidth, 60);
    EXPECT_EQ(m.lines.size(), 2);
}

TEST(MeasureCaptionTest, WrapThatGaveUpHasNoHeight) {
    // 18 - 13 leaves 5 pixels, less than one character, so there are no lines and the height is 0
    // while the width stays 5.
    const CaptionMeasure m = MeasureCaption("All", bsButton, bsLeft, false, 18, 0, fixed6);
    EXPECT_EQ(m.rect, (TRect{0, 0, 5, 0}));
    EXPECT_TRUE(m.lines.isEmpty());
}

TEST(MeasureCaptionTest, AvailableWidthByTypeAndGlyph) {
    // A push button gives up 13 pixels and a small type 5. A glyph beside the caption costs its
    // width and 5 more: 70 - 13 - 10 - 5 = 42 and 70 - 5 - 15 - 5 = 45. A push button's glyph
    // above the caption costs no width.
    EXPECT_EQ(AvailableCaptionWidth(bsButton, bsTop, true, 70, 10), 57);
    EXPECT_EQ(AvailableCaptionWidth(bsButton, bsLeft, true, 70, 10), 42);
    EXPECT_EQ(AvailableCaptionWidth(bsButton, bsRight, false, 70, 10), 57);
    EXPECT_EQ(AvailableCaptionWidth(bsHintButton, bsTop, true, 70, 15), 45);
    EXPECT_EQ(AvailableCaptionWidth(bsHintButton, bsTop, false, 70, 15), 65);
}

// --- placement ------------------------------------------------------------------------------

struct PlaceCase {
    const char* name;
    FaceLayout face;
    QSize caption, glyph;
    QPoint captionAt, glyphAt;
};

class Place : public ::testing::TestWithParam<PlaceCase> {};

// Both rectangles start at the origin and are moved in place, so their sizes must come out
// unchanged.
TEST_P(Place, PutsCaptionAndGlyph) {
    const PlaceCase& c = GetParam();
    TRect caption{0, 0, c.caption.width(), c.caption.height()};
    TRect glyph{0, 0, c.glyph.width(), c.glyph.height()};
    PlaceGlyphAndCaption(c.face, caption, glyph);
    EXPECT_EQ(QPoint(caption.Left, caption.Top), c.captionAt);
    EXPECT_EQ(QPoint(glyph.Left, glyph.Top), c.glyphAt);
    EXPECT_EQ(caption.width(), c.caption.width());
    EXPECT_EQ(glyph.height(), c.glyph.height());
}

// A push button face; the closing 13 is the line height of the fixed measure.
FaceLayout button(int w, int h, TGlyphPosition p, bool glyph, bool rtl = false) {
    return FaceLayout{bsButton, p, glyph, rtl, w, h, 13};
}

// Centred values fit half(space - size - 1) + 1: a 40-wide caption on a 70-wide button gives
// half(29) + 1 = 15. Small types start 2 pixels from the edge and leave 5 between glyph and
// caption, so a 15-wide glyph puts the caption at 2 + 15 + 5 = 22. Right-to-left mirrors this: a
// 17-wide glyph goes to 70 - 2 - 17 = 51 and the 30-wide caption to 51 - 5 - 30 = 16.
INSTANTIATE_TEST_SUITE_P(
    Faces, Place,
    ::testing::Values(
        PlaceCase{"NoGlyphCentred", button(70, 23, bsLeft, false), {40, 13}, {10, 10}, {15, 5}, {0, 0}},
        PlaceCase{"GlyphLeft", button(70, 23, bsLeft, true), {30, 13}, {10, 10}, {25, 5}, {6, 7}},
        PlaceCase{"GlyphRight", button(70, 23, bsRight, true), {30, 13}, {10, 10}, {14, 5}, {53, 7}},
        // Under right-to-left layout bsLeft places as bsRight does.
        PlaceCase{"GlyphLeftRightToLeft", button(70, 23, bsLeft, true, true), {30, 13}, {10, 10}, {14, 5}, {53, 7}},
        PlaceCase{"GlyphTop", button(73, 57, bsTop, true), {30, 13}, {10, 10}, {22, 27}, {32, 6}},
        PlaceCase{"GlyphBottom", button(73, 57, bsBottom, true), {30, 13}, {10, 10}, {22, 16}, {32, 40}},
        // half() truncates toward zero: half(-11) + 1 = -4.
        PlaceCase{"NarrowButtonTruncatesTowardZero", button(20, 23, bsLeft, false), {30, 13}, {0, 0}, {-4, 5}, {0, 0}},
        PlaceCase{"SmallTypeGlyphBesideFirstLine", FaceLayout{bsHintButton, bsTop, true, false, 70, 23, 13},
                  {30, 13}, {15, 15}, {22, 2}, {2, 2}},
        PlaceCase{"SmallTypeTallCaptionCentresGlyph", FaceLayout{bsRadioButton, bsTop, true, false, 70, 40, 20},
                  {30, 20}, {10, 10}, {17, 2}, {2, 7}},
        PlaceCase{"SmallTypeAtBottom", FaceLayout{bsUpButton, bsBottom, true, false, 70, 23, 13}, {30, 13},
                  {17, 9}, {24, 7}, {2, 9}},
        PlaceCase{"SmallTypeRightToLeft", FaceLayout{bsDownButton, bsTop, true, true, 70, 23, 13}, {30, 13},
                  {17, 9}, {16, 2}, {51, 4}},
        PlaceCase{"SmallTypeNoGlyph", FaceLayout{bsHintButton, bsBottom, false, false, 70, 23, 13}, {30, 13},
                  {0, 0}, {2, 2}, {0, 0}},
        PlaceCase{"SmallTypeNoGlyphRightToLeft", FaceLayout{bsHintButton, bsTop, false, true, 70, 23, 13},
                  {30, 13}, {0, 0}, {38, 2}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Place, PressedOffsetMovesOnlyAPressedPushButton) {
    const FaceLayout push = button(70, 23, bsLeft, true);
    const FaceLayout hint{bsHintButton, bsTop, true, false, 70, 23, 13};
    struct Row {
        FaceLayout face;
        int state;
        // Added to all four edges, so a pressed face shifts one pixel right and down without
        // changing size. State 3 and the small types stay where they are.
        int moved;
    } rows[] = {{push, 2, 1}, {push, 3, 0}, {push, 1, 0}, {hint, 2, 0}};
    for (const Row& r : rows) {
        TRect caption{10, 5, 40, 18}, glyph{6, 7, 16, 17};
        ApplyPressedOffset(r.face, r.state, caption, glyph);
        EXPECT_EQ(caption, (TRect{10 + r.moved, 5 + r.moved, 40 + r.moved, 18 + r.moved})) << r.state;
        EXPECT_EQ(glyph, (TRect{6 + r.moved, 7 + r.moved, 16 + r.moved, 17 + r.moved})) << r.state;
    }
}

// --- focus marks ----------------------------------------------------------------------------

TEST(FocusMark, PushButtonRectangleCoversTheCaption) {
    const TRect focus = ButtonFocusRect(TRect{15, 5, 55, 18});
    // Right and Bottom lie one past the last column and row drawn, so 56 and 19 put the far edges
    // at x = 55 and y = 18.
    EXPECT_EQ(focus, (TRect{15, 5, 56, 19}));
    const std::vector<QPoint> pixels = FocusRectPixels(focus);
    // Every other pixel of the edge from (15, 5) to (55, 18), in a checkerboard.
    EXPECT_NE(std::find(pixels.begin(), pixels.end(), QPoint(15, 5)), pixels.end());
    EXPECT_EQ(std::find(pixels.begin(), pixels.end(), QPoint(16, 5)), pixels.end());
    // The pixels kept here have an even x + y: 15 + 5 = 20 and 54 + 18 = 72, while 16 + 5 = 21 is
    // a gap.
    EXPECT_NE(std::find(pixels.begin(), pixels.end(), QPoint(54, 18)), pixels.end());
    for (const QPoint& p : pixels)
        EXPECT_TRUE(p.x() == 15 || p.x() == 55 || p.y() == 5 || p.y() == 18);
}

TEST(FocusMark, FrameSteppedAfterTheLastLine) {
    // Two lines of height 13, the last one 20 wide.
    const QStringList lines{"Racing Spr", "abc"};
    // "abc" measures 20 instead of 18, which shows that the step in the frame comes from the
    // measured width of the last line.
    const TextMeasure m{[](const QString& s) { return s == "abc" ? 20 : 6 * int(s.size()); }, 13};
    // The frame runs at full width down to y = 14, one line height below its top at 1, then steps
    // in to x = 2 + 20 + 1 = 23 for the short last line.
    EXPECT_EQ(CaptionFocusFramePolyline(TRect{2, 2, 67, 28}, lines, true, false, m),
              (std::vector<QPoint>{{1, 29}, {1, 1}, {69, 1}, {69, 14}, {23, 14}, {23, 29}, {1, 29}}));
    // Under right-to-left layout the last line sits at the right, so the step moves to the left
    // side, at x = 68 - 20 = 48.
    EXPECT_EQ(CaptionFocusFramePolyline(TRect{3, 2, 68, 28}, lines, true, true, m),
              (std::vector<QPoint>{{2, 14}, {2, 1}, {70, 1}, {70, 29}, {48, 29}, {48, 14}, {2, 14}}));
}

TEST(FocusMark, OneLineOrNoWrapIsAPlainRectangle) {
    // The polyline is closed: its first point is repeated as the fifth.
    const std::vector<QPoint> rect{{1, 1}, {33, 1}, {33, 15}, {1, 15}, {1, 1}};
    EXPECT_EQ(CaptionFocusFramePolyline(TRect{2, 2, 32, 15}, {"Close"}, true, false, fixed6), rect);
    EXPECT_EQ(CaptionFocusFramePolyline(TRect{2, 2, 32, 15}, {"a", "b"}, false, false, fixed6), rect);
    // A wrap that gave up has no last line: the plain rectangle too.
    EXPECT_EQ(CaptionFocusFramePolyline(TRect{2, 2, 32, 15}, {}, true, false, fixed6), rect);
}

TEST(FocusMark, DottedPenLeavesGapsAndTheLastPoint) {
    const std::vector<QPoint> dots = DottedPolylinePixels({{0, 0}, {10, 0}});
    // The pattern is three pixels on and three off, so x = 3 to 5 is a gap and the next one begins
    // at 9.
    EXPECT_EQ(dots, (std::vector<QPoint>{{0, 0}, {1, 0}, {2, 0}, {6, 0}, {7, 0}, {8, 0}}));
}

TEST(FocusMark, DueWhenFocusedOrEnterActiveBesideAnotherKindOfControl) {
    struct Row {
        bool hide, focus, enterActive, activeIsFlat, due;
    } rows[] = {
        {false, true, true, true, true},    // focused
        {true, true, true, false, false},   // hidden
        {false, false, true, false, true},  // a Default button while an edit is active
        {false, false, true, true, false},  // ... not while another flat button is
        {false, false, false, false, false},
    };
    // The rows agree with one rule: not hidden, and either focused or enter-active while the
    // active control is not a flat button.
    for (const Row& r : rows)
        EXPECT_EQ(FocusMarkDue(r.hide, r.focus, r.enterActive, r.activeIsFlat), r.due);
}

// --- height ---------------------------------------------------------------------------------

TEST(Height, FromCaptionLinesAndGlyph) {
    // One line needs 13 + 10 = 23. A glyph above or below adds its 10 and 4 more, giving 37; one
    // beside the caption counts only if it is taller, 20 + 10 = 30. The small type gives 15 + 5 =
    // 20. With width 17 the caption has 4 pixels, wrapping gives up and just the 10 remains.
    struct Row {
        const char* name;
        HeightInput in;
        int height;
    } rows[] = {
        {"NoGlyphNoWrap", {"Close", bsButton, bsLeft, false, false, 70, {10, 10}}, 23},
        {"GlyphOnTop", {"Close", bsButton, bsTop, true, true, 70, {10, 10}}, 37},
        {"GlyphOnBottom", {"Close", bsButton, bsBottom, true, true, 70, {10, 10}}, 37},
        {"GlyphBesideIsTheLarger", {"Close", bsButton, bsLeft, true, true, 70, {10, 20}}, 30},
        {"SmallTypeGlyph", {"Hint", bsHintButton, bsTop, true, true, 70, {15, 15}}, 20},
        {"WrappedCountsLines", {"Software Version and Contact Info", bsButton, bsLeft, false, true, 73, {10, 10}},
         5 * 13 + 10},
        {"GaveUpCountsZero", {"All", bsButton, bsLeft, false, true, 17, {10, 10}}, 10},
    };
    for (const Row& r : rows)
        EXPECT_EQ(AdjustedHeight(r.in, fixed6), r.height) << r.name;
}

// --- fonts and accelerators -----------------------------------------------------------------

TEST(CaptionFont, HoverOnlyWhileEnabledAndHotOrPressed) {
    struct Row {
        bool enabled;
        int state;
        bool isDefault;
        // Through the rows, the first flag needs an enabled button in state 1 or 2, the second is
        // the reverse of enabled, and the third repeats isDefault.
        CaptionFontChoice choice;
    } rows[] = {
        {true, 0, false, {false, false, false}}, {true, 1, false, {true, false, false}},
        {true, 2, false, {true, false, false}},  {true, 3, false, {false, false, false}},
        {false, 1, false, {false, true, false}}, {false, 2, true, {false, true, true}},
        {true, 1, true, {true, false, true}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ChooseCaptionFont(r.enabled, r.state, r.isDefault), r.choice) << r.enabled << r.state;
}

TEST(Accelerator, CharacterAfterTheLastSingleAmpersand) {
    EXPECT_EQ(AcceleratorOf("Sa&ve"), QChar('v'));
    // "&&" is a literal ampersand and marks nothing. Of the two single ones the later wins, so the
    // result is V and not P.
    EXPECT_EQ(AcceleratorOf("&Print && &View"), QChar('V'));
    EXPECT_TRUE(AcceleratorOf("Salt && Pepper").isNull());
    // An ampersand with no character after it gives a null QChar, the same result as a caption
    // without a marker.
    EXPECT_TRUE(AcceleratorOf("Trailing&").isNull());
    EXPECT_TRUE(AcceleratorOf("Close").isNull());
}

} // namespace
