/*
 * Checks that a run which makes folders and replaces files can be undone as a whole. What goes
 * through a FileJournal stays after keep(), and is undone by takeBack() or when the journal is
 * destroyed undecided. The tests compare a listing of the output folder, names and bytes together,
 * and also try targets that lead through links or out of the folder, which must be refused.
 */
#include "ArchiveFixtures.h"
#include "FileJournal.h"
#include "ReplacingFile.h"
#include <QDirIterator>
#include <gtest/gtest.h>

namespace {

class FileJournalTest : public FreshRootTest {
protected:
    // Every entry below c/out, hidden ones too, with the bytes of each file.
    QStringList tree() const {
        QStringList out;
        const QString base = rooted("c/out");
        QDirIterator it(base, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            // A file reads "/old.mdb old", a folder just its path. The list is sorted afterwards
            // because the iterator promises no order.
            out << p.mid(base.size()) + (QFileInfo(p).isFile() ? " " + readFile(p) : QByteArray());
        }
        out.sort();
        return out;
    }
    static bool write(FileJournal& j, const QString& target, const QByteArray& data) {
        ReplacingFile f(target);
        // Stops at the first failing step, so a short write is never committed.
        return f.open() && f.file().write(data) == data.size() && j.commit(f);
    }
};

} // namespace

TEST_F(FileJournalTest, TakeBackLeavesTheFolderAsItWas) {
    writeFile(rooted("c/out/old.mdb"), "old");
    // A time long past, so the check after takeBack can tell a restored date from that of a fresh
    // write.
    const QDateTime oldTime(QDate(2004, 5, 6), QTime(7, 8, 10));
    {
        QFile f(rooted("c/out/old.mdb"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(oldTime, QFileDevice::FileModificationTime));
    }
    const QStringList before = tree();

    FileJournal j;
    ASSERT_TRUE(j.makeFolders("c:\\out", "a\\b"));
    ASSERT_TRUE(write(j, "c:\\out\\a\\b\\new.mdb", "new"));
    ASSERT_TRUE(write(j, "c:\\out\\old.mdb", "first"));
    // Taking back must now lead to "old", not to "first", which the journal itself put there.
    ASSERT_TRUE(write(j, "c:\\out\\old.mdb", "second")); // the same target twice in one run
    EXPECT_EQ(readFile(rooted("c/out/old.mdb")), "second");
    ASSERT_TRUE(j.takeBack());
    EXPECT_EQ(tree(), before);
    EXPECT_EQ(QFileInfo(rooted("c/out/old.mdb")).lastModified(), oldTime);

    // Kept, the new files stay and no second name is left beside them.
    {
        FileJournal kept;
        ASSERT_TRUE(write(kept, "c:\\out\\old.mdb", "kept"));
        kept.keep();
    }
    EXPECT_EQ(tree(), QStringList{"/old.mdb kept"});

    // Neither kept nor taken back (an exception ended the run): taken back.
    {
        FileJournal dropped;
        ASSERT_TRUE(dropped.makeFolders("c:\\out", "x"));
        ASSERT_TRUE(write(dropped, "c:\\out\\x\\y.mdb", "y"));
    }
    EXPECT_EQ(tree(), QStringList{"/old.mdb kept"});
}

TEST_F(FileJournalTest, NeverMakesOrWritesThroughALink) {
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    writeFile(outside.path() + "/secret", "secret");
    QDir().mkpath(rooted("c/out"));
    ASSERT_TRUE(QFile::link(outside.path(), rooted("c/out/linked")));
    ASSERT_TRUE(QFile::link(outside.path() + "/secret", rooted("c/out/file.mdb")));
    writeFile(rooted("c/out/plain"), "a file, not a folder");

    FileJournal j;
    EXPECT_FALSE(j.makeFolders("c:\\out", "linked\\sub"));
    EXPECT_FALSE(j.makeFolders("c:\\out", "plain\\sub"));
    // Two steps up from a climb above c:\out, so this is refused although no link is involved.
    EXPECT_FALSE(j.makeFolders("c:\\out", "a\\..\\..\\up"));
    EXPECT_FALSE(write(j, "c:\\out\\file.mdb", "through the link"));
    EXPECT_EQ(readFile(outside.path() + "/secret"), "secret");
    // Only the secret is listed: no "sub" folder was made through the link.
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"secret"});
    EXPECT_TRUE(QFileInfo(rooted("c/out/file.mdb")).isSymLink());
}
