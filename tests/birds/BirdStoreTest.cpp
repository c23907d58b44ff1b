/*
 * Runs BirdStore against a database that each test makes for itself with BirdLoft. A save writes
 * the bird's row and then its rows in racessheet and rssheet2, which are found by the joined ring
 * "prefix-year-number". No id means a new bird, and an id names the row to change. needsSeason is
 * asked before the save, since saving a racing bird creates the very rows it looks for. Tests that
 * expect no change compare a dump of the database before and after.
 */
#include "BirdStore.h"
#include "SaveStyle.h"
#include "BirdLoft.h"
#include "BirdRules.h"
#include "CorvaneError.h"

#include "QtGtestPrinters.h"
#include <gtest/gtest.h>

namespace {

// The colour is in lower case so that a "BB" in the results shows the save's upper-casing. Sex
// index 0 is stored as "C", and fields not set here keep the record's defaults.
BirdRecord bird(const QString& prefix, const QString& year, const QString& number, int status) {
    BirdRecord b;
    b.prefix = prefix;
    b.ringYear = year;
    b.number = number;
    b.statusIndex = status;
    b.sexIndex = 0;
    b.color = "bb";
    return b;
}

TEST(BirdStore, NewRacingBirdGetsOneRowInEachSheet) {
    BirdLoft loft;
    const BirdRecord b = bird("GB", "24", "101", BirdRules::stRacing);
    // True because a racing bird without sheet rows needs a season to create them under; once
    // saved, the same question gives false.
    EXPECT_TRUE(BirdStore::needsSeason(loft.db, b));
    const qint64 id = BirdStore::save(loft.db, b, std::nullopt, "2024");
    // A row reads season, flag, colour, sex. Racing has no flag, so the second part is null.
    EXPECT_EQ(loft.sheetRows("racessheet", "GB-24-101"), QStringList{"2024|<null>|BB|C"});
    EXPECT_EQ(loft.sheetRows("rssheet2", "GB-24-101"), QStringList{"2024|<null>|BB|C"});
    EXPECT_EQ(loft.birdValue(id, "color").toString(), "BB");
    // A sire left unset is stored as "--", not as an empty text.
    EXPECT_EQ(loft.birdValue(id, "sire").toString(), "--");
    EXPECT_EQ(loft.birdValue(id, "picture1").toString(), "c:\\");
    EXPECT_EQ(loft.birdValue(id, "lostfrom").toString(), "");
    EXPECT_FALSE(BirdStore::needsSeason(loft.db, b));
}

TEST(BirdStore, NewStockBirdNeedsNoSeasonAndGetsNoRows) {
    BirdLoft loft;
    const BirdRecord b = bird("GB", "24", "102", BirdRules::stStock);
    EXPECT_FALSE(BirdStore::needsSeason(loft.db, b));
    // An empty season is accepted because a stock bird gets no sheet rows.
    const qint64 id = BirdStore::save(loft.db, b, std::nullopt, {});
    EXPECT_EQ(loft.count("select count(*) from racessheet"), 0);
    EXPECT_EQ(loft.count("select count(*) from rssheet2"), 0);
    // A new bird's note has no leading blank, unlike the " Injured" an edit appends below.
    EXPECT_EQ(loft.birdValue(id, "lostfrom").toString(), "Stocked");
}

TEST(BirdStore, EditedBirdSetsItsFlagsInEverySeasonOfBothSheets) {
    BirdLoft loft;
    const qint64 id = loft.addBird("GB", "20", "7", {{"status", "1"}, {"color", "RC"}, {"sex", "H"}});
    for (const QString season : {"2020", "2021"}) {
        loft.addSheetRow("racessheet", "GB-20-7", season);
        loft.addSheetRow("rssheet2", "GB-20-7", season);
    }
    loft.addSheetRow("racessheet", "GB-20-77", "2021"); // another bird's row stays
    BirdRecord b = bird("GB", "20", "7", BirdRules::stInjured);
    BirdStore::save(loft.db, b, id, {});
    EXPECT_EQ(loft.sheetRows("racessheet", "GB-20-7"), (QStringList{"2020|I|BB|C", "2021|I|BB|C"}));
    // Only the flag changes in rssheet2; colour and sex are written to racessheet alone and stay
    // empty here.
    EXPECT_EQ(loft.sheetRows("rssheet2", "GB-20-7"), (QStringList{"2020|I||", "2021|I||"}));
    // GB-20-77 begins with GB-20-7, so a match on the start of the ring would show up here.
    EXPECT_EQ(loft.sheetRows("racessheet", "GB-20-77"), QStringList{"2021|<null>||"});
    // The stored status "1" differs from injured, so the words are appended to the empty note with
    // their blank.
    EXPECT_EQ(loft.birdValue(id, "lostfrom").toString(), " Injured");

    b.statusIndex = BirdRules::stRacing;
    BirdStore::save(loft.db, b, id, {});
    // Going back to racing clears the flag to null in both seasons.
    EXPECT_EQ(loft.sheetRows("rssheet2", "GB-20-7"), (QStringList{"2020|<null>||", "2021|<null>||"}));
    b.statusIndex = BirdRules::stNone;
    BirdStore::save(loft.db, b, id, {});
    // A bird with no status is flagged "L" like a lost one, although its status is stored as "-1".
    EXPECT_EQ(loft.sheetRows("rssheet2", "GB-20-7"), (QStringList{"2020|L||", "2021|L||"}));
    EXPECT_EQ(loft.birdValue(id, "status").toString(), "-1");
}

TEST(BirdStore, RacingBirdWithARacingSheetRowOnlyGetsTheArrivalRow) {
    BirdLoft loft;
    const qint64 id = loft.addBird("NL", "21", "5", {{"status", "1"}});
    loft.addSheetRow("racessheet", "NL-21-5", "2021");
    const BirdRecord b = bird("NL", "21", "5", BirdRules::stRacing);
    // One missing sheet is enough to ask for a season, even though racessheet already has a row.
    EXPECT_TRUE(BirdStore::needsSeason(loft.db, b));
    BirdStore::save(loft.db, b, id, "2023");
    // The season 2023 is used only for the new rssheet2 row; racessheet keeps its 2021 row and
    // gets no second one.
    EXPECT_EQ(loft.sheetRows("racessheet", "NL-21-5"), QStringList{"2021|<null>|BB|C"});
    EXPECT_EQ(loft.sheetRows("rssheet2", "NL-21-5"), QStringList{"2023|<null>|BB|C"});
}

// A ring changed while editing: the old ring's rows stay as they were; the flags and the row check
// follow the new ring, so the racing bird gets rows under it.
TEST(BirdStore, ChangedRingLeavesTheOldRowsAndGetsNewOnes) {
    BirdLoft loft;
    const qint64 id = loft.addBird("GB", "20", "7", {{"status", "1"}});
    loft.addSheetRow("racessheet", "GB-20-7", "2021", "S");
    loft.addSheetRow("rssheet2", "GB-20-7", "2021", "S");
    const BirdRecord b = bird("GB", "20", "8", BirdRules::stRacing);
    // The stored ring has rows in both sheets, but the question is about GB-20-8, which has none.
    EXPECT_TRUE(BirdStore::needsSeason(loft.db, b, id));
    BirdStore::save(loft.db, b, id, "2024");
    // Still "S" with empty colour and sex, so the save did not touch the old ring's rows.
    EXPECT_EQ(loft.sheetRows("racessheet", "GB-20-7"), QStringList{"2021|S||"});
    EXPECT_EQ(loft.sheetRows("rssheet2", "GB-20-7"), QStringList{"2021|S||"});
    EXPECT_EQ(loft.sheetRows("racessheet", "GB-20-8"), QStringList{"2024|<null>|BB|C"});
    EXPECT_EQ(loft.sheetRows("rssheet2", "GB-20-8"), QStringList{"2024|<null>|BB|C"});
    EXPECT_EQ(loft.birdValue(id, "number").toString(), "8");
    // The numeric copy has to follow the ring number whenever that is a whole number.
    EXPECT_EQ(loft.birdValue(id, "ringnoNum").toInt(), 8);
}

TEST(BirdStore, SaveWritesTheLoadedRowAndReadsItsStoredStatus) {
    BirdLoft loft;
    const qint64 first = loft.addBird("A", "20", "1", {{"status", "1"}, {"lostfrom", "Flown 300"}});
    const qint64 second = loft.addBird("A", "20", "2", {{"status", "0"}, {"lostfrom", "keep"}});
    // The first bird's stored status "1" makes lost a change, so words are added. Had the second
    // bird's "0" been read instead, the note would have stayed "Flown 300".
    BirdStore::save(loft.db, bird("A", "20", "1", BirdRules::stLost), first, {});
    EXPECT_EQ(loft.birdValue(first, "lostfrom").toString(), "Flown 300 Lost Toss");
    EXPECT_EQ(loft.birdValue(second, "lostfrom").toString(), "keep");
    EXPECT_EQ(loft.birdValue(second, "status").toString(), "0");
    // Saving with an id updates the row and must not insert another one.
    EXPECT_EQ(loft.count("select count(*) from birds"), 2);
}

TEST(BirdStore, StatusNoteThroughASeriesOfSaves) {
    BirdLoft loft;
    const qint64 id = loft.addBird("A", "20", "1", {{"status", "1"}, {"lostfrom", ""}});
    // Starting from "1", the first loss adds " Lost Toss", the two racing saves add nothing, and
    // the second loss adds it again. The season is passed each time because the first racing save
    // has to create sheet rows.
    for (int status : {BirdRules::stLost, BirdRules::stRacing, BirdRules::stRacing, BirdRules::stLost})
        BirdStore::save(loft.db, bird("A", "20", "1", status), id, "2020");
    EXPECT_EQ(loft.birdValue(id, "lostfrom").toString(), " Lost Toss Lost Toss");
    BirdStore::save(loft.db, bird("A", "20", "1", BirdRules::stSpecialRace), id, {});
    EXPECT_EQ(loft.birdValue(id, "lostfrom").toString(), "Special Race");
}

TEST(BirdStore, EditingABirdThatIsGoneWritesNothing) {
    BirdLoft loft;
    const QString before = loft.dump();
    // The loft is empty, so id 99 matches no row. The save must throw and not fall back to
    // inserting a new bird.
    EXPECT_THROW(BirdStore::save(loft.db, bird("A", "20", "1", BirdRules::stLost), 99, {}), CorvaneError);
    EXPECT_EQ(loft.dump(), before);
}

struct RingNoCase {
    const char* name;
    QString number;
    // A null stands for a number text that gives no numeric value.
    QVariant expected; // for a new bird; an edit keeps 42 where this is null
};

class RingNoNum : public ::testing::TestWithParam<RingNoCase> {};

TEST_P(RingNoNum, OnlyAWhole32BitNumberIsWritten) {
    const auto& c = GetParam();
    BirdLoft loft;
    const qint64 fresh =
        BirdStore::save(loft.db, bird("X", "24", c.number, BirdRules::stStock), std::nullopt, {});
    EXPECT_EQ(loft.birdValue(fresh, "ringnoNum"), c.expected);
    // Another prefix keeps this ring apart from the new bird's; 42 is the value an edit may have
    // to preserve.
    const qint64 old = loft.addBird("Y", "24", "42", {{"ringnoNum", 42}});
    BirdStore::save(loft.db, bird("Y", "24", c.number, BirdRules::stStock), old, {});
    // Text that is no number does not clear the column: changing "42" to "12A" leaves 42, while a
    // new bird with "12A" gets null. "-5" replaces it in both.
    EXPECT_EQ(loft.birdValue(old, "ringnoNum"), c.expected.isNull() ? QVariant(qint64(42)) : c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, RingNoNum,
                         ::testing::Values(RingNoCase{"Plain", "123", qint64(123)},
                                           RingNoCase{"Negative", "-5", qint64(-5)},
                                           RingNoCase{"TrailingLetter", "12A", QVariant()},
                                           RingNoCase{"Empty", "", QVariant()},
                                           RingNoCase{"PastThirtyTwoBits", "99999999999", QVariant()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BirdStore, QuotesAndSemicolonsRoundTrip) {
    BirdLoft loft;
    // Each part carries characters that mean something in SQL, so the test would break if values
    // were pasted into a statement instead of bound to it.
    BirdRecord b = bird("GB\"24", "2'4", "1;--", BirdRules::stRacing);
    b.breeder = "O'Neill";
    b.notes = "a \"note\"; -- not a comment";
    const qint64 id = BirdStore::save(loft.db, b, std::nullopt, "2024");
    EXPECT_EQ(loft.birdValue(id, "prefix").toString(), "GB\"24");
    EXPECT_EQ(loft.birdValue(id, "breeder").toString(), "O'Neill");
    EXPECT_EQ(loft.birdValue(id, "notes").toString(), b.notes);
    // The joined ring used by the sheets keeps these characters too, and the delete below must
    // find the row by it.
    EXPECT_EQ(loft.sheetRows("racessheet", "GB\"24-2'4-1;--").size(), 1);
    BirdStore::remove(loft.db, "GB\"24", "2'4", "1;--");
    EXPECT_EQ(loft.count("select count(*) from birds"), 0);
    EXPECT_EQ(loft.count("select count(*) from racessheet"), 0);
}

TEST(BirdStore, RingHeldByAnotherComparesExactly) {
    BirdLoft loft;
    const qint64 id = loft.addBird("NL", "20", "1");
    EXPECT_TRUE(BirdStore::ringHeldByAnother(loft.db, "NL", "20", "1", std::nullopt));
    // The bird being edited does not count as another holder of its own ring.
    EXPECT_FALSE(BirdStore::ringHeldByAnother(loft.db, "NL", "20", "1", id));
    // Case matters: "nl" is a different ring from "NL".
    EXPECT_FALSE(BirdStore::ringHeldByAnother(loft.db, "nl", "20", "1", std::nullopt));
    EXPECT_FALSE(BirdStore::ringHeldByAnother(loft.db, "NL", "20", "10", std::nullopt));
    loft.addBird("BE", "", "5");
    EXPECT_TRUE(BirdStore::ringHeldByAnother(loft.db, "BE", "", "5", std::nullopt));
    // A stored NULL part is an empty part; the parts are compared one by one, not joined.
    loft.db.ExecSQL("insert into birds (prefix, number) values ('DE', '6')");
    EXPECT_TRUE(BirdStore::ringHeldByAnother(loft.db, "DE", "", "6", std::nullopt));
    // The NULL year matches an empty one, but number "6" does not match an empty number.
    EXPECT_FALSE(BirdStore::ringHeldByAnother(loft.db, "DE", "", "", std::nullopt));
    loft.addBird("FR", "20-1", "5");
    EXPECT_TRUE(BirdStore::ringHeldByAnother(loft.db, "FR", "20-1", "5", std::nullopt));
    // Joined, both rings would read "FR-20-1-5"; compared part by part, year "20-1" is not "20".
    EXPECT_FALSE(BirdStore::ringHeldByAnother(loft.db, "FR", "20", "1-5", std::nullopt));
}

// Rings an older loft stored with pasted direction controls, invisible characters or an accent
// apart: the flyer types them plainly, and they are the same rings. Case still tells rings apart.
struct StoredRingCase {
    const char* name;
    const char* prefix;
    const char* number;
    const char* typedPrefix;
    bool held;
};

class StoredRings : public ::testing::TestWithParam<StoredRingCase> {};

TEST_P(StoredRings, AreHeldAsAFieldWouldStoreThem) {
    BirdLoft loft;
    const StoredRingCase& c = GetParam();
    loft.addBird("NL", "20", "1"); // a plain ring before it in the index
    const qint64 id = loft.addBird(QString::fromUtf8(c.prefix), "20", QString::fromUtf8(c.number));
    const QString typed = QString::fromUtf8(c.typedPrefix);
    EXPECT_EQ(BirdStore::ringHeldByAnother(loft.db, typed, "20", "602", std::nullopt), c.held);
    // With the bird's own id the answer is false in each case, including those where its ring
    // matches what was typed.
    EXPECT_FALSE(BirdStore::ringHeldByAnother(loft.db, typed, "20", "602", id)) << "the bird itself";
}

// A followed by U+0301 and the single letter U+00C1 are the same accented letter, so they match
// whichever side is stored. Direction controls, a byte order mark and a zero width space are
// ignored. U+0300 is another accent, so that ring differs, and the joiner U+200D is kept as part
// of the ring although it cannot be seen.
INSTANTIATE_TEST_SUITE_P(
    BirdStore, StoredRings,
    ::testing::Values(StoredRingCase{"AccentApart", "THA\u0301P", "602", "TH\u00C1P", true},
                      StoredRingCase{"TypedWithTheAccentApart", "TH\u00C1P", "602", "THA\u0301P", true},
                      StoredRingCase{"OverrideAroundThePrefix", "\u202ENSW\u202C", "602", "NSW", true},
                      StoredRingCase{"IsolateAndMarkInThePrefix", "\u2067NSW\u2069\u200F", "602", "NSW", true},
                      StoredRingCase{"ByteOrderMarkBeforeTheNumber", "NSW", "\uFEFF602", "NSW", true},
                      StoredRingCase{"ZeroWidthSpaceInTheNumber", "NSW", "60\u200B2", "NSW", true},
                      StoredRingCase{"OtherCase", "tha\u0301p", "602", "TH\u00C1P", false},
                      StoredRingCase{"OtherLetter", "THA\u0300P", "602", "TH\u00C1P", false},
                      StoredRingCase{"JoinerIsALetterOfTheRing", "NS\u200DW", "602", "NSW", false}),
    [](const auto& info) { return std::string(info.param.name); });

// An old bird edited without touching its ring keeps the ring as stored: its spreadsheet rows
// follow its status under that ring, and no rows or season question come for a new one.
TEST(BirdStore, EditLeavingAnOlderRingAsItWasKeepsItsStoredForm) {
    BirdLoft loft;
    // Two spellings of one ring: the stored one has the accent as a separate character, the typed
    // one has a single accented letter.
    const QString old = QString::fromUtf8("THA\u0301P"), typed = QString::fromUtf8("TH\u00C1P");
    const qint64 id = loft.addBird(old, "20", "6", {{"status", "1"}});
    loft.addSheetRow("racessheet", old + "-20-6", "2020");
    loft.addSheetRow("rssheet2", old + "-20-6", "2020");
    const BirdRecord racing = bird(typed, "20", "6", BirdRules::stRacing);
    // Gives back the joined ring in its stored spelling, because what was typed means the same
    // ring.
    EXPECT_EQ(BirdStore::keptRing(loft.db, racing, id, SaveStyle::registerSave()), old + "-20-6");
    // The rows are found under the stored spelling. Looking for the typed one would find none and
    // ask for a season.
    EXPECT_FALSE(BirdStore::needsSeason(loft.db, racing, id));
    BirdStore::save(loft.db, bird(typed, "20", "6", BirdRules::stStock), id, {});
    // A binary comparison tells the two spellings apart, so this proves the prefix was not
    // rewritten.
    EXPECT_EQ(loft.count("select count(*) from birds where prefix = ? collate binary", {old}), 1);
    EXPECT_EQ(loft.sheetRows("racessheet", old + "-20-6"), QStringList{"2020|S|BB|C"});
    EXPECT_EQ(loft.sheetRows("rssheet2", old + "-20-6"), QStringList{"2020|S||"});
    // Still one row: the stock save flagged the old row and added none under the typed spelling.
    EXPECT_EQ(loft.count("select count(*) from racessheet"), 1);

    // A ring the flyer changes is written as typed.
    const BirdRecord renumbered = bird(typed, "20", "7", BirdRules::stStock);
    // A new number makes it another ring, so nothing is kept and even the unchanged prefix is then
    // stored in its typed spelling.
    EXPECT_FALSE(BirdStore::keptRing(loft.db, renumbered, id, SaveStyle::registerSave()));
    BirdStore::save(loft.db, renumbered, id, {});
    EXPECT_EQ(loft.count("select count(*) from birds where prefix = ? collate binary and number = '7'", {typed}), 1);
}

TEST(BirdStore, DeleteRemovesTheBirdAndItsSheetRowsOnly) {
    BirdLoft loft;
    loft.addBird("GB", "20", "7");
    // Near matches that must survive: one differs only in case, the next only by a longer number.
    loft.addBird("gb", "20", "7");
    loft.addBird("GB", "20", "70");
    loft.addSheetRow("racessheet", "GB-20-7", "2020");
    loft.addSheetRow("rssheet2", "GB-20-7", "2021");
    loft.addSheetRow("rssheet2", "GB-20-70", "2021");
    loft.db.ExecSQL("insert into RACEENTRY (prefix, ringyear, ringno) values ('GB', '20', '7')");
    loft.db.ExecSQL("insert into PAIRS (season, COCK, HEN) values ('2021', 'GB-20-7', 'X-1-2')");
    BirdStore::remove(loft.db, "GB", "20", "7");
    EXPECT_EQ(loft.count("select count(*) from birds"), 2);
    EXPECT_EQ(loft.count("select count(*) from birds where prefix = 'gb' collate binary"), 1);
    EXPECT_EQ(loft.count("select count(*) from racessheet"), 0);
    EXPECT_EQ(loft.sheetRows("rssheet2", "GB-20-70").size(), 1);
    // Race entries and pairs that name the deleted ring stay, as the delete covers only the bird
    // and the two sheets.
    EXPECT_EQ(loft.count("select count(*) from RACEENTRY"), 1);
    EXPECT_EQ(loft.count("select count(*) from PAIRS"), 1);
}

// A failure in the last statement of each change leaves every table as it was.
TEST(BirdStore, FailureInTheLastStatementWritesNothing) {
    BirdLoft loft;
    const qint64 id = loft.addBird("GB", "20", "7", {{"status", "2"}, {"lostfrom", "Stocked"}});
    loft.addSheetRow("racessheet", "GB-20-7", "2020", "S");
    // These triggers fire once per row, so the update and the delete can fail only if the bird has
    // a row here.
    loft.addSheetRow("rssheet2", "GB-20-7", "2020", "S");
    // Each trigger aborts a write to rssheet2. Since that table comes last, the earlier statements
    // have already run and must be undone.
    loft.db.ExecSQL(
        "create trigger fail_insert before insert on rssheet2 begin select raise(abort, 'injected'); end");
    loft.db.ExecSQL(
        "create trigger fail_update before update on rssheet2 begin select raise(abort, 'injected'); end");
    loft.db.ExecSQL(
        "create trigger fail_delete before delete on rssheet2 begin select raise(abort, 'injected'); end");
    // Taken after the triggers and rows are in place, so the comparisons below see only what the
    // failed changes left behind.
    const QString before = loft.dump();

    // A new racing bird: its rssheet2 row is the last statement.
    EXPECT_THROW(BirdStore::save(loft.db, bird("NEW", "24", "1", BirdRules::stRacing), std::nullopt, "2024"),
                 CorvaneError);
    EXPECT_EQ(loft.dump(), before);
    // An edit: the rssheet2 flags come last.
    EXPECT_THROW(BirdStore::save(loft.db, bird("GB", "20", "7", BirdRules::stLost), id, {}), CorvaneError);
    EXPECT_EQ(loft.dump(), before);
    // A delete: the rssheet2 rows go last.
    EXPECT_THROW(BirdStore::remove(loft.db, "GB", "20", "7"), CorvaneError);
    EXPECT_EQ(loft.dump(), before);
    // A transaction left open would draw later work on this connection into the failed change.
    EXPECT_FALSE(loft.db.inTransaction());
}

} // namespace
