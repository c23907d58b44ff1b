/*
 * Drives the racing spreadsheet window: its year planner, its two grids, the adding and removing
 * of birds, the planner's menu and the printed sheet. The fixture fixes the clock, seeds both
 * sheet tables alike and shows the window, so a test starts with season 2007 loaded. FormShow
 * resets the group and loads; loadssheet reloads both grids with the season, group and lost filter
 * as they stand. Page 0 is the planner, page 1 shows racessheet through ADOQuery1 and DBGrid1,
 * page 2 shows rssheet2 through ADOQuery4 and DBGrid2. The print tests record the jobs and read
 * them back.
 */
#include "TSSheet.h"
#include "Application.h"
#include "CorvaneError.h"
#include "PrintCapture.h"
#include "Query.h"
#include "RacingLoft.h"
#include "Regional.h"
#include "ReportFit.h"
#include "ReportTextMetrics.h"
#include "ReportUnits.h"
#include "TEditPigeon.h"
#include "TOffice97Button.h"
#include "TRaces.h"
#include "TSSHEETPRT.h"
#include "TYearPlanner.h"
#include "TYearResults.h"
#include "Tbirdlist.h"
#include "UiSession.h"
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Season 2007 of one loft, shown on 9 May 2007:
// races Sydney (2 March, ssno 2, 300), Wa (5 May, ssno 1, 150), Undated (ssno 3), NoCell (1 June,
// ssno NULL) and Old (2006, ssno 1); tosses Bowral and Second on 5 May, Yass on 1 April; medications
// Vitamins on 5 May, Worming on 10 February and Undated without a date.
// Birds and their rows in both sheets (group, flag): GB"24-2007-5 (A, racing), -2005-123 (B, racing,
// entered in Wa, "L" in its cell), GB-2007-7 (A, "S"), GB-2007-8 (B, "I"), GB-2007-9 (A, "L");
// GB"24-2007-5 also has rows in 2006. Birds without rows: GB-2007-20 (racing cock), GB-2007-21
// (stock hen).
class TSSheetTest : public UiTest {
protected:
    void SetUp() override {
        // Set before the windows are made: the sheet opens on the clock's year, which is how Edit1
        // comes to read 2007.
        Clock::setNow(QDateTime(QDate(2007, 5, 9), QTime(10, 0)));
        // The rows have to be there before FormShow below, which loads them.
        fill();
        picker = app().CreateForm<Tbirdlist>("birdlist", db);
        races = app().CreateForm<TRaces>("Races", db);
        app().CreateForm<TSSHEETPRT>("SSHEETPRT", db);
        sheet = app().CreateForm<TSSheet>("SSheet", db);
        sheet->FormShow();
    }
    void TearDown() override {
        UiTest::TearDown();
        // The clock is static and outlives the fixture, so the fixed date is taken back here,
        // after the base class has closed down.
        Clock::setNow({});
    }
    void fill() {
        // Numbers and dates run against each other, Sydney with ssno 2 before Wa with ssno 1, so a
        // grid that ordered its columns by ssno would fail.
        sydney = loft.addRace("2007", "Sydney", 2, "2007-03-02", 300);
        wa = loft.addRace("2007", "Wa", 1, "2007-05-05", 150);
        loft.addRace("2007", "Undated", 3);
        loft.addRace("2007", "NoCell", QVariant(), "2007-06-01", 90);
        loft.addRace("2006", "Old", 1, "2006-05-05", 100);
        db.ExecSQL("insert into TRAINING (season, traindate, point, distance, number, lost) values "
                   "('2007', '2007-05-05', 'Bowral', 50, 10, 1), ('2007', '2007-05-05', 'Second', 60, 9, 0), "
                   "('2007', '2007-04-01', 'Yass', 80, 12, 2)");
        db.ExecSQL("insert into medication (season, medication, meddate) values "
                   "('2007', 'Vitamins', '2007-05-05'), ('2007', 'Worming', '2007-02-10'), ('2007', "
                   "'Undated', NULL)");
        // Old has status 1 and must be missing from the group box; B is stored before A to show
        // that the box sorts its names.
        db.ExecSQL("insert into raceteams (team, status) values ('B', '0'), ('A', '0'), ('Old', '1')");
        loft.addBird("GB\"24", "2007", "5", {{"sex", "C"}, {"color", "BLUE"}, {"team", "A"}});
        // A null prefix gives a ring that begins with a dash, -2005-123, the form used in the
        // sheets.
        loft.addBird(QString(), "2005", "123", {{"prefix", QVariant()}, {"sex", "H"}, {"team", "B"}});
        loft.addBird("GB", "2007", "7", {{"status", "2"}, {"team", "A"}});
        loft.addBird("GB", "2007", "8", {{"status", "7"}, {"team", "B"}});
        loft.addBird("GB", "2007", "9", {{"status", "0"}, {"team", "A"}});
        loft.addBird("GB", "2007", "20", {{"sex", "C"}, {"color", "BLUE CHEQUER PIED WHITE FLIGHTS"}});
        loft.addBird("GB", "2007", "21", {{"sex", "H"}, {"status", "2"}, {"color", "RED"}});
        db.ExecSQL("insert into raceentry (prefix, ringyear, ringno, season, raceno, status) "
                   "values (NULL, '2005', '123', '2007', ?, 'Lost')",
                   {wa});
        struct Row {
            const char* bird;
            const char* team;
            QVariant lost;
            QMap<QString, QVariant> cells;
        } rows[] = {
            {"GB\"24-2007-5", "A", QVariant(), {{"race2", "1"}, {"race1", "X"}}},
            {"-2005-123", "B", QVariant(), {{"race1", "L"}}},
            {"GB-2007-7", "A", "S", {}},
            {"GB-2007-8", "B", "I", {}},
            {"GB-2007-9", "A", "L", {}},
        };
        // The two sheets start out equal, so a later difference between them comes from the window
        // or from the test itself.
        for (const char* table : {"racessheet", "rssheet2"}) {
            for (const Row& r : rows) {
                QMap<QString, QVariant> columns = r.cells;
                columns["team"] = r.team;
                columns["Lost"] = r.lost;
                loft.addSheetRow(table, r.bird, "2007", columns);
            }
            loft.addSheetRow(table, "GB\"24-2007-5", "2006", {{"race1", "2"}});
        }
    }

    // The rings a list shows, in order.
    static QStringList rings(Query& list) {
        QStringList out;
        for (int r = 0; r < list.RecordCount(); ++r)
            out << list.valueAt(r, list.FieldByName("bird").index()).toString();
        return out;
    }
    static QStringList titles(QTableView* grid, int from, int count) {
        QStringList out;
        for (int c = from; c < from + count; ++c)
            out << grid->model()->headerData(c, Qt::Horizontal).toString();
        return out;
    }
    QString currentRing(Query& list) { return list.FieldByName("bird").AsString(); }
    // Puts a list on the row of a ring.
    void select(QTableView* grid, Query& list, const QString& ring) {
        // Fails when the ring is not listed; setCurrentIndex moves the query to the row as well,
        // and the window's handlers work from that.
        const int row = rings(list).indexOf(ring);
        ASSERT_GE(row, 0) << ring.toStdString();
        grid->setCurrentIndex(grid->model()->index(row, 0));
    }
    void clickArrival(const QString& ring, int column, int occurrence = 0) {
        Query& list = *sheet->ADOQuery4;
        int row = -1;
        // seen++ runs just for rows whose ring matches, because && stops earlier on the others;
        // occurrence 1 is therefore the second row of that ring.
        for (int r = 0, seen = 0; r < list.RecordCount(); ++r)
            if (list.valueAt(r, list.FieldByName("bird").index()).toString() == ring && seen++ == occurrence)
                row = r;
        ASSERT_GE(row, 0);
        const QModelIndex cell = sheet->DBGrid2->model()->index(row, column);
        sheet->DBGrid2->setCurrentIndex(cell);
        sheet->DBGrid2CellClick(cell);
    }
    QStringList cells(const QString& table, const QString& columns) {
        return loft.rows("select bird, " + columns + " from " + table +
                         " where season='2007' order by bird, xkey");
    }
    // Sheet rows of a ring, "table season" each.
    QStringList sheetRows(const QString& ring) {
        // Ordered by table, then season, so one expected list covers a bird's rows in the two
        // sheets.
        return loft.rows("select 'racessheet', season from racessheet where bird=? union all "
                         "select 'rssheet2', season from rssheet2 where bird=? order by 1, 2",
                         {ring, ring});
    }

    RacingLoft loft;
    // Must stay below loft: members are initialised in the order they are declared, and this one
    // binds to a member of loft.
    Connection& db = loft.db;
    TSSheet* sheet = nullptr;
    Tbirdlist* picker = nullptr;
    TRaces* races = nullptr;
    qint64 sydney = 0, wa = 0;
};

TEST_F(TSSheetTest, ShowLoadsTheSeasonOnThePlannerAndBothSheets) {
    EXPECT_EQ(sheet->Edit1->text(), "2007");
    EXPECT_EQ(sheet->YearPlanner1->Year(), 2007);
    EXPECT_EQ(sheet->PageControl1->currentIndex(), 0);
    EXPECT_EQ(sheet->ComboBox1->currentText(), "ALL");
    QStringList groups;
    for (int i = 0; i < sheet->ComboBox1->count(); ++i)
        groups << sheet->ComboBox1->itemText(i);
    EXPECT_EQ(groups, (QStringList{"ALL", "A", "B"}));

    // The k-th race by date (an undated one first) in column k + 1; a race without a cell has none.
    for (QTableView* grid : {sheet->DBGrid1, sheet->DBGrid2}) {
        // Sorted by date with the null date first, the races are Undated, Sydney and Wa; NoCell
        // has no ssno and gets no column. A title is up to three letters of the name in capitals,
        // and columns 2 to 61 make room for 60 races.
        EXPECT_EQ(titles(grid, 0, 6), (QStringList{"Ring", "Lost", "UND", "SYD", "WA", " "}));
        EXPECT_EQ(titles(grid, 61, 1), QStringList{" "});
    }
    // The index counts races from 0, and field comes from the race's ssno and not from its place:
    // Sydney stands second and also has ssno 2, Wa stands third but reads race1.
    EXPECT_EQ(sheet->raceColumns()[1].field, "race2");
    EXPECT_EQ(sheet->raceColumns()[2].field, "race1");
    EXPECT_TRUE(sheet->raceColumns()[3].field.isEmpty());
    auto shown = [&](int row, int column) {
        return sheet->DBGrid1->model()->index(row, column).data().toString();
    };
    // Rows sort by ring, and a dash comes before G. Column 4 is Wa, so the L shown is this bird's
    // race1 cell, not its Lost flag, which is null.
    EXPECT_EQ(shown(0, 0), "-2005-123");
    EXPECT_EQ(shown(0, 4), "L");
    EXPECT_EQ(shown(1, 3), "1");
    EXPECT_EQ(shown(1, 4), "X");
    EXPECT_EQ(shown(1, 5), "");

    // Race red, toss blue, medication green; the colour painted last wins.
    struct Day {
        int month, day;
        TColor colour;
    } days[] = {{3, 2, clRed},    {5, 5, clGreen}, {4, 1, clBlue},
                {2, 10, clGreen}, {6, 1, clRed},   {10, 5, clNone}};
    // 5 May has a race, two tosses and a medication and ends up green. 1 June is red although
    // NoCell has no grid column: the planner needs a date, not an ssno.
    for (const Day& d : days)
        EXPECT_EQ(sheet->YearPlanner1->dayColor(d.month, d.day), d.colour) << d.month << "/" << d.day;
    EXPECT_EQ(sheet->ADOQuery2->RecNo(), 1);
}

TEST_F(TSSheetTest, ScaledForALargeScreenTheRowsGrowWithTheirText) {
    dialogs->setScreen(1280, 960); // 200 %
    // Run again so that the window takes up the screen size set just above.
    sheet->FormCreate();
    for (QTableView* grid : {sheet->DBGrid1, sheet->DBGrid2}) {
        EXPECT_EQ(grid->verticalHeader()->defaultSectionSize(), 34);
        // A row lower than its font would cut the text, so the height must grow at least as far as
        // the font does.
        EXPECT_GE(grid->verticalHeader()->defaultSectionSize(), grid->fontMetrics().height());
        EXPECT_GE(grid->horizontalHeader()->height(), grid->horizontalHeader()->fontMetrics().height());
    }
}

// The flat green buttons draw their caption in the same font, wrapped the same way, whether the
// pointer is over them or not, also when the window has grown for a larger screen.
TEST_F(TSSheetTest, FlatButtonsKeepTheirCaptionUnderThePointer) {
    dialogs->setScreen(1024, 768); // 160 %
    sheet->FormCreate();
    sheet->show();
    sheet->activateWindow();
    QCoreApplication::processEvents();
    // Parks the pointer in a corner, off the buttons, so the first face is painted in the normal
    // state.
    QTest::mouseMove(sheet->windowHandle(), QPoint(2, 2));
    for (TOffice97Button* b : {sheet->pdjButton21, sheet->pdjButton3, sheet->pdjButton2, sheet->pdjButton4,
                               sheet->pdjButton5, sheet->pdjButton6, sheet->pdjButton7, sheet->pdjButton1}) {
        SCOPED_TRACE(b->Caption().toStdString());
        // PaintFace is called before each reading of CaptionLines, so that the lines belong to the
        // state the button is in at that moment.
        b->PaintFace();
        const QStringList away = b->CaptionLines();
        QTest::mouseMove(sheet->windowHandle(), b->geometry().center());
        ASSERT_EQ(b->ButtonState(), 1) << "hot";
        b->PaintFace();
        EXPECT_EQ(b->CaptionLines(), away);
        EXPECT_EQ(b->HoverFont(), b->font());
        while (QWidget* menu = QApplication::activePopupWidget()) // Print and Calculators drop theirs
            menu->close();
        QTest::mouseMove(sheet->windowHandle(), QPoint(2, 2));
    }
    sheet->hide();
}

TEST_F(TSSheetTest, GroupAndLostFilterActAtTheNextReload) {
    struct Case {
        QString group;
        bool lost;
        QStringList rings;
    } cases[] = {
        {"ALL", true, {"-2005-123", "GB\"24-2007-5", "GB-2007-7", "GB-2007-8", "GB-2007-9"}},
        {"ALL", false, {"-2005-123", "GB\"24-2007-5", "GB-2007-7", "GB-2007-8"}},
        {"A", true, {"GB\"24-2007-5", "GB-2007-7", "GB-2007-9"}},
        {"A", false, {"GB\"24-2007-5", "GB-2007-7"}},
        {"B", false, {"-2005-123", "GB-2007-8"}},
        {"A\"B", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group.toStdString() + (c.lost ? " with lost" : ""));
        sheet->ComboBox1->setEditText(c.group);
        sheet->CheckBox1->setChecked(c.lost);
        sheet->loadssheet();
        EXPECT_EQ(rings(*sheet->ADOQuery1), c.rings);
        EXPECT_EQ(rings(*sheet->ADOQuery4), c.rings);
    }
    // Showing again resets the group, and keeps the tick.
    sheet->FormShow();
    EXPECT_EQ(sheet->ComboBox1->currentText(), "ALL");
    EXPECT_TRUE(sheet->CheckBox1->isChecked());
}

TEST_F(TSSheetTest, SeasonStepMovesSeasonAndPlannerYear) {
    sheet->SpeedButton1Click();
    EXPECT_EQ(sheet->Edit1->text(), "2008");
    EXPECT_EQ(sheet->YearPlanner1->Year(), 2008);
    EXPECT_TRUE(sheet->ADOQuery1->IsEmpty());
    sheet->SpeedButton2Click();
    sheet->SpeedButton2Click();
    EXPECT_EQ(sheet->Edit1->text(), "2006");
    EXPECT_EQ(rings(*sheet->ADOQuery1), QStringList{"GB\"24-2007-5"});
    EXPECT_EQ(titles(sheet->DBGrid1, 2, 2), (QStringList{"OLD", " "}));
    // The same day is green in 2007; in 2006 it has a race and neither toss nor medication.
    EXPECT_EQ(sheet->YearPlanner1->dayColor(5, 5), clRed);
}

// One choice in the bird picker and the state it must leave: the seasons of the bird's rows in
// each sheet, its status, and whether the reloaded list shows it.
struct AddCase {
    const char* name;
    const char* number;               // the bird chosen; empty: Cancel
    bool stockButton;                 // listed through the picker's own Stock button
    const char* group;                // the group filter of the reload
    QStringList racessheet, rssheet2; // seasons of its rows afterwards
    const char* status;               // the bird's status afterwards
    bool listed;
};

TEST_F(TSSheetTest, AddBird) {
    auto* reg = app().CreateForm<TEditPigeon>("EditPigeon", db);
    const AddCase cases[] = {
        {"new bird", "20", false, "ALL", {"2007"}, {"2007"}, "1", true},
        {"rows in both", "5", false, "ALL", {"2006", "2007"}, {"2006", "2007"}, "1", true},
        {"stock hen through the Stock button", "21", true, "ALL", {"2007"}, {"2007"}, "1", true},
        {"cancel", "", false, "ALL", {}, {}, "1", false},
        {"group chosen", "20", false, "A", {"2007"}, {"2007"}, "1", false},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the previous case. The underscore matches one character, so rows of GB-2007-20
        // and GB-2007-21 go; the hen is put back to status 2 because adding her makes her a racing
        // bird with status 1.
        db.ExecSQL("delete from racessheet where bird like 'GB-2007-2_'");
        db.ExecSQL("delete from rssheet2 where bird like 'GB-2007-2_'");
        db.ExecSQL("update birds set status='2' where number='21'");
        // Set to a value that would hide hens. The window must blank it while the picker is open
        // and put it back afterwards, or the register would lose its own choice.
        reg->PickSex = "C";
        sheet->ComboBox1->setEditText(c.group);
        sheet->loadssheet();
        const QString ring = QString(c.number).isEmpty() ? QString("GB-2007-20")
                             : QString(c.number) == "5"  ? QString("GB\"24-2007-5")
                                                         : QString("GB-2007-") + c.number;
        dialogs->expectForm<Tbirdlist>([&](Tbirdlist& p) {
            EXPECT_EQ(reg->PickSex, "") << "both sexes offered";
            if (c.stockButton)
                p.PDJButton1Click();
            if (QString(c.number).isEmpty())
                return p.PDJButton7Click();
            ASSERT_TRUE(p.Query1->Locate("number", {c.number}, false));
            p.PDJButton6Click();
        });
        sheet->pdjButton21Click();
        EXPECT_EQ(reg->PickSex, "C");
        EXPECT_EQ(loft.rows("select season from racessheet where bird=? order by season", {ring}),
                  c.racessheet);
        EXPECT_EQ(loft.rows("select season from rssheet2 where bird=? order by season", {ring}), c.rssheet2);
        if (!QString(c.number).isEmpty())
            EXPECT_EQ(loft.value("select status from birds where number=?", {c.number}), c.status);
        // In the case with group A the rows are written, but the new bird has no team, so the
        // filter keeps it off the list.
        EXPECT_EQ(rings(*sheet->ADOQuery1).contains(ring), c.listed);
        if (c.listed) {
            EXPECT_EQ(currentRing(*sheet->ADOQuery1), ring);
            EXPECT_EQ(currentRing(*sheet->ADOQuery4), ring);
        }
    }
    // The new row: colour cut to the sheet's 20 characters, sex, nothing else.
    EXPECT_EQ(loft.rows("select color, sex, team, Lost, race1 from racessheet where bird='GB-2007-20'"),
              QStringList{"BLUE CHEQUER PIED WH|C|<null>|<null>|<null>"});
}

TEST_F(TSSheetTest, AddBirdToOneSheetOnlyAndFromAnEmptyPicker) {
    // Leaves the bird in one sheet without the other. Adding it must fill the gap in rssheet2 and
    // not put a second row into racessheet.
    db.ExecSQL("insert into racessheet (bird, season) values ('GB-2007-20', '2007')");
    dialogs->expectForm<Tbirdlist>([](Tbirdlist& p) {
        p.Query1->Locate("number", {"20"}, false);
        p.PDJButton6Click();
    });
    sheet->pdjButton21Click();
    EXPECT_EQ(sheetRows("GB-2007-20"), (QStringList{"racessheet|2007", "rssheet2|2007"}));

    // Takes every bird out of the racing status, which leaves the picker empty; confirming then
    // has no bird to add and must not write.
    db.ExecSQL("update birds set status='2'");
    const QString before = loft.dump();
    dialogs->expectForm<Tbirdlist>([](Tbirdlist& p) {
        EXPECT_TRUE(p.Query1->IsEmpty());
        p.PDJButton6Click();
    });
    sheet->pdjButton21Click();
    EXPECT_EQ(loft.dump(), before);
}

TEST_F(TSSheetTest, AddBirdFailingInTheSecondSheetLeavesEveryTableAsItWas) {
    // Makes the insert into rssheet2 fail when the one into racessheet may already have gone
    // through, so an equal dump shows that nothing of the first is kept.
    db.ExecSQL("create trigger fail before insert on rssheet2 begin select raise(abort, 'injected'); end");
    const QString before = loft.dump();
    dialogs->expectForm<Tbirdlist>([](Tbirdlist& p) {
        p.Query1->Locate("number", {"20"}, false);
        p.PDJButton6Click();
    });
    EXPECT_THROW(sheet->pdjButton21Click(), CorvaneError);
    EXPECT_EQ(loft.dump(), before);
    // The picker's query has to be closed on the way out of the failure as well.
    EXPECT_FALSE(picker->Query1->Active());
}

TEST_F(TSSheetTest, RemoveBird) {
    struct Case {
        const char* name;
        int page;
        const char* ring;
        int answer;            // to the question; 0: no question
        bool refused;          // "This pigeon has flown races in this season."
        QStringList rowsAfter; // of the ring
    } cases[] = {
        {"planner page", 0, "GB-2007-8", 0, false, {"racessheet|2007", "rssheet2|2007"}},
        {"arrival page", 2, "GB-2007-8", 0, false, {"racessheet|2007", "rssheet2|2007"}},
        {"No", 1, "GB-2007-8", mrNo, false, {"racessheet|2007", "rssheet2|2007"}},
        {"entered, ring in small letters", 1, "GB-2007-8", mrYes, true, {"racessheet|2007", "rssheet2|2007"}},
        {"entered, ring without prefix", 1, "-2005-123", mrYes, true, {"racessheet|2007", "rssheet2|2007"}},
        {"entered, Not Yet Home", 1, "GB-2007-7", mrYes, true, {"racessheet|2007", "rssheet2|2007"}},
        {"this season only", 1, "GB\"24-2007-5", mrYes, false, {"racessheet|2006", "rssheet2|2006"}},
    };
    // Both entries must refuse the removal: a bird Not Yet Home counts as having flown, and
    // gb-2007-8 in small letters is the same ring as GB-2007-8.
    db.ExecSQL(
        "insert into raceentry (prefix, ringyear, ringno, season, raceno, status) "
        "values ('GB', '2007', '7', '2007', ?, 'Not Yet Home'), ('gb', '2007', '8', '2007', ?, 'Home')",
        {sydney, sydney});
    // An entry of another season, or of a ring that only looks alike, refuses nothing.
    db.ExecSQL("insert into raceentry (prefix, ringyear, ringno, season, raceno, status) values "
               "('GB\"24', '2007', '5', '2006', 1, 'Home'), ('GB\"24-2007', '', '5', '2007', 1, 'Home')");
    // The cases share one loft, and the removal that succeeds stands last, so the earlier ones
    // find their rows untouched.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sheet->PageControl1->setCurrentIndex(c.page);
        select(sheet->DBGrid1, *sheet->ADOQuery1, c.ring);
        // Away from page 1 the handler stops before its question, hence no message for answer 0;
        // the refusal comes after a Yes.
        if (c.answer)
            dialogs->expectMessage(
                QString("Are you sure you want to remove %1 from the spreadsheet?").arg(c.ring),
                MsgType::Warning, mbYesNo, c.answer);
        if (c.refused)
            dialogs->expectMessage("This pigeon has flown races in this season. It cannot be deleted!",
                                   MsgType::Warning, mbOK, mrOk);
        sheet->PDJButton3Click();
        EXPECT_EQ(sheetRows(c.ring), c.rowsAfter);
        dialogs->verifyAllUsed();
    }
    // The bird was picked in the first list, yet it must be gone from the arrival list too.
    EXPECT_FALSE(rings(*sheet->ADOQuery4).contains("GB\"24-2007-5"));
}

TEST_F(TSSheetTest, RemovingTheLastRowSelectsTheNewLastAndAnEmptyListDoesNothing) {
    sheet->PageControl1->setCurrentIndex(1);
    select(sheet->DBGrid1, *sheet->ADOQuery1, "GB-2007-8");
    dialogs->expectMessage("Are you sure you want to remove GB-2007-8", mrYes);
    sheet->PDJButton3Click();
    EXPECT_EQ(currentRing(*sheet->ADOQuery1), "GB-2007-7");
    // Four birds are shown, GB-2007-9 being lost, so removing row 3 leaves rows 0 to 2 and the
    // selection moves to 2.
    EXPECT_EQ(sheet->DBGrid1->currentIndex().row(), 2);

    sheet->Edit1->setText("2010");
    sheet->loadssheet();
    sheet->PDJButton3Click(); // no row: no question
}

TEST_F(TSSheetTest, ArrivalNumber) {
    // One click in the arrival grid. The cases build on each other: what one stores, such as the
    // blank in GB-2007-8, is still expected by the later cases for that bird, so their order must
    // be kept.
    struct Case {
        const char* name;
        const char* ring;
        int column;
        std::optional<QString> typed; // nullopt: Cancel; no box when the column has no race
        bool asked;
        bool refused;
        const char* race2; // the ring's race2 afterwards
        const char* race1;
    } cases[] = {
        {"Ring column", "GB-2007-7", 0, "5", false, false, "<null>", "<null>"},
        {"Lost column", "GB-2007-7", 1, "5", false, false, "<null>", "<null>"},
        {"typed 3 in SYD", "GB-2007-7", 3, "3", true, false, "3", "<null>"},
        {"Cancel stores a blank", "GB-2007-7", 3, std::nullopt, true, false, " ", "<null>"},
        {"empty OK stores a blank", "GB-2007-8", 4, "", true, false, "<null>", " "},
        {"too long", "GB-2007-8", 3, "1234", true, true, "<null>", " "},
        {"three characters", "GB-2007-8", 3, "12a", true, false, "12a", " "},
        {"past the races", "GB-2007-8", 5, "4", false, false, "12a", " "},
        {"ring with a quote", "GB\"24-2007-5", 4, "7", true, false, "1", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Column 3 is Sydney and writes race2, column 4 is Wa and writes race1. Columns 0, 1 and 5
        // have no race, so no input box is queued for them, whatever typed holds.
        if (c.asked && c.typed)
            dialogs->expectInput("Arrival Number", *c.typed);
        else if (c.asked)
            dialogs->expectInputCancel("Arrival Number");
        if (c.refused)
            dialogs->expectMessage("at most 3 characters", MsgType::Warning, mbOK, mrOk);
        const QString other = cells("racessheet", "race1, race2").join(";");
        clickArrival(c.ring, c.column);
        dialogs->verifyAllUsed();
        // A blank is one space and differs from <null>, the state of a cell that has not been
        // asked for yet.
        EXPECT_EQ(loft.rows("select race2, race1 from rssheet2 where bird=? and season='2007'", {c.ring}),
                  QStringList{QString("%1|%2").arg(c.race2, c.race1)});
        EXPECT_EQ(cells("racessheet", "race1, race2").join(";"), other) << "the other sheet is not written";
        EXPECT_EQ(currentRing(*sheet->ADOQuery4), c.ring);
        EXPECT_EQ(sheet->DBGrid2->currentIndex().column(), c.column) << "the cell clicked stays selected";
    }
}

TEST_F(TSSheetTest, ArrivalNumberWritesTheClickedRowOfABirdWithTwo) {
    // Two rows with the same ring and season: a write that searched by those would change both, so
    // the row's own key has to decide.
    loft.addSheetRow("rssheet2", "GB-2007-8", "2007", {{"race2", "9"}});
    sheet->loadssheet();
    dialogs->expectInput("Arrival Number", "4");
    clickArrival("GB-2007-8", 3, 1);
    EXPECT_EQ(loft.rows("select race2 from rssheet2 where bird='GB-2007-8' and season='2007' order by xkey"),
              (QStringList{"<null>", "4"}));
    // Fifth in the list: -2005-123, GB"24-2007-5, GB-2007-7 and the first GB-2007-8 come before
    // it, and the lost bird is hidden.
    EXPECT_EQ(sheet->ADOQuery4->RecNo(), 5);
}

// The planner day under the pointer, clicked.
void clickDay(TYearPlanner* planner, int month, int day) {
    const QPointF at = planner->dayRect(month, day).center();
    // The move comes first because the planner takes the day from where the pointer has been; a
    // press alone would not tell it the day.
    QMouseEvent move(QEvent::MouseMove, at, planner->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(planner, &move);
    QMouseEvent press(QEvent::MouseButtonPress, at, planner->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(planner, &press);
}

TEST_F(TSSheetTest, PlannerClickOnADayOpensTheMenuForThatDay) {
    // Gives the planner its full size, so that the day rectangles used by clickDay have room.
    sheet->YearPlanner1->resize(sheet->YearPlanner1->sizeHint());
    sheet->YearPlanner1Click(); // the pointer has not been over a day
    EXPECT_FALSE(sheet->PopupMenu1->isVisible());
    EXPECT_FALSE(sheet->PlannerDay.isValid());
    clickDay(sheet->YearPlanner1, 2, 31);
    EXPECT_FALSE(sheet->PopupMenu1->isVisible()) << "31 February is no day";
    clickDay(sheet->YearPlanner1, 10, 5);
    EXPECT_EQ(sheet->PlannerDay, QDate(2007, 10, 5));
    EXPECT_TRUE(sheet->PopupMenu1->isVisible());
    sheet->PopupMenu1->hide();
}

TEST_F(TSSheetTest, AddChangeRaceOnAPlannerDayThenReloads) {
    sheet->PlannerDay = QDate(2007, 10, 5);
    dialogs->expectForm<TRaces>([](TRaces& f) {
        EXPECT_TRUE(f.FromPlanner);
        EXPECT_FALSE(f.FromSheet);
        EXPECT_EQ(f.RaceDate->text(), "5/10/2007");
        f.RacePoint->setText("Perth");
        f.PDJButton3Click();
    });
    sheet->Race1Click();
    EXPECT_EQ(sheet->PlannerDate, "5/10/2007");
    // Numbers 1 to 3 are taken in 2007 and NoCell takes none, so Perth gets 4. By date it comes
    // last, which puts PER in column 5, right of WA.
    EXPECT_EQ(loft.rows("select racedate||'', ssno from races where racepoint='Perth'"),
              QStringList{"2007-10-05|4"});
    EXPECT_EQ(sheet->YearPlanner1->dayColor(10, 5), clRed);
    EXPECT_EQ(titles(sheet->DBGrid1, 5, 1), QStringList{"PER"});

    // Opened by the button instead of the planner's menu, the races window gets FromSheet and
    // stands on the sheet's season.
    dialogs->expectForm<TRaces>([](TRaces& f) {
        EXPECT_TRUE(f.FromSheet);
        EXPECT_EQ(f.edit3->text(), "2007");
    });
    sheet->PDJButton6Click();
}

TEST_F(TSSheetTest, ShowEventDetailsShowsTheFirstKindFound) {
    struct Case {
        QDate day;
        const char* text; // empty: nothing shown
    } cases[] = {
        {QDate(2007, 5, 5), "\r\nBowral\r\nDistance: 50\r\nLost: 1"},
        {QDate(2007, 2, 10), "Worming"},
        {QDate(2007, 3, 2), "Sydney\r\nDistance: 300"},
        {QDate(2007, 3, 3), ""},
    };
    // 5 May has all three kinds, and the toss is the one shown, Bowral being the first of the two.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day.toString().toStdString());
        sheet->PlannerDay = c.day;
        if (*c.text)
            dialogs->expectMessage(c.text, MsgType::Information, mbOK, mrOk);
        sheet->ShowEventDetails1Click();
        dialogs->verifyAllUsed();
        // expectMessage is content with a part of the text elsewhere, so the whole message is
        // compared here.
        if (*c.text)
            EXPECT_EQ(dialogs->messages().last(), c.text);
    }
}

TEST_F(TSSheetTest, ClearDeleteEventAsksForEachKindOfTheDay) {
    db.ExecSQL("insert into raceentry (prefix, ringyear, ringno, season, raceno, status) "
               "values ('GB\"24', '2007', '5', '2007', ?, 'Home')",
               {wa});
    // Gives an entered bird a flag to lose, in addition to the L in its race1 cell. GB-2007-9 has
    // the same flag but no entry and must keep it.
    for (const char* table : {"racessheet", "rssheet2"})
        db.ExecSQL(QString("update %1 set Lost='L' where bird='-2005-123'").arg(table));
    const QString before = loft.dump();
    const QStringList tossesBefore = loft.rows("select point from training order by ID");
    sheet->PlannerDay = QDate(2007, 5, 5);
    // Toss, medication and race are asked for one after the other, and a No to one does not stop
    // the next question.
    dialogs
        ->expectMessage("Are you sure you want to delete the training toss of 05/05/2007",
                        MsgType::Information, mbYesNo, mrNo)
        .expectMessage("Are you sure you want to delete the medication of 05/05/2007 Vitamins",
                       MsgType::Information, mbYesNo, mrNo)
        .expectMessage("Are you sure you want to delete the race Wa 05/05/2007", MsgType::Confirmation,
                       mbYesNo, mrNo);
    sheet->Clear1Click();
    EXPECT_EQ(loft.dump(), before);
    EXPECT_EQ(loft.rows("select point from training order by ID"), tossesBefore);

    dialogs->expectMessage("training toss", mrYes)
        .expectMessage("medication", mrYes)
        .expectMessage("race Wa", mrYes);
    sheet->Clear1Click();
    // One Yes deletes one toss: Bowral goes and Second, of the same day, stays.
    EXPECT_EQ(loft.rows("select point from training order by ID"), (QStringList{"Second", "Yass"}));
    EXPECT_EQ(loft.rows("select medication from medication"), (QStringList{"Worming", "Undated"}));
    EXPECT_EQ(loft.rows("select racepoint from races order by xkey"),
              (QStringList{"Sydney", "Undated", "NoCell", "Old"}));
    EXPECT_EQ(loft.count("select count(*) from raceentry where raceno=?", {wa}), 0);
    // The race's column emptied for the season, the entered birds' flags too; 2006 keeps its cells.
    for (const char* table : {"racessheet", "rssheet2"}) {
        EXPECT_EQ(
            loft.count(
                QString("select count(*) from %1 where season='2007' and race1 is not null").arg(table)),
            0);
        EXPECT_EQ(
            loft.value(
                QString("select race2 from %1 where bird='GB\"24-2007-5' and season='2007'").arg(table)),
            "1");
        EXPECT_EQ(loft.value(QString("select race1 from %1 where season='2006'").arg(table)), "2");
        EXPECT_EQ(loft.rows(QString("select bird from %1 where Lost='L' order by bird").arg(table)),
                  QStringList{"GB-2007-9"});
    }
    // Reloaded: the day shows the second toss; WA has no column any more.
    EXPECT_EQ(sheet->YearPlanner1->dayColor(5, 5), clBlue);
    EXPECT_EQ(titles(sheet->DBGrid1, 2, 3), (QStringList{"UND", "SYD", " "}));

    // Only the day's first toss is offered.
    dialogs->expectMessage("training toss of 05/05/2007", mrYes);
    sheet->Clear1Click();
    EXPECT_EQ(loft.rows("select point from training order by ID"), QStringList{"Yass"});
}

TEST_F(TSSheetTest, MenusOpenTheirWindows) {
    // Without the windows of this program the entries stay disabled.
    EXPECT_FALSE(sheet->ArrivalTimeCalculator1->isEnabled());
    EXPECT_FALSE(sheet->pdjButton5->isEnabled());
    EXPECT_TRUE(sheet->Race1->isEnabled());
    EXPECT_TRUE(sheet->Spreadsheet1->isEnabled());
    // Plain forms under the window names are enough here, since the entries depend on a form of
    // that name having been created; FormShow then looks again and enables them.
    app().CreateForm<TForm>("RateRacefrm");
    app().CreateForm<TForm>("ArriveCalc");
    app().CreateForm<TYearResults>("YearResults", db);
    sheet->FormShow();
    EXPECT_TRUE(sheet->RateRaceBirds1->isEnabled());
    dialogs->expectForm("RateRacefrm", mrOk).expectForm("ArriveCalc", mrOk);
    sheet->RateRaceBirds1->trigger();
    sheet->ArrivalTimeCalculator1->trigger();
    // "Year Results" asks for the season of the season results.
    dialogs->expectInputCancel("Enter Season");
    sheet->YearResults1->trigger();

    // These two menus open when the pointer enters their button, without a click.
    sheet->pdjButton2MouseEnter();
    EXPECT_TRUE(sheet->PopupMenu2->isVisible());
    sheet->PopupMenu2->hide();
    sheet->pdjButton4MouseEnter();
    EXPECT_TRUE(sheet->PopupMenu3->isVisible());
    sheet->PopupMenu3->hide();
}

// The pointer coming back from a closed menu onto its button must not pop the menu again; the
// flyer moving off the button and back onto it does.
TEST_F(TSSheetTest, MenuClosedOverItsButtonDoesNotPopAgain) {
    sheet->show();
    TOffice97Button* print = sheet->pdjButton2;
    QCursor::setPos(print->mapToGlobal(print->rect().center()));
    // The rest depends on where the pointer really is, so the test stops if the platform did not
    // place it.
    ASSERT_TRUE(print->rect().contains(print->mapFromGlobal(QCursor::pos())));

    print->OnMouseEnter(print);
    ASSERT_TRUE(sheet->PopupMenu2->isVisible());
    sheet->PopupMenu2->hide(); // a click on the button outside the menu closes it
    // No exit came in between, so this entering is ignored; the exit below makes the button ready
    // again.
    print->OnMouseEnter(print);
    EXPECT_FALSE(sheet->PopupMenu2->isVisible());

    print->OnMouseExit(print);
    print->OnMouseEnter(print);
    EXPECT_TRUE(sheet->PopupMenu2->isVisible());
    // Closed with the pointer elsewhere: the next entering pops it.
    QCursor::setPos(sheet->mapToGlobal(QPoint(0, 0)));
    sheet->PopupMenu2->hide();
    print->OnMouseEnter(print);
    EXPECT_TRUE(sheet->PopupMenu2->isVisible());
    sheet->PopupMenu2->hide();
}

// The print jobs of the spreadsheet, recorded.
class TSSheetPrintTest : public TSSheetTest {
protected:
    // The texts a control drew, in order (an empty text draws nothing).
    static QStringList drawn(const ReportRecorder& job, const QString& control, bool tops = false) {
        // With tops set it returns line numbers in place of texts: the top edge in steps of 5 mm,
        // cut to a whole number, so 12 mm gives 2. Fields of one bird then compare equal although
        // they are different controls.
        QStringList out;
        for (const auto& e : job.texts())
            if (e.item.control == control)
                out << (tops ? QString::number(int(e.item.rect.top() / ReportUnits::mm(5)))
                             : e.item.text); // the line
        return out;
    }
    ReportRecorder print(int page) {
        sheet->PageControl1->setCurrentIndex(page);
        dialogs->expectPrinterSetup(true);
        // Jobs pile up over a test, so the count is compared before and after instead of with 1.
        const size_t jobs = printed.jobs.size();
        sheet->Spreadsheet1Click();
        EXPECT_EQ(printed.jobs.size(), jobs + 1);
        return printed.lastJob();
    }

    PrintCapture printed;
};

TEST_F(TSSheetPrintTest, ThreeRacesFromTheEntriesPage) {
    const ReportRecorder job = print(1);
    EXPECT_EQ(job.pageCount(), 1);
    EXPECT_EQ(drawn(job, "QRLabel44"), QStringList{"2007"});
    // The list's rows exactly: without "Include Lost Pigeons" no bird flagged "L".
    EXPECT_EQ(drawn(job, "QRSysData2"), QStringList{"Total Birds: 4"});
    EXPECT_EQ(drawn(job, "QRDBText1"), (QStringList{"-2005-123", "GB\"24-2007-5", "GB-2007-7", "GB-2007-8"}));
    // Empty flags draw nothing, so the two texts belong to GB-2007-7 and GB-2007-8.
    EXPECT_EQ(drawn(job, "QRDBText4"), (QStringList{"S", "I"}));
    // R1 is the grid's column 2 (the undated race), R2 Sydney (race2), R3 Wa (race1).
    const auto y = [&](const QString& control, int i) { return drawn(job, control, true).value(i); };
    // Shows that the 1 stands on the second bird's line; the text alone would not tell which bird
    // it was printed for.
    EXPECT_EQ(y("QRDBRace2", 0), y("QRDBText1", 1)) << "R2 of GB\"24-2007-5";
    EXPECT_EQ(drawn(job, "QRDBRace2"), QStringList{"1"});
    EXPECT_EQ(y("QRDBRace3", 0), y("QRDBText1", 0));
    EXPECT_EQ(drawn(job, "QRDBRace3"), (QStringList{"L", "X"}));
    EXPECT_TRUE(drawn(job, "QRDBRace1").isEmpty());
    EXPECT_TRUE(drawn(job, "QRDBRace4").isEmpty());
    // A race without a date prints its name alone. R4 to R34 have no race, but the last caption,
    // R34, is still printed.
    EXPECT_EQ(drawn(job, "QRLegend1"), QStringList{"Undated"});
    EXPECT_EQ(drawn(job, "QRLegend2"), QStringList{"02/03/2007 Sydney"});
    EXPECT_EQ(drawn(job, "QRLegend3"), QStringList{"05/05/2007 Wa"});
    EXPECT_TRUE(drawn(job, "QRLegend4").isEmpty());
    EXPECT_EQ(drawn(job, "QRLabelR34"), QStringList{"R34"});
    EXPECT_EQ(drawn(job, "QRLabelLegend34"), QStringList{"R34="});
}

TEST_F(TSSheetPrintTest, ALongColourPrintsWithinItsColumn) {
    db.ExecSQL("update racessheet set color='BLUE CHEQUER PIED WH' where bird='GB-2007-7'");
    db.ExecSQL("update racessheet set color='RED' where bird='GB-2007-8'");
    const ReportRecorder job = print(1);
    const QStringList colours = drawn(job, "QRDBText2");
    // The other birds have no colour in the sheet, so two texts are drawn.
    ASSERT_EQ(colours.size(), 2);
    EXPECT_EQ(colours[0], "BLUE CHEQUER PIED WH") << "narrower, whole";
    EXPECT_EQ(colours[1], "RED");
    // The 20 characters must be squeezed into 29 mm and not run into the next column.
    for (const auto& e : job.texts())
        if (e.item.control == "QRDBText2")
            EXPECT_LE(e.item.rect.width(), ReportUnits::mm(29));
}

// A legend line too long for its room keeps what fits of the race's name before the mark, also when
// its name is one long word after the date.
TEST_F(TSSheetPrintTest, ALongRacepointKeepsWhatFitsOfItsNameInTheLegend) {
    // The date makes it the fourth race, so its text is in QRLegend4.
    loft.addRace("2007", "Wooloomooloo-Kings-Cross-Release-Point-North-of-the-Harbour-Bridge-Sydney", 4,
                 "2007-07-01");
    sheet->loadssheet();
    const ReportRecorder job = print(1);
    const QStringList legend = drawn(job, "QRLegend4");
    ASSERT_EQ(legend.size(), 1);
    EXPECT_TRUE(legend[0].startsWith("01/07/2007 Wooloomooloo-")) << legend[0].toStdString();
    EXPECT_TRUE(legend[0].endsWith(ReportFit::Mark)) << legend[0].toStdString();
}

TEST_F(TSSheetPrintTest, FortyRacesPrintTheFirstThirtyFour) {
    // Adds Point4 to Point40 with dates rising from 5 July, after Sydney and Wa, so Point34 is the
    // 34th race column: 1 July plus 34 days is 4 August.
    for (int i = 4; i <= 40; ++i)
        loft.addRace("2007", QString("Point%1").arg(i), i,
                     QDate(2007, 7, 1).addDays(i).toString(Qt::ISODate));
    // race34 is the last column with room on the printed sheet and must show Y; race40 is past it
    // and its Z must not be printed.
    db.ExecSQL("update rssheet2 set race40='Z', race34='Y' where season='2007'");
    sheet->loadssheet();
    const ReportRecorder job = print(2);
    EXPECT_EQ(drawn(job, "QRLegend34"), QStringList{"04/08/2007 Point34"});
    EXPECT_EQ(drawn(job, "QRDBRace34").value(0), "Y");
    EXPECT_FALSE(job.dump().contains("Point35"));
    EXPECT_FALSE(job.dump().contains("'Z'"));
}

TEST_F(TSSheetPrintTest, ArrivalPageGroupAndEmptyList) {
    // Changed in rssheet2 alone, so the 12 on paper shows that page 2 prints that table.
    db.ExecSQL("update rssheet2 set race2='12' where bird='GB-2007-7'");
    ReportRecorder job = print(2);
    EXPECT_EQ(drawn(job, "QRDBRace2"), (QStringList{"1", "12"}));

    sheet->ComboBox1->setEditText("A");
    sheet->loadssheet();
    job = print(2);
    EXPECT_EQ(drawn(job, "QRDBText1"), (QStringList{"GB\"24-2007-5", "GB-2007-7"}));
    EXPECT_EQ(drawn(job, "QRSysData2"), QStringList{"Total Birds: 2"});

    // 2008 has no rows: the job still comes out, with captions and a total of 0.
    sheet->SpeedButton1Click();
    job = print(1);
    EXPECT_EQ(drawn(job, "QRLabel44"), QStringList{"2008"});
    EXPECT_TRUE(drawn(job, "QRDBText1").isEmpty());
    EXPECT_EQ(drawn(job, "QRSysData2"), QStringList{"Total Birds: 0"});
    EXPECT_EQ(drawn(job, "QRLabelR1"), QStringList{"R1"});
    EXPECT_EQ(drawn(job, "QRLabelLegend1"), QStringList{"R1="});
}

TEST_F(TSSheetPrintTest, PlannerPageAndCancelPrintNothing) {
    sheet->PageControl1->setCurrentIndex(0);
    // On the planner page the handler returns without asking for a printer.
    sheet->Spreadsheet1Click();
    sheet->PageControl1->setCurrentIndex(1);
    dialogs->expectPrinterSetup(false);
    sheet->Spreadsheet1Click();
    EXPECT_TRUE(printed.jobs.empty());
    // Cancelling must not leave the report's query open.
    EXPECT_FALSE(app().form<TSSHEETPRT>()->ADOQuery1->Active());
}

TEST_F(TSSheetPrintTest, SpreadsheetAndPlannerAsPdf) {
    // From here the jobs are written as PDF files, which are then searched for their text.
    printed.printToFolder();
    sheet->PageControl1->setCurrentIndex(1);
    dialogs->expectPrinterSetup(true);
    sheet->Spreadsheet1Click();
    const QString text = printed.pdfText();
    for (const char* part : {"Racing Spreadsheet", "2007", "Total Birds: 4", "Ring", "R34", "GB\"24-2007-5",
                             "R2=", "02/03/2007 Sydney", "05/05/2007 Wa"})
        EXPECT_TRUE(text.contains(part)) << part << "\n" << text.toStdString();
    // Keeps a copy for looking at when CORVANE_GRAB names a folder; QFile::copy does not overwrite
    // a file that is already there.
    if (qEnvironmentVariableIsSet("CORVANE_GRAB"))
        QFile::copy(printed.pdfPath(), qEnvironmentVariable("CORVANE_GRAB") + "/ssheet.pdf");

    sheet->PrintYearPlanner1Click();
    EXPECT_EQ(printed.pdfFiles().size(), 2);
    EXPECT_TRUE(printed.pdfText().contains("2007"));
}

// Not a check: the window as the flyer sees it, for a look (CORVANE_GRAB=<folder>).
TEST_F(TSSheetTest, DISABLED_Grab) {
    // Run by hand: GoogleTest skips names beginning with DISABLED_ unless told to run them. The
    // folder falls back to /tmp when CORVANE_GRAB is not set.
    const QString dir = qEnvironmentVariable("CORVANE_GRAB", "/tmp");
    sheet->show();
    // Lets the pending layout and paint events run, so that the first picture shows the finished
    // window.
    QCoreApplication::processEvents();
    sheet->grab().save(dir + "/ssheet0.png");
    sheet->PageControl1->setCurrentIndex(1);
    sheet->grab().save(dir + "/ssheet1.png");
    sheet->PageControl1->setCurrentIndex(2);
    sheet->grab().save(dir + "/ssheet2.png");
}

} // namespace
