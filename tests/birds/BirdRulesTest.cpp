/*
 * Checks the BirdRules functions by plain calls, without a form or a database. They turn status
 * and sex codes into notes, letters and spreadsheet flags, check typed numbers and seasons, and
 * build select statements as a text with placeholders plus a list of values in the same order. The
 * clock is the one piece of shared state that a test here changes.
 */
#include "BirdRules.h"
#include "Regional.h"

#include "QtGtestPrinters.h"
#include <gtest/gtest.h>

using namespace BirdRules;

namespace {

// The stored status is text, as the database holds it, while the new one is a code; `name` becomes
// part of the test's name, so it must be unique.
struct LostFromCase {
    const char* name;
    QString stored;
    QString storedStatus;
    int newCode;
    QString expected;
};

class LostFromEdit : public ::testing::TestWithParam<LostFromCase> {};

TEST_P(LostFromEdit, AppendsOnlyOnAChangeOfStatus) {
    const auto& c = GetParam();
    EXPECT_EQ(lostFromForEdit(c.stored, c.storedStatus, c.newCode), c.expected);
}

// Appended words bring their own leading blank, which is why an empty note becomes " Lost Toss".
// Racing and no status have no words, and a special race replaces the note. In the last case 28
// stored characters plus 10 new ones make 38, so the first eight, "Flown 51", are dropped to leave
// 30. "Lo" differs from "0" as text and so counts as a change, though both mean lost.
INSTANTIATE_TEST_SUITE_P(
    Table, LostFromEdit,
    ::testing::Values(LostFromCase{"RacingToLost", "", "1", stLost, " Lost Toss"},
                      LostFromCase{"LostToRacingAddsNothing", " Lost Toss", "0", stRacing, " Lost Toss"},
                      LostFromCase{"RacingToLostAgain", " Lost Toss", "1", stLost, " Lost Toss Lost Toss"},
                      LostFromCase{"SameStatusAddsNothing", " Lost Toss", "0", stLost, " Lost Toss"},
                      LostFromCase{"Stocked", "Flown 300", "1", stStock, "Flown 300 Stocked"},
                      LostFromCase{"SoldGifted", "", "2", stSold, " Sold/Gifted"},
                      LostFromCase{"DiedCulled", "", "2", stDead, " Died/Culled"},
                      LostFromCase{"Injured", "", "1", stInjured, " Injured"},
                      LostFromCase{"LoanedTo", "", "2", stOnLoanTo, " Loaned to"},
                      LostFromCase{"SpecialRaceReplaces", "Flown 300 Lost Toss", "1", stSpecialRace,
                                   "Special Race"},
                      LostFromCase{"NoStatusKeeps", "Stocked", "2", stNone, "Stocked"},
                      LostFromCase{"LegacyLoCountsAsChange", "", "Lo", stLost, " Lost Toss"},
                      LostFromCase{"PastThirtyKeepsTheLast30", "Flown 512 Lost Middlesbrough", "1", stLost,
                                   "2 Lost Middlesbrough Lost Toss"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LostFromNew, WordsWithoutALeadingBlank) {
    // The position is the status code, so the list needs 13 entries for the loop from 0 to 12.
    // Codes without words give an empty note.
    const QStringList expected = {"Lost Toss",
                                  "",
                                  "Stocked",
                                  "Sold/Gifted",
                                  "",
                                  "",
                                  "Died/Culled",
                                  "Injured",
                                  "Special Race",
                                  "Loaned to",
                                  "",
                                  "",
                                  ""};
    for (int code = 0; code <= 12; ++code)
        EXPECT_EQ(lostFromForNew(code), expected[code]) << code;
    EXPECT_EQ(lostFromForNew(stNone), "");
}

TEST(LostFromEdit, ResultNeverPassesTheColumnSize) {
    QString note;
    QString status = "1";
    // Even rounds set lost and odd rounds racing. Five losses of ten characters would make 50, so
    // the cut has to work more than once.
    for (int i = 0; i < 10; ++i) {
        note = lostFromForEdit(note, status, i % 2 ? stRacing : stLost);
        status = QString::number(i % 2 ? stRacing : stLost);
        EXPECT_LE(note.size(), LostFromMax);
    }
    EXPECT_TRUE(note.endsWith(" Lost Toss Lost Toss"));
}

TEST(SpreadsheetFlag, RacingNullStockInjuredAndLostForTheRest) {
    EXPECT_FALSE(spreadsheetLostFlag(stRacing).has_value());
    EXPECT_EQ(spreadsheetLostFlag(stStock), "S");
    EXPECT_EQ(spreadsheetLostFlag(stInjured), "I");
    // Leaves out 1, 2 and 7, the codes of racing, stock and injured checked above.
    for (int code : {int(stNone), 0, 3, 4, 5, 6, 8, 9, 10, 11, 12})
        EXPECT_EQ(spreadsheetLostFlag(code), "L") << code;
}

TEST(RingNoNum, OnlyWhole32BitNumbers) {
    EXPECT_EQ(ringNoNum("123"), 123);
    EXPECT_EQ(ringNoNum("-5"), -5);
    // The largest value that fits. Anything longer, or not wholly a number, gives no value rather
    // than 0 or a leading part such as 12.
    EXPECT_EQ(ringNoNum("2147483647"), 2147483647);
    EXPECT_FALSE(ringNoNum("12A").has_value());
    EXPECT_FALSE(ringNoNum("").has_value());
    EXPECT_FALSE(ringNoNum("99999999999").has_value());
    EXPECT_FALSE(ringNoNum("1.5").has_value());
}

TEST(StatusIndex, LoIsLostAndOtherTextsSelectNone) {
    EXPECT_EQ(statusIndexOf("Lo"), 0);
    EXPECT_EQ(statusIndexOf("0"), 0);
    EXPECT_EQ(statusIndexOf("12"), 12);
    // Codes run from 0 to 12; outside that range the answer is -1, which selects nothing.
    EXPECT_EQ(statusIndexOf("13"), -1);
    EXPECT_EQ(statusIndexOf("-1"), -1);
    EXPECT_EQ(statusIndexOf("abc"), -1);
    EXPECT_EQ(statusIndexOf(""), -1);
}

TEST(Sex, LettersAndIndexes) {
    EXPECT_EQ(sexLetter(0), "C");
    EXPECT_EQ(sexLetter(1), "H");
    EXPECT_EQ(sexLetter(2), "U");
    // An index with no selection falls back to "U", and so does an unknown letter; the lower-case
    // "c" shows that letters are matched by case.
    EXPECT_EQ(sexLetter(-1), "U");
    EXPECT_EQ(sexIndexOf("C"), 0);
    EXPECT_EQ(sexIndexOf("H"), 1);
    EXPECT_EQ(sexIndexOf("U"), 2);
    EXPECT_EQ(sexIndexOf("c"), 2);
}

TEST(Season, DefaultAndBounds) {
    Clock::setNow(QDateTime(QDate(2026, 3, 7), QTime(9, 0)));
    EXPECT_EQ(defaultSeason(), "2026");
    // Drops the pinned date, because the clock is shared with tests that run later.
    Clock::setNow({});
    EXPECT_EQ(validSeason("2005"), "2005");
    // Both ends, 1900 and 2100, are accepted, and the text comes back unchanged.
    EXPECT_EQ(validSeason("1900"), "1900");
    EXPECT_EQ(validSeason("2100"), "2100");
    EXPECT_FALSE(validSeason("1899").has_value());
    EXPECT_FALSE(validSeason("2101").has_value());
    EXPECT_FALSE(validSeason("20x5").has_value());
    EXPECT_FALSE(validSeason("").has_value());
}

TEST(Statements, ApplyJoinsItsConditions) {
    // Position 0 in a list means no condition, so the other positions are one ahead of the codes:
    // status 2 gives "1" and sex 1 gives "C". Colour index 0 leaves "BB" out.
    auto s = applyStatement(2, 1, 0, "BB");
    EXPECT_EQ(s.text, "select * from birds\nwhere status=? and sex=?\norder by prefix, ringyear, number");
    EXPECT_EQ(s.values, (QVariantList{"1", "C"}));
    s = applyStatement(0, 0, 0, {});
    EXPECT_EQ(s.text, "select * from birds\norder by prefix, ringyear, number");
    // An index of -1 is not "no condition": it is shifted like the others and gives "-2".
    s = applyStatement(-1, 2, 3, "GB\"24");
    EXPECT_EQ(s.values, (QVariantList{"-2", "H", "GB\"24"}));
}

TEST(Statements, MoreTakesEveryListInOrder) {
    FilterChoice f;
    f.statusIndex = 3;
    f.sexIndex = 3;
    f.colourIndex = 1;
    f.colour = "BC";
    // Any index but 0 counts as a choice, so a breeder typed in without a list position (-1) is
    // still used.
    f.breederIndex = -1;
    f.breeder = "O'Neill";
    f.strainIndex = 2;
    f.strain = "JANSSEN";
    auto s = moreStatement(f);
    EXPECT_EQ(s.text, "select * from birds\nwhere status=? and sex=? and color=? and breeder=? and strain=?\n"
                      "order by prefix,ringyear,number");
    EXPECT_EQ(s.values, (QVariantList{"2", "U", "BC", "O'Neill", "JANSSEN"}));
    EXPECT_EQ(moreStatement({}).text, "select * from birds\norder by prefix,ringyear,number");
}

TEST(Statements, PickerBySexAndStatus) {
    // Here the sex comes as a letter and is bound as it is; the status is still a list position,
    // so 12 gives "11".
    EXPECT_EQ(pickerStatement(0, "C").values, (QVariantList{"C"}));
    auto s = pickerStatement(12, "H");
    EXPECT_EQ(s.text, "select * from birds where status=? and sex=?\norder by prefix, ringyear, number");
    EXPECT_EQ(s.values, (QVariantList{"11", "H"}));
    EXPECT_EQ(pickerStatement(-1, "H").values.first(), "-2");
    // An empty sex adds no condition on the sex.
    EXPECT_EQ(pickerStatement(0, "").text, "select * from birds\norder by prefix, ringyear, number");
    s = pickerStatement(3, "");
    EXPECT_EQ(s.text, "select * from birds where status=?\norder by prefix, ringyear, number");
    EXPECT_EQ(s.values, (QVariantList{"2"}));
}

} // namespace
