/*
 * Checks the arithmetic of the arrival table without a window: the 75 velocities and their place
 * in five columns, the reading of a release time, and the clock times that follow from both. An
 * arrival is the release time plus distance divided by velocity, taken as minutes, so 300000 at
 * 1500 is 200 minutes. Fields count from 1 while the lists count from 0; fieldOf turns a velocity
 * into its field number, so the cases need not know positions.
 */
#include "ArrivalTimes.h"
#include "CorvaneError.h"
#include "QtGtestPrinters.h"
#include <gtest/gtest.h>

namespace {

using namespace ArrivalTimes;

// Gives 0 for a velocity that is not in the table. The arrival cases subtract 1 from the result to
// index the list, so they must name a listed velocity.
int fieldOf(int velocity) {
    const auto& v = Velocities();
    for (int k = 0; k < VelocityCount; ++k)
        if (v[k] == velocity)
            return k + 1;
    return 0;
}

TEST(ArrivalVelocities, SeventyFiveInFiveColumnsOfFifteen) {
    const auto& v = Velocities();
    EXPECT_EQ(v[0], 2500);
    // The step is 50 down to 2250, 25 from there to 650, and 50 again to 400. Index 69 checks the
    // long middle stretch: 2225 - 63 * 25 = 650.
    EXPECT_EQ(v[5], 2250);
    EXPECT_EQ(v[6], 2225);
    EXPECT_EQ(v[69], 650);
    EXPECT_EQ(v[70], 600);
    EXPECT_EQ(v[74], 400);
    for (int k = 1; k < VelocityCount; ++k)
        EXPECT_LT(v[k], v[k - 1]) << "k " << k + 1;
    // The column tops and bottoms the screen and the print show.
    const std::pair<int, int> columns[] = {{2500, 2025}, {2000, 1650}, {1625, 1275}, {1250, 900}, {875, 400}};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(v[c * 15], columns[c].first) << "column " << c + 1;
        EXPECT_EQ(v[c * 15 + 14], columns[c].second) << "column " << c + 1;
        // For the second column these are fields 16 and 30, its first and last. RowOf must give 15
        // for field 30, where a plain remainder by 15 would give 0.
        EXPECT_EQ(ColumnOf(c * 15 + 1), c + 1);
        EXPECT_EQ(RowOf(c * 15 + 15), 15);
    }
}

struct ReleaseCase {
    const char* name;
    const char* hour;
    const char* minute;
    const char* marker;
    const char* expected; // "HH:mm:ss", or nullptr for the error
};
void PrintTo(const ReleaseCase& c, std::ostream* os) {
    *os << c.name;
}

class ReleaseTimeTest : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(ReleaseTimeTest, ReadsOrNamesTheComposedText) {
    const ReleaseCase& c = GetParam();
    if (c.expected) {
        EXPECT_EQ(ReleaseTime(c.hour, c.minute, c.marker).toString("HH:mm:ss"), QString(c.expected));
        return;
    }
    try {
        ReleaseTime(c.hour, c.minute, c.marker);
        // Without this a ReleaseTime that accepts a bad text would pass unnoticed, since the only
        // other check sits in the catch.
        FAIL() << "no error";
    } catch (const CorvaneError& e) {
        // The message repeats the texts as typed, with 00 seconds added. An empty marker still
        // leaves its blank before the closing quote, as in '24:00:00 '.
        EXPECT_EQ(e.message(),
                  QStringLiteral("'%1:%2:00 %3' is not a valid time").arg(c.hour, c.minute, c.marker));
    }
}

// With a marker, hours 0 and 13 are refused; without one the same hours are read on the 24-hour
// clock and 24 is the first one refused. A one-digit minute is padded, not refused.
INSTANTIATE_TEST_SUITE_P(Cases, ReleaseTimeTest,
                         ::testing::Values(ReleaseCase{"defaults", "7", "00", "AM", "07:00:00"},
                                           ReleaseCase{"midnight", "12", "00", "AM", "00:00:00"},
                                           ReleaseCase{"noon", "12", "30", "PM", "12:30:00"},
                                           ReleaseCase{"evening", "11", "00", "PM", "23:00:00"},
                                           ReleaseCase{"one_digit_minute", "7", "5", "AM", "07:05:00"},
                                           ReleaseCase{"no_marker_24_hour_clock", "13", "00", "", "13:00:00"},
                                           ReleaseCase{"no_marker_hour_0", "0", "15", "", "00:15:00"},
                                           ReleaseCase{"hour_0_with_marker", "0", "00", "AM", nullptr},
                                           ReleaseCase{"hour_13_with_marker", "13", "00", "PM", nullptr},
                                           ReleaseCase{"hour_24_without_marker", "24", "00", "", nullptr},
                                           ReleaseCase{"minute_75", "7", "75", "AM", nullptr},
                                           ReleaseCase{"empty_hour", "", "00", "AM", nullptr},
                                           ReleaseCase{"empty_minute", "7", "", "AM", nullptr},
                                           ReleaseCase{"decimal_hour", "7.5", "00", "AM", nullptr},
                                           ReleaseCase{"unknown_marker", "7", "00", "XM", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ArrivalCase {
    const char* name;
    QTime release;
    int distance;
    int velocity;
    const char* expected;
};
void PrintTo(const ArrivalCase& c, std::ostream* os) {
    *os << c.name;
}

class ArrivalsTest : public ::testing::TestWithParam<ArrivalCase> {};

TEST_P(ArrivalsTest, ClockTimeOfTheField) {
    const ArrivalCase& c = GetParam();
    const QStringList times = Arrivals(c.release, c.distance);
    // An ASSERT, so that a list of the wrong length ends the test before the index below could run
    // past it.
    ASSERT_EQ(times.size(), VelocityCount);
    EXPECT_EQ(times[fieldOf(c.velocity) - 1], QString(c.expected));
}

// The largest distance at 400 takes 322122547 whole seconds, which is 3728 days and 23347 seconds,
// hence 6:29:07. Distance times 60 does not fit in 32 bits there, so the calculation needs a wider
// type. The negative case takes 300 minutes off 1:00 and lands on 20:00 of the evening before.
INSTANTIATE_TEST_SUITE_P(Cases, ArrivalsTest,
                         ::testing::Values(
                             // 200 minutes of flight.
                             ArrivalCase{"three_hours_twenty", QTime(7, 0), 300000, 1500, "10:20:00 AM"},
                             // Past midnight: the next morning's clock, unmarked.
                             ArrivalCase{"past_midnight", QTime(23, 0), 300000, 1000, "4:00:00 AM"},
                             // One second exactly; 0.15 s at 400 per minute rounds away to nothing.
                             ArrivalCase{"one_second", QTime(7, 0), 25, 1500, "7:00:01 AM"},
                             ArrivalCase{"fraction_of_a_second_dropped", QTime(7, 0), 1, 400, "7:00:00 AM"},
                             // Negative flights go back across midnight, floor-wise.
                             ArrivalCase{"negative_before_midnight", QTime(1, 0), -300000, 1000,
                                         "8:00:00 PM"},
                             ArrivalCase{"zero_distance", QTime(12, 0), 0, 2500, "12:00:00 PM"},
                             // Days of flight wrap without overflow.
                             ArrivalCase{"largest_distance", QTime(0, 0), 2147483647, 400, "6:29:07 AM"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Even the slowest velocity adds less than a second at distance 1, so the whole table shows the
// release time.
TEST(Arrivals, DefaultsAllSevenOClock) {
    const QStringList times = Arrivals(ReleaseTime("7", "00", "AM"), 1);
    ASSERT_EQ(times.size(), VelocityCount);
    for (const QString& t : times)
        EXPECT_EQ(t, QString("7:00:00 AM"));
}

} // namespace
