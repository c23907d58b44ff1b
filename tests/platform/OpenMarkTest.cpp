#include "Connection.h"
#include "OpenMark.h"
#include "OtherProgram.h"
#include "TempRoot.h"
#include <gtest/gtest.h>

namespace {

using Outcome = OpenMark::Exclusive::Outcome;

// A program with the loft open, idle: a Connection of the holder given.
std::function<char(const OtherProgram::Pause&)> opens(const QString& loft, OpenMark::Holder holder) {
    return [loft, holder](const OtherProgram::Pause&) {
        static Connection c; // stays open in the child until it ends
        c.markOpenAs(holder);
        c.Open(loft);
        c.ExecSQL("select NAME from params");
        return 'y';
    };
}

// What a restore in another program would find.
char holdElsewhere(const QString& loft) {
    OtherProgram other([loft](const OtherProgram::Pause&) {
        switch (OpenMark::Exclusive(loft).take()) {
        case Outcome::Held:
            return 'h';
        case Outcome::OpenInWindow:
            return 'w';
        case Outcome::OpenForPrinting:
            return 'p';
        case Outcome::Unmarkable:
            return 'u';
        }
        return '?';
    });
    return other.report();
}

class OpenMarkTest : public ::testing::Test {
protected:
    TempRoot root;
    QString loft = root.templateLoft();
};

TEST_F(OpenMarkTest, AnotherProgramsOpenLoftRefusesTheHoldUntilItEnds) {
    const struct {
        OpenMark::Holder holder;
        Outcome refused;
    } cases[] = {{OpenMark::Holder::Windows, Outcome::OpenInWindow},
                 {OpenMark::Holder::Printing, Outcome::OpenForPrinting}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.holder));
        OtherProgram other(opens(loft, c.holder));
        ASSERT_EQ(other.report(), 'y');
        OpenMark::Exclusive hold(loft);
        EXPECT_EQ(hold.take(), c.refused);
        ASSERT_TRUE(other.end());
        EXPECT_EQ(hold.take(), Outcome::Held);
    }
}

// The program's own connections never refuse its own restore; opened under it, they mark the
// loft once it lets go, and their marks last as long as the last of them is open.
TEST_F(OpenMarkTest, OwnMarksDoNotCountAndOutlastTheOwnHold) {
    auto first = std::make_unique<Connection>();
    first->Open(loft);
    auto second = std::make_unique<Connection>();
    {
        OpenMark::Exclusive hold(loft);
        ASSERT_EQ(hold.take(), Outcome::Held);
        EXPECT_EQ(holdElsewhere(loft), 'w');
        second->Open(loft);
    }
    EXPECT_EQ(holdElsewhere(loft), 'w');
    first.reset();
    EXPECT_EQ(holdElsewhere(loft), 'w');
    second.reset();
    EXPECT_EQ(holdElsewhere(loft), 'h');
}

// A child made by fork has its parent's connections open, so it marks their lofts too.
TEST_F(OpenMarkTest, ForkedChildMarksWhatItInheritsOpen) {
    auto own = std::make_unique<Connection>();
    own->Open(loft);
    OtherProgram child([](const OtherProgram::Pause&) { return 'y'; });
    own.reset();
    OpenMark::Exclusive hold(loft);
    EXPECT_EQ(hold.take(), Outcome::OpenInWindow);
    child.end();
    EXPECT_EQ(hold.take(), Outcome::Held);
}

TEST(OpenMarkNames, SideFileIsHiddenBesideTheLoftAndKnownByItsName) {
    EXPECT_EQ(OpenMark::sideName("corvan0.mdb"), ".~corvane-open.corvan0.mdb.lck");
    EXPECT_TRUE(OpenMark::isSideName(".~corvane-open.corvan0.mdb.lck"));
    EXPECT_FALSE(OpenMark::isSideName(".~corvane-open..lck"));
    EXPECT_FALSE(OpenMark::isSideName("corvan0.mdb"));
}

} // namespace
