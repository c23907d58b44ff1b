/*
 * Drives the contact window with simulated mouse and keyboard input, then checks its widgets and
 * the rows left in CONTACTDB. SetUp stores three contacts and creates the form on the fixture's
 * db. Each test hands its steps to use(), which registers them as the action for a modal showing
 * and then opens the form. Answers to message boxes are registered on dialogs before the click
 * that raises them. Widget checks run inside the steps, while checks on stored rows follow once
 * use() has returned.
 */
#include "TContactDBfrm.h"
#include "Application.h"
#include "LoftWindowTest.h"
#include "TPDJButton.h"
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

namespace {

class TContactDBfrmTest : public LoftWindowTest {
protected:
    // The names go in as Zed, Anne, Mike, so a list left in insertion order cannot pass for a
    // sorted one.
    void SetUp() override {
        LoftWindowTest::SetUp();
        addContact("Zed Brown", "1 High St");
        addContact("Anne Smith", "2 Low Rd");
        addContact("Mike Jones", "3 Mid Way");
        form = app().CreateForm<TContactDBfrm>("ContactDBfrm", db);
    }
    // Bound values let a name or address contain quotes. Tests also call this while the window is
    // open, to change the table without going through the form.
    void addContact(const QString& name, const QString& address) {
        db.ExecSQL("insert into CONTACTDB (NAME, ADDRESS1) values (?, ?)", {name, address});
    }
    // Reads the list box and not the table, so the result is what the window last loaded.
    QStringList listed() const {
        QStringList names;
        for (int i = 0; i < form->ListBox1->count(); ++i)
            names << form->ListBox1->item(i)->text();
        return names;
    }
    // An item view takes mouse input on its viewport, and visualItemRect() gives viewport
    // coordinates, so the click goes there. With duplicate names the first match is clicked. A
    // failed ASSERT leaves only this helper; the calling test carries on.
    void choose(const QString& name) {
        const auto items = form->ListBox1->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty()) << name.toStdString();
        const QRect r = form->ListBox1->visualItemRect(items.first());
        QTest::mouseClick(form->ListBox1->viewport(), Qt::LeftButton, {}, r.center());
    }
    // The name is placed between single quotes in the SQL text, so it must not contain an
    // apostrophe itself.
    int count(const QString& name) {
        return value(QStringLiteral("select count(*) from CONTACTDB where NAME = '%1'").arg(name)).toInt();
    }
    // Shows the window and plays the flyer.
    void use(const std::function<void()>& user) {
        // The action keeps its own copy of user. show() comes first so that clicks and focus
        // changes act on a visible window.
        dialogs->expectForm<TContactDBfrm>([user](TContactDBfrm& f) {
            f.show();
            user();
        });
        form->ShowModal();
    }

    TContactDBfrm* form = nullptr;
};

TEST_F(TContactDBfrmTest, ListsTheNamesInNameOrder) {
    use([this] {
        EXPECT_EQ(listed(), QStringList({"Anne Smith", "Mike Jones", "Zed Brown"}));
        // Mode 1 goes with no contact chosen and mode 2 with one picked from the list; the save
        // and delete tests expect a return to 1.
        EXPECT_EQ(form->ContactMode, 1);
        choose("Mike Jones");
        EXPECT_EQ(form->ContactMode, 2);
        EXPECT_EQ(form->Name->text(), "Mike Jones");
        EXPECT_EQ(form->Address1->text(), "3 Mid Way");
    });
}

TEST_F(TContactDBfrmTest, NewAndSaveInsertsWhatWasTyped) {
    use([this] {
        QTest::mouseClick(form->outlookButton2, Qt::LeftButton); // New
        // The quotes, semicolon and dashes in these fields would upset a statement pasted together
        // from text. They must come back from the table exactly as entered.
        QTest::keyClicks(form->Name, "Pat O\"Neill");
        form->Phone->setText("555 'x'");
        form->nOTES->setPlainText("line one; -- two");
        // This is the full form, with message type and buttons. Later tests pass just a part of
        // the text and the answer.
        dialogs->expectMessage("\r\nSave this entry? ", MsgType::Information, mbYesNo, mrYes);
        QTest::mouseClick(form->outlookButton1, Qt::LeftButton);
        EXPECT_EQ(listed(), QStringList({"Anne Smith", "Mike Jones", "Pat O\"Neill", "Zed Brown"}));
        EXPECT_TRUE(form->Name->text().isEmpty()); // emptied for the next one
        EXPECT_EQ(form->ContactMode, 1);
    });
    EXPECT_EQ(value("select PHONE from CONTACTDB where NAME = 'Pat O\"Neill'"), "555 'x'");
    EXPECT_EQ(value("select NOTES from CONTACTDB where NAME = 'Pat O\"Neill'"), "line one; -- two");
}

TEST_F(TContactDBfrmTest, SaveAfterChoosingChangesThatContact) {
    use([this] {
        choose("Zed Brown");
        // The save must hit the row that was chosen, although the name field no longer matches it:
        // Zed Brown disappears, and Bob Brown sorts between Anne and Mike.
        form->Name->setText("Bob Brown");
        form->Address2->setText("Dovetown");
        dialogs->expectMessage("Save this entry?", mrYes);
        QTest::mouseClick(form->outlookButton1, Qt::LeftButton);
        EXPECT_EQ(listed(), QStringList({"Anne Smith", "Bob Brown", "Mike Jones"}));
    });
    // Joining both columns shows in one query that the untouched address survived and the edited
    // one was stored.
    EXPECT_EQ(value("select ADDRESS1 || '/' || ADDRESS2 from CONTACTDB where NAME = 'Bob Brown'"),
              "1 High St/Dovetown");
    EXPECT_EQ(count("Zed Brown"), 0);
}

TEST_F(TContactDBfrmTest, SaveAfterNewWithAnExistingNameAddsASecondRow) {
    use([this] {
        // Choosing first makes New prove that it drops the choice. If it did not, the save would
        // change the existing row and the count would stay 1.
        choose("Anne Smith");
        QTest::mouseClick(form->outlookButton2, Qt::LeftButton);
        form->Name->setText("Anne Smith");
        dialogs->expectMessage("Save this entry?", mrYes);
        QTest::mouseClick(form->outlookButton1, Qt::LeftButton);
    });
    EXPECT_EQ(count("Anne Smith"), 2);
}

TEST_F(TContactDBfrmTest, SaveAnsweredNoOrWithoutANameChangesNothing) {
    use([this] {
        choose("Anne Smith");
        form->Name->setText("Changed");
        dialogs->expectMessage("Save this entry?", mrNo);
        QTest::mouseClick(form->outlookButton1, Qt::LeftButton);
        EXPECT_EQ(form->Name->text(), "Changed");
        form->Name->clear();
        QTest::mouseClick(form->outlookButton1, Qt::LeftButton); // no question at all
    });
    // A rename would bring this count to 0, and an insert would raise the total below to 4.
    EXPECT_EQ(count("Anne Smith"), 1);
    EXPECT_EQ(value("select count(*) from CONTACTDB"), "3");
}

TEST_F(TContactDBfrmTest, DeleteRemovesEveryRowOfTheName) {
    // Two rows now share the name. Only one item is clicked, yet the count must fall from 2 to 0.
    addContact("Anne Smith", "second");
    use([this] {
        choose("Anne Smith");
        dialogs->expectMessage("Are you sure you want to delete Anne Smith", MsgType::Information, mbYesNo,
                               mrYes);
        QTest::mouseClick(form->Button33, Qt::LeftButton);
        EXPECT_EQ(listed(), QStringList({"Mike Jones", "Zed Brown"}));
        EXPECT_EQ(form->ContactMode, 1);
        EXPECT_EQ(form->Name->text(), "Anne Smith"); // the fields are not emptied
    });
    EXPECT_EQ(count("Anne Smith"), 0);
}

TEST_F(TContactDBfrmTest, DeleteAnsweredNoStillReadsTheListAgain) {
    use([this] {
        choose("Mike Jones");
        // The open window does not know of this row yet, so its appearance in the list after the
        // answer No proves the reload.
        addContact("Bea Long", "behind the window's back");
        dialogs->expectMessage("Are you sure you want to delete Mike Jones", mrNo);
        QTest::mouseClick(form->Button33, Qt::LeftButton);
        EXPECT_EQ(listed(), QStringList({"Anne Smith", "Bea Long", "Mike Jones", "Zed Brown"}));
    });
    EXPECT_EQ(count("Mike Jones"), 1);
}

TEST_F(TContactDBfrmTest, DeleteWithNoContactChosenDoesNothing) {
    // This makes four rows. Only the confirmed delete of Zed Brown may remove one, which leaves
    // the three counted at the end.
    db.ExecSQL("insert into CONTACTDB (NAME) values ('')");
    use([this] {
        QTest::mouseClick(form->Button33, Qt::LeftButton); // no question, nothing deleted
        choose("Zed Brown");
        dialogs->expectMessage("delete Zed Brown", mrYes);
        QTest::mouseClick(form->Button33, Qt::LeftButton);
        QTest::mouseClick(form->Button33, Qt::LeftButton); // the list has nothing chosen now
    });
    EXPECT_EQ(value("select count(*) from CONTACTDB"), "3");
}

TEST_F(TContactDBfrmTest, TooLongATextIsRefusedWithAWarning) {
    use([this] {
        QTest::mouseClick(form->outlookButton2, Qt::LeftButton);
        form->Name->setText("Long Address");
        // One character over the limit of 255. The save question is answered first and the warning
        // follows it, so the two expectations are chained in that order.
        form->Address1->setText(QString(256, 'a'));
        dialogs->expectMessage("Save this entry?", mrYes)
            .expectMessage("Address can hold at most 255 characters.", MsgType::Warning, mbOK, mrOk);
        QTest::mouseClick(form->outlookButton1, Qt::LeftButton);
        EXPECT_EQ(form->Name->text(), "Long Address"); // kept for correcting
    });
    EXPECT_EQ(count("Long Address"), 0);
}

TEST_F(TContactDBfrmTest, ClickOnTheWindowSurfaceEmptiesTheList) {
    use([this] {
        QTest::mouseClick(form->Panel1, Qt::LeftButton); // inside the panel: nothing
        EXPECT_EQ(form->ListBox1->count(), 3);
        // The point lies 3 pixels in from the top right corner, to reach the form's own surface
        // instead of Panel1.
        QTest::mouseClick(form, Qt::LeftButton, {}, QPoint(form->width() - 3, 3));
        EXPECT_EQ(form->ListBox1->count(), 0);
        EXPECT_FALSE(form->Query1->Active());
    });
    // Shown again, the list is read afresh.
    use([this] { EXPECT_EQ(form->ListBox1->count(), 3); });
}

TEST_F(TContactDBfrmTest, EnterInTheNotesMovesOnInsteadOfBreakingTheLine) {
    use([this] {
        form->activateWindow();
        form->Email->setFocus();
        QTest::keyClick(form->Email, Qt::Key_Return);
        EXPECT_EQ(form->focusWidget(), form->nOTES);
        QTest::keyClicks(form->nOTES, "abc");
        // Return in this multi-line editor must leave the text at "abc" with no line break. The
        // test only requires that focus leaves the notes, not where it lands.
        QTest::keyClick(form->nOTES, Qt::Key_Return);
        EXPECT_EQ(form->nOTES->toPlainText(), "abc");
        EXPECT_NE(form->focusWidget(), form->nOTES);
    });
}

} // namespace
