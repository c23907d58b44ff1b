#include "InterruptedRuns.h"
#include "ArchiveFixtures.h"
#include "Connection.h"
#include "CorvaneError.h"
#include "FileLock.h"
#include "FileOps.h"
#include "FullDisk.h"
#include "LoftCopies.h"
#include "LoftWriter.h"
#include "OtherProgram.h"
#include "Paths.h"
#include "Query.h"
#include "ReplacingFile.h"
#include "TBackupFile.h"
#include "TempRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>
#include "OpenMark.h"
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString Install = QStringLiteral("c:\\halvik\\corvane\\");
const QString TestFolder = QStringLiteral("c:\\halvik\\corvane\\testbup\\");

// Runs work in a child process that ends at once (as a kill does: no destructor, no clean-up) when
// it reaches the point stop. Returns true when it stopped there, false when work ran to its end.
bool stoppedAt(const std::function<void(const std::function<void()>& point)>& work, int stop) {
    fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        int reached = 0;
        work([&] {
            if (++reached == stop)
                _exit(0);
        });
        _exit(3);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Hidden files of the folder (host path), as a killed writer leaves them; not the open marks, which
// every program that opens a loft keeps beside it.
QStringList hiddenIn(const QString& hostFolder) {
    QStringList hidden = QDir(hostFolder)
                             .entryList(QDir::Files | QDir::Hidden | QDir::System)
                             .filter(QRegularExpression("^\\."));
    hidden.removeIf([](const QString& name) { return OpenMark::isSideName(name); });
    return hidden;
}

// An install folder whose lofts 0 to 2 are "old" (loft 3 missing, a stale safety copy of it lying
// about) and a proven test restore in testbup\ that brings new lofts 0, 1 and 3.
class InterruptedRestoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileOps::setSyncToDisk(false);
        previousDialogs = Dialogs::install(dialogs);
        previousWait = OpenMark::restoreWait();
        for (int n : {0, 1, 2})
            loft(Install + LoftCopies::loftName(n), QStringLiteral("old %1").arg(n));
        for (int n : {0, 1, 3})
            loft(TestFolder + LoftCopies::loftName(n), QStringLiteral("new %1").arg(n));
        write(Install + "corvan.mdz", "stale copy of an earlier restore");
        write(Install + "corvan.mdw", "stale copy of loft 0");
        QDir().mkpath(root.host(Install + "backup"));
    }
    void TearDown() override {
        SafetyCopies::setStepHook({});
        OpenMark::setRestoreWait(previousWait);
        FileOps::setSyncToDisk(true);
        Dialogs::install(previousDialogs);
    }

    void loft(const QString& windowsPath, const QString& name) {
        root.templateLoft(windowsPath);
        Connection c;
        c.Open(windowsPath);
        c.ExecSQL("update params set NAME = ?", {name});
    }
    void write(const QString& windowsPath, const QByteArray& data) {
        QFile f(root.host(windowsPath));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
    }

    // The name each loft holds ("" when missing), each loft checked whole by the database engine.
    QStringList lofts() const {
        QStringList out;
        for (int n = 0; n < 4; ++n) {
            const QString path = Install + LoftCopies::loftName(n);
            if (!FileOps::exists(path)) {
                out << QString();
                continue;
            }
            out << wholeLoftName(path);
        }
        return out;
    }

    // The restore of testbup\ over the lofts, as the window runs it, with the backup lock held.
    static void restore(const std::function<void()>& point) {
        FileLock lock(InterruptedRuns::lockFile(Install));
        if (!lock.tryLock())
            _exit(4);
        SafetyCopies::setStepHook([&](const QString&) { point(); });
        SafetyCopies s(Install);
        s.putIn({"corvan0.mdb", "corvan1.mdb", "corvan3.mdb"}, TestFolder);
    }
    // The start of a program, stopped at one of its steps.
    static void start(const std::function<void()>& point) {
        SafetyCopies::setStepHook([&](const QString&) { point(); });
        InterruptedRuns::settle(Install);
    }

    // The bytes of a file, "<missing>" when there is none.
    QByteArray bytes(const QString& windowsPath) const {
        QFile f(root.host(windowsPath));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    TempRoot root;
    std::shared_ptr<RecordingDialogs> dialogs = std::make_shared<RecordingDialogs>();
    std::shared_ptr<Dialogs> previousDialogs;
    int previousWait = 0;
    const QString undone = "A restore was stopped before it had finished, so it has been undone: corvan0.mdb, "
                           "corvan1.mdb, corvan3.mdb are as before the restore.";
    const QString running = "A restore is running; try again when it ends.";
    const QStringList oldLofts{"old 0", "old 1", "old 2", ""};
    const QStringList newLofts{"new 0", "new 1", "old 2", "new 3"};
};

// A restore killed at any step, and even its roll-back at the next start killed again: after a
// start that runs to its end every loft is old, or (once the run settled) every loft is new, each
// one whole, no journal and no hidden file is left, and a safety copy is never an earlier restore's.
TEST_F(InterruptedRestoreTest, KilledAtEveryStepLeavesEveryLoftOldOrNew) {
    const QString layout = root.path() + "/layout";
    ASSERT_TRUE(QDir().rename(root.path() + "/c", layout)); // the starting state, copied for each run
    const auto fresh = [&] {
        QDir(root.path() + "/c").removeRecursively();
        ASSERT_EQ(std::system(("cp -a '" + layout + "' '" + root.path() + "/c'").toLocal8Bit().constData()),
                  0);
    };

    int steps = 0;
    for (int stop = 1;; ++stop) {
        fresh();
        if (!stoppedAt(restore, stop)) {
            EXPECT_EQ(lofts(), newLofts); // the whole run
            break;
        }
        steps = stop;
        // The start's roll-back is itself killed at each of its steps before a start finishes it.
        for (int again = 1; stoppedAt(start, again); ++again)
            SCOPED_TRACE(again);
        InterruptedRuns::settle(Install);
        SCOPED_TRACE(testing::Message() << "killed at step " << stop);
        const QStringList now = lofts();
        EXPECT_TRUE(now == oldLofts || now == newLofts) << now.join(", ").toStdString();
        EXPECT_FALSE(QFile::exists(root.host(Install + SafetyCopies::journalName())));
        EXPECT_EQ(hiddenIn(root.host(Install)), QStringList());
        EXPECT_NE(QFile(root.host(Install + "corvan.mdw")).size(), qint64(strlen("stale copy of loft 0")));
        if (now == oldLofts) // loft 3 did not exist: its earlier copy stays
            EXPECT_TRUE(QFile::exists(root.host(Install + "corvan.mdz")));
    }
    EXPECT_GE(steps, 7); // journal, two set aside (loft 2 is not replaced), three copied, settled
    // A run's own journal always matches its copies; the flyer is told which lofts were put back.
    for (const QString& text : dialogs->texts())
        EXPECT_EQ(text, undone);
}

// A disk that fills at any point of the restore (the journal, a loft copied in, a loft put back)
// fails it at once: every loft is old again, and no journal or hidden file is left.
TEST_F(InterruptedRestoreTest, FullDiskAtAnyPointRollsBack) {
    const QString layout = root.path() + "/layout";
    ASSERT_TRUE(QDir().rename(root.path() + "/c", layout));
    for (std::int64_t room = 0;; room = room ? room * 2 : 16) {
        SCOPED_TRACE(testing::Message() << room << " bytes free");
        QDir(root.path() + "/c").removeRecursively();
        ASSERT_EQ(std::system(("cp -a '" + layout + "' '" + root.path() + "/c'").toLocal8Bit().constData()), 0);
        bool ok = false;
        {
            FullDisk disk(room);
            SafetyCopies s(Install);
            ok = s.putIn({"corvan0.mdb", "corvan1.mdb", "corvan3.mdb"}, TestFolder);
        }
        EXPECT_EQ(lofts(), ok ? newLofts : oldLofts);
        EXPECT_FALSE(QFile::exists(root.host(Install + SafetyCopies::journalName())));
        EXPECT_EQ(hiddenIn(root.host(Install)), QStringList());
        if (ok)
            break;
        ASSERT_LT(room, std::int64_t(1) << 30);
    }
}

// A start while another program holds the lock (its restore is running, not killed) leaves the
// journal and the lofts set aside alone, and says the restore is running: no loft may be opened.
TEST_F(InterruptedRestoreTest, StartLeavesARunningRestoreAlone) {
    ASSERT_TRUE(stoppedAt(restore, 3)); // journal, lofts 0 and 1 set aside
    FileLock other(InterruptedRuns::lockFile(Install));
    ASSERT_TRUE(other.tryLock());
    OpenMark::setRestoreWait(0);
    EXPECT_FALSE(InterruptedRuns::settle(Install));
    EXPECT_EQ(dialogs->texts(), QStringList{running});
    EXPECT_EQ(lofts(), QStringList({"", "", "old 2", ""}));
    EXPECT_TRUE(QFile::exists(root.host(Install + SafetyCopies::journalName())));
    other.release();
    EXPECT_TRUE(InterruptedRuns::settle(Install));
    EXPECT_EQ(lofts(), oldLofts);
}

// A restore killed once the new lofts 0 and 1 are in place: the first program to open a loft
// settles it before it opens anything (the flyer is told the lofts are as before the restore), so
// what it saves then is never rolled back by a later start, CORVANES's say.
TEST_F(InterruptedRestoreTest, StoppedRestoreIsSettledBeforeALoftOpensAndASaveStays) {
    ASSERT_TRUE(stoppedAt(restore, 5)); // journal, lofts 0 and 1 set aside, new 0 and 1 copied in
    ASSERT_EQ(lofts(), QStringList({"new 0", "new 1", "old 2", ""}));
    ASSERT_TRUE(InterruptedRuns::readyToOpen(Install));
    EXPECT_EQ(dialogs->texts(), QStringList{undone});
    {
        Connection corvane;
        corvane.Open(Install + "corvan1.mdb");
        corvane.ExecSQL("update params set NAME = 'saved after'");
        EXPECT_TRUE(InterruptedRuns::settle(Install)); // CORVANES starting
        corvane.ExecSQL("update params set LOFTNAME = 'still this loft'");
    }
    EXPECT_EQ(lofts(), QStringList({"old 0", "saved after", "old 2", ""}));
    EXPECT_EQ(dialogs->texts(), QStringList{undone});
}

// A loft a program has open (one that opened it without settling first) is never moved under it:
// the start opens nothing and says why, the journal stays; once that program has let go, the next
// start undoes the restore.
TEST_F(InterruptedRestoreTest, StartNeverRollsBackALoftAnotherProgramHasOpen) {
    ASSERT_TRUE(stoppedAt(restore, 4)); // new loft 0 in place
    OtherProgram other([](const OtherProgram::Pause&) {
        static Connection database1; // open until the program ends
        database1.Open(Install + "corvan0.mdb");
        return 'y';
    });
    ASSERT_EQ(other.report(), 'y');
    EXPECT_FALSE(InterruptedRuns::settle(Install));
    EXPECT_EQ(dialogs->texts(),
              QStringList{"A restore was stopped before it had finished, and it cannot be undone while the loft "
                          "c:\\halvik\\corvane\\corvan0.mdb is open in another Corvane window. No loft has been "
                          "opened; choose Change Lofts or Exit there, then start Corvane again."});
    EXPECT_EQ(lofts(), QStringList({"new 0", "", "old 2", ""}));
    ASSERT_TRUE(other.end());
    EXPECT_TRUE(InterruptedRuns::settle(Install));
    EXPECT_EQ(lofts(), oldLofts);
}

// A loft opened while a restore runs with it set aside: the open waits for the restore (not past
// the wait allowed, here none) and then says a restore is running, never that the file is missing;
// once the restore has ended the loft opens with what it put in.
TEST_F(InterruptedRestoreTest, OpeningALoftWhileARestoreRunsSaysSoThenOpensItsResult) {
    OtherProgram restoring([](const OtherProgram::Pause& pause) {
        FileLock lock(InterruptedRuns::lockFile(Install));
        if (!lock.tryLock())
            return 'x';
        SafetyCopies::setStepHook([&](const QString& step) {
            if (step == "set aside 0")
                pause('p');
        });
        SafetyCopies s(Install);
        return s.putIn({"corvan0.mdb", "corvan1.mdb", "corvan3.mdb"}, TestFolder) ? 'y' : 'x';
    });
    ASSERT_EQ(restoring.report(), 'p');
    OpenMark::setRestoreWait(0);
    Connection c;
    try {
        c.Open(Install + "corvan0.mdb");
        ADD_FAILURE() << "opened during the restore";
    } catch (const CorvaneError& e) {
        EXPECT_EQ(e.message(), running);
    }
    EXPECT_FALSE(InterruptedRuns::readyToOpen(Install));
    EXPECT_EQ(dialogs->texts(), QStringList{running});

    ASSERT_TRUE(restoring.end());
    ASSERT_TRUE(InterruptedRuns::readyToOpen(Install));
    c.Open(Install + "corvan0.mdb");
    c.Close();
    EXPECT_EQ(lofts(), newLofts);
}

// A loft's companion files go aside with it and come back with it: a new loft never stands
// beside an old loft's companions.
TEST_F(InterruptedRestoreTest, CompanionsTravelWithTheirLoft) {
    write(Install + "corvan1.mdb-shm", "shared memory of the old loft 1");
    ASSERT_TRUE(stoppedAt(restore, 6)); // journal, lofts 0 to 2 set aside, new lofts 0 and 1 copied in
    EXPECT_EQ(bytes(Install + "corvan.mdx-shm"), "shared memory of the old loft 1");
    EXPECT_EQ(bytes(Install + "corvan1.mdb-shm"), "<missing>");
    EXPECT_EQ(lofts().mid(0, 2), QStringList({"new 0", "new 1"}));
    InterruptedRuns::settle(Install);
    EXPECT_EQ(lofts(), oldLofts);
    EXPECT_EQ(bytes(Install + "corvan1.mdb-shm"), "shared memory of the old loft 1");
    EXPECT_EQ(bytes(Install + "corvan.mdx-shm"), "<missing>");
}

// A journal that another run wrote (well-formed, but its copies are not the ones beside it) rolls
// nothing back: the current lofts stay, the earlier restore's copies stay, and a loft it says did
// not exist is not removed. The flyer is told what was left; the journal goes.
TEST_F(InterruptedRestoreTest, ForeignJournalRollsNothingBack) {
    write(Install + SafetyCopies::journalName(), "corvane restore\nexisted 1 1 0 1\n"
                                                 "copy 0 20 0123456789abcdef0123456789abcdef01234567\n"
                                                 "copy 1 20 0123456789abcdef0123456789abcdef01234567\n"
                                                 "copy 3 32 0123456789abcdef0123456789abcdef01234567\n");
    InterruptedRuns::settle(Install);
    EXPECT_EQ(lofts(), oldLofts);
    EXPECT_EQ(bytes(Install + "corvan.mdw"), "stale copy of loft 0");
    EXPECT_EQ(bytes(Install + "corvan.mdz"), "stale copy of an earlier restore");
    EXPECT_FALSE(QFile::exists(root.host(Install + SafetyCopies::journalName())));
    EXPECT_EQ(dialogs->texts(),
              QStringList{
                  "The restore journal c:\\halvik\\corvane\\restore.jnl does not match the files beside it, "
                  "so corvan.mdw, corvan.mdz, corvan2.mdb were left as they are; check that each loft "
                  "opens with its own data."});
}

// A journal that cannot be read is left where it is and named, with what to do; the start still
// removes what killed writers left, and a restore is refused with the same words until it goes.
TEST_F(InterruptedRestoreTest, GarbageJournalIsNamedAndBlocksOnlyTheRestore) {
    write(Install + SafetyCopies::journalName(), QByteArray("\x7f\x01garbage\n", 10));
    ASSERT_TRUE(stoppedAt(
        [](const std::function<void()>& point) {
            ReplacingFile f(Install + "backup\\corvan0.mdb");
            f.open();
            point();
        },
        1));
    const QString message =
        "The restore journal c:\\halvik\\corvane\\restore.jnl cannot be read, so a restore that was stopped "
        "could not be undone; the lofts and the safety copies corvan.mdw to corvan.mdz were left as they "
        "are. "
        "Check that each loft opens with its own data, then delete c:\\halvik\\corvane\\restore.jnl: no "
        "restore can run while it is there.";
    InterruptedRuns::settle(Install);
    EXPECT_EQ(dialogs->texts(), QStringList{message});
    EXPECT_EQ(hiddenIn(root.host(Install + "backup")), QStringList());
    EXPECT_EQ(bytes(Install + SafetyCopies::journalName()), QByteArray("\x7f\x01garbage\n", 10));

    SafetyCopies s(Install);
    EXPECT_FALSE(s.putIn({"corvan0.mdb", "corvan1.mdb", "corvan3.mdb"}, TestFolder));
    EXPECT_EQ(s.problem(), message);
    EXPECT_EQ(lofts(), oldLofts);
    EXPECT_EQ(bytes(Install + "corvan.mdw"), "stale copy of loft 0");
}

// A folder where the lock file belongs keeps every backup and restore out, so none is running:
// the start says so, naming it, and still rolls back the restore that was killed.
TEST_F(InterruptedRestoreTest, LockPathThatIsAFolderIsNamedAndTheStartStillRollsBack) {
    ASSERT_TRUE(stoppedAt(restore, 3)); // journal, lofts 0 and 1 set aside
    ASSERT_EQ(lofts(), QStringList({"", "", "old 2", ""}));
    const QString lock = root.host(InterruptedRuns::lockFile(Install));
    ASSERT_TRUE(QFile::remove(lock));
    ASSERT_TRUE(QDir().mkpath(lock));
    InterruptedRuns::settle(Install);
    EXPECT_EQ(lofts(), oldLofts);
    EXPECT_EQ(
        dialogs->texts(),
        QStringList({"c:\\halvik\\corvane\\backup.lck is not a file, so no backup or restore can run. Move "
                     "it out of c:\\halvik\\corvane\\ or delete it, then try again.",
                     undone}));
    EXPECT_TRUE(QFileInfo(lock).isDir());
}

// The lock is the installation's: a second process is refused while the first holds it, and a
// holder that is killed leaves it free.
TEST(FileLockTest, OneHolderAtATimeAndNoneAfterAKill) {
    TempRoot root;
    QDir().mkpath(root.host("c/halvik/corvane"));
    const QString path = InterruptedRuns::lockFile(Install);
    int toChild[2], toParent[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(toParent), 0);
    fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        FileLock held(path);
        const char got = held.tryLock() ? 'y' : 'n';
        (void)!::write(toParent[1], &got, 1);
        char go = 0;
        (void)!::read(toChild[0], &go, 1);
        _exit(0); // killed while holding it
    }
    char got = 0;
    ASSERT_EQ(::read(toParent[0], &got, 1), 1);
    ASSERT_EQ(got, 'y');
    FileLock mine(path);
    EXPECT_FALSE(mine.tryLock());
    EXPECT_FALSE(mine.held());
    const char go = 'g';
    ASSERT_EQ(::write(toChild[1], &go, 1), 1);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(mine.tryLock());
    FileLock third(path);
    EXPECT_FALSE(third.tryLock()); // also a second holder within one program
    for (int fd : {toChild[0], toChild[1], toParent[0], toParent[1]})
        ::close(fd);
}

// Killed backups, restores and upgrade copies leave hidden partial files; the next start removes
// them from the install folder, backup\, testbup\ and the drives' roots, and nothing else: not a
// partial file a live writer still holds, nor the flyer's own files.
TEST_F(InterruptedRestoreTest, StartRemovesThePartialFilesOfKilledRuns) {
    QDir().mkpath(root.host("e:\\"));
    QFile archive(root.host("e:\\backup.bck"));
    ASSERT_TRUE(archive.open(QIODevice::WriteOnly));
    archive.write("the last good archive");
    archive.close();

    // The upgrade's copy into backup\, killed half-way.
    ASSERT_TRUE(stoppedAt(
        [](const std::function<void()>& point) {
            ReplacingFile f(Install + "backup\\corvan0.mdb");
            f.open();
            f.file().write(QByteArray(100000, 'p'));
            f.file().flush();
            point();
        },
        1));
    // A backup to the stick, killed while it packs.
    ASSERT_TRUE(stoppedAt(
        [](const std::function<void()>& point) {
            TBackupFile b;
            b.OnProgress = [&](TBackupFile&, const QString& file, TPercentage, bool&) {
                if (!file.isEmpty())
                    point();
            };
            b.Backup({Install + "*.mdb"}, "e:\\backup.bck");
        },
        1));
    // A test restore into testbup\ over earlier copies, killed in its second file.
    ASSERT_TRUE(stoppedAt(
        [](const std::function<void()>& point) {
            TBackupFile b;
            b.Backup({TestFolder + "*.mdb"}, "c:\\halvik\\t.bck");
            b.OnProgress = [&](TBackupFile&, const QString& file, TPercentage, bool&) {
                if (file.endsWith("corvan1.mdb"))
                    point();
            };
            b.Restore("c:\\halvik\\t.bck", TestFolder);
        },
        1));
    // What must stay: a file still being written, and the flyer's own hidden and odd names, also
    // those shaped like a name, a dot and six letters or digits.
    ReplacingFile live(Install + "cat1.rtf");
    ASSERT_TRUE(live.open());
    const QStringList flyers{Install + ".profile",
                             Install + "corvan0.mdb.AbC123",
                             Install + ".notes.txt.toolong1",
                             Install + ".corvan0.mdb.backup",
                             Install + ".keep.old-2024ab",
                             Install + ".~corvane-new.x.AbC12", // one letter short
                             Install + "backup\\.notes.200524",
                             TestFolder + ".corvan1.mdb.old-abc123",
                             "e:\\.backup.office"};
    for (const QString& f : flyers)
        write(f, "the flyer's " + f.toUtf8());

    const QStringList before = hiddenIn(root.host(Install + "backup")) + hiddenIn(root.host(TestFolder)) +
                               hiddenIn(root.host("e:\\"));
    EXPECT_EQ(before.filter(QRegularExpression("^\\.~corvane-new\\.corvan0\\.mdb\\.\\w{6}$")).size(), 1)
        << before.join(' ').toStdString();
    EXPECT_EQ(before.filter(QRegularExpression("^\\.~corvane-new\\.backup\\.bck\\.\\w{6}$")).size(), 1)
        << before.join(' ').toStdString();
    EXPECT_GE(before.filter(QRegularExpression("^\\.~corvane-old\\.corvan\\d\\.mdb\\.\\w{6}$")).size(), 1)
        << before.join(' ').toStdString();

    InterruptedRuns::settle(Install);
    EXPECT_EQ(hiddenIn(root.host(Install + "backup")), QStringList{".notes.200524"});
    EXPECT_EQ(hiddenIn(root.host(TestFolder)), QStringList{".corvan1.mdb.old-abc123"});
    EXPECT_EQ(hiddenIn(root.host("e:\\")), QStringList{".backup.office"});
    EXPECT_EQ(hiddenIn(root.host(Install)).size(), 6) << hiddenIn(root.host(Install)).join(' ').toStdString();
    for (const QString& f : flyers) {
        QFile kept(root.host(f));
        EXPECT_TRUE(kept.open(QIODevice::ReadOnly) && kept.readAll() == "the flyer's " + f.toUtf8())
            << f.toStdString();
    }
    archive.open(QIODevice::ReadOnly);
    EXPECT_EQ(archive.readAll(), "the last good archive");
    ASSERT_TRUE(live.commit()); // the live writer was left alone
}

} // namespace
