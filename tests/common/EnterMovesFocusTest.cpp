/*
 * Plays Return, keypad Enter and Shift+Return into real windows and checks which control has the
 * focus after each key. The first fixture shows a window whose entry controls are bound in its
 * constructor, puts the focus on the first edit and then sends keys straight to a chosen control.
 * Expected results follow the tab order, which is the order in which the children are created, so
 * reordering the constructor changes what these tests mean. The last test builds its own windows
 * from self-exiting fields.
 */
#include "EnterMovesFocus.h"
#include "TEditAlign.h"
#include "TForm.h"
#include "UiSession.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A data-entry window: three edits, a label, a disabled edit, a notes memo and an OK button,
// in that tab order; every entry control bound.
class EntryWindow : public TForm {
public:
    EntryWindow() {
        Name = new QLineEdit(this);
        new QLabel("Address", this);
        Address1 = new QLineEdit(this);
        Locked = new QLineEdit(this);
        // Disabled but still bound below, so the walk has to pass over it when a key arrives.
        Locked->setEnabled(false);
        Club = new QComboBox(this);
        Club->setEditable(true);
        Notes = new QPlainTextEdit(this);
        OKButton = new QPushButton("OK", this);
        // Counts clicks so that a test can tell an Enter that merely moved the focus from one that
        // pressed the button.
        connect(OKButton, &QPushButton::clicked, this, [this] { ++okClicks; });
        // OKButton is left out of the list, yet the walk still lands on it: the list decides which
        // controls react to Enter, not where the focus may go.
        EnterMovesFocus({Name, Address1, Locked, Club, Notes});
    }
    QLineEdit* Name;
    QLineEdit* Address1;
    QLineEdit* Locked;
    QComboBox* Club;
    QPlainTextEdit* Notes;
    QPushButton* OKButton;
    int okClicks = 0;
};

class EnterMovesFocusTest : public UiTest {
protected:
    void SetUp() override {
        w.show();
        w.Name->setFocus();
    }
    // Asks the window for its own focus child, which Qt keeps even when the window is not the
    // active one.
    QWidget* focused() const { return w.focusWidget(); }
    void enter(QWidget* at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(at, Qt::Key_Return, mods);
    }
    EntryWindow w;
};

TEST_F(EnterMovesFocusTest, EnterWalksTheTabOrderSkippingWhatCannotTakeFocus) {
    enter(w.Name);
    EXPECT_EQ(focused(), w.Address1);
    enter(w.Address1);
    EXPECT_EQ(focused(), w.Club) << "label and disabled edit skipped";
    enter(w.Club);
    EXPECT_EQ(focused(), w.Notes);
    enter(w.Notes, Qt::ShiftModifier);
    EXPECT_EQ(focused(), w.Club);
}

TEST_F(EnterMovesFocusTest, WrapsBothWays) {
    w.Name->setFocus();
    enter(w.Name, Qt::ShiftModifier);
    EXPECT_EQ(focused(), w.OKButton) << "Shift+Enter in the first control goes to the last";
    w.OKButton->hide();
    w.Notes->setFocus();
    enter(w.Notes);
    EXPECT_EQ(focused(), w.Name) << "Enter in the last control (the hidden button skipped) goes to the first";
}

TEST_F(EnterMovesFocusTest, TheKeyNeverReachesTheControl) {
    QSignalSpy returnPressed(w.Name, &QLineEdit::returnPressed);
    w.Notes->setPlainText("line");
    // With the cursor at the end, a leaked Enter would turn the text into "line\n".
    w.Notes->moveCursor(QTextCursor::End);
    enter(w.Name);
    enter(w.Notes);
    // Sent to Notes although OKButton already has the focus. The move counts from the control that
    // got the key, so the focus stays on OKButton and does not wrap to Name.
    QTest::keyClick(w.Notes, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(returnPressed.count(), 0);
    EXPECT_EQ(w.Notes->toPlainText(), "line") << "a bound memo never starts a new line";
    EXPECT_EQ(w.okClicks, 0) << "no button pressed behind the flyer's back";
    EXPECT_EQ(focused(), w.OKButton);
}

TEST_F(EnterMovesFocusTest, UnboundControlsKeepTheirEnter) {
    auto* free = new QPlainTextEdit(&w);
    // A child added to a window that is already visible stays hidden until it is shown itself.
    free->show();
    free->setFocus();
    QTest::keyClick(free, Qt::Key_Return);
    EXPECT_EQ(free->toPlainText(), "\n");
    EXPECT_EQ(focused(), free);
}

// Racing windows bind right-aligned fields that also move on by themselves on Enter: the focus
// must still move one field per key, whichever of the two acts.
TEST(EnterMovesFocusWithAlignedFields, OneEnterMovesOneField) {
    // Declared before the loop, so it outlives the window of each pass.
    UiSession ui;
    for (const bool exitOnEnter : {true, false}) {
        SCOPED_TRACE(exitOnEnter ? "ExitOnEnterKey" : "plain");
        TForm window;
        TEditAlign* fields[4] = {};
        for (TEditAlign*& f : fields) {
            f = new TEditAlign(&window);
            f->setAlignment(taRightJustify);
            f->setExitOnEnterKey(exitOnEnter);
        }
        auto* ok = new QPushButton("OK", &window);
        ok->setDefault(true);
        int okClicks = 0;
        QObject::connect(ok, &QPushButton::clicked, [&] { ++okClicks; });
        EnterMovesFocus({fields[0], fields[1], fields[2], fields[3]});
        window.show();
        fields[0]->setFocus();

        // The three keys take the focus from field 0 to 1, to 2 and back to 1; if both mechanisms
        // acted on the first key, it would already be on field 2.
        QTest::keyClick(fields[0], Qt::Key_Return);
        QApplication::processEvents(); // whatever either of them posted
        EXPECT_EQ(window.focusWidget(), fields[1]);
        QTest::keyClick(fields[1], Qt::Key_Enter, Qt::KeypadModifier);
        QApplication::processEvents();
        EXPECT_EQ(window.focusWidget(), fields[2]);
        QTest::keyClick(fields[2], Qt::Key_Return, Qt::ShiftModifier);
        QApplication::processEvents();
        EXPECT_EQ(window.focusWidget(), fields[1]);
        EXPECT_EQ(okClicks, 0);
    }
}

} // namespace
