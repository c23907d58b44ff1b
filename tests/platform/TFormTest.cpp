/*
 * Checks how a TForm runs as a modal window and what ends it: a bound button, setModalResult or
 * closing. Most modal runs are answered by the scripted dialogs, while one test removes the hook
 * and uses a real event loop. A small form records its lifecycle calls so that their order can be
 * compared. The remaining tests cover the Enter and Escape keys and the caption.
 */
#include "TForm.h"
#include "Application.h"
#include "UiSession.h"
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A dialog with OK and Cancel bound to their results, recording its lifecycle.
class OkCancelForm : public TForm {
public:
    OkCancelForm() {
        setCaption("Loft Details");
        Edit1 = new QLineEdit(this);
        OKButton = new QPushButton("OK", this);
        CancelButton = new QPushButton("Cancel", this);
        // From here a click on the button sets this result, which is what ends ShowModal.
        bindModalResult(OKButton, mrOk);
        bindModalResult(CancelButton, mrCancel);
    }
    // Runs for a form made with newForm but not for a plain local one: the first test sees
    // "create", the real-loop test starts at "show".
    void FormCreate() override { events << "create"; }
    void FormShow() override { events << "show"; }
    void FormActivate() override { events << "activate"; }
    void FormClose() override { events << "close"; }
    QLineEdit* Edit1;
    QPushButton* OKButton;
    QPushButton* CancelButton;
    QStringList events;
};

class TFormTest : public UiTest {};

TEST_F(TFormTest, ScriptedModalRunGivesTheResultTheUserChose) {
    auto f = newForm<OkCancelForm>();
    f->setObjectName("LoftDetailsfrm");
    // The function plays the user while the form is modal; the click on OK supplies the result, so
    // none is given here.
    dialogs->expectForm<OkCancelForm>([](OkCancelForm& w) {
        w.Edit1->setText("Halvik");
        w.OKButton->click();
    });
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_EQ(f->ModalResult(), mrOk);
    EXPECT_EQ(f->events, (QStringList{"create", "show", "activate", "close"}));
    EXPECT_FALSE(f->InModal());

    dialogs->expectForm("LoftDetailsfrm", mrCancel); // the user closes it
    EXPECT_EQ(f->ShowModal(), mrCancel);
    // The mrOk at the end serves only if the function leaves no result; Close() has already set
    // mrCancel, which wins.
    dialogs->expectForm(
        "LoftDetailsfrm", [](TForm& w) { w.Close(); }, mrOk);
    EXPECT_EQ(f->ShowModal(), mrCancel) << "Close() on a modal window gives Cancel";
}

// Without the test hook, ShowModal runs a real modal loop: the user's click arrives as an event.
TEST_F(TFormTest, RealModalLoopEndsWhenAResultIsSet) {
    TForm::setModalHook({});
    OkCancelForm f;
    // Queued, so it runs once ShowModal's own loop handles events. Called directly, it would run
    // before the window is visible and modal.
    QMetaObject::invokeMethod(
        &f,
        [&] {
            EXPECT_TRUE(f.isVisible());
            EXPECT_TRUE(f.isModal());
            f.OKButton->click();
        },
        Qt::QueuedConnection);
    EXPECT_EQ(f.ShowModal(), mrOk);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.events.first(), "show");
    EXPECT_TRUE(f.events.contains("activate"));
    EXPECT_EQ(f.events.last(), "close");

    QMetaObject::invokeMethod(
        &f, [&] { f.close(); }, Qt::QueuedConnection); // the close box
    // The same form ran before with mrOk; a new run must not keep that earlier result.
    EXPECT_EQ(f.ShowModal(), mrCancel);

    QMetaObject::invokeMethod(
        &f, [&] { f.setModalResult(mrYes); }, Qt::QueuedConnection);
    EXPECT_EQ(f.ShowModal(), mrYes);
}

TEST_F(TFormTest, SettingNoResultKeepsTheWindowOpen) {
    auto f = newForm<OkCancelForm>();
    dialogs->expectForm<OkCancelForm>(
        [](OkCancelForm& w) {
            // mrNone means no result yet, so the form stays modal and the scripted mrIgnore is
            // what finally ends it.
            w.setModalResult(mrNone);
            EXPECT_TRUE(w.InModal());
        },
        mrIgnore);
    EXPECT_EQ(f->ShowModal(), mrIgnore);
}

// QDialog would press the first button on Enter and close on Escape; the windows do neither
// unless they declare a default or cancel button.
TEST_F(TFormTest, EnterAndEscapePressOnlyDeclaredButtons) {
    OkCancelForm f;
    int ok = 0, cancel = 0;
    QObject::connect(f.OKButton, &QPushButton::clicked, [&] { ++ok; });
    QObject::connect(f.CancelButton, &QPushButton::clicked, [&] { ++cancel; });
    f.show();
    f.Edit1->setFocus();
    // Sent to the edit, which has the focus, so the keys reach the form the way typing would.
    QTest::keyClick(f.Edit1, Qt::Key_Return);
    QTest::keyClick(f.Edit1, Qt::Key_Escape);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(cancel, 0);
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.OKButton->isDefault()) << "no button looks like it answers Enter";

    f.setDefaultButton(f.OKButton);
    f.setCancelButton(f.CancelButton);
    EXPECT_TRUE(f.OKButton->isDefault());
    QTest::keyClick(f.Edit1, Qt::Key_Return);
    QTest::keyClick(f.Edit1, Qt::Key_Escape);
    // Exactly one each: the earlier key presses counted nothing, and each key now clicks its
    // declared button once.
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 1);
}

TEST_F(TFormTest, CaptionIsTheWindowTitle) {
    OkCancelForm f;
    EXPECT_EQ(f.Caption(), "Loft Details");
    f.setCaption("Corvane Loft V4.05 - Skyvane - ");
    EXPECT_EQ(f.windowTitle(), "Corvane Loft V4.05 - Skyvane - ");
}

} // namespace
