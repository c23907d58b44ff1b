/*
 * Checks that a system colour stays distinct from a fixed one, and that desktopColour picks a
 * background on which light texts can be read.
 */
#include "TColor.h"
#include <QColor>
#include <gtest/gtest.h>

TEST(TColor, SystemColourStaysApartFromWhite) {
    EXPECT_TRUE(clWindow.isSystem());
    EXPECT_FALSE(clWhite.isSystem());
    EXPECT_NE(clWindow, clWhite);
    EXPECT_EQ(TColor::fromRgb(0xA6, 0xCA, 0xF0), clSkyBlue);
}
// The desktop's own colour serves where white and cream read on it; otherwise the fixed dark one.
TEST(DesktopColour, TheDesktopsOwnWhereLightTextsReadOnIt) {
    // With no colour reported the fixed one is given; it is the expected result for the cases
    // whose `own` is false.
    const QColor fixed = desktopColour(std::nullopt);
    struct Case {
        QColor reported;
        bool own;
    };
    // The light grey and white are turned down for want of contrast, and the invalid QColor()
    // counts as nothing reported.
    for (const Case& c : {Case{QColor(0xD4, 0xD0, 0xC8), false}, Case{QColor(0x00, 0x80, 0x80), true},
                          Case{QColor(0x10, 0x40, 0x20), true}, Case{QColor(0, 0, 0x80), true},
                          Case{QColor(Qt::white), false}, Case{QColor(), false}}) {
        SCOPED_TRACE(c.reported.name().toStdString());
        const QColor chosen = desktopColour(c.reported);
        EXPECT_EQ(chosen, c.own ? c.reported : fixed);
        for (const TColor text : {clWhite, clCream})
            EXPECT_GE(contrastRatio(chosen, text.toQColor()), ReadableContrast);
    }
}

