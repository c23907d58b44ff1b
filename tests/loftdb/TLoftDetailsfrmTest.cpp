/*
 * Checks how the loft details window fills itself from the params table and writes back when
 * PDJButton1, its Continue button, is pressed. A typical test stores a value with setParams(),
 * runs showAndContinue() and compares widgets inside the callback and columns afterwards. Tests
 * about refusals, closing or focus register their own action on dialogs and call ShowModal()
 * themselves. One form object serves all showings within a test, so state such as the checked
 * radio button can carry over from one showing to the next.
 */
#include "TLoftDetailsfrm.h"
#include "Application.h"
#include "LoftWindowTest.h"
#include "SheetCodes.h"
#include "TPDJButton.h"
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <unistd.h>

namespace {

class TLoftDetailsfrmTest : public LoftWindowTest {
protected:
    void SetUp() override {
        LoftWindowTest::SetUp();
        // Runs before the form is created, so the form only ever meets the upgraded database.
        upgrade();
        form = app().CreateForm<TLoftDetailsfrm>("LoftDetailsfrm", db);
    }
    // A column name cannot be bound, so it is put into the SQL text, while the value is bound and
    // may be a null QVariant. There is no WHERE clause: every row of params is changed.
    void setParams(const QString& column, const QVariant& v) {
        db.ExecSQL(QStringLiteral("update params set %1 = ?").arg(column), {v});
    }
    // Gives an empty string when no button is checked, which then fails a comparison with a
    // caption.
    QString checkedCaption() const {
        for (QRadioButton* r : form->RadioButtons)
            if (r->isChecked())
                return r->text();
        return {};
    }
    // Shows the window; user acts on it and presses Continue (unless told not to).
    void showAndContinue(const std::function<void(TLoftDetailsfrm&)>& user = {}) {
        // The callback is copied into the action and runs before the press, so whatever it edits
        // is part of what Continue writes.
        dialogs->expectForm<TLoftDetailsfrm>(
            [user](TLoftDetailsfrm& f) {
                // Calling an empty std::function throws, and the default argument is an empty one.
                if (user)
                    user(f);
                QTest::mouseClick(f.PDJButton1, Qt::LeftButton);
            },
            mrCancel);
        form->ShowModal();
    }

    TLoftDetailsfrm* form = nullptr;
};

TEST_F(TLoftDetailsfrmTest, EverySheetCodeRoundTrips) {
    // Walks the whole choices table, so a code added there is covered without a change here. Each
    // code must check its button, show its caption and be written back unchanged.
    for (const SheetCodes::Choice& c : SheetCodes::choices) {
        setParams("esheet", "");
        setParams("esheet", QString::fromLatin1(c.code));
        showAndContinue([&c](TLoftDetailsfrm& f) {
            // The entry's number is the one RadioButton() takes; in the tests below, 1 goes with
            // STD and 27 with PMACQ.
            EXPECT_TRUE(f.RadioButton(c.radioButton)->isChecked()) << c.code;
            EXPECT_EQ(f.RadioButton(c.radioButton)->text(), QString::fromLatin1(c.caption));
        });
        EXPECT_EQ(value("select esheet from params"), QString::fromLatin1(c.code));
    }
}

TEST_F(TLoftDetailsfrmTest, EmptyCodeShowsStandardAndWritesStd) {
    setParams("esheet", "");
    // Continue writes the code of the checked button, not the one that was read, so even an
    // untouched window can change the column.
    showAndContinue([this](TLoftDetailsfrm&) { EXPECT_EQ(checkedCaption(), "Standard"); });
    EXPECT_EQ(value("select esheet from params"), "STD");
}

TEST_F(TLoftDetailsfrmTest, UnknownCodeKeepsTheButtonOfTheLastShowing) {
    // No showing has come before this one, so the button is still Standard and Continue replaces
    // the unknown code with STD.
    setParams("esheet", "RAZUZ");
    showAndContinue([this](TLoftDetailsfrm&) { EXPECT_EQ(checkedCaption(), "Standard"); });
    EXPECT_EQ(value("select esheet from params"), "STD");

    // A known code moves the button to Port Macquarie. The unknown code stored next leaves it
    // there, so PMACQ is written over RAZUZ. The outcome depends on the order of these showings.
    setParams("esheet", "PMACQ");
    showAndContinue([this](TLoftDetailsfrm&) { EXPECT_EQ(checkedCaption(), "Port Macquarie"); });
    setParams("esheet", "RAZUZ");
    showAndContinue([this](TLoftDetailsfrm&) { EXPECT_EQ(checkedCaption(), "Port Macquarie"); });
    EXPECT_EQ(value("select esheet from params"), "PMACQ");
    // Codes compare with case: "std" is not "STD".
    setParams("esheet", "vha");
    showAndContinue([this](TLoftDetailsfrm&) { EXPECT_EQ(checkedCaption(), "Port Macquarie"); });
}

TEST_F(TLoftDetailsfrmTest, SheetOrderShowsAndWrites) {
    // stored is a QVariant so that one case can put NULL into the column; written is what Continue
    // must leave there.
    struct Case {
        QVariant stored;
        bool prefixBox;
        const char* written;
    };
    // Only "0" checks CheckBox1. "1", an empty text and NULL all check CheckBox2 and are written
    // as "1". Naming Case on the first element lets the compiler deduce the type of the whole
    // list.
    for (const Case& c :
         {Case{"0", true, "0"}, {"1", false, "1"}, {"", false, "1"}, {QVariant(), false, "1"}}) {
        setParams("esheetorder", c.stored);
        showAndContinue([&c](TLoftDetailsfrm& f) {
            EXPECT_EQ(f.CheckBox1->isChecked(), c.prefixBox) << c.stored.toString().toStdString();
            EXPECT_NE(f.CheckBox2->isChecked(), c.prefixBox);
        });
        EXPECT_EQ(value("select esheetorder from params"), c.written);
    }
}

TEST_F(TLoftDetailsfrmTest, ExactlyOneOrderBoxIsChecked) {
    setParams("esheetorder", "0");
    showAndContinue([](TLoftDetailsfrm& f) {
        QTest::mouseClick(f.CheckBox1, Qt::LeftButton); // clearing the checked box checks the other
        EXPECT_FALSE(f.CheckBox1->isChecked());
        EXPECT_TRUE(f.CheckBox2->isChecked());
        QTest::mouseClick(f.CheckBox1, Qt::LeftButton);
        EXPECT_TRUE(f.CheckBox1->isChecked());
        EXPECT_FALSE(f.CheckBox2->isChecked());
        // The stored "0" starts with CheckBox1 checked, and three clicks turn it off, on and off
        // again. CheckBox2 ends up checked, so "1" is written.
        QTest::mouseClick(f.CheckBox1, Qt::LeftButton);
    });
    EXPECT_EQ(value("select esheetorder from params"), "1");
}

TEST_F(TLoftDetailsfrmTest, WritesWhatTheFlyerTyped) {
    showAndContinue([](TLoftDetailsfrm& f) {
        // The name goes in key by key, the other fields through setText(). Quotes, a semicolon and
        // dashes are included because they must be stored as text and not act as SQL.
        QTest::keyClicks(f.Name, "Pat O\"Neill");
        f.Address1->setText("12 Loft Lane; --");
        f.Address2->setText("Dovetown");
        f.Loftname->setText("O'Neill's \"Skyline\"");
        f.club->setText("Central Higlands");
        f.email->setText("pat@example.org");
        f.phone->setText("0400 123 456");
        f.pword->setText("Sky'Line");
        f.RadioButton(27)->setChecked(true);
    });
    EXPECT_EQ(value("select NAME from params"), "Pat O\"Neill");
    EXPECT_EQ(value("select ADDRESS1 from params"), "12 Loft Lane; --");
    EXPECT_EQ(value("select ADDRESS2 from params"), "Dovetown");
    EXPECT_EQ(value("select LOFTNAME from params"), "O'Neill's \"Skyline\"");
    EXPECT_EQ(value("select CLUB from params"), "Central Higlands");
    EXPECT_EQ(value("select email from params"), "pat@example.org");
    EXPECT_EQ(value("select phone from params"), "0400 123 456");
    EXPECT_EQ(value("select pw from params"), "Sky'Line");
    EXPECT_EQ(value("select esheet from params"), "PMACQ");

    // And shows it again as stored.
    showAndContinue([](TLoftDetailsfrm& f) {
        EXPECT_EQ(f.Name->text(), "Pat O\"Neill");
        EXPECT_EQ(f.pword->text(), "Sky'Line");
        // The echo mode hides the password on screen only; text() still returns what was stored.
        EXPECT_EQ(f.pword->echoMode(), QLineEdit::Password);
    });
}

// An address pasted from a letter or a web page comes with its line breaks and tabs: each run of
// them is stored as one blank, so the headers print it on one line, its words in any script kept.
TEST_F(TLoftDetailsfrmTest, PastedBreaksAreStoredAsOneBlank) {
    const QString street = QString::fromUtf8("\u0634\u0627\u0631\u0639 \u0627\u0644\u0623\u0631\u0632");
    const QString suburb = QString::fromUtf8("\u041A\u0430\u0431\u0440\u0430\u043C\u0430\u0442\u0442\u0430");
    showAndContinue([&](TLoftDetailsfrm& f) {
        // The samples cover a two-character break, a tab at the very end and a newline followed by
        // a tab. Each run must shrink to a single blank, whatever its length.
        for (const auto& [field, text] :
             {std::pair{f.Address1, "12\r\n" + street + "\t"}, std::pair{f.Address2, suburb + "\n\tNSW 2166"},
              std::pair{f.Loftname, QString::fromUtf8("\u9EC4\u5BB6\n\U0001F54A Loft")}}) {
            // Pasting from the clipboard sends the text through the line edit's own paste
            // handling, as a flyer would, which setText() would bypass.
            QApplication::clipboard()->setText(text);
            field->paste();
        }
    });
    // The final tab also becomes a blank and stays: breaks are replaced, but the ends are not
    // trimmed.
    EXPECT_EQ(value("select ADDRESS1 from params"), "12 " + street + " ");
    EXPECT_EQ(value("select ADDRESS2 from params"), suburb + " NSW 2166");
    EXPECT_EQ(value("select LOFTNAME from params"), QString::fromUtf8("\u9EC4\u5BB6 \U0001F54A Loft"));
}

TEST_F(TLoftDetailsfrmTest, AllEmptyWritesEmptyTexts) {
    // Values are stored in two of the columns beforehand, so the test sees old text really being
    // overwritten.
    setParams("NAME", "Someone");
    setParams("pw", "secret");
    showAndContinue([](TLoftDetailsfrm& f) {
        for (QLineEdit* e : {f.Name, f.Address1, f.Address2, f.Loftname, f.club, f.email, f.pword, f.phone})
            e->clear();
        f.RadioButton(1)->setChecked(true);
        f.CheckBox1->setChecked(true);
    });
    for (const char* column : {"NAME", "ADDRESS1", "ADDRESS2", "LOFTNAME", "CLUB", "email", "pw", "phone"}) {
        EXPECT_EQ(value(QStringLiteral("select %1 from params").arg(column)), "") << column;
        // A cleared field must be stored as an empty text and not as NULL, so this is asked
        // separately.
        EXPECT_FALSE(isNull(QStringLiteral("select %1 from params").arg(column))) << column;
    }
    EXPECT_EQ(value("select esheet from params"), "STD");
    EXPECT_EQ(value("select esheetorder from params"), "0");
}

TEST_F(TLoftDetailsfrmTest, TooLongATextIsRefusedWithAWarning) {
    setParams("phone", "123");
    // Registers its own action because Continue is pressed twice in one showing: first refused,
    // then accepted.
    dialogs->expectForm<TLoftDetailsfrm>(
        [this](TLoftDetailsfrm& f) {
            f.Name->setText("New Name");
            f.phone->setText("012345678901234"); // 15 characters, the column holds 14
            dialogs->expectMessage("Phone can hold at most 14 characters.", MsgType::Warning, mbOK, mrOk);
            QTest::mouseClick(f.PDJButton1, Qt::LeftButton);
            // mrNone means that the refused press did not end the modal showing, so the flyer can
            // shorten the number and try again.
            EXPECT_EQ(f.ModalResult(), mrNone); // still open, with what was typed
            EXPECT_EQ(f.phone->text(), "012345678901234");
            f.phone->setText("01234567890123");
            QTest::mouseClick(f.PDJButton1, Qt::LeftButton);
        },
        mrCancel);
    form->ShowModal();
    EXPECT_EQ(value("select phone from params"), "01234567890123");
    // The name typed before the refusal must still be saved by the second press.
    EXPECT_EQ(value("select NAME from params"), "New Name");
}

// The loft is replaced by hand while the window shows it (another loft's file moved over it):
// Continue says so in plain words and writes nothing, neither into the file now at the loft's
// name nor into the one the window had open.
TEST_F(TLoftDetailsfrmTest, LoftReplacedWhileShownSaysSoAndSavesNothing) {
    const QString loft = root.host(Paths::loftFile("0"));
    const QString other = root.host(root.templateLoft("C:\\Halvik\\Corvane\\other.mdb"));
    const QString kept = root.host("c/old-loft.mdb"); // the file the window opened, by a second name
    // A hard link gives the same file a second name. When the loft's name is taken over below, the
    // file the window opened can still be read through kept.
    ASSERT_EQ(::link(QFile::encodeName(loft).constData(), QFile::encodeName(kept).constData()), 0);
    // A file that cannot be opened yields a marker text, so it does not compare equal to an empty
    // file.
    const auto bytes = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    const QByteArray otherBytes = bytes(other);
    QByteArray oldBytes;
    dialogs->expectForm<TLoftDetailsfrm>(
        [&](TLoftDetailsfrm& f) {
            f.Name->setText("Edited");
            // Read while the window is up, just before the swap, so anything written to the file
            // earlier does not count as a change made by Continue.
            oldBytes = bytes(kept);
            // rename() puts the other file at the loft's name in one step, so no moment passes
            // without a file there. A failed ASSERT leaves only this callback.
            ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(loft).constData()), 0);
            dialogs->expectMessage(Connection::replacedMessage(), MsgType::Error, mbOK, mrOk);
            QTest::mouseClick(f.PDJButton1, Qt::LeftButton);
            EXPECT_EQ(f.ModalResult(), mrNone);
        },
        mrCancel);
    form->ShowModal();
    EXPECT_EQ(bytes(loft), otherBytes);
    EXPECT_EQ(bytes(kept), oldBytes);
    // Looks for a journal file left beside the loft, which would show that a write had been
    // started. Hidden files are listed too.
    const QStringList left = QDir(QFileInfo(loft).absolutePath()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_TRUE(left.filter("journal").isEmpty()) << qPrintable(left.join(' '));
}

TEST_F(TLoftDetailsfrmTest, ContinueIsTheOnlyWayOut) {
    dialogs->expectForm<TLoftDetailsfrm>(
        [](TLoftDetailsfrm& f) {
            f.Name->setText("Not written");
            // Neither Escape nor close() may end the showing: the result stays mrNone, and the
            // window has no close button to offer.
            QTest::keyClick(&f, Qt::Key_Escape);
            f.close();
            EXPECT_EQ(f.ModalResult(), mrNone);
            EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
        },
        mrOk);
    form->ShowModal();
    // The typed name must not reach params, since Continue was never pressed.
    EXPECT_EQ(value("select NAME from params"), "");
}

TEST_F(TLoftDetailsfrmTest, EnterMovesToTheNextField) {
    // Continue is not pressed here, as only focus matters: Return moves from Name to Address1, and
    // Shift with Return goes back.
    dialogs->expectForm<TLoftDetailsfrm>([](TLoftDetailsfrm& f) {
        f.show();
        f.activateWindow();
        f.Name->setFocus();
        QTest::keyClick(f.Name, Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), f.Address1);
        QTest::keyClick(f.Address1, Qt::Key_Return, Qt::ShiftModifier);
        EXPECT_EQ(f.focusWidget(), f.Name);
    });
    form->ShowModal();
}

} // namespace
