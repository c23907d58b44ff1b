/*
 * Tests the velocity calculation with typed texts for hours, minutes, seconds and distance. Each
 * case gives either a result, with its outcome and text, or a conversion error, and the expected
 * text decides which of the two paths the test takes. The rounding of the velocity text is tested
 * separately at the end.
 */
#include "VelocityCalc.h"
#include "CorvaneError.h"
#include "QtGtestPrinters.h"
#include <gtest/gtest.h>

namespace {

using Outcome = VelocityCalc::Result::Outcome;

struct Case {
    const char* name;
    const char* hours;
    const char* minutes;
    const char* seconds;
    const char* distance;
    // Not looked at for cases that expect a conversion error.
    Outcome outcome;
    const char* text; // the velocity, or the text of the conversion error
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class VelocityCalcTest : public ::testing::TestWithParam<Case> {};

TEST_P(VelocityCalcTest, VelocityWarningOrError) {
    const Case& c = GetParam();
    // These words mark an error case: the call must throw, and the message must name the bad text.
    if (QString(c.text).contains("not a valid")) {
        try {
            VelocityCalc::Calculate(c.hours, c.minutes, c.seconds, c.distance);
            FAIL() << "no error";
        } catch (const CorvaneError& e) {
            EXPECT_EQ(e.message(), QString(c.text));
        }
        return;
    }
    const auto r = VelocityCalc::Calculate(c.hours, c.minutes, c.seconds, c.distance);
    EXPECT_EQ(int(r.outcome), int(c.outcome));
    EXPECT_EQ(r.text, QString(c.text));
}

// Velocity is distance per minute: 321868 over 5 * 60 + 30 = 330 minutes gives 975.358. Parts are
// simply added, so 1 hour and -30 minutes make 30. Distance is checked before time, and the
// largest int of hours must not overflow when turned into smaller units.
INSTANTIATE_TEST_SUITE_P(
    Cases, VelocityCalcTest,
    ::testing::Values(
        Case{"five_and_a_half_hours", "5", "30", "0", "321868", Outcome::Velocity, "975.358"},
        Case{"below_one_no_leading_zero", "0", "2", "0", "1", Outcome::Velocity, ".500"},
        Case{"one_second_accepted", "0", "0", "1", "1", Outcome::Velocity, "60.000"},
        Case{"ninety_minutes_no_range_limit", "0", "90", "0", "900", Outcome::Velocity, "10.000"},
        Case{"negative_part_counts_with_sign", "1", "-30", "0", "300", Outcome::Velocity, "10.000"},
        Case{"hours_at_the_int_limit", "2147483647", "0", "0", "1", Outcome::Velocity, ".000"},
        Case{"no_time", "0", "0", "0", "1", Outcome::NoTime, ""},
        Case{"negative_time", "0", "-1", "0", "1", Outcome::NoTime, ""},
        Case{"zero_distance", "1", "0", "0", "0", Outcome::DistanceTooSmall, ""},
        Case{"negative_distance_before_time", "0", "0", "0", "-5", Outcome::DistanceTooSmall, ""},
        // Read in the order hours, minutes, seconds, distance: the first bad one is named.
        Case{"decimal_hours", "1.5", "x", "0", "1", Outcome::Velocity, "'1.5' is not a valid integer value"},
        Case{"empty_minutes", "0", "", "0", "", Outcome::Velocity, "'' is not a valid integer value"},
        Case{"bad_distance_last", "0", "2", "0", "1 km", Outcome::Velocity,
             "'1 km' is not a valid integer value"}),
    [](const auto& info) { return std::string(info.param.name); });

// Rounds to three decimals and drops the zero before the point, so 0.0004 becomes .000.
TEST(FormatVelocity, ThreeDecimalsNoThousandsSeparator) {
    EXPECT_EQ(VelocityCalc::FormatVelocity(1234567.8916), QString("1234567.892"));
    EXPECT_EQ(VelocityCalc::FormatVelocity(0.0004), QString(".000"));
    EXPECT_EQ(VelocityCalc::FormatVelocity(1), QString("1.000"));
}

} // namespace
