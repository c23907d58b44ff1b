#include "ArchiveParser.h"
#include "DatabaseCopy.h"
#include "Transaction.h"
#include "BackupNames.h"
#include "BackupWindowFixture.h"
#include "ESheetTmainform.h"
#include "EntrySheetLoft.h"
#include "FileLock.h"
#include "FullDisk.h"
#include "InterruptedRuns.h"
#include "LoftCopies.h"
#include "LoftWriter.h"
#include "LoggingDialogs.h"
#include "OtherProgram.h"
#include "Query.h"
#include "ReportDocument.h"
#include "ReportOutput.h"
#include "TPDJButton.h"
#include <QApplication>
#include <QMap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QtEndian>
#include <csignal>
#include <functional>
#include <optional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What the windows said when `run` ran in a child with a mount table of its own, which `mount` sets
// up (a small or read-only disk, without touching the machine's); nothing where no such mount can
// be made here.
std::optional<QStringList> saidInOwnMounts(const std::function<bool()>& mount,
                                           const std::function<QStringList()>& run) {
    int said[2];
    if (::pipe(said) != 0)
        return QStringList();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(said[0]);
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            !mount())
            _exit(77);
        const QByteArray out = run().join(QChar(0x1e)).toUtf8();
        (void)!::write(said[1], out.constData(), out.size());
        _exit(0);
    }
    ::close(said[1]);
    QByteArray out;
    char buf[4096];
    for (ssize_t n; (n = ::read(said[0], buf, sizeof buf)) > 0;)
        out.append(buf, n);
    ::close(said[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        return std::nullopt;
    return QString::fromUtf8(out).split(QChar(0x1e));
}

const QString Creation = "Creation of backup sucessful. Now testing backup can be restored";
const QString Faulty = "Backup has failed, this backup disk is probably faulty and should be replaced";
const QString RestoreFailed = "Restore failed or user has canceled, data has not been restored.";
const QString AreYouSure = "Are you sure you want to restore this backup??";

// What the window gives back after every run, good or bad.
void expectIdle(const TBackupfrm& f) {
    EXPECT_FALSE(f.Busy());
    EXPECT_FALSE(f.Restoring);
    EXPECT_TRUE(f.PDJButton7->isEnabled());
    EXPECT_TRUE(f.PDJButton4->isEnabled());
    EXPECT_TRUE(f.PDJButton1->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

using TBackupfrmTest = BackupWindowTest;

TEST_F(TBackupfrmTest, ShowingPreparesFoldersAndListsTheDrives) {
    QDir().mkpath(root.path() + "/a");
    QDir().mkpath(root.path() + "/media/STICK");
    QFile::link(root.path() + "/media/STICK", root.path() + "/e");
    form->Restoring = true;
    form->ProgressBar1->setValue(40);
    form->FormShow();
    EXPECT_TRUE(FileOps::directoryExists("c:\\halvik\\corvane\\testbup"));
    EXPECT_TRUE(FileOps::directoryExists("c:\\halvik\\corvane\\backup"));
    QStringList items;
    for (int i = 0; i < form->DriveComboBox1->count(); ++i)
        items << form->DriveComboBox1->itemText(i);
    EXPECT_EQ(items, QStringList({"a:", "c:", "e: [STICK]"}));
    EXPECT_EQ(form->DriveComboBox1->currentIndex(), 0);
    EXPECT_EQ(form->ProgressBar1->value(), 0);
    EXPECT_FALSE(form->Restoring);
    EXPECT_EQ(form->windowTitle(), "Backup/Restore");
    EXPECT_TRUE(form->Memo1->isHidden());
    EXPECT_EQ(form->Memo1->toPlainText(), "c:\\halvik\\corvane\\*.mdb");
}

TEST_F(TBackupfrmTest, BackupToDriveCProvesTheArchiveAndRefreshesTheRecoveryCopies) {
    write(host("c:\\halvik\\corvane\\backup\\corvan1.mdb"), "an old recovery copy");
    main->database1.Open(loft(2)); // the exit question backs up with the loft open
    const auto before = lofts();

    bool busyDuringRun = false;
    dialogs->onPrompt = [&](const QString& text) {
        if (text == Creation)
            busyDuringRun = form->Busy() && !form->PDJButton1->isEnabled() && !main->database1.Connected();
    };
    dialogs->expectMessage(Creation, MsgType::Information, mbOK, mrOk)
        .expectMessage("Backup sucessful.", MsgType::Information, mbOK, mrOk);
    form->PDJButton7->click();

    EXPECT_TRUE(busyDuringRun);
    EXPECT_EQ(form->SaveDialog.FileName, "c:\\backup.bck");
    EXPECT_EQ(form->BackupFile1.MaxSize(), 0);
    EXPECT_TRUE(QFile::exists(host("c:\\backup.bck")));
    EXPECT_FALSE(QFile::exists(host("c:\\backup.002")));
    EXPECT_EQ(copiesIn("c:\\halvik\\corvane\\testbup\\"), before);
    EXPECT_EQ(copiesIn("c:\\halvik\\corvane\\backup\\"), before);
    EXPECT_EQ(lofts(), before);
    EXPECT_EQ(form->BackupFile1.FileCount(), 4);
    EXPECT_GT(form->ProgressBar1->value(), 0);
    EXPECT_TRUE(main->database1.Connected());
    EXPECT_EQ(main->database1.fileName(), loft(2));
    EXPECT_FALSE(main->RestoreDone);
    expectIdle(*form);
}

TEST_F(TBackupfrmTest, BackupFromTheMenuLeavesTheClosedConnectionToTheMainWindow) {
    backupToC();
    EXPECT_FALSE(main->database1.Connected());
    expectIdle(*form);
}

TEST_F(TBackupfrmTest, BackupWhoseTestCopyDoesNotOpenKeepsTheOldRecoveryCopies) {
    write(hostLoft(3), QByteArray(5000, 'x')); // loft 3 is no database: its test copy cannot open
    write(host("c:\\halvik\\corvane\\backup\\corvan0.mdb"), "recovery copy 0");
    dialogs->expectMessage(Creation, mrOk).expectMessage(Faulty, MsgType::Warning, mbOK, mrOk);
    form->PDJButton7->click();
    EXPECT_EQ(bytes(host("c:\\halvik\\corvane\\backup\\corvan0.mdb")), "recovery copy 0");
    EXPECT_FALSE(QFile::exists(host("c:\\halvik\\corvane\\backup\\corvan3.mdb")));
    EXPECT_EQ(dialogs->messages().last(), Faulty); // no success after it
    expectIdle(*form);
}

// Another program saving birds to a loft all the time, each save one transaction (a BIRDS row and
// its two sheet rows), until the test ends it.
class SavingLoop {
public:
    explicit SavingLoop(const QString& loft) {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        std::fflush(nullptr);
        m_child = ::fork();
        if (m_child == 0) {
            ::close(ready[0]);
            try {
                Connection c;
                c.Open(loft);
                for (int i = 0;; ++i) {
                    try {
                        Transaction t(c);
                        c.ExecSQL("insert into BIRDS (prefix, ringyear, number, notes) values ('GB', '24', ?, "
                                  "randomblob(300))",
                                  {i});
                        c.ExecSQL("insert into sheet (bird, note) values (?, randomblob(200))", {i});
                        c.ExecSQL("insert into sheet (bird, note) values (?, randomblob(200))", {i});
                        t.Commit();
                    } catch (const CorvaneError&) {
                        // held by the backup past the wait: the next save tries again
                    }
                    if (i == 0)
                        (void)!::write(ready[1], "y", 1);
                    ::usleep(2000); // hundreds of saves a second, far beyond a flyer's pace
                }
            } catch (...) {
            }
            _exit(1);
        }
        ::close(ready[1]);
        char c = 0;
        m_started = m_child > 0 && ::read(ready[0], &c, 1) == 1;
        ::close(ready[0]);
    }
    ~SavingLoop() {
        if (m_child > 0) {
            ::kill(m_child, SIGKILL);
            ::waitpid(m_child, nullptr, 0);
        }
    }
    SavingLoop(const SavingLoop&) = delete;
    SavingLoop& operator=(const SavingLoop&) = delete;
    bool started() const { return m_started; }

private:
    pid_t m_child = -1;
    bool m_started = false;
};

// Each archive holds loft 0 as one moment between two saves left it: the copy restored from it is
// whole and holds both sheet rows of every bird, whatever the other program wrote meanwhile.
TEST_F(TBackupfrmTest, BackupWhileAnotherProgramSavesHoldsWholeLofts) {
    exec(0, "create table sheet (bird text, note blob)");
    pad(0, 3000000);
    SavingLoop saving(loft(0));
    ASSERT_TRUE(saving.started());
    for (int run = 0; run < 4; ++run) {
        SCOPED_TRACE(run);
        backupToC();
        const QString copy = host("c:\\halvik\\corvane\\backup\\corvan0.mdb");
        const DatabaseCopy::Check check = DatabaseCopy::check(copy);
        ASSERT_TRUE(check.whole()) << check.problem.toStdString();
        EXPECT_GT(check.rows.value("BIRDS"), 0);
        EXPECT_EQ(check.rows.value("sheet"), 2 * check.rows.value("BIRDS"));
    }
    expectIdle(*form);
}

// A loft holding a trigger from elsewhere (the flyer declined to remove it) is no faulty disk: it is
// backed up and restored as it is, and after the restore loft 0 stays closed, so that the loft
// selection asks about its code before anything can run it.
TEST_F(TBackupfrmTest, LoftHoldingCodeFromElsewhereIsBackedUpAndRestoredAsItIs) {
    exec(0, "create trigger wipe after insert on BIRDS begin delete from CONTACTDB; end");
    exec(2, "create view everything as select * from BIRDS");
    backupToC();
    const auto archived = lofts();
    EXPECT_EQ(copiesIn("c:\\halvik\\corvane\\backup\\"), archived);

    write(hostLoft(0), archived[3]);
    exec(1, "update params set NAME = 'Changed 1'");
    dialogs->expectMessage(AreYouSure, mrYes).expectPlainMessage("Restore successfully completed, 4 files of 4 restored");
    form->PDJButton4->click();
    dialogs->verifyAllUsed();
    EXPECT_EQ(lofts(), archived);
    EXPECT_TRUE(main->RestoreDone);
    EXPECT_FALSE(main->database1.Connected());
    expectIdle(*form);
}

// The disk holding the lofts fills during the test restore (a small disk mounted over testbup\ in a
// child with a mount table of its own): the flyer is told which file could not be written and why,
// and that the backup disk is not at fault; nothing is called good and backup\ stays as it was.
TEST_F(TBackupfrmTest, TestRestoreOnAFullDiskIsNotBlamedOnTheBackupDisk) {
    write(host("c:\\halvik\\corvane\\backup\\corvan0.mdb"), "recovery copy 0");
    const QByteArray testbup = QFile::encodeName(host("c:\\halvik\\corvane\\testbup"));
    const qsizetype before = dialogs->messages().size();
    const auto said = saidInOwnMounts(
        [&] { return ::mount("tmpfs", testbup.constData(), "tmpfs", 0, "size=64k") == 0; },
        [&] {
            dialogs->expectMessage("", mrOk).expectMessage("", mrOk).expectMessage("", mrOk);
            form->PDJButton7->click();
            return dialogs->messages().mid(before);
        });
    if (!said)
        GTEST_SKIP() << "no small disk can be mounted here";
    const QStringList& got = *said;
    ASSERT_EQ(got.size(), 3) << got.join('|').toStdString();
    EXPECT_EQ(got[0], Creation);
    EXPECT_TRUE(got[1].startsWith("Cannot read file. Cannot write the file c:\\halvik\\corvane\\testbup\\corvan") &&
                got[1].endsWith(".mdb: No space left on device"))
        << got[1].toStdString();
    EXPECT_EQ(got[2], "Backup has failed: it could not be tested, because its files could not be written into "
                      "c:\\halvik\\corvane\\testbup (see the message before). The backup disk is not at fault. The "
                      "recovery copies have not been changed. Make room on that disk, or allow changes to that "
                      "folder, then back up again.");
    EXPECT_EQ(bytes(host("c:\\halvik\\corvane\\backup\\corvan0.mdb")), "recovery copy 0");
}

// A loft another program holds for a save past the wait cannot be copied whole now: the backup says
// so, naming it, and calls nothing good. A save killed half-way is played back first: the archive
// holds the loft as it was before that save.
TEST_F(TBackupfrmTest, LoftHeldOrLeftHalfSavedByAnotherProgram) {
    NoBusyWait noWait;
    {
        LoftWriter writer(loft(1));
        ASSERT_TRUE(writer.started());
        dialogs->expectMessage("Cannot read file. Cannot copy the database \"c:\\halvik\\corvane\\corvan1.mdb\": "
                               "The loft is in use by another program. Try again when it has finished.",
                               MsgType::Error, mbOK, mrOk)
            .expectMessage("Backup has failed or user has cancelled.", MsgType::Warning, mbOK, mrOk);
        form->PDJButton7->click();
        dialogs->verifyAllUsed();
        EXPECT_FALSE(QFile::exists(host("c:\\backup.bck")));
        EXPECT_FALSE(QFile::exists(host("c:\\halvik\\corvane\\backup\\corvan1.mdb")));
        expectIdle(*form);
        writer.kill();
    }
    ASSERT_TRUE(QFile::exists(hostLoft(1) + "-journal"));
    backupToC();
    EXPECT_EQ(wholeLoftName("c:\\halvik\\corvane\\backup\\corvan1.mdb"), "Flyer 1");
}

// A backup whose test restore does not give back the lofts as they were taken is no success, and
// the recovery copies stay as they were; the flyer is told which loft and what is wrong with it.
TEST_F(TBackupfrmTest, TestRestoreThatIsNotWholeIsNoSuccess) {
    struct Case {
        const char* name;
        std::function<void()> before;     // the lofts before the backup
        std::function<void()> atTest;     // what the disk does to the archive before its test
        QString says;
    };
    QByteArray other; // an archive of other lofts, to stand for a disk that gives back other bytes
    const auto archiveOf = [&](const std::function<void()>& change) {
        const auto good = lofts();
        change();
        TBackupFile b;
        ASSERT_TRUE(b.Backup({"c:\\halvik\\corvane\\*.mdb"}, "c:\\other.bck"));
        other = bytes(host("c:\\other.bck"));
        for (int n = 0; n < 4; ++n)
            write(hostLoft(n), good[n]);
    };
    const auto swapArchive = [&] { write(host("c:\\backup.bck"), other); };
    const Case cases[] = {
        {"archive gives back a damaged loft", [&] { archiveOf([&] { breakIndex(1); }); }, swapArchive,
         "Backup has failed: the copy of the loft c:\\halvik\\corvane\\corvan1.mdb restored from this backup is "
         "damaged (row 1 missing from index torn_v"},
        {"archive gives back a loft short of a bird",
         [&] {
             archiveOf([] {});
             exec(3, "insert into BIRDS (prefix, ringyear, number) values ('GB', '24', '1')");
         },
         swapArchive,
         "Backup has failed: the copy of the loft c:\\halvik\\corvane\\corvan3.mdb restored from this backup does "
         "not hold what was backed up (BIRDS: 0 rows where the loft held 1)."},
        {"the loft itself is damaged", [&] { breakIndex(2); }, [] {},
         "Backup has failed: the loft c:\\halvik\\corvane\\corvan2.mdb itself is damaged (row 1 missing from "
         "index torn_v"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int n = 0; n < 4; ++n)
            write(host(QStringLiteral("c:\\halvik\\corvane\\backup\\corvan%1.mdb").arg(n)), "old copy");
        c.before();
        dialogs->onPrompt = [&](const QString& text) {
            if (text == Creation)
                c.atTest();
        };
        dialogs->expectMessage(Creation, mrOk).expectMessage(c.says, MsgType::Warning, mbOK, mrOk);
        form->PDJButton7->click();
        dialogs->verifyAllUsed();
        dialogs->onPrompt = nullptr;
        EXPECT_FALSE(dialogs->messages().contains("Backup sucessful."));
        EXPECT_EQ(copiesIn("c:\\halvik\\corvane\\backup\\"), std::vector<QByteArray>(4, "old copy"));
        expectIdle(*form);
        // Each case starts from sound lofts.
        for (int n = 0; n < 4; ++n) {
            QFile::remove(hostLoft(n));
            root.templateLoft(loft(n));
        }
    }
}

// Each loft's copy is checked while the archive is written, and that verdict stands for a loft the
// test restore gives back with the same bytes: a sound copy and a damaged one are told apart, and
// the digest is of the very bytes restored.
TEST_F(TBackupfrmTest, CopiesAreCheckedWhileTheArchiveIsWritten) {
    breakIndex(2);
    TBackupFile b;
    ASSERT_TRUE(b.Backup({"c:\\halvik\\corvane\\*.mdb"}, "c:\\checked.bck"));
    ASSERT_TRUE(b.Restore("c:\\checked.bck", "c:\\restored\\"));
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        const QString stored = BackupNames::qualify(loft(n));
        ASSERT_TRUE(b.DatabaseChecks().contains(stored));
        const DatabaseCopy::Checked& c = b.DatabaseChecks()[stored];
        EXPECT_EQ(c.check.whole(), n != 2) << qPrintable(c.check.problem);
        EXPECT_EQ(c.digest, DatabaseCopy::digest(host(QStringLiteral("c:\\restored\\corvan%1.mdb").arg(n))));
        if (n != 2)
            EXPECT_EQ(c.check.rows, b.DatabaseRows()[stored]);
    }
}

// The last good archive is what the recovery from disk needs; a new one that fails its test, or
// ends in an error, must not take its place. One that passes does.
TEST_F(TBackupfrmTest, OnlyAProvenArchiveReplacesTheLastGoodOne) {
    backupToC();
    const QByteArray good = bytes(host("c:\\backup.bck"));
    const auto goodLofts = lofts();

    write(hostLoft(3), QByteArray(5000, 'x')); // damaged since: its test copy cannot open
    dialogs->expectMessage(Creation, mrOk).expectMessage(Faulty, MsgType::Warning, mbOK, mrOk);
    form->PDJButton7->click();
    dialogs->verifyAllUsed();
    EXPECT_EQ(bytes(host("c:\\backup.bck")), good);
    expectIdle(*form);

    // A new archive the test restore cannot read at all ends the run with an error.
    dialogs->onPrompt = [&](const QString& text) {
        if (text == Creation)
            write(host("c:\\backup.bck"), "xy");
    };
    dialogs->expectMessage(Creation, mrOk).expectMessage("Cannot read archive", MsgType::Error, mbOK, mrOk);
    form->PDJButton7->click();
    dialogs->verifyAllUsed();
    dialogs->onPrompt = nullptr;
    EXPECT_EQ(bytes(host("c:\\backup.bck")), good);
    expectIdle(*form);

    write(hostLoft(3), goodLofts[3]);
    exec(1, "update params set NAME = 'changed'");
    backupToC();
    EXPECT_NE(bytes(host("c:\\backup.bck")), good);
}

TEST_F(TBackupfrmTest, RecoveryCopiesThatCannotBeRefreshedAreReportedInsteadOfSuccess) {
    for (int n : {0, 1, 3})
        write(host(QStringLiteral("c:\\halvik\\corvane\\backup\\corvan%1.mdb").arg(n)), "old copy");
    QDir().mkpath(host("c:\\halvik\\corvane\\backup\\corvan2.mdb")); // a folder in the way
    const auto before = lofts();
    dialogs->expectMessage(Creation, mrOk)
        .expectMessage("The backup is good, but the recovery copies in c:\\halvik\\corvane\\backup could "
                       "not be brought up to date.",
                       MsgType::Warning, mbOK, mrOk);
    form->PDJButton7->click();
    EXPECT_FALSE(dialogs->messages().contains("Backup sucessful."));
    // Each recovery copy is either the old one or the new one whole, never a part of either.
    const auto copies = copiesIn("c:\\halvik\\corvane\\backup\\");
    for (int n : {0, 1, 3})
        EXPECT_TRUE(copies[n] == "old copy" || copies[n] == before[n]) << n;
    EXPECT_TRUE(QFileInfo(host("c:\\halvik\\corvane\\backup\\corvan2.mdb")).isDir());
    EXPECT_TRUE(QFile::exists(host("c:\\backup.bck"))); // the proven archive stays
    EXPECT_EQ(lofts(), before);
    expectIdle(*form);
}

TEST_F(TBackupfrmTest, BackupThatCannotWriteItsArchiveSaysSo) {
    QDir().mkpath(host("c:\\backup.bck")); // a folder where the archive should go
    dialogs->expectMessage("Cannot write to archive", MsgType::Error, mbOK, mrOk)
        .expectMessage("Backup has failed or user has cancelled.", MsgType::Warning, mbOK, mrOk);
    form->PDJButton7->click();
    EXPECT_FALSE(FileOps::exists("c:\\halvik\\corvane\\backup\\corvan0.mdb"));
    expectIdle(*form);
}

TEST_F(TBackupfrmTest, ProgressBarStepsOncePerReportAndStaysFull) {
    bool cont = true;
    for (int i = 0; i < 99; ++i)
        form->BackupFile1Progress(form->BackupFile1, "x", 0, cont);
    EXPECT_EQ(form->ProgressBar1->value(), 99);
    for (int i = 0; i < 30; ++i)
        form->BackupFile1Progress(form->BackupFile1, "x", 3, cont);
    EXPECT_EQ(form->ProgressBar1->value(), 100);
    EXPECT_TRUE(cont);
}

// Restores over the lofts of a backup made now, after the lofts have changed since.
class RestoreTest : public BackupWindowTest {
protected:
    void SetUp() override {
        BackupWindowTest::SetUp();
        backupToC();
        archived = lofts();
        for (int n = 0; n < 4; ++n)
            exec(n, "update params set NAME = ?", {QStringLiteral("Changed %1").arg(n)});
        changed = lofts();
    }
    std::vector<QByteArray> archived, changed;
};

TEST_F(RestoreTest, RestorePutsTheArchivedLoftsBackAndKeepsSafetyCopies) {
    write(host("c:\\halvik\\corvane\\corvan.mdw"), "a safety copy of an earlier restore");
    dialogs->expectMessage(AreYouSure, MsgType::Warning, mbYesNo, mrYes)
        .expectPlainMessage("Restore successfully completed, 4 files of 4 restored");
    form->PDJButton4->click();
    EXPECT_EQ(dialogs->messages().last(), "Restore successfully completed, 4 files of 4 restored");
    EXPECT_EQ(lofts(), archived);
    EXPECT_EQ(bytes(host("c:\\halvik\\corvane\\corvan.mdw")), changed[0]);
    EXPECT_EQ(bytes(host("c:\\halvik\\corvane\\corvan.mdx")), changed[1]);
    EXPECT_EQ(bytes(host("c:\\halvik\\corvane\\corvan.mdy")), changed[2]);
    EXPECT_EQ(bytes(host("c:\\halvik\\corvane\\corvan.mdz")), changed[3]);
    EXPECT_TRUE(main->RestoreDone);
    EXPECT_TRUE(main->database1.Connected());
    EXPECT_EQ(main->database1.fileName().toLower(), loft(0).toLower());
    expectIdle(*form);
}

TEST_F(RestoreTest, DeclinedRestoreChangesNothing) {
    main->database1.Open(loft(1));
    dialogs->expectMessage(AreYouSure, mrNo);
    form->PDJButton4->click();
    EXPECT_EQ(lofts(), changed);
    EXPECT_FALSE(QFile::exists(host("c:\\halvik\\corvane\\corvan.mdw")));
    EXPECT_EQ(main->database1.fileName(), loft(1));
    EXPECT_FALSE(main->RestoreDone);
    expectIdle(*form);
}

// A loft folder the flyer may not write in (a read-only mount; as root chmod stops nothing): the
// backup and the restore say why they cannot run, never that another program runs one, and change
// nothing. The window runs in a child with a mount table of its own.
TEST_F(RestoreTest, ReadOnlyLoftFolderIsSaidAsSuch) {
    const QByteArray folder = QFile::encodeName(host("c:\\halvik\\corvane"));
    const QByteArray archive = bytes(host("c:\\backup.bck"));
    const qsizetype before = dialogs->messages().size();
    const auto said = saidInOwnMounts(
        [&] {
            return ::mount(folder.constData(), folder.constData(), nullptr, MS_BIND, nullptr) == 0 &&
                   ::mount(nullptr, folder.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        },
        [&] {
            dialogs->expectMessage("", mrOk).expectMessage("", mrOk); // any words: the parent checks them
            form->PDJButton7->click();
            form->PDJButton4->click();
            return dialogs->messages().mid(before);
        });
    if (!said)
        GTEST_SKIP() << "no read-only mount can be made here";
    const QString readOnly = "Corvane may not write in the folder c:\\halvik\\corvane\\: it is read-only, so no "
                             "backup or restore can run. Allow changes to that folder (or ask whoever looks after "
                             "this computer), then try again.";
    EXPECT_EQ(*said, QStringList({readOnly, readOnly}));
    EXPECT_EQ(lofts(), changed);
    EXPECT_EQ(bytes(host("c:\\backup.bck")), archive);
}

// A disk that fills during a backup or a restore: the flyer is told which file could not be
// written and why (not that a file could not be read), and nothing is called done or changed.
TEST_F(RestoreTest, FullDiskIsSaidWithTheFileItStopped) {
    struct Case {
        const char* name;
        TPDJButton* button;
        std::int64_t room;
        QString error, outcome; // the outcome in a warning box, or the plain box after a restore
    };
    const Case cases[] = {
        {"backup, archive", form->PDJButton7, 4096,
         "Cannot write to archive. c:\\backup.bck: No space left on device",
         "Backup has failed or user has cancelled."},
        {"restore, first loft", form->PDJButton4, 4096,
         "Cannot read file. Cannot write the file c:\\halvik\\corvane\\testbup\\corvan0.mdb: No space left on device",
         RestoreFailed},
    };
    const QByteArray archive = bytes(host("c:\\backup.bck"));
    const auto copies = copiesIn("c:\\halvik\\corvane\\backup\\");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.button == form->PDJButton4)
            dialogs->expectMessage(AreYouSure, mrYes);
        dialogs->expectMessage(c.error, MsgType::Error, mbOK, mrOk);
        if (c.button == form->PDJButton4)
            dialogs->expectPlainMessage(c.outcome);
        else
            dialogs->expectMessage(c.outcome, MsgType::Warning, mbOK, mrOk);
        {
            FullDisk disk(c.room);
            c.button->click();
        }
        dialogs->verifyAllUsed();
        EXPECT_EQ(dialogs->messages().last(), c.outcome);
        EXPECT_EQ(lofts(), changed);
        EXPECT_EQ(bytes(host("c:\\backup.bck")), archive);
        EXPECT_EQ(copiesIn("c:\\halvik\\corvane\\backup\\"), copies);
        EXPECT_FALSE(main->RestoreDone);
        expectIdle(*form);
    }
}

// A loft the archive does not hold is not the restore's: it is not set aside, nor copied back.
TEST_F(RestoreTest, LoftMissingFromTheArchiveIsLeftAsItIs) {
    // An archive of an install folder that held lofts 0 to 2 only.
    QFile::rename(hostLoft(3), root.path() + "/aside.mdb");
    QFile::remove(host("c:\\backup.bck")); // else the failed backup puts the last good one back
    dialogs->expectMessage(Creation, mrOk).expectMessage(Faulty, mrOk); // its test open misses loft 3
    form->PDJButton7->click();
    dialogs->verifyAllUsed();
    const auto threeLofts = lofts();
    QFile::rename(root.path() + "/aside.mdb", hostLoft(3));

    dialogs->expectMessage(AreYouSure, mrYes)
        .expectPlainMessage("Restore successfully completed, 3 files of 3 restored");
    form->PDJButton4->click();
    auto now = lofts();
    EXPECT_EQ(now[0], threeLofts[0]);
    EXPECT_EQ(now[2], threeLofts[2]);
    EXPECT_EQ(now[3], changed[3]);
    EXPECT_FALSE(QFile::exists(host("c:\\halvik\\corvane\\corvan.mdz")));
    EXPECT_TRUE(main->RestoreDone);
}

// An archive of loft 2 alone restored while another Corvane has loft 1 open: allowed, and only
// corvan2.mdb is replaced; the loft open elsewhere is not touched and that program goes on saving.
TEST_F(RestoreTest, ArchiveOfOneLoftIsRestoredWhileAnotherLoftIsOpenElsewhere) {
    form->Memo1->setPlainText("c:\\halvik\\corvane\\corvan2.mdb");
    QFile::remove(host("c:\\backup.bck")); // else the failed backup puts the last good one back
    dialogs->expectMessage(Creation, mrOk); // its test open misses the three other lofts
    for (int n = 0; n < 3; ++n)
        dialogs->expectMessage(Faulty, mrOk);
    form->PDJButton7->click();
    dialogs->verifyAllUsed();
    exec(2, "update params set NAME = 'Changed after the backup'");
    OtherProgram other([](const OtherProgram::Pause& pause) {
        Connection database1;
        database1.Open(loft(1));
        pause('o');
        database1.ExecSQL("update params set NAME = 'Saved during the restore'");
        return 'y';
    });
    ASSERT_EQ(other.report(), 'o');
    const auto before = lofts();

    dialogs->expectMessage(AreYouSure, mrYes).expectPlainMessage("Restore successfully completed, 1 files of 1 restored");
    form->PDJButton4->click();
    dialogs->verifyAllUsed();
    const auto now = lofts();
    EXPECT_EQ(now[2], changed[2]);
    for (int n : {0, 1, 3})
        EXPECT_EQ(now[n], before[n]) << n;
    EXPECT_FALSE(QFile::exists(host("c:\\halvik\\corvane\\corvan.mdx")));
    EXPECT_TRUE(other.end()); // its loft is still the file it opened
}

// One changed byte, and the archive's entries end after the first loft: never "1 files of 4".
TEST_F(RestoreTest, ArchiveCutShortIsAFailedRestoreThatChangesNothing) {
    QByteArray archive = bytes(host("c:\\backup.bck"));
    const ArchiveLayout l = ArchiveLayout::of(archive);
    ASSERT_EQ(l.entries.size(), 5u); // the file list and the four lofts
    ASSERT_LT(qFromLittleEndian<std::int32_t>(archive.constData() + l.entries[2]), 256);
    archive[l.entries[2]] = '\0'; // the second loft's name length reads as the end mark
    write(host("c:\\backup.bck"), archive);
    const auto testCopies = copiesIn("c:\\halvik\\corvane\\testbup\\");
    main->database1.Open(loft(2));

    dialogs->expectMessage(AreYouSure, mrYes).expectPlainMessage(RestoreFailed);
    form->PDJButton4->click();
    EXPECT_EQ(dialogs->messages().last(), RestoreFailed);
    EXPECT_EQ(lofts(), changed);
    EXPECT_EQ(copiesIn("c:\\halvik\\corvane\\testbup\\"), testCopies);
    EXPECT_FALSE(QFile::exists(host("c:\\halvik\\corvane\\corvan.mdw")));
    EXPECT_FALSE(main->RestoreDone);
    EXPECT_EQ(main->database1.fileName(), loft(2));
    expectIdle(*form);
}

TEST_F(BackupWindowTest, RestoreThatFailsAfterTheLoftsWentInRollsBack) {
    // The old single database is archived with the lofts, and goes in after them.
    write(host("c:\\halvik\\corvane\\corvane.mdb"), "old database");
    backupToC();
    for (int n = 0; n < 4; ++n)
        exec(n, "update params set NAME = 'Changed'");
    const auto changed = lofts();
    QFile::remove(host("c:\\halvik\\corvane\\corvane.mdb"));
    QDir().mkpath(host("c:\\halvik\\corvane\\corvane.mdb")); // a folder in its way
    dialogs->expectMessage(AreYouSure, mrYes).expectPlainMessage(RestoreFailed);
    form->PDJButton4->click();
    EXPECT_EQ(lofts(), changed);
    for (const char* s : {"mdw", "mdx", "mdy", "mdz"})
        EXPECT_FALSE(QFile::exists(host(QStringLiteral("c:\\halvik\\corvane\\corvan.") + s)));
    EXPECT_FALSE(main->RestoreDone);
    expectIdle(*form);
}

// Archives that must not touch the lofts; each case also has a stale safety copy lying about.
struct BadArchive {
    const char* name;
    std::function<void(RestoreTest&)> make;
    QStringList componentErrors; // the component's own error boxes before the window's message
    QString says = RestoreFailed;
};

class BadArchiveRestoreTest : public RestoreTest, public ::testing::WithParamInterface<BadArchive> {};

TEST_P(BadArchiveRestoreTest, LeavesEveryLoftByteIdentical) {
    GetParam().make(*this);
    write(host("c:\\halvik\\corvane\\corvan.mdw"), "stale");
    main->database1.Open(loft(2));
    dialogs->expectMessage(AreYouSure, mrYes);
    for (const QString& e : GetParam().componentErrors)
        dialogs->expectMessage(e, MsgType::Error, mbOK, mrOk);
    dialogs->expectPlainMessage(GetParam().says);
    form->PDJButton4->click();
    EXPECT_EQ(lofts(), changed);
    EXPECT_EQ(bytes(host("c:\\halvik\\corvane\\corvan.mdw")), "stale");
    for (const char* s : {"mdx", "mdy", "mdz"})
        EXPECT_FALSE(QFile::exists(host(QStringLiteral("c:\\halvik\\corvane\\corvan.") + s)));
    EXPECT_FALSE(main->RestoreDone);
    EXPECT_EQ(main->database1.fileName(), loft(2)); // back on the loft that was open, not loft 0
    expectIdle(*form);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadArchiveRestoreTest,
    ::testing::Values(
        BadArchive{"missing", [](RestoreTest& t) { QFile::remove(t.host("c:\\backup.bck")); }, {}},
        BadArchive{"unreadable_header", [](RestoreTest& t) { t.write(t.host("c:\\backup.bck"), "xy"); }, {}},
        BadArchive{"cut_short",
                   [](RestoreTest& t) {
                       const QByteArray a = t.bytes(t.host("c:\\backup.bck"));
                       t.write(t.host("c:\\backup.bck"), a.left(a.size() * 2 / 3));
                   },
                   {"Cannot read file"}},
        BadArchive{"loft_that_does_not_open",
                   [](RestoreTest& t) {
                       const QByteArray good = t.bytes(t.hostLoft(1));
                       t.write(t.hostLoft(1), QByteArray(4096, 'j'));
                       TBackupFile b;
                       ASSERT_TRUE(b.Backup({"c:\\halvik\\corvane\\*.mdb"}, "c:\\backup.bck"));
                       t.write(t.hostLoft(1), good);
                   },
                   {},
                   "Restore refused: the copy of the loft c:\\halvik\\corvane\\corvan1.mdb in this backup is "
                   "damaged (it does not open). Nothing has been restored and every loft is as it was"},
        // Opens and reads its params, but the engine's check finds it damaged: the whole restore is
        // refused, the three sound lofts too.
        BadArchive{"loft_with_a_damaged_index",
                   [](RestoreTest& t) {
                       const QByteArray good = t.bytes(t.hostLoft(2));
                       t.breakIndex(2);
                       TBackupFile b;
                       ASSERT_TRUE(b.Backup({"c:\\halvik\\corvane\\*.mdb"}, "c:\\backup.bck"));
                       t.write(t.hostLoft(2), good);
                   },
                   {},
                   "Restore refused: the copy of the loft c:\\halvik\\corvane\\corvan2.mdb in this backup is "
                   "damaged (row 1 missing from index torn_v"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every file of the install folder itself (hidden ones too) with its bytes.
QMap<QString, QByteArray> installFiles(const BackupWindowTest& t) {
    QMap<QString, QByteArray> out;
    const QString folder = t.host("c:\\halvik\\corvane");
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        out.insert(name, BackupWindowTest::bytes(folder + '/' + name));
    return out;
}

// Another program killed half-way through a save of loft 0 leaves its journal beside the loft.
// The restore plays it back into the old loft, which becomes the safety copy whole, and the new
// loft 0 is the archive's own, never mixed with the old loft's journal.
TEST_F(RestoreTest, SaveOfLoftZeroKilledHalfWayIsUndoneInTheSafetyCopy) {
    {
        LoftWriter writer(loft(0));
        ASSERT_TRUE(writer.started());
        ASSERT_NE(bytes(hostLoft(0)), changed[0]); // the save has reached the loft file
        writer.kill();
    }
    ASSERT_TRUE(QFile::exists(hostLoft(0) + "-journal"));
    dialogs->expectMessage(AreYouSure, mrYes)
        .expectPlainMessage("Restore successfully completed, 4 files of 4 restored");
    form->PDJButton4->click();
    EXPECT_EQ(lofts(), archived);
    EXPECT_EQ(bytes(host("c:\\halvik\\corvane\\corvan.mdw")), changed[0]);
    EXPECT_EQ(wholeLoftName(loft(0)), "Flyer 0");
    for (const char* companion : {"corvan0.mdb-journal", "corvan.mdw-journal"})
        EXPECT_FALSE(QFile::exists(host(QStringLiteral("c:\\halvik\\corvane\\") + companion))) << companion;
    EXPECT_TRUE(main->RestoreDone);
}

// Still saving, the other program keeps its loft open: the restore is refused naming the loft
// before anything changes, and the save then completes.
TEST_F(RestoreTest, LoftBeingSavedByAnotherProgramRefusesTheRestore) {
    NoBusyWait noWait;
    LoftWriter writer(loft(0));
    ASSERT_TRUE(writer.started());
    main->database1.Open(loft(2));
    const auto before = installFiles(*this);
    dialogs->expectMessage(AreYouSure, mrYes)
        .expectPlainMessage(
            "Restore refused: the loft c:\\halvik\\corvane\\corvan0.mdb is open in another Corvane window. "
            "Choose Change Lofts or Exit there, then restore again.");
    form->PDJButton4->click();
    EXPECT_EQ(installFiles(*this), before);
    EXPECT_FALSE(main->RestoreDone);
    EXPECT_EQ(main->database1.fileName(), loft(2));
    expectIdle(*form);
    EXPECT_TRUE(writer.finish());
    EXPECT_EQ(wholeLoftName(loft(0)), LoftWriter::savedName());
}

// An archive holding a file named like one the restore keeps for itself is refused as a whole,
// naming the file, before anything in the install folder changes.
class ReservedNameRestoreTest : public RestoreTest, public ::testing::WithParamInterface<const char*> {};

// The archive of the four archived lofts and a file named entry, in place of the last backup.
void craftArchive(RestoreTest& t, const std::vector<QByteArray>& lofts, const QString& entry) {
    for (int n = 0; n < 4; ++n)
        t.write(t.host(QStringLiteral("c:\\crafted\\corvan%1.mdb").arg(n)), lofts[n]);
    // In a folder of its own: beside a loft, a file named like its journal would be taken for one.
    t.write(t.host("c:\\crafted\\entry\\" + entry), "crafted");
    TBackupFile b;
    ASSERT_TRUE(b.Backup({"c:\\crafted\\*.*", "c:\\crafted\\entry\\*.*"}, "c:\\backup.bck"));
}

TEST_P(ReservedNameRestoreTest, IsRefusedBeforeAnythingChanges) {
    const QString entry = QString::fromLatin1(GetParam());
    craftArchive(*this, archived, entry);
    write(host("c:\\halvik\\corvane\\corvan.mdw"), "a safety copy of an earlier restore");
    const auto before = installFiles(*this);

    dialogs->expectMessage(AreYouSure, mrYes)
        .expectPlainMessage(
            "Restore refused: the backup holds a file named " + entry.toLower() +
            ", a name kept for the restore's own files. Nothing has been restored; try a different "
            "backup.");
    form->PDJButton4->click();
    EXPECT_EQ(installFiles(*this), before);
    EXPECT_FALSE(main->RestoreDone);
    expectIdle(*form);

    // The lock is still the one file every program takes.
    FileLock other(InterruptedRuns::lockFile("c:\\halvik\\corvane\\"));
    EXPECT_TRUE(other.tryLock());
}

INSTANTIATE_TEST_SUITE_P(Entries, ReservedNameRestoreTest,
                         ::testing::Values("corvan.mdw", "Corvan.MDZ", "restore.jnl", "restore.jnl.", "backup.lck",
                                           ".~corvane-open.corvan0.mdb.lck",
                                           ".~corvane-new.corvan0.mdb.AbC123",
                                           ".~corvane-old.corvan1.mdb.x1y2z3", "corvan0.mdb-journal",
                                           "corvan2.mdb-wal"),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : std::string(info.param))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// Damaged bookkeeping is named with what to do, instead of a refusal without a reason.
TEST_F(RestoreTest, LockPathThatIsAFolderIsNamed) {
    QFile::remove(host("c:\\halvik\\corvane\\backup.lck"));
    QDir().mkpath(host("c:\\halvik\\corvane\\backup.lck"));
    const QString message =
        "c:\\halvik\\corvane\\backup.lck is not a file, so no backup or restore can run. Move "
        "it out of c:\\halvik\\corvane\\ or delete it, then try again.";
    dialogs->expectMessage(message, MsgType::Warning, mbOK, mrOk)
        .expectMessage(message, MsgType::Warning, mbOK, mrOk);
    form->PDJButton4->click();
    form->PDJButton7->click();
    EXPECT_EQ(lofts(), changed);
    expectIdle(*form);
}

TEST_F(RestoreTest, UnreadableJournalIsNamedAndNoRestoreRuns) {
    write(host("c:\\halvik\\corvane\\restore.jnl"), "not a journal");
    dialogs
        ->expectMessage("The restore journal c:\\halvik\\corvane\\restore.jnl cannot be read, so a restore "
                        "that was stopped could "
                        "not be undone; the lofts and the safety copies corvan.mdw to corvan.mdz were left "
                        "as they are. Check that "
                        "each loft opens with its own data, then delete c:\\halvik\\corvane\\restore.jnl: no "
                        "restore can run while "
                        "it is there.",
                        MsgType::Warning, mbOK, mrOk)
        .expectPlainMessage(RestoreFailed);
    form->PDJButton4->click();
    EXPECT_EQ(lofts(), changed);
    EXPECT_FALSE(main->RestoreDone);
    expectIdle(*form);
}

class RecoveryTest : public RestoreTest {
protected:
    void SetUp() override {
        RestoreTest::SetUp();
        for (int n = 0; n < 4; ++n)
            write(host(QStringLiteral("c:\\halvik\\corvane\\backup\\corvan%1.mdb").arg(n)), "old copy");
        form->StartupRecovery = true;
    }
    std::vector<QByteArray> oldCopies() const { return std::vector<QByteArray>(4, "old copy"); }
};

TEST_F(RecoveryTest, GoodArchiveRefreshesTheRecoveryCopiesOnly) {
    form->PDJButton4->click(); // no question in this mode
    EXPECT_EQ(copiesIn("c:\\halvik\\corvane\\backup\\"), archived);
    EXPECT_EQ(lofts(), changed);
    EXPECT_TRUE(form->Restored);
    EXPECT_TRUE(main->RestoreDone);
    EXPECT_FALSE(main->database1.Connected());
    expectIdle(*form);
}

TEST_F(RecoveryTest, ArchiveHoldingAReservedNameKeepsTheOldCopies) {
    craftArchive(*this, archived, "restore.jnl");
    dialogs->expectPlainMessage("Restore refused: the backup holds a file named restore.jnl");
    form->PDJButton4->click();
    EXPECT_EQ(copiesIn("c:\\halvik\\corvane\\backup\\"), oldCopies());
    EXPECT_FALSE(QFile::exists(host("c:\\halvik\\corvane\\backup\\restore.jnl")));
    EXPECT_FALSE(form->Restored);
    expectIdle(*form);
}

TEST_F(RecoveryTest, MissingArchiveStaysOpenAndKeepsRestored) {
    QFile::remove(host("c:\\backup.bck"));
    form->Restored = true;
    dialogs->expectPlainMessage("Restore failed or user has canceled");
    form->PDJButton4->click();
    EXPECT_EQ(dialogs->messages().last(), "Restore failed or user has canceled");
    EXPECT_TRUE(form->Restored); // unchanged
    EXPECT_EQ(copiesIn("c:\\halvik\\corvane\\backup\\"), oldCopies());
    expectIdle(*form);
}

TEST_F(RecoveryTest, ArchiveWithLoftsThatDoNotOpenKeepsTheOldCopies) {
    const QByteArray good = bytes(hostLoft(0));
    write(hostLoft(0), QByteArray(4096, 'j'));
    write(hostLoft(2), QByteArray(4096, 'k'));
    form->StartupRecovery = false;
    QFile::remove(host("c:\\backup.bck")); // else the failed backup puts the last good one back
    dialogs->expectMessage(Creation, mrOk).expectMessage(Faulty, mrOk).expectMessage(Faulty, mrOk);
    form->PDJButton7->click(); // an archive holding two damaged lofts
    form->StartupRecovery = true;
    form->Restored = true;
    const QString tryAnother = "Backup has failed or user has canceled. Try restoring a different backup.";
    dialogs->expectPlainMessage(tryAnother).expectPlainMessage(tryAnother);
    form->PDJButton4->click();
    EXPECT_FALSE(form->Restored);
    EXPECT_EQ(copiesIn("c:\\halvik\\corvane\\backup\\"), oldCopies());
    expectIdle(*form);
}

TEST_F(RecoveryTest, UnreadableArchiveShowsTheFailureAndGivesEverythingBack) {
    write(host("c:\\backup.bck"), "xy");
    dialogs->expectMessage("Cannot read archive", MsgType::Error, mbOK, mrOk);
    form->PDJButton4->click();
    EXPECT_EQ(copiesIn("c:\\halvik\\corvane\\backup\\"), oldCopies());
    expectIdle(*form);
}

} // namespace

namespace {

// Drive A: is a link to the diskette in the drive; each diskette is a folder of its own.
class DisketteDrive {
public:
    explicit DisketteDrive(const QString& root) : m_root(root) {}
    QString disk(int n) const {
        const QString d = m_root + QStringLiteral("/diskettes/%1").arg(n);
        QDir().mkpath(d);
        return d;
    }
    void insert(int n) {
        QFile::remove(m_root + "/a");
        ASSERT_TRUE(QFile::link(disk(n), m_root + "/a"));
        current = n;
    }
    QStringList files(int n) const {
        return QDir(disk(n)).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    int current = 0;

private:
    QString m_root;
};

class DisketteTest : public BackupWindowTest {
protected:
    void SetUp() override {
        BackupWindowTest::SetUp();
        drive.insert(1);
        form->FormShow();
        chooseDrive("a");
    }
    DisketteDrive drive{root.path()};
};

TEST_F(DisketteTest, LargeLoftsSpanDiskettesAndOnlyFurtherDiskettesAreCleared) {
    for (int n = 1; n < 4; ++n)
        pad(n, 1000000);
    const auto before = lofts();
    BackupWindowTest::write(drive.disk(1) + "/photo.jpg", "the flyer's own file");
    BackupWindowTest::write(drive.disk(2) + "/old.txt", "to be cleared");
    BackupWindowTest::write(drive.disk(2) + "/keep/x.txt", "in a folder of the diskette");
    BackupWindowTest::write(drive.disk(3) + "/old3.txt", "to be cleared");

    bool wrongDiskOnce = false;
    dialogs->onPrompt = [&](const QString& t) {
        if (t == "Please insert Disk 1 in Drive A:")
            drive.insert(1);
        else if (t == "Please insert another diskette in Drive A:")
            drive.insert(drive.current + 1);
        else if (t == "Please insert the next diskette in Drive A:" && !std::exchange(wrongDiskOnce, true))
            return; // the flyer leaves the last diskette in: asked again
        else if (t == "Please insert the next diskette in Drive A:")
            drive.insert(drive.current + 1);
    };
    const QString another = "Please insert another diskette in Drive A:";
    const QString warning =
        "All existing files on this diskete will be deleted. If you do not want to use this disk, "
        "replace it now!";
    const QString next = "Please insert the next diskette in Drive A:";
    dialogs->expectMessage("Please insert a diskette in Drive A:", MsgType::Information, mbOK, mrOk)
        .expectPlainMessage(another)
        .expectPlainMessage(warning)
        .expectPlainMessage(another)
        .expectPlainMessage(warning)
        .expectMessage(Creation, mrOk)
        .expectMessage("Please insert Disk 1 in Drive A:", MsgType::Information, mbOK, mrOk)
        .expectPlainMessage(next)
        .expectPlainMessage(next)
        .expectPlainMessage(next)
        .expectMessage("Backup sucessful.", mrOk);
    form->PDJButton7->click();

    EXPECT_EQ(form->SaveDialog.FileName, "a:\\backup.bck");
    EXPECT_EQ(form->BackupFile1.MaxSize(), 1460000);
    EXPECT_EQ(drive.files(1), QStringList({"backup.bck", "photo.jpg"}));
    EXPECT_EQ(drive.files(2), QStringList({"backup.002", "keep"}));
    EXPECT_EQ(drive.files(3), QStringList({"backup.003"}));
    for (const QString& v :
         {drive.disk(1) + "/backup.bck", drive.disk(2) + "/backup.002", drive.disk(3) + "/backup.003"})
        EXPECT_LE(QFileInfo(v).size(), 1460000) << v.toStdString();
    EXPECT_TRUE(QFile::exists(drive.disk(2) + "/keep/x.txt"));
    // backup\ comes from the proven test restore, with the last diskette still in the drive.
    EXPECT_EQ(copiesIn("c:\\halvik\\corvane\\backup\\"), before);
    EXPECT_EQ(lofts(), before);
    expectIdle(*form);
}

TEST_F(DisketteTest, ArchiveThatCannotBeReadInTheTestShowsTheFailureAndGivesEverythingBack) {
    main->database1.Open(loft(1));
    BackupWindowTest::write(drive.disk(7) + "/backup.bck", "xy");
    write(host("c:\\halvik\\corvane\\backup\\corvan0.mdb"), "recovery copy 0");
    dialogs->onPrompt = [&](const QString& t) {
        if (t == "Please insert Disk 1 in Drive A:")
            drive.insert(7); // not the diskette just written
    };
    dialogs->expectMessage("Please insert a diskette in Drive A:", mrOk)
        .expectMessage(Creation, mrOk)
        .expectMessage("Please insert Disk 1 in Drive A:", mrOk)
        .expectMessage("Cannot read archive", MsgType::Error, mbOK, mrOk);
    form->PDJButton7->click();
    EXPECT_EQ(bytes(host("c:\\halvik\\corvane\\backup\\corvan0.mdb")), "recovery copy 0");
    EXPECT_EQ(main->database1.fileName(), loft(1));
    expectIdle(*form);
}

// A stray file beside a loft whose name differs only in case would be packed under the loft's name
// (and might be the one kept): the backup fails naming both, the last good archive and the recovery
// copies stay as they were.
TEST_F(TBackupfrmTest, StrayTwinOfALoftFailsTheBackupNamingBothFiles) {
    backupToC();
    const QByteArray good = bytes(host("c:\\backup.bck"));
    const auto recovery = copiesIn("c:\\halvik\\corvane\\backup\\");
    const QString folder = QFileInfo(hostLoft(0)).absolutePath();
    write(folder + "/CORVAN0.MDB", "a stray file");
    dialogs->expectMessage(QStringLiteral("Cannot read file. \"%1/CORVAN0.MDB\" and \"%1/corvan0.mdb\" would be "
                                          "stored under one name, c:\\halvik\\corvane\\corvan0.mdb.")
                               .arg(folder),
                           MsgType::Error, mbOK, mrOk)
        .expectMessage("Backup has failed or user has cancelled.", MsgType::Warning, mbOK, mrOk);
    form->PDJButton7->click();
    EXPECT_EQ(bytes(host("c:\\backup.bck")), good);
    EXPECT_EQ(copiesIn("c:\\halvik\\corvane\\backup\\"), recovery);
    EXPECT_EQ(QDir(root.path() + "/c").entryList(QDir::Files | QDir::Hidden), QStringList{"backup.bck"});
    expectIdle(*form);
}

// Two programs: while one restores (stopped half-way, its lofts set aside), the other's backup and
// restore are refused and write nothing; the first then finishes with its own lofts in place.
TEST_F(RestoreTest, SecondProgramIsRefusedWhileARestoreRuns) {
    int toChild[2], toParent[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(toParent), 0);
    const QString install = "c:\\halvik\\corvane\\";
    fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        FileLock lock(InterruptedRuns::lockFile(install));
        if (!lock.tryLock())
            _exit(4);
        SafetyCopies::setStepHook([&](const QString& step) {
            if (step == "set aside 1") {
                (void)!::write(toParent[1], "h", 1);
                char go = 0;
                (void)!::read(toChild[0], &go, 1);
            }
        });
        SafetyCopies s(install);
        _exit(s.putIn({"corvan0.mdb", "corvan1.mdb", "corvan2.mdb", "corvan3.mdb"}, install + "testbup\\") ? 0 : 5);
    }
    ::close(toParent[1]);
    ::close(toChild[0]);
    char halfway = 0;
    ASSERT_EQ(::read(toParent[0], &halfway, 1), 1);
    const QByteArray safety0 = bytes(host(install + "corvan.mdw"));
    const QByteArray archive = bytes(host("c:\\backup.bck"));

    const QString busy = "A backup or restore is running in another program. Try again when it has finished.";
    dialogs->expectMessage(busy, MsgType::Warning, mbOK, mrOk).expectMessage(busy, MsgType::Warning, mbOK, mrOk);
    form->PDJButton4->click();
    form->PDJButton7->click();
    dialogs->verifyAllUsed();
    EXPECT_EQ(bytes(host(install + "corvan.mdw")), safety0);
    EXPECT_FALSE(QFile::exists(hostLoft(0)));
    EXPECT_EQ(bytes(hostLoft(2)), changed[2]);
    EXPECT_EQ(bytes(host("c:\\backup.bck")), archive);
    EXPECT_FALSE(main->RestoreDone);
    expectIdle(*form);

    ASSERT_EQ(::write(toChild[1], "g", 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ::close(toParent[0]);
    ::close(toChild[1]);
    EXPECT_EQ(lofts(), archived);

    // Free again: this program's restore runs.
    dialogs->expectMessage(AreYouSure, mrYes).expectPlainMessage("Restore successfully completed, 4 files of 4 restored");
    form->PDJButton4->click();
    EXPECT_EQ(lofts(), archived);
}

// Another Corvane has loft 0 open, idle at a window: the restore is refused naming the loft and
// what to do before any loft is touched, and every loft stays as it was. Once that program has
// let go, the restore goes through, though this program has a loft open itself.
TEST_F(RestoreTest, LoftOpenInAnotherCorvaneIsNotReplacedUnderIt) {
    OtherProgram other([](const OtherProgram::Pause&) {
        static Connection database1; // open until the program ends
        database1.Open(loft(0));
        Query q(database1);
        q.setSQL("select NAME from params");
        q.Open();
        q.Close();
        return 'y';
    });
    ASSERT_EQ(other.report(), 'y');
    main->database1.Open(loft(2));
    const auto before = installFiles(*this);
    const auto testCopies = copiesIn("c:\\halvik\\corvane\\testbup\\");
    const QString refusal = "Restore refused: the loft c:\\halvik\\corvane\\corvan0.mdb is open in another Corvane "
                            "window. Choose Change Lofts or Exit there, then restore again.";
    dialogs->expectMessage(AreYouSure, mrYes).expectPlainMessage(refusal);
    form->PDJButton4->click();
    EXPECT_EQ(dialogs->messages().last(), refusal);
    EXPECT_EQ(installFiles(*this), before);
    EXPECT_EQ(copiesIn("c:\\halvik\\corvane\\testbup\\"), testCopies);
    EXPECT_FALSE(main->RestoreDone);
    EXPECT_EQ(main->database1.fileName(), loft(2));
    expectIdle(*form);

    ASSERT_TRUE(other.end());
    Connection own; // this program's own marks never refuse its restore
    own.Open(loft(1));
    dialogs->expectMessage(AreYouSure, mrYes).expectPlainMessage("Restore successfully completed, 4 files of 4 restored");
    form->PDJButton4->click();
    EXPECT_EQ(lofts(), archived);
    EXPECT_TRUE(main->RestoreDone);
}

// CORVANES prints an entry sheet from loft 0 while the flyer restores in Corvane: refused while it
// prints, with words for that; the sheet prints whole, and then the restore goes through.
TEST_F(BackupWindowTest, LoftCorvanesPrintsFromIsNotReplacedUnderIt) {
    QFile::remove(hostLoft(0));
    EntrySheetLoft::create(hostLoft(0));
    int race = 0;
    {
        Connection c;
        c.Open(loft(0));
        race = EntrySheetLoft::addRace(c, "Penrith", "2007-03-05");
        EntrySheetLoft::addEntry(c, race, "NSW", "2006", "100", "C", "BLUE BAR");
    }
    backupToC();
    const auto archived = lofts();
    exec(0, "update params set NAME = 'Changed'");
    const auto before = installFiles(*this);

    OtherProgram corvanes([race](const OtherProgram::Pause& pause) {
        Dialogs::install(std::make_shared<LoggingDialogs>("/dev/null")); // the preview, answered
        ReportOutput::setPrintHook([&pause](const ReportDocument&) { pause('p'); });
        ESheet::Tmainform sheet(QStringList{"", QString::number(race), "0", "0"});
        sheet.FormActivate();
        return sheet.ExitCode() == 0 ? 'y' : 'x';
    });
    ASSERT_EQ(corvanes.report(), 'p');
    const QString refusal = "Restore refused: the loft c:\\halvik\\corvane\\corvan0.mdb is open in CORVANES, which "
                            "is printing an entry sheet from it. Restore again once it has finished printing.";
    dialogs->expectMessage(AreYouSure, mrYes).expectPlainMessage(refusal);
    form->PDJButton4->click();
    dialogs->verifyAllUsed();
    EXPECT_EQ(installFiles(*this), before);
    EXPECT_FALSE(main->RestoreDone);

    EXPECT_TRUE(corvanes.end()); // printed and ended well
    dialogs->expectMessage(AreYouSure, mrYes).expectPlainMessage("Restore successfully completed, 4 files of 4 restored");
    form->PDJButton4->click();
    EXPECT_EQ(lofts(), archived);
}

// A backup file made by hand: the header, then one entry per stored name and bytes, kept as they are.
QByteArray handMadeArchive(const std::vector<std::pair<QString, QByteArray>>& entries) {
    const auto le32 = [](std::int32_t v) {
        const std::int32_t le = qToLittleEndian(v);
        return QByteArray(reinterpret_cast<const char*>(&le), 4);
    };
    std::int32_t total = 0;
    for (const auto& e : entries)
        total += std::int32_t(e.second.size());
    QByteArray a = le32(1) + "T" + le32(total) + le32(std::int32_t(entries.size()));
    for (const auto& [name, data] : entries) {
        const QByteArray ansi = BackupNames::toAnsi(name);
        a += le32(std::int32_t(ansi.size())) + ansi + le32(0x32673A00) + QByteArray("EC2\0", 4);
        for (qsizetype at = 0; at < data.size(); at += 16384) {
            const QByteArray part = data.mid(at, 16384);
            a += le32(-std::int32_t(part.size())) + part;
        }
        a += le32(0);
    }
    return a + le32(0);
}

// The four archived lofts and one entry more, which names a file twice or cannot be restored: the
// restore is refused with words that name the entry, and the lofts stay as they were.
struct OddEntry {
    const char* name;
    QString stored;         // the extra entry's name; it holds loft 1's bytes
    QString componentError; // the archive component's error box; empty when it reads the archive whole
    QString message;        // the window's own words then
};
void PrintTo(const OddEntry& e, std::ostream* os) {
    *os << e.name;
}

std::vector<OddEntry> oddEntries() {
    const QString folder = "c:\\halvik\\corvane\\";
    const auto cannot = [](const QString& shown) {
        return "Cannot read file. The backup holds a file named \"" + shown + "\" that cannot be restored.";
    };
    const auto reserved = [](const QString& name) {
        return "Restore refused: the backup holds a file named " + name +
               ", a name kept for the restore's own files. Nothing has been restored; try a different backup.";
    };
    const QString longName = folder + QString(296, 'n') + ".mdb";
    return {
        {"same_loft_twice", folder + "corvan0.mdb",
         "Cannot read archive. The backup is damaged: it holds the file \"c:\\halvik\\corvane\\corvan0.mdb\" twice.",
         RestoreFailed},
        {"loft_twice_in_other_case", "C:\\HALVIK\\CORVANE\\CORVAN0.MDB",
         "Cannot read archive. The backup is damaged: it holds \"c:\\halvik\\corvane\\corvan0.mdb\" and "
         "\"C:\\HALVIK\\CORVANE\\CORVAN0.MDB\", which are one file.",
         RestoreFailed},
        {"slash_after_the_drive", "c:/restore.jnl", cannot("c:/restore.jnl"), RestoreFailed},
        {"dot_slash", "./restore.jnl", cannot("./restore.jnl"), RestoreFailed},
        {"climbing", "x/../restore.jnl", cannot("x/../restore.jnl"), RestoreFailed},
        {"control_character", folder + "bird\x01.mdb", cannot(folder + "bird\u2401.mdb"), RestoreFailed},
        {"300_characters", longName, cannot(longName.left(60) + "\u2026" + longName.right(19)), RestoreFailed},
        {"journal_with_a_trailing_dot", folder + "restore.jnl.", {}, reserved("restore.jnl.")},
        {"safety_copy_with_a_trailing_blank", folder + "corvan.mdw ", {}, reserved("corvan.mdw ")},
    };
}

class OddEntryRestoreTest : public RestoreTest, public ::testing::WithParamInterface<OddEntry> {};

TEST_P(OddEntryRestoreTest, IsRefusedNamingItAndLeavesTheLofts) {
    const OddEntry& e = GetParam();
    std::vector<std::pair<QString, QByteArray>> entries;
    for (int n = 0; n < 4; ++n)
        entries.emplace_back(QStringLiteral("c:\\halvik\\corvane\\corvan%1.mdb").arg(n), archived[n]);
    entries.emplace_back(e.stored, archived[1]);
    write(host("c:\\backup.bck"), handMadeArchive(entries));
    const auto before = installFiles(*this);
    const qsizetype seen = dialogs->messages().size() + 1; // and the question

    dialogs->expectMessage(AreYouSure, mrYes);
    if (!e.componentError.isEmpty())
        dialogs->expectMessage(e.componentError, MsgType::Error, mbOK, mrOk);
    dialogs->expectPlainMessage(e.message);
    form->PDJButton4->click();
    dialogs->verifyAllUsed();
    const QStringList shown = dialogs->messages().mid(seen);
    const QStringList expected =
        e.componentError.isEmpty() ? QStringList{e.message} : QStringList{e.componentError, e.message};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(installFiles(*this), before);
    EXPECT_FALSE(main->RestoreDone);
    expectIdle(*form);
}

INSTANTIATE_TEST_SUITE_P(Entries, OddEntryRestoreTest, ::testing::ValuesIn(oddEntries()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
