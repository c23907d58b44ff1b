/*
 * Formats doubles and compares the text with a table that sits mostly on the edges of the format:
 * rounding to 15 digits, the switch to an exponent, and the special values.
 */
#include "FloatToStr.h"
#include <gtest/gtest.h>
#include <limits>

namespace {

// Another test file has a different struct of this name; the unnamed namespace keeps the two apart
// in one program.
struct Case {
    const char* name;
    double value;
    const char* text;
};

class FloatToStrTest : public ::testing::TestWithParam<Case> {};

TEST_P(FloatToStrTest, ShowsTheGeneralFormat) {
    EXPECT_EQ(FloatToStr(GetParam().value).toStdString(), GetParam().text);
}

// Fixed notation holds from 0.0001 up to 15 whole digits; 0.00001 and 1e15 lie just beyond and get
// an exponent without plus sign or leading zeros. Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Values, FloatToStrTest,
    ::testing::Values(Case{"Zero", 0.0, "0"}, Case{"NegativeZero", -0.0, "0"}, Case{"Whole", 33.0, "33"},
                      Case{"Half", 33.5, "33.5"},
                      // 3 x 0.1 is 0.30000000000000004: 15 digits round it away.
                      Case{"FifteenDigitsRoundBinaryNoise", 3 * (100 / 1000.0), "0.3"},
                      Case{"Negative", -0.35, "-0.35"}, Case{"SmallestFixed", 0.0001, "0.0001"},
                      Case{"BelowFixedGoesScientific", 0.00001, "1E-5"},
                      Case{"ScientificFraction", 0.0000015, "1.5E-6"},
                      Case{"FifteenDigitWholeStaysFixed", 999999999999999.0, "999999999999999"},
                      Case{"SixteenDigitsGoScientific", 1e15, "1E15"},
                      Case{"LargeWithFraction", 6442450941.5, "6442450941.5"},
                      Case{"Infinity", std::numeric_limits<double>::infinity(), "INF"},
                      Case{"NotANumber", std::numeric_limits<double>::quiet_NaN(), "NAN"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
