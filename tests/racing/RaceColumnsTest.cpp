/*
 * Checks how a season's sixty race columns are handed out and named. The allocation cases give the
 * columns already taken and expect the lowest free one, or nothing when the season is full; the
 * last test covers the number-to-name step.
 */
#include "RaceColumns.h"
#include "QtGtestPrinters.h"
#include <gtest/gtest.h>

namespace {

struct AllocationCase {
    const char* name;
    QVariantList taken;
    std::optional<int> next;
};

class RaceColumnAllocation : public ::testing::TestWithParam<AllocationCase> {};

TEST_P(RaceColumnAllocation, TakesTheSmallestFreeColumn) {
    EXPECT_EQ(RaceColumns::smallestFree(GetParam().taken), GetParam().next);
}

QVariantList oneTo60() {
    QVariantList all;
    for (int n = 1; n <= 60; ++n)
        all << n;
    return all;
}

// Order, repeats, NULLs and numbers outside 1 to 60 do not matter: {1, 1, 2} gives 3, where
// counting the entries would give 4, and {0, 61, 1} gives 2.
INSTANTIATE_TEST_SUITE_P(
    Seasons, RaceColumnAllocation,
    ::testing::Values(AllocationCase{"AfterThree", {1, 2, 3}, 4}, AllocationCase{"Gap", {1, 3, 4}, 2},
                      AllocationCase{"FirstFree", {2, 3}, 1}, AllocationCase{"EmptySeason", {}, 1},
                      // An upgraded loft may hold repeats and NULLs; the free column is never a taken one.
                      AllocationCase{"Repeat", {1, 1, 2}, 3}, AllocationCase{"Null", {QVariant(), 1, 2}, 3},
                      AllocationCase{"OutsideIgnored", {0, 61, 1}, 2},
                      AllocationCase{"AllSixtyTaken", oneTo60(), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Whole numbers from 1 to 60 get a name, whatever integer type the variant holds; the rest give an
// empty text.
TEST(RaceColumns, NamesOnlyTheSixtyColumns) {
    EXPECT_EQ(RaceColumns::name(1), "race1");
    EXPECT_EQ(RaceColumns::name(QVariant(60)), "race60");
    EXPECT_EQ(RaceColumns::name(QVariant(qint64(7))), "race7");
    for (const QVariant& v :
         {QVariant(), QVariant(0), QVariant(61), QVariant(-1), QVariant("1; drop table races")})
        EXPECT_EQ(RaceColumns::name(v), "") << v.toString().toStdString();
}

} // namespace
