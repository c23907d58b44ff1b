#include "Application.h"
#include "Connection.h"
#include "FileOps.h"
#include "LoftWriter.h"
#include "Paths.h"
#include "Query.h"
#include "Startup.h"
#include "TAboutBox.h"
#include "TBackupfrm.h"
#include "TEditPigeon.h"
#include "TOffice97Button.h"
#include "TPDJButton.h"
#include "TSelectLoft.h"
#include "TempRoot.h"
#include "Tmainform.h"
#include "UiSession.h"
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The road through the windows: a backup from the main window, a loft and its recovery copy
// damaged, the loft put back from the archive at the next start.
class BackupRoadTest : public UiTest {
protected:
    void SetUp() override {
        FileOps::setSyncToDisk(false);
        for (int n = 0; n < 4; ++n) {
            root.templateLoft(loft(n));
            Connection c;
            c.Open(loft(n));
            c.ExecSQL("update params set NAME = ?", {QStringLiteral("Flyer %1").arg(n)});
        }
    }
    void TearDown() override {
        UiTest::TearDown();
        FileOps::setSyncToDisk(true);
    }
    static QString loft(int n) { return Paths::loftFile(QString::number(n)); }
    QString hostLoft(int n) const { return root.host(loft(n)); }
    QString recoveryCopy(int n) const {
        return root.host(QStringLiteral("C:\\Halvik\\Corvane\\backup\\corvan%1.mdb").arg(n));
    }
    static QByteArray bytes(const QString& hostPath) {
        QFile f(hostPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // A fault of the disk: the file's bytes are lost, its date stays.
    static void damage(const QString& hostPath) {
        const QDateTime written = QFileInfo(hostPath).lastModified();
        QFile f(hostPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, '\x7f'));
        f.flush();
        f.setFileTime(written, QFileDevice::FileModificationTime);
    }
    static void chooseDriveC(TBackupfrm& b) {
        b.DriveComboBox1->setCurrentIndex(b.DriveComboBox1->findText("c:"));
    }

    // A start of the program, up to the main window with loft open on database1.
    Tmainform* start(int open) {
        app().clear();
        Startup::createWindows();
        auto* main = app().form<Tmainform>();
        main->database1.Open(loft(open));
        main->CurrentLoft = QString::number(open);
        main->enableEntries();
        return main;
    }
    // Backup and Restore from the Utilities panel, backing up to drive C:.
    void backUp(Tmainform* main) {
        dialogs
            ->expectForm<TBackupfrm>([](TBackupfrm& b) {
                chooseDriveC(b);
                b.PDJButton7->click();
                b.PDJButton1->click();
            })
            .expectMessage("Creation of backup sucessful. Now testing backup can be restored", mrOk)
            .expectMessage("Backup sucessful.", mrOk);
        main->Off97Button10->Click();
        dialogs->verifyAllUsed();
    }

    // Backup and Restore from the Utilities panel, restoring from drive C:; the loft selection
    // that follows is looked at by selection and left.
    void restoreFromMenu(Tmainform* main, const std::function<void(TSelectLoft&)>& selection) {
        dialogs
            ->expectForm<TBackupfrm>([](TBackupfrm& b) {
                chooseDriveC(b);
                b.PDJButton4->click();
                b.PDJButton1->click();
            })
            .expectMessage("Are you sure you want to restore this backup??", MsgType::Warning, mbYesNo, mrYes)
            .expectPlainMessage("Restore successfully completed, 4 files of 4 restored")
            .expectForm<TSelectLoft>(selection, mrCancel);
        main->Off97Button10->Click();
    }

    TempRoot root;
};

TEST_F(BackupRoadTest, BackUpDamageAndRecoverFromDiskAtTheNextStart) {
    Tmainform* main = start(1);
    backUp(main);
    EXPECT_EQ(main->database1.fileName(), loft(1)); // back on the loft that was open
    const QByteArray archived = bytes(hostLoft(1));
    ASSERT_EQ(bytes(recoveryCopy(1)), archived);

    // Loft 1 is damaged and so is its recovery copy; the program ends and starts again.
    damage(hostLoft(1));
    damage(recoveryCopy(1));
    main = start(0);
    main->database1.Close();

    dialogs
        ->expectForm<TSelectLoft>([](TSelectLoft& s) { EXPECT_EQ(s.PDJButton2->text(), "Continue"); },
                                  mrCancel) // keeps its caption
        .expectMessage("Unable to connect to database 1Attempting automatic recovery", mrOk)
        .expectMessage("Automatic recovery of database1 has failed.", MsgType::Warning, mbYesNo, mrYes)
        .expectForm<TBackupfrm>([](TBackupfrm& b) {
            EXPECT_TRUE(b.StartupRecovery);
            chooseDriveC(b);
            b.PDJButton4->click(); // closes the window when the lofts are restored
        })
        .expectMessage("Recovery of database1 from disk has been successful.", MsgType::Confirmation, mbOK,
                       mrOk);
    main->FormActivate();

    EXPECT_EQ(bytes(hostLoft(1)), archived);
    EXPECT_EQ(bytes(recoveryCopy(1)), archived);
    EXPECT_EQ(bytes(root.host("C:\\Halvik\\Corvane\\corvan1.xxx")), QByteArray(4096, '\x7f'));
    EXPECT_FALSE(app().Terminated());
}

TEST_F(BackupRoadTest, FailedRecoveryFromDiskProbesTheOtherLoftsThenEnds) {
    Tmainform* main = start(0);
    {
        Connection c; // a recovery copy without birds would not count as one
        c.Open(loft(2));
        c.ExecSQL("insert into BIRDS (prefix, ringyear, number) values ('GB', '24', '1')");
    }
    backUp(main);
    QFile::remove(root.host("c:\\backup.bck")); // the archive is gone too
    damage(hostLoft(0));
    damage(recoveryCopy(0));
    damage(hostLoft(2)); // its recovery copy is good
    main = start(3);
    main->database1.Close();

    dialogs->expectForm<TSelectLoft>({}, mrCancel)
        .expectMessage("Unable to connect to database 0", mrOk)
        .expectMessage("Automatic recovery of database0 has failed.", mrYes)
        .expectForm<TBackupfrm>([](TBackupfrm& b) {
            chooseDriveC(b);
            b.PDJButton4->click();
            b.PDJButton1->click(); // the flyer gives up
        })
        .expectPlainMessage("Restore failed or user has canceled")
        .expectMessage("Recovery of database0 from disk has failed.\r\n\r\nCorvane Loft will now close.",
                       mrOk)
        .expectMessage("Unable to connect to database 2", mrOk)
        .expectMessage("Automatic recovery of database2 has been successful.", mrOk);
    main->FormActivate();
    EXPECT_TRUE(app().Terminated());
}

TEST_F(BackupRoadTest, RestoreFromTheMenuIsFollowedByTheLoftSelection) {
    Tmainform* main = start(2);
    backUp(main);
    const QByteArray archived = bytes(hostLoft(2));
    {
        Connection c;
        c.Open(loft(2));
        c.ExecSQL("update params set NAME = 'Changed'");
    }
    restoreFromMenu(main, [](TSelectLoft& s) { EXPECT_EQ(s.PDJButton3->text(), "Flyer 2"); });
    EXPECT_TRUE(main->RestoreDone);
    EXPECT_EQ(bytes(hostLoft(2)), archived);
}

// The register was shown on loft 0 before the restore: the program's own connection is closed
// first, so the loft is not taken for one in use by another program, and the restore succeeds.
TEST_F(BackupRoadTest, RestoreAfterTheRegisterWasShown) {
    QFile::remove(hostLoft(0));
    root.upgradedLoft(loft(0));
    {
        Connection c;
        c.Open(loft(0));
        c.ExecSQL("update params set NAME = 'Flyer 0'");
        for (int i = 1; i <= 120; ++i)
            c.ExecSQL("insert into BIRDS (prefix, ringyear, number, status) values ('GB', '24', ?, '1')",
                      {i});
    }
    Tmainform* main = start(0);
    backUp(main);
    const QByteArray archived = bytes(hostLoft(0));
    // No waiting for a lock: one the program still held itself would refuse the restore at once.
    NoBusyWait noWait;
    main->database1.Open(loft(0));
    main->database1.ExecSQL("update params set NAME = 'Changed'");
    dialogs->expectForm<TEditPigeon>([](TEditPigeon& r) { EXPECT_GE(r.Query1->RecordCount(), 120); });
    main->rButton1->click();
    restoreFromMenu(main, [](TSelectLoft& s) { EXPECT_EQ(s.PDJButton1->text(), "Flyer 0"); });
    EXPECT_TRUE(main->RestoreDone);
    EXPECT_EQ(bytes(hostLoft(0)), archived);
}

TEST_F(BackupRoadTest, ExitWithBackupBacksUpThenEnds) {
    Tmainform* main = start(1);
    dialogs->expectMessage("Are you sure you want to exit?", mrYes)
        .expectMessage("Backup data before exiting?", MsgType::Warning, mbYesNo, mrYes)
        .expectForm<TBackupfrm>([](TBackupfrm& b) {
            EXPECT_FALSE(b.StartupRecovery);
            chooseDriveC(b);
            b.PDJButton7->click();
            b.PDJButton1->click();
        })
        .expectMessage("Creation of backup sucessful. Now testing backup can be restored", mrOk)
        .expectMessage("Backup sucessful.", mrOk);
    main->rbutton5Click();
    EXPECT_TRUE(QFile::exists(root.host("c:\\backup.bck")));
    EXPECT_EQ(bytes(recoveryCopy(1)), bytes(hostLoft(1)));
    EXPECT_FALSE(main->database1.Connected());
    EXPECT_TRUE(app().Terminated());
}

} // namespace
