/*
 * Opens real modal dialogs through QtDialogs and answers them from within the same thread. An
 * action is posted first, then the blocking call opens the dialog, whose own event loop runs the
 * action; the action inspects the dialog and closes it, and so lets the call return its result.
 * The last test needs no window, as it checks the Escape and Enter results straight from the
 * button set.
 */
#include "QtDialogs.h"
#include "QtGtestPrinters.h"
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Acts on the dialog once its modal loop runs: the posted call is taken by that loop.
void whenShown(std::function<void(QWidget*)> act) {
    // The queued connection is what defers the call: a direct one would run at once, before there
    // is a dialog. So whenShown must come before the blocking call, once for each dialog, and the
    // action has to close the dialog or that call never returns. The widget is null if no modal
    // dialog is active.
    QMetaObject::invokeMethod(
        qApp, [act] { act(QApplication::activeModalWidget()); }, Qt::QueuedConnection);
}

struct BoxSeen {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QStringList buttons;
    QString defaultButton;
};

// Shows a real box, records it and presses the button with text press (Escape when empty).
int showBox(MsgType type, int buttons, const QString& press, BoxSeen& seen) {
    // seen can be captured by reference because messageDlg does not return until the box is
    // closed.
    whenShown([&seen, press](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        seen.icon = box->icon();
        seen.title = box->windowTitle();
        for (QAbstractButton* b : box->buttons())
            seen.buttons << box->buttonText(box->standardButton(b));
        if (box->defaultButton())
            seen.defaultButton = box->defaultButton()->text();
        // This clicks the box's escape button and sends no key, so it relies on the box naming
        // one.
        if (press.isEmpty()) {
            box->escapeButton()->click();
            return;
        }
        // Button texts may carry a mnemonic mark, so "&Yes" matches the press "Yes"; the mark is
        // removed from a copy, not from the button. A press that matches no button leaves the box
        // open.
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove('&') == press)
                b->click();
    });
    QtDialogs d;
    return d.messageDlg("Are you sure?", type, buttons);
}

TEST(QtDialogs, MessageBoxHasTheTypesIconAndTheRequestedButtons) {
    struct Case {
        MsgType type;
        int buttons;
        QString press;
        QMessageBox::Icon icon;
        const char* title;
        int buttonCount;
        int result;
    };
    const Case cases[] = {
        {MsgType::Confirmation, mbYesNo, "Yes", QMessageBox::Question, "Confirm", 2, mrYes},
        {MsgType::Warning, mbYesNo, "No", QMessageBox::Warning, "Warning", 2, mrNo},
        {MsgType::Error, mbOK, "OK", QMessageBox::Critical, "Error", 1, mrOk},
        {MsgType::Information, mbOK, "OK", QMessageBox::Information, "Information", 1, mrOk},
        {MsgType::Confirmation, mbYesNoCancel, "", QMessageBox::Question, "Confirm", 3, mrCancel},
        {MsgType::Warning, mbYesNo, "", QMessageBox::Warning, "Warning", 2, mrNo},
        {MsgType::Custom, mbAbort | mbRetry | mbIgnore, "Retry", QMessageBox::NoIcon, "", 3, mrRetry},
    };
    for (const Case& c : cases) {
        // A new record for each case, since showBox appends to the button list.
        BoxSeen seen;
        EXPECT_EQ(showBox(c.type, c.buttons, c.press, seen), c.result)
            << c.title << " " << c.press.toStdString();
        EXPECT_EQ(seen.icon, c.icon) << c.title;
        // The Custom row gives no title, so its title goes unchecked.
        if (*c.title)
            EXPECT_EQ(seen.title, c.title);
        EXPECT_EQ(seen.buttons.size(), c.buttonCount) << c.title;
    }
}

TEST(QtDialogs, EnterPressesOkElseYes) {
    BoxSeen seen;
    showBox(MsgType::Confirmation, mbYesNo, "No", seen);
    EXPECT_EQ(seen.defaultButton.remove('&'), "Yes");
    showBox(MsgType::Information, mbOKCancel, "OK", seen);
    EXPECT_EQ(seen.defaultButton, "OK");
}

TEST(QtDialogs, InputBoxTellsEmptyOkFromCancel) {
    QtDialogs d;
    whenShown([](QWidget* w) {
        auto* dlg = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->windowTitle(), "Find Bird");
        EXPECT_EQ(dlg->labelText(), "Ring number");
        EXPECT_EQ(dlg->textValue(), "NSW");
        dlg->setTextValue("");
        dlg->accept();
    });
    QString value = "NSW";
    EXPECT_TRUE(d.inputQuery("Find Bird", "Ring number", value));
    EXPECT_EQ(value, "");

    whenShown([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    // The first call emptied value. Starting again from "NSW" shows that a cancelled query leaves
    // the caller's text alone, while an accepted empty one returns true and overwrites it.
    value = "NSW";
    EXPECT_FALSE(d.inputQuery("Find Bird", "Ring number", value));
    EXPECT_EQ(value, "NSW");

    // inputBox returns just the text, so a cancel gives back the default and looks the same as OK
    // on an unchanged field.
    whenShown([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(d.inputBox("Find Bird", "Ring number", "NSW"), "NSW");
}

// An input box shows its caption whole in the title bar, beside the title bar's buttons, and its
// prompt whole ("Numb… ns 1-9" was all a flyer saw of the register's print question).
TEST(QtDialogs, InputBoxIsWideEnoughForItsCaptionAndPrompt) {
    QtDialogs d;
    const QString caption = "Number of generations 1-9", prompt = "Number of Generations 1-9";
    const int titleBar = d.windowFrame().top();
    whenShown([&](QWidget* w) {
        auto* dlg = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        QFont title = QApplication::font();
        title.setBold(true);
        // The frame's top margin serves as the title bar's height, and three of them are the room
        // asked for beside the bold caption: with a margin of 30, the dialog must be at least 90
        // pixels wider than the caption.
        EXPECT_GE(dlg->width(), QFontMetrics(title).horizontalAdvance(caption) + 3 * titleBar);
        auto* label = dlg->findChild<QLabel*>();
        ASSERT_NE(label, nullptr);
        EXPECT_GE(label->contentsRect().width(), QFontMetrics(label->font()).horizontalAdvance(prompt));
        dlg->reject();
    });
    QString value = "9";
    d.inputQuery(caption, prompt, value);
}

TEST(QtDialogs, ScreenSizeIsThePrimaryScreens) {
    QtDialogs d;
    EXPECT_EQ(d.screenSize(), QGuiApplication::primaryScreen()->size());
}

struct ResultCase {
    int buttons, escape, enter;
};

TEST(MessageButtons, EscapeAndDefaultResults) {
    // Escape prefers Cancel to No, as the first two rows show, and a lone OK answers both keys.
    // With Abort, Retry and Ignore, Escape is expected to give mrOk although the set has no OK
    // button, and Enter gives mrRetry.
    const ResultCase cases[] = {{mbYesNo, mrNo, mrYes},
                                {mbYesNoCancel, mrCancel, mrYes},
                                {mbOK, mrOk, mrOk},
                                {mbOKCancel, mrCancel, mrOk},
                                {mbAbort | mbRetry | mbIgnore, mrOk, mrRetry}};
    for (const auto& c : cases) {
        EXPECT_EQ(messageEscapeResult(c.buttons), c.escape) << c.buttons;
        EXPECT_EQ(messageDefaultResult(c.buttons), c.enter) << c.buttons;
    }
}

} // namespace
