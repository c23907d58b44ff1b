/*
 * Runs the upgrade over lofts of older layouts and reads the result back with SQL. A test arranges
 * its old rows first, because the run works on whatever db holds when it starts. It then calls
 * upgradeFully, which records a failure unless the run finishes at 4.05, or upgrade where the run
 * is meant to stop early. Many checks join the columns of a row into one text, so a single
 * comparison covers values, keys and order. Some tests start from the bare template, others from
 * the filled loft of OldLoftTest, and the backup tests look at the files on disk as well.
 */
#include "FileOps.h"
#include "UpgradeFixture.h"
#include <gtest/gtest.h>

namespace {

// Starts from the rows of fillOldLoft: five birds (123, 124, 125, 12A, 126), four packed entries
// in three races and two medication rows. The expected texts below are worked out from those rows,
// so a change there has to be followed here.
class OldLoftTest : public UpgradeTest {
protected:
    // The base SetUp opens db, which fillOldLoft writes to, so it has to run first.
    void SetUp() override {
        UpgradeTest::SetUp();
        fillOldLoft();
    }

    // The entry's columns joined by "|", looked up by ring and race point.
    QString entry(const QString& number, const QString& racePoint) {
        // In SQL a NULL joined with || makes the whole text NULL. One unfilled column therefore
        // turns the answer into "<null>", and a missing entry gives "<no row>", so neither can
        // pass for a real entry. The race point is part of the lookup because ring 124 flew twice.
        return value("SELECT color || '|' || sex || '|' || prefix || '|' || ringyear || '|' || ringno || '|' || "
                     "season || '|' || racedate || '|' || status || '|' || distance "
                     "FROM raceentry WHERE ringno=? AND racepoint=?",
                     {number, racePoint});
    }
};

TEST_F(OldLoftTest, PackedEntriesAreUnpacked) {
    upgradeFully();
    // "BB-C-ABC-2005-123" is cut at its dashes into colour BB, sex C, prefix ABC, ring year 2005
    // and ring number 123. Season, date, status and distance are carried over as they were.
    EXPECT_EQ(entry("123", "Albury"), "BB|C|ABC|2005|123|2005|2005-04-02|Lost|300");
    EXPECT_EQ(entry("124", "Tamworth"), "BC|H|ABC|2005|124|2005|2005-04-16|Home|500");
    // A ring number with a letter comes through whole, so ringno has to stay text.
    EXPECT_EQ(entry("12A", "Dubbo"), "MLY|C|ABC|2005|12A|2006|2006-05-01|Home|250");
    EXPECT_EQ(values("SELECT xkey FROM raceentry ORDER BY xkey"), QStringList({"1", "2", "3", "4"}));
    // Both columns must come out as empty text: a NULL in either would show as "<null>".
    EXPECT_EQ(values("SELECT sect || fed FROM raceentry"), QStringList({"", "", "", ""}));
}

// An entry that does not fit the unpacked layout stops the unpacking, whether the misfit is one of
// its packed words or a column the packed layout declared wider: the entries stay packed.
struct MisfitEntryCase {
    // Becomes the end of the test's name, where GoogleTest takes only letters, digits and
    // underscores.
    const char* name;
    const char* entry;
    const char* racePoint;
    // True when the race point needs the wider packed table that the test builds before inserting
    // the entry.
    bool widerRacePoint;
};

// GoogleTest finds this function by the type of its argument and prints the case's name in its
// messages instead of the bytes of the struct.
void PrintTo(const MisfitEntryCase& c, std::ostream* os) {
    *os << c.name;
}

class MisfitEntryTest : public OldLoftTest, public ::testing::WithParamInterface<MisfitEntryCase> {};

TEST_P(MisfitEntryTest, StopsTheUnpacking) {
    if (GetParam().widerRacePoint) {
        // The four filled entries are parked in a plain table while RACEENTRY is made again with a
        // racepoint of 50 characters. The 38 characters of the long race point fit there, so the
        // misfit only shows when the upgrade unpacks.
        exec("CREATE TABLE entries_kept AS SELECT * FROM RACEENTRY");
        exec("DROP TABLE RACEENTRY");
        JetSchema::createTable(
            db, "RACEENTRY",
            "entry text(255), season text(4), racepoint text(50), status text(20), points text(2), "
            "result text(50), distance text(4), racedate date");
        // SELECT * fills by place, not by name, so the column list above must keep the order and
        // number of the parked columns.
        exec("INSERT INTO RACEENTRY SELECT * FROM entries_kept");
        exec("DROP TABLE entries_kept");
    }
    exec("INSERT INTO RACEENTRY (entry, season, racepoint, racedate, status, distance) "
         "VALUES (?, '2005', ?, '2005-04-02', 'Home', '300')",
         {QString(GetParam().entry), QString(GetParam().racePoint)});
    // Calls upgrade and not upgradeFully, since the run is expected to stop.
    EXPECT_FALSE(upgrade().finished);
    EXPECT_TRUE(JetSchema::columnExists(db, "raceentry", "entry"));
    EXPECT_FALSE(JetSchema::tableExists(db, "raceentry2"));
    // The four filled entries and the misfit: a stopped unpacking loses none, not even those that
    // would have fitted.
    EXPECT_EQ(value("SELECT count(*) FROM raceentry"), "5");
    // The oldest layout has no ver column, so reading "2" also shows that the work done before the
    // unpacking was kept.
    EXPECT_EQ(version(), "2");
}

INSTANTIATE_TEST_SUITE_P(Entries, MisfitEntryTest,
                         ::testing::Values(MisfitEntryCase{"RingYearOfFiveFigures", "BB-C-ABC-20055-1",
                                                           "Albury", false},
                                           MisfitEntryCase{"RacePointWiderThanTheLayout", "BB-C-ABC-2005-1",
                                                           "Albury Showground North Gate Road East", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A ring too long for the racing sheet's bird column ends the run at the sheet: the entries stay
// unpacked and no sheet is left behind.
TEST_F(OldLoftTest, RingTooLongForTheSheetEndsTheRun) {
    // Each half is accepted by its own column of the unpacked entry, but the sheet joins them: 40
    // + 1 + 4 + 1 + 40 makes a ring of 86 characters.
    const QString prefix(40, QLatin1Char('A')), number(40, QLatin1Char('1'));
    exec("INSERT INTO RACEENTRY (entry, season, racepoint, racedate, status, distance) "
         "VALUES (?, '2005', 'Albury', '2005-04-02', 'Home', '300')",
         {QStringLiteral("BB-C-%1-2005-%2").arg(prefix, number)});
    EXPECT_FALSE(upgrade().finished);
    EXPECT_FALSE(JetSchema::tableExists(db, "RaceSSheet"));
    // The packed column is gone, so the unpacking was already committed when the sheet failed.
    // That is also why the DELETE below can use the prefix column.
    EXPECT_FALSE(JetSchema::columnExists(db, "raceentry", "entry"));
    EXPECT_EQ(version(), "2");
    // Without the ring the next open finishes.
    exec("DELETE FROM raceentry WHERE prefix=?", {prefix});
    upgradeFully();
    // Rings 123 and 124 raced in 2005. 124 flew two races that season but gets one row.
    EXPECT_EQ(value("SELECT count(*) FROM RaceSSheet WHERE season='2005'"), "2");
}

TEST_F(OldLoftTest, EntriesWithoutRaceNumberTakeTheirRacesKey) {
    upgradeFully();
    // Four entries make three races, as two of them share Albury on 2005-04-02. The packed entries
    // carry no race number, so ssno is 0.
    EXPECT_EQ(values("SELECT season || ' ' || racepoint || ' ' || racedate || ' ' || distance || ' ' || ssno "
                     "FROM races ORDER BY xkey"),
              QStringList({"2005 Albury 2005-04-02 300 0", "2005 Tamworth 2005-04-16 500 0",
                           "2006 Dubbo 2006-05-01 250 0"}));
    // Every entry belongs to the race of its season, race point and date.
    EXPECT_EQ(value("SELECT count(*) FROM raceentry e JOIN races r ON r.xkey = e.raceno AND r.season = e.season "
                    "AND r.racepoint = e.racepoint AND r.racedate = e.racedate"),
              "4");
}

TEST_F(OldLoftTest, StatusNotesAreMadeFromTheEntries) {
    upgradeFully();
    // Bird 123 had the legacy status "Lo", which becomes 0, and its lost entry names Albury. 124
    // flew 300 and 500 and gets 500, not the sum. 125 has status 0 but no entry, hence "Lost
    // Toss". 126 has neither a loss nor a flight, and its note is a single blank rather than NULL.
    EXPECT_EQ(values("SELECT number || ':' || status || ':' || lostfrom FROM BIRDS ORDER BY xkey"),
              QStringList({"123:0:Lost Albury", "124:2:Flown 500 Stocked", "125:0:Lost Toss", "12A:1:Flown 250",
                           "126:1: "}));
}

TEST_F(OldLoftTest, BirdColumnsAreMovedAndAdded) {
    upgradeFully();
    EXPECT_EQ(value("SELECT notesPed FROM BIRDS WHERE number='123'"), "lost at Albury");
    EXPECT_EQ(value("SELECT notes FROM BIRDS WHERE number='123'"), "<null>");
    EXPECT_EQ(value("SELECT picture1 FROM BIRDS WHERE number='123'"), "c:\\");
    // "12A" is not a number, so its numeric column stays NULL instead of taking the 12.
    EXPECT_EQ(values("SELECT ringnoNum FROM BIRDS ORDER BY xkey"), QStringList({"123", "124", "125", "<null>", "126"}));
    // The upper-case names are turned into codes, while "Blue Bar" is left as it was typed.
    EXPECT_EQ(values("SELECT color FROM BIRDS ORDER BY xkey"), QStringList({"BB", "BC", "Blue Bar", "MLY", "GZ"}));
    EXPECT_EQ(value("SELECT NAME || ' ' || LOFTNAME FROM params"), "J. Flyer Hilltop");
}

TEST_F(OldLoftTest, SpreadsheetsAreSeeded) {
    // 123 and 124 have rows for 2005 because they raced then. 126 never raced but has status 1, so
    // it gets a 2006 row, and 12A qualifies both ways yet appears once. 125 has status 0 and no
    // entry, so it has no row.
    upgradeFully();
    // One row per bird and season raced, flagged by status; a 2006 row for each racing bird, never two.
    // The sheets keep the colour names of the time; only the register and the colour list take codes.
    const QStringList rows{"ABC-2005-123 2005 L BLUE BAR C ABC-2001-1 ABC-2001-2",
                           "ABC-2005-124 2005 S BLUE CHEQUER H ABC-2001-1 ABC-2001-2",
                           "ABC-2005-12A 2006 - MEALY C ABC-2001-1 ABC-2001-2",
                           "ABC-2005-126 2006 - GRIZZLE H ABC-2001-1 ABC-2001-2"};
    // Lost is NULL for the racing birds; without ifnull their whole line would be NULL.
    const QString row = "SELECT bird || ' ' || season || ' ' || ifnull(Lost, '-') || ' ' || color || ' ' || sex || ' ' "
                        "|| sire || ' ' || dam FROM %1 ORDER BY xkey";
    EXPECT_EQ(values(row.arg("racessheet")), rows);
    EXPECT_EQ(values(row.arg("rssheet2")), rows);
}

TEST_F(OldLoftTest, MedicationRowsStayWhenTheStatusListIsNew) {
    upgradeFully();
    // No birdstat is made beforehand here, unlike in the next test, and the medication rows come
    // through with their text, dates and keys 1 and 2.
    EXPECT_EQ(values("SELECT xkey || ' ' || medication || ' ' || meddate FROM medication ORDER BY xkey"),
              QStringList({"1 Canker tablets 2005-03-01", "2 Worming 2005-06-10"}));
}

TEST_F(OldLoftTest, OlderStatusListGainsTheNewerNamesAndTheMedicationLayout) {
    JetSchema::createTable(db, "birdstat", "xkey autoincrement primary key, status text(80)");
    for (const char* name : {"LOST", "RACING", "STOCK", "SOLD", "N/A", "BORROWED", "DEAD", "INJURED"})
        exec("INSERT INTO birdstat (status) VALUES (?)", {QString(name)});
    exec("DROP TABLE medication");
    // xkey is a plain column here, not a primary key, and dose is a column the current layout does
    // not have.
    exec("CREATE TABLE medication (xkey INTEGER, season TEXT, medication TEXT, meddate DATE, notes TEXT, dose TEXT)");
    exec("INSERT INTO medication VALUES (17, '2004', 'Canker tablets', '2004-03-01', 'all', '1'), "
         "(9, '2004', 'Worming', '2004-06-10', NULL, '2')");
    upgradeFully();
    // mid(8) skips the eight names inserted above. The five left bring the list to 13, the count
    // other tests expect.
    EXPECT_EQ(values("SELECT status FROM birdstat ORDER BY xkey").mid(8),
              QStringList({"SPECIAL RACE", "ON LOAN TO", "ON LOAN FROM", "REFERENCE", "UNALLOCATED"}));
    EXPECT_EQ(JetSchema::columnNames(db, "medication"), QStringList({"xkey", "season", "medication", "meddate", "notes"}));
    // The rows are numbered afresh in the order they were stored: old key 17 becomes 1 and old key
    // 9 becomes 2.
    EXPECT_EQ(values("SELECT xkey || ' ' || medication || ' ' || ifnull(notes, '-') FROM medication ORDER BY xkey"),
              QStringList({"1 Canker tablets all", "2 Worming -"}));
    // SQLite itself puts no length limit on a TEXT column, so the refusal of 36 characters shows
    // that the table was rebuilt with its declared width.
    EXPECT_THROW(exec("INSERT INTO medication (medication) VALUES (?)", {QString(36, 'x')}), CorvaneError);
}

// Entries of an older unpacked layout carry their race's column number; the new races take keys the
// database gives, and no entry is moved to another race when a new key equals an old number.
TEST_F(UpgradeTest, NumberedEntriesTakeTheKeyTheDatabaseGave) {
    exec("DROP TABLE RACEENTRY");
    JetSchema::createTable(db, "RACEENTRY",
                           "KEY integer, season text(4), racepoint text(35), status text(20), points text(2), "
                           "result text(50), distance text(4), ringno text(50), prefix text(50), ringyear text(4), "
                           "color text(50), sex text(4), racedate date, raceno integer");
    // Number 1 stands for Tamworth in 2005 and for Albury in 2006, so a number alone does not tell
    // the race. The last entry has none.
    const char* entries[][5] = {
        // season, racepoint, racedate, raceno, ringno
        {"2005", "Albury", "2005-04-02", "2", "1"},  {"2005", "Albury", "2005-04-02", "2", "2"},
        {"2005", "Tamworth", "2005-04-16", "1", "1"}, {"2006", "Albury", "2006-04-01", "1", "1"},
        {"2006", "Dubbo", "2006-05-01", nullptr, "2"},
    };
    for (const auto& e : entries)
        exec("INSERT INTO RACEENTRY (season, racepoint, racedate, raceno, ringno, prefix, ringyear, status, distance) "
             "VALUES (?, ?, ?, ?, ?, 'NSW', '2005', 'Home', '100')",
             {e[0], e[1], e[2], e[3] ? QVariant(QString(e[3])) : QVariant(), e[4]});
    // A key sequence left by an earlier table of the name: the first race is not number 1.
    exec("INSERT INTO sqlite_sequence (name, seq) VALUES ('races', 40)");
    upgradeFully();
    // The old column number survives as ssno, with 0 for the entry that had none.
    EXPECT_EQ(values("SELECT xkey || ' ' || season || ' ' || racepoint || ' ' || ssno FROM races ORDER BY xkey"),
              QStringList({"41 2005 Albury 2", "42 2005 Tamworth 1", "43 2006 Albury 1", "44 2006 Dubbo 0"}));
    EXPECT_EQ(values("SELECT season || ' ' || racepoint || ' ' || raceno FROM raceentry ORDER BY xkey"),
              QStringList({"2005 Albury 41", "2005 Albury 41", "2005 Tamworth 42", "2006 Albury 43", "2006 Dubbo 44"}));
    EXPECT_FALSE(JetSchema::columnExists(db, "raceentry", "KEY"));
}

TEST_F(UpgradeTest, StatusNotePassStopsAtABirdWhoseDistanceIsNoNumber) {
    // Ring number and status code. The second bird is the one whose entry has the distance 'far'.
    const char* birds[][2] = {{"1", "2"}, {"2", "1"}, {"3", "6"}};
    for (const auto& b : birds)
        exec("INSERT INTO BIRDS (prefix, ringyear, number, status) VALUES ('NSW', '2005', ?, ?)", {b[0], b[1]});
    exec("INSERT INTO RACEENTRY (entry, season, racepoint, racedate, status, distance) VALUES "
         "('BB-C-NSW-2005-1', '2005', 'Albury', '2005-04-02', 'Home', '300'), "
         "('BB-C-NSW-2005-2', '2005', 'Albury', '2005-04-02', 'Home', 'far')");
    // Has to be queued before the run, because a message box that was not expected fails the test.
    // The run still reaches 4.05 after it.
    dialogs->expectMessage("NSW 2005 2", MsgType::Confirmation, mbOK, mrOk);
    upgradeFully();
    EXPECT_EQ(dialogs->messages(), QStringList({"NSW 2005 2"}));
    // The birds from the failing one on keep their status code as the note.
    EXPECT_EQ(values("SELECT lostfrom FROM BIRDS ORDER BY xkey"), QStringList({"Flown 300 Stocked", "1", "6"}));
    EXPECT_EQ(value("SELECT count(*) FROM birdstat"), "13");
}

TEST_F(UpgradeTest, RacingBirdWithA2006RowGetsNoSecond) {
    exec("INSERT INTO BIRDS (prefix, ringyear, number, status) VALUES ('A', '2005', '1', '1'), ('A', '2005', '2', '1')");
    // Bird 1 raced in 2006, so it already has a row for that season when the racing birds are
    // given theirs. Bird 2 has no entry and gets its row from its status.
    exec("INSERT INTO RACEENTRY (entry, season, racepoint, racedate, status, distance) VALUES "
         "('BB-C-A-2005-1', '2006', 'Albury', '2006-04-02', 'Home', '300')");
    upgradeFully();
    EXPECT_EQ(values("SELECT bird FROM racessheet WHERE season='2006' ORDER BY xkey"), QStringList({"A-2005-1", "A-2005-2"}));
    EXPECT_EQ(values("SELECT bird FROM rssheet2 WHERE season='2006' ORDER BY xkey"), QStringList({"A-2005-1", "A-2005-2"}));
}

TEST_F(UpgradeTest, BackupFolderIsSeededOnce) {
    // Loft 1 is the one open; an older single database waits to become loft 0.
    db.Close();
    const QString loft1 = root.templateLoft("C:\\Halvik\\Corvane\\corvan1.mdb");
    ASSERT_TRUE(FileOps::renameFile(loft, "C:\\Halvik\\Corvane\\corvane.mdb"));
    db.Open(loft1);
    upgradeFully();
    EXPECT_FALSE(FileOps::exists("C:\\Halvik\\Corvane\\corvane.mdb"));
    EXPECT_TRUE(FileOps::exists("C:\\Halvik\\Corvane\\corvan0.mdb"));
    EXPECT_TRUE(FileOps::exists("C:\\Halvik\\Corvane\\backup\\corvan0.mdb"));
    EXPECT_TRUE(FileOps::exists("C:\\Halvik\\Corvane\\backup\\corvan1.mdb"));
    // There is no loft 2 to copy, and no empty file is made in its place.
    EXPECT_FALSE(FileOps::exists("C:\\Halvik\\Corvane\\backup\\corvan2.mdb"));
    EXPECT_TRUE(FileOps::directoryExists("C:\\Halvik\\Corvane\\testbup"));
    // The copy of the open loft is a whole database, taken between two sub-steps.
    Connection copy;
    copy.Open("C:\\Halvik\\Corvane\\backup\\corvan1.mdb");
    Query params(copy);
    params.setSQL("SELECT ver FROM params");
    params.Open();
    // Still "2", not 4.05, since the copy was taken before the run wrote its final version.
    EXPECT_EQ(params.Fields(0).AsString(), "2");
}

TEST_F(UpgradeTest, ExistingBackupOfLoftZeroStopsTheSeeding) {
    root.templateLoft("C:\\Halvik\\Corvane\\backup\\corvan0.mdb");
    // Loft 2 is there to be copied, so its absence from the backup folder shows that the seeding
    // was skipped and not that it had nothing to do.
    root.templateLoft("C:\\Halvik\\Corvane\\corvan2.mdb");
    upgradeFully();
    EXPECT_FALSE(FileOps::exists("C:\\Halvik\\Corvane\\backup\\corvan2.mdb"));
    EXPECT_FALSE(FileOps::directoryExists("C:\\Halvik\\Corvane\\testbup"));
}

TEST_F(UpgradeTest, OlderDatabaseNeverReplacesLoftZero) {
    root.templateLoft("C:\\Halvik\\Corvane\\corvane.mdb");
    upgradeFully();
    Connection older;
    older.Open("C:\\Halvik\\Corvane\\corvane.mdb");
    // The file is still found under its old name and in the oldest layout, without the ver column
    // that an upgrade adds.
    EXPECT_FALSE(JetSchema::columnExists(older, "params", "ver"));
}

} // namespace
