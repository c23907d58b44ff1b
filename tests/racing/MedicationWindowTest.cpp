/*
 * Exercises the medication diary window: how it opens from the planner and from the details, when
 * Save is refused, how rows are edited and deleted, and what is printed. The route cases script
 * the window inside an expected modal showing, while the MedicationShown tests open it from the
 * details and work on it directly. Both compare the stored rows before and after, so a refused or
 * cancelled action must leave the table as it was. Expected messages are queued before the click
 * that raises them.
 */
#include "DiaryFixture.h"
#include "DiaryGridModel.h"
#include "ReportRecorder.h"
#include "TMedPrt.h"
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// PlannerPage opens from the planner with its first tab in front and brings the planner's date and
// the focus on Medication. PlannerOtherPage uses the same menu entry with the second tab in front
// and leaves the old date. Details uses another button and leaves the date as well.
enum class Via { PlannerPage, PlannerOtherPage, Details };
// Yes and No answer the save question. The other two clear a field before Save: an empty season is
// refused before the question is asked, an empty date only after it is answered with Yes.
enum class Answer { Yes, No, EmptySeason, EmptyDate };

// closes and saved are independent: No from the planner closes without saving, and Yes from the
// details saves without closing.
struct Route {
    const char* name;
    Via via;
    Answer answer;
    const char* date; // MEDdate after the show (it held "01/01/2026" before)
    bool closes;      // after Save
    bool saved;
};
void PrintTo(const Route& r, std::ostream* os) {
    *os << r.name;
}

class MedicationRoutes : public DiaryTest, public ::testing::WithParamInterface<Route> {};

TEST_P(MedicationRoutes, SeasonDateFocusAndClosing) {
    const Route& r = GetParam();
    // The tab has to be chosen before the window is opened, as it decides whether the planner's
    // date is taken over.
    sheet->PageControl1->setCurrentIndex(r.via == Via::PlannerOtherPage ? 1 : 0);
    medication->MEDdate->setText("01/01/2026"); // from the last use of the window
    const QStringList before = medications();
    // This body runs while the window is shown by the click further down, so it checks the fields
    // as the route filled them, then types, saves and looks at what is left.
    dialogs->expectForm<TMedDiaryfrm>(
        [&](TMedDiaryfrm& f) {
            EXPECT_EQ(f.season->text(), QString("2025"));
            EXPECT_EQ(f.Selectseason->text(), QString("2025"));
            EXPECT_EQ(f.MEDdate->text(), QString(r.date));
            if (r.via == Via::PlannerPage)
                EXPECT_EQ(f.focusWidget(), f.Medication);
            EXPECT_EQ(f.Grid->rowCount(), 2);
            f.Medication->setText("Canker tablets");
            if (r.answer == Answer::EmptySeason) {
                f.Selectseason->clear();
                dialogs->expectMessage("Season must be between 1900 and 2100", MsgType::Warning, mbOK, mrOk);
            } else {
                if (r.answer == Answer::EmptyDate)
                    f.MEDdate->clear();
                // The question comes for an empty date too; the refusal follows the Yes as a
                // second message, so the two must be queued in this order.
                dialogs->expectMessage("Save this entry?", MsgType::Information, mbYesNo,
                                       r.answer == Answer::No ? mrNo : mrYes);
                if (r.answer == Answer::EmptyDate)
                    dialogs->expectMessage("Must enter a valid date", MsgType::Warning, mbOK, mrOk);
            }
            f.OutlookButton1->click();
            // Save closes the window by setting mrCancel, for a saved entry and for a No alike;
            // any other value means that it stays open.
            EXPECT_EQ(f.ModalResult() == mrCancel, r.closes);
            if (r.answer == Answer::EmptySeason)
                EXPECT_EQ(f.focusWidget(), f.Selectseason);
            if (r.answer == Answer::EmptyDate)
                EXPECT_EQ(f.focusWidget(), f.MEDdate);
            // What was typed must survive a No or a refusal, so that the user need not enter it
            // again.
            if (!r.saved)
                EXPECT_EQ(f.Medication->text(), QString("Canker tablets"));
        },
        mrNone);
    if (r.via == Via::Details)
        sheet->PDJButton7Click();
    else
        sheet->Medication1Click();
    // Both flags must be down again after either route, or the next showing would act as if it
    // came from the wrong place.
    EXPECT_FALSE(medication->FromPlanner);
    EXPECT_FALSE(medication->FromSheet);
    QStringList after = before;
    // The planner's 5/10/2025 is read day first and stored as 2025-10-05. The other routes store
    // the date left in the field, 01/01/2026, still under season 2025: the season is not derived
    // from the date. The dash stands for empty notes.
    if (r.saved)
        after << QStringLiteral("2025 %1 Canker tablets -")
                     .arg(r.via == Via::PlannerPage ? "2025-10-05" : "2026-01-01");
    EXPECT_EQ(medications(), after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MedicationRoutes,
    ::testing::Values(
        Route{"planner_yes_saves_and_closes", Via::PlannerPage, Answer::Yes, "5/10/2025", true, true},
        Route{"planner_no_closes", Via::PlannerPage, Answer::No, "5/10/2025", true, false},
        // A refused Save used to close the window from the planner, dropping the entry.
        Route{"planner_empty_season_stays", Via::PlannerPage, Answer::EmptySeason, "5/10/2025", false, false},
        Route{"planner_empty_date_stays", Via::PlannerPage, Answer::EmptyDate, "5/10/2025", false, false},
        Route{"planner_other_page_keeps_date", Via::PlannerOtherPage, Answer::Yes, "01/01/2026", true, true},
        Route{"details_yes_stays_open", Via::Details, Answer::Yes, "01/01/2026", false, true},
        Route{"details_no_stays_open", Via::Details, Answer::No, "01/01/2026", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

class MedicationShown : public DiaryTest {
protected:
    void SetUp() override {
        DiaryTest::SetUp();
        showMedicationFromDetails();
    }
    void clickRow(int row) {
        // visualRect is in viewport coordinates, so the click goes to the viewport and not to the
        // table view itself.
        const QRect r = medication->DBGrid1->visualRect(medication->Grid->index(row, 0));
        QTest::mouseClick(medication->DBGrid1->viewport(), Qt::LeftButton, {}, r.center());
    }
};

TEST_F(MedicationShown, ListsTheSeasonByDate) {
    EXPECT_EQ(medication->Caption(), QString("Medication Diary"));
    ASSERT_EQ(medication->Grid->rowCount(), 2);
    EXPECT_EQ(medication->Grid->data(medication->Grid->index(0, 0)).toString(), QString("10/02/2025"));
    EXPECT_EQ(medication->Grid->data(medication->Grid->index(0, 1)).toString(), QString("Worming"));
    EXPECT_EQ(
        medication->Grid->data(medication->Grid->index(0, 0), Qt::TextAlignmentRole).value<Qt::Alignment>() &
            Qt::AlignHCenter,
        Qt::AlignHCenter);
}

// A click on a row switches to mode 2, in which Save updates that row instead of adding one; a
// finished Save returns to mode 1 and clears season and date.
TEST_F(MedicationShown, EditedSaveWritesTheClickedRowAndEmptiesTheSeason) {
    clickRow(0); // Worming
    EXPECT_EQ(medication->MedicationMode, 2);
    EXPECT_EQ(medication->Medication->text(), QString("Worming"));
    medication->DBGrid1->setFocus();
    // The key moves the current row to 1 without choosing it for editing. The Save below must
    // still write Worming, the clicked row, and leave Canker tablets alone.
    QTest::keyClick(medication->DBGrid1, Qt::Key_Down);
    EXPECT_EQ(medication->Grid->currentRow(), 1);
    medication->Medication->setText("Worming, second dose");
    dialogs->expectMessage("Save this entry?", mrYes);
    medication->OutlookButton1->click();
    // Still three rows, so the entry was updated and not added. This list is not in the grid's
    // date order: Worming is grid row 0 but second here.
    EXPECT_EQ(medications(),
              QStringList({"2025 2025-03-01 Canker tablets all birds",
                           "2025 2025-02-10 Worming, second dose -", "2026 2026-04-01 Vitamins -"}));
    EXPECT_EQ(medication->MedicationMode, 1);
    EXPECT_EQ(medication->Selectseason->text(), QString());
    EXPECT_EQ(medication->MEDdate->text(), QString());
    // The emptied season refuses the next Save until a season is typed or New is pressed.
    medication->Medication->setText("Vitamins");
    medication->MEDdate->setText("02/05/2025");
    dialogs->expectMessage("Season must be between 1900 and 2100", mrOk);
    medication->OutlookButton1->click();
    EXPECT_EQ(medications().size(), 3);
    // New fills in the season and a date again and empties the medication text typed for the
    // refused Save.
    medication->Button5->click();
    EXPECT_EQ(medication->Selectseason->text(), QString("2025"));
    EXPECT_EQ(medication->MEDdate->text(), QString("09/05/2026"));
    EXPECT_EQ(medication->Medication->text(), QString());
}

TEST_F(MedicationShown, BadDateOrSeasonWritesNothing) {
    // The first has the right form but names a day that does not exist; the second is no date at
    // all. Both are found only after the Yes, so the question comes before the error.
    const std::pair<const char*, const char*> dates[] = {{"31/02/2026", "'31/02/2026' is not a valid date"},
                                                         {"12x", "'12x' is not a valid date"}};
    for (const auto& [date, error] : dates) {
        medication->MEDdate->setText(date);
        // The apostrophes must reach the database unharmed; the Save at the end of this test reads
        // the text back.
        medication->Medication->setText("O'Neill's mix");
        dialogs->expectMessage("Save this entry?", mrYes);
        dialogs->expectMessage(error, MsgType::Error, mbOK, mrOk);
        medication->OutlookButton1->click();
        EXPECT_EQ(medications().size(), 3);
        EXPECT_EQ(medication->MEDdate->text(), QString(date));
        EXPECT_TRUE(medication->isVisible());
    }
    // Blanks only: refused as no date, not saved without one.
    medication->MEDdate->setText("  ");
    dialogs->expectMessage("Save this entry?", mrYes);
    dialogs->expectMessage("Must enter a valid date", MsgType::Warning, mbOK, mrOk);
    medication->OutlookButton1->click();
    EXPECT_EQ(medications().size(), 3);
    EXPECT_EQ(medication->focusWidget(), medication->MEDdate);
    medication->MEDdate->setText("02/05/2025");
    // The third character is the letter O, so this is no number and is refused like a season out
    // of range, before the question.
    medication->Selectseason->setText("2O25");
    dialogs->expectMessage("Season must be between 1900 and 2100", mrOk);
    medication->OutlookButton1->click();
    // Only the season is typed again: the date and the medication text were kept through the
    // refusals and are what gets saved.
    medication->Selectseason->setText("2025");
    dialogs->expectMessage("Save this entry?", mrYes);
    medication->OutlookButton1->click();
    EXPECT_EQ(medications().last(), QString("2025 2025-05-02 O'Neill's mix -"));
    EXPECT_EQ(medication->Grid->rowCount(), 3);
    // A new entry keeps its season for the next one, unlike an edited Save, which empties it.
    EXPECT_EQ(medication->Selectseason->text(), QString("2025"));
}

TEST_F(MedicationShown, DeleteAsksOnlyWhenThereIsARow) {
    clickRow(1); // Canker tablets
    dialogs->expectMessage("Are you sure you want to delete this item", MsgType::Information, mbYesNo, mrNo);
    medication->Button4->click();
    EXPECT_EQ(medications().size(), 3);
    EXPECT_EQ(medication->MedicationMode, 2); // No changes nothing
    dialogs->expectMessage("Are you sure you want to delete this item", mrYes);
    medication->Button4->click();
    EXPECT_EQ(values("SELECT medication FROM medication ORDER BY xkey"),
              QStringList({"Worming", "Vitamins"}));
    EXPECT_EQ(medication->MedicationMode, 1);
    // With no row listed, Delete must neither ask nor remove anything; no message is queued for
    // the click below.
    medication->SpeedButton2->click(); // 2024: nothing listed
    EXPECT_EQ(medication->Grid->rowCount(), 0);
    medication->Button4->click();
    EXPECT_EQ(medications().size(), 2);
}

// Closing hides the window without resetting it, so a half-typed entry is there at the next
// showing.
TEST_F(MedicationShown, FieldsKeptBetweenShowings) {
    medication->Medication->setText("Electrolytes");
    medication->notes->setPlainText("after the race");
    medication->CloseBtn->click();
    EXPECT_FALSE(medication->FromSheet);
    showMedicationFromDetails();
    EXPECT_EQ(medication->Medication->text(), QString("Electrolytes"));
    EXPECT_EQ(medication->notes->toPlainText(), QString("after the race"));
}

TEST_F(MedicationShown, PrintListsTheSeason) {
    // A cancelled printer setup must produce no job; the accepted one after it prints.
    dialogs->expectPrinterSetup(false);
    medication->PDJButton3->click();
    EXPECT_TRUE(printed.jobs.empty());
    dialogs->expectPrinterSetup(true);
    medication->PDJButton3->click();
    const ReportRecorder page = printed.lastJob();
    EXPECT_EQ(page.text("QRLabel4")->item.text, QString("Medication for season 2025"));
    QStringList names;
    // The item texts of all columns come in one list; keeping those of the Medication control
    // gives one name per printed row, in date order.
    for (const auto& e : page.texts())
        if (e.item.control == "Medication")
            names << e.item.text;
    EXPECT_EQ(names, QStringList({"Worming", "Canker tablets"}));
}

TEST_F(MedicationShown, PdfOfTheSeason) {
    // Has to come before the print click, so that the job ends up as a file whose text can be
    // read.
    printed.printToFolder();
    dialogs->expectPrinterSetup(true);
    medication->PDJButton3->click();
    const QString text = printed.pdfText();
    EXPECT_TRUE(text.contains("Medication for season 2025")) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("01/03/2025\\s+Canker tablets\\s+all birds")))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Page 1"));
}

} // namespace
