/*
 * Checks the rules that turn a race's results into texts and bird records, without window or
 * database. Small tables cover the entry text, the split of a stored result and the longest
 * distance flown home. The larger set gives birdOutcome the facts on a bird and a race and
 * compares the result cell, the lost flag and the register row to be written, if there is one.
 */
#include "RaceResultRules.h"
#include "QtGtestPrinters.h"
#include <gtest/gtest.h>

namespace {

using namespace RaceResultRules;

TEST(RaceResultRules, EntryTextJoinsTheEntrysColumns) {
    EXPECT_EQ(entryText("BLUE", "C", "GB", "24", "123"), "BLUE-C-GB-24-123");
    // An empty colour keeps its dash, so the text starts with one; a dash inside a column stays as
    // it is.
    EXPECT_EQ(entryText("", "H", "N-W", "24", "7"), "-H-N-W-24-7");
    // A right-to-left colour is a run of its own: the ring after it keeps its order; a stored
    // break shows as a blank.
    const QString red = QString::fromUtf8("\u0623\u062D\u0645\u0631");
    // U+2068 and U+2069 open and close an isolated run, which stops the colour from reordering the
    // dashes and digits after it.
    EXPECT_EQ(entryText(red, "C", "LB\n", "24", "9"),
              QChar(0x2068) + red + QChar(0x2069) + QStringLiteral("-C-LB -24-9"));
}

// Only a "1" before the dash counts as first; "x" counts as not first. The placing ends at a
// second dash, so "1-3-4" gives "3", and it may be empty.
TEST(RaceResultRules, StoredResultSplitsAtTheFirstDash) {
    struct Row {
        const char* stored;
        bool first;
        const char* placing;
    } rows[] = {{"1-3", true, "3"},   {"2-14", false, "14"}, {"1-", true, ""},
                {"1-3-4", true, "3"}, {"2-", false, ""},     {"x-9", false, "9"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stored);
        const StoredResult s = splitResult(r.stored);
        EXPECT_EQ(s.first, r.first);
        EXPECT_EQ(s.placing, r.placing);
    }
}

// An empty list gives an empty text, while a list without a usable distance gives "0", so never
// home and home without a distance stay apart. The winner is returned as stored: " 420" keeps its
// blank.
TEST(RaceResultRules, LongestHomeDistanceSkipsWhatIsNoNumber) {
    struct Row {
        QStringList distances;
        const char* longest;
    } rows[] = {
        {{}, ""}, // never home
        {{"350"}, "350"},
        {{"350", "abc", "", "1040"}, "1040"},
        {{"abc"}, "0"}, // home, but no distance to show
        {{""}, "0"},
        {{"-20"}, "0"},
        {{"500", "0500", "350"}, "500"}, // the first of equal values, as stored
        {{" 420", "400"}, " 420"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.distances.join("|").toStdString());
        EXPECT_EQ(longestHomeDistance(r.distances), r.longest);
    }
}

struct OutcomeCase {
    const char* name;
    BirdFacts bird;
    RaceFacts race;
    BirdOutcome expected;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) {
    *os << c.name;
}

class BirdOutcomeTest : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(BirdOutcomeTest, IsWhatSaveWrites) {
    const BirdOutcome out = birdOutcome(GetParam().bird, GetParam().race);
    EXPECT_EQ(out.cell, GetParam().expected.cell);
    EXPECT_EQ(out.lost, GetParam().expected.lost);
    // Stops the test here when only one side has a row, since the checks below read both.
    ASSERT_EQ(out.row.has_value(), GetParam().expected.row.has_value());
    if (out.row) {
        EXPECT_EQ(out.row->status, GetParam().expected.row->status);
        EXPECT_EQ(out.row->notesped, GetParam().expected.row->notesped);
        EXPECT_EQ(out.row->lostfrom, GetParam().expected.row->lostfrom);
    }
}

const RaceFacts Bourges{"Bourges", "500"};
// At 39 characters this is too long for lostfrom. "Flown 1040 Lost " takes 16 of the 30, so only
// the first 14, "Chateauroux-su", fit.
const QString Long40 = "Chateauroux-sur-Indre Nord et Sud 12345";

// A bird that came home. later tells whether it has a later race; the longest distance stays
// empty, as a bird at home is given the race's own distance.
BirdFacts home(std::optional<BirdRow> row, Clock clock = Clock::None, bool later = false) {
    return {row, true, clock, later, {}};
}
// A bird that did not come home and was not clocked; longest is the text from longestHomeDistance,
// empty if it was never home.
BirdFacts lost(std::optional<BirdRow> row, const QString& longest) {
    return {row, false, Clock::None, false, longest};
}

// The cell is "1" or "2" for a clocked bird, "X" for one just home and "L" for a lost one, even if
// it was clocked. Home sets status 1 unless a later race keeps the old one, but a bird lost at
// this very racepoint returns to 1 all the same. Lost sets status 0 and adds the racepoint to the
// notes only if it is not there yet. An empty longest distance leaves two blanks in "Flown  Lost
// Bourges". Without a register row only the cell and the lost flag are set.
INSTANTIATE_TEST_SUITE_P(
    Birds, BirdOutcomeTest,
    ::testing::Values(
        OutcomeCase{"FirstClocked",
                    home(BirdRow{"1", "", "Flown 300"}, Clock::First),
                    Bourges,
                    {BirdRow{"1", "", "Flown 500"}, "1", false}},
        OutcomeCase{"SecondClocked",
                    home(BirdRow{"1", "", ""}, Clock::Second),
                    Bourges,
                    {BirdRow{"1", "", "Flown 500"}, "2", false}},
        OutcomeCase{"HomeStockBirdBecomesRacing",
                    home(BirdRow{"2", "", ""}),
                    Bourges,
                    {BirdRow{"1", "", "Flown 500"}, "X", false}},
        OutcomeCase{"HomeWithALaterRaceKeepsItsStatus",
                    home(BirdRow{"2", "", ""}, Clock::None, true),
                    Bourges,
                    {BirdRow{"2", "", "Flown 500"}, "X", false}},
        // Coming home from where it was lost: the first "Lost Bourges" goes, its blank stays.
        OutcomeCase{"HomeFromWhereItWasLost",
                    home(BirdRow{"0", "Good one Lost Bourges Lost Bourges", ""}, Clock::None, true),
                    Bourges,
                    {BirdRow{"1", "Good one  Lost Bourges", "Flown 500"}, "X", false}},
        OutcomeCase{"NotesComparedWithCase",
                    home(BirdRow{"1", "lost bourges", ""}),
                    Bourges,
                    {BirdRow{"1", "lost bourges", "Flown 500"}, "X", false}},
        OutcomeCase{"HomeNotInTheRegister", home(std::nullopt), Bourges, {std::nullopt, "X", false}},
        OutcomeCase{"Lost",
                    lost(BirdRow{"1", "Fast", "Flown 300"}, "1040"),
                    Bourges,
                    {BirdRow{"0", "Fast Lost Bourges", "Flown 1040 Lost Bourges"}, "L", true}},
        OutcomeCase{"LostNeverHome",
                    lost(BirdRow{"1", "", ""}, ""),
                    Bourges,
                    {BirdRow{"0", " Lost Bourges", "Flown  Lost Bourges"}, "L", true}},
        OutcomeCase{"LostTwiceAppendsOnce",
                    lost(BirdRow{"0", " Lost Bourges", ""}, "350"),
                    Bourges,
                    {BirdRow{"0", " Lost Bourges", "Flown 350 Lost Bourges"}, "L", true}},
        OutcomeCase{"ClockedButLost",
                    BirdFacts{BirdRow{"1", "", ""}, false, Clock::First, false, "0"},
                    Bourges,
                    {BirdRow{"0", " Lost Bourges", "Flown 0 Lost Bourges"}, "L", true}},
        // lostfrom holds 30 characters; the notes take the whole racepoint.
        OutcomeCase{"LongRacepoint",
                    lost(BirdRow{"1", "", ""}, "1040"),
                    RaceFacts{Long40, "900"},
                    {BirdRow{"0", " Lost " + Long40, ("Flown 1040 Lost " + Long40).left(30)}, "L", true}},
        OutcomeCase{"LostNotInTheRegister", lost(std::nullopt, ""), Bourges, {std::nullopt, "L", true}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
