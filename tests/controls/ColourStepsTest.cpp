#include "ColourSteps.h"
#include <gtest/gtest.h>

namespace {

struct StepCase {
    const char* name;
    bool lighten;
    TColor in;
    int step;
    TColor out;
};

class ColourStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(ColourStep, GivesThePlainColour) {
    const StepCase& c = GetParam();
    const TColor got = c.lighten ? ColLighten(c.in, c.step) : ColDarken(c.in, c.step);
    EXPECT_EQ(got.value(), c.out.value()) << std::hex << got.value();
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ColourStep,
    ::testing::Values(
        // No channel comes out above 254, also with a step of 0.
        StepCase{"WhiteLightensTo254", true, TColor(0xFFFFFF), 10, TColor(0xFEFEFE)},
        StepCase{"WhiteLightensTo254WithStepZero", true, TColor(0xFFFFFF), 0, TColor(0xFEFEFE)},
        // A channel equal to the step becomes 0.
        StepCase{"ChannelEqualToStepDarkensToZero", false, TColor(0x0A0B09), 10, TColor(0x000100)},
        StepCase{"SkyBlueDarkensOnce", false, clSkyBlue, 10, TColor(0xE6C09C)},
        StepCase{"SkyBlueLightensOnce", true, clSkyBlue, 10, TColor(0xFAD4B0)},
        // Just below the cap: 243 < 244 gives 253; 244 is not below it and gives 254.
        StepCase{"BelowCapAddsStep", true, TColor(0x0000F3), 10, TColor(0x0A0AFD)},
        StepCase{"AtCapGives254", true, TColor(0x0000F4), 10, TColor(0x0A0AFE)},
        // A negative step leaves 0..255; only the low byte is kept.
        StepCase{"NegativeStepKeepsLowByte", false, TColor(0x0000FF), -10, TColor(0x000A0A09)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColourSteps, RepeatedStepsSaturate) {
    TColor c = TColor(0x102030);
    for (int k = 0; k < 30; ++k)
        c = ColLighten(c, 10);
    EXPECT_EQ(c, TColor(0xFEFEFE));
    for (int k = 0; k < 30; ++k)
        c = ColDarken(c, 10);
    EXPECT_EQ(c, TColor(0x000000));
}

TEST(ColourSteps, SystemColourIsShadedFromItsCurrentValue) {
    const TColor face = TColor::fromQColor(clBtnFace.toQColor());
    EXPECT_EQ(ColDarken(clBtnFace, 20), ColDarken(face, 20));
    EXPECT_FALSE(ColLighten(clBtnFace, 10).isSystem());
}

} // namespace
