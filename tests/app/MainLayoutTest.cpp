/*
 * Checks the arithmetic that places the main window's five group buttons: halves round to even,
 * Racing is centred and the others step away from it.
 */
#include "MainLayout.h"
#include <gtest/gtest.h>

TEST(MainLayout, HalvesRoundExactHalvesToEven) {
    struct Case {
        int value, half;
    };
    for (const Case c :
         {Case{0, 0}, {2, 1}, {1, 0}, {3, 2}, {5, 2}, {7, 4}, {143, 72}, {361, 180}, {-3, -2}, {-5, -2}})
        EXPECT_EQ(MainLayout::halfRounded(c.value), c.half) << c.value;
}

TEST(MainLayout, GroupRowAtWidth1024) {
    const auto left = MainLayout::groupButtonLefts(1024, {142, 143, 142, 142, 143});
    EXPECT_EQ(left[0], 136); // Birds
    EXPECT_EQ(left[1], 288); // Breeding
    EXPECT_EQ(left[2], 441); // Racing
    EXPECT_EQ(left[3], 593); // Utilities
    EXPECT_EQ(left[4], 746); // Exit
}

TEST(MainLayout, UtilitiesAndExitStepByTheirOwnWidth) {
    // At design size every gap is 10.
    const auto left = MainLayout::groupButtonLefts(640, {89, 89, 89, 89, 89});
    // Half of 89 is 44.5, which rounds to 44: 320 - 44 = 276.
    EXPECT_EQ(left[2], 276);
    EXPECT_EQ(left[1], 177);
    EXPECT_EQ(left[3], 375);
    // A wider Utilities pushes itself (not Exit's gap) right.
    const auto wide = MainLayout::groupButtonLefts(640, {89, 89, 89, 90, 89});
    // Racing's 276 plus Utilities' own 90 plus the gap of 10.
    EXPECT_EQ(wide[3], 376);
    // 376 plus Exit's own 89 plus 10.
    EXPECT_EQ(wide[4], 475);
}
