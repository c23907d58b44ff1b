/*
 * Drives the loft selection and password windows through scripted dialogs, over real loft files in
 * a temporary root. A test shapes the files first, queues the windows and prompts it expects, then
 * shows the selection, which probes the four lofts before the scripted user clicks a button. The
 * selection, the login and the main window share main->database1, so an opened loft shows there
 * and in the main window's caption. Prompts have to be queued in the order they appear: those of
 * the probe after the selection form, those of a click from inside its callback. Results are read
 * back through separate connections or as raw bytes.
 */
#include "Application.h"
#include "FileLock.h"
#include "InterruptedRuns.h"
#include "LoftCopies.h"
#include "OpenMark.h"
#include "OtherProgram.h"
#include "BackupWindowFields.h"
#include "DamagedPage.h"
#include "LoftTemplate.h"
#include "LoftUpgrade.h"
#include "Paths.h"
#include "Query.h"
#include "Regional.h"
#include "TAboutBox.h"
#include "TLogin.h"
#include "TMainFormBase.h"
#include "TPDJButton.h"
#include "TSelectLoft.h"
#include "TempRoot.h"
#include "Transaction.h"
#include "UiSession.h"
#include "UpgradeProgress.h"
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

// A form carrying the backup window's fields and no behaviour of its own, so a test can play the
// restore by setting them.
class StandInBackup : public TForm, public BackupWindowFields {};

// Four template lofts and three forms for each test. Lofts are counted from 0 in the helpers and
// file names, but from 1 in the buttons' default captions: loft 2 is corvan2.mdb and "Loft 3".
class TSelectLoftTest : public UiTest {
protected:
    // The main form comes first because the other two are given its database1. A loft opened by
    // the selection is therefore the one the main window sees.
    void SetUp() override {
        for (int n = 0; n < 4; ++n)
            root.templateLoft(loft(n));
        main = app().CreateForm<TMainFormBase>("mainform");
        login = app().CreateForm<TLogin>("Login", main->database1);
        select = app().CreateForm<TSelectLoft>("SelectLoft", main->database1);
    }
    // This is the path as the program knows it, for Connection and for comparison with fileName().
    // Direct QFile work needs hostLoft, which maps it into the temporary root.
    static QString loft(int n) { return Paths::loftFile(QString::number(n)); }
    QString hostLoft(int n) const { return root.host(loft(n)); }

    // Brings loft n to the current layout and sets params columns.
    void prepare(int n, const QVariantMap& params, bool upgraded = true) {
        // With upgraded false the loft keeps the template's layout, so opening it later brings the
        // conversion prompt. The upgrade runs before the columns are set, so it can add columns a
        // test wants to fill and cannot change a value, such as ver, set afterwards.
        Connection c;
        c.Open(loft(n));
        if (upgraded) {
            SilentProgress progress;
            LoftUpgrade(c, progress).run();
        }
        // A column name cannot be a bound parameter in SQL, so it is put into the text; the value
        // is bound, which also lets a null QVariant through.
        for (auto it = params.begin(); it != params.end(); ++it)
            c.ExecSQL(QStringLiteral("update params set %1 = ?").arg(it.key()), {it.value()});
    }
    QString param(int n, const QString& column) {
        Connection c;
        c.Open(loft(n));
        Query q(c);
        q.setSQL("select * from params");
        q.Open();
        const Field f = q.FindField(column);
        return f.isValid() ? f.AsString() : QStringLiteral("<none>");
    }
    // Replaces the whole file, creating it and its folder if needed. It also serves to plant files
    // that never were lofts, such as an earlier corvan2.xxx.
    void damage(const QString& hostPath, const QByteArray& junk = QByteArray(3000, 'x')) {
        QDir().mkpath(QFileInfo(hostPath).path());
        QFile f(hostPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(junk);
    }
    // ReadWrite opens the file without truncating it, and setFileTime needs an open file. Call
    // this after the last write, which would otherwise move the time again.
    static void setWritten(const QString& hostPath, const QDateTime& when) {
        QFile f(hostPath);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    }
    // An unreadable file gives "<missing>", so it cannot pass for an empty one in a comparison.
    static QByteArray contents(const QString& hostPath) {
        QFile f(hostPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Builds a recovery copy that counts as good: a template loft with a recognisable name and one
    // bird. Without the bird, recovery would report failure for a copy holding 0 birds.
    void backupCopy(int n, const QString& name) {
        const QString path = QStringLiteral("C:\\Halvik\\Corvane\\backup\\corvan%1.mdb").arg(n);
        root.templateLoft(path);
        Connection c;
        c.Open(path);
        c.ExecSQL("update params set NAME = ?", {name});
        c.ExecSQL("insert into BIRDS (prefix, ringyear, number) values ('GB', '24', '1')");
    }
    // Position n in the list is loft n, so captions()[3] belongs to corvan3.mdb.
    QStringList captions() const {
        QStringList out;
        for (int n = 0; n < 4; ++n)
            out << select->loftButton(n)->text();
        return out;
    }
    // The selection as the next window of the script; user plays the flyer once the lofts are
    // probed. The prompts of the probe follow it in the script.
    ScriptedDialogs& expectSelection(std::function<void(TSelectLoft&)> user = {}) {
        // The mrCancel answer ends a selection the callback leaves undecided. A callback that
        // opens a loft still ends with mrOk, as the tests that click a loft button check.
        return dialogs->expectForm<TSelectLoft>(std::move(user), mrCancel);
    }
    // For lofts whose probe raises no prompt. When prompts are due, call expectSelection, chain
    // them to it and then call ShowModal, since here the window is shown before the caller could
    // add them.
    void showSelection(std::function<void(TSelectLoft&)> user = {}) {
        expectSelection(std::move(user));
        select->ShowModal();
    }

    TempRoot root;
    // These stay null until SetUp has created the forms.
    TMainFormBase* main = nullptr;
    TLogin* login = nullptr;
    TSelectLoft* select = nullptr;
};

// Neither window offers a way out but its own buttons: no close box, no minimise or maximise. Over
// the main window, a window minimised all the same (from the window manager's menu) comes straight
// back: the main window behind a minimised modal window would ignore every click.
TEST_F(TSelectLoftTest, SelectLoftAndLoginHaveNoBorderIcons) {
    // The main window must be shown first: a widget has no window handle before its native window
    // exists, and the transient parent is compared with that handle below.
    main->show();
    for (TForm* w : std::initializer_list<TForm*>{select, login}) {
        SCOPED_TRACE(w->objectName().toStdString());
        const Qt::WindowFlags flags = w->windowFlags();
        for (Qt::WindowType hint : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                    Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint})
            EXPECT_FALSE(flags & hint) << hint;
        EXPECT_TRUE(flags & Qt::WindowTitleHint);
        w->show();
        ASSERT_TRUE(w->windowHandle());
        EXPECT_EQ(w->windowHandle()->transientParent(), main->windowHandle());
        // The state is set from code, standing in for the window manager, and must already be
        // undone when the call returns.
        w->setWindowState(Qt::WindowMinimized);
        EXPECT_FALSE(w->windowState() & Qt::WindowMinimized);
        w->hide();
    }
}

// Covers the sources of a caption: loft 0 has a name, loft 1 is an untouched template, loft 2 has
// an empty name and loft 3 has no file. The two in the middle fall back to their number, and the
// missing one shows "Continue".
TEST_F(TSelectLoftTest, ButtonsShowTheFlyersNameOrTheLoftNumber) {
    prepare(0, {{"NAME", "Smith"}}, false);
    prepare(2, {{"NAME", ""}}, false);
    QFile::remove(hostLoft(3));
    // The flag is used up by one showing; it must be false again afterwards.
    select->ShowLoftsOnActivate = true;
    showSelection();
    EXPECT_EQ(captions(), QStringList({"Smith", "Loft 2", "Loft 3", "Continue"}));
    EXPECT_FALSE(select->ShowLoftsOnActivate);
    EXPECT_FALSE(main->database1.Connected()); // closed while the flyer chooses
}

TEST_F(TSelectLoftTest, DamagedLoftIsPutBackFromItsBackupCopy) {
    damage(hostLoft(2), "damaged loft");
    // A file kept from an earlier recovery is already in the way. The new damaged loft has to
    // replace it, which the contents check below proves.
    damage(root.host("C:\\Halvik\\Corvane\\corvan2.xxx"), "older damaged loft");
    backupCopy(2, "Brown");
    const QString unable = "Unable to connect to database 2Attempting automatic recovery";
    const QString done = "Automatic recovery of database2 has been successful.";
    expectSelection()
        .expectMessage(unable, MsgType::Warning, mbOK, mrOk)
        .expectMessage(done, MsgType::Confirmation, mbOK, mrOk);
    select->ShowModal();
    // The script accepts a part of a message, as other tests use it, so the full wording is
    // compared here.
    EXPECT_EQ(dialogs->messages()[0], unable);
    EXPECT_EQ(captions(), QStringList({"Loft 1", "Loft 2", "Brown", "Loft 4"}));
    EXPECT_EQ(contents(root.host("C:\\Halvik\\Corvane\\corvan2.xxx")), "damaged loft");
    EXPECT_EQ(param(2, "NAME"), "Brown");
}

// The recovery copy is called good only when it holds birds and is no older than the damaged loft's
// last change; otherwise the flyer hears why and is offered the restore from their own backups. The
// message names the copy, its date and its birds, and the damaged file is kept either way.
TEST_F(TSelectLoftTest, RecoverySaysWhichCopyItUsedAndCallsAStaleOrEmptyOneNoSuccess) {
    // One row is one recovery of loft 1, with the result and the sentence that the message must
    // contain.
    struct Case {
        const char* name;
        int copyBirds;
        qint64 copyAgeSecs; // how long before the damaged loft's last change the copy was made
        bool successful;
        const char* says;
    };
    // The rows separate the two conditions. Three birds do not help a copy made 3600 seconds
    // before the last change, while an age of 0 passes, so equal times count as new enough.
    const Case cases[] = {
        {"copy made at installation, no birds", 0, 30 * 86400, false, "holds 0 birds."},
        {"copy older than the last change", 3, 3600, false, "It is older than the damaged loft, last written"},
        {"copy as new as the loft", 3, 0, true, "holds 3 birds."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages pile up over the rounds; each round may add just two, the warning and the
        // outcome.
        const qsizetype before = dialogs->messages().size();
        // From the second round on, loft 1 is the copy recovered in the round before. That is why
        // the pad table can be created afresh each time.
        prepare(1, {{"NAME", "Live"}}, false);
        {
            Connection live;
            live.Open(loft(1));
            // The random blob makes the file at least 40000 bytes long, so cutting it in half
            // takes away whole database pages and not just a few spare bytes.
            live.ExecSQL("create table pad (b blob)");
            live.ExecSQL("insert into pad values (randomblob(40000))");
        }
        QFile::remove(root.host("C:\\Halvik\\Corvane\\backup\\corvan1.mdb"));
        backupCopy(1, "Copy");
        {
            Connection copy;
            copy.Open("C:\\Halvik\\Corvane\\backup\\corvan1.mdb");
            // Removes the bird that backupCopy adds, so that the copy holds exactly copyBirds
            // birds.
            copy.ExecSQL("delete from BIRDS");
            for (int i = 0; i < c.copyBirds; ++i)
                copy.ExecSQL("insert into BIRDS (prefix, ringyear, number) values ('GB', '24', ?)", {i});
        }
        // The loft cut to half, as a disk fault leaves it.
        QByteArray whole = contents(hostLoft(1));
        damage(hostLoft(1), whole.left(whole.size() / 2));
        // On an even second: file times are compared and shown as an archive keeps them.
        QDateTime changed = QDateTime::currentDateTime().addSecs(-60);
        // Clearing the lowest bit turns second 37 into 36 and leaves 36 alone. Rebuilding the time
        // from hour, minute and second also drops the milliseconds.
        changed.setTime(QTime(changed.time().hour(), changed.time().minute(), changed.time().second() & ~1));
        // Both files are stamped after the connections are gone and the loft has been cut, because
        // any later write would replace these times.
        setWritten(hostLoft(1), changed);
        setWritten(root.host("C:\\Halvik\\Corvane\\backup\\corvan1.mdb"), changed.addSecs(-c.copyAgeSecs));

        expectSelection().expectMessage("Unable to connect to database 1", mrOk);
        if (c.successful)
            dialogs->expectMessage("Automatic recovery of database1 has been successful.", MsgType::Confirmation,
                                   mbOK, mrOk);
        else
            dialogs->expectMessage("Automatic recovery of database1 has failed.", MsgType::Warning, mbYesNo,
                                   mrNo);
        select->ShowModal();
        dialogs->verifyAllUsed();
        // Guards the last() below: with another count it could pick the wrong message.
        ASSERT_EQ(dialogs->messages().size(), before + 2);
        const QString said = dialogs->messages().last();
        EXPECT_TRUE(said.contains("The recovery copy C:\\Halvik\\Corvane\\backup\\corvan1.mdb of " +
                                  Regional::dateTimeToStr(changed.addSecs(-c.copyAgeSecs))))
            << said.toStdString();
        EXPECT_TRUE(said.contains(c.says)) << said.toStdString();
        EXPECT_TRUE(said.contains("The damaged file is kept as c:\\halvik\\corvane\\corvan1.xxx."));
        if (!c.successful)
            EXPECT_TRUE(said.endsWith("\r\n\r\nYou will need to attempt to restore from disk."));
        // The kept file must be the cut loft byte for byte, whether or not the recovery was called
        // a success.
        EXPECT_EQ(contents(root.host("C:\\Halvik\\Corvane\\corvan1.xxx")), whole.left(whole.size() / 2));
        EXPECT_EQ(param(1, "NAME"), "Copy"); // the copy is in the loft's place either way
    }
}

// No backup copy exists for loft 1, so automatic recovery has nothing to use. Answering No leaves
// its button at "Continue", and the probe still goes on to loft 3 and reads its name.
TEST_F(TSelectLoftTest, FailedRecoveryAnsweredNoGoesOnWithTheOtherLofts) {
    prepare(3, {{"NAME", "Last"}}, false);
    damage(hostLoft(1));
    const QString failed =
        "Automatic recovery of database1 has failed.\r\n\r\nYou will need to attempt to restore from disk.";
    expectSelection()
        .expectMessage("Unable to connect to database 1Attempting automatic recovery", mrOk)
        .expectMessage(failed, MsgType::Warning, mbYesNo, mrNo);
    select->ShowModal();
    EXPECT_EQ(dialogs->messages()[1], failed);
    EXPECT_EQ(captions(), QStringList({"Loft 1", "Continue", "Loft 3", "Last"}));
    EXPECT_FALSE(app().Terminated());
}

// Loft 0 has no copy and loft 1 has one. No backup window is created in this test, so answering
// Yes for loft 0 leads straight to the closing message. Termination does not cut the probe short:
// the prompts for loft 1 still follow and its recovery succeeds.
TEST_F(TSelectLoftTest, FailedRecoveryFromDiskClosesTheProgramAfterTheOtherLofts) {
    damage(hostLoft(0));
    damage(hostLoft(1));
    backupCopy(1, "Repaired");
    const QString closing = "Recovery of database0 from disk has failed.\r\n\r\nCorvane Loft will now close.";
    expectSelection()
        .expectMessage("Unable to connect to database 0", mrOk)
        .expectMessage("Automatic recovery of database0 has failed.", mrYes)
        .expectMessage(closing, MsgType::Confirmation, mbOK, mrOk)
        .expectMessage("Unable to connect to database 1", mrOk)
        .expectMessage("Automatic recovery of database1 has been successful.", mrOk);
    select->ShowModal();
    EXPECT_EQ(dialogs->messages()[2], closing);
    EXPECT_EQ(captions(), QStringList({"Continue", "Repaired", "Loft 3", "Loft 4"}));
    EXPECT_TRUE(app().Terminated());
    EXPECT_EQ(select->ModalResult(), mrCancel); // nothing left to choose
}

TEST_F(TSelectLoftTest, RecoveryFromDiskThroughTheBackupWindow) {
    auto* backup = app().CreateForm<StandInBackup>("Backupfrm");
    // If this old value were not cleared before the window is shown, a restore the user abandoned
    // would look finished. The callback checks that it arrives as false.
    backup->Restored = true; // from an earlier recovery: must not count
    damage(hostLoft(3));
    expectSelection()
        .expectMessage("Unable to connect to database 3", mrOk)
        .expectMessage("Automatic recovery of database3 has failed.", mrYes)
        .expectForm<StandInBackup>(
            [this](StandInBackup& b) {
                // StartupRecovery tells the backup window that it was opened from the selection's
                // recovery.
                EXPECT_TRUE(b.StartupRecovery);
                EXPECT_FALSE(b.Restored);
                // Restored alone does not put the loft in place. The selection has to take the
                // file from the backup folder, and the name read back below shows that it did.
                backupCopy(3, "From Disk"); // the restore fills backup\ ...
                b.Restored = true;
            },
            mrOk)
        .expectMessage("Recovery of database3 from disk has been successful.", MsgType::Confirmation, mbOK,
                       mrOk);
    select->ShowModal();
    EXPECT_EQ(param(3, "NAME"), "From Disk");
    EXPECT_EQ(captions()[3], "Continue"); // ... and the button keeps its caption
    EXPECT_FALSE(app().Terminated());
}

// Loft 2 keeps the template's layout, so the click must announce the conversion, upgrade the file
// and only then close the selection with mrOk. The name and the loft name end up in the main
// window's caption.
TEST_F(TSelectLoftTest, OpeningALoftUpgradesItAndNamesItInTheCaption) {
    prepare(2, {{"NAME", "Smith"}, {"LOFTNAME", "Skyline"}}, false);
    showSelection([this](TSelectLoft& s) {
        dialogs->expectPlainMessage(
            "Your data is about to be converted to the new format. This may take some time.");
        // PDJButton3 is the third button and so opens loft 2.
        QTest::mouseClick(s.PDJButton3, Qt::LeftButton);
    });
    EXPECT_EQ(select->ModalResult(), mrOk);
    EXPECT_EQ(main->CurrentLoft, "2");
    EXPECT_EQ(main->windowTitle(), "Corvane Loft V4.05 - Halvik Solutions - Lofts of Smith Skyline");
    EXPECT_TRUE(main->database1.Connected());
    EXPECT_EQ(main->database1.fileName(), loft(2));
    EXPECT_EQ(param(2, "ver"), "4.05");
}

// A null or empty password opens the loft without asking; only a set one brings the login window.
// The lofts are already upgraded, so no conversion prompt mixes with what is checked.
TEST_F(TSelectLoftTest, PasswordCases) {
    struct Case {
        const char* name;
        QVariant pw;
        bool asks;
    };
    for (const Case& c :
         {Case{"null", QVariant(), false}, {"empty", QString(""), false}, {"set", QString("Secret"), true}}) {
        SCOPED_TRACE(c.name);
        prepare(1, {{"pw", c.pw}, {"NAME", "Pat"}});
        showSelection([&](TSelectLoft& s) {
            // The login is queued only where it is due, so a round that should not ask has no
            // scripted window for it.
            if (c.asks)
                dialogs->expectForm<TLogin>([](TLogin& l) {
                    EXPECT_TRUE(l.pw->text().isEmpty());
                    QTest::keyClicks(l.pw, "secret"); // one letter in the other case
                    QTest::mouseClick(l.Button1, Qt::LeftButton);
                    EXPECT_EQ(l.ModalResult(), mrNone); // refused silently, the window stays
                    EXPECT_TRUE(l.pw->text().isEmpty());
                    // The refused attempt emptied the field, so the right password is typed from
                    // the start and not appended to the wrong one.
                    QTest::keyClicks(l.pw, "Secret");
                    QTest::keyClick(l.pw, Qt::Key_Return);
                    EXPECT_EQ(l.ModalResult(), mrOk);
                });
            QTest::mouseClick(s.PDJButton2, Qt::LeftButton);
        });
        // The caption ends in a space because no loft name follows the flyer's name.
        EXPECT_EQ(main->windowTitle(), "Corvane Loft V4.05 - Halvik Solutions - Lofts of Pat ");
        // An empty list proves that the refused password brought no message box.
        EXPECT_EQ(dialogs->messages(), QStringList{});
        EXPECT_FALSE(app().Terminated());
    }
}

TEST_F(TSelectLoftTest, PasswordFieldIsEmptyEachTimeItIsShown) {
    prepare(0, {{"pw", "abc"}});
    // Text left in the field from before must be gone when the window appears; otherwise it would
    // stand in front of what the flyer types.
    login->pw->setText("typed for another loft");
    showSelection([this](TSelectLoft& s) {
        dialogs->expectForm<TLogin>([](TLogin& l) {
            EXPECT_EQ(l.pw->text(), "");
            l.pw->setText("abc");
            l.Button1Click();
        });
        s.PDJButton5Click();
    });
    EXPECT_EQ(main->CurrentLoft, "0");
}

TEST_F(TSelectLoftTest, CancelInThePasswordWindowEndsWithoutUpgrading) {
    // The old version is written after the upgrade, so an upgrade begun on opening would change
    // it. Finding 3.00021 afterwards shows that the password is settled before the file is
    // converted.
    prepare(0, {{"pw", "abc"}, {"ver", "3.00021"}});
    main->setCaption("before");
    showSelection([this](TSelectLoft& s) {
        dialogs->expectForm<TLogin>([](TLogin& l) { QTest::mouseClick(l.Button2, Qt::LeftButton); });
        QTest::mouseClick(s.PDJButton1, Qt::LeftButton);
    });
    // Cancelling ends the program and does not return to the selection; the main window's caption
    // is still the one set above.
    EXPECT_TRUE(app().Terminated());
    EXPECT_EQ(param(0, "ver"), "3.00021");
    EXPECT_EQ(main->windowTitle(), "before");
    EXPECT_EQ(select->ModalResult(), mrCancel);
}

TEST_F(TSelectLoftTest, ThePasswordWindowHasNoOtherWayOut) {
    dialogs->expectForm<TLogin>(
        [](TLogin& l) {
            // Neither Escape nor close() may set a result. The window ends only through the
            // scripted mrOk, and the program goes on.
            QTest::keyClick(&l, Qt::Key_Escape);
            l.close();
            EXPECT_EQ(l.ModalResult(), mrNone);
            EXPECT_EQ(l.windowTitle(), "Login");
            EXPECT_EQ(l.pw->echoMode(), QLineEdit::Password);
        },
        mrOk);
    login->ShowModal();
    EXPECT_FALSE(app().Terminated());
}

TEST_F(TSelectLoftTest, ALoftThatCannotBeOpenedLeavesTheSelectionOpen) {
    showSelection([this](TSelectLoft& s) {
        // The file is removed after the probe has found it in order, so the failure meets the
        // button click and not the probe. The error leaves ModalResult at mrNone, and another loft
        // can still be chosen.
        QFile::remove(hostLoft(1));
        dialogs->expectMessage("", MsgType::Error, mbOK, mrOk);
        QTest::mouseClick(s.PDJButton2, Qt::LeftButton);
        EXPECT_EQ(s.ModalResult(), mrNone);
    });
}

// The selection shown while another program's restore has loft 0 set aside: it is not taken for
// damaged (nothing is repaired under the restore); the flyer is told a restore is running, and a
// loft button opens nothing meanwhile. Once the restore has ended, the loft opens with its result.
TEST_F(TSelectLoftTest, ARunningRestoreIsToldAndWaitedForNeverRepaired) {
    // The name tells the two versions of loft 0 apart: "Restored" goes into the folder the restore
    // reads from, then "Before" is written to the live loft.
    prepare(0, {{"NAME", "Restored"}});
    ASSERT_TRUE(QDir().mkpath(root.host("c:\\halvik\\corvane\\testbup")));
    ASSERT_TRUE(QFile::copy(hostLoft(0), root.host("c:\\halvik\\corvane\\testbup\\corvan0.mdb")));
    prepare(0, {{"NAME", "Before"}});
    // Plays the other program: it takes the restore lock, then stops at the step hook once loft 0
    // is set aside, the moment when the loft's file is not in its place. It reports 'p' at the
    // pause, 'y' for a finished restore and 'x' for a failure.
    OtherProgram restoring([](const OtherProgram::Pause& pause) {
        FileLock lock(InterruptedRuns::lockFile());
        if (!lock.tryLock())
            return 'x';
        SafetyCopies::setStepHook([&](const QString& step) {
            if (step == "set aside 0")
                pause('p');
        });
        SafetyCopies s;
        return s.putIn({"corvan0.mdb"}, "c:\\halvik\\corvane\\testbup\\") ? 'y' : 'x';
    });
    // Nothing may be shown before this report, or the selection could meet loft 0 still in its
    // place.
    ASSERT_EQ(restoring.report(), 'p');
    // The wait is shared by the whole test program, so the old value is kept and put back below.
    // At 0 the selection does not hold the test up while the restore stays paused.
    const int wait = OpenMark::restoreWait();
    OpenMark::setRestoreWait(0);
    const QString running = "A restore is running; try again when it ends.";
    expectSelection([&](TSelectLoft& s) {
        dialogs->expectMessage(running, MsgType::Warning, mbOK, mrOk);
        QTest::mouseClick(s.PDJButton1, Qt::LeftButton);
        EXPECT_EQ(s.ModalResult(), mrNone);
        EXPECT_FALSE(main->database1.Connected());
    }).expectMessage(running, MsgType::Warning, mbOK, mrOk); // the probe
    select->ShowModal();
    dialogs->verifyAllUsed();
    EXPECT_EQ(dialogs->messages(), QStringList({running, running}));
    // Recovery keeps a damaged loft under this name, so its absence shows that none was begun on
    // loft 0.
    EXPECT_FALSE(QFile::exists(root.host("c:\\halvik\\corvane\\corvan0.xxx")));
    OpenMark::setRestoreWait(wait);

    // Lets the paused restore run to its end, after which the same button opens the loft with the
    // restored name.
    ASSERT_TRUE(restoring.end());
    showSelection([&](TSelectLoft& s) { QTest::mouseClick(s.PDJButton1, Qt::LeftButton); });
    EXPECT_TRUE(main->database1.Connected());
    EXPECT_EQ(param(0, "NAME"), "Restored");
}

TEST_F(TSelectLoftTest, AnOldInstallsDatabaseTakesLoftZerosPlaceAndTheLiveFileIsKept) {
    // Both files carry a name, so the checks can tell which one ended up where: the old install's
    // file becomes loft 0, and the live one moves to corvan0.old.
    prepare(0, {{"NAME", "Live"}}, false);
    root.templateLoft("C:\\program files\\Halvik\\Corvane\\corvane.mdb");
    {
        Connection c;
        c.Open("C:\\program files\\Halvik\\Corvane\\corvane.mdb");
        c.ExecSQL("update params set NAME = 'Old Install'");
    }
    showSelection();
    EXPECT_EQ(captions()[0], "Old Install");
    // The old database must be gone from its former folder; left there, it would be found again at
    // the next showing.
    EXPECT_FALSE(QFile::exists(root.host("C:\\program files\\Halvik\\Corvane\\corvane.mdb")));
    Connection kept;
    kept.Open("C:\\Halvik\\Corvane\\corvan0.old");
    Query q(kept);
    q.setSQL("select NAME from params");
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), "Live");
}

// A loft from elsewhere holding a trigger that empties the pairs and the address book when a bird
// is saved: said when the lofts are shown, before any of it runs. No leaves the file as it is and
// the loft closed (its button asks again); Yes removes the code, and the records are all kept.
TEST_F(TSelectLoftTest, ALoftHoldingItsOwnCodeOpensOnlyOnceTheCodeIsRemoved) {
    // Upgraded beforehand, so that the only questions asked are about the trigger.
    prepare(1, {{"NAME", "Jones"}});
    {
        Connection c;
        c.Open(loft(1));
        c.ExecSQL("insert into PAIRS (season, COCK, HEN) values ('2024', 'GB-24-1', 'GB-24-2')");
        c.ExecSQL("insert into CONTACTDB (NAME) values ('Club secretary')");
        c.ExecScript("create trigger wipe after insert on BIRDS begin delete from PAIRS; delete from CONTACTDB; end");
    }
    // Taken after the connection has closed, to compare with the file once the first question was
    // answered No.
    const QByteArray before = contents(hostLoft(1));
    // The question counts lofts from 1, so "loft 2" is corvan1.mdb.
    const QString question = "Remove this code from loft 2? Your birds and other records are kept.";
    // Two questions are scripted for the same loft. The probe's is answered No, which leaves the
    // file unchanged and the button at "Continue"; the click then asks again and gets Yes.
    expectSelection([&](TSelectLoft& s) {
        EXPECT_EQ(captions()[1], "Continue");
        EXPECT_EQ(contents(hostLoft(1)), before);
        dialogs->expectMessage(question, MsgType::Warning, mbYesNo, mrYes);
        QTest::mouseClick(s.PDJButton2, Qt::LeftButton);
    }).expectMessage("trigger \"wipe\" on BIRDS", MsgType::Warning, mbYesNo, mrNo);
    select->ShowModal();
    EXPECT_EQ(select->ModalResult(), mrOk);
    EXPECT_EQ(main->database1.fileName(), loft(1));
    // Saving a bird is what would set the trigger off. One pair and one contact still present,
    // "1/1", prove that it is gone and that its removal cost no records.
    main->database1.ExecSQL("insert into BIRDS (prefix, ringyear, number) values ('GB', '24', '3')");
    Query q(main->database1);
    q.setSQL("select (select count(*) from PAIRS) || '/' || (select count(*) from CONTACTDB)");
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), "1/1");
}

} // namespace

namespace {

// 64 bytes overwritten in the middle of a loft: said when the loft is opened, before anything is
// written to it, then the choices of a loft that cannot be opened; the damaged file is kept byte for
// byte. The same loft whole opens without a word, and opening it writes nothing.
TEST_F(TSelectLoftTest, DamageInsideALoftIsSaidOnOpeningAndTheFileKeptAsItWas) {
    prepare(1, {{"NAME", "Jones"}});
    {
        Connection c;
        c.Open(loft(1));
        // One transaction covers all 1200 inserts; otherwise SQLite would commit each of them
        // separately.
        Transaction t(c);
        for (int i = 0; i < 600; ++i) {
            const QString number = QString::number(100000 + i);
            c.ExecSQL("insert into BIRDS (prefix, ringyear, number) values ('GB', '24', ?)", {number});
            c.ExecSQL("insert into racessheet (bird, season) values (?, '2024')", {"GB-24-" + number});
        }
        t.Commit();
    }
    // The intact bytes from which each round starts.
    const QByteArray whole = contents(hostLoft(1));
    // The first round damages nothing and serves as the control. The others overwrite records of
    // the named object, so damage has to be noticed in more than one place.
    for (const char* where : {"", "racessheet", "BIRDS_ring"}) {
        SCOPED_TRACE(where);
        {
            // Undoes the damage and the recovery attempt of the round before.
            QFile f(hostLoft(1));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(whole);
        }
        // A file kept by an earlier round could otherwise be mistaken for this round's.
        QFile::remove(root.host("C:\\Halvik\\Corvane\\corvan1.xxx"));
        if (*where)
            ASSERT_GT(DamagedPage::overwriteRecords(hostLoft(1), where), 0);
        // Read after the overwriting, so this is the damaged state that must be kept.
        const QByteArray before = contents(hostLoft(1));
        QFile::remove(root.host("C:\\Halvik\\Corvane\\backup\\corvan1.mdb")); // no copy to recover from
        showSelection([&](TSelectLoft& s) {
            // The probe does not notice this damage, since it still reads the name. The warning
            // therefore has to come from the click.
            EXPECT_EQ(captions()[1], "Jones"); // the names are read as before
            if (*where)
                dialogs->expectMessage("The loft C:\\Halvik\\Corvane\\corvan1.mdb is damaged", MsgType::Warning,
                                       mbOK, mrOk)
                    .expectMessage("Unable to connect to database 1", MsgType::Warning, mbOK, mrOk)
                    .expectMessage("has failed.", MsgType::Warning, mbYesNo, mrNo);
            QTest::mouseClick(s.PDJButton2, Qt::LeftButton);
            dialogs->verifyAllUsed();
            // A damaged loft leaves the selection open after the failed recovery is answered No;
            // the whole one closes it with mrOk.
            EXPECT_EQ(s.ModalResult(), *where ? mrNone : mrOk);
        });
        if (*where) {
            // Equality with the bytes taken before the showing proves that nothing was written to
            // the loft before it was set aside.
            EXPECT_TRUE(contents(root.host("C:\\Halvik\\Corvane\\corvan1.xxx")) == before);
            EXPECT_FALSE(main->database1.Connected());
        } else {
            EXPECT_TRUE(main->database1.Connected());
            // Closed first, so that anything the connection still had to write would show in the
            // comparison.
            main->database1.Close();
            EXPECT_TRUE(contents(hostLoft(1)) == before);
        }
    }
}

} // namespace
