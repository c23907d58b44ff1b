/*
 * Checks the table of pool stakes and the way an entry's stakes are written to and read from the
 * database. Ticked boxes become a list of values for the update statement, and the stored values
 * are read back as cents and added up. Table, statement and value list share one row order, so a
 * change to one must be made in all three.
 */
#include "PoolStake.h"
#include "CorvaneError.h"
#include "QtGtestPrinters.h"
#include <QSet>
#include <gtest/gtest.h>

namespace {

using PoolStake::Pools;

TEST(PoolStake, TableHoldsElevenDistinctPoolsInDialogOrder) {
    const char* captions[] = {"5c",    "10c",   "20c",   "30c",    "50c",   "$1.00",
                              "$1.50", "$2.00", "$5.00", "$10.00", "$20.00"};
    QSet<QString> boxes, columns;
    for (int i = 0; i < PoolStake::Count; ++i) {
        EXPECT_STREQ(Pools[i].caption, captions[i]) << "row " << i;
        boxes << Pools[i].box;
        columns << Pools[i].column;
    }
    // Eleven distinct names that include each number from 1 to 11 leave no room for a duplicate or
    // a stray name.
    EXPECT_EQ(boxes.size(), 11);
    EXPECT_EQ(columns.size(), 11);
    for (int n = 1; n <= 11; ++n) {
        EXPECT_TRUE(boxes.contains(QString("CheckBox%1").arg(n))) << n;
        EXPECT_TRUE(columns.contains(QString("POOL%1").arg(n))) << n;
    }
    // The columns follow no stake order.
    EXPECT_STREQ(Pools[6].column, "POOL11");
    EXPECT_EQ(Pools[6].cents, 150);
}

TEST(PoolStake, AllElevenTickedCostFortyDollarsSixtyFiveCents) {
    PoolStake::Ticked all;
    // The array holds no defined values until it is filled.
    all.fill(true);
    const QVariantList values = PoolStake::updateValues(all, 7);
    // The value list has 13 items: the POOL flag, eleven stakes in table order and the key. Hence
    // the shift by one when the stakes are copied out.
    std::array<QVariant, PoolStake::Count> stored;
    for (int i = 0; i < PoolStake::Count; ++i)
        stored[i] = values[i + 1];
    EXPECT_EQ(values.first(), "X");
    EXPECT_EQ(values.last(), 7);
    // 5 + 10 + 20 + 30 + 50 + 100 + 150 + 200 + 500 + 1000 + 2000 = 4065 cents.
    EXPECT_EQ(PoolStake::entryTotal(stored), 4065);
}

TEST(PoolStake, UpdateWritesTickedStakesAndEmptiesTheRest) {
    PoolStake::Ticked ticked{};
    ticked[0] = true;  // 5c
    ticked[10] = true; // $20.00
    EXPECT_EQ(PoolStake::updateStatement("xkey"),
              "update raceentry set POOL=?, POOL4=?, POOL5=?, POOL6=?, POOL7=?, POOL1=?, POOL2=?, POOL11=?, "
              "POOL3=?, POOL8=?, POOL9=?, POOL10=? where xkey=?");
    // The placeholders are bound by position, so "5" must stand second, for POOL4, and "2000"
    // twelfth, for POOL10. Unticked stakes are written as empty text, which clears an earlier
    // tick.
    EXPECT_EQ(PoolStake::updateValues(ticked, 3),
              (QVariantList{"X", "5", "", "", "", "", "", "", "", "", "", "2000", 3}));
    // Without a single tick the POOL flag is emptied too.
    EXPECT_EQ(PoolStake::updateValues(PoolStake::Ticked{}, 3),
              (QVariantList{"", "", "", "", "", "", "", "", "", "", "", "", 3}));
}

struct ReadCase {
    const char* name;
    QVariant stored;
    // No value means not entered, which differs from a stake of 0; ignored when error is set.
    std::optional<int> cents;
    bool error;
};

class PoolStakeRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PoolStakeRead, ReadsExactCents) {
    const ReadCase& c = GetParam();
    if (c.error) {
        EXPECT_THROW(PoolStake::readStake(c.stored), CorvaneError);
        return;
    }
    EXPECT_EQ(PoolStake::readStake(c.stored), c.cents);
}

INSTANTIATE_TEST_SUITE_P(
    Stored, PoolStakeRead,
    ::testing::Values(ReadCase{"NullNotEntered", QVariant(), std::nullopt, false},
                      ReadCase{"EmptyNotEntered", QString(""), std::nullopt, false},
                      ReadCase{"Fifty", QString("50"), 50, false},
                      ReadCase{"TrailingBlank", QString("50 "), 50, false},
                      ReadCase{"Zero", QString("0"), 0, false},
                      // A dollar text is no count of cents: refused, never read as 0 or 50.
                      ReadCase{"DollarsRefused", QString("0.50"), std::nullopt, true},
                      ReadCase{"FlagRefused", QString("X"), std::nullopt, true},
                      ReadCase{"NegativeRefused", QString("-5"), std::nullopt, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PoolStake, TotalOfAnEntryWithABadStakeIsAnErrorNotASmallerSum) {
    // The stakes not set below stay null and count as not entered, so only "0.10" can cause the
    // error.
    std::array<QVariant, PoolStake::Count> stored;
    stored[0] = "5";
    stored[1] = "0.10";
    EXPECT_THROW(PoolStake::entryTotal(stored), CorvaneError);
}

} // namespace
