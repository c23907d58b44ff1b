/*
 * Drives a TBorder panel on a real form with mouse and key events and checks what it reports and
 * how it looks. The fixture puts the panel, a label on it and a line edit on the form, and the
 * panel's callbacks record events, clicks and the look at that moment. Tests set properties first,
 * then call showForm(), which needs the form to become the active window, and then move, press or
 * type. The macro has to stay above the QTest include to take effect there.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "ColourSteps.h"
#include "ControlsFixture.h"
#include "TBorder.h"
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// The form is the parent of the panel and the edit, and the panel of the label, so these plain
// pointers own nothing and Qt deletes the widgets with the form.
class BorderForm : public ::testing::Test {
protected:
    void SetUp() override {
        form.resize(400, 200);
        panel = new TBorder(&form);
        panel->setGeometry(10, 10, 200, 150);
        panel->setColor(clSkyBlue);
        panel->setColHighlight(clYellow);
        panel->setColFontHighlight(clRed);
        child = new QLabel("Race Entries", panel);
        child->setGeometry(50, 50, 80, 30);
        edit = new QLineEdit(&form);
        edit->setGeometry(250, 20, 100, 22);
        // The pressed look is gone by the time a release returns, so the colour and direction are
        // captured inside the handler.
        panel->OnClick = [this](QObject*) {
            ++clicks;
            colourInClick = panel->Color();
            directionInClick = panel->BorderDirection();
        };
        panel->OnMouseEnter = [this](QObject*) {
            events.push_back("enter");
            colourInEnter = panel->Color();
        };
        panel->OnMouseLeave = [this](QObject*) { events.push_back("leave"); };
    }
    void showForm() {
        showActive(form);
        moveTo(QPoint(395, 2));
        moveTo(QPoint(396, 1));
        // Parks the pointer on the bare form first and then forgets what that caused, so a test
        // sees just the events of its own moves.
        events.clear();
    }
    // Events go to the window in form coordinates, and Qt finds the widget under the point. Enter
    // and leave therefore arise as they do for a user.
    void moveTo(QPoint p) { QTest::mouseMove(form.windowHandle(), p); }
    void press(QPoint p) { QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, p); }
    void release(QPoint p) { QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, p); }
    QPoint onPanel() const { return QPoint(30, 30); }   // the panel itself, outside its child
    // In form coordinates the label covers 60 to 139 across and 60 to 89 down: the panel's offset
    // of 10 plus its own 50.
    QPoint onChild() const { return QPoint(80, 75); }   // the label on the panel
    QPoint outside() const { return QPoint(300, 150); } // the bare form

    RecordingForm form;
    TBorder* panel = nullptr;
    QLabel* child = nullptr;
    QLineEdit* edit = nullptr;
    int clicks = 0;
    TColor colourInClick, colourInEnter;
    TBorderDirection directionInClick = bdUp;
    std::vector<std::string> events;
};

TEST_F(BorderForm, NewPanelDefaults) {
    TBorder p;
    EXPECT_EQ(p.BorderWidthNew(), 4);
    EXPECT_EQ(p.BorderWidth(), 0); // until BorderWidthNew is assigned
    EXPECT_EQ(p.BevelOuter(), bvNone);
    EXPECT_EQ(p.BorderLight(), 10);
    EXPECT_EQ(p.BorderDark(), 10);
    EXPECT_TRUE(p.BorderFrameShow());
    EXPECT_FALSE(p.BorderInnerFrameShow());
    EXPECT_EQ(p.ColHighlight(), p.Color());
    EXPECT_EQ(p.ColFocusFrame(), clWhite);
    EXPECT_EQ(p.BorderDirection(), bdUp);
    EXPECT_FALSE(p.Button());
    // Uses the setter because it is what carries the value over to BorderWidth; the default of 4
    // alone leaves that at 0.
    p.setBorderWidthNew(6);
    EXPECT_EQ(p.BorderWidth(), 6);
}

TEST_F(BorderForm, ButtonModeFixesTheDirection) {
    panel->setBorderDirection(bdDown);
    // Turning button mode on resets a lowered panel to bdUp, and while it is on the setter has no
    // effect.
    panel->setButton(true);
    EXPECT_EQ(panel->BorderDirection(), bdUp);
    panel->setBorderDirection(bdDown);
    EXPECT_EQ(panel->BorderDirection(), bdUp);
}

TEST_F(BorderForm, EnterAndLeaveAlsoWithoutButtonMode) {
    showForm();
    moveTo(onPanel());
    EXPECT_TRUE(panel->MouseInside());
    moveTo(outside());
    EXPECT_FALSE(panel->MouseInside());
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "leave"}));
    EXPECT_EQ(panel->Color(), clSkyBlue);
}

TEST_F(BorderForm, CrossingIntoAChildLeavesAndEntersAgain) {
    showForm();
    moveTo(onPanel());
    moveTo(onChild());
    moveTo(onPanel());
    moveTo(outside());
    // The four moves give one enter, then a leave and an enter for each crossing between panel and
    // child, and a final leave.
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "leave", "enter", "leave", "enter", "leave"}));
}

TEST_F(BorderForm, LeavingStraightFromTheChildGivesOneLeave) {
    child->setGeometry(0, 50, 80, 30); // the child reaches the panel's left edge
    showForm();
    moveTo(QPoint(5, 75));   // the form, left of the panel
    moveTo(QPoint(15, 75));  // straight onto the child
    moveTo(QPoint(5, 75));   // and straight out again
    // The panel gets its enter although the pointer touches only the child, and leaving from there
    // must not be reported twice.
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "leave"}));
}

TEST_F(BorderForm, HoverShowsTheHighlightAndPutsTheColoursBack) {
    panel->setButton(true);
    showForm();
    moveTo(onPanel());
    EXPECT_EQ(colourInEnter, clSkyBlue); // OnMouseEnter runs before the colours change
    EXPECT_EQ(panel->Color(), clYellow);
    EXPECT_EQ(panel->FontColor(), clRed);
    moveTo(onChild());
    // Crossing onto the child sends a leave and an enter, yet the highlight has to be in place
    // again afterwards.
    EXPECT_EQ(panel->Color(), clYellow);
    moveTo(outside());
    EXPECT_EQ(panel->Color(), clSkyBlue);
    EXPECT_EQ(panel->FontColor(), clWindowText);
}

TEST_F(BorderForm, ClickRunsWhileThePanelLooksPressed) {
    panel->setButton(true);
    showForm();
    moveTo(onPanel());
    press(onPanel());
    // The pressed colour is derived from the highlight, not from the resting sky blue, because the
    // pointer is already over the panel.
    EXPECT_EQ(panel->Color(), ColDarken(clYellow, 20));
    EXPECT_EQ(panel->BorderDirection(), bdDown);
    release(onPanel());
    EXPECT_EQ(clicks, 1);
    // The click handler runs before the release restores the look, so it still sees the darkened
    // colour and bdDown.
    EXPECT_EQ(colourInClick, ColDarken(clYellow, 20));
    EXPECT_EQ(directionInClick, bdDown);
    EXPECT_EQ(panel->Color(), clYellow);
    EXPECT_EQ(panel->BorderDirection(), bdUp);
}

TEST_F(BorderForm, PressMoveOutReleaseGoesBackToRest) {
    panel->setButton(true);
    showForm();
    moveTo(onPanel());
    press(onPanel());
    moveTo(outside());
    EXPECT_EQ(panel->Color(), ColDarken(clYellow, 20)); // a leave during the press changes nothing
    release(outside());
    EXPECT_EQ(clicks, 0);
    // The leave came during the press and was held back, so the release has to go straight to the
    // resting colours and not to the highlight.
    EXPECT_EQ(panel->Color(), clSkyBlue);
    EXPECT_EQ(panel->FontColor(), clWindowText);
    EXPECT_EQ(panel->BorderDirection(), bdUp);
}

TEST_F(BorderForm, ComingBackDuringAPressDoesNotStickTheColours) {
    panel->setButton(true);
    showForm();
    moveTo(onPanel());
    press(onPanel());
    moveTo(outside());
    moveTo(onPanel());
    release(onPanel());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(panel->Color(), clYellow);
    moveTo(outside());
    // If coming back had stored the colours of that moment as the resting ones, this leave would
    // bring back the darkened yellow.
    EXPECT_EQ(panel->Color(), clSkyBlue);
    EXPECT_EQ(panel->FontColor(), clWindowText);
}

TEST_F(BorderForm, KeyboardClickWhileHoveringDoesNotStickTheColours) {
    panel->setButton(true);
    showForm();
    moveTo(onPanel());
    edit->setFocus();
    // Escape clicks the panel although the edit has the focus. Such a click lowers the border but
    // leaves the highlight undarkened, as the recorded values show.
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(colourInClick, clYellow);
    EXPECT_EQ(directionInClick, bdDown);
    EXPECT_EQ(panel->Color(), clYellow); // still hovering
    EXPECT_EQ(panel->BorderDirection(), bdUp);
    moveTo(outside());
    EXPECT_EQ(panel->Color(), clSkyBlue);
}

TEST_F(BorderForm, SecondPressOfADoubleClickIsNoPress) {
    panel->setButton(true);
    showForm();
    moveTo(onPanel());
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, onPanel());
    // The second press neither clicks again nor leaves the panel looking lowered.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(panel->BorderDirection(), bdUp);
    EXPECT_EQ(panel->Color(), clYellow);
}

TEST_F(BorderForm, EscClicksTheFirstVisiblePanel) {
    auto* hidden = new TBorder(&form);
    hidden->setGeometry(220, 60, 50, 50);
    int hiddenClicks = 0;
    hidden->OnClick = [&](QObject*) { ++hiddenClicks; };
    hidden->hide();
    showForm();
    edit->setFocus();
    // Escape with Shift held is not taken as a click.
    QTest::keyClick(edit, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(clicks, 0);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(hiddenClicks, 0);
    EXPECT_TRUE(form.isVisible()); // the panel took it; the dialog did not close
    panel->hide();
    // Both panels are hidden now, so the key finds nothing to click and the count stays at 1.
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(clicks, 1);
}

TEST_F(BorderForm, EnterAndSpaceClickOnlyTheFocusedPanel) {
    panel->setFocusPolicy(Qt::StrongFocus);
    showForm();
    edit->setFocus();
    // Unlike Escape, Return needs the focus on the panel itself; button mode is off here and isn't
    // required.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(clicks, 0);
    panel->setFocus();
    EXPECT_TRUE(panel->HasFocus());
    QTest::keyClick(panel, Qt::Key_Return);
    QTest::keyClick(panel, Qt::Key_Space);
    EXPECT_EQ(clicks, 2);
}

TEST_F(BorderForm, FocusFrameOnlyInButtonModeWithTheFocus) {
    panel->setFocusPolicy(Qt::StrongFocus);
    panel->setShowFocusFrame(true);
    panel->setColFocusFrame(clLime);
    showForm();
    panel->setFocus();
    const QRgb lime = qRgb(0, 255, 0);
    // Adds the conditions one at a time: focus without button mode shows no frame, button mode
    // with focus shows it, and losing the focus takes it away. The point (100, 1) lies on the
    // panel's top edge.
    EXPECT_NE(panel->PaintFace().pixel(100, 1), lime);
    panel->setButton(true);
    EXPECT_EQ(panel->PaintFace().pixel(100, 1), lime);
    edit->setFocus();
    EXPECT_FALSE(panel->HasFocus());
    EXPECT_NE(panel->PaintFace().pixel(100, 1), lime);
}

TEST_F(BorderForm, GroupPanelOfTheMainWindow) {
    // clSkyBlue, lowered inner bevel of width 2, inner frame in the group's colour, outer frame hidden.
    panel->setBevelInner(bvLowered);
    panel->setBevelWidth(2);
    panel->setBorderFrameShow(false);
    panel->setBorderInnerFrameShow(true);
    panel->setBorderDirection(bdDown);
    panel->setColInnerFrame(clBlue);
    showForm();
    const QImage face = form.grab(panel->geometry()).toImage();
    // Both sides are masked to 24 bits, so the alpha byte of the grabbed image plays no part.
    const auto rgb = [](TColor c) { return qRgb(c.red(), c.green(), c.blue()) & 0xFFFFFFu; };
    // With bdDown the top edge is dark. Each channel here is 50 below clSkyBlue, five steps of 10,
    // and row 4 is one step below it; the inner frame covers row 3.
    EXPECT_EQ(face.pixel(100, 0) & 0xFFFFFFu, rgb(TColor(0xBE9874)));
    EXPECT_EQ(face.pixel(100, 3) & 0xFFFFFFu, rgb(clBlue));
    EXPECT_EQ(face.pixel(100, 4) & 0xFFFFFFu, rgb(TColor(0xE6C09C)));
    // The bottom edge is 50 lighter, with the cap at 254: 0xF0 + 50 would be 290 and stops at
    // 0xFE, while 0xCA and 0xA6 become 0xFC and 0xD8.
    EXPECT_EQ(face.pixel(100, 149) & 0xFFFFFFu, rgb(TColor(0xFEFCD8)));
    EXPECT_EQ(face.pixel(20, 100) & 0xFFFFFFu, rgb(clSkyBlue));
}

} // namespace
