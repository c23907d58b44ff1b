/*
 * Tests the window that puts birds into race groups, and the report that lists one group's birds.
 * The window tests run a callback on the open form: choose a group, click birds in the available
 * list (DBGrid2) or the member list (DBGrid3), then compare lists, counters and tables. A bird's
 * group is held in birds.team and copied to its rows in racessheet and rssheet2, so the tests read
 * these together. A hook catches what the window prints, while the report tests at the end record
 * the report directly or write a real PDF.
 */
#include "TRaceTeams.h"
#include "RacingWindowTest.h"
#include "ReportDocument.h"
#include "ReportOutput.h"
#include "ReportRecorder.h"
#include "ReportUnits.h"
#include "TRaceteamsPRT.h"
#include "TRadioGroup.h"
#include <QAbstractButton>
#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Opens on two current groups, A and B with status '0', and one past group, Old with status '1'.
// It also collects printed documents for the tests to inspect.
class TRaceTeamsTest : public RacingWindowTest {
protected:
    void SetUp() override {
        RacingWindowTest::SetUp();
        teams = app().CreateForm<TRaceTeams>("RaceTeams", loft.db);
        loft.db.ExecSQL("insert into raceteams (team, status) values ('A', '0'), ('B', '0'), ('Old', '1')");
        // The old hook is kept because the new one captures this fixture; TearDown must put the
        // old one back before the fixture is destroyed, or a later print would call into a dead
        // object.
        m_oldHook = ReportOutput::setPrintHook([this](const ReportDocument& doc) { printed.push_back(doc); });
    }
    void TearDown() override {
        ReportOutput::setPrintHook(m_oldHook);
        RacingWindowTest::TearDown();
    }
    // An omitted team is stored as null and not as empty text. Status "1" makes a bird available
    // for racing; tests pass "2" or "0" to get one that the window leaves out.
    qint64 bird(const QString& number, const QString& sex, const QString& team = {},
                const QString& status = "1") {
        return loft.addBird("GB", "24", number,
                            {{"sex", sex},
                             {"team", team.isEmpty() ? QVariant() : QVariant(team)},
                             {"status", status},
                             {"color", "BB"},
                             {"sire", "GB-20-1"},
                             {"dam", "GB-20-2"},
                             {"strain", "Janssen"}});
    }
    // Two sheets times two seasons make four rows per ring, which is why the tests expect lists of
    // four equal names. A change of group has to reach both seasons.
    void sheetRows(const QString& ring, const QVariant& team) {
        for (const char* sheet : {"racessheet", "rssheet2"})
            for (const char* season : {"2023", "2024"})
                loft.addSheetRow(sheet, ring, season, {{"team", team}});
    }
    // "union all" keeps equal rows; a plain "union" would fold the four names into one and hide a
    // missed row.
    QStringList sheetTeams(const QString& ring) {
        return loft.rows(
            "select team from racessheet where bird=? union all select team from rssheet2 where bird=?",
            {ring, ring});
    }
    // Selecting the item from code is followed by a direct call of the click handler, which is
    // what loads the members. The match must be exact and single, so a group missing from the
    // current view fails here.
    static void chooseGroup(TRaceTeams& f, const QString& name) {
        const auto found = f.DBLookupListBox1->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        f.DBLookupListBox1->setCurrentItem(found.first());
        f.DBLookupListBox1Click();
    }
    static QStringList counters(TRaceTeams& f) { return {f.Cocks->text(), f.Hens->text(), f.Total->text()}; }
    // Column 2 of both grids holds the ring number, which is enough to identify a bird in these
    // tests.
    static QStringList listed(QTableView* grid) {
        QStringList out;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            out << grid->model()->index(r, 2).data().toString();
        return out;
    }

    TRaceTeams* teams = nullptr;
    // Filled by the print hook; stays empty when nothing was printed.
    std::vector<ReportDocument> printed;

private:
    ReportOutput::Hook m_oldHook;
};

// Bird 1 belongs to A yet can still be picked from the available list while B is shown, so one
// click moves it without taking it out of A first. The counters go from 0 cocks and 1 hen to 1 and
// 1, and A is then empty.
TEST_F(TRaceTeamsTest, BirdMovesFromGroupAToBInBirdsAndBothSheets) {
    bird("1", "C", "A");
    bird("2", "H", "B");
    sheetRows("GB-24-1", "A");
    play<TRaceTeams>(teams, [&](TRaceTeams& f) {
        EXPECT_EQ(f.DBLookupListBox1->count(), 2) << "current groups only";
        chooseGroup(f, "B");
        EXPECT_EQ(counters(f), (QStringList{"0", "1", "1"}));
        click(f.DBGrid2, rowOf(f.DBGrid2, "number", "1"), 3);
        EXPECT_EQ(listed(f.DBGrid3), (QStringList{"1", "2"}));
        EXPECT_EQ(counters(f), (QStringList{"1", "1", "2"}));
        chooseGroup(f, "A");
        EXPECT_TRUE(listed(f.DBGrid3).isEmpty());
    });
    EXPECT_EQ(loft.value("select team from birds where number='1'"), "B");
    EXPECT_EQ(sheetTeams("GB-24-1"), QStringList(4, "B"));
}

// A member stays in the available list, so it can be clicked twice. Comparing the whole database
// shows that the second click writes nothing, and the counter must not rise to 2.
TEST_F(TRaceTeamsTest, MemberClickedAgainInTheAvailableListChangesNothing) {
    bird("1", "C", "A");
    sheetRows("GB-24-1", "A");
    play<TRaceTeams>(teams, [&](TRaceTeams& f) {
        chooseGroup(f, "A");
        const QString before = loft.dump();
        click(f.DBGrid2, 0, 0);
        EXPECT_EQ(loft.dump(), before);
        EXPECT_EQ(counters(f), (QStringList{"1", "0", "1"}));
    });
}

TEST_F(TRaceTeamsTest, BirdGoesIntoTheGroupShownNotTheOneSelectedSince) {
    bird("1", "C");
    play<TRaceTeams>(teams, [&](TRaceTeams& f) {
        chooseGroup(f, "A");
        // Another view of the list: the members of A stay on show, nothing is selected.
        f.RadioGroup1->setItemIndex(1);
        // Setting the index alone is not relied on to refresh the list; the tests call the handler
        // after each change of view.
        f.RadioGroup1Click();
        EXPECT_EQ(f.DBLookupListBox1->count(), 1);
        click(f.DBGrid2, 0, 0);
        EXPECT_EQ(f.ShownGroup(), "A");
    });
    EXPECT_EQ(loft.value("select team from birds where number='1'"), "A");
}

// The two stores mark "no group" differently: birds.team becomes empty text, while team in the
// sheets becomes null. Code that looks for birds without a group has to allow for both, since a
// bird added without a team starts with null.
TEST_F(TRaceTeamsTest, TakingOutEmptiesTheBirdsGroupAndNullsTheSheets) {
    bird("1", "C", "A");
    bird("2", "C", "A");
    sheetRows("GB-24-1", "A");
    play<TRaceTeams>(teams, [&](TRaceTeams& f) {
        dialogs->expectMessage("You must select a race team before birds can be added to it!",
                               MsgType::Warning, mbOK, mrOk);
        // Called before a group is chosen, so the handler has to warn and stop before it uses the
        // empty argument.
        f.DBGrid3CellClick({});
        chooseGroup(f, "A");
        click(f.DBGrid3, rowOf(f.DBGrid3, "number", "1"), 0);
        EXPECT_EQ(listed(f.DBGrid3), QStringList{"2"});
        EXPECT_EQ(counters(f), (QStringList{"1", "0", "1"}));
    });
    EXPECT_EQ(loft.rows("select number, team from birds order by number"), (QStringList{"1|", "2|A"}));
    EXPECT_EQ(sheetTeams("GB-24-1"), QStringList(4, "<null>"));
}

// Deleting a group clears birds.team but leaves the name in the sheets, unlike taking a bird out,
// which nulls it there. Afterwards no group is shown, so a click on an available bird gives the
// warning and does not bring the deleted group back.
TEST_F(TRaceTeamsTest, DeleteEmptiesTheGroupAndItsListAndKeepsTheSheetsName) {
    bird("1", "C", "A");
    sheetRows("GB-24-1", "A");
    play<TRaceTeams>(teams, [&](TRaceTeams& f) {
        chooseGroup(f, "A");
        f.PDJButton6Click();
        EXPECT_EQ(f.DBLookupListBox1->count(), 1);
        EXPECT_TRUE(listed(f.DBGrid3).isEmpty());
        EXPECT_EQ(counters(f), (QStringList{"0", "0", "0"}));
        dialogs->expectMessage("You must select a race team before birds can be added to it!", mrOk);
        click(f.DBGrid2, 0, 0);
    });
    EXPECT_EQ(loft.rows("select team from raceteams order by xkey"), (QStringList{"B", "Old"}));
    EXPECT_EQ(loft.value("select team from birds"), "");
    EXPECT_EQ(sheetTeams("GB-24-1"), QStringList(4, "A"));
}

// The quotes must survive the insert, the assignment of a bird and the delete, each of which has
// to match the name exactly. Cancelling the input and entering an empty name both leave the list
// at two groups.
TEST_F(TRaceTeamsTest, NewGroupNameIsStoredAsTypedQuotesIncluded) {
    bird("1", "C");
    sheetRows("GB-24-1", QVariant());
    const QString name = "Tom \"Red\"";
    play<TRaceTeams>(teams, [&](TRaceTeams& f) {
        dialogs->expectInputCancel("Enter the name for the race team!");
        f.PDJButton7Click();
        dialogs->expectInput("Enter the name for the race team!", "");
        f.PDJButton7Click();
        EXPECT_EQ(f.DBLookupListBox1->count(), 2);
        // Made while the Past view is shown: current, so not listed there.
        f.RadioGroup1->setItemIndex(1);
        f.RadioGroup1Click();
        dialogs->expectInput("Enter the name for the race team!", name);
        f.PDJButton7Click();
        EXPECT_EQ(f.DBLookupListBox1->count(), 1);
        f.RadioGroup1->setItemIndex(0);
        f.RadioGroup1Click();
        chooseGroup(f, name);
        click(f.DBGrid2, 0, 0);
        EXPECT_EQ(listed(f.DBGrid3), QStringList{"1"});
        f.PDJButton6Click();
    });
    // Index 1 is the second dialog shown, the one answered with an empty name.
    EXPECT_EQ(dialogs->shown().at(1).caption, "Name for Race Team");
    EXPECT_EQ(loft.count("select count(*) from raceteams where team=?", {name}), 0) << "deleted again";
    EXPECT_EQ(sheetTeams("GB-24-1"), QStringList(4, name));
}

// Bird 3 with sex "U" appears in the unfiltered view and drops out of both the cock and the hen
// view. Bird 4 has status "2" and is missing from the start, so the sex filter works on top of the
// status filter.
TEST_F(TRaceTeamsTest, SexViewListsCocksOrHensOfTheRacingBirds) {
    bird("1", "C");
    bird("2", "H");
    bird("3", "U");
    bird("4", "C", {}, "2");
    play<TRaceTeams>(teams, [&](TRaceTeams& f) {
        EXPECT_EQ(listed(f.DBGrid2), (QStringList{"1", "2", "3"}));
        f.RadioGroup2->setItemIndex(1);
        f.RadioGroup2Click();
        EXPECT_EQ(listed(f.DBGrid2), QStringList{"1"});
        f.RadioGroup2->setItemIndex(2);
        f.RadioGroup2Click();
        EXPECT_EQ(listed(f.DBGrid2), QStringList{"2"});
    });
    // The view stays as last chosen when the window is shown again.
    play<TRaceTeams>(teams, [&](TRaceTeams& f) { EXPECT_EQ(listed(f.DBGrid2), QStringList{"2"}); });
}

// The window and the report choose birds differently: the window leaves out bird 1 with status
// "0", the report prints it. Bird 2 is added first but printed second, so the expected order comes
// from the report and not from insertion.
TEST_F(TRaceTeamsTest, ReportListsEveryBirdOfTheGroupIncludingOnesNoLongerRacing) {
    bird("2", "C", "A");
    bird("1", "H", "A", "0");
    bird("3", "C", "B");
    play<TRaceTeams>(teams, [&](TRaceTeams& f) {
        chooseGroup(f, "A");
        EXPECT_EQ(listed(f.DBGrid3), QStringList{"2"}) << "a lost bird is neither listed nor counted";
        EXPECT_EQ(counters(f), (QStringList{"1", "0", "1"}));
        dialogs->expectPrinterSetup(true);
        f.PDJButton3Click();
    });
    ASSERT_EQ(printed.size(), 1u);
    const ReportRecorder rec = ReportRecorder::record(printed[0]);
    ASSERT_EQ(rec.pageCount(), 1);
    QStringList texts;
    for (const auto& e : rec.texts(0))
        texts << e.item.text;
    // One group name, six heads, six fields for each of two birds and the footer: 1 + 6 + 12 + 1 =
    // 20 texts, compared in the order they are drawn.
    EXPECT_EQ(texts, (QStringList{"A",       "Ring", "Colour",  "Sex",     "Sire",    "Dam",     "Strain",
                                  "GB-24-1", "BB",   "H",       "GB-20-1", "GB-20-2", "Janssen", "GB-24-2",
                                  "BB",      "C",    "GB-20-1", "GB-20-2", "Janssen", "Page 1"}));
    const auto* name = rec.text("QRLabel7");
    ASSERT_TRUE(name);
    EXPECT_TRUE(name->item.font.bold);
    EXPECT_EQ(name->item.font.size, 12);
}

TEST_F(TRaceTeamsTest, CancelInThePrinterSetUpPrintsNothing) {
    bird("1", "C", "A");
    play<TRaceTeams>(teams, [&](TRaceTeams& f) {
        chooseGroup(f, "A");
        dialogs->expectPrinterSetup(false);
        f.PDJButton3Click();
    });
    EXPECT_TRUE(printed.empty());
}

// Works on the report class without the window, so it needs just the database.
class RaceGroupReport : public ::testing::Test {
protected:
    RacingLoft loft;
};

// A group without birds still gives a page with name, heads and footer, and no detail line.
TEST_F(RaceGroupReport, EmptyGroupPrintsOnePageWithItsHeadsAndFooter) {
    TRaceteamsPRT report(loft.db);
    report.openGroup("Nobody");
    const ReportRecorder rec = ReportRecorder::record(report.QuickRep1);
    ASSERT_EQ(rec.pageCount(), 1);
    QStringList texts;
    for (const auto& e : rec.texts(0))
        texts << e.item.text;
    EXPECT_EQ(texts, (QStringList{"Nobody", "Ring", "Colour", "Sex", "Sire", "Dam", "Strain", "Page 1"}));
}

// Sixty birds are enough to overflow one page, which brings the page header and the page number
// into play on the second.
TEST_F(RaceGroupReport, EveryPageRepeatsTheHeadsAndCountsItself) {
    for (int n = 100; n < 160; ++n)
        loft.addBird("GB", "24", QString::number(n), {{"team", "Big"}});
    TRaceteamsPRT report(loft.db);
    report.openGroup("Big");
    const ReportRecorder rec = ReportRecorder::record(report.QuickRep1);
    ASSERT_EQ(rec.pageCount(), 2);
    for (int page = 0; page < 2; ++page) {
        // text() is checked for null before it is dereferenced, so a head missing from a page
        // fails the test and does not crash it.
        ASSERT_TRUE(rec.text("QRLabel7", page));
        EXPECT_EQ(rec.text("QRLabel7", page)->item.text, "Big");
        ASSERT_TRUE(rec.text("QRSysData1", page));
        EXPECT_EQ(rec.text("QRSysData1", page)->item.text, QString("Page %1").arg(page + 1));
    }
    // A4 portrait inside 12.7 mm margins.
    EXPECT_NEAR(ReportUnits::toMm(rec.text("QRLabel7", 0)->item.rect.left()), 12.7, 0.01);
    // QRDBText1 is drawn once per bird, so 60 across both pages means that no bird was lost or
    // repeated at the page break.
    int lines = 0;
    for (const auto& e : rec.texts())
        lines += e.item.control == "QRDBText1";
    EXPECT_EQ(lines, 60);
}

TEST_F(RaceGroupReport, PrintedToAFolderMakesAPdfWithTheList) {
    loft.addBird("GB", "24", "7", {{"team", "Tom \"Red\""}, {"color", "BBWF"}});
    QTemporaryDir out;
    // The variable sends the output to a folder as a PDF. It is removed before the first
    // assertion, because a failed ASSERT returns at once and would leave it set for later tests.
    qputenv("CORVANE_PRINT_TO", out.path().toUtf8());
    // This fixture has no dialogs of its own, so a session is opened here to answer the printer
    // set-up; finish() also runs ahead of the assertions.
    UiSession ui;
    ui.dialogs->expectPrinterSetup(true);
    const bool done = TRaceteamsPRT::PrintGroup(loft.db, "Tom \"Red\"");
    qunsetenv("CORVANE_PRINT_TO");
    ui.finish();
    ASSERT_TRUE(done);
    const QString pdf = out.path() + "/0001.pdf";
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess p;
    // The "-" makes pdftotext write to standard output, which is read below. The tool must be
    // installed: if it cannot start, waitForFinished returns false and the test fails.
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* part : {"Tom \"Red\"", "Ring", "Colour", "Strain", "GB-24-7", "BBWF", "Page 1"})
        EXPECT_TRUE(text.contains(part)) << part << "\n" << text.toStdString();
}

} // namespace
