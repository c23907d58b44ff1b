/*
 * Turns argument lists into sheet code, race key, order and loft number, and checks which race
 * keys, loft numbers and sheet codes are accepted. The table test runs parse and compares five
 * results per case. The race key and loft tests set one field directly, so they exercise the
 * problem checks and loftFile without going through parse. The last test looks at the code list by
 * itself.
 */
#include "EntrySheetCommandLine.h"
#include "ESheetCodes.h"
#include <gtest/gtest.h>
#include <string>

namespace {

struct ParseCase {
    std::string name;
    QStringList args;
    // True when the arguments hold no word at all; the four texts are then expected empty too. An
    // empty code followed by other words is not blank.
    bool blank;
    QString code, key, order, loft;
};

class ParseTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTable, ReadsWordsByPosition) {
    const auto& c = GetParam();
    const auto cl = EntrySheetCommandLine::parse(c.args);
    EXPECT_EQ(cl.blank, c.blank);
    EXPECT_EQ(cl.SheetCode, c.code);
    EXPECT_EQ(cl.RaceKey, c.key);
    EXPECT_EQ(cl.SheetOrder, c.order);
    EXPECT_EQ(cl.LoftNumber, c.loft);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseTable,
    ::testing::Values(
        ParseCase{"FourWords", {"STD", "12", "0", "1"}, false, "STD", "12", "0", "1"},
        // The main program passes an empty code as an empty argument...
        ParseCase{"EmptyCodeAsEmptyArgument", {"", "12", "1", "0"}, false, "", "12", "1", "0"},
        // ...or as one string that begins with a blank: the same words.
        ParseCase{"EmptyCodeInOneString", {" 12 1 0"}, false, "", "12", "1", "0"},
        ParseCase{"TwoWordsOnly", {"VHA", "12"}, false, "VHA", "12", "", ""},
        // Two blanks meet: an empty word between them, and the later words move along.
        ParseCase{"DoubleBlankIsAnEmptyWord", {"STD  12 0"}, false, "STD", "", "12", "0"},
        ParseCase{"WordsAfterTheFourthIgnored", {"STD", "12", "0", "1", "extra"}, false, "STD", "12", "0", "1"},
        ParseCase{"NoArguments", {}, true, "", "", "", ""},
        ParseCase{"OnlyBlanks", {" ", "", "  "}, true, "", "", "", ""}),
    [](const ::testing::TestParamInfo<ParseCase>& i) { return i.param.name; });

TEST(EntrySheetCommandLine, RaceKeyMustBeAPositiveWholeNumber) {
    for (const char* good : {"1", "12", "0012", "999999999"}) {
        EntrySheetCommandLine c;
        c.RaceKey = good;
        EXPECT_TRUE(c.raceKeyProblem().isEmpty()) << good;
    }
    // The whole text must be a number: "12x" and " 12" fail although a lenient conversion would
    // read 12. Nine nines pass, but ten nines, too large for a 32-bit integer, do not.
    for (const char* bad : {"", "0", "12x", "-3", " 12", "1;DROP TABLE races", "1.5", "9999999999"}) {
        EntrySheetCommandLine c;
        c.RaceKey = bad;
        // The message has to quote the refused text, so an empty key shows up as a pair of quotes.
        EXPECT_TRUE(c.raceKeyProblem().contains(QString("\"%1\"").arg(bad))) << bad;
    }
}

TEST(EntrySheetCommandLine, LoftNumberNamesALoftFile) {
    EntrySheetCommandLine c;
    for (const char* good : {"0", "1", "2", "3", "9"}) {
        c.LoftNumber = good;
        EXPECT_TRUE(c.loftNumberProblem().isEmpty()) << good;
    }
    // The number is judged as text: "01" and "1 " are refused although both could be read as 1.
    for (const char* bad : {"", "4", "7", "../x", "01", "1 "}) {
        c.LoftNumber = bad;
        EXPECT_FALSE(c.loftNumberProblem().isEmpty()) << bad;
    }
    // Loft 9 maps to the file name without a digit, while loft 2 puts its digit in place of the
    // last letter.
    c.LoftNumber = "9";
    EXPECT_EQ(c.loftFile(), "C:\\Halvik\\Corvane\\corvane.mdb");
    c.LoftNumber = "2";
    EXPECT_EQ(c.loftFile(), "C:\\Halvik\\Corvane\\corvan2.mdb");
}

TEST(SheetCodes, ThirtyOneCodesComparedExactly) {
    EXPECT_EQ(ESheetCodes::all().size(), 31);
    EXPECT_EQ(ESheetCodes::all().first(), "VHA");
    EXPECT_EQ(ESheetCodes::all().last(), "ZOD");
    EXPECT_TRUE(ESheetCodes::known("RAZUZ"));
    EXPECT_FALSE(ESheetCodes::known("PMACQ")); // offered by the flyer's details, unknown here
    EXPECT_FALSE(ESheetCodes::known("std"));
    EXPECT_FALSE(ESheetCodes::known(""));
}

} // namespace
