/*
 * Checks that an exception thrown by a signal handler, a FormShow or a plain callable ends as an
 * error message while the window carries on. FailingForm wires its widgets through connectHandler
 * and records what ran in its counters. Expected messages and forms are registered on dialogs
 * before the action that raises them, because the answer is needed while that call is still
 * running.
 */
#include "Guarded.h"
#include "CorvaneError.h"
#include "TForm.h"
#include "UiSession.h"
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class FailingForm : public TForm {
public:
    FailingForm() {
        Button1 = new QPushButton("Save", this);
        Button2 = new QPushButton("Other", this);
        Combo = new QComboBox(this);
        Combo->addItems({"LOST", "RACING", "STOCK"});
        connectHandler(Button1, &QPushButton::clicked, this, &FailingForm::Button1Click);
        connectHandler(Button2, &QPushButton::clicked, this, [this] {
            ++calls;
            throw std::runtime_error("disk full");
        });
        // Connected after addItems: the first item added to an empty combo becomes current and
        // emits currentIndexChanged, which would already move lastIndex from -1 to 0.
        connectHandler(Combo, &QComboBox::currentIndexChanged, this, &FailingForm::ComboChange);
    }
    void Button1Click() {
        ++calls;
        throw CorvaneError("'x' is not a valid date", "select * from races");
    }
    void ComboChange(int index) { lastIndex = index; }
    QPushButton* Button1;
    QPushButton* Button2;
    QComboBox* Combo;
    int calls = 0;
    int lastIndex = -1;
};

class GuardedTest : public UiTest {};

TEST_F(GuardedTest, HandlerErrorShowsItsTextAndTheWindowStaysOpen) {
    FailingForm f;
    f.show();
    dialogs->expectMessage("'x' is not a valid date", MsgType::Error, mbOK, mrOk)
        .expectMessage("disk full", MsgType::Error, mbOK, mrOk);
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    QTest::mouseClick(f.Button2, Qt::LeftButton);
    EXPECT_EQ(f.calls, 2);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(dialogs->messages(), (QStringList{"'x' is not a valid date", "disk full"}));
}

TEST_F(GuardedTest, HandlersReceiveTheSignalArguments) {
    FailingForm f;
    f.Combo->setCurrentIndex(2);
    EXPECT_EQ(f.lastIndex, 2);
}

TEST_F(GuardedTest, ErrorInAModalWindowsHandlerKeepsItModal) {
    auto f = newForm<FailingForm>();
    dialogs
        ->expectForm<FailingForm>([](FailingForm& w) {
            // The click throws inside the handler, yet control returns here with the result still
            // mrNone, so the error itself does not end the modal loop.
            w.Button1->click();
            EXPECT_TRUE(w.InModal());
            EXPECT_EQ(w.ModalResult(), mrNone);
        })
        .expectMessage("not a valid date", mrOk);
    EXPECT_EQ(f->ShowModal(), mrCancel);
}

struct ShowFails : TForm {
    void FormShow() override { throw CorvaneError("no such table: races"); }
};

TEST_F(GuardedTest, ErrorInFormShowIsShownAndTheWindowStillOpens) {
    ShowFails f;
    dialogs->expectForm<ShowFails>([](ShowFails& w) { w.setModalResult(mrOk); })
        .expectMessage("no such table: races", MsgType::Error, mbOK, mrOk);
    EXPECT_EQ(f.ShowModal(), mrOk);
}

TEST_F(GuardedTest, ReturnsWhetherTheWorkSucceeded) {
    EXPECT_TRUE(guarded([] {}));
    dialogs->expectMessage("Unknown error", mrOk);
    // An int carries no text to show, so the message is the fixed "Unknown error".
    EXPECT_FALSE(guarded([] { throw 42; }));
}

} // namespace
