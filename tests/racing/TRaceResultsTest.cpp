/*
 * Drives the race results window against a test database and checks what loading, ticking and
 * saving leave in the tables. The main fixture enters eleven birds in one race; a test loads that
 * race, fills the two clock blocks or changes ticks, calls the save handler and reads back birds,
 * raceentry, racessheet and rssheet2. Bird 8 has no register row, so a successful save of that
 * race raises one warning, which the tests queue before calling the handler. Ticks write statuses
 * at once, while results, sheet cells and bird columns wait for the save. Later tests cover
 * rollback after a failure, what a load puts into the window, field lengths and the Enter key.
 */
#include "CorvaneError.h"
#include "OneLineFields.h"
#include "RaceResultsFixture.h"
#include "Transaction.h"
#include <QApplication>
#include <QTest>
#include <functional>

namespace {

// A season of three races; Bourges (column 3) is the one whose results are entered.
class RaceResultsSave : public RaceResultsTest {
protected:
    // Builds the birds so that one save meets many cases: 1 and 2 to be clocked, 3 and 4 with
    // status "2", 5, 6 and 9 not home, 7 without a colour, 8 without a register row, 10 with
    // another prefix and 11 with a long colour. The expected strings in the tests depend on these
    // values, so a change here moves many of them.
    void SetUp() override {
        RaceResultsTest::SetUp();
        Transaction t(loft.db); // one commit for the whole fixture
        // Tours lies before Bourges and Orleans after it, in both column and date. That gives a
        // neighbour on either side, for the later-race rule and for moving the grid's cursor.
        tours = loft.addRace("2024", "Tours", 1, "2024-05-11", 320);
        bourges = loft.addRace("2024", "Bourges", 3, "2024-06-01", 500);
        orleans = loft.addRace("2024", "Orleans", 4, "2024-06-15", 610);
        // The year is fixed at "24", so prefix and number are enough to tell the rings apart and
        // effects() can rebuild them.
        const auto bird = [&](const QString& prefix, const QString& number,
                              const QMap<QString, QVariant>& columns) {
            loft.addBird(prefix, "24", number, columns);
        };
        bird("GB", "1", {{"sex", "C"}, {"color", "BLUE"}, {"sire", "GB-20-1"}, {"dam", "GB-20-2"}});
        bird("GB", "2", {{"sex", "H"}, {"color", "RED"}});
        bird("GB", "3", {{"sex", "C"}, {"color", "BLUE"}, {"status", "2"}});
        bird("GB", "4", {{"sex", "U"}, {"color", "BLUE"}, {"status", "2"}});
        bird("GB", "5", {{"sex", "C"}, {"color", "BLUE"}, {"notesped", "Fast"}});
        bird("GB", "6", {{"sex", "C"}, {"color", "BLUE"}});
        bird("GB", "7", {{"sex", "H"}, {"color", ""}, {"sire", "GB-20-1"}});
        // GB-24-8 is entered but no longer in the register.
        bird("GB", "9", {{"sex", "C"}, {"color", "BLUE"}, {"notesped", "Fast Lost Bourges"}});
        bird("N-W", "10", {{"sex", "C"}, {"color", "BLACK"}});
        bird("GB", "11", {{"sex", "H"}, {"color", "BLUE CHEQUER WHITE FLIGHTS"}, {"dam", "GB-20-2"}});

        // The entry carries its own sex and colour, and the list text is built from them, as in
        // "BLUE-C-GB-24-1". That is why bird 8 can be listed without a register row.
        const auto home = [](const QString& prefix, const QString& number, const QString& sex,
                             const QString& color) {
            return Entry{.prefix = prefix, .ringno = number, .sex = sex, .color = color, .status = "Home"};
        };
        enter(bourges, home("GB", "1", "C", "BLUE"));
        enter(bourges, home("GB", "2", "H", "RED"));
        // Loading puts this result back into the first clock block, so a test that leaves that
        // block alone saves bird 3 as the first clocked bird.
        Entry stale = home("GB", "3", "C", "BLUE");
        stale.result = "1-9"; // from an earlier Save: this one clears it
        stale.points = "4";
        enter(bourges, stale);
        enter(bourges, home("GB", "4", "U", "BLUE"));
        enter(bourges, {.ringno = "5", .status = "Lost"});
        enter(bourges, {.ringno = "6"}); // never ticked: "Not Yet Home"
        enter(bourges, home("GB", "7", "H", ""));
        enter(bourges, home("GB", "8", "C", "BLUE"));
        enter(bourges, {.ringno = "9", .status = "Lost"});
        enter(bourges, home("N-W", "10", "C", "BLACK"));
        enter(bourges, home("GB", "11", "H", "BLUE CHEQUER WHITE FLIGHTS"));
        // Bird 4 flies a later race; bird 5 came home from four earlier ones.
        enter(orleans, {.ringno = "4", .sex = "U"});
        // Compared as text, "abc" and "350" would both come after "1040", so these values tell a
        // numeric maximum from a textual one. The empty and the non-numeric distance must not
        // disturb the result either.
        for (const char* distance : {"350", "abc", "", "1040"})
            loft.db.ExecSQL(
                "insert into raceentry (prefix, ringyear, ringno, status, distance, raceno, season) "
                "values ('GB', '24', '5', 'Home', ?, ?, '2023')",
                {distance, tours});

        // Birds 7, 8, 10 and 11 get no rows here, so Save has to create theirs. The starting marks
        // differ from what Save writes: "?" and "4" show whether a race cell was touched, and "S"
        // whether Lost was.
        for (const char* ring :
             {"GB-24-1", "GB-24-2", "GB-24-3", "GB-24-4", "GB-24-5", "GB-24-6", "GB-24-9"}) {
            loft.addSheetRow("racessheet", ring, "2024", {{"race1", "X"}, {"race3", "?"}, {"Lost", "S"}});
            loft.addSheetRow("rssheet2", ring, "2024", {{"race1", "2"}, {"race3", "4"}, {"Lost", "S"}});
        }
        // Same bird and same race column in another season: this row must still read "1" and "S"
        // after a save of 2024.
        loft.addSheetRow("racessheet", "GB-24-1", "2023", {{"race3", "1"}, {"Lost", "S"}});
        t.Commit();
    }

    // Loads Bourges and fills the two clock blocks.
    void loadAndClock() {
        // The load must come first, because it fills the blocks itself: bird 3's stale "1-9" lands
        // in block 1. The lines below then replace the clock and the five fields of that block, so
        // nothing of bird 3 is saved with bird 1.
        load("2024", bourges);
        choose(results->Clock1, "BLUE-C-GB-24-1");
        results->Result1->setText("3");
        results->Result1S->setText("12");
        results->Result1F->setText("140");
        results->Agg1->setText("5");
        results->vel1->setText("1402.550");
        choose(results->Clock2, "RED-H-GB-24-2");
        results->Result2->setText("7");
        results->Result2S->setText("");
        results->vel2->setText("1399.9");
    }

    // ring, BIRDS status|notesped|lostfrom, racessheet race3|Lost, rssheet2 race3|Lost
    QStringList effects(const QString& prefix, const QString& number) {
        // Rows are joined with ";" so that a duplicate row would show as a longer string, and a
        // missing row gives an empty one. Within a row the columns are split by "|" and null reads
        // "<null>", which keeps null apart from empty text.
        const QString ring = prefix + "-24-" + number;
        return {
            loft.rows("select status, notesped, lostfrom from birds where prefix=? and number=?",
                      {prefix, number})
                .join(";"),
            loft.rows("select race3, Lost from racessheet where bird=? and season='2024'", {ring}).join(";"),
            loft.rows("select race3, Lost from rssheet2 where bird=? and season='2024'", {ring}).join(";")};
    }

    // Row keys returned by addRace; SetUp fills them, and the queries bind them as raceno or xkey.
    qint64 tours = 0, bourges = 0, orleans = 0;
};

// One save, checked table by table. The statuses are read just before it, with no tick in between,
// so a difference afterwards would come from Save. Bird 6, entered as "Not Yet Home", is treated
// as lost in birds and both sheets while its raceentry status stays as it was.
TEST_F(RaceResultsSave, CarriesTheOutcomeIntoBirdsAndBothSheets) {
    loadAndClock();
    const QStringList statusesBefore = loft.rows("select status from raceentry order by rowid");
    dialogs->expectMessage("The pigeon BLUE-C-GB-24-8 does not exist!", MsgType::Warning, mbOK, mrOk);
    results->Office97Button3Click();

    // The effects follow the order of effects(): birds, racessheet, rssheet2. For lost bird 5 the
    // notes "Fast" gain " Lost Bourges", and lostfrom becomes "Flown 1040 Lost Bourges". Bird 6
    // has no home distance, so two spaces remain between "Flown" and "Lost". Bird 9's notes
    // already hold "Lost Bourges" and do not get it twice.
    struct Row {
        const char* prefix;
        const char* number;
        QStringList effects;
    } rows[] = {
        // Clocked first and second: racessheet "1" and "2", their arrival numbers kept.
        {"GB", "1", {"1|<null>|Flown 500", "1|<null>", "4|<null>"}},
        {"GB", "2", {"1|<null>|Flown 500", "2|<null>", "4|<null>"}},
        // A stock bird home and flying no later race races again; one that flies later keeps "2".
        {"GB", "3", {"1|<null>|Flown 500", "X|<null>", "4|<null>"}},
        {"GB", "4", {"2|<null>|Flown 500", "X|<null>", "4|<null>"}},
        // Lost: the longest home distance, whatever the other texts.
        {"GB", "5", {"0|Fast Lost Bourges|Flown 1040 Lost Bourges", "L|L", "L|L"}},
        {"GB", "6", {"0| Lost Bourges|Flown  Lost Bourges", "L|L", "L|L"}},
        // An empty colour shifts nothing: the bird and its new rows are found by the entry's columns.
        {"GB", "7", {"1|<null>|Flown 500", "X|<null>", "<null>|<null>"}},
        // Not in the register: its rows are still made and written.
        {"GB", "8", {"", "X|<null>", "<null>|<null>"}},
        {"GB", "9", {"0|Fast Lost Bourges|Flown  Lost Bourges", "L|L", "L|L"}},
        {"N-W", "10", {"1|<null>|Flown 500", "X|<null>", "<null>|<null>"}},
        {"GB", "11", {"1|<null>|Flown 500", "X|<null>", "<null>|<null>"}},
    };
    for (const Row& r : rows) {
        // The loop shares one assertion, so the ring is added to the output of a failure.
        SCOPED_TRACE(QString("%1-24-%2").arg(r.prefix, r.number).toStdString());
        EXPECT_EQ(effects(r.prefix, r.number), r.effects);
    }

    // Results: the clocked two written whole, every other result of the race cleared.
    EXPECT_EQ(loft.rows("select ringno, result, sect, fed, points, velocity from raceentry "
                        "where raceno=? and result is not null order by ringno",
                        {bourges}),
              QStringList({"1|1-3|12|140|5|1402.550", "2|2-7||||1399.9"}));
    // Two, because block 2's empty points are stored as empty text, which is not null. Bird 3's
    // stale "4" has become null and no longer counts.
    EXPECT_EQ(loft.count("select count(*) from raceentry where points is not null"), 2);
    // Save writes no status.
    EXPECT_EQ(loft.rows("select status from raceentry order by rowid"), statusesBefore);
    // New rows copy the bird: colour cut to the sheets' 20, sex, parents; no group, no other cell.
    for (const char* sheet : {"racessheet", "rssheet2"}) {
        SCOPED_TRACE(sheet);
        // Rowid order is the order of creation: 10, 11, 7, 8, which is ring number order as text.
        // Bird 8 has nothing in the register to copy, so its new row holds null in the copied
        // columns, while bird 7's empty colour stays empty text.
        EXPECT_EQ(loft.rows(QString("select bird, color, sex, sire, dam, team, race1 from %1 where bird in "
                                    "('GB-24-7', 'GB-24-8', 'N-W-24-10', 'GB-24-11') order by rowid")
                                .arg(sheet)),
                  QStringList({"N-W-24-10|BLACK|C|<null>|<null>|<null>|<null>",
                               "GB-24-11|BLUE CHEQUER WHITE F|H|<null>|GB-20-2|<null>|<null>",
                               "GB-24-7||H|GB-20-1|<null>|<null>|<null>",
                               "GB-24-8|<null>|<null>|<null>|<null>|<null>|<null>"}));
    }
    // Other columns and seasons stay.
    EXPECT_EQ(loft.rows("select race1 from racessheet where season='2024' and race1 is not null").size(), 7);
    EXPECT_EQ(loft.value("select race3 || Lost from racessheet where season='2023'"), "1S");
    // The window keeps its contents.
    EXPECT_EQ(results->Clock1->currentText(), "BLUE-C-GB-24-1");
    EXPECT_EQ(results->CheckListBox1->count(), 11);
}

// Checks that a second save undoes most of the first. Bird 6 goes from null notes to " Lost
// Bourges" and then to a single blank, its status from "0" to "1" and its Lost cells from "L" to
// null. The rssheet2 race cell is not restored, because a bird that is home leaves that cell
// alone.
TEST_F(RaceResultsSave, ALostBirdTickedHomeOnASecondSave) {
    loadAndClock();
    // Bird 8 is still unregistered at the second save, so the warning comes once per save and two
    // must be queued.
    dialogs->expectMessage("does not exist!", mrOk).expectMessage("does not exist!", mrOk);
    results->Office97Button3Click();
    tick("BLUE-C-GB-24-6");
    tick("BLUE-C-GB-24-9");
    results->Office97Button3Click();
    // Notes lose the first "Lost Bourges" (its blank stays); the arrival cell keeps its "L".
    EXPECT_EQ(effects("GB", "6"), QStringList({"1| |Flown 500", "X|<null>", "L|<null>"}));
    EXPECT_EQ(effects("GB", "9"), QStringList({"1|Fast |Flown 500", "X|<null>", "L|<null>"}));
}

// When both blocks name one entry, the two outputs differ: raceentry keeps the second block's
// result, "2-8", while the racessheet cell shows the first block's "1". A change to the order in
// which Save handles the blocks can break either half.
TEST_F(RaceResultsSave, OneEntryInBothClocks) {
    load("2024", bourges);
    choose(results->Clock1, "BLUE-C-GB-24-1");
    results->Result1->setText("3");
    choose(results->Clock2, "BLUE-C-GB-24-1");
    results->Result2->setText("8");
    dialogs->expectMessage("does not exist!", mrOk);
    results->Office97Button3Click();
    EXPECT_EQ(loft.value("select result from raceentry where ringno='1' and raceno=?", {bourges}), "2-8");
    EXPECT_EQ(effects("GB", "1")[1], "1|<null>");
}

// The tick decides between home and lost, and the clock block decides the result. Here they
// disagree: raceentry gets "1-2", yet birds and both sheets treat the bird as lost, with "L" in
// place of the "1" that a clocked bird at home would get.
TEST_F(RaceResultsSave, AClockedBirdLeftUntickedIsLostWithItsResult) {
    load("2024", bourges);
    tick("BLUE-C-GB-24-1", false);
    choose(results->Clock1, "BLUE-C-GB-24-1");
    results->Result1->setText("2");
    dialogs->expectMessage("does not exist!", mrOk);
    results->Office97Button3Click();
    EXPECT_EQ(loft.value("select result from raceentry where ringno='1' and raceno=?", {bourges}), "1-2");
    EXPECT_EQ(effects("GB", "1"), QStringList({"0| Lost Bourges|Flown  Lost Bourges", "L|L", "L|L"}));
}

// The typed text is the beginning of several entries, so a match by prefix would wrongly pick one
// of them. The count of 0 also shows that bird 3's stale result is cleared, and bird 1 gets the
// plain "X" of an unclocked bird at home.
TEST_F(RaceResultsSave, AClockNamingNoEntryWritesNoResult) {
    load("2024", bourges);
    choose(results->Clock1, "BLUE-C-GB-24"); // typed, not an entry's whole text
    results->Result1->setText("1");
    dialogs->expectMessage("does not exist!", mrOk);
    results->Office97Button3Click();
    EXPECT_EQ(loft.count("select count(*) from raceentry where result is not null"), 0);
    EXPECT_EQ(effects("GB", "1")[1], "X|<null>");
}

// With ssno null there is no race column to write, so "?" and "4" stay in the cells. The Lost
// column does not depend on ssno and still changes: null for bird 1, "L" for bird 6. The results
// in raceentry are saved as usual.
TEST_F(RaceResultsSave, ARaceWithoutAColumnSavesAllButTheCells) {
    loft.db.ExecSQL("update races set ssno=NULL where xkey=?", {bourges});
    loadAndClock();
    dialogs->expectMessage("does not exist!", mrOk);
    results->Office97Button3Click();
    EXPECT_EQ(effects("GB", "1"), QStringList({"1|<null>|Flown 500", "?|<null>", "4|<null>"}));
    EXPECT_EQ(effects("GB", "6"), QStringList({"0| Lost Bourges|Flown  Lost Bourges", "?|L", "4|L"}));
    EXPECT_EQ(loft.value("select result from raceentry where ringno='1' and raceno=?", {bourges}), "1-3");
}

// Bird 6 has no home distance, so lostfrom starts with "Flown  Lost ", which is 12 characters. The
// limit of 30 leaves room for 18 of the racepoint's 40, up to "Chateauroux-sur-In". The notes keep
// the whole name.
TEST_F(RaceResultsSave, ALongRacepointIsCutInTheLostNoteOnly) {
    const QString point = "Chateauroux-sur-Indre Nord et Sud 123456"; // 40 characters
    loft.db.ExecSQL("update races set racepoint=? where xkey=?", {point, bourges});
    load("2024", bourges);
    dialogs->expectMessage("does not exist!", mrOk);
    results->Office97Button3Click();
    EXPECT_EQ(effects("GB", "6")[0], "0| Lost " + point + "|" + ("Flown  Lost " + point).left(30));
}

// Ticks write every status of the race at once and recount; closing without Save keeps them.
TEST_F(RaceResultsSave, TicksWriteTheStatusesAtOnce) {
    load("2024", bourges);
    // Cocks 1, 3, 8, 10 home and 5, 6, 9 not; hens 2, 7, 11 and the "U" bird 4, all home.
    EXPECT_EQ(counters(), QStringList({"7", "4", "3", "4", "4", "0", "11", "8", "3"}));
    // The counters are three groups of total, home and not home: cocks, hens together with the "U"
    // bird, then both. Bird 6 raises the cocks at home from 4 to 5 and bird 2 lowers the hens from
    // 4 to 3, so the overall 8 stays.
    tick("BLUE-C-GB-24-6");
    tick("RED-H-GB-24-2", false);
    EXPECT_EQ(counters(), QStringList({"7", "5", "2", "4", "3", "1", "11", "8", "3"}));
    EXPECT_EQ(
        loft.rows("select ringno || status from raceentry where raceno=? order by ringno, rowid", {bourges}),
        QStringList({"1Home", "10Home", "11Home", "2Lost", "3Home", "4Home", "5Lost", "6Home", "7Home",
                     "8Home", "9Lost"}));
    results->CloseBtnClick();
    EXPECT_EQ(loft.value("select status from raceentry where ringno='6' and raceno=?", {bourges}), "Home");
    // Bird 4 is also entered in Orleans; its status there shows that the ticks wrote to the loaded
    // race and not to the bird's other entries.
    EXPECT_EQ(loft.value("select status from raceentry where raceno=?", {orleans}), "Not Yet Home");
}

// Whatever moves the grid's cursor after a load, Save and the ticks act on the loaded race.
struct Mover {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // characters that GoogleTest accepts in names.
    const char* name;
    // Runs between the load and the tick, and has to leave the loaded race in place.
    std::function<void(TRaceResults&)> move;
};
// GoogleTest finds this by argument-dependent lookup and prints the name; without it a failure
// would show the parameter as raw bytes.
void PrintTo(const Mover& m, std::ostream* os) {
    *os << m.name;
}

// Setting the current item does not emit itemClicked, so the signal is sent by hand to reach the
// click handler. With no match value(0) gives a null pointer, and the assertion then leaves this
// helper before it is used.
void clickSeason(TRaceResults& w, const QString& season) {
    QListWidgetItem* item = w.DBLookupListBox1->findItems(season, Qt::MatchExactly).value(0);
    ASSERT_NE(item, nullptr);
    w.DBLookupListBox1->setCurrentItem(item);
    emit w.DBLookupListBox1->itemClicked(item);
}

// Reuses the Bourges fixture and runs the test below once for each Mover.
class LoadedRaceOnly : public RaceResultsSave, public ::testing::WithParamInterface<Mover> {};

// Adds a 2023 race that shares column 3 with Bourges and in which bird 6 is home. If Save took its
// race or season from the grid after the move, it would change these 2023 rows or a neighbouring
// 2024 race, and the comparison would show it.
TEST_P(LoadedRaceOnly, IsWhatSaveAndTheTicksChange) {
    loft.db.ExecSQL("insert into races (season, racepoint, ssno, racedate, distance) "
                    "values ('2023', 'Tulle', 3, '2023-06-01', 700)");
    loft.addSheetRow("racessheet", "GB-24-6", "2023", {{"race3", "X"}});
    loft.addSheetRow("rssheet2", "GB-24-6", "2023", {{"race3", "5"}});
    enter(loft.value("select xkey from races where racepoint='Tulle'").toLongLong(),
          {.ringno = "6", .status = "Home"});
    load("2024", bourges);
    GetParam().move(*results);

    // Save appends racessheet rows for birds 7, 8, 10 and 11. The limit keeps them out of the
    // race1 and race4 comparison, which would otherwise differ merely because rows were added.
    const int lastRow = loft.count("select max(rowid) from racessheet");
    const auto others = [&] {
        return loft.rows("select * from raceentry where raceno<>? order by rowid", {bourges}) +
               loft.rows("select * from racessheet where season='2023' order by rowid") +
               loft.rows("select * from rssheet2 where season='2023' order by rowid") +
               loft.rows("select race1, race4 from racessheet where rowid<=? order by rowid", {lastRow});
    };
    // Taken after the move and before the tick, so the comparison covers both the tick's writes
    // and Save's.
    const QStringList before = others();
    tick("BLUE-C-GB-24-1", false);
    dialogs->expectMessage("does not exist!", mrOk);
    results->Office97Button3Click();
    EXPECT_EQ(others(), before);
    EXPECT_EQ(effects("GB", "1"), QStringList({"0| Lost Bourges|Flown  Lost Bourges", "L|L", "L|L"}));
    // Bird 3's stale "1-9" came back into the first block when the race was loaded.
    EXPECT_EQ(effects("GB", "3"), QStringList({"1|<null>|Flown 500", "1|<null>", "4|<null>"}));
    EXPECT_EQ(loft.value("select status from raceentry where ringno='1' and raceno=?", {bourges}), "Lost");
}

// The arrow keys move the cursor within the season, and the clicks refill the grid from another
// season or the same one. The key cases assert the new racepoint, because a key that did nothing
// would let the test pass without testing a move.
INSTANTIATE_TEST_SUITE_P(
    Movers, LoadedRaceOnly,
    ::testing::Values(Mover{"ArrowKeyDown",
                            [](TRaceResults& w) {
                                QTest::keyClick(w.DBGrid1, Qt::Key_Down);
                                ASSERT_EQ(w.ADOQuery2->FieldByName("racepoint").AsString(), "Orleans");
                            }},
                      Mover{"ArrowKeyUp",
                            [](TRaceResults& w) {
                                QTest::keyClick(w.DBGrid1, Qt::Key_Up);
                                ASSERT_EQ(w.ADOQuery2->FieldByName("racepoint").AsString(), "Tours");
                            }},
                      Mover{"AnotherSeasonClicked", [](TRaceResults& w) { clickSeason(w, "2023"); }},
                      Mover{"TheSameSeasonClickedAgain", [](TRaceResults& w) { clickSeason(w, "2024"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Three ways to have no loaded race: the window just shown, a season chosen without a race, and a
// click on a race that is gone. The whole database is compared, so a stray new row would be
// noticed too.
TEST_F(RaceResultsSave, NothingLoadedSavesNothing) {
    const QString before = loft.dump();
    results->FormShow();
    results->Office97Button3Click();
    chooseSeason("2024");
    results->Office97Button3Click();
    EXPECT_EQ(loft.dump(), before);
    // A race deleted after it was listed loads nothing either.
    loft.db.ExecSQL("delete from races where xkey=?", {tours});
    const QString afterDelete = loft.dump();
    clickRace(tours);
    EXPECT_TRUE(checkList().isEmpty());
    results->Office97Button3Click();
    EXPECT_EQ(loft.dump(), afterDelete);
}

// A failure in the last statement of Save, or of a tick's walk, leaves every table as it was.
TEST_F(RaceResultsSave, AFailureLeavesEveryTableAndTheWindowAsTheyWere) {
    loadAndClock();
    const QString before = loft.dump();
    const QStringList listed = checkList();
    // In SQLite, RAISE(ABORT) undoes the failing statement but keeps the earlier ones of the open
    // transaction. The tables can match the dump again only if Save rolls the transaction back
    // itself.
    loft.db.ExecSQL("CREATE TRIGGER injected BEFORE UPDATE ON rssheet2 WHEN NEW.bird='GB-24-9' "
                    "BEGIN SELECT RAISE(ABORT, 'injected failure'); END");
    // The last item in the list is GB-24-9, and its rssheet2 update is Save's last statement.
    ASSERT_EQ(listed.last(), "[ ] BLUE-C-GB-24-9");
    // The handler is called directly, so the exception reaches the test. The tick further down
    // goes through the wrapper, which turns the same kind of error into a message.
    EXPECT_THROW(results->Office97Button3Click(), CorvaneError);
    EXPECT_FALSE(loft.db.inTransaction());
    EXPECT_EQ(loft.dump(), before);
    EXPECT_EQ(checkList(), listed);
    EXPECT_EQ(results->Result1->text(), "3");

    loft.db.ExecSQL("DROP TRIGGER injected");
    // Bird 9 is last in the list, so the walk has already passed the other entries when it fails.
    // The equal dump shows that bird 6's new "Home" was undone with them.
    loft.db.ExecSQL("CREATE TRIGGER injected BEFORE UPDATE ON raceentry WHEN NEW.ringno='9' "
                    "BEGIN SELECT RAISE(ABORT, 'injected failure'); END");
    dialogs->expectMessage("injected failure", MsgType::Error, mbOK, mrOk);
    tick("BLUE-C-GB-24-6"); // through the handler wrapper: the error is shown
    EXPECT_EQ(loft.dump(), before);
}

// Loading: ticks from "Home", the clock blocks from the ticked entries' results, ring number order
// as text, the counters.
TEST_F(RaceResultsTest, LoadFillsTheListsCountersAndClockBlocks) {
    const qint64 race = loft.addRace("2024", "Tours", 1, "2024-05-11", 320);
    // The part before the first dash picks the clock block and the next part fills its result
    // field: "1-3-4" goes to block 1 as "3", and the "4" is not shown.
    enter(race, {.ringno = "9",
                 .status = "Home",
                 .result = "1-3-4",
                 .sect = "12",
                 .fed = "140",
                 .points = "5",
                 .velocity = "1402.5"});
    // "2-" still picks block 2, with an empty result field.
    enter(race, {.ringno = "10", .sex = "H", .status = "Home", .result = "2-", .velocity = "1300"});
    // Not home: never fills a block, whatever its result.
    enter(race, {.ringno = "11", .sex = "U", .status = "Lost", .result = "1-1"});
    enter(race, {.ringno = "12", .status = "Not Yet Home"});
    load("2024", race);
    EXPECT_EQ(checkList(), QStringList({"[x] BLUE-H-GB-24-10", "[ ] BLUE-U-GB-24-11", "[ ] BLUE-C-GB-24-12",
                                        "[x] BLUE-C-GB-24-9"}));
    // Cocks 9 and 12 give 2, 1, 1; hen 10 and the "U" bird 11 also give 2, 1, 1; together 4, 2, 2.
    EXPECT_EQ(counters(), QStringList({"2", "1", "1", "2", "1", "1", "4", "2", "2"}));
    EXPECT_EQ(results->Clock1->currentText(), "BLUE-C-GB-24-9");
    // The clock offers the unticked entries as well, so a bird can be clocked before it is ticked
    // home.
    EXPECT_EQ(results->Clock1->count(), 4);
    EXPECT_EQ(QStringList({results->Result1->text(), results->Result1S->text(), results->Result1F->text(),
                           results->Agg1->text(), results->vel1->text()}),
              QStringList({"3", "12", "140", "5", "1402.5"}));
    EXPECT_EQ(results->Clock2->currentText(), "BLUE-H-GB-24-10");
    EXPECT_EQ(QStringList({results->Result2->text(), results->vel2->text()}), QStringList({"", "1300"}));
    EXPECT_EQ(results->focusWidget(), results->Clock1);

    // Showing again starts empty; the grid stays empty until a season is clicked.
    results->FormShow();
    EXPECT_TRUE(checkList().isEmpty());
    EXPECT_EQ(results->vel1->text(), "0.000");
    EXPECT_EQ(results->DBGrid1->model()->rowCount(), 0);
    EXPECT_EQ(results->DBLookupListBox1->count(), 1);
}

// The saved result has "1-" or "2-" in front of the typed text, so 48 characters in a result field
// make a value of 50. Keep that difference in mind when changing a limit.
TEST_F(RaceResultsTest, ResultFieldsTakeWhatTheirColumnsHold) {
    const QList<QPair<QLineEdit*, int>> fields{
        {results->Result1, 48}, {results->Result1S, 5}, {results->Result1F, 5}, {results->Agg1, 2},
        {results->vel1, 8},     {results->Result2, 48}, {results->Result2S, 5}, {results->Result2F, 5},
        {results->Agg2, 2},     {results->vel2, 8}};
    for (const auto& [field, length] : fields) {
        SCOPED_TRACE(field->objectName().toStdString());
        EXPECT_EQ(OneLineFields::limitOf(field), length);
    }
}

// The key is sent straight to the previous field in the list, so one wrong step fails its own
// check and does not shift the steps after it.
TEST_F(RaceResultsTest, EnterWalksTheResultFieldsInTabOrder) {
    const QList<QWidget*> order{results->Clock1,   results->Result1,  results->Result1S, results->Result1F,
                                results->Agg1,     results->vel1,     results->Clock2,   results->Result2,
                                results->Result2S, results->Result2F, results->Agg2,     results->vel2};
    results->show();
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(order[i - 1], Qt::Key_Return);
        EXPECT_EQ(results->focusWidget(), order[i]) << order[i]->objectName().toStdString();
    }
    results->hide();
}

TEST_F(RaceResultsTest, TheMainWindowsRaceResultsShowsIt) {
    // ShowModal blocks until the form closes, so the check and the answer that closes it must be
    // queued beforehand.
    dialogs->expectForm(
        "RaceResults", [](TForm& f) { EXPECT_EQ(f.Caption(), "Enter Race Results"); }, mrCancel);
    app().form("RaceResults")->ShowModal();
}

} // namespace
