/*
 * Checks the pure rules behind the bird pages and the stock statistics, with no database open.
 * Statement rewriting, distance bands and rounding run as parameterised suites, where each case
 * pairs an input with its expected result. Column titles and the ring checks are plain tests with
 * their inputs inline.
 */
#include "BirdPages.h"
#include "QtGtestPrinters.h"
#include "StockStatistics.h"

#include <gtest/gtest.h>

namespace {

// name becomes the suffix of the generated test's name, so it must be unique within the suite and
// hold only letters, digits and underscores.
struct StrainCase {
    const char* name;
    QString list;
    QString report;
};

class StrainOrder : public ::testing::TestWithParam<StrainCase> {};

// The bound values must come through unchanged and in order, since the marks in the where line
// still rely on them. In the "jump" case the upper-case select line survives as written, while its
// ordering line, semicolon included, gives way to the lower-case one.
TEST_P(StrainOrder, KeepsTheConditionsAndReplacesTheOrdering) {
    const BirdRules::BoundStatement list{GetParam().list, {"1", "C"}};
    const auto s = BirdPages::strainOrder(list);
    EXPECT_EQ(s.text, GetParam().report);
    EXPECT_EQ(s.values, list.values);
}

// The register writes its ordering line three ways (Apply, More, a jump to a bird); each is
// replaced, never followed by a second ordering line.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrainOrder,
    ::testing::Values(
        StrainCase{"apply", "select * from birds\nwhere status=? and sex=?\norder by prefix, ringyear, number",
                   "select * from birds\nwhere status=? and sex=?\norder by strain, prefix, ringyear,number,sex"},
        StrainCase{"apply_unfiltered", "select * from birds\norder by prefix, ringyear, number",
                   "select * from birds\norder by strain, prefix, ringyear,number,sex"},
        StrainCase{"more", "select * from birds\nwhere status=? and sex=?\norder by prefix,ringyear,number",
                   "select * from birds\nwhere status=? and sex=?\norder by strain, prefix, ringyear,number,sex"},
        StrainCase{"jump", "SELECT * FROM BIRDS\nORDER BY PREFIX, RINGYEAR, NUMBER;",
                   "SELECT * FROM BIRDS\norder by strain, prefix, ringyear,number,sex"}),
    [](const auto& info) { return std::string(info.param.name); });

// A name shorter than three letters is used whole, without padding, and an empty one gives an
// empty title.
TEST(BirdPagesTest, RaceColumnTitleIsThreeUpperCasedLetters) {
    EXPECT_EQ(BirdPages::raceColumnTitle("Dover"), "DOV");
    EXPECT_EQ(BirdPages::raceColumnTitle("ba"), "BA");
    EXPECT_EQ(BirdPages::raceColumnTitle(""), "");
}

// A wholly blank ring, the sex "U" and the ring "--" each give a false result. A prefix alone is
// enough of a ring when the sex is "H".
TEST(BirdPagesTest, UnknownRingHasNoChildren) {
    EXPECT_FALSE(BirdPages::progeny({"", "", ""}, "C", false, BirdPages::ProgenyOrder::YearFirst));
    EXPECT_FALSE(BirdPages::progeny({"A", "1", "2"}, "U", false, BirdPages::ProgenyOrder::YearFirst));
    EXPECT_FALSE(BirdPages::grandchildren("--", "C"));
    ASSERT_TRUE(BirdPages::progeny({"A", "", ""}, "H", true, BirdPages::ProgenyOrder::YearFirst));
}

struct BandCase {
    int distance;
    int nearestHundred; // band index, 10 = ">1000"
    int upper;
};

class DistanceBand : public ::testing::TestWithParam<BandCase> {};

TEST_P(DistanceBand, UnderBothLimitLists) {
    EXPECT_EQ(StockStats::distanceBand(GetParam().distance, StockStats::NearestHundred), GetParam().nearestHundred);
    EXPECT_EQ(StockStats::distanceBand(GetParam().distance, StockStats::Upper), GetParam().upper);
}

// The two lists part between the hundreds: 120 is still band 0 to the nearest hundred but already
// band 1 by upper limit. An exact half stays low, so 150 is band 0 and 151 is band 1; likewise
// 1050 is band 9 and 1051 is band 10. Zero and negative distances fall into band 0.
INSTANTIATE_TEST_SUITE_P(Cases, DistanceBand,
                         ::testing::Values(BandCase{-5, 0, 0}, BandCase{0, 0, 0}, BandCase{100, 0, 0},
                                           BandCase{120, 0, 1}, BandCase{150, 0, 1}, BandCase{151, 1, 1},
                                           BandCase{1000, 9, 9}, BandCase{1040, 9, 10}, BandCase{1050, 9, 10},
                                           BandCase{1051, 10, 10}));

struct RoundCase {
    qint64 num, den, expected;
};

class RoundHalfEven : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEven, ToTheNearestAndHalvesToEven) {
    EXPECT_EQ(StockStats::roundHalfEven(GetParam().num, GetParam().den), GetParam().expected);
}

// Halves go to the even neighbour: 5/2 = 2.5 gives 2, while 7/2 = 3.5 and 9/2 = 4.5 both give 4.
// The negative cases mirror this, -2.5 giving -2 and -3.5 giving -4. Other fractions go to the
// nearest whole number, so 11/3 gives 4 and -4/3 gives -1.
INSTANTIATE_TEST_SUITE_P(Cases, RoundHalfEven,
                         ::testing::Values(RoundCase{5, 2, 2}, RoundCase{7, 2, 4}, RoundCase{9, 2, 4},
                                           RoundCase{10, 3, 3}, RoundCase{11, 3, 4}, RoundCase{0, 4, 0},
                                           RoundCase{-5, 2, -2}, RoundCase{-7, 2, -4}, RoundCase{-4, 3, -1}));

} // namespace
