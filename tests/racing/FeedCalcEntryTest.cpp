/*
 * Drives the way from the main window's group button to the feed calculator with mouse events, and
 * checks that nine windows sit at fixed places in the start-up order. The first test makes both
 * forms itself and queues its work on the calculator before the click that opens it. The second
 * reads only the WindowOrder table and makes no window.
 */
#include "Application.h"
#include "Paths.h"
#include "TFeedCalc.h"
#include "TEditAlign.h"
#include "TOffice97Button.h"
#include "TPDJButton.h"
#include "TempRoot.h"
#include "Tmainform.h"
#include "UiSession.h"
#include "WindowOrder.h"
#include <QEnterEvent>
#include <QTest>

namespace {

class FeedCalcEntryTest : public UiTest {
protected:
    TempRoot root;
};

// From Utilities, as the flyer does it: hover the group button, click "Feed Calculator".
TEST_F(FeedCalcEntryTest, UtilitiesOpensTheFeedCalculator) {
    root.templateLoft();
    auto* main = app().CreateForm<Tmainform>("mainform");
    app().CreateForm<TFeedCalc>("FeedCalc");
    main->enableEntries();
    ASSERT_TRUE(main->Office97Button1->isEnabled());
    main->show();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // Sent by hand, so the hover step does not hang on where the pointer is.
    QApplication::sendEvent(main->rButton4, &enter);
    dialogs->expectForm<TFeedCalc>([](TFeedCalc& f) {
        EXPECT_EQ(f.EditAlign(TFeedCalc::FeedTotal)->text(), QString("0"));
        f.Button1->click();
        EXPECT_EQ(f.EditAlign(TFeedCalc::FeedTotal)->text(), QString("100"));
    });
    QTest::mouseMove(main->Office97Button1);
    QTest::mouseClick(main->Office97Button1, Qt::LeftButton);
}

// The calculators and the diary take their places in the start-up order.
TEST(DiaryWindowOrder, EachWindowAtItsPlace) {
    const std::pair<int, const char*> places[] = {
        {4, "FeedCalc"},        {21, "MedPrt"},      {28, "Trainingfrm"},
        {29, "TRAININGREPORT"}, {30, "Velocityfrm"}, {37, "MedDiaryfrm"},
        {43, "ArriveCalcPRT"},  {49, "TSummary"},    {52, "ArriveCalc"}};
    std::vector<const WindowOrder::Row*> windows;
    for (const auto& r : WindowOrder::rows())
        if (!r.splash)
            windows.push_back(&r);
    for (const auto& [place, name] : places) {
        // Places count from 1 with the splash rows left out, so place 4 is windows[3].
        EXPECT_STREQ(windows[place - 1]->formVariable, name);
        EXPECT_NE(windows[place - 1]->make, nullptr) << name;
    }
}

} // namespace
