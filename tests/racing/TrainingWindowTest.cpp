/*
 * Drives the training window as a user would and checks the stored tosses, the fields, the totals
 * and the printed pages. Showing the window lists a season; clicking a row loads it and sets
 * TrainingMode to 2, and a successful save writes it and goes back to 1 for a new toss. The
 * expected dialogs are queued before the click that opens them, in the order they will appear.
 * tosses() reads the table back as text, with a dash for a value that is not there, so a test can
 * compare the data before and after an action. Printing is caught as recorded jobs, previews or a
 * PDF.
 */
#include "DiaryFixture.h"
#include "DiaryGridModel.h"
#include "FittedTexts.h"
#include "ReportRecorder.h"
#include "ReportUnits.h"
#include "TEditAlign.h"
#include "TTRAININGREPORT.h"
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// The first two open the window from the planner with page 0 or page 1 in front; Details uses the
// other button of the sheet.
enum class Via { PlannerPage, PlannerOtherPage, Details };
// Yes and No answer the save question. The other three also answer yes, but spoil a field first so
// that the save is refused.
enum class Answer { Yes, No, EmptySeason, SeasonNotANumber, DistanceNotANumber };

// One way through the window: how it is opened, what is done at Save, and what must hold
// afterwards.
struct Route {
    const char* name;
    Via via;
    Answer answer;
    const char* date;  // TRAINDATE after the show
    const char* focus; // after the show
    bool closes;       // after Save
    bool saved;
};
// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const Route& r, std::ostream* os) {
    *os << r.name;
}

class TrainingRoutes : public DiaryTest, public ::testing::WithParamInterface<Route> {};

TEST_P(TrainingRoutes, SeasonDateFocusAndClosing) {
    const Route& r = GetParam();
    // The page in front decides the date: page 0 hands over 5/10/2025, page 1 leaves the date
    // empty and the focus on SEASON.
    sheet->PageControl1->setCurrentIndex(r.via == Via::PlannerOtherPage ? 1 : 0);
    const QStringList before = tosses();
    // The function is only registered here. It runs while the window is open, after one of the
    // clicks further down, and its references to r and dialogs are still valid then.
    dialogs->expectForm<TTrainingfrm>(
        [&](TTrainingfrm& f) {
            EXPECT_EQ(f.FromPlanner, r.via != Via::Details);
            EXPECT_EQ(f.edit3->text(), QString("2025"));
            EXPECT_EQ(f.SEASON->text(), QString("2025"));
            EXPECT_EQ(f.TRAINDATE->text(), QString(r.date));
            // focusWidget() may be null, which is turned into an empty name so that the check
            // fails instead of crashing.
            EXPECT_EQ(f.focusWidget() ? f.focusWidget()->objectName() : QString(), QString(r.focus));
            EXPECT_EQ(f.EditAlign1->text(), QString("3"));
            f.POINT->setText("Bowral");
            f.Distance->setText("75");
            if (r.answer == Answer::EmptySeason)
                f.SEASON->clear();
            if (r.answer == Answer::SeasonNotANumber)
                f.SEASON->setText("2O25");
            // The question comes before the checks, so it is queued first even where a warning or
            // an error will follow.
            dialogs->expectMessage("Save this entry?", MsgType::Information, mbYesNo,
                                   r.answer == Answer::No ? mrNo : mrYes);
            if (r.answer == Answer::DistanceNotANumber)
                f.Distance->setText("12x");
            // At Save, a season that is no number (here with a letter O) gets the same range
            // warning as an empty one. Clicking into the field gives a conversion error instead,
            // as SeasonCheckOnClickingIntoTheSeason shows.
            if (r.answer == Answer::EmptySeason || r.answer == Answer::SeasonNotANumber)
                dialogs->expectMessage("Season must be between 1900 and 2100", MsgType::Warning, mbOK, mrOk);
            if (r.answer == Answer::DistanceNotANumber)
                dialogs->expectMessage("'12x' is not a valid integer value", MsgType::Error, mbOK, mrOk);
            f.OutlookButton1->click();
            // Comparing two booleans checks both directions: the window closes where it should and
            // stays open where it should.
            EXPECT_EQ(f.ModalResult() == mrCancel, r.closes);
            if (!r.saved) // a refused or declined Save keeps what was typed
                EXPECT_EQ(f.POINT->text(), QString("Bowral"));
            if (r.answer == Answer::EmptySeason || r.answer == Answer::SeasonNotANumber)
                EXPECT_EQ(f.focusWidget(), f.SEASON);
        },
        mrNone);
    if (r.via == Via::Details)
        sheet->PDJButton5Click();
    else
        sheet->rainingToss1Click();
    // Both flags must be down again on each route, or the next opening would start with the state
    // of this one.
    EXPECT_FALSE(training->FromPlanner);
    EXPECT_FALSE(training->FromSheet);
    // A saved toss is added at the end, as "2025 2025-10-05 Bowral 75 - - -" from planner page 0
    // and with a dash for the date otherwise. Number, lost and notes were not typed.
    QStringList after = before;
    if (r.saved)
        after
            << QStringLiteral("2025 %1 Bowral 75 - - -").arg(r.via == Via::PlannerPage ? "2025-10-05" : "-");
    EXPECT_EQ(tosses(), after);
}

// After a successful save the planner's window closes, while the one from Details stays open for
// the next toss. The function at the end names the cases; GoogleTest needs these names to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrainingRoutes,
    ::testing::Values(
        Route{"planner_yes_saves_and_closes", Via::PlannerPage, Answer::Yes, "5/10/2025", "POINT", true,
              true},
        Route{"planner_no_stays", Via::PlannerPage, Answer::No, "5/10/2025", "POINT", false, false},
        // The warning used to close the window from the planner, dropping the entry.
        Route{"planner_empty_season_stays", Via::PlannerPage, Answer::EmptySeason, "5/10/2025", "POINT",
              false, false},
        Route{"planner_season_not_a_number", Via::PlannerPage, Answer::SeasonNotANumber, "5/10/2025", "POINT",
              false, false},
        Route{"planner_distance_not_a_number_stays", Via::PlannerPage, Answer::DistanceNotANumber,
              "5/10/2025", "POINT", false, false},
        Route{"planner_other_page_no_date", Via::PlannerOtherPage, Answer::Yes, "", "SEASON", true, true},
        Route{"details_yes_stays_open", Via::Details, Answer::Yes, "", "SEASON", false, true},
        Route{"details_no", Via::Details, Answer::No, "", "SEASON", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiaryTest, NoQueryRunsWhenTheWindowsAreMade) {
    Connection closed; // nothing open: any statement would fail
    // Making the forms must leave their queries closed, as they may be created before a database
    // is open.
    auto t = newForm<TTrainingfrm>(closed);
    auto m = newForm<TMedDiaryfrm>(closed);
    EXPECT_FALSE(t->ADOQuery1->Active());
    EXPECT_FALSE(m->ADOQuery1->Active());
}

// The totals are 3 tosses, a distance of 50 + 100 + 100 = 250, and 2 + 1 + 0 = 3 birds lost. Dates
// are stored year first but shown day first.
TEST_F(DiaryTest, ShowListsTheSeasonByDateWithTotals) {
    showTrainingFromDetails();
    EXPECT_EQ(training->Caption(), QString("Enter Training"));
    EXPECT_EQ(training->Grid->rowCount(), 3);
    EXPECT_EQ(training->Grid->headerData(2, Qt::Horizontal).toString(), QString("Birds"));
    EXPECT_EQ(training->Grid->data(training->Grid->index(0, 0)).toString(), QString("20/03/2025"));
    EXPECT_EQ(training->Grid->data(training->Grid->index(0, 1)).toString(), QString("50"));
    EXPECT_EQ(training->EditAlign1->text(), QString("3"));
    EXPECT_EQ(training->EditAlign3->text(), QString("250"));
    EXPECT_EQ(training->EditAlign2->text(), QString("3"));
}

// Each click adds one year. 2026 holds a single toss of 30, and 2027 holds none, where the totals
// must read 0 and not stay empty or keep the old sums. The new toss gets the date the tests expect
// for today, 09/05/2026.
TEST_F(DiaryTest, SeasonStepReloadsAndStartsANewToss) {
    showTrainingFromDetails();
    training->SpeedButton1->click();
    EXPECT_EQ(training->edit3->text(), QString("2026"));
    EXPECT_EQ(training->Grid->rowCount(), 1);
    EXPECT_EQ(training->EditAlign3->text(), QString("30"));
    EXPECT_EQ(training->SEASON->text(), QString("2026"));
    EXPECT_EQ(training->TRAINDATE->text(), QString("09/05/2026"));
    EXPECT_EQ(training->Distance->text(), QString("0"));
    training->SpeedButton1->click();
    EXPECT_EQ(training->Grid->rowCount(), 0);
    EXPECT_EQ(QStringList(
                  {training->EditAlign1->text(), training->EditAlign3->text(), training->EditAlign2->text()}),
              QStringList({"0", "0", "0"}));
}

// Starts each test with the window already open on 2025. Its rows are in date order: 0 is O'Neill,
// 1 is Goulburn, 2 is Yass.
class TrainingShown : public DiaryTest {
protected:
    void SetUp() override {
        DiaryTest::SetUp();
        showTrainingFromDetails();
    }
    // Clicks the middle of the row's first cell. The event goes to the viewport because that is
    // the widget of a table view that receives the mouse.
    void clickRow(int row) {
        const QRect r = training->DBGrid1->visualRect(training->Grid->index(row, 0));
        QTest::mouseClick(training->DBGrid1->viewport(), Qt::LeftButton, {}, r.center());
    }
    // The question must be queued before the click, since the click itself brings it up.
    void save(int answer = mrYes) {
        dialogs->expectMessage("Save this entry?", answer);
        training->OutlookButton1->click();
    }
};

// The row that was clicked is the one being edited, whatever row the highlight has moved to since.
// Saving by highlight would overwrite Yass with the fields of O'Neill.
TEST_F(TrainingShown, SaveAfterArrowKeysWritesTheClickedRow) {
    clickRow(0); // O'Neill, 20 March
    EXPECT_EQ(training->TrainingMode, 2);
    EXPECT_EQ(training->POINT->text(), QString("O'Neill"));
    EXPECT_EQ(training->NOTES->toPlainText(), QString("first toss"));
    // Two steps down move the current row from 0 to 2 without loading it into the fields.
    training->DBGrid1->setFocus();
    QTest::keyClick(training->DBGrid1, Qt::Key_Down);
    QTest::keyClick(training->DBGrid1, Qt::Key_Down);
    EXPECT_EQ(training->Grid->currentRow(), 2);
    training->lost->setText("3");
    save();
    // Only the lost count of O'Neill changes, from 2 to 3. It stands third although its date is
    // the earliest, so this list is not in date order.
    EXPECT_EQ(
        tosses(),
        QStringList({"2025 2025-04-01 Goulburn 100 20 1 windy", "2025 2025-04-08 Yass 100 18 0 -",
                     "2025 2025-03-20 O'Neill 50 22 3 first toss", "2026 2026-05-01 Marulan 30 10 0 -"}));
    // The save ends the editing: the fields are emptied for a new toss, but the season stays.
    EXPECT_EQ(training->TrainingMode, 1);
    EXPECT_EQ(training->SEASON->text(), QString("2025"));
    EXPECT_EQ(training->POINT->text(), QString());
    EXPECT_EQ(training->EditAlign2->text(), QString("4")); // totals follow the save
    EXPECT_TRUE(training->isVisible());
}

// Texts typed into three fields and the one error that must come of them.
struct BadEntry {
    const char* name;
    const char* date;
    const char* distance;
    const char* number;
    const char* error;
};
void PrintTo(const BadEntry& b, std::ostream* os) {
    *os << b.name;
}

class TrainingBadEntry : public TrainingShown, public ::testing::WithParamInterface<BadEntry> {};

// Tries each bad entry as a new toss and as a change to a loaded one. A failed save must leave the
// table, the mode, the loaded id and the typed texts as they were, so that the user can correct
// the field and save again.
TEST_P(TrainingBadEntry, WritesNothingAndKeepsEverything) {
    const BadEntry& b = GetParam();
    // Mode 1 comes first because it is the state after opening; mode 2 is reached by clicking a
    // row.
    for (int mode : {1, 2}) {
        if (mode == 2)
            clickRow(1);
        const qint64 loaded = training->LoadedId();
        training->TRAINDATE->setText(b.date);
        training->POINT->setText("Bowral");
        training->Distance->setText(b.distance);
        training->number->setText(b.number);
        const QStringList before = tosses();
        dialogs->expectMessage("Save this entry?", mrYes);
        // The error follows the question, so the values are converted only after the user has said
        // yes.
        dialogs->expectMessage(b.error, MsgType::Error, mbOK, mrOk);
        training->OutlookButton1->click();
        EXPECT_EQ(tosses(), before) << "mode " << mode;
        EXPECT_EQ(training->TrainingMode, mode);
        EXPECT_EQ(training->LoadedId(), loaded);
        EXPECT_EQ(training->TRAINDATE->text(), QString(b.date));
        EXPECT_EQ(training->POINT->text(), QString("Bowral"));
        EXPECT_TRUE(training->isVisible());
    }
}

// Fields are converted in the order date, distance, number, and the first failure ends the save. A
// date must also exist in the calendar: 31/02/2026 is refused though its form is right.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrainingBadEntry,
    ::testing::Values(
        BadEntry{"no_such_day", "31/02/2026", "10", "5", "'31/02/2026' is not a valid date"},
        BadEntry{"distance_not_whole", "01/05/2026", "12x", "5", "'12x' is not a valid integer value"},
        BadEntry{"distance_decimal", "01/05/2026", "1.5", "5", "'1.5' is not a valid integer value"},
        // The date is converted first: its error is the one shown.
        BadEntry{"first_failing_field", "x", "12x", "y", "'x' is not a valid date"},
        BadEntry{"number_after_distance", "01/05/2026", "10", "many", "'many' is not a valid integer value"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrainingShown, EmptyNumbersStoreNothingAndOneNameRoundTrips) {
    training->OutlookButton2->click();
    training->POINT->setText("O'Neill; --");
    // A new toss starts with distance 0, so the field is emptied to test a missing number.
    training->Distance->setText("");
    training->NOTES->setPlainText("line 1\nline 2");
    save();
    // The three dashes are distance, number and lost, stored as no value. The quote, the
    // semicolon, the two hyphens and the line break come back unchanged.
    EXPECT_EQ(tosses().last(), QString("2025 2026-05-09 O'Neill; -- - - - line 1\nline 2"));
    EXPECT_EQ(training->EditAlign1->text(), QString("4"));
    // The count goes from 3 to 4, but a toss without distance adds nothing to the 250.
    EXPECT_EQ(training->EditAlign3->text(), QString("250"));
}

// Both limits belong to the valid range: 1900 and 2100 pass, 1899 and 2101 do not, and an empty
// season is refused too.
TEST_F(TrainingShown, SeasonCheckOnClickingIntoTheSeason) {
    const std::pair<const char*, bool> cases[] = {
        {"1900", true}, {"2100", true}, {"1899", false}, {"2101", false}, {"", false}};
    for (const auto& [text, passes] : cases) {
        training->SEASON->setText(text);
        if (!passes)
            dialogs->expectMessage("Season must be between 1900 and 2100", MsgType::Warning, mbOK, mrOk);
        QTest::mouseClick(training->SEASON, Qt::LeftButton);
        // Checked within the loop, so that a warning that failed to appear is noticed at its own
        // case and not used up by a later one.
        dialogs->verifyAllUsed();
    }
    training->SEASON->setText("20x5");
    dialogs->expectMessage("'20x5' is not a valid integer value", MsgType::Error, mbOK, mrOk);
    QTest::mouseClick(training->SEASON, Qt::LeftButton);
}

// Only an empty date is filled in; one that was typed must survive a return to the field.
TEST_F(TrainingShown, EnteringAnEmptyDateFillsInToday) {
    training->TRAINDATE->clear();
    training->TRAINDATE->setFocus();
    EXPECT_EQ(training->TRAINDATE->text(), QString("09/05/2026"));
    training->TRAINDATE->setText("01/01/2026");
    // The focus has to leave first, as setting it on the field that already has it would not count
    // as entering.
    training->POINT->setFocus();
    training->TRAINDATE->setFocus();
    EXPECT_EQ(training->TRAINDATE->text(), QString("01/01/2026"));
}

// Answering no keeps the toss but still resets the window to a new one, so the row must be clicked
// again before the second try. After the delete, 2 tosses and a distance of 250 - 100 = 150
// remain.
TEST_F(TrainingShown, DeleteAsksByDateThenStartsANewToss) {
    clickRow(2); // Yass, 8 April
    dialogs->expectMessage("Are you sure you want to delete the toss of 08/04/2025", MsgType::Information,
                           mbYesNo, mrNo);
    training->Office97Button3->click();
    EXPECT_EQ(tosses().size(), 4);
    EXPECT_EQ(training->TrainingMode, 1);
    clickRow(2);
    dialogs->expectMessage("Are you sure you want to delete the toss of 08/04/2025", mrYes);
    training->Office97Button3->click();
    EXPECT_EQ(values("SELECT point FROM TRAINING ORDER BY ID"),
              QStringList({"Goulburn", "O'Neill", "Marulan"}));
    EXPECT_EQ(training->Grid->rowCount(), 2);
    EXPECT_EQ(training->EditAlign1->text(), QString("2"));
    EXPECT_EQ(training->EditAlign3->text(), QString("150"));
    EXPECT_EQ(training->TRAINDATE->text(), QString("09/05/2026"));
}

// No question is queued because none may appear: with no row to delete, the button just clears
// what was typed.
TEST_F(TrainingShown, DeleteOnAnEmptyListAsksNothingButResetsTheFields) {
    training->SpeedButton1->click();
    training->SpeedButton1->click(); // 2027: no tosses
    training->POINT->setText("typed");
    training->Office97Button3->click();
    EXPECT_EQ(tosses().size(), 4);
    EXPECT_EQ(training->POINT->text(), QString());
    EXPECT_EQ(training->Distance->text(), QString("0"));
}

TEST_F(TrainingShown, SummaryGroupsTheSeasonByDistance) {
    training->PDJButton1->click();
    ASSERT_EQ(printed.previews.size(), 1u);
    const ReportRecorder page = printed.lastPreview();
    QStringList rows;
    // Keeps three controls per group, so the texts come in threes: distance, number of tosses,
    // birds lost. Distance 100 joins Goulburn and Yass, giving 2 tosses and 1 + 0 = 1 lost.
    for (const auto& e : page.texts())
        if (e.item.control == "DISTANCE" || e.item.control == "CountOfDISTANCE" ||
            e.item.control == "SumOfLOST")
            rows << e.item.text;
    EXPECT_EQ(rows, QStringList({"50", "1", "2", "100", "2", "1"})) << page.dump().toStdString();
    EXPECT_EQ(page.text("HeadingCaption")->item.text, QString("Training Summary"));
    EXPECT_EQ(page.text("PageNumber")->item.text, QString("Page 1"));
}

TEST_F(TrainingShown, PrintListsTheSeasonUnderItsHeading) {
    // Cancelling the printer set-up must end the print before a job is made.
    dialogs->expectPrinterSetup(false);
    training->View->click();
    EXPECT_TRUE(printed.jobs.empty());
    dialogs->expectPrinterSetup(true);
    training->View->click();
    ASSERT_EQ(printed.jobs.size(), 1u);
    const ReportRecorder page = printed.lastJob();
    EXPECT_EQ(page.text("HeadingCaption")->item.text, QString("Training for Season:"));
    EXPECT_EQ(page.text("QRLabel2")->item.text, QString("2025"));
    QStringList points;
    for (const auto& e : page.texts())
        if (e.item.control == "POINT")
            points << e.item.text;
    // The report lists by date, which puts O'Neill first.
    EXPECT_EQ(points, QStringList({"O'Neill", "Goulburn", "Yass"}));
    // Right-aligned numbers end on their column's edge, 10 mm margin.
    const auto* lost = page.text("LOST");
    EXPECT_NEAR(ReportUnits::toMm(lost->item.rect.right()), 10 + 110.3, 0.05);
    // The report's own query must be closed again once the job is done.
    EXPECT_FALSE(app().form<TTRAININGREPORT>()->ADOQuery1->Active());
}

TEST_F(TrainingShown, PdfOfTheSeason) {
    // Has to come before the print, so that the job goes to a PDF whose text can be read back.
    printed.printToFolder();
    dialogs->expectPrinterSetup(true);
    training->View->click();
    const QString text = printed.pdfText();
    EXPECT_TRUE(text.contains("Training for Season: 2025")) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("20/03/2025\\s+O'Neill\\s+50\\s+22\\s+2\\s+first toss")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("01/04/2025\\s+Goulburn\\s+100\\s+20\\s+1\\s+windy")));
}

// A long training point keeps to its column, whole where narrowing holds it, else cut and marked; the
// notes beside it wrap.
TEST_F(TrainingShown, ALongPointKeepsToItsColumn) {
    // Two lengths are tried, a name of 19 characters and one of 41, written straight into the
    // table after the window was shown.
    db.ExecSQL("INSERT INTO TRAINING (season, traindate, point, distance, number, lost, notes) VALUES "
               "('2025', '2025-04-15', 'GOULBURN SHOWGROUND', 100, 20, 1, NULL),"
               "('2025', '2025-04-22', 'WAGGA WAGGA MURRUMBIDGEE RIVERBANK RESERVE', 150, 20, 1, NULL)");
    dialogs->expectPrinterSetup(true);
    training->View->click();
    ASSERT_EQ(printed.jobs.size(), 1u);
    const ReportRecorder page = printed.lastJob();
    const QStringList problems =
        FittedTexts::problems(page, app().form<TTRAININGREPORT>()->QuickRep1().printableRect(),
                              {"GOULBURN SHOWGROUND", "WAGGA WAGGA MURRUMBIDGEE RIVERBANK RESERVE"});
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

// Closing must drop the flag and the open query, so that nothing of this visit is left for the
// next one.
TEST_F(TrainingShown, CloseClearsTheFlagsAndTheQueries) {
    training->OutlookButton7->click();
    EXPECT_FALSE(training->FromSheet);
    EXPECT_FALSE(training->ADOQuery1->Active());
    EXPECT_FALSE(training->isVisible());
}

} // namespace
