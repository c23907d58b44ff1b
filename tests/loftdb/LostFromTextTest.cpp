/*
 * Checks the text lostFromText() builds for a bird from its status code, the distances it came
 * home from and its lost entry. The table of cases runs through the form that returns an optional;
 * a second test sends similar records through the form that fills a caller's buffer and returns
 * whether there is a note. Both forms must throw CorvaneError on a home distance that is not a
 * number.
 */
#include "CorvaneError.h"
#include "LostFromText.h"
#include "QtGtestPrinters.h"
#include <gtest/gtest.h>

namespace {

struct NoteCase {
    const char* name;
    BirdRaceRecord rec;
    std::optional<QString> note; // nullopt: the note stays the status code
};

void PrintTo(const NoteCase& c, std::ostream* os) { *os << c.name; }

class LostFromTextTest : public ::testing::TestWithParam<NoteCase> {};

TEST_P(LostFromTextTest, BuildsTheNote) {
    // Comparing optionals keeps "no note" apart from a note that is empty or one blank.
    EXPECT_EQ(lostFromText(GetParam().rec), GetParam().note);
}

const QStringList none;

// The fields are status code, home distances, whether there is a lost entry, and its race point. A
// bird with distances starts with "Flown" and the longest one; as text "90" would beat "1000", as
// numbers 1000 wins. The status text follows, and status 1 adds nothing there, though alone it
// gives one blank. A lost entry counts for status 1 once the bird has flown, but not for a stock
// bird that never came home.
INSTANTIATE_TEST_SUITE_P(
    Notes, LostFromTextTest,
    ::testing::Values(
        // Never came home from a race.
        NoteCase{"DeadNotFlown", {"6", none, false, {}}, QString("Died/Culled")},
        NoteCase{"SpecialRace", {"8", none, false, {}}, QString("Special Race")},
        NoteCase{"LoanedTo", {"9", none, false, {}}, QString("Loaned to")},
        NoteCase{"Stocked", {"2", none, false, {}}, QString("Stocked")},
        NoteCase{"Injured", {"7", none, false, {}}, QString("Injured")},
        NoteCase{"SoldGifted", {"3", none, false, {}}, QString("Sold/Gifted")},
        NoteCase{"RacingIsOneBlank", {"1", none, false, {}}, QString(" ")},
        NoteCase{"OnLoanFromIsOneBlank", {"10", none, false, {}}, QString(" ")},
        NoteCase{"ReferenceKeepsItsCode", {"11", none, false, {}}, std::nullopt},
        NoteCase{"UnallocatedKeepsItsCode", {"12", none, false, {}}, std::nullopt},
        NoteCase{"LostInATrainingToss", {"0", none, false, {}}, QString("Lost Toss")},
        NoteCase{"LostInARace", {"0", none, true, "Albury"}, QString("Lost Albury")},
        NoteCase{"LostInARaceNoLongerInTheCalendar", {"0", none, true, {}}, QString("Lost ")},
        // A stock bird's lost entry does not matter while it never came home.
        NoteCase{"StockWithLostEntryNotFlown", {"2", none, true, "Albury"}, QString("Stocked")},
        // Came home from races: the longest distance, compared as numbers.
        NoteCase{"FlownStocked", {"2", {"300", "500"}, false, {}}, QString("Flown 500 Stocked")},
        NoteCase{"LongestByNumberNotText", {"1", {"90", "500", "1000"}, false, {}}, QString("Flown 1000")},
        NoteCase{"FlownThenLostInARace", {"0", {"300"}, true, "Tamworth"}, QString("Flown 300 Lost Tamworth")},
        NoteCase{"FlownThenLostInAToss", {"0", {"300"}, false, {}}, QString("Flown 300 Lost Toss")},
        NoteCase{"FlownDead", {"6", {"150"}, false, {}}, QString("Flown 150 Died/Culled")},
        NoteCase{"FlownLoanedTo", {"9", {"150"}, false, {}}, QString("Flown 150 Loaned to")},
        NoteCase{"FlownInjured", {"7", {"150"}, false, {}}, QString("Flown 150 Injured")},
        NoteCase{"FlownSold", {"3", {"150"}, false, {}}, QString("Flown 150 Sold/Gifted")},
        NoteCase{"FlownRacingLostLater", {"1", {"150"}, true, "Albury"}, QString("Flown 150 Lost Albury")},
        NoteCase{"ZeroDistancesStayZero", {"1", {"0"}, false, {}}, QString("Flown 0")}),
    [](const auto& info) { return std::string(info.param.name); });

// The pass over a register writes each note into one buffer: the same notes, and once the buffer
// has grown no allocation from bird to bird.
TEST(LostFromText, NotesWrittenIntoOneBufferAreTheSame) {
    QString note;
    note.reserve(64);
    // Kept to compare after each bird: the same address means the note was written in place. The
    // 64 characters reserved are more than any note here needs.
    const QChar* buffer = note.constData();
    for (const NoteCase& c : {NoteCase{"", {"0", none, true, "Albury"}, QString("Lost Albury")},
                              NoteCase{"", {"2", {"300", "0500"}, false, {}}, QString("Flown 0500 Stocked")},
                              NoteCase{"", {"12", none, false, {}}, std::nullopt},
                              NoteCase{"", {"1", {""}, false, {}}, std::nullopt},
                              NoteCase{"", {"0", {"300", "1000"}, true, "Hay"}, QString("Flown 1000 Lost Hay")}}) {
        const QString distances = c.rec.homeDistances.join(DistanceSeparator);
        // The flag is needed because an empty list and a list holding one empty string both join
        // to "". The first means never home, the second is a bad distance that must throw.
        const BirdRaceView bird{c.rec.status, !c.rec.homeDistances.isEmpty(), distances, c.rec.lost,
                                c.rec.lostRacePoint};
        if (c.rec.homeDistances == QStringList{""}) {
            EXPECT_THROW(lostFromText(bird, note), CorvaneError);
            continue;
        }
        // When there is no note only the return value is checked, not what the buffer holds.
        EXPECT_EQ(lostFromText(bird, note), c.note.has_value());
        if (c.note)
            EXPECT_EQ(note, *c.note);
        EXPECT_EQ(note.constData(), buffer);
    }
}

TEST(LostFromText, HomeDistanceThatIsNotANumberFails) {
    // The first distance is valid, so a bad one later in the list must be noticed too.
    EXPECT_THROW(lostFromText({"1", {"300", "abc"}, false, {}}), CorvaneError);
    EXPECT_THROW(lostFromText({"1", {""}, false, {}}), CorvaneError);
}

} // namespace
