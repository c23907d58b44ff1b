/*
 * Drives a flat button through its properties, the mouse, the keyboard and its painting, and reads
 * back its state number, the handlers it called and the pixels of its face. The form tests share a
 * fixture whose handlers append to lists, so one comparison checks both the number and the order
 * of calls. Mouse tests call showForm first and then send positions in form coordinates to the
 * window, which passes them to the control there. The define has to stand before QTest is
 * included, since that header tests for it.
 */
#define QTEST_QPA_MOUSE_HANDLING // mouse input through the window system, with enter, leave and grabs
#include "ControlsFixture.h"
#include "OffBtnGlyphs.h"
#include "OffBtnOutline.h"
#include "TOffice97Button.h"
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

using Glyphs = std::array<int, 4>;

// --- properties -----------------------------------------------------------------------------

TEST(FlatButtonProperties, NewButtonDefaults) {
    TOffice97Button b;
    EXPECT_EQ(b.size(), QSize(70, 23));
    EXPECT_TRUE(b.TabStop());
    // With Qt::TabFocus a mouse press brings no focus from Qt itself. The button takes the focus
    // in its own press handling, which PressGivesTheFocusWhateverTheTabStop relies on.
    EXPECT_EQ(b.focusPolicy(), Qt::TabFocus);
    // TColor holds blue in the high byte and red in the low one, so 0xCCFFFF is red FF, green FF,
    // blue CC, a pale yellow.
    EXPECT_EQ(b.Color(), TColor(0xCCFFFF));
    EXPECT_EQ(b.ButtonState(), 0);
    EXPECT_TRUE(b.Caption().isEmpty());
    EXPECT_FALSE(b.ShowGlyph());
    EXPECT_TRUE(b.WordWrap());
    EXPECT_FALSE(b.AutoHeight());
    EXPECT_TRUE(b.AutoTransparency());
    EXPECT_TRUE(b.Office2000Look());
    EXPECT_EQ(b.ControlType(), bsButton);
    EXPECT_EQ(b.Position(), bsLeft);
    EXPECT_EQ(b.ActiveColor(), clGray);
    EXPECT_EQ(b.ActiveOutlineColor(), clWhite);
    EXPECT_EQ(b.ActiveOutlineColor2(), TColor(0xD6E7E7));
    EXPECT_EQ(b.InactiveColor(), clSilver);
    EXPECT_EQ(b.TransparentColor(), clBlack);
    EXPECT_EQ(b.ModalResult(), 0);
    EXPECT_EQ(b.ResourceGlyphNumbers(), (Glyphs{1, 2, 3, 4}));
    EXPECT_TRUE(b.ActiveGlyph().isNull() && b.DisabledGlyph().isNull() && b.DownActiveGlyph().isNull() &&
                b.InactiveGlyph().isNull());
    EXPECT_EQ(b.About(), abNone);
    // Assigning About leaves no trace: it reads abNone again straight after.
    b.setAbout(abAbout);
    EXPECT_EQ(b.About(), abNone);
}

// Choosing a type also writes other properties: bsUpButton brings glyphs 9 to 12, the top position
// and a visible glyph. Going back to bsButton restores the glyph numbers and hides the glyph, but
// Position stays at bsTop instead of returning to the initial bsLeft.
TEST(FlatButtonProperties, ControlTypeLoadsItsSetAndShowsTheGlyph) {
    TOffice97Button b;
    b.setControlType(bsUpButton);
    EXPECT_EQ(b.ResourceGlyphNumbers(), (Glyphs{9, 10, 11, 12}));
    EXPECT_EQ(b.Position(), bsTop);
    EXPECT_TRUE(b.ShowGlyph());
    b.setControlType(bsButton);
    EXPECT_EQ(b.ResourceGlyphNumbers(), (Glyphs{1, 2, 3, 4}));
    EXPECT_FALSE(b.ShowGlyph()); // a 2000-look push button shows none
    EXPECT_EQ(b.Position(), bsTop);
}

TEST(FlatButtonProperties, SmallTypesTakeOnlyTopOrBottom) {
    TOffice97Button hint;
    hint.setControlType(bsHintButton);
    // A hint button asked for bsRight reports bsTop, while bsBottom is accepted. The same bsRight
    // on a push button is kept, so the restriction hangs on the control type.
    hint.setPosition(bsRight);
    EXPECT_EQ(hint.Position(), bsTop);
    hint.setPosition(bsBottom);
    EXPECT_EQ(hint.Position(), bsBottom);
    TOffice97Button push;
    push.setPosition(bsRight);
    EXPECT_EQ(push.Position(), bsRight);
}

TEST(FlatButtonProperties, RadioButtonFollowsTheLook) {
    TOffice97Button b;
    b.setControlType(bsRadioButton);
    EXPECT_EQ(b.ResourceGlyphNumbers(), (Glyphs{17, 18, 19, 20}));
    // Red serves as a probe: it differs from the default, so the later checks can tell a look
    // change that leaves this colour alone from one that writes the default back.
    b.setActiveOutlineColor2(clRed);
    b.setOffice2000Look(false);
    EXPECT_EQ(b.ResourceGlyphNumbers(), (Glyphs{5, 6, 7, 8}));
    EXPECT_EQ(b.Color(), TColor(0xE1FFFF));
    EXPECT_TRUE(b.ShowGlyph());
    EXPECT_EQ(b.ButtonState(), 0);
    EXPECT_EQ(b.ActiveOutlineColor2(), clRed); // the 97 look keeps it
    b.setOffice2000Look(true);
    EXPECT_EQ(b.ResourceGlyphNumbers(), (Glyphs{17, 18, 19, 20}));
    EXPECT_EQ(b.Color(), TColor(0xCCFFFF));
    EXPECT_EQ(b.ActiveOutlineColor2(), TColor(0xD6E7E7));
    // A radio button keeps its glyph in the 2000 look, where a push button loses it.
    EXPECT_TRUE(b.ShowGlyph());
}

TEST(FlatButtonProperties, TurningTheLookResetsColoursAndGlyph) {
    TOffice97Button b;
    // A new button has the 2000 look, so starting with false makes both passes real changes. The
    // three colours are set to red before each switch, since a reset would not show on colours
    // that still had their defaults.
    for (bool look : {false, true}) {
        b.setActiveColor(clRed);
        b.setActiveOutlineColor(clRed);
        b.setInactiveColor(clRed);
        b.setOffice2000Look(look);
        EXPECT_EQ(b.ShowGlyph(), !look);
        EXPECT_EQ(b.ActiveColor(), clGray);
        EXPECT_EQ(b.ActiveOutlineColor(), clWhite);
        EXPECT_EQ(b.InactiveColor(), clSilver);
    }
}

TEST(FlatButtonProperties, AutoHeightFollowsCaptionAndGlyphButNotTheLook) {
    TOffice97Button b;
    b.setCaption("Close");
    // With wrapping off the caption is one line, so the expected height is one font height plus
    // 10, whatever the button's width.
    b.setWordWrap(false);
    b.resize(70, 50);
    b.setAutoHeight(true);
    const int text = QFontMetrics(b.font()).height();
    EXPECT_EQ(b.height(), text + 10);
    // The look switches ShowGlyph on without its setter: no new height.
    b.setOffice2000Look(false);
    EXPECT_EQ(b.height(), text + 10);
    // Tripling both fonts and widening the button leave the height where the small font put it.
    // These changes do not trigger the adjustment, so the height may lag behind the font until a
    // setter that adjusts is called.
    QFont big = b.font();
    big.setPointSize(big.pointSize() * 3);
    b.setFont(big);
    b.setHoverFont(big);
    b.resize(90, b.height());
    EXPECT_EQ(b.height(), text + 10);
    // Through its setter ShowGlyph does adjust: the 10-high bullet beside the caption.
    b.setShowGlyph(false);
    b.setPosition(bsTop);
    b.setShowGlyph(true);
    const int bigText = QFontMetrics(big).height();
    EXPECT_EQ(b.height(), bigText + 10 + 4 + 10);
}

TEST(FlatButtonProperties, CustomGlyphIsTheButtonsOwnCopy) {
    TOffice97Button b;
    QImage source(4, 4, QImage::Format_RGB32);
    source.fill(0xFFFF0000u);
    b.setInactiveGlyph(source);
    // The source turns green after the setter has run. The button must still show red, so later
    // edits to the caller's image cannot reach it.
    source.fill(0xFF00FF00u);
    EXPECT_EQ(b.InactiveGlyph().pixel(0, 0), 0xFFFF0000u);
}

TEST(FlatButtonProperties, GlyphOfTheDisabledCustomButtonIsEmbossed) {
    TOffice97Button b;
    b.setUseCustomGlyphs(true);
    QImage up(5, 5, QImage::Format_RGB32);
    up.fill(0xFFFFFFFFu);
    // One black pixel on white makes the emboss easy to follow: the mark at (1,1) comes back in
    // the shadow colour, and the highlight lies one pixel right and down, at (2,2).
    up.setPixel(1, 1, 0xFF000000u);
    b.setInactiveGlyph(up);
    EXPECT_EQ(b.CurrentGlyph(), b.InactiveGlyph());
    b.setEnabled(false);
    const QImage d = b.CurrentGlyph();
    EXPECT_EQ(d.size(), QSize(5, 5));
    EXPECT_EQ(d.pixel(1, 1), clBtnShadow.toQColor().rgb());
    EXPECT_EQ(d.pixel(2, 2), clBtnHighlight.toQColor().rgb());
    // The disabled picture is derived from the inactive glyph, so without that glyph there is
    // nothing to emboss and the result is null. With custom glyphs off, the disabled button shows
    // number 2 of its set 1 to 4.
    b.setInactiveGlyph(QImage());
    EXPECT_TRUE(b.CurrentGlyph().isNull());
    b.setUseCustomGlyphs(false);
    EXPECT_EQ(b.CurrentGlyph(), ResourceGlyph(2));
}

// --- a form with buttons --------------------------------------------------------------------

class FlatButtonForm : public ::testing::Test {
protected:
    // The form owns all three controls as their parent. Both buttons log their clicks to one list
    // by sender, but only b1 logs enter and exit, so hovering over b2 leaves events empty.
    void SetUp() override {
        form.resize(300, 120);
        b1 = new TOffice97Button(&form);
        b1->setCaption("First");
        b1->move(10, 10);
        b2 = new TOffice97Button(&form);
        b2->setCaption("Second");
        b2->move(100, 10);
        edit = new QLineEdit(&form);
        edit->setGeometry(10, 60, 100, 22);
        b1->OnClick = [this](QObject* s) { clicks.push_back(static_cast<TOffice97Button*>(s)); };
        b2->OnClick = [this](QObject* s) { clicks.push_back(static_cast<TOffice97Button*>(s)); };
        b1->OnMouseEnter = [this](QObject*) { events.push_back("enter"); };
        b1->OnMouseExit = [this](QObject*) { events.push_back("exit"); };
    }
    // Has to run before any mouse helper, because a widget's windowHandle() is null until its
    // window has been created.
    void showForm() {
        showActive(form);
        // The window system drops a move to where the pointer already is: start from a known place.
        moveTo(QPoint(2, 2));
        moveTo(QPoint(1, 1));
    }
    // Points in form coordinates: over a button, or on the bare form.
    QPoint over(TOffice97Button* b) const { return b->geometry().center(); }
    // Clear of the buttons, which end at y 32, and of the edit, which ends at x 109, yet inside
    // the 300 by 120 form.
    QPoint bare() const { return QPoint(250, 100); }
    void moveTo(QPoint p) { QTest::mouseMove(form.windowHandle(), p); }
    void press(QPoint p) { QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, p); }
    void release(QPoint p) { QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, p); }

    RecordingForm form;
    TOffice97Button* b1 = nullptr;
    TOffice97Button* b2 = nullptr;
    QLineEdit* edit = nullptr;
    std::vector<TOffice97Button*> clicks;
    std::vector<std::string> events;
};

TEST_F(FlatButtonForm, HoverGivesEnterAndExitOnlyBetweenUpAndHot) {
    showForm();
    moveTo(over(b1));
    EXPECT_EQ(b1->ButtonState(), 1);
    EXPECT_TRUE(b1->MouseCapture());
    // A move within the button must not count as a second entry: the list at the end holds exactly
    // one enter and one exit.
    moveTo(over(b1) + QPoint(3, 1));
    moveTo(bare());
    EXPECT_EQ(b1->ButtonState(), 0);
    EXPECT_FALSE(b1->MouseCapture());
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(FlatButtonForm, EnterHandlerRunsWithTheHotStateBeforeTheCapture) {
    showForm();
    // Both start values are the opposite of what is expected, so the test also fails if the
    // handler is never called.
    int stateSeen = -1;
    bool captureSeen = true;
    b1->OnMouseEnter = [&](QObject*) {
        stateSeen = b1->ButtonState();
        captureSeen = b1->MouseCapture();
    };
    moveTo(over(b1));
    EXPECT_EQ(stateSeen, 1);
    EXPECT_FALSE(captureSeen);
}

// Leaving with the button held gives state 3, not 0, and coming back gives 2, so the press
// survives the trip. The click comes with the release over the button, which then stays hot and
// captured because the pointer is still there.
TEST_F(FlatButtonForm, PressMoveOffAndBackThenReleaseClicks) {
    showForm();
    moveTo(over(b1));
    press(over(b1));
    EXPECT_EQ(b1->ButtonState(), 2);
    moveTo(bare());
    EXPECT_EQ(b1->ButtonState(), 3);
    moveTo(over(b1));
    EXPECT_EQ(b1->ButtonState(), 2);
    release(over(b1));
    EXPECT_EQ(clicks, std::vector<TOffice97Button*>{b1});
    EXPECT_EQ(b1->ButtonState(), 1);
    EXPECT_TRUE(b1->MouseCapture());
    // Pressed and released states never fire the enter and exit handlers.
    EXPECT_EQ(events, std::vector<std::string>{"enter"});
}

TEST_F(FlatButtonForm, PressMoveOffAndReleaseOffDoesNotClick) {
    showForm();
    moveTo(over(b1));
    press(over(b1));
    moveTo(bare());
    EXPECT_EQ(b1->ButtonState(), 3);
    // A release in state 3 cancels the press: no click, and the button goes to 0 and gives up the
    // capture, where a release over it would have left it at 1.
    release(bare());
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(b1->ButtonState(), 0);
    EXPECT_FALSE(b1->MouseCapture());
}

TEST_F(FlatButtonForm, ButtonWithModalResultEndsUpAfterAMouseClick) {
    showForm();
    // A nonzero ModalResult changes how the click ends: the button goes to 0 although the pointer
    // is still over it. The capture has to go as well, since the form may be about to close.
    b1->setModalResult(2);
    moveTo(over(b1));
    press(over(b1));
    release(over(b1));
    EXPECT_EQ(form.results, std::vector<int>{2});
    EXPECT_EQ(b1->ButtonState(), 0);
    EXPECT_FALSE(b1->MouseCapture());
    // The next move over it is a new hover, with its enter handler.
    moveTo(over(b1) + QPoint(1, 0));
    EXPECT_EQ(b1->ButtonState(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "enter"}));
}

TEST_F(FlatButtonForm, ClickResetsTheOtherButtonsAndWritesTheResultBeforeOnClick) {
    showForm();
    moveTo(over(b2));
    ASSERT_EQ(b2->ButtonState(), 1);
    int b2StateInClick = -1;
    std::vector<int> resultsInClick;
    b1->OnClick = [&](QObject*) {
        b2StateInClick = b2->ButtonState();
        // Copying the results inside the handler proves the order: the form has its result, and b2
        // is back to 0, before OnClick starts. A handler can therefore overwrite the result.
        resultsInClick = form.results;
    };
    b1->Click();
    EXPECT_EQ(b2StateInClick, 0);
    EXPECT_EQ(resultsInClick, std::vector<int>{0}); // 0 is written too
}

// A click resets flat buttons and writes its result within its own window only. The stranger stays
// hot and its form receives nothing, although b1 has a ModalResult of 0 to write.
TEST_F(FlatButtonForm, ButtonsOfAnotherWindowKeepTheirState) {
    RecordingForm other;
    other.resize(200, 60);
    auto* stranger = new TOffice97Button(&other);
    stranger->move(10, 10);
    showActive(other);
    QTest::mouseMove(other.windowHandle(), stranger->geometry().center());
    ASSERT_EQ(stranger->ButtonState(), 1);
    b1->Click();
    EXPECT_EQ(stranger->ButtonState(), 1);
    EXPECT_TRUE(other.results.empty());
}

TEST_F(FlatButtonForm, PlainDialogGetsTheResultWithoutClosing) {
    QDialog plain;
    auto* b = new TOffice97Button(&plain);
    b->setModalResult(2);
    plain.show();
    // The click stores the result without ending the dialog. QDialog's own done() would hide it,
    // and the visibility check would fail.
    b->Click();
    EXPECT_EQ(plain.result(), 2);
    EXPECT_TRUE(plain.isVisible());
}

TEST_F(FlatButtonForm, DoubleClickClicksOnceAndEndsHot) {
    showForm();
    int doubles = 0;
    b1->OnDblClick = [&](QObject*) { ++doubles; };
    moveTo(over(b1));
    // A double click holds two presses and two releases. The first pair gives the OnClick and the
    // second press the OnDblClick; the last release must not click again.
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, over(b1));
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(b1->ButtonState(), 1);
}

TEST_F(FlatButtonForm, RightPressOnAButtonWithAMenuReturnsItToUp) {
    showForm();
    QMenu menu;
    menu.addAction("Print");
    moveTo(over(b1));
    QTest::mousePress(form.windowHandle(), Qt::RightButton, {}, over(b1));
    EXPECT_EQ(b1->ButtonState(), 1); // no menu: nothing changes
    QTest::mouseRelease(form.windowHandle(), Qt::RightButton, {}, over(b1));
    b1->setPopupMenu(&menu);
    QTest::mousePress(form.windowHandle(), Qt::RightButton, {}, over(b1));
    EXPECT_EQ(b1->ButtonState(), 0);
    EXPECT_FALSE(b1->MouseCapture());
    menu.close();
    // The press went to the form, so the button is released there too; otherwise the right button
    // would still count as held in what follows.
    QTest::mouseRelease(form.windowHandle(), Qt::RightButton, {}, over(b1));
}

TEST_F(FlatButtonForm, PressGivesTheFocusWhateverTheTabStop) {
    b2->setTabStop(false);
    showForm();
    edit->setFocus();
    moveTo(over(b2));
    press(over(b2));
    EXPECT_TRUE(b2->hasFocus());
    EXPECT_EQ(b2->ButtonState(), 2);
    release(over(b2));
    EXPECT_EQ(clicks, std::vector<TOffice97Button*>{b2});
}

TEST_F(FlatButtonForm, PressIsDroppedWhenTheFocusCannotArrive) {
    showForm();
    auto* keeper = new QLineEdit(&form);
    keeper->setGeometry(150, 60, 100, 22);
    keeper->show();
    keeper->setFocus();
    // The control that has the focus moves it elsewhere while losing it.
    struct Bounce : QObject {
        QLineEdit* to;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::FocusOut)
                to->setFocus();
            return false;
        }
    } bounce;
    bounce.to = edit;
    keeper->installEventFilter(&bounce);
    moveTo(over(b1));
    press(over(b1));
    keeper->removeEventFilter(&bounce);
    EXPECT_FALSE(b1->hasFocus());
    EXPECT_NE(b1->ButtonState(), 2);
    // The press never brought the button to state 2, so this release has nothing to complete and
    // no click follows.
    release(over(b1));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(FlatButtonForm, FocusChangesResetTheStateAndTheEnterFlags) {
    showForm();
    b1->setFocus();
    EXPECT_TRUE(b1->EnterActive());
    EXPECT_FALSE(b1->HideFocusMark());
    moveTo(over(b1));
    EXPECT_EQ(b1->ButtonState(), 1);
    edit->setFocus();
    EXPECT_EQ(b1->ButtonState(), 0); // no exit handler: the next move over it enters again
    EXPECT_FALSE(b1->EnterActive());
    EXPECT_TRUE(b1->HideFocusMark());
    EXPECT_EQ(events, std::vector<std::string>{"enter"});
}

// Disabling a hot button leaves it at state 1, so painting has to test for disabled separately and
// cannot rely on the state being 0.
TEST_F(FlatButtonForm, EnabledChangeKeepsTheState) {
    showForm();
    edit->setFocus();
    moveTo(over(b1));
    b1->setEnabled(false);
    EXPECT_EQ(b1->ButtonState(), 1);
}

// --- keyboard -------------------------------------------------------------------------------

TEST_F(FlatButtonForm, OneEnterGivesOneClick) {
    // A Default flat button and a dialog's default push button stand by; Enter on the focused
    // flat button clicks it once and nothing else.
    b2->setDefault(true);
    auto* push = new QPushButton("OK", &form);
    push->setDefault(true);
    push->move(200, 60);
    int pushClicks = 0;
    QObject::connect(push, &QPushButton::clicked, [&] { ++pushClicks; });
    showForm();
    b1->setFocus();
    QTest::keyClick(b1, Qt::Key_Return);
    // The list holds b1 alone, so b2 stayed quiet too, although it is the Default button and would
    // take Enter from an edit.
    EXPECT_EQ(clicks, std::vector<TOffice97Button*>{b1});
    EXPECT_EQ(pushClicks, 0);
    QTest::keyClick(b1, Qt::Key_Return, Qt::ShiftModifier); // the focused button takes Shift+Enter too
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(FlatButtonForm, DefaultButtonTakesEnterFromAnotherControl) {
    b2->setDefault(true);
    showForm();
    // Setting Default makes the button ready for Enter before it has ever had the focus. Losing
    // the focus clears this flag, which is why the last Enter in this test leaves the count at 1.
    ASSERT_TRUE(b2->EnterActive());
    edit->setFocus();
    // It shows its focus mark while an edit is the active control, not while another flat button is.
    const QImage beside = b2->PaintFace();
    b1->setFocus();
    // The pointer stays off b2, so its state is the same for both pictures and the focus mark
    // accounts for the difference.
    const QImage besideFlat = b2->PaintFace();
    EXPECT_NE(besideFlat, beside);
    edit->setFocus();
    EXPECT_EQ(b2->PaintFace(), beside);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(clicks, std::vector<TOffice97Button*>{b2});
    QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier); // the dialog-key test refuses modifiers
    EXPECT_EQ(clicks.size(), 1u);
    // Once it has lost the focus, Enter clicks it only while it has the focus.
    b2->setFocus();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(FlatButtonForm, EscClicksTheCancelButton) {
    b2->setCancel(true);
    showForm();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(clicks.empty());
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(clicks, std::vector<TOffice97Button*>{b2});
    EXPECT_TRUE(form.isVisible()); // taken by the button, not by the dialog
    // A hidden Cancel button must not answer Esc: the count stays at the one click from before.
    b2->setVisible(false);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(FlatButtonForm, AcceleratorClicksAVisibleEnabledButton) {
    b2->setCaption("Sa&ve");
    showForm();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(clicks, std::vector<TOffice97Button*>{b2});
    b1->setFocus(); // a flat button takes no characters: the plain letter is a dialog character
    QTest::keyClick(b1, Qt::Key_V);
    EXPECT_EQ(clicks.size(), 2u);
    b2->setEnabled(false);
    QTest::keyClick(b1, Qt::Key_V);
    EXPECT_EQ(clicks.size(), 2u);
    b2->setEnabled(true);
    // A doubled ampersand stands for a literal one and marks no accelerator, so P does nothing
    // even though b2 is visible and enabled again.
    b2->setCaption("Salt && Pepper");
    QTest::keyClick(b1, Qt::Key_P);
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(FlatButtonForm, KeyboardClickShowsThePressedFaceWhileItActs) {
    showForm();
    b1->setFocus();
    int stateDuringReset = -1;
    // The hook runs while the result is being written and still sees state 2, whereas OnClick sees
    // 0. The order is pressed face, result, face restored, handler, so a handler never finds its
    // own button pressed.
    form.onModalResult = [&](int) { stateDuringReset = b1->ButtonState(); };
    int stateInOnClick = -1;
    b1->OnClick = [&](QObject*) { stateInOnClick = b1->ButtonState(); };
    QTest::keyClick(b1, Qt::Key_Return);
    EXPECT_EQ(stateDuringReset, 2);
    EXPECT_EQ(stateInOnClick, 0); // back to the state before the click
}

TEST_F(FlatButtonForm, ClickHandlesNoOtherEventInItsMiddle) {
    showForm();
    b1->setFocus();
    bool otherEventRan = false;
    // The call is queued before the click, so an event loop run inside Click would execute it and
    // set the flag. The processEvents at the end shows that it really was waiting.
    QMetaObject::invokeMethod(&form, [&] { otherEventRan = true; }, Qt::QueuedConnection);
    bool ranDuringClick = true;
    b1->OnClick = [&](QObject*) { ranDuringClick = otherEventRan; };
    QTest::keyClick(b1, Qt::Key_Return);
    EXPECT_FALSE(ranDuringClick);
    QApplication::processEvents();
    EXPECT_TRUE(otherEventRan);
}

TEST_F(FlatButtonForm, AltF4ReturnsAHotButtonToUp) {
    showForm();
    moveTo(over(b1));
    ASSERT_EQ(b1->ButtonState(), 1);
    edit->setFocus();
    moveTo(over(b1) + QPoint(1, 0));
    b1->DialogKey(Qt::Key_F4, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(b1->ButtonState(), 1);
    // The key must be exactly Alt+F4, as Shift on top changes nothing. DialogKey returns false
    // even though it resets the button, so the key stays free to close the window.
    EXPECT_FALSE(b1->DialogKey(Qt::Key_F4, Qt::AltModifier));
    EXPECT_EQ(b1->ButtonState(), 0);
    EXPECT_FALSE(b1->MouseCapture());
}

// --- painting -------------------------------------------------------------------------------

TEST_F(FlatButtonForm, OutlineInEveryLookAndState) {
    // Without a caption no text can cover the outline, and four distinct colours make a stroke
    // drawn in the wrong one show up.
    b1->setCaption(QString());
    b1->setInactiveColor(clRed);
    b1->setActiveColor(clLime);
    b1->setActiveOutlineColor(clBlue);
    b1->setActiveOutlineColor2(clYellow);
    showForm();
    for (bool look : {true, false}) {
        b1->setOffice2000Look(look);
        b1->setInactiveColor(clRed); // the look resets the colours
        b1->setActiveColor(clLime);
        b1->setActiveOutlineColor(clBlue);
        // 0 up, 1 hot, 2 pressed, 3 pressed with the pointer outside.
        std::vector<std::pair<int, QImage>> faces;
        // The four faces come from real mouse steps, and the order matters: up, hot, pressed, then
        // pressed with the pointer outside. Releasing on the bare form clicks nothing and leaves
        // the button up for the next look.
        moveTo(bare());
        faces.emplace_back(b1->ButtonState(), b1->PaintFace());
        moveTo(over(b1));
        faces.emplace_back(b1->ButtonState(), b1->PaintFace());
        press(over(b1));
        faces.emplace_back(b1->ButtonState(), b1->PaintFace());
        moveTo(bare());
        faces.emplace_back(b1->ButtonState(), b1->PaintFace());
        release(bare());
        for (int state = 0; state < 4; ++state) {
            ASSERT_EQ(faces[state].first, state);
            QImage expected(70, 23, QImage::Format_RGB32);
            expected.fill(0u);
            DrawOutline(expected, look, state,
                        {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), b1->ActiveOutlineColor2().toQColor().rgb()});
            // Only pixels on the strokes are compared, because the expected image is black
            // elsewhere while the real face has its fill. Stroke points that fall off the image
            // are skipped.
            for (const OutlineStroke& s : OutlineStrokes(look, state, 70, 23))
                for (const QPoint& p : StrokePixels(s))
                    if (expected.rect().contains(p))
                        ASSERT_EQ(faces[state].second.pixel(p), expected.pixel(p))
                            << "look " << look << " state " << state << " at " << p.x() << "," << p.y();
        }
    }
}

// Counts exact matches only, ignoring alpha, so blended pixels at the edge of a letter do not
// count. The area must lie inside the image. QRect's bottom and right are inclusive, hence the <=
// in both loops.
int countColour(const QImage& image, QRgb rgb, QRect area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFFu) == (rgb & 0xFFFFFFu);
    return n;
}

TEST_F(FlatButtonForm, CaptionFontByStateEnabledAndDefault) {
    QFont font = b1->font();
    font.setPixelSize(14);
    font.setBold(true);
    b1->setFont(font);
    b1->setHoverFont(font);
    b1->setCaption("MMMM");
    b1->setFontColor(clRed);
    b1->setHoverFontColor(clBlue);
    b1->setInactiveColor(clLime);
    showForm();
    // The 70 by 23 face less 4 pixels on each side: 70 - 8 = 62 and 23 - 8 = 15. This keeps the
    // outline out of the count, as it may use one of the same colours.
    const QRect captionArea(4, 4, 62, 15);
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), lime = qRgb(0, 255, 0);
    QImage face = b1->PaintFace();
    EXPECT_GT(countColour(face, red, captionArea), 0);
    EXPECT_EQ(countColour(face, blue, captionArea), 0);
    moveTo(over(b1));
    face = b1->PaintFace();
    EXPECT_GT(countColour(face, blue, captionArea), 0);
    EXPECT_EQ(countColour(face, red, captionArea), 0);
    // Disabled while hot: Font in InactiveColor, never HoverFont.
    b1->setEnabled(false);
    face = b1->PaintFace();
    EXPECT_GT(countColour(face, lime, captionArea), 0);
    EXPECT_EQ(countColour(face, blue, captionArea), 0);
}

TEST_F(FlatButtonForm, DefaultButtonDrawsBoldAndLeavesItsFontsAlone) {
    b1->setCaption("Illi");
    b1->setFontColor(clRed);
    showForm();
    const QRect captionArea(4, 4, 62, 15);
    const int plain = countColour(b1->PaintFace(), qRgb(255, 0, 0), captionArea);
    b1->setDefault(true);
    const int bold = countColour(b1->PaintFace(), qRgb(255, 0, 0), captionArea);
    // Bold letters cover more pixels, so a higher count shows the heavier drawing. The font
    // properties must stay plain, or the caption would remain bold after Default is switched off.
    EXPECT_GT(bold, plain);
    EXPECT_FALSE(b1->font().bold());
    EXPECT_FALSE(b1->HoverFont().bold());
}

TEST_F(FlatButtonForm, WrappedCaptionLinesAfterAPaint) {
    b1->resize(73, 57);
    b1->setCaption("Racing Spreadsheet and Planner");
    showForm();
    // The line count and caption width are read after a paint, so the face is painted first. The
    // width is 60 for a button 73 wide.
    b1->PaintFace();
    EXPECT_GE(b1->CaptionLineCount(), 2);
    EXPECT_EQ(b1->CaptionWidth(), 60);
}

TEST_F(FlatButtonForm, GrabOfTheControlsLooksRight) {
    showForm();
    moveTo(over(b1));
    const QImage grab = form.grab().toImage();
    // The hot 2000 face: its outer ring lies on the button's edge in ActiveOutlineColor2.
    const QPoint edge = b1->geometry().topLeft() + QPoint(0, 10);
    // The edge point is (10,20) on the form, in the button's leftmost column. The default 0xD6E7E7
    // turns into red E7, green E7, blue D6, because TColor keeps blue in its high byte.
    EXPECT_EQ(grab.pixel(edge) & 0xFFFFFFu, qRgb(0xE7, 0xE7, 0xD6) & 0xFFFFFFu);
}

} // namespace


namespace {

TEST(FlatButtonPainting, TransparentButtonShowsWhatLiesBehindIt) {
    QWidget parent;
    parent.resize(200, 100);
    parent.setAutoFillBackground(true);
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, QColor(0, 128, 0));
    parent.setPalette(pal);
    // A control that takes no focus (as a label or an image), made before the button, under its corner.
    auto* under = new QWidget(&parent);
    under->setGeometry(60, 20, 20, 20);
    under->setAutoFillBackground(true);
    QPalette red = under->palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    under->setPalette(red);
    auto* b = new TOffice97Button(&parent);
    b->move(10, 10);
    b->setTransparent(true);
    b->setColor(clBlue); // plays no part
    parent.show();
    // Button pixel (30,10) lies over (40,20) of the parent, left of the red control, so the green
    // background shows. The button covers x 10 to 79 and the red control 60 to 79, so they overlap
    // only on the right.
    const QImage face = b->PaintFace();
    EXPECT_EQ(face.pixel(30, 10) & 0xFFFFFFu, 0x008000u);
    EXPECT_EQ(face.pixel(60, 15) & 0xFFFFFFu, 0xFF0000u); // (70, 25) of the parent
    under->hide();
    // Hiding the control takes effect at the next paint, so what lies behind is gathered anew for
    // each face and not kept from the first.
    EXPECT_EQ(b->PaintFace().pixel(60, 15) & 0xFFFFFFu, 0x008000u);
}

} // namespace
