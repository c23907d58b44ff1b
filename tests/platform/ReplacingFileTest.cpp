#include "ArchiveFixtures.h"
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
