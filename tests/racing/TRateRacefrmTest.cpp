/*
 * Checks how the race rating turns a bird's entries and the four weights in params into points,
 * and how the weights window edits those weights. A click on a listed bird sums its raceentry
 * rows, over the career or one season, and multiplies the sums by the weights read at that moment.
 * The fixture makes the windows on a seeded loft, a test clicks or types, and shown() and listed()
 * read back the nine boxes and the bird list.
 */
#include "TRateRacefrm.h"
#include "Application.h"
#include "Guarded.h"
#include "PedigreeRing.h"
#include "QtGtestPrinters.h"
#include "Query.h"
#include "RacingLoft.h"
#include "TEditPigeon.h"
#include "TPDJButton.h"
#include "TPedigree.h"
#include "TRatingsfrm.h"
#include "Transaction.h"
#include "UiSession.h"
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace {

// The rating windows with the register and the pedigree window they open, as the start-up makes them.
class TRateRacefrmTest : public UiTest {
protected:
    void SetUp() override {
        reg = app().CreateForm<TEditPigeon>("EditPigeon", loft.db);
        pedigree = app().CreateForm<TPedigree>("Pedigree", loft.db);
        rate = app().CreateForm<TRateRacefrm>("RateRacefrm", loft.db);
        weights = app().CreateForm<TRatingsfrm>("Ratingsfrm", loft.db);
        Transaction t(loft.db);
        // The weights make the expected points easy to trace: 10 for 1000 km, 5 for a race, 3 for
        // a clocked race, 1 for an aggregate point.
        loft.db.ExecSQL("update params set rbrdist=10, rbrraces=5, rbrclock=3, rbragg=1");
        loft.addBird("GB", "24", "1", {{"color", "BLUE"}, {"sex", "C"}});
        loft.addBird("GB", "23", "9", {{"color", "RED"}, {"sex", "H"}});
        loft.addBird("AU", "24", "5", {{"status", "2"}});
        entry("2024", "1", "350", "1-3", "12");
        entry("2024", "1", "500", {}, {});
        entry("2023", "1", "abc", "2-1", "x");
        t.Commit();
    }
    // Prefix and ring year are fixed to GB and 24, so the number alone tells whose entry it is. An
    // empty {} is stored as NULL, as for the race without a result.
    void entry(const QString& season, const QString& number, const QVariant& distance, const QVariant& result,
               const QVariant& points) {
        loft.db.ExecSQL(
            "insert into raceentry (season, prefix, ringyear, ringno, distance, result, points, status) "
            "values (?, 'GB', '24', ?, ?, ?, ?, 'Home')",
            {season, number, distance, result, points});
    }
    // Shows the window (as a modal showing does); the user acts; then it is closed.
    void show(TForm* form) { form->PlayShow(); }
    void clickBird(const QString& number) {
        Query& q = *rate->ADOQuery1;
        for (int r = 0; r < q.RecordCount(); ++r)
            if (q.valueAt(r, q.FieldByName("number").index()).toString() == number) {
                // Moving the current index does not emit clicked, so the signal is sent by hand
                // after it; a real click would do both.
                const QModelIndex cell = rate->DBGrid1->model()->index(r, 0);
                rate->DBGrid1->setCurrentIndex(cell);
                emit rate->DBGrid1->clicked(cell);
                return;
            }
        FAIL() << "bird " << number.toStdString() << " is not listed";
    }
    QStringList shown() const {
        QStringList out;
        // The order matters to the expected lists: four sums, then the four products, then the
        // total, so shown()[8] is the rating.
        for (QLineEdit* e : {rate->distance, rate->races, rate->clk, rate->Agg, rate->RBRDIST, rate->RBRRACES,
                             rate->RBRCLOCK, rate->RBRAGG, rate->Rating})
            out << e->text();
        return out;
    }
    QStringList listed() const {
        QStringList out;
        Query& q = *rate->ADOQuery1;
        for (int r = 0; r < q.RecordCount(); ++r)
            out << q.displayTextAt(r, q.FieldByName("prefix").index()) + "-" +
                       q.displayTextAt(r, q.FieldByName("ringyear").index()) + "-" +
                       q.displayTextAt(r, q.FieldByName("number").index());
        return out;
    }

    RacingLoft loft;
    TEditPigeon* reg = nullptr;
    TPedigree* pedigree = nullptr;
    TRateRacefrm* rate = nullptr;
    TRatingsfrm* weights = nullptr;
};

const QStringList Zeros{"0", "0", "0", "0", "0", "0", "0", "0", "0"};

TEST_F(TRateRacefrmTest, AClickRatesTheBirdOverItsCareerOrTheSeason) {
    show(rate);
    EXPECT_EQ(listed(), QStringList({"GB-23-9", "GB-24-1"})); // racing birds, ring year first
    // Career: 350 + 500 = 850, 3 races, 2 with a result, 12 points. Times the weights: 850 x 10 /
    // 1000 = 8.5, 3 x 5 = 15, 2 x 3 = 6, 12 x 1 = 12, together 41.5.
    clickBird("1");
    // "abc" and "x" count 0; the 2023 entry is still a race flown and clocked.
    EXPECT_EQ(shown(), QStringList({"850", "3", "2", "12", "8.5", "15", "6", "12", "41.5"}));
    rate->RadioButton1->setChecked(true);
    rate->year->setText("2024");
    EXPECT_EQ(shown()[8], "41.5"); // nothing changes until the next click
    clickBird("1");
    // Without the 2023 entry, 2 races give 10 and 1 clocked gives 3, so 8.5 + 10 + 3 + 12 = 33.5.
    EXPECT_EQ(shown(), QStringList({"850", "2", "1", "12", "8.5", "10", "3", "12", "33.5"}));
    clickBird("9");
    EXPECT_EQ(shown(), Zeros);
}

TEST_F(TRateRacefrmTest, AllAndRemainingAndAFreshShowing) {
    show(rate);
    // Button1 also brings in AU-24-5, which has status 2; it sorts between the others because ring
    // year comes before prefix. Button2 goes back to the racing birds.
    rate->Button1->click();
    EXPECT_EQ(listed(), QStringList({"GB-23-9", "AU-24-5", "GB-24-1"}));
    clickBird("1");
    rate->RadioButton1->setChecked(true);
    rate->year->setText("2023");
    rate->Button2->click();
    EXPECT_EQ(listed(), QStringList({"GB-23-9", "GB-24-1"}));
    rate->CloseBtn->click();
    EXPECT_FALSE(rate->ADOQuery1->Active());
    // Shown again: all nine back to "0"; the range and the season as the flyer left them.
    show(rate);
    EXPECT_EQ(shown(), Zeros);
    EXPECT_TRUE(rate->RadioButton1->isChecked());
    EXPECT_EQ(rate->year->text(), "2023");
}

TEST_F(TRateRacefrmTest, TheSeasonIsCheckedOnLeavingIt) {
    struct Row {
        const char* year;
        const char* message; // nullptr: accepted
    } rows[] = {{"1899", "Season must be between 1900 and 2100"},
                {"1900", nullptr},
                {"2100", nullptr},
                {"2101", "Season must be between 1900 and 2100"},
                {"", "Season must be between 1900 and 2100"},
                {"20x6", "'20x6' is not a valid integer value"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.year);
        rate->year->setText(r.year);
        if (r.message)
            dialogs->expectMessage(r.message, mrOk);
        // 20x6 fails in the conversion rather than at the range check; under guarded that failure
        // has to come up as a message too.
        guarded([&] { rate->yearExit(); });
        // Checked per row, so a message that did not appear is reported with its own year instead
        // of being left for the next row.
        dialogs->verifyAllUsed();
    }
    EXPECT_EQ(dialogs->shown()[0].type, MsgType::Warning);
}

TEST_F(TRateRacefrmTest, ABadWeightChangesNoFigure) {
    show(rate);
    clickBird("1");
    loft.db.ExecSQL("update params set rbrclock='lots', rbrraces=NULL");
    dialogs->expectMessage("'lots' is not a valid integer value", MsgType::Error, mbOK, mrOk);
    // Bird 9 has no entries and would show zeros, so the figures of bird 1 still standing show
    // that the weights are converted before a box is written.
    clickBird("9");
    EXPECT_EQ(shown(), QStringList({"850", "3", "2", "12", "8.5", "15", "6", "12", "41.5"}));
    // An empty weight counts 0.
    loft.db.ExecSQL("update params set rbrclock=''");
    clickBird("1");
    // Races and clocked are still counted as 3 and 2 but now earn nothing: 8.5 + 0 + 0 + 12 =
    // 20.5.
    EXPECT_EQ(shown(), QStringList({"850", "3", "2", "12", "8.5", "0", "0", "12", "20.5"}));
}

TEST_F(TRateRacefrmTest, PerformAndPedigreeOpenOnTheBird) {
    show(rate);
    clickBird("1");
    dialogs->expectForm<TEditPigeon>([](TEditPigeon& r) {
        EXPECT_EQ(QStringList({r.GotoPrefix, r.GotoRingYear, r.GotoNumber}), QStringList({"GB", "24", "1"}));
        EXPECT_EQ(r.RingNo->text(), "1");
        EXPECT_EQ(r.Prefix->text(), "GB");
    });
    rate->OutlookButton2->click();
    dialogs->expectForm<TPedigree>([](TPedigree& p) { EXPECT_EQ(p.Ring->Text(), "GB-24-1"); });
    rate->OutlookButton6->click();
    EXPECT_EQ(reg->CurrentRing, "GB-24-1");
}

TEST_F(TRateRacefrmTest, AnEmptyListDoesNothing) {
    loft.db.ExecSQL("update birds set status='2'");
    show(rate);
    // Stops here if a bird is listed, since the clicks below would then open windows.
    ASSERT_TRUE(listed().isEmpty());
    emit rate->DBGrid1->clicked(QModelIndex());
    rate->OutlookButton2->click(); // no window may open: the script expects none
    rate->OutlookButton6->click();
    EXPECT_EQ(shown(), Zeros);
    EXPECT_TRUE(reg->CurrentRing.isEmpty());
}

TEST_F(TRateRacefrmTest, WeightsAreShownAndSaved) {
    dialogs->expectForm<TRatingsfrm>([](TRatingsfrm& w) {
        EXPECT_EQ(QStringList({w.RBRdist->text(), w.RBRRaces->text(), w.RBRClock->text(), w.RBRAgg->text()}),
                  QStringList({"10", "5", "3", "1"}));
        w.RBRdist->setText("20");
        // An emptied weight is stored as NULL; 2147483647 is the largest 32-bit signed integer and
        // must pass.
        w.RBRRaces->setText("");
        w.RBRClock->setText("2147483647");
        w.OutlookButton1->click();
    });
    rate->PDJButton5->click();
    EXPECT_EQ(loft.rows("select rbrdist, rbrraces, rbrclock, rbragg from params"),
              QStringList({"20|<null>|2147483647|1"}));
    // A weight that is no whole number is refused and nothing is written.
    show(weights);
    // Valid by itself, but it must not be saved when the aggregate weight beside it is refused:
    // the row still reads 20.
    weights->RBRdist->setText("30");
    weights->RBRAgg->setText("2.5");
    dialogs->expectMessage("'2.5' is not a valid integer value", MsgType::Error, mbOK, mrOk);
    weights->OutlookButton1->click();
    EXPECT_EQ(loft.rows("select rbrdist, rbrraces, rbrclock, rbragg from params"),
              QStringList({"20|<null>|2147483647|1"}));
    // Enter moves from weight to weight.
    weights->show();
    QTest::keyClick(weights->RBRdist, Qt::Key_Return);
    EXPECT_EQ(weights->focusWidget(), weights->RBRRaces);
    QTest::keyClick(weights->RBRRaces, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(weights->focusWidget(), weights->RBRdist);
    weights->hide();
    // The labels as written.
    QStringList labels;
    for (const QLabel* l : weights->findChildren<QLabel*>())
        labels << l->text();
    EXPECT_TRUE(labels.contains("Points per 1000 KM's flown"));
    EXPECT_TRUE(labels.contains("Points for each aggregate point gained"));
}

} // namespace
