/*
 * Checks the nine figures of a bird's race rating as the texts that are shown. The cases pass race
 * entries and four weights through RaceRating::rate, flatten the result with texts() and compare
 * it with a list in the same order. They cover bad input, missing weights and very large numbers.
 */
#include "RaceRating.h"
#include "QtGtestPrinters.h"
#include <gtest/gtest.h>

namespace {

using RaceRating::Entry;
using RaceRating::Figures;
using RaceRating::Weights;

struct Case {
    const char* name;
    std::vector<Entry> entries;
    Weights weights;
    // distance, races, clk, Agg, RBRDIST, RBRRACES, RBRCLOCK, RBRAGG, Rating
    QStringList shown;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// The order must match the comment on Case::shown, as the lists are compared position by position.
QStringList texts(const Figures& f) {
    return {f.distance, f.races, f.clk, f.Agg, f.RBRDIST, f.RBRRACES, f.RBRCLOCK, f.RBRAGG, f.Rating};
}

class RaceRatingTest : public ::testing::TestWithParam<Case> {};

TEST_P(RaceRatingTest, ShowsTheNineFigures) {
    EXPECT_EQ(texts(RaceRating::rate(GetParam().entries, GetParam().weights)), GetParam().shown);
}

// Weights for distance, races, clockings and aggregate points, in that order.
const Weights Usual{10, 5, 3, 1};

// Distance is weighted per thousand, the other counts directly. TwoEntries: 850 x 10 / 1000 = 8.5,
// 2 x 5 = 10, 1 x 3 = 3 and 12 x 1 = 12, together 33.5. A result text that is not empty counts as
// clocked, even "1-". "12x" counts 0, not 12. In HugeWeights 3 x 2147483647 = 6442450941 is
// already too big for 32 bits; in the last case 99 times the largest 64-bit value needs floating
// point.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaceRatingTest,
    ::testing::Values(
        // Distance 850, two races, clocked once, 12 aggregate points.
        Case{"TwoEntries",
             {{"350", "1-3", "12"}, {"500", "", ""}},
             Usual,
             {"850", "2", "1", "12", "8.5", "10", "3", "12", "33.5"}},
        Case{"NoEntries", {}, Usual, {"0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        // Each bad text counts 0; the entry is still a race flown.
        Case{"EmptyDistanceAndPoints", {{"", "", ""}}, Usual, {"0", "1", "0", "0", "0", "5", "0", "0", "5"}},
        Case{"LettersInDistanceAndPoints",
             {{"abc", "1-", "abc"}, {"400", "", "2"}},
             Usual,
             {"400", "2", "1", "2", "4", "10", "3", "2", "19"}},
        Case{"NumberWithLetters",
             {{"12x", "", "12x"}, {"100", "", ""}},
             Usual,
             {"100", "2", "0", "0", "1", "10", "0", "0", "11"}},
        Case{"NegativeDistance",
             {{"-350", "", ""}},
             Usual,
             {"-350", "1", "0", "0", "-3.5", "5", "0", "0", "1.5"}},
        Case{"EmptyWeight",
             {{"500", "2-1", "4"}},
             Weights{0, 5, 0, 1},
             {"500", "1", "1", "4", "0", "5", "0", "4", "9"}},
        Case{"ThreeOverAHundred",
             {{"100", "", ""}},
             Weights{3, 0, 0, 0},
             {"100", "1", "0", "0", "0.3", "0", "0", "0", "0.3"}},
        // Terms beyond 32 bits do not wrap.
        Case{"HugeWeights",
             {{"9999", "1-1", "99"}, {"9999", "2-1", "99"}, {"9999", "", ""}},
             Weights{2147483647, 2147483647, 2147483647, 2147483647},
             {"29997", "3", "2", "198", "64418066959.059", "6442450941", "4294967294", "425201762106",
              "500357247300.059"}},
        // A product beyond 64 bits is shown in floating point.
        Case{"ProductBeyondSixtyFourBits",
             {{"1", "", "99"}},
             Weights{0, 0, 0, 9223372036854775807LL},
             {"1", "1", "0", "99", "0", "0", "0", "9.13113831648623E20", "9.13113831648623E20"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
