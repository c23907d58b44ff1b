/*
 * Drives the arrival time and velocity calculators through their controls and checks results,
 * messages, focus and the printed page. Each fixture makes its window anew; a test types into the
 * inputs, clicks a button and reads the outputs back. Message boxes, modal runs and the printer
 * setup are answered from a script in dialogs, so an expectation must be queued before the click
 * or ShowModal that needs it. Print jobs land in PrintCapture, where the page can be read by
 * control name or as PDF text.
 */
#include "Application.h"
#include "PrintCapture.h"
#include "QtGtestPrinters.h"
#include "Regional.h"
#include "ReportUnits.h"
#include "TArriveCalc.h"
#include "TArriveCalcPRT.h"
#include "TEditAlign.h"
#include "TVelocityfrm.h"
#include "UiSession.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using ReportUnits::toMm;

class ArriveCalcTest : public UiTest {
protected:
    void SetUp() override {
        // Fixed because the printed page carries the time of printing: 14:05:30 on 9 May 2026 must
        // come out as 09/05/2026 2:05:30 PM, day first.
        Clock::setNow(QDateTime(QDate(2026, 5, 9), QTime(14, 5, 30)));
        form = newForm<TArriveCalc>();
    }
    void TearDown() override {
        // The window goes before the base class tears down the session it was made in, and the
        // clock is put back so that the fixed time does not reach later tests.
        form.reset();
        Clock::setNow({});
        UiTest::TearDown();
    }
    // Field numbers start at 1, so the text of Edit(1) is entry 0 of the list.
    QStringList fields() const {
        QStringList out;
        for (int k = 1; k <= 75; ++k)
            out << form->Edit(k)->text();
        return out;
    }
    // Finds the field by the caption the window shows, so a caption out of step with its value
    // makes a test fail. A velocity without a caption gives 0, which is not a field number.
    int fieldOf(int velocity) const {
        for (int k = 1; k <= 75; ++k)
            if (form->VelocityCaption(k)->text() == QString::number(velocity))
                return k;
        return 0;
    }
    std::unique_ptr<TArriveCalc> form;
    PrintCapture printed;
};

TEST_F(ArriveCalcTest, DefaultsGiveSevenOClockEverywhere) {
    EXPECT_EQ(form->Caption(), QString("Arrival Time Calculator"));
    EXPECT_EQ(form->Distance->text(), QString("1"));
    EXPECT_EQ(form->EditAlign1->text(), QString("7"));
    EXPECT_EQ(form->EditAlign2->text(), QString("00"));
    EXPECT_EQ(form->ComboBox1->currentText(), QString("AM"));
    EXPECT_EQ(form->VelocityCaption(1)->text(), QString("2500"));
    EXPECT_EQ(form->VelocityCaption(16)->text(), QString("2000"));
    EXPECT_EQ(form->VelocityCaption(75)->text(), QString("400"));
    form->PDJButton2->click();
    // This runs on the untouched defaults: at distance 1 even velocity 400 needs just 0.15
    // seconds, so the 75 fields agree.
    EXPECT_EQ(fields(), QStringList(75, "7:00:00 AM"));
}

// The three results are 7:00 plus 200 minutes, 23:00 plus 300 minutes, which passes midnight, and
// 13:00 plus 200 minutes. The last is shown as 4:20:00 PM: results carry a marker even when the
// input has none.
TEST_F(ArriveCalcTest, FieldOfAVelocityShowsItsArrival) {
    form->Distance->setText("300000");
    form->PDJButton2->click();
    EXPECT_EQ(form->Edit(fieldOf(1500))->text(), QString("10:20:00 AM"));
    form->EditAlign1->setText("11");
    form->ComboBox1->setCurrentText("PM");
    form->PDJButton2->click();
    EXPECT_EQ(form->Edit(fieldOf(1000))->text(), QString("4:00:00 AM"));
    // Without a marker the hour is on the 24-hour clock.
    form->EditAlign1->setText("13");
    form->ComboBox1->setCurrentText("");
    form->PDJButton2->click();
    EXPECT_EQ(form->Edit(fieldOf(1500))->text(), QString("4:20:00 PM"));
}

struct BadInput {
    const char* name;
    const char* hour;
    const char* minute;
    const char* marker;
    const char* distance;
    // The wording the window must show, with the rejected text inside it as typed.
    const char* error;
};
void PrintTo(const BadInput& c, std::ostream* os) {
    *os << c.name;
}

class ArriveCalcBadInput : public ArriveCalcTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(ArriveCalcBadInput, LeavesAllSeventyFiveFields) {
    const BadInput& c = GetParam();
    form->Distance->setText("300000");
    form->PDJButton2->click();
    // The fields are first filled from distance 300000, so a calculation that wrote some fields
    // before failing would show up as a difference.
    const QStringList before = fields();
    form->EditAlign1->setText(c.hour);
    form->EditAlign2->setText(c.minute);
    form->ComboBox1->setCurrentText(c.marker);
    form->Distance->setText(c.distance);
    dialogs->expectMessage(c.error, MsgType::Error, mbOK, mrOk);
    form->PDJButton2->click();
    EXPECT_EQ(fields(), before);
}

// Each case spoils one input and keeps the rest valid, so the message can be traced to that input.
// An empty distance is an error too and does not count as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArriveCalcBadInput,
    ::testing::Values(
        BadInput{"minute_75", "7", "75", "AM", "1", "'7:75:00 AM' is not a valid time"},
        BadInput{"hour_0_with_marker", "0", "00", "AM", "1", "'0:00:00 AM' is not a valid time"},
        BadInput{"hour_13_with_marker", "13", "00", "PM", "1", "'13:00:00 PM' is not a valid time"},
        BadInput{"distance_not_whole", "7", "00", "AM", "12x", "'12x' is not a valid integer value"},
        BadInput{"distance_empty", "7", "00", "AM", "", "'' is not a valid integer value"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same window object is shown twice. The two handlers are used in turn, one for each
// ShowModal, and the second changes nothing, so what it reads was kept from the first showing.
TEST_F(ArriveCalcTest, ReopeningKeepsInputsAndResults) {
    dialogs->expectForm<TArriveCalc>([](TArriveCalc& f) {
        f.Distance->setText("300000");
        f.PDJButton2->click();
        f.PDJButton1->click();
    });
    dialogs->expectForm<TArriveCalc>([this](TArriveCalc& f) {
        EXPECT_EQ(f.Distance->text(), QString("300000"));
        EXPECT_EQ(f.Edit(fieldOf(1500))->text(), QString("10:20:00 AM"));
    });
    form->ShowModal();
    form->ShowModal();
}

TEST_F(ArriveCalcTest, UpperCaseMarkerAndEnterMovesOn) {
    form->show();
    form->activateWindow();
    // Focus checks need an active window, and activation arrives through the event queue.
    QApplication::processEvents();
    form->ComboBox1->setCurrentText("");
    form->ComboBox1->setFocus();
    QTest::keyClicks(form->ComboBox1->lineEdit(), "pm");
    EXPECT_EQ(form->ComboBox1->currentText(), QString("PM"));
    form->Distance->setFocus();
    for (QWidget* next :
         std::initializer_list<QWidget*>{form->EditAlign1, form->EditAlign2, form->ComboBox1}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        // If the focused widget hands its focus to another one, as the line edit inside an
        // editable combo box does, the comparison is made with that other widget.
        EXPECT_EQ(QApplication::focusWidget()->focusProxy() ? QApplication::focusWidget()->focusProxy()
                                                            : QApplication::focusWidget(),
                  next);
    }
    // Shift with Enter goes the other way: from the combo box, where the loop ended, back to the
    // minutes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), form->EditAlign2);
}

// The texts of the printed page by control name.
QString printedText(const ReportRecorder& r, const QString& control) {
    const auto* e = r.text(control);
    return e ? e->item.text : QStringLiteral("<none>");
}

// With nothing calculated yet, the headings fall back on the current inputs. The release is the
// hour, minute and marker joined by colons, hence 7:00:AM, and the velocity captions are printed
// although the arrivals are empty.
TEST_F(ArriveCalcTest, PrintBeforeCalculateShowsTheInputsAsTyped) {
    form->Distance->setText("1234");
    dialogs->expectPrinterSetup(true);
    form->PDJButton3->click();
    ASSERT_EQ(printed.jobs.size(), 1u);
    const ReportRecorder page = printed.lastJob();
    EXPECT_EQ(page.pageCount(), 1);
    EXPECT_TRUE(printed.jobs[0].pages[0].landscape);
    EXPECT_EQ(printedText(page, "Title"), QString("Arrival Time Estimates"));
    EXPECT_EQ(printedText(page, "DistanceValue"), QString("1234"));
    EXPECT_EQ(printedText(page, "ReleaseValue"), QString("7:00:AM"));
    EXPECT_EQ(printedText(page, "PrintedAt"), QString("09/05/2026 2:05:30 PM"));
    EXPECT_EQ(printedText(page, "Velocity1"), QString("2500"));
    EXPECT_EQ(page.text("Arrival1"), nullptr); // empty fields print nothing
}

// The headings must match the times below them, so they come from the inputs of the last
// Calculate. The later 5 and 9 would otherwise head a table worked out for 300000 and 7:00.
TEST_F(ArriveCalcTest, PrintHeadingsNameWhatTheTimesWereWorkedOutFor) {
    form->Distance->setText("300000");
    form->PDJButton2->click();
    form->Distance->setText("5"); // typed after the Calculate: not what the times show
    form->EditAlign1->setText("9");
    dialogs->expectPrinterSetup(true);
    form->PDJButton3->click();
    const ReportRecorder page = printed.lastJob();
    EXPECT_EQ(printedText(page, "DistanceValue"), QString("300000"));
    EXPECT_EQ(printedText(page, "ReleaseValue"), QString("7:00:AM"));
    EXPECT_EQ(printedText(page, QStringLiteral("Arrival%1").arg(fieldOf(1500))), QString("10:20:00 AM"));
}

TEST_F(ArriveCalcTest, CancelledPrinterSetUpPrintsNothingAndOneLayoutServesEveryPrint) {
    dialogs->expectPrinterSetup(false);
    form->PDJButton3->click();
    EXPECT_TRUE(printed.jobs.empty());
    // Counted after the cancelled attempt and compared after two real prints, so a print that left
    // a new window behind would raise the number.
    const int windows = app().FormCount();
    dialogs->expectPrinterSetup(true).expectPrinterSetup(true);
    form->PDJButton3->click();
    form->PDJButton3->click();
    EXPECT_EQ(printed.jobs.size(), 2u);
    EXPECT_EQ(app().FormCount(), windows);
}

TEST_F(ArriveCalcTest, PageItemsSitWhereTheLayoutPlacesThem) {
    // Calculated first because empty arrival fields are not printed, and the lambda below follows
    // the pointer it gets for Arrival45 without a check.
    form->PDJButton2->click();
    dialogs->expectPrinterSetup(true);
    form->PDJButton3->click();
    const ReportRecorder page = printed.lastJob();
    const auto at = [&](const QString& control) { return page.text(control)->item.rect; };
    // Half an inch in millimetres. The recorded rectangles are measured from the edge of the paper
    // and the expected positions from inside the margin, so it is taken off each left and top.
    const double margin = 12.7;
    EXPECT_NEAR(toMm(at("Title").left()) - margin, 29.6, 0.05);
    EXPECT_NEAR(toMm(at("Title").top()) - margin, 4.2, 0.05);
    EXPECT_NEAR(toMm(at("ArriveHeading5").left()) - margin, 241.3, 0.05);
    // Row 15 of column 3: the velocity right-aligned on its column's edge, the value beside it.
    EXPECT_NEAR(toMm(at("Arrival45").left()) - margin, 135.5, 0.05);
    // Rows are 6.35 mm apart and the first starts at 19.05, so row 15 starts at 19.05 + 88.9 =
    // 107.95 mm.
    EXPECT_NEAR(toMm(at("Arrival45").top()) - margin, 19.05 + 6.35 * 14, 0.05);
    EXPECT_NEAR(toMm(at("Velocity31").right()), toMm(at("Velocity45").right()), 0.01);
    // Column 5's captions have three digits; they share the right edge.
    EXPECT_NEAR(toMm(at("Velocity61").left()) - margin, 222.0, 0.05);
    EXPECT_NEAR(toMm(at("Velocity75").right()), toMm(at("Velocity61").right()), 0.01);
    EXPECT_EQ(page.text("Arrival45")->item.font.bold, false);
    EXPECT_EQ(page.text("Velocity45")->item.font.size, 12.0);
}

TEST_F(ArriveCalcTest, PdfHoldsTheTable) {
    // Must come before the print, which is then written as a PDF file instead of staying in the
    // recorder alone.
    printed.printToFolder();
    form->Distance->setText("300000");
    form->PDJButton2->click();
    dialogs->expectPrinterSetup(true);
    form->PDJButton3->click();
    ASSERT_EQ(printed.pdfFiles().size(), 1);
    const QString text = printed.pdfText();
    EXPECT_TRUE(text.contains("Arrival Time Estimates")) << text.toStdString();
    EXPECT_TRUE(text.contains("Release Time:")) << text.toStdString();
    EXPECT_TRUE(text.contains("7:00:AM"));
    // The gap between a velocity and its arrival depends on how the text is extracted, so the
    // pattern accepts any run of white space.
    EXPECT_TRUE(text.contains(QRegularExpression("1500\\s+10:20:00 AM"))) << text.toStdString();
}

class VelocityTest : public UiTest {
protected:
    void SetUp() override {
        form = newForm<TVelocityfrm>();
        // Shown and activated here because nearly every test below checks or moves the focus.
        form->show();
        form->activateWindow();
        QApplication::processEvents();
    }
    void enter(const char* distance, const char* h, const char* m, const char* s) {
        form->Distance->setText(distance);
        form->Hours->setText(h);
        form->Minutes->setText(m);
        form->Seconds->setText(s);
    }
    std::unique_ptr<TVelocityfrm> form;
};

// 5 hours 30 minutes are 330 minutes, and 321868 / 330 = 975.3576, shown with three decimals. The
// focus starts on Seconds so that its move to Distance can be seen.
TEST_F(VelocityTest, ShowsTheVelocityAndFocusesDistance) {
    EXPECT_EQ(form->Caption(), QString("Calculate Velocity"));
    enter("321868", "5", "30", "0");
    form->Seconds->setFocus();
    form->Calculate->click();
    EXPECT_EQ(form->Velocity->text(), QString("975.358"));
    EXPECT_EQ(QApplication::focusWidget(), form->Distance);
}

// The first calculation, 1 in 2 minutes, leaves .500 as the result to be kept. The next input has
// both distance and time at 0 and a single message is expected, so the distance is checked before
// the time.
TEST_F(VelocityTest, WarningsKeepTheResultAndFocusDistance) {
    enter("1", "0", "2", "0");
    form->Calculate->click();
    enter("0", "0", "0", "0");
    form->Hours->setFocus();
    dialogs->expectMessage("Distance must not be 0", MsgType::Warning, mbOK, mrOk);
    form->Calculate->click();
    EXPECT_EQ(form->Velocity->text(), QString(".500"));
    EXPECT_EQ(QApplication::focusWidget(), form->Distance);
    enter("1", "0", "0", "0");
    form->Hours->setFocus();
    dialogs->expectMessage("You must enter a time", MsgType::Warning, mbOK, mrOk);
    form->Calculate->click();
    EXPECT_EQ(form->Velocity->text(), QString(".500"));
    EXPECT_EQ(QApplication::focusWidget(), form->Distance);
}

// Both the distance and the hours are unreadable, yet the message names 1.5: the hours are
// converted before the distance. Unlike the warnings, a conversion error leaves the focus where it
// was.
TEST_F(VelocityTest, ConversionErrorLeavesResultAndFocus) {
    enter("1", "0", "2", "0");
    form->Calculate->click();
    enter("x", "1.5", "0", "0");
    form->Minutes->setFocus();
    dialogs->expectMessage("'1.5' is not a valid integer value", MsgType::Error, mbOK, mrOk);
    form->Calculate->click();
    EXPECT_EQ(form->Velocity->text(), QString(".500"));
    EXPECT_EQ(QApplication::focusWidget(), form->Minutes);
}

TEST_F(VelocityTest, ReopeningKeepsTheLastInputsAndResult) {
    // SetUp has already shown the window, so it is hidden before it can be run modally.
    form->hide();
    dialogs->expectForm<TVelocityfrm>([](TVelocityfrm& f) {
        f.Distance->setText("1");
        f.Seconds->setText("1");
        f.Calculate->click();
        f.CloseBtn->click();
    });
    dialogs->expectForm<TVelocityfrm>([](TVelocityfrm& f) {
        EXPECT_EQ(f.Seconds->text(), QString("1"));
        // Distance 1 in one second is 60 per minute; the hours and minutes are left at their
        // defaults and add nothing.
        EXPECT_EQ(f.Velocity->text(), QString("60.000"));
    });
    form->ShowModal();
    form->ShowModal();
}

TEST_F(VelocityTest, EnterMovesDownTheInputs) {
    form->Distance->setFocus();
    for (QWidget* next : std::initializer_list<QWidget*>{form->Hours, form->Minutes, form->Seconds}) {
        // This is the Enter key of the number pad, which Qt reports apart from the main Return key
        // used in the arrival test.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
}

} // namespace
