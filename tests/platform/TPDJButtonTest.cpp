#include "TForm.h"
#include "TPDJButton.h"
#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Leaving {
    const char* name;
    std::function<void(TForm& window, TPDJButton& button)> act;
};

// A button the pointer was over looks hot; once the pointer has left it by any means (its window
// hidden after a click that closed it, a modal window over it, the button disabled) it looks as it
// did before, also when its window shows again with the pointer elsewhere.
TEST(TPDJButton, HotLookEndsWhenThePointerLeavesByAnyMeans) {
    const Leaving ways[] = {
        {"window hidden", [](TForm& w, TPDJButton&) { w.hide(); }},
        {"modal window over it",
         [](TForm&, TPDJButton&) {
             QWidget over;
             over.setWindowModality(Qt::ApplicationModal);
             over.show();
             QApplication::processEvents();
         }},
        {"button disabled",
         [](TForm&, TPDJButton& b) {
             b.setEnabled(false);
             b.setEnabled(true);
         }},
    };
    for (const Leaving& way : ways) {
        SCOPED_TRACE(way.name);
        TForm window;
        window.resize(200, 100);
        auto* button = new TPDJButton(QStringLiteral("Print"), &window);
        button->setGeometry(20, 20, 137, 41);
        button->setFaceColor(clCream);
        button->setMarginColor(clLime);
        button->setHotTrackColor(clRed);
        window.show();
        const QImage cool = button->grab().toImage();

        QEnterEvent enter(QPointF(5, 5), QPointF(25, 25), QPointF(25, 25));
        QApplication::sendEvent(button, &enter);
        ASSERT_TRUE(button->isHot());
        ASSERT_NE(button->grab().toImage(), cool);

        way.act(window, *button);
        EXPECT_FALSE(button->isHot());
        window.show();
        EXPECT_EQ(button->grab().toImage(), cool);
    }
}

} // namespace
