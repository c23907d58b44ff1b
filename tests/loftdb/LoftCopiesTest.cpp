#include "LoftCopies.h"
#include "ArchiveFixtures.h"
#include "LoftTemplate.h"

namespace {

// The install folder with lofts given by their contents ("" = no such file).
class SafetyCopiesTest : public FreshRootTest {
protected:
    QString inst(const QString& name) const { return rooted("c/halvik/corvane/" + name); }
    void lay(const QStringList& lofts, const QStringList& safety) {
        for (int n = 0; n < 4; ++n) {
            if (!lofts[n].isEmpty())
                writeFile(inst(LoftCopies::loftName(n)), lofts[n].toLatin1());
            if (!safety[n].isEmpty())
                writeFile(inst(SafetyCopies::safetyName(n)), safety[n].toLatin1());
        }
    }
    QStringList state(bool safetyNames) const {
        QStringList out;
        for (int n = 0; n < 4; ++n) {
            const QString f = inst(safetyNames ? SafetyCopies::safetyName(n) : LoftCopies::loftName(n));
            out << (QFile::exists(f) ? QString::fromLatin1(readFile(f)) : QString());
        }
        return out;
    }
};

TEST_F(SafetyCopiesTest, RollBackBringsBackOnlyWhatThisRestoreSetAside) {
    // Loft 2 is missing and an earlier restore left copies of lofts 0 and 2.
    lay({"l0", "l1", "", "l3"}, {"stale0", "", "stale2", ""});
    SafetyCopies s("c:\\halvik\\corvane\\");
    ASSERT_TRUE(s.setAside());
    EXPECT_EQ(state(false), QStringList({"", "", "", ""}));
    EXPECT_EQ(state(true), QStringList({"l0", "l1", "stale2", "l3"})); // stale2 kept: nothing replaces it
    EXPECT_FALSE(s.madeFor(2));

    // The restore brings lofts 0 and 2; loft 3 comes back from its safety copy.
    writeFile(inst("corvan0.mdb"), "new0");
    writeFile(inst("corvan2.mdb"), "new2");
    ASSERT_TRUE(s.putBackMissing());
    EXPECT_EQ(state(false), QStringList({"new0", "l1", "new2", "l3"}));
    EXPECT_EQ(state(true), QStringList({"l0", "l1", "stale2", "l3"}));

    ASSERT_TRUE(s.rollBack());
    EXPECT_EQ(state(false), QStringList({"l0", "l1", "", "l3"})); // loft 2 did not exist before
    EXPECT_EQ(state(true), QStringList({"", "", "stale2", ""}));
    EXPECT_TRUE(s.rollBack()); // a second roll-back changes nothing
    EXPECT_EQ(state(false), QStringList({"l0", "l1", "", "l3"}));
}

TEST_F(SafetyCopiesTest, LoftThatCannotBeSetAsideLeavesEverythingInPlace) {
    lay({"l0", "l1", "l2", "l3"}, {"", "", "", ""});
    QDir().mkpath(inst("corvan.mdy")); // a folder in the way of loft 2's safety copy
    SafetyCopies s("c:\\halvik\\corvane\\");
    EXPECT_FALSE(s.setAside());
    EXPECT_EQ(state(false), QStringList({"l0", "l1", "l2", "l3"}));
    EXPECT_FALSE(QFile::exists(inst("corvan.mdw")));
    EXPECT_FALSE(QFile::exists(inst("corvan.mdx")));
}

TEST_F(SafetyCopiesTest, RollBackWithoutSetAsideTouchesNothing) {
    lay({"l0", "l1", "l2", "l3"}, {"", "", "", ""});
    SafetyCopies s("c:\\halvik\\corvane\\");
    EXPECT_TRUE(s.rollBack());
    EXPECT_EQ(state(false), QStringList({"l0", "l1", "l2", "l3"}));
}

TEST_F(FreshRootTest, LoftCopyOpensOnlyWhenItIsALoft) {
    QDir().mkpath(rooted("c/t"));
    LoftTemplate::create(rooted("c/t/good.mdb"));
    writeFile(rooted("c/t/junk.mdb"), QByteArray(4096, 'j'));
    writeFile(rooted("c/t/empty.mdb"), "");
    EXPECT_TRUE(LoftCopies::opens("c:\\t\\good.mdb"));
    EXPECT_FALSE(LoftCopies::opens("c:\\t\\junk.mdb"));
    EXPECT_FALSE(LoftCopies::opens("c:\\t\\empty.mdb")); // SQLite opens an empty file: no params in it
    EXPECT_FALSE(LoftCopies::opens("c:\\t\\missing.mdb"));
    EXPECT_FALSE(QFile::exists(rooted("c/t/missing.mdb")));
}

} // namespace
