/*
 * Pins the sums and number texts of the feed calculator's logic without any window. Table-driven
 * cases feed whole grain tables to MixPercentages and typed texts to FeedTotal, and compare the
 * texts that come back or the refusal. Two plain tests then fix the rounding and the number format
 * on their own. The mix cases start from DefaultGrains() and change only the cells they are about.
 */
#include "FeedMix.h"
#include "QtGtestPrinters.h"
#include <gtest/gtest.h>

namespace {

using namespace FeedMix;

// The default table with the parts of some rows (1-based) changed.
std::array<Grain, GrainRows> withParts(std::initializer_list<std::pair<int, const char*>> parts) {
    auto rows = DefaultGrains();
    // Row 1 has parts by default; zeroing it first means that withParts({}) is a mix with no parts
    // at all, and that a listed row 1 gets just the parts given.
    rows[0].parts = "0";
    for (const auto& [row, p] : parts)
        rows[row - 1].parts = p;
    return rows;
}

struct MixCase {
    const char* name;
    std::array<Grain, GrainRows> rows;
    std::array<const char*, 3> expected; // {} when the step fails
};
void PrintTo(const MixCase& c, std::ostream* os) {
    *os << c.name;
}

class MixPercentagesTest : public ::testing::TestWithParam<MixCase> {};

TEST_P(MixPercentagesTest, ThreeTotalsOrNothing) {
    const MixCase& c = GetParam();
    const auto got = MixPercentages(c.rows);
    // A case written with {} leaves these pointers null, so a null first text marks a mix that
    // must give no result at all, not a partial one.
    if (!c.expected[0]) {
        EXPECT_FALSE(got.has_value());
        return;
    }
    ASSERT_TRUE(got.has_value());
    for (int n = 0; n < Nutrients; ++n)
        EXPECT_EQ((*got)[n], QString(c.expected[n])) << "nutrient " << n;
}

std::array<Grain, GrainRows> otherEmptied() {
    auto rows = DefaultGrains();
    // Row 15 has no parts in this mix, yet its emptied cell must still make the whole calculation
    // fail.
    rows[14].percent[1] = "";
    return rows;
}

// An "Other" row typed with a protein value and the only parts of the mix.
std::array<Grain, GrainRows> otherOnly(const char* protein) {
    auto rows = DefaultGrains();
    rows[0].parts = "0";
    // With one part in row 14 and none elsewhere the mix is that row itself, so a protein of 30
    // comes back as "30", with "0" for the two untouched nutrients.
    rows[13].percent[0] = protein;
    rows[13].parts = "1";
    return rows;
}

// Results are averages weighted by parts. Row 1 has protein 8.9 and row 13 works out at 23.5: one
// part of each gives 32.4 / 2 = 16.2, and two parts less one give (17.8 - 23.5) / 1 = -5.7.
// Halving both parts changes nothing. Parts that add up to 0 leave nothing to divide by, and 1e308
// twice is beyond the largest double, so both fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, MixPercentagesTest,
    ::testing::Values(MixCase{"defaults_yellow_maize", DefaultGrains(), {"8.9", "69.8", "4"}},
                      MixCase{"maize_and_peas", withParts({{1, "1"}, {13, "1"}}), {"16.2", "61", "2.9"}},
                      MixCase{
                          "maize_and_two_wheat", withParts({{1, "1"}, {3, "2"}}), {"10.57", "69.13", "2.53"}},
                      MixCase{"decimal_parts", withParts({{1, "0.5"}, {13, "0.5"}}), {"16.2", "61", "2.9"}},
                      // No range limits: a negative part is taken as typed.
                      MixCase{"negative_part", withParts({{1, "2"}, {13, "-1"}}), {"-5.7", "87.4", "6.2"}},
                      MixCase{"all_parts_zero", withParts({}), {}},
                      MixCase{"parts_cancel_out", withParts({{1, "1"}, {2, "-1"}}), {}},
                      MixCase{"parts_not_a_number", withParts({{1, "1"}, {5, "x"}}), {}},
                      MixCase{"parts_inf", withParts({{1, "inf"}}), {}},
                      MixCase{"parts_nan", withParts({{1, "nan"}}), {}},
                      MixCase{"parts_out_of_range", withParts({{1, "1e400"}}), {}},
                      MixCase{"parts_sum_overflows", withParts({{1, "1e308"}, {2, "1e308"}}), {}},
                      // Rows with no parts are read too.
                      MixCase{"other_cell_emptied", otherEmptied(), {}},
                      MixCase{"other_row_alone", otherOnly("30"), {"30", "0", "0"}},
                      // A percentage whose result is not finite.
                      MixCase{"result_overflows", otherOnly("1e308"), {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct TotalCase {
    const char* name;
    const char* birds;
    const char* amount;
    // Total comes with a text; Unchanged and NotNumbers come with an empty one.
    Total::Outcome outcome;
    const char* text;
};
void PrintTo(const TotalCase& c, std::ostream* os) {
    *os << c.name;
}

class FeedTotalTest : public ::testing::TestWithParam<TotalCase> {};

TEST_P(FeedTotalTest, TotalUnchangedOrNotNumbers) {
    const TotalCase& c = GetParam();
    const Total t = FeedTotal(c.birds, c.amount);
    // Compared as int so that a failure prints the outcomes as plain numbers.
    EXPECT_EQ(int(t.outcome), int(c.outcome));
    EXPECT_EQ(t.text, QString(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FeedTotalTest,
    ::testing::Values(TotalCase{"defaults", "100", "1", Total::Outcome::Total, "100"},
                      TotalCase{"decimal_amount", "100", "1.5", Total::Outcome::Total, "150"},
                      TotalCase{"fifteen_digits", "3", "0.1", Total::Outcome::Total, "0.3"},
                      TotalCase{"negative_birds", "-2", "1.5", Total::Outcome::Total, "-3"},
                      // The amount is not read when there are no birds.
                      TotalCase{"no_birds", "0", "x", Total::Outcome::Unchanged, ""},
                      TotalCase{"decimal_birds", "2.5", "1", Total::Outcome::NotNumbers, ""},
                      TotalCase{"empty_birds", "", "1", Total::Outcome::NotNumbers, ""},
                      TotalCase{"amount_not_a_number", "100", "abc", Total::Outcome::NotNumbers, ""},
                      TotalCase{"amount_inf", "100", "inf", Total::Outcome::NotNumbers, ""},
                      TotalCase{"amount_nan", "100", "nan", Total::Outcome::NotNumbers, ""},
                      TotalCase{"amount_out_of_range", "100", "1e400", Total::Outcome::NotNumbers, ""},
                      TotalCase{"product_overflows", "100", "1e307", Total::Outcome::NotNumbers, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The halves used here are exact in binary, so times 100 they really lie midway: 212.5 goes down
// to 212 and 237.5 up to 238. Rounding halves away from zero would give 2.13 for the first.
TEST(RoundHundredths, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundHundredths(2.125), 2.12); // 212.5 exactly
    EXPECT_EQ(RoundHundredths(2.375), 2.38); // 237.5 exactly
    EXPECT_EQ(RoundHundredths(-2.125), -2.12);
    EXPECT_EQ(RoundHundredths(10.56666), 10.57);
}

TEST(GeneralText, FifteenSignificantDigitsNoTrailingZeros) {
    // Plain notation holds up to 1e14 and down to 0.00001; 1e15 and 1.5e-7 switch to an exponent
    // written without a plus sign or padding zeros. Negative zero loses its sign.
    const std::pair<double, const char*> cases[] = {
        {4.0, "4"},           {69.13, "69.13"},
        {0.1 + 0.2, "0.3"},   {-3.5, "-3.5"},
        {100, "100"},         {1e14, "100000000000000"},
        {1e15, "1E15"},       {1.5e-7, "1.5E-7"},
        {0.00001, "0.00001"}, {123456789.123456789, "123456789.123457"},
        {-0.0, "0"},
    };
    for (const auto& [x, text] : cases)
        EXPECT_EQ(GeneralText(x), QString(text)) << x;
}

} // namespace
