/*
 * Drives the races window by script and checks what its handlers leave in the loft's tables. A
 * typical test seeds races, entries and sheet cells, calls the button handlers from inside the
 * modal showing, and reads the tables back once the window has closed. A race's ssno picks its
 * cell column in both spreadsheets (ssno 2 is race2), while raceentry.raceno holds the race's
 * xkey, so the two numbers must not be mixed up. Tests that set FromPlanner or FromSheet before
 * opening also need a form created as "SSheet", from which the season is taken.
 */
#include "RacingWindowTest.h"
#include "SSheetFields.h"
#include "TSSheet.h"
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

namespace {

class TRacesTest : public RacingWindowTest {
protected:
    // A sheet row in both spreadsheets with one cell set.
    void sheetCell(const QString& bird, const QString& season, const QString& cell, const QString& code,
                   const QVariant& lost = {}) {
        // Adds the same content to both tables, so a check that loops over them shows that the
        // window treats them alike. With lost left out, a null QVariant goes in and the flag reads
        // back as <null>.
        for (const char* sheet : {"racessheet", "rssheet2"})
            loft.addSheetRow(sheet, bird, season, {{cell, code}, {"Lost", lost}});
    }
    QStringList cells(const QString& sheet, const QString& cell) {
        // The column and table names are spliced in with arg because SQL parameters can stand for
        // values but not for identifiers. Ordering by xkey makes the expected lists follow the
        // order of the sheetCell calls.
        return loft.rows(QString("select bird, season, %1, Lost from %2 order by xkey").arg(cell, sheet));
    }
    void enterBird(qint64 race, const QString& prefix, const QString& year, const QString& number) {
        // The season is looked up from the race, so the race must have been added first. racedate,
        // racepoint and distance are left null, which lets a test see whether a save has filled
        // them in.
        loft.db.ExecSQL("insert into raceentry (prefix, ringyear, ringno, raceno, season, status) "
                        "values (?, ?, ?, ?, (select season from races where xkey=?), 'Not Yet Home')",
                        {prefix, year, number, race, race});
    }
};

TEST_F(TRacesTest, NewRaceTakesTheFreeColumnEmptiedInItsSeasonOnly) {
    // Numbers 1 and 3 are taken in 2024, so the lowest free one is 2 and the new race gets the
    // race2 column. The X left there in the 2024 row must go, or it would count as a result of the
    // new race; the 2023 row keeps its 1.
    loft.addRace("2024", "A", 1);
    loft.addRace("2024", "C", 3);
    sheetCell("GB-24-1", "2024", "race2", "X");
    sheetCell("GB-24-1", "2023", "race2", "1");
    play<TRaces>(races, [](TRaces& f) {
        EXPECT_EQ(f.edit3->text(), "2024");
        EXPECT_EQ(f.SEASON->text(), "2024");
        f.RacePoint->setText("Bourges");
        f.RaceDate->setText("1/6/2024");
        f.Distance->setText("512");
        f.PDJButton3Click();
        EXPECT_EQ(f.RaceMode, 1);
        EXPECT_EQ(f.ADOQuery2->RecordCount(), 3);
        EXPECT_EQ(f.RacePoint->text(), "");
    });
    EXPECT_EQ(loft.rows("select season, racepoint, racedate||'', distance, ssno, birds from races where "
                        "racepoint='Bourges'"),
              QStringList{"2024|Bourges|2024-06-01|512|2|0"});
    for (const char* sheet : {"racessheet", "rssheet2"})
        EXPECT_EQ(cells(sheet, "race2"), (QStringList{"GB-24-1|2024|<null>|<null>", "GB-24-1|2023|1|<null>"}))
            << sheet;
}

TEST_F(TRacesTest, SixtyFirstRaceOfASeasonIsRefused) {
    for (int n = 1; n <= 60; ++n)
        loft.addRace("2024", QString("R%1").arg(n), n);
    loft.addRace("2023", "Other", 1);
    const QString before = loft.dump();
    dialogs->expectForm<TRaces>(
        [](TRaces& f) {
            f.RacePoint->setText("One too many");
            f.PDJButton3Click();
        },
        mrOk);
    dialogs->expectMessage("at most 60 races", MsgType::Warning, mbOK, mrOk);
    races->ShowModal();
    EXPECT_EQ(loft.dump(), before);
}

// One edit of a race: what is typed into the window and what its entries must hold afterwards.
// name also becomes the test's suffix, so it must be unique and made of letters, digits or
// underscores.
struct EditCase {
    const char* name;
    const char* date;
    QString racepoint;
    const char* entryDate;  // stored in the entries
    QString entryRacepoint; // stored in the entries
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EditCase; without it a failing case would be reported as raw bytes.
void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

class TRacesEdit : public TRacesTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(TRacesEdit, ReachesTheRaceEntriesAndLeavesTheColumnAlone) {
    const EditCase& c = GetParam();
    const qint64 race = loft.addRace("2024", "Old", 4, "2024-05-01", 300);
    const qint64 other = loft.addRace("2024", "Other", 5, "2024-05-08", 350);
    enterBird(race, "GB", "24", "1");
    enterBird(race, "GB", "24", "2");
    // Bird 1 is now entered in both races, so an update that picked entries by ring instead of by
    // raceno would also touch the race Other.
    enterBird(other, "GB", "24", "1");
    sheetCell("GB-24-1", "2024", "race4", "X");
    play<TRaces>(races, [&](TRaces& f) {
        click(f.DBGrid1, rowOf(f.DBGrid1, "Racepoint", "Old"), 0);
        EXPECT_EQ(f.RaceMode, 2);
        EXPECT_EQ(f.RaceDate->text(), "01/05/2024");
        EXPECT_EQ(f.Distance->text(), "300");
        f.RaceDate->setText(c.date);
        f.RacePoint->setText(c.racepoint);
        f.Distance->setText("310");
        f.PDJButton3Click();
    });
    // Two birds were entered in the race, hence two equal rows. A null date stays null when '' is
    // joined to it, which is how the DateEmptied case comes to expect <null>.
    EXPECT_EQ(
        loft.rows("select racedate||'', racepoint, season, distance from raceentry where raceno=?", {race}),
        QStringList(2, QString("%1|%2|2024|310").arg(c.entryDate, c.entryRacepoint)));
    EXPECT_EQ(loft.rows("select racedate, racepoint, distance from raceentry where raceno=?", {other}),
              QStringList{"<null>|<null>|<null>"});
    // An edit inside the same season keeps the number 4, and with it the X in race4; clearing the
    // column is for races that receive a new number.
    EXPECT_EQ(loft.value("select ssno from races where xkey=?", {race}), "4");
    EXPECT_EQ(cells("racessheet", "race4"), QStringList{"GB-24-1|2024|X|<null>"});
}

// The entries take 35 characters of a racepoint, so 40 typed letters come back as 35. The quote
// case has both kinds of quotation mark, which would break a statement built by pasting the text
// into the SQL.
INSTANTIATE_TEST_SUITE_P(Entries, TRacesEdit,
                         ::testing::Values(EditCase{"NewDate", "7/6/2024", "Bourges", "2024-06-07",
                                                    "Bourges"},
                                           EditCase{"DateEmptied", "", "Bourges", "<null>", "Bourges"},
                                           EditCase{"LongRacepointCut", "07/06/2024", QString(40, 'R'),
                                                    "2024-06-07", QString(35, 'R')},
                                           EditCase{"QuotesKept", "07/06/2024", "St \"Red\" O'Hare",
                                                    "2024-06-07", "St \"Red\" O'Hare"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TRacesTest, SaveWritesTheRaceLoadedNotTheRowTheArrowKeyMovedTo) {
    loft.addRace("2024", "First", 1, "2024-05-01");
    loft.addRace("2024", "Second", 2, "2024-05-08");
    play<TRaces>(races, [&](TRaces& f) {
        click(f.DBGrid1, 0, 0);
        EXPECT_EQ(f.RacePoint->text(), "First");
        // Moves the query's current row to Second while the edit boxes still hold First. A save
        // that took its key from the current row would rename the wrong race.
        QTest::keyClick(f.DBGrid1, Qt::Key_Down);
        EXPECT_EQ(f.ADOQuery2->FieldByName("racepoint").AsString(), "Second");
        f.RacePoint->setText("First, renamed");
        f.PDJButton3Click();
    });
    EXPECT_EQ(loft.rows("select racepoint from races order by xkey"),
              (QStringList{"First, renamed", "Second"}));
}

TEST_F(TRacesTest, DeleteAfterASaveClearsTheRaceInItsOwnSeason) {
    const qint64 race = loft.addRace("2023", "Old race", 2, "2023-06-01");
    enterBird(race, "GB", "23", "1");
    // Three rows, three outcomes: the entered bird loses cell and L, the bird not entered loses
    // its cell but keeps the L, and the row of 2024 stays whole because the race belongs to 2023.
    sheetCell("GB-23-1", "2023", "race2", "1", "L");
    sheetCell("GB-23-2", "2023", "race2", "X", "L");
    sheetCell("GB-23-1", "2024", "race2", "2", "L");
    play<TRaces>(races, [&](TRaces& f) {
        f.SpeedButton2Click();
        EXPECT_EQ(f.edit3->text(), "2023");
        EXPECT_EQ(f.SEASON->text(), "2023");
        // A save first: the race panel then shows this year, not the race's season.
        click(f.DBGrid1, 0, 0);
        f.Edit2->setText("Wind NE");
        f.PDJButton3Click();
        EXPECT_EQ(f.SEASON->text(), "2024");
        dialogs->expectMessage("Are you sure you want to delete Old race-01/06/2023", MsgType::Confirmation,
                               mbYesNo, mrYes);
        // Must go by the season stored with the race: the SEASON box reads 2024 here, and clearing
        // by that would empty the wrong row.
        f.PDJButton6Click();
        EXPECT_EQ(f.RaceMode, 1);
        EXPECT_TRUE(f.ADOQuery2->IsEmpty());
    });
    EXPECT_EQ(loft.count("select count(*) from races"), 0);
    EXPECT_EQ(loft.count("select count(*) from raceentry"), 0);
    for (const char* sheet : {"racessheet", "rssheet2"})
        EXPECT_EQ(cells(sheet, "race2"),
                  (QStringList{"GB-23-1|2023|<null>|<null>", "GB-23-2|2023|<null>|L", "GB-23-1|2024|2|L"}))
            << sheet;
}

TEST_F(TRacesTest, RaceWithoutAColumnClearsNoCellsWhenDeleted) {
    // Upgraded lofts hold races without a spreadsheet column.
    const qint64 race = loft.addRace("2024", "No column", QVariant(), "2024-06-01");
    enterBird(race, "GB", "24", "1");
    sheetCell("GB-24-1", "2024", "race1", "1", "L");
    sheetCell("GB-24-2", "2024", "race1", "X", "L");
    dialogs->expectForm<TRaces>([](TRaces& f) { f.PDJButton6Click(); }, mrOk);
    dialogs->expectMessage("Are you sure you want to delete No column-01/06/2024", mrYes);
    races->ShowModal();
    EXPECT_EQ(loft.count("select count(*) from races"), 0);
    EXPECT_EQ(loft.count("select count(*) from raceentry"), 0);
    // The entered bird still loses its L, but race1 keeps 1 and X, since a null ssno names no
    // column to empty.
    for (const char* sheet : {"racessheet", "rssheet2"})
        EXPECT_EQ(cells(sheet, "race1"), (QStringList{"GB-24-1|2024|1|<null>", "GB-24-2|2024|X|L"})) << sheet;
}

TEST_F(TRacesTest, DeleteAnsweredNoChangesNothing) {
    const qint64 race = loft.addRace("2024", "Kept", 1, "2024-06-01");
    enterBird(race, "GB", "24", "1");
    sheetCell("GB-24-1", "2024", "race1", "1");
    const QString before = loft.dump();
    dialogs->expectForm<TRaces>([](TRaces& f) { f.PDJButton6Click(); }, mrOk);
    dialogs->expectMessage("Are you sure you want to delete Kept-01/06/2024", mrNo);
    races->ShowModal();
    EXPECT_EQ(loft.dump(), before);
}

// The racing spreadsheet as the races window reads it.
class FakeSheet : public TForm, public SSheetFields {
public:
    QString season = "2023";
    int page = 0;
    // Day first and without leading zeros: 5 October 2007. Its year differs from season, so a test
    // can tell which of the two the window has read.
    QString plannerDate = "5/10/2007";
    QString Edit1Text() const override { return season; }
    int PageControl1Index() const override { return page; }
    QString PlannerDateText() const override { return plannerDate; }
};

TEST_F(TRacesTest, OpenedFromThePlannerTakesSeasonAndDayAndClosesAfterSave) {
    auto* sheet = app().CreateForm<FakeSheet>("SSheet");
    races->FromPlanner = true;
    const int result = play<TRaces>(races, [](TRaces& f) {
        EXPECT_EQ(f.edit3->text(), "2023");
        EXPECT_EQ(f.SEASON->text(), "2023");
        EXPECT_EQ(f.RaceDate->text(), "5/10/2007");
        f.RacePoint->setText("Planner race");
        f.PDJButton3Click();
    });
    EXPECT_EQ(result, mrCancel) << "the window closed itself after the save";
    EXPECT_FALSE(races->FromPlanner);
    EXPECT_EQ(loft.rows("select season, racedate||'' from races"), QStringList{"2023|2007-10-05"});

    // On the spreadsheet's other page the day is not taken.
    sheet->page = 1;
    races->FromPlanner = true;
    play<TRaces>(races, [](TRaces& f) { EXPECT_EQ(f.RaceDate->text(), ""); });
}

TEST_F(TRacesTest, ReadsTheRacingSpreadsheetWindow) {
    auto* sheet = app().CreateForm<TSSheet>("SSheet");
    sheet->Edit1->setText("2022");
    sheet->PageControl1->setCurrentIndex(0);
    sheet->PlannerDate = TSSheet::plannerDateText(QDate(2022, 7, 9));
    races->FromPlanner = true;
    play<TRaces>(races, [](TRaces& f) {
        EXPECT_EQ(f.edit3->text(), "2022");
        EXPECT_EQ(f.RaceDate->text(), "9/7/2022");
    });
}

TEST_F(TRacesTest, OpenedForRaceDetailsTakesTheSeasonAndStaysOpen) {
    app().CreateForm<FakeSheet>("SSheet");
    races->FromSheet = true;
    // The sheet stands on page 0 and has a planner day, yet the date box stays empty: the day is
    // taken with FromPlanner, not with FromSheet.
    const int result = play<TRaces>(races, [](TRaces& f) {
        EXPECT_EQ(f.edit3->text(), "2023");
        EXPECT_EQ(f.RaceDate->text(), "");
        f.RacePoint->setText("Details race");
        f.PDJButton3Click();
        EXPECT_TRUE(f.InModal());
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_FALSE(races->FromSheet) << "cleared when the window closes";
    // Opened from anywhere else afterwards, the window is on this year.
    play<TRaces>(races, [](TRaces& f) { EXPECT_EQ(f.edit3->text(), "2024"); });
}

TEST_F(TRacesTest, SaveRefusesAnEmptySeasonAndADistanceThatIsNoNumber) {
    dialogs->expectForm<TRaces>(
        [](TRaces& f) {
            f.SEASON->clear();
            f.RacePoint->setText("X");
            f.PDJButton3Click();
            f.SEASON->setText("2024");
            f.Distance->setText("abc");
            // Sent through the button's signal, unlike the direct call above: here the failed
            // conversion of abc has to reach the flyer as an Error message. The first refusal kept
            // the window open, so a second try can follow.
            emit f.PDJButton3->clicked();
        },
        mrOk);
    dialogs->expectMessage("You must enter a season between 1000 and 9999!", MsgType::Warning, mbOK, mrOk);
    dialogs->expectMessage("'abc' is not a valid integer value", MsgType::Error, mbOK, mrOk);
    races->ShowModal();
    EXPECT_EQ(loft.count("select count(*) from races"), 0);
}

TEST_F(TRacesTest, DistanceFieldWarnsAboveTheBoundAndForText) {
    struct Case {
        const char* text;
        bool warns;
    };
    // The bound itself passes and 10000 does not: 9999 is still accepted. An empty box warns as
    // well, and a warning leaves the typed text in place.
    const Case cases[] = {{"9999", false}, {"10000", true}, {"abc", true}, {"-5", false}, {"", true}};
    play<TRaces>(races, [&](TRaces& f) {
        for (const Case& c : cases) {
            f.Distance->setText(c.text);
            if (c.warns)
                dialogs->expectMessage("You must enter a distance between 0 and 9999!", MsgType::Warning,
                                       mbOK, mrOk);
            f.DistanceExit();
            EXPECT_EQ(f.Distance->text(), c.text);
        }
    });
}

TEST_F(TRacesTest, EditedIntoASeasonWhereItsNumberIsTakenGetsAFreeColumnEmptied) {
    const qint64 moving = loft.addRace("2024", "Moving", 1, "2024-05-01");
    loft.addRace("2023", "Holder", 1, "2023-05-01");
    loft.addRace("2023", "Two", 2, "2023-05-08");
    // race3 is the column the moved race will get, since 1 and 2 are taken in 2023. Its left-over
    // X must be emptied, while race1 belongs to Holder.
    sheetCell("GB-23-1", "2023", "race3", "X");
    sheetCell("GB-23-1", "2023", "race1", "1");
    play<TRaces>(races, [&](TRaces& f) {
        click(f.DBGrid1, 0, 0);
        f.SEASON->setText("2023");
        f.PDJButton3Click();
    });
    EXPECT_EQ(loft.value("select ssno from races where xkey=?", {moving}), "3");
    EXPECT_EQ(loft.count("select count(*) from racessheet where race3 is not null"), 0);
    EXPECT_EQ(loft.count("select count(*) from racessheet where race1 = '1'"), 1)
        << "the holder's cells stay";
}

TEST_F(TRacesTest, PickNewAndSeasonStep) {
    loft.addRace("2024", "Picked", 1, "2024-06-01", 400);
    loft.db.ExecSQL(
        "update races set birds='1200', winner='J. Smith', winvelocity='1234.5', conditions='Fine', "
        "notes='Line 1\nLine 2'");
    play<TRaces>(races, [](TRaces& f) {
        click(f.DBGrid1, 0, 1);
        EXPECT_EQ(f.EditAlign1->text(), "1200");
        EXPECT_EQ(f.Edit1->text(), "J. Smith");
        EXPECT_EQ(f.EditAlign2->text(), "1234.5");
        EXPECT_EQ(f.Edit2->text(), "Fine");
        EXPECT_EQ(f.notes->toPlainText(), "Line 1\nLine 2");
        f.PDJButton7Click();
        EXPECT_EQ(f.RaceMode, 1);
        EXPECT_EQ(f.RaceDate->text(), "15/05/2024");
        EXPECT_EQ(f.Distance->text(), "0");
        EXPECT_EQ(f.notes->toPlainText(), "");
        f.SpeedButton1Click();
        EXPECT_EQ(f.edit3->text(), "2025");
        EXPECT_EQ(f.SEASON->text(), "2025");
        EXPECT_TRUE(f.ADOQuery2->IsEmpty());
        // An emptied date box is refilled on entering with the same date a new race starts on,
        // although the list is on 2025 by now; an emptied season box is refilled on leaving with
        // the list's season.
        f.RaceDate->clear();
        f.RaceDateEnter();
        EXPECT_EQ(f.RaceDate->text(), "15/05/2024");
        f.SEASON->clear();
        f.SEASONExit();
        EXPECT_EQ(f.SEASON->text(), "2025");
    });
}

} // namespace
