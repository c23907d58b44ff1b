/*
 * Checks the year planner: the colours given to days, how they are painted, which day the pointer
 * was last over, and the printed page. The fixture fixes the clock at 5 October 2007 and the
 * planner at that year and a set size, so today's cell and the layout are known. The tests find
 * cells through dayRect, to read pixels from a grabbed image and to aim mouse events.
 */
#include "TYearPlanner.h"
#include "Regional.h"
#include "ReportOutput.h"
#include "UiSession.h"
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class TYearPlannerTest : public UiTest {
protected:
    void SetUp() override {
        Clock::setNow(QDateTime(QDate(2007, 10, 5), QTime(9, 0)));
        planner.resize(900, 380);
        planner.setYear(2007);
    }
    void TearDown() override {
        // The hook and the clock are static and would carry over into later tests; the print
        // test's hook also refers to a local vector that is gone by now.
        ReportOutput::setPrintHook(nullptr);
        Clock::setNow({});
        UiTest::TearDown();
    }
    // A pixel inside the cell, clear of its outline, today's ring and the day letter.
    QColor pixelAt(const QImage& img, int month, int day, int inset = 5) {
        // The inset decides what is sampled: 5 pixels in gives the plain cell, while 2 pixels in
        // meets the ring on today's cell.
        const QRect r = planner.dayRect(month, day);
        return img.pixelColor(r.left() + inset, r.top() + inset);
    }
    TYearPlanner planner;
};

TEST_F(TYearPlannerTest, ColoursOnlyDatesOfItsYear) {
    struct Case {
        QDate date;
        bool painted;
    } cases[] = {
        {QDate(2007, 3, 2), true},  {QDate(2007, 12, 31), true},
        {QDate(2006, 3, 2), false}, {QDate(2008, 3, 2), false},
        {QDate(), false},
    };
    for (const Case& c : cases) {
        // Without this the red from 2 March 2007 would still be there when the same day of 2006
        // and 2008 is tried, and those cases would fail.
        planner.ClearDays();
        planner.ColorDate(clRed, true, c.date);
        // An invalid date has month and day 0, which is no cell, so 1 January is looked at
        // instead. For another year the cell of the same day and month is checked: 2 March 2006
        // must leave 2 March 2007 uncoloured.
        const int m = c.date.isValid() ? c.date.month() : 1, d = c.date.isValid() ? c.date.day() : 1;
        EXPECT_EQ(planner.dayColor(m, d), c.painted ? clRed : clNone) << c.date.toString().toStdString();
    }
}

TEST_F(TYearPlannerTest, LaterColourWinsAndClearForgetsAll) {
    planner.ColorDate(clBlue, false, QDate(2007, 5, 5));
    planner.ColorDate(clRed, false, QDate(2007, 5, 5));
    planner.ColorDate(clGreen, false, QDate(2007, 6, 1));
    EXPECT_EQ(planner.dayColor(5, 5), clRed);
    planner.ClearDays();
    EXPECT_EQ(planner.dayColor(5, 5), clNone);
    EXPECT_EQ(planner.dayColor(6, 1), clNone);
    // A month that does not exist gives clNone rather than an error.
    EXPECT_EQ(planner.dayColor(13, 1), clNone);
}

TEST_F(TYearPlannerTest, PaintsTheDayColoursAndTheEmptyCells) {
    planner.ColorDate(clRed, true, QDate(2007, 3, 2));
    planner.ColorDate(clBlue, true, QDate(2007, 3, 3));
    planner.ColorDate(clGreen, true, QDate(2007, 3, 4));
    const QImage img = planner.grab().toImage();
    EXPECT_EQ(pixelAt(img, 3, 2), QColor(255, 0, 0));
    EXPECT_EQ(pixelAt(img, 3, 3), QColor(0, 0, 255));
    EXPECT_EQ(pixelAt(img, 3, 4), QColor(0, 128, 0));
    EXPECT_EQ(pixelAt(img, 2, 30), QColor(Qt::white)); // no 30 February
    const QColor ring = pixelAt(img, 10, 5, 2);        // today circled
    // Limits rather than an exact colour: the pixel has only to be clearly red.
    EXPECT_GT(ring.red(), 200);
    EXPECT_LT(ring.green(), 80);
    EXPECT_NE(pixelAt(img, 10, 5), ring); // inside the ring, the plain cell
    // Saves the picture for looking at when the variable names a folder; the checks do not depend
    // on it.
    if (qEnvironmentVariableIsSet("CORVANE_GRAB"))
        img.save(qEnvironmentVariable("CORVANE_GRAB") + "/planner.png");
}

TEST_F(TYearPlannerTest, ClickGivesTheDayLastUnderThePointer) {
    int clicks = 0;
    planner.OnClick = [&] { ++clicks; };
    // Zero for day and month means that the pointer has not been over a day yet.
    EXPECT_EQ(planner.hintDay(), 0);
    EXPECT_EQ(planner.hintMonth(), 0);
    const QPoint p = planner.dayRect(10, 5).center();
    // Sent straight to the planner with no button down, so hovering alone must set the day,
    // without OnClick.
    QMouseEvent move(QEvent::MouseMove, p, planner.mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&planner, &move);
    EXPECT_EQ(planner.hintDay(), 5);
    EXPECT_EQ(planner.hintMonth(), 10);
    // No move to 2 March is sent first, so the click itself must bring the day up to date.
    QTest::mouseClick(&planner, Qt::LeftButton, {}, planner.dayRect(3, 2).center());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(planner.hintDay(), 2);
    EXPECT_EQ(planner.hintMonth(), 3);
    // Off the day cells the last day stays.
    QTest::mouseClick(&planner, Qt::LeftButton, {}, QPoint(2, 2));
    // A click off the cells still calls OnClick, so a handler then finds the earlier day, here 2
    // March, in hintDay and hintMonth.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(planner.hintDay(), 2);
}

TEST_F(TYearPlannerTest, PrintsOneLandscapePageWithoutADialog) {
    std::vector<ReportDocument> jobs;
    // The hook receives the document that Print() makes; the copy in `jobs` outlasts the call, as
    // `d` is only a reference.
    ReportOutput::setPrintHook([&](const ReportDocument& d) { jobs.push_back(d); });
    planner.ColorDate(clRed, true, QDate(2007, 3, 2));
    planner.Print();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pageCount(), 1);
    const ReportPage& page = jobs[0].pages[0];
    EXPECT_TRUE(page.landscape);
    EXPECT_GT(page.size.width(), page.size.height());
    bool year = false, red = false;
    for (const ReportItem& i : page.items) {
        // One matching item is enough for each flag, whereas the bounds check below applies to
        // every item on the page.
        year |= i.kind == ReportItem::Kind::Text && i.text == "2007";
        red |= i.kind == ReportItem::Kind::Rect && i.brush == clRed;
        EXPECT_TRUE(QRectF(QPointF(), page.size).contains(i.rect)) << i.text.toStdString();
    }
    EXPECT_TRUE(year);
    EXPECT_TRUE(red);
}

} // namespace
