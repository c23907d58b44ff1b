/*
 * Tests the feed calculator through its numbered cells: 1 to 64 are the grid, 65 to 67 the mix
 * totals, and 68 to 70 the birds, the amount and the feed total. A table of cases types into
 * cells, presses Calculate and compares both result groups and the number of messages. The other
 * tests cover which cells can be typed in, the return to defaults at each showing, and where Tab
 * and Enter take the focus.
 */
#include "TFeedCalc.h"
#include "QtGtestPrinters.h"
#include "TEditAlign.h"
#include "UiSession.h"
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class FeedCalcTest : public UiTest {
protected:
    void SetUp() override {
        form = newForm<TFeedCalc>();
        form->PlayShow();
    }
    QString cell(int n) const { return form->EditAlign(n)->text(); }
    void set(int row, int column, const char* text) {
        form->EditAlign(TFeedCalc::cellOf(row, column))->setText(text);
    }
    QStringList totals() const { return {cell(65), cell(66), cell(67)}; }
    QStringList side() const { return {cell(68), cell(69), cell(70)}; }

    std::unique_ptr<TFeedCalc> form;
};

struct Case {
    const char* name;
    std::vector<std::tuple<int, int, const char*>> typed; // row, column, text
    QStringList totals;                                   // "Total %" afterwards
    QStringList side;                                     // birds, amount, total afterwards
    int messages;                                         // "Values entered must be numbers" shown
};
// Lets GoogleTest print a case by its name when it fails, rather than as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class FeedCalculate : public FeedCalcTest, public ::testing::WithParamInterface<Case> {};

TEST_P(FeedCalculate, TotalsSideAndMessages) {
    const Case& c = GetParam();
    // The 7 shows what happened to the feed total: it stays 7 when left alone, turns 0 when reset,
    // and otherwise holds a new product.
    form->EditAlign(70)->setText("7"); // a total from an earlier Calculate
    for (const auto& [row, column, text] : c.typed) {
        // The grid has 16 rows; a higher row number means that column is itself the cell number.
        if (row > 16)
            form->EditAlign(column)->setText(text);
        else
            set(row, column, text);
    }
    // The mix and the feed total are worked out separately and each can fail with its own message,
    // so a case with bad input in both expects two.
    for (int i = 0; i < c.messages; ++i)
        dialogs->expectPlainMessage("Values entered must be numbers");
    form->Button1->click();
    // The totals are averages weighted by parts. By default one part of row 1 gives 8.9, 69.8 and
    // 4; adding one part of 30, 50 and 10 in row 14 gives (8.9+30)/2 = 19.45, (69.8+50)/2 = 59.9
    // and (4+10)/2 = 7.
    EXPECT_EQ(totals(), c.totals);
    // Birds times amount: 100 x 1.5 = 150. Input that is no usable number puts the panel back to
    // 100, 1 and 0. With 0 birds nothing is worked out, so even an amount of "x" stays and brings
    // no message.
    EXPECT_EQ(side(), c.side);
}

// Row 99 addresses a cell by its number (68 birds, 69 amount).
INSTANTIATE_TEST_SUITE_P(
    Cases, FeedCalculate,
    ::testing::Values(
        Case{"defaults", {}, {"8.9", "69.8", "4"}, {"100", "1", "100"}, 0},
        Case{"maize_and_peas", {{13, 4, "1"}}, {"16.2", "61", "2.9"}, {"100", "1", "100"}, 0},
        Case{"maize_and_two_wheat", {{3, 4, "2"}}, {"10.57", "69.13", "2.53"}, {"100", "1", "100"}, 0},
        Case{"other_row_typed",
             {{14, 1, "30"}, {14, 2, "50"}, {14, 3, "10"}, {14, 4, "1"}},
             {"19.45", "59.9", "7"},
             {"100", "1", "100"},
             0},
        // The mix fails, the totals keep their text, the feed total is still worked out.
        Case{"all_parts_zero", {{1, 4, "0"}}, {"0", "0", "0"}, {"100", "1", "100"}, 1},
        Case{"other_cell_emptied", {{15, 2, ""}}, {"0", "0", "0"}, {"100", "1", "100"}, 1},
        Case{"parts_inf", {{2, 4, "inf"}}, {"0", "0", "0"}, {"100", "1", "100"}, 1},
        Case{
            "no_birds_keeps_total", {{99, 68, "0"}, {99, 69, "x"}}, {"8.9", "69.8", "4"}, {"0", "x", "7"}, 0},
        Case{"decimal_birds_reset", {{99, 68, "2.5"}}, {"8.9", "69.8", "4"}, {"100", "1", "0"}, 1},
        Case{"amount_nan_reset", {{99, 69, "nan"}}, {"8.9", "69.8", "4"}, {"100", "1", "0"}, 1},
        Case{"amount_and_a_half", {{99, 69, "1.5"}}, {"8.9", "69.8", "4"}, {"100", "1.5", "150"}, 0},
        Case{"three_tenths", {{99, 68, "3"}, {99, 69, "0.1"}}, {"8.9", "69.8", "4"}, {"3", "0.1", "0.3"}, 0},
        Case{"both_fail_two_messages",
             {{1, 4, "x"}, {99, 68, "1e400"}},
             {"0", "0", "0"},
             {"100", "1", "0"},
             2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeedCalcTest, CellsNamedByRowAndColumn) {
    EXPECT_EQ(form->Caption(), QString("Feed Calculator"));
    EXPECT_EQ(form->EditAlign(1)->objectName(), QString("EditAlign1"));
    EXPECT_EQ(form->EditAlign(TFeedCalc::cellOf(16, 4))->objectName(), QString("EditAlign64"));
    EXPECT_EQ(form->findChild<TEditAlign*>("EditAlign70"), form->EditAlign(70));
    EXPECT_EQ(form->RowCaptions[10]->text(), QString("Canary Seed"));
    EXPECT_EQ(cell(TFeedCalc::cellOf(9, 1)), QString("20")); // texts exactly as the table has them
    EXPECT_EQ(cell(TFeedCalc::cellOf(1, 3)), QString("4.0"));
    // Named grains' nutrients and the results are fixed; parts and "Other" rows are typed.
    EXPECT_TRUE(form->EditAlign(TFeedCalc::cellOf(13, 1))->isReadOnly());
    // Row 14 is one of the "Other" rows, whose nutrients the user supplies, unlike those of row 13
    // above.
    EXPECT_FALSE(form->EditAlign(TFeedCalc::cellOf(14, 1))->isReadOnly());
    EXPECT_FALSE(form->EditAlign(TFeedCalc::cellOf(1, 4))->isReadOnly());
    EXPECT_TRUE(form->EditAlign(70)->isReadOnly());
}

TEST_F(FeedCalcTest, EveryShowingStartsFromTheDefaults) {
    // The same form object is shown twice. This first showing changes a part, an "Other" cell and
    // the birds, calculates and closes; without a reset those texts would still be there the
    // second time.
    dialogs->expectForm<TFeedCalc>([this](TFeedCalc& f) {
        set(2, 4, "3");
        set(16, 1, "12");
        f.EditAlign(68)->setText("40");
        f.Button1->click();
        f.PDJButton1Click();
    });
    dialogs->expectForm<TFeedCalc>([this](TFeedCalc&) {
        EXPECT_EQ(cell(TFeedCalc::cellOf(2, 4)), QString("0"));
        EXPECT_EQ(cell(TFeedCalc::cellOf(16, 1)), QString("0"));
        EXPECT_EQ(totals(), QStringList({"0", "0", "0"}));
        // The feed total is 0, not 100, because nothing has been calculated since the form was
        // shown.
        EXPECT_EQ(side(), QStringList({"100", "1", "0"}));
    });
    EXPECT_EQ(form->ShowModal(), int(mrCancel));
    form->ShowModal();
}

class FeedCalcKeys : public FeedCalcTest {
protected:
    // Keyboard focus needs a window that is shown and active, so the form is activated and its
    // pending events are run before keys are sent.
    void SetUp() override {
        FeedCalcTest::SetUp();
        form->show();
        form->activateWindow();
        QApplication::processEvents();
    }
    void press(int n, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        form->EditAlign(n)->setFocus();
        QTest::keyClick(form->EditAlign(n), key, mods);
        QApplication::processEvents(); // a posted Tab
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
};

// In the parts column Enter leaves the focus where it is, unlike in the cells tested further down.
TEST_F(FeedCalcKeys, EnterInAPartsCellStays) {
    press(TFeedCalc::cellOf(5, 4), Qt::Key_Return);
    EXPECT_EQ(focus(), form->EditAlign(TFeedCalc::cellOf(5, 4)));
}

// Tab goes down column 4 and then through rows 14 to 16 of columns 3, 2 and 1 in that order,
// ending at the birds in cell 68. The presses test the turns between these stretches.
TEST_F(FeedCalcKeys, TabRunsDownThePartsThenTheOtherRows) {
    press(TFeedCalc::cellOf(1, 4), Qt::Key_Tab);
    EXPECT_EQ(focus(), form->EditAlign(TFeedCalc::cellOf(2, 4)));
    press(TFeedCalc::cellOf(16, 4), Qt::Key_Tab);
    EXPECT_EQ(focus(), form->EditAlign(TFeedCalc::cellOf(14, 3))); // fat cells first
    press(TFeedCalc::cellOf(16, 3), Qt::Key_Tab);
    EXPECT_EQ(focus(), form->EditAlign(TFeedCalc::cellOf(14, 2)));
    press(TFeedCalc::cellOf(16, 1), Qt::Key_Tab);
    EXPECT_EQ(focus(), form->EditAlign(68));
}

// Covers both the keypad's Enter and Return; with Shift held, Return goes back from the amount to
// the birds.
TEST_F(FeedCalcKeys, EnterMovesOnInOtherCellsAndTheSidePanel) {
    press(TFeedCalc::cellOf(15, 3), Qt::Key_Enter);
    EXPECT_EQ(focus(), form->EditAlign(TFeedCalc::cellOf(16, 3)));
    press(68, Qt::Key_Return);
    EXPECT_EQ(focus(), form->EditAlign(69));
    press(69, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(focus(), form->EditAlign(68));
}

} // namespace
