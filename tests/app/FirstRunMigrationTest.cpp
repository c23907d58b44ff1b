/*
 * Runs FirstRunMigration::run() on a test root that holds the old and the new install folder, then
 * checks its result, the files on both sides and the working directory. A migration copies each
 * .mdb into c/halvik/corvane and renames the old one to .old. That folder being there already,
 * even empty, turns the migration off. The old files must therefore be laid out before run(), and
 * the fixture puts the working directory back after each test.
 */
#include "FirstRunMigration.h"
#include "ArchiveFixtures.h"
#include <QDir>

namespace {

class FirstRunMigrationTest : public FreshRootTest {
protected:
    void SetUp() override {
        FreshRootTest::SetUp();
        m_cwd = QDir::currentPath();
    }
    void TearDown() override {
        // A run that migrates leaves the process inside the test root, so step out before the base
        // teardown.
        QDir::setCurrent(m_cwd);
        FreshRootTest::TearDown();
    }
    QString oldFile(const QString& name) const { return rooted("c/program files/halvik/corvane/" + name); }
    QString newFile(const QString& name) const { return rooted("c/halvik/corvane/" + name); }
    void writeOldFiles() {
        // Each content carries its file's name, so a copy that lands under the wrong name shows.
        for (const char* f : FirstRunMigration::files)
            writeFile(oldFile(QString(f) + ".mdb"), QByteArray("content of ") + f);
    }
    QString m_cwd;
};

TEST_F(FirstRunMigrationTest, CopiesTheFiveFilesAndRenamesTheOldOnes) {
    writeOldFiles();
    EXPECT_TRUE(FirstRunMigration::run());
    for (const char* f : FirstRunMigration::files) {
        EXPECT_EQ(readFile(newFile(QString(f) + ".mdb")), QByteArray("content of ") + f) << f;
        EXPECT_FALSE(QFile::exists(oldFile(QString(f) + ".mdb"))) << f;
        EXPECT_EQ(readFile(oldFile(QString(f) + ".old")), QByteArray("content of ") + f) << f;
    }
    // The working directory is reported with symbolic links resolved, so the expected path must be
    // canonical too.
    EXPECT_EQ(QDir::currentPath(), QDir(rooted("c/halvik")).canonicalPath());
}

TEST_F(FirstRunMigrationTest, SecondStartCopiesNothing) {
    writeOldFiles();
    FirstRunMigration::run();
    writeFile(newFile("corvan1.mdb"), "flyer's own data");
    writeFile(oldFile("corvan1.mdb"), "a stray old file");
    // The first run moved the directory; put back here, it shows whether the second run moves it.
    QDir::setCurrent(m_cwd);

    EXPECT_FALSE(FirstRunMigration::run());
    EXPECT_EQ(readFile(newFile("corvan1.mdb")), "flyer's own data");
    EXPECT_TRUE(QFile::exists(oldFile("corvan1.mdb")));
    EXPECT_TRUE(QFile::exists(oldFile("corvan1.old")));
    EXPECT_EQ(QDir::currentPath(), m_cwd); // left as it was
}

TEST_F(FirstRunMigrationTest, EmptyInstallFolderIsLeftAlone) {
    QDir().mkpath(rooted("c/halvik/corvane"));
    writeOldFiles();
    EXPECT_FALSE(FirstRunMigration::run());
    EXPECT_TRUE(QDir(rooted("c/halvik/corvane")).isEmpty());
    EXPECT_TRUE(QFile::exists(oldFile("corvan0.mdb")));
}

TEST_F(FirstRunMigrationTest, NoOldFolderMakesTheFoldersAndNothingElse) {
    // True here means that the folders were made, not that anything was copied.
    EXPECT_TRUE(FirstRunMigration::run());
    EXPECT_TRUE(QDir(rooted("c/halvik/corvane")).exists());
    EXPECT_TRUE(QDir(rooted("c/halvik/corvane")).isEmpty());
    EXPECT_FALSE(QDir(rooted("c/program files")).exists());
}

TEST_F(FirstRunMigrationTest, OldFileWhoseCopyFailedKeepsItsName) {
    // corvan2.mdb cannot be copied: it is a folder, not a file.
    for (const char* f : FirstRunMigration::files)
        if (QString(f) != "corvan2")
            writeFile(oldFile(QString(f) + ".mdb"), QByteArray("content of ") + f);
    QDir().mkpath(oldFile("corvan2.mdb"));
    FirstRunMigration::run();
    EXPECT_FALSE(QFile::exists(newFile("corvan2.mdb")));
    EXPECT_TRUE(QFileInfo(oldFile("corvan2.mdb")).exists());
    EXPECT_FALSE(QFileInfo(oldFile("corvan2.old")).exists());
    // the others went through
    EXPECT_TRUE(QFile::exists(oldFile("corvan3.old")));
    EXPECT_EQ(readFile(newFile("corvan3.mdb")), "content of corvan3");
}

} // namespace
