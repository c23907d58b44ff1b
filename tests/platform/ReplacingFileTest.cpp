#include "ArchiveFixtures.h"
#include "FullDisk.h"
#include "ReplacingFile.h"
#include <gtest/gtest.h>

using ReplacingFileTest = FreshRootTest;

TEST_F(ReplacingFileTest, TargetChangesOnlyOnCommit) {
    writeFile(rooted("c/x.mdb"), "old");
    {
        ReplacingFile f("C:\\X.mdb");
        ASSERT_TRUE(f.open());
        f.file().write("new");
        EXPECT_EQ(readFile(rooted("c/x.mdb")), "old");
    } // dropped: nothing changes, nothing is left beside it
    EXPECT_EQ(readFile(rooted("c/x.mdb")), "old");
    EXPECT_EQ(QDir(rooted("c")).entryList(QDir::Files | QDir::Hidden), QStringList{"x.mdb"});

    ReplacingFile f("c:\\x.mdb");
    ASSERT_TRUE(f.open());
    f.file().write("new");
    ASSERT_TRUE(f.commit());
    EXPECT_EQ(readFile(rooted("c/x.mdb")), "new");
    EXPECT_EQ(QDir(rooted("c")).entryList(QDir::Files | QDir::Hidden), QStringList{"x.mdb"});

    // A new file gets ordinary permissions, not those of a private temporary file.
    ReplacingFile g("c:\\y.mdb");
    ASSERT_TRUE(g.open());
    ASSERT_TRUE(g.commit());
    EXPECT_TRUE(QFileInfo(rooted("c/y.mdb")).permissions() & QFileDevice::ReadGroup ||
                QFileInfo(rooted("c/y.mdb")).permissions() & QFileDevice::ReadOther);

    ReplacingFile missing("c:\\no\\such\\folder\\z.mdb");
    EXPECT_FALSE(missing.open());
    EXPECT_FALSE(missing.commit());
}

// A full disk at any point of the writing (before the first byte, inside the write buffer, in the
// middle of a large write, one byte short) fails the commit and the copy, with the system's reason;
// the earlier file stays byte for byte and nothing is left beside it.
TEST_F(ReplacingFileTest, AFullDiskFailsTheWriteAndKeepsTheEarlierFile) {
    const QByteArray data(200000, 'n');
    writeFile(rooted("c/src.mdb"), data);
    for (const std::int64_t left : {std::int64_t(0), std::int64_t(100), std::int64_t(70000),
                                    std::int64_t(data.size() - 1)}) {
        SCOPED_TRACE(left);
        writeFile(rooted("c/x.mdb"), "old");
        {
            ReplacingFile f("c:\\x.mdb");
            ASSERT_TRUE(f.open());
            FullDisk full(left);
            // Written in small pieces, their results not looked at, as a PDF writer does.
            for (qsizetype i = 0; i < data.size(); i += 1000)
                f.file().write(data.constData() + i, 1000);
            EXPECT_FALSE(f.commit());
            EXPECT_EQ(f.errorString(), "No space left on device");
        }
        EXPECT_EQ(readFile(rooted("c/x.mdb")), "old");
        {
            FullDisk full(left);
            EXPECT_FALSE(FileOps::copyFile("c:\\src.mdb", "c:\\x.mdb", false));
        }
        EXPECT_EQ(readFile(rooted("c/x.mdb")), "old");
        EXPECT_EQ(QDir(rooted("c")).entryList(QDir::Files | QDir::Hidden), (QStringList{"src.mdb", "x.mdb"}));
    }
    {
        FullDisk full(data.size());
        ReplacingFile f("c:\\x.mdb");
        ASSERT_TRUE(f.open());
        EXPECT_EQ(f.file().write(data), data.size());
        EXPECT_TRUE(f.commit()) << "exactly what fits";
    }
    EXPECT_EQ(readFile(rooted("c/x.mdb")), data);
    EXPECT_TRUE(FileOps::copyFile("c:\\src.mdb", "c:\\y.mdb", false)) << "the full disk ends with its scope";
}

// The numbered name taken is the first under which nothing stands: a link there is neither
// followed nor replaced.
TEST_F(ReplacingFileTest, AFreeNameReplacesNothingAndFollowsNoLink) {
    writeFile(rooted("outside.pdf"), "outside");
    writeFile(rooted("c/1"), "one");
    ASSERT_TRUE(QFile::link(rooted("outside.pdf"), rooted("c/2")));
    ASSERT_TRUE(QFile::link(rooted("nowhere"), rooted("c/3")));
    ReplacingFile f(rooted("c/1"));
    ASSERT_TRUE(f.open());
    f.file().write("new");
    const QString taken = f.commitUnderFreeName([&](int i) { return rooted(QStringLiteral("c/%1").arg(i + 1)); });
    EXPECT_EQ(taken, rooted("c/4"));
    EXPECT_EQ(readFile(rooted("c/4")), "new");
    EXPECT_EQ(readFile(rooted("c/1")), "one");
    EXPECT_EQ(readFile(rooted("outside.pdf")), "outside");
    EXPECT_FALSE(QFileInfo::exists(rooted("nowhere")));
}
