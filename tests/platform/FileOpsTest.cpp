/*
 * Pins down file operations that take Windows paths and act on files below a test root. Names
 * match whatever their case, failures come back as false or -1, and dates travel as packed DOS
 * values. The tests mostly prepare files through host paths, act through Windows paths and check
 * through either, so the mapping between the two is exercised along the way.
 */
#include "ArchiveFixtures.h"
#include "FileOps.h"
#include "Paths.h"
#include <QFileInfo>
#include <gtest/gtest.h>

using FileOpsTest = FreshRootTest;

TEST_F(FileOpsTest, DifferentlyCasedSpellingsReachOneFile) {
    writeFile(rooted("c/halvik/corvane/corvan0.mdb"), "loft");
    EXPECT_TRUE(FileOps::exists("C:\\Halvik\\Corvane\\CORVAN0.mdb"));
    EXPECT_TRUE(FileOps::exists("c:\\halvik\\corvane\\corvan0.mdb"));
    EXPECT_TRUE(FileOps::directoryExists("C:\\HALVIK\\corvane\\"));
    EXPECT_FALSE(FileOps::exists("C:\\Halvik\\Corvane\\")); // a folder is not a file
    EXPECT_EQ(FileOps::fileSize("C:\\Halvik\\Corvane\\Corvan0.MDB"), 4);
    EXPECT_EQ(FileOps::fileSize("C:\\Halvik\\Corvane\\missing.mdb"), -1);

    // The folder is made under its short name and the file written under the long one; both
    // spellings have to reach the same folder.
    ASSERT_TRUE(FileOps::forceDirectories("c:\\progra~1\\Halvik\\Corvane"));
    writeFile(Paths::host("C:\\program files\\Halvik\\Corvane\\corvane.mdb"), "old");
    EXPECT_TRUE(FileOps::exists("c:\\progra~1\\Halvik\\Corvane\\corvane.mdb"));
}

TEST_F(FileOpsTest, RenameOntoExistingFileFailsAndLeavesBoth) {
    writeFile(rooted("c/a.mdb"), "source");
    writeFile(rooted("c/b.mdb"), "target");
    // A plain POSIX rename would silently replace b.mdb. Here an existing target, found even in
    // another case, makes the call fail.
    EXPECT_FALSE(FileOps::renameFile("c:\\A.mdb", "C:\\b.MDB"));
    EXPECT_EQ(readFile(rooted("c/a.mdb")), "source");
    EXPECT_EQ(readFile(rooted("c/b.mdb")), "target");

    EXPECT_TRUE(FileOps::renameFile("c:\\A.mdb", "C:\\new.mdb"));
    EXPECT_FALSE(FileOps::exists("c:\\a.mdb"));
    EXPECT_EQ(readFile(rooted("c/new.mdb")), "source");
    EXPECT_FALSE(FileOps::renameFile("c:\\missing.mdb", "c:\\other.mdb"));
}

TEST_F(FileOpsTest, CopyHonoursFailIfExists) {
    writeFile(rooted("c/src.mdb"), "new data");
    writeFile(rooted("c/dst.mdb"), "old");
    // Gives the source a date well in the past. Without it, a copy that took the current time
    // could pass the comparison of dates below.
    ASSERT_TRUE(FileOps::setFileAge("c:\\src.mdb", FileOps::toDosDateTime(QDateTime(QDate(2004, 6, 1), QTime(10, 0)))));

    EXPECT_FALSE(FileOps::copyFile("c:\\src.mdb", "c:\\dst.mdb", true));
    EXPECT_EQ(readFile(rooted("c/dst.mdb")), "old");

    EXPECT_TRUE(FileOps::copyFile("c:\\src.mdb", "c:\\dst.mdb", false));
    EXPECT_EQ(readFile(rooted("c/dst.mdb")), "new data");
    EXPECT_EQ(FileOps::fileAge("c:\\dst.mdb"), FileOps::fileAge("c:\\src.mdb")); // copy keeps the date

    EXPECT_TRUE(FileOps::copyFile("c:\\src.mdb", "c:\\fresh.mdb", true));
    EXPECT_EQ(readFile(rooted("c/fresh.mdb")), "new data");

    EXPECT_FALSE(FileOps::copyFile("c:\\missing.mdb", "c:\\x.mdb", false));
    // The failed copy leaves no target behind, so the folder holds just src, dst and fresh when
    // its files are counted.
    EXPECT_FALSE(FileOps::exists("c:\\x.mdb"));
    // No temporary copy is left beside the target.
    EXPECT_EQ(QDir(rooted("c")).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST_F(FileOpsTest, DeleteAndFolders) {
    EXPECT_TRUE(FileOps::forceDirectories("c:\\halvik\\corvane\\testbup"));
    EXPECT_TRUE(FileOps::forceDirectories("c:\\halvik\\corvane\\testbup")); // exists already
    EXPECT_TRUE(QFileInfo(rooted("c/halvik/corvane/testbup")).isDir());
    writeFile(rooted("c/halvik/corvane/testbup/x.mdb"), "x");
    EXPECT_FALSE(FileOps::removeDirectory("c:\\halvik\\corvane\\testbup")); // not empty
    EXPECT_FALSE(FileOps::deleteFile("c:\\halvik\\corvane\\testbup"));     // a folder
    // The file has to go before its folder can. Deleting it a second time fails, since nothing is
    // there any more.
    EXPECT_TRUE(FileOps::deleteFile("C:\\Halvik\\Corvane\\TestBup\\X.mdb"));
    EXPECT_FALSE(FileOps::deleteFile("C:\\Halvik\\Corvane\\TestBup\\X.mdb"));
    EXPECT_TRUE(FileOps::removeDirectory("c:\\halvik\\corvane\\testbup"));
    EXPECT_EQ(FileOps::listDirectories("c:\\halvik\\corvane"), QStringList());
}

TEST_F(FileOpsTest, WildcardListingIgnoresCase) {
    for (const char* n : {"corvan0.mdb", "corvan1.mdb", "corvane.mdb", "corvan12.mdb", "notes.txt", "corvan3",
                          "Mixed.MDB"})
        writeFile(rooted("c/halvik/") + n, "x");
    // Fits "*.mdb" by name but is a folder, so it must be absent from every file listing and
    // appear only among the directories.
    QDir().mkpath(rooted("c/halvik/folder.mdb"));

    struct Case {
        const char* mask;
        QStringList expected;
    };
    // A "?" stands for one character, which leaves corvan12 out but lets corvane in. As on
    // Windows, ".*" also matches a name without a dot, such as corvan3. Results are sorted by
    // character code, so the capital M comes before every small letter.
    const Case cases[] = {
        {"*.mdb", {"Mixed.MDB", "corvan0.mdb", "corvan1.mdb", "corvan12.mdb", "corvane.mdb"}},
        {"*.MDB", {"Mixed.MDB", "corvan0.mdb", "corvan1.mdb", "corvan12.mdb", "corvane.mdb"}},
        {"corvan?.mdb", {"corvan0.mdb", "corvan1.mdb", "corvane.mdb"}},
        {"CORVAN?.*", {"corvan0.mdb", "corvan1.mdb", "corvan3", "corvane.mdb"}},
        {"*.*", {"Mixed.MDB", "corvan0.mdb", "corvan1.mdb", "corvan12.mdb", "corvan3", "corvane.mdb", "notes.txt"}},
        {"notes.txt", {"notes.txt"}},
        {"*1*", {"corvan1.mdb", "corvan12.mdb"}},
        {"*.doc", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileOps::listFiles("C:\\Halvik", c.mask), c.expected) << c.mask;
    EXPECT_EQ(FileOps::listDirectories("c:\\halvik"), QStringList{"folder.mdb"});
    EXPECT_EQ(FileOps::listFiles("c:\\missing", "*.*"), QStringList());
}

TEST(DosDateTime, RoundTripsAtTwoSecondResolution) {
    struct Case {
        QDateTime in;
        QDateTime out;
    };
    // Seconds are stored halved: 9 becomes 4 and reads back as 8, 59 becomes 29 and reads back as
    // 58. The year is kept as 7 bits counted from 1980, so 2107, which is 1980 + 127, is the last
    // one that fits.
    const Case cases[] = {
        {QDateTime(QDate(2005, 3, 7), QTime(13, 5, 8)), QDateTime(QDate(2005, 3, 7), QTime(13, 5, 8))},
        {QDateTime(QDate(2005, 3, 7), QTime(13, 5, 9)), QDateTime(QDate(2005, 3, 7), QTime(13, 5, 8))},
        {QDateTime(QDate(1980, 1, 1), QTime(0, 0, 1)), QDateTime(QDate(1980, 1, 1), QTime(0, 0, 0))},
        {QDateTime(QDate(2107, 12, 31), QTime(23, 59, 59)), QDateTime(QDate(2107, 12, 31), QTime(23, 59, 58))},
        {QDateTime(QDate(2050, 6, 15), QTime(12, 0, 0)), QDateTime(QDate(2050, 6, 15), QTime(12, 0, 0))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileOps::fromDosDateTime(FileOps::toDosDateTime(c.in)), c.out) << c.in.toString().toStdString();

    // Date in the high word, time in the low word.
    EXPECT_EQ(FileOps::toDosDateTime(QDateTime(QDate(2005, 3, 7), QTime(13, 5, 8))),
              std::int32_t((25 << 9 | 3 << 5 | 7) << 16 | (13 << 11 | 5 << 5 | 4)));
    // After 2043 the date's high bit makes the value negative; it still round-trips.
    EXPECT_LT(FileOps::toDosDateTime(QDateTime(QDate(2050, 6, 15), QTime(12, 0))), 0);
    // A year before 1980 can't be packed and gives -1. Read as a date, -1 has all bits set and so
    // month 15, which is why it is invalid on the way back too.
    EXPECT_EQ(FileOps::toDosDateTime(QDateTime(QDate(1979, 12, 31), QTime(0, 0))), -1);
    EXPECT_FALSE(FileOps::fromDosDateTime(-1).isValid());
    EXPECT_FALSE(FileOps::fromDosDateTime(0).isValid()); // month 0
}

TEST_F(FileOpsTest, FileAgeGetAndSet) {
    EXPECT_EQ(FileOps::fileAge("c:\\missing.mdb"), -1);
    writeFile(rooted("c/x.mdb"), "x");
    // 43 seconds are packed as 21, so the file's real time becomes 8:15:42 while the packed value
    // reads back unchanged.
    const std::int32_t odd = FileOps::toDosDateTime(QDateTime(QDate(2003, 11, 30), QTime(8, 15, 43)));
    ASSERT_TRUE(FileOps::setFileAge("C:\\X.mdb", odd));
    EXPECT_EQ(FileOps::fileAge("c:\\x.mdb"), odd);
    EXPECT_EQ(FileOps::fromDosDateTime(FileOps::fileAge("c:\\x.mdb")),
              QDateTime(QDate(2003, 11, 30), QTime(8, 15, 42)));
    EXPECT_EQ(QFileInfo(rooted("c/x.mdb")).lastModified(), QDateTime(QDate(2003, 11, 30), QTime(8, 15, 42)));
    // Since -1 is what fileAge returns for a missing file, such a result can't be set as a date by
    // mistake.
    EXPECT_FALSE(FileOps::setFileAge("c:\\x.mdb", -1));
    EXPECT_FALSE(FileOps::setFileAge("c:\\missing.mdb", odd));
}

TEST_F(FileOpsTest, ArchiveAttributeSetAgainByAWrite) {
    writeFile(rooted("c/x.mdb"), "x");
    EXPECT_TRUE(FileOps::archiveAttribute("c:\\x.mdb")); // never recorded: set
    ASSERT_TRUE(FileOps::setArchiveAttribute("c:\\x.mdb", false));
    EXPECT_FALSE(FileOps::archiveAttribute("C:\\X.MDB"));

    // A copy is a new file: set.
    ASSERT_TRUE(FileOps::copyFile("c:\\x.mdb", "c:\\y.mdb", true));
    EXPECT_TRUE(FileOps::archiveAttribute("c:\\y.mdb"));

    // Writing the file sets it again.
    writeFile(rooted("c/x.mdb"), "changed");
    EXPECT_TRUE(FileOps::archiveAttribute("c:\\x.mdb"));

    // Cleared first, so that the explicit set after it has something to change.
    ASSERT_TRUE(FileOps::setArchiveAttribute("c:\\x.mdb", false));
    ASSERT_TRUE(FileOps::setArchiveAttribute("c:\\x.mdb", true));
    EXPECT_TRUE(FileOps::archiveAttribute("c:\\x.mdb"));
    EXPECT_FALSE(FileOps::setArchiveAttribute("c:\\missing.mdb", false));
}

TEST_F(FileOpsTest, UniqueTemporaryNamesAndDrives) {
    // The call creates the empty file as well as the name, which keeps the next call from choosing
    // the same one. The caller has to delete it.
    const QString a = FileOps::uniqueTempFile("FID");
    const QString b = FileOps::uniqueTempFile("FID");
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.startsWith(FileOps::tempFolder() + "FID"));
    EXPECT_TRUE(FileOps::tempFolder().endsWith('/'));
    EXPECT_TRUE(FileOps::exists(a));
    EXPECT_EQ(FileOps::fileSize(a), 0);
    FileOps::deleteFile(a);
    FileOps::deleteFile(b);

    QDir().mkpath(rooted("a"));
    QDir().mkpath(rooted("e"));
    // Each drive is a folder with a one-letter name below the root. Only a and e are made here; c
    // is there already.
    EXPECT_EQ(FileOps::drives(), (QStringList{"a", "c", "e"}));
}

TEST_F(FileOpsTest, SyncFolderNeedsAFolder) {
    FileOps::setSyncToDisk(true);
    EXPECT_TRUE(FileOps::syncFolder("c:\\"));
    EXPECT_FALSE(FileOps::syncFolder("c:\\missing"));
    writeFile(rooted("c/file.mdb"), "x");
    EXPECT_FALSE(FileOps::syncFolder("c:\\file.mdb"));
    // Needed by the last check, which expects success for a missing folder. The EXPECTs above
    // don't leave the test, so syncing is switched off even when one of them fails.
    FileOps::setSyncToDisk(false);
    EXPECT_TRUE(FileOps::syncFolder("c:\\missing")); // syncing off: nothing to do
}
