/*
 * Checks an edit control in three steps: the free functions that compute its style bits and strip
 * line breaks, the property setters on a lone control, and keys and focus on a real form. The form
 * tests share a fixture with three edits in a column and a default push button. They send keys and
 * then read where the focus is, what the key handler was given or whether the button was clicked.
 * A form has to be shown and active before a test sets the focus.
 */
#include "ControlsFixture.h"
#include "TEditAlign.h"
#include <QPushButton>
#include <QTest>

namespace {

// The OldOS row has multiLine off and still expects ES_MULTILINE, because with oldOS set right
// alignment brings that bit along. Left alignment adds no bit of its own.
TEST(EditAlignStyleTest, BitsByProperty) {
    struct Row {
        const char* name;
        TAlignment alignment;
        bool multiLine, oldOS, wordWrap;
        int style;
    } rows[] = {
        {"Left", taLeftJustify, false, false, false, ES_AUTOHSCROLL | ES_AUTOVSCROLL},
        {"Right", taRightJustify, false, false, false, ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_RIGHT},
        {"Centre", taCenter, false, false, false, ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_CENTER},
        {"MultiLine", taLeftJustify, true, false, false, ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_MULTILINE},
        {"OldOS", taRightJustify, false, true, false, ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_MULTILINE | ES_RIGHT},
        // WordWrap takes away the horizontal scrolling only, also from a one-line window.
        {"WordWrap", taLeftJustify, false, false, true, ES_AUTOVSCROLL},
    };
    for (const Row& r : rows)
        EXPECT_EQ(EditAlignStyle(r.alignment, r.multiLine, r.oldOS, r.wordWrap), r.style) << r.name;
}

// A carriage return marks the break and takes a line feed right after it along. In
// "a\r\n\r\nb\r\n" two pairs go, b stays and the last pair goes, which leaves "ab".
TEST(RemoveLineBreaksTest, TakesOutBreaksAndKeepsWhatFollows) {
    struct Row {
        const char* in;
        const char* out;
    } rows[] = {
        {"one\r\ntwo", "onetwo"},       // a CR LF pair goes whole
        {"one\r", "one"},               // a carriage return at the very end goes alone
        {"one\ntwo", "one\ntwo"},       // a line feed alone is no break here
        {"one\rtwo", "onetwo"},         // the character after a lone CR stays
        {"a\r\n\r\nb\r\n", "ab"},
        {"", ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(RemoveLineBreaks(QString::fromLatin1(r.in)), QString::fromLatin1(r.out)) << r.in;
}

TEST(EditAlignProperties, ExitOnEnterKeyAndMultiLineExcludeEachOther) {
    TEditAlign e;
    e.setMultiLine(true);
    e.setText("one\r\ntwo");
    e.setExitOnEnterKey(true);
    EXPECT_FALSE(e.MultiLine());
    EXPECT_EQ(e.Text(), QString("onetwo"));
    // Text set while ExitOnEnterKey is on is not stripped. The breaks go once, when the property
    // is switched on, so this pair is still there after MultiLine comes back.
    e.setText("one\r\ntwo");
    e.setMultiLine(true);
    EXPECT_FALSE(e.ExitOnEnterKey());
    EXPECT_EQ(e.Text(), QString("one\r\ntwo"));
    // Stored with both on: loads with MultiLine on and ExitOnEnterKey off.
    TEditAlign loaded;
    loaded.setExitOnEnterKey(true);
    loaded.setMultiLine(true);
    EXPECT_TRUE(loaded.MultiLine());
    EXPECT_FALSE(loaded.ExitOnEnterKey());
}

TEST(EditAlignProperties, StyleAppliesWhenTheWindowIsCreatedAndOnChanges) {
    QWidget w;
    auto* e = new TEditAlign(&w);
    e->setAlignment(taRightJustify); // before the window exists: no re-creation
    w.show();
    EXPECT_EQ(e->Recreations(), 0);
    EXPECT_TRUE(e->Style() & ES_RIGHT);
    EXPECT_TRUE(e->alignment() & Qt::AlignRight);
    // Setters that bring no change must not cost a new window: the alignment is right-justified
    // already and the three flags were never switched on.
    e->setAlignment(taRightJustify);
    e->setOldOS(false);
    e->setWordWrap(false);
    e->setMultiLine(false);
    EXPECT_EQ(e->Recreations(), 0);
    e->setAlignment(taCenter);
    EXPECT_EQ(e->Recreations(), 1);
    EXPECT_TRUE(e->alignment() & Qt::AlignHCenter);
    // MultiLine changes the Enter handling at once but not the window's style.
    e->setMultiLine(true);
    EXPECT_EQ(e->Recreations(), 1);
    EXPECT_FALSE(e->Style() & ES_MULTILINE);
}

// The edits are created in index order, which is also Qt's default tab order, so the next field is
// the next index. The form owns the edits and the button as their parent; the pointers only refer
// to them.
class EditForm : public ::testing::Test {
protected:
    void SetUp() override {
        form.resize(300, 200);
        for (int i = 0; i < 3; ++i) {
            edits[i] = new TEditAlign(&form);
            edits[i]->setGeometry(10, 10 + 30 * i, 100, 22);
            edits[i]->setAlignment(taRightJustify);
        }
        ok = new QPushButton("OK", &form);
        ok->setDefault(true);
        ok->move(200, 10);
        QObject::connect(ok, &QPushButton::clicked, [this] { ++okClicks; });
    }
    // The window's EnterMovesFocus: moves on when it is handed a carriage return.
    void bindEnterMovesFocus(TEditAlign* e) {
        // The key comes by reference. The handler records it as received, then sets it to null so
        // that the edit does nothing more with it. The Tab goes to whichever widget has the focus
        // at that moment, not to e by name.
        e->OnKeyPress = [this](QObject*, QChar& key) {
            keysSeen.push_back(key);
            if (key == QLatin1Char('\r')) {
                key = QChar();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
        };
    }

    RecordingForm form;
    TEditAlign* edits[3] = {};
    QPushButton* ok = nullptr;
    int okClicks = 0;
    std::vector<QChar> keysSeen;
};

TEST_F(EditForm, ExitOnEnterKeyMovesTheFocusOnce) {
    edits[0]->setExitOnEnterKey(true);
    bindEnterMovesFocus(edits[0]);
    showActive(form);
    edits[0]->setFocus();
    QTest::keyClick(edits[0], Qt::Key_Return);
    QApplication::processEvents(); // the posted Tab
    EXPECT_EQ(QApplication::focusWidget(), edits[1]);
    // The handler did run, but with a null key, so its own Tab branch stayed idle. Had it been
    // given the carriage return, a second move would have carried the focus past edits[1].
    EXPECT_EQ(keysSeen, std::vector<QChar>{QChar()});
    EXPECT_EQ(okClicks, 0);
}

TEST_F(EditForm, ShiftEnterMovesBack) {
    edits[1]->setExitOnEnterKey(true);
    showActive(form);
    edits[1]->setFocus();
    QTest::keyClick(edits[1], Qt::Key_Return, Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), edits[0]);
}

TEST_F(EditForm, FieldsWithoutATabStopAreSkipped) {
    edits[0]->setExitOnEnterKey(true);
    edits[1]->setTabStop(false);
    edits[1]->setReadOnly(true);
    showActive(form);
    edits[0]->setFocus();
    QTest::keyClick(edits[0], Qt::Key_Enter);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), edits[2]);
}

// The handler still gets one call, with a null key, although ExitOnEnterKey is off. The read-only
// edits[2] has no handler and keeps Enter from the default button just the same.
TEST_F(EditForm, EnterIsSwallowedWithoutExitOnEnterKey) {
    bindEnterMovesFocus(edits[0]);
    edits[0]->OnKeyPress = [this](QObject*, QChar& key) { keysSeen.push_back(key); };
    edits[2]->setReadOnly(true);
    showActive(form);
    edits[0]->setFocus();
    QTest::keyClick(edits[0], Qt::Key_Return);
    edits[2]->setFocus();
    QTest::keyClick(edits[2], Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(okClicks, 0); // the dialog's default button never sees it
    EXPECT_EQ(QApplication::focusWidget(), edits[2]);
    EXPECT_EQ(keysSeen, std::vector<QChar>{QChar()});
}

TEST_F(EditForm, MultiLineLetsEnterThrough) {
    edits[0]->setMultiLine(true);
    edits[0]->OnKeyPress = [this](QObject*, QChar& key) { keysSeen.push_back(key); };
    showActive(form);
    edits[0]->setFocus();
    QTest::keyClick(edits[0], Qt::Key_Return);
    EXPECT_EQ(keysSeen, std::vector<QChar>{QChar('\r')});
}

// What the handler leaves in key is what gets typed: a becomes A, x becomes null and is dropped, b
// becomes B.
TEST_F(EditForm, TypedCharactersPassThroughOnKeyPress) {
    edits[0]->OnKeyPress = [](QObject*, QChar& key) {
        if (key == QLatin1Char('x'))
            key = QChar(); // refused
        else
            key = key.toUpper();
    };
    showActive(form);
    edits[0]->setFocus();
    QTest::keyClicks(edits[0], "axb");
    EXPECT_EQ(edits[0]->Text(), QString("AB"));
}

TEST_F(EditForm, EnteringSelectsTheWholeTextWithAutoSelect) {
    edits[1]->setText("1234");
    edits[2]->setText("5678");
    edits[2]->setAutoSelect(false);
    edits[2]->setCursorPosition(1);
    showActive(form);
    edits[0]->setFocus();
    QTest::keyClick(edits[0], Qt::Key_Tab);
    EXPECT_EQ(edits[1]->selectedText(), QString("1234"));
    QTest::keyClick(edits[1], Qt::Key_Tab);
    // Asserted before the selection is read, because an empty selection in a field that never got
    // the focus would prove nothing.
    ASSERT_EQ(QApplication::focusWidget(), edits[2]);
    EXPECT_TRUE(edits[2]->selectedText().isEmpty());
    // Also on entry by a click.
    edits[1]->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(edits[1]->selectedText(), QString("1234"));
}

} // namespace
