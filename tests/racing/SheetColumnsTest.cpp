/*
 * Checks how races are laid over the sixty race columns of the spreadsheet and how the statement
 * that reads its rows is built.
 */
#include "SheetColumns.h"
#include <gtest/gtest.h>

using namespace SheetColumns;

TEST(SheetColumns, RacesTakeColumnsInTheirOrderAndTheRestShowNothing) {
    // Already in racedate, ssno order: 2 March (ssno 2), 5 May (ssno 1), then two without a cell.
    const std::vector<Race> races{
        {2, "Sydney"}, {1, "Wa"}, {QVariant(), "Undated"}, {61, "Far"}, {0, "Zero"}};
    // NULL, 61 and 0 fall outside race1 to race60, so three of the five races take no column and
    // 58 blank ones follow the two that do.
    const auto cols = raceColumns(races);
    ASSERT_EQ(cols.size(), 60u);
    EXPECT_EQ(cols[0].field, "race2");
    EXPECT_EQ(cols[0].title, "SYD");
    EXPECT_EQ(cols[1].field, "race1");
    EXPECT_EQ(cols[1].title, "WA");
    for (size_t i = 2; i < cols.size(); ++i) {
        EXPECT_TRUE(cols[i].field.isEmpty()) << i;
        EXPECT_EQ(cols[i].title, " ") << i;
    }
}

TEST(SheetColumns, OnlyLettersAToZAreCapitalised) {
    const auto cols = raceColumns({{3, QString::fromUtf8("ébo")}});
    // The title is cut to three characters; é stays as it is while b and o are raised.
    EXPECT_EQ(cols[0].title, QString::fromUtf8("éBO"));
}

TEST(SheetColumns, SheetRowsBindTheSeasonAndGroup) {
    struct Case {
        QString group;
        bool lost;
        QString sql;
        QVariantList params;
    } cases[] = {
        {"ALL", true, "select * from racessheet where season=? order by bird", {"2007"}},
        {"ALL",
         false,
         "select * from racessheet where season=? and (Lost<>'L' or Lost is NULL) order by bird",
         {"2007"}},
        {"A\"B", true, "select * from racessheet where season=? and team=? order by bird", {"2007", "A\"B"}},
        {"all",
         false,
         "select * from racessheet where season=? and team=? and (Lost<>'L' or Lost is NULL) order by bird",
         {"2007", "all"}},
    };
    // "ALL" in capitals drops the team condition, while "all" is bound as a group's name. Without
    // the NULL test, birds whose Lost is NULL would drop out as well, since NULL<>'L' is not true.
    for (const Case& c : cases) {
        const Statement s = sheetRows("racessheet", "2007", c.group, c.lost);
        EXPECT_EQ(s.sql, c.sql) << c.group.toStdString();
        EXPECT_EQ(s.params, c.params) << c.group.toStdString();
    }
}
