#include "TColor.h"
#include <gtest/gtest.h>

TEST(TColor, SystemColourStaysApartFromWhite) {
    EXPECT_TRUE(clWindow.isSystem());
    EXPECT_FALSE(clWhite.isSystem());
    EXPECT_NE(clWindow, clWhite);
    EXPECT_EQ(TColor::fromRgb(0xA6, 0xCA, 0xF0), clSkyBlue);
}
