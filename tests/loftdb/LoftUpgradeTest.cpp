/*
 * Runs LoftUpgrade on lofts of the oldest layout and on finished lofts whose stored version has
 * been set back, then checks layout, rows and the steps that ran. A test usually puts rows in,
 * calls upgradeFully() or upgrade(), and reads the result through value(), values() or dump().
 * Writing params.ver is how a test chooses which steps run again, because the ladder starts from
 * that value. Rows that need the old layout, such as race entries with a packed entry column, have
 * to go in before the first upgrade.
 */
#include "UpgradeFixture.h"
#include <gtest/gtest.h>

namespace {

// Both ends are included: numbered("POOL", 1, 3) gives POOL1, POOL2, POOL3. The list is empty when
// from is greater than to.
QStringList numbered(const QString& stem, int from, int to) {
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << stem + QString::number(n);
    return out;
}

// Every table of the current layout with every column it must have.
struct TableColumns {
    const char* table;
    QStringList columns;
};

QList<TableColumns> currentLayout() {
    // Both sheets share this list of 69 columns: 3 in front, race1 to race60, and 6 behind.
    const QStringList sheet = QStringList{"xkey", "bird", "season"} + numbered("race", 1, 60) +
                              QStringList{"Lost", "team", "color", "sex", "sire", "dam"};
    // The lists must be complete and free of repeats, because the layout test compares their
    // length with the real column count. POOL stands beside its numbered columns, which run to 11
    // in RACEENTRY but only to 10 in raceorder.
    return {
        {"params", {"NAME", "ADDRESS1", "ADDRESS2", "LOFTNAME", "CLUB", "email", "rbrdist", "rbrraces", "rbrclock",
                    "rbragg", "ver", "esheet", "esheetorder", "pw", "ssAll", "phone"}},
        {"BIRDS", {"prefix", "ringyear", "number", "color", "sex", "strain", "sire", "dam", "status", "notes",
                   "Eyenotes", "Layed", "Hatched", "picture", "eyepicture1", "eyepicture2", "xkey", "team", "picture1",
                   "eyepicture3", "eyepicture4", "breeder", "picture4", "picture5", "lostfrom", "ringnoNum",
                   "birdname", "notesped", "shortpednotes"}},
        {"birdstat", {"xkey", "status"}},
        {"COLOR", {"COLOR"}},
        {"PAIRS", {"season", "boxno", "COCK", "HEN", "NOTES", "layed", "hatched"}},
        {"races", {"xkey", "racepoint", "racedate", "season", "birds", "winner", "winvelocity", "distance", "ssno",
                   "conditions", "notes", "ssCurr", "ssgo"}},
        {"RACEENTRY", QStringList{"xkey", "season", "racepoint", "status", "points", "result", "distance", "ringno",
                                  "prefix", "ringyear", "color", "sex", "racedate", "raceno", "sect", "fed", "POOL"} +
                          numbered("POOL", 1, 11) + QStringList{"velocity", "breeder"}},
        {"raceorder", QStringList{"xkey", "prefix", "ringyear", "ringno", "color", "sex", "POOL"} +
                          numbered("POOL", 1, 10) + QStringList{"breeder"}},
        {"raceteams", {"xkey", "team", "status"}},
        {"racessheet", sheet},
        {"rssheet2", sheet},
        {"TRAINING", {"ID", "TRAINDATE", "season", "point", "distance", "number", "lost", "notes"}},
        {"medication", {"xkey", "season", "medication", "meddate", "notes"}},
        {"CONTACTDB", {"NAME", "ADDRESS1", "ADDRESS2", "PHONE", "MOBILE", "FAX", "EMAIL", "NOTES"}},
        {"duplicateNo", {"xkey", "prefix", "ringyear", "ringno", "xNo"}},
    };
}

TEST_F(UpgradeTest, TemplateOpenedOnceReachesTheCurrentLayout) {
    upgradeFully();
    EXPECT_EQ(ladderSteps(), QStringList({"3.00", "3.00011", "3.00012", "3.00013", "3.00020", "3.00021", "3.00027", "4.05"}));
    for (const TableColumns& t : currentLayout()) {
        const QStringList present = JetSchema::columnNames(db, t.table);
        for (const QString& column : t.columns)
            EXPECT_TRUE(present.contains(column, Qt::CaseInsensitive)) << t.table << "." << column.toStdString();
        // Every listed column was found above, so an equal count means the table has no column
        // beyond the list. A column added by a new step must therefore be added to currentLayout()
        // too.
        EXPECT_EQ(present.size(), t.columns.size()) << t.table << ": " << present.join(",").toStdString();
    }
    EXPECT_FALSE(JetSchema::tableExists(db, "raceentry2"));
    EXPECT_FALSE(JetSchema::tableExists(db, "med2"));
    // The order matters: a bird's status code is one less than the key of its name, so code 0 is
    // LOST at key 1 and code 12 is UNALLOCATED at key 13.
    EXPECT_EQ(values("SELECT status FROM birdstat ORDER BY xkey"),
              QStringList({"LOST", "RACING", "STOCK", "SOLD", "N/A", "BORROWED", "DEAD", "INJURED", "SPECIAL RACE",
                           "ON LOAN TO", "ON LOAN FROM", "REFERENCE", "UNALLOCATED"}));
    // Sorted as text, 10 would come before 2, so this order also shows that the keys sort as
    // numbers.
    EXPECT_EQ(values("SELECT xkey FROM birdstat ORDER BY xkey"),
              QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"}));
    EXPECT_EQ(value("SELECT esheetorder FROM params"), "0");
    // The template's colours take their codes.
    EXPECT_EQ(values("SELECT color FROM color WHERE color IN ('BLUE BAR', 'BB', 'CHOC')"), QStringList({"BB", "CHOC"}));
}

TEST_F(UpgradeTest, ColumnsKeepTheirSizes) {
    upgradeFully();
    // Thirty characters is the widest note lostfrom takes; the next statement tries one more and
    // must be refused rather than cut short.
    exec("INSERT INTO BIRDS (prefix, ringyear, number, lostfrom) VALUES ('A', '2005', '1', ?)", {QString(30, 'x')});
    EXPECT_THROW(exec("UPDATE BIRDS SET lostfrom=?", {QString(31, 'x')}), CorvaneError);
    EXPECT_THROW(exec("UPDATE params SET esheetorder='123'"), CorvaneError);
    EXPECT_THROW(exec("INSERT INTO racessheet (bird, race60) VALUES ('A-2005-1', 'XXXX')"), CorvaneError);
    // A status with code 12 finds its name through the key.
    EXPECT_EQ(value("SELECT s.status FROM birdstat s WHERE s.xkey = 12 + 1"), "UNALLOCATED");
}

TEST_F(UpgradeTest, SecondOpenChangesNothing) {
    fillOldLoft();
    upgradeFully();
    const QString before = dump();
    const LoftUpgrade::Outcome again = upgrade();
    EXPECT_TRUE(again.finished);
    // An equal dump could also come from steps that ran and found nothing to do; the empty list
    // shows that none ran. ladderSteps() covers the latest run only, or the steps of the first
    // upgrade would still be in it.
    EXPECT_EQ(ladderSteps(), QStringList());
    expectSameDump(dump(), before);
}

// A loft left at each version by an older release runs the steps above it, which find their work
// done where they ran before, and ends at the current layout.
struct StoredVersionCase {
    const char* name;
    // Text written to params.ver before the upgrade under test.
    const char* stored;
    QStringList steps;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const StoredVersionCase& c, std::ostream* os) { *os << c.name; }

// UpgradeTest is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class StoredVersionTest : public UpgradeTest, public ::testing::WithParamInterface<StoredVersionCase> {};

TEST_P(StoredVersionTest, RunsTheStepsAboveIt) {
    fillOldLoft();
    upgradeFully();
    // Step 3.00020 copies the birds' colours into the sheets again, now that they are codes.
    exec("UPDATE params SET ver='3.00013'");
    ASSERT_TRUE(upgrade().finished);
    // The baseline has to follow the second pass. Taken before it, the sheets could still hold
    // long colour names, and the cases that repeat step 3.00020 would differ from it.
    const QString upgraded = dump();
    // Only the version goes back; tables and rows stay as finished, so each repeated step meets
    // its own earlier result.
    exec("UPDATE params SET ver=?", {QString(GetParam().stored)});
    const LoftUpgrade::Outcome outcome = upgrade();
    EXPECT_TRUE(outcome.finished) << outcome.error.toStdString();
    EXPECT_EQ(ladderSteps(), GetParam().steps);
    EXPECT_EQ(version(), "4.05");
    // The steps found their work done: the same tables, columns and rows.
    expectSameDump(dump(), upgraded);
}

const QStringList afterBase{"3.00011", "3.00012", "3.00013", "3.00020", "3.00021", "3.00027", "4.05"};

INSTANTIATE_TEST_SUITE_P(
    Versions, StoredVersionTest,
    ::testing::Values(StoredVersionCase{"V2", "2", QStringList{"3.00"} + afterBase},
                      StoredVersionCase{"V300", "3.00", afterBase},
                      StoredVersionCase{"V300011", "3.00011", afterBase},
                      StoredVersionCase{"V300012", "3.00012", afterBase.mid(1)},
                      StoredVersionCase{"V300013", "3.00013", afterBase.mid(2)},
                      StoredVersionCase{"V300020", "3.00020", afterBase.mid(3)},
                      StoredVersionCase{"V300021", "3.00021", {"3.00027", "4.05"}},
                      StoredVersionCase{"V300027", "3.00027", {"4.05"}},
                      StoredVersionCase{"V405", "4.05", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpgradeTest, RingNumbersAreSetWhereTheNumberIsANumber) {
    fillOldLoft();
    upgradeFully();
    exec("UPDATE BIRDS SET ringnoNum=NULL");
    // The 7 is a marker. It must survive, which shows that a number with a letter in it is
    // skipped; had the value been left NULL, skipping and clearing would look the same.
    exec("UPDATE BIRDS SET ringnoNum=7 WHERE number='12A'");
    exec("INSERT INTO BIRDS (prefix, ringyear, number) VALUES ('NSW', '2006', '0042')");
    // Set back this far, the upgrade fills the numbers again. '0042' becomes 42, without its
    // leading zeros.
    exec("UPDATE params SET ver='3.00020'");
    ASSERT_TRUE(upgrade().finished);
    EXPECT_EQ(values("SELECT ringnoNum FROM BIRDS ORDER BY xkey"), QStringList({"123", "124", "125", "7", "126", "42"}));
}

// A colour longer than the sheets' column stops the copy of step 3.00020 at that bird's row: the
// rows before it take their bird's values, the rest and the arrival sheet keep theirs.
TEST_F(UpgradeTest, SheetCopyStopsAtAColourTooLongForTheSheet) {
    // The birds go in before the first upgrade with status 1, so that upgrade enters them in both
    // sheets with colour DC.
    exec("INSERT INTO BIRDS (prefix, ringyear, number, status, color) VALUES "
         "('A', '2005', '1', '1', 'DC'), ('A', '2005', '2', '1', 'DC'), ('A', '2005', '3', '1', 'DC')");
    upgradeFully();
    exec("UPDATE BIRDS SET color='RC'");
    exec("UPDATE BIRDS SET color='PIED GRIZZLE WHITE FLIGHT' WHERE number='2'");
    // Runs step 3.00020 again, now that register and sheets disagree on all three birds.
    exec("UPDATE params SET ver='3.00013'");
    // A copy that stops early does not fail the upgrade: the run still finishes and the version
    // still reaches 4.05.
    ASSERT_TRUE(upgrade().finished);
    EXPECT_EQ(version(), "4.05");
    // Bird 3 also has RC in the register, which would fit. That its row still says DC shows that
    // the copy stopped at bird 2 and did not just pass over it.
    EXPECT_EQ(values("SELECT bird || ' ' || color FROM racessheet ORDER BY rowid"),
              QStringList({"A-2005-1 RC", "A-2005-2 DC", "A-2005-3 DC"}));
    EXPECT_EQ(values("SELECT bird || ' ' || color FROM rssheet2 ORDER BY rowid"),
              QStringList({"A-2005-1 DC", "A-2005-2 DC", "A-2005-3 DC"}));
}

// A racing bird whose colour is wider than the racing sheet's column, and whose sex is four
// characters: sub-step 24 gives the sheet what fits, the register keeps the whole values, and a loft
// of the oldest layout reaches the current layout either way its tables are made.
TEST_F(UpgradeTest, SheetTakesWhatFitsOfALongColourAndSex) {
    const QString colour = "PIED GRIZZLE WHITE FLIGHT"; // 25 characters
    exec("INSERT INTO BIRDS (prefix, ringyear, number, color, sex, status) VALUES "
         "('A', '2005', '1', ?, 'COCK', '1'), ('A', '2005', '2', 'MEALY', 'H', '1')",
         {colour});
    // Closed first so that the copied file holds the rows just inserted. Each way needs its own
    // old loft, because an upgrade changes the file in place.
    db.Close();
    const QString copy = QStringLiteral("C:\\Halvik\\Corvane\\corvan1.mdb");
    ASSERT_TRUE(QFile::copy(Paths::host(loft), Paths::host(copy)));
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "tables made at once" : "each sub-step");
        db.Open(way == 0 ? loft : copy);
        // Has to be set before upgrade(), which is the call that makes the tables.
        finalLayoutsAtOnce = way == 0;
        const LoftUpgrade::Outcome outcome = upgrade();
        EXPECT_TRUE(outcome.finished) << outcome.error.toStdString() << " in " << outcome.statement.toStdString();
        EXPECT_EQ(version(), "4.05");
        // The first 20 characters of the colour and the first of the sex are kept: COCK becomes C.
        EXPECT_EQ(values("SELECT color || '|' || sex FROM racessheet WHERE bird = 'A-2005-1'"),
                  QStringList{"PIED GRIZZLE WHITE F|C"});
        // MEALY has a code and becomes MLY. The long colour has none, so the register keeps all 25
        // characters, and COCK stays whole.
        EXPECT_EQ(values("SELECT color || '|' || sex FROM birds ORDER BY xkey"),
                  QStringList({colour + "|COCK", "MLY|H"}));
        db.Close();
    }
    // The loop ends with the switch off and the connection closed; both are set again so that the
    // test ends with its loft open.
    finalLayoutsAtOnce = true;
    db.Open(loft);
}

TEST_F(UpgradeTest, OnlyExactLongColourNamesTakeTheirCode) {
    upgradeFully();
    // The first two differ only in case: 'BLUE BAR' becomes BB, while 'Blue Bar' stays as typed.
    // BB is already a code and SILVER has none, so both stay.
    exec("INSERT INTO BIRDS (prefix, ringyear, number, color) VALUES "
         "('A', '2005', '1', 'Blue Bar'), ('A', '2005', '2', 'BLUE BAR'), ('A', '2005', '3', 'BB'), "
         "('A', '2005', '4', 'RED GRIZZLE'), ('A', '2005', '5', 'DARK CHEQUER PIED'), ('A', '2005', '6', 'SILVER')");
    exec("INSERT INTO COLOR (COLOR) VALUES ('Blue Bar'), ('PENCIL PIED')");
    // From 3.00027 only step 4.05 runs, so the colour changes below are its work.
    exec("UPDATE params SET ver='3.00027'");
    ASSERT_TRUE(upgrade().finished);
    EXPECT_EQ(values("SELECT color FROM BIRDS ORDER BY xkey"),
              QStringList({"Blue Bar", "BB", "BB", "RGZ", "DKCP", "SILVER"}));
    // The binary collation makes the match exact in case; without it a row spelled another way
    // could satisfy the check.
    EXPECT_EQ(values("SELECT COLOR FROM COLOR WHERE COLOR COLLATE BINARY IN ('Blue Bar', 'PENCIL P')"),
              QStringList({"Blue Bar", "PENCIL P"}));
}

TEST_F(UpgradeTest, StatusListKeepsThirteenNamesWhateverTheRuns) {
    upgradeFully();
    // 3.9 is no step's version but lies between 3.00027 and 4.05, and 2 goes back through the
    // whole ladder. A step that added the names again would push the count past 13.
    for (const char* stored : {"3.9", "3.00027", "2"}) {
        exec("UPDATE params SET ver=?", {QString(stored)});
        ASSERT_TRUE(upgrade().finished);
    }
    EXPECT_EQ(value("SELECT count(*) FROM birdstat"), "13");
    EXPECT_EQ(value("SELECT status FROM birdstat WHERE xkey=13"), "UNALLOCATED");
}

TEST_F(UpgradeTest, DuplicateRingsAreRemovedAndTheLoftUpgradedAgain) {
    fillOldLoft();
    upgradeFully();
    // Two more of ABC-2005-123, one of them behind a ring that differs only in case.
    exec("INSERT INTO BIRDS (prefix, ringyear, number, status, color) VALUES "
         "('abc', '2005', '123', '1', 'X'), ('ABC', '2005', '123', '1', 'Y'), ('ABC', '2005', '123', '1', 'Z')");
    // Two markers on a bird that has no duplicate: they can change only if the steps run again,
    // although the stored version is already 4.05.
    exec("UPDATE BIRDS SET lostfrom='stale', ringnoNum=NULL WHERE number='124'");
    const LoftUpgrade::Outcome outcome = upgrade();
    ASSERT_TRUE(outcome.finished) << outcome.error.toStdString();
    // The first row of the ring stays; the lower-case ring is another bird.
    EXPECT_EQ(values("SELECT prefix || ':' || ifnull(color, '') FROM BIRDS WHERE number='123' ORDER BY xkey"),
              QStringList({"ABC:BB", "abc:X"}));
    // One row for each bird removed, not for each ring, so the same ring is listed twice.
    EXPECT_EQ(values("SELECT prefix || '-' || ringyear || '-' || ringno FROM duplicateNo ORDER BY xkey"),
              QStringList({"ABC-2005-123", "ABC-2005-123"}));
    // Back through every step from 3.00: notes and ring numbers made afresh.
    EXPECT_EQ(ladderSteps(), QStringList({"3.00", "3.00011", "3.00012", "3.00013", "3.00020", "3.00021", "3.00027", "4.05"}));
    EXPECT_EQ(version(), "4.05");
    EXPECT_EQ(value("SELECT lostfrom FROM BIRDS WHERE number='124'"), "Flown 500 Stocked");
    EXPECT_EQ(value("SELECT ringnoNum FROM BIRDS WHERE number='124'"), "124");
    EXPECT_EQ(value("SELECT count(*) FROM birdstat"), "13");

    // The next open finds no duplicate and empties the list.
    ASSERT_TRUE(upgrade().finished);
    EXPECT_EQ(ladderSteps(), QStringList());
    EXPECT_EQ(value("SELECT count(*) FROM duplicateNo"), "0");
}

TEST_F(UpgradeTest, RingsThatDifferOnlyInCaseAreNotDuplicates) {
    upgradeFully();
    // The third ring differs from the second only by a trailing blank, so rings are compared
    // without folding case and without trimming.
    exec("INSERT INTO BIRDS (prefix, ringyear, number) VALUES ('abc', '2005', '1'), ('ABC', '2005', '1'), "
         "('ABC', '2005', '1 ')");
    const QString before = dump();
    ASSERT_TRUE(upgrade().finished);
    EXPECT_EQ(ladderSteps(), QStringList());
    expectSameDump(dump(), before);
}

TEST_F(UpgradeTest, QuotesInRingsAndRacePointsAreData) {
    // A doubled '' is one quote inside an SQL literal, so the number is 1'2. The first two rows
    // are the same ring, which takes the duplicate removal through the quotes as well.
    exec("INSERT INTO BIRDS (prefix, ringyear, number, status) VALUES "
         "('GB\"24', '2005', '1''2', '0'), ('GB\"24', '2005', '1''2', '0'), ('O''Neill', '2005', '7', '1')");
    // The old entry packs colour, sex, prefix, year and number, joined by dashes. These rows must
    // go in before the upgrade, since the finished table has no entry column.
    exec("INSERT INTO RACEENTRY (entry, season, racepoint, racedate, status, distance) VALUES "
         "('BB-C-GB\"24-2005-1''2', '2005', 'O''Neill\"s Farm', '2005-04-02', 'Lost', '300'), "
         "('BB-C-O''Neill-2005-7', '2005', 'O''Neill\"s Farm', '2005-04-02', 'Home', '300')");
    upgradeFully();
    EXPECT_EQ(value("SELECT count(*) FROM BIRDS WHERE prefix='GB\"24'"), "1");
    // The lost entry's race point ends up in the note with both kinds of quote unchanged.
    EXPECT_EQ(value("SELECT lostfrom FROM BIRDS WHERE prefix='GB\"24'"), "Lost O'Neill\"s Farm");
    EXPECT_EQ(value("SELECT lostfrom FROM BIRDS WHERE prefix='O''Neill'"), "Flown 300");
    EXPECT_EQ(values("SELECT bird FROM racessheet WHERE season='2005' ORDER BY bird"),
              QStringList({"GB\"24-2005-1'2", "O'Neill-2005-7"}));
    EXPECT_EQ(value("SELECT sire FROM racessheet WHERE bird='O''Neill-2005-7'"), "");
}

} // namespace
