/*
 * Checks Regional's conversions between text and values, both ways. Unreadable input has to raise
 * a CorvaneError with an exact message; readable input has to give exact values, day before month,
 * with a 12-hour clock. The last test pins Clock, which is shared state, and lets it go again.
 */
#include "CorvaneError.h"
#include "Regional.h"
#include <gtest/gtest.h>

TEST(Regional, ConversionErrorsCarryTheFrameworkTexts) {
    struct Case { std::function<void()> call; const char* text; };
    const Case cases[] = {
        {[] { Regional::strToInt("abc"); }, "'abc' is not a valid integer value"},
        {[] { Regional::strToInt("12x"); }, "'12x' is not a valid integer value"},
        {[] { Regional::strToInt(""); }, "'' is not a valid integer value"},
        {[] { Regional::strToFloat("1,5"); }, "'1,5' is not a valid floating point value"},
        {[] { Regional::strToDate("31/02/2005"); }, "'31/02/2005' is not a valid date"},
        {[] { Regional::strToTime("25:00"); }, "'25:00' is not a valid time"},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            // Adds a failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const CorvaneError& e) {
            EXPECT_EQ(e.message().toStdString(), c.text);
        }
    }
}

TEST(Regional, ParsesAndFormatsDayMonthYear) {
    EXPECT_EQ(Regional::strToInt(" -12 "), -12);
    EXPECT_EQ(Regional::strToInt("$1F"), 31);
    EXPECT_DOUBLE_EQ(Regional::strToFloat("12.5"), 12.5);
    // Day first: 7 March, not 3 July.
    EXPECT_EQ(Regional::strToDate("7/3/2005"), QDate(2005, 3, 7));
    EXPECT_EQ(Regional::strToDate("07/03/05"), QDate(2005, 3, 7));
    EXPECT_EQ(Regional::dateToStr(QDate(2005, 3, 7)), "07/03/2005");
    EXPECT_EQ(Regional::strToTime("1:05 PM"), QTime(13, 5));
    EXPECT_EQ(Regional::strToTime("12:00:00 AM"), QTime(0, 0));
    EXPECT_EQ(Regional::timeToStr(QTime(13, 5, 9)), "1:05:09 PM");
    EXPECT_EQ(Regional::timeToStr(QTime(0, 0, 0)), "12:00:00 AM");
    EXPECT_EQ(Regional::dateTimeToStr(QDateTime(QDate(2005, 3, 7), QTime(0, 0))), "07/03/2005");
}

TEST(Clock, PinnedByTests) {
    Clock::setNow(QDateTime(QDate(2006, 5, 1), QTime(9, 0)));
    EXPECT_EQ(Clock::today(), QDate(2006, 5, 1));
    // With no year given, the pinned clock supplies it: 1/2 becomes 1 February 2006.
    EXPECT_EQ(Regional::strToDate("1/2"), QDate(2006, 2, 1));
    // A null QDateTime removes the pin; otherwise later tests would see 2006.
    Clock::setNow({});
    EXPECT_NE(Clock::today(), QDate(2006, 5, 1));
}
