#include "UpgradeFixture.h"
#include <gtest/gtest.h>

namespace {

class InterruptedUpgradeTest : public UpgradeTest {
protected:
    void SetUp() override {
        UpgradeTest::SetUp();
        fillOldLoft();
    }

    // What an interrupted sub-step may never leave behind.
    void expectNoHalfMadeTable() {
        EXPECT_FALSE(JetSchema::tableExists(db, "raceentry2"));
        EXPECT_FALSE(JetSchema::tableExists(db, "med2"));
    }

    void expectFullyUpgraded() {
        EXPECT_EQ(version(), "4.05");
        EXPECT_EQ(value("SELECT count(*) FROM raceentry"), "4");
        EXPECT_EQ(value("SELECT count(*) FROM races"), "3");
        EXPECT_EQ(value("SELECT count(*) FROM raceentry e JOIN races r ON r.xkey = e.raceno"), "4");
        EXPECT_EQ(value("SELECT lostfrom FROM BIRDS WHERE number='123'"), "Lost Albury");
        EXPECT_EQ(value("SELECT count(*) FROM birdstat"), "13");
        expectNoHalfMadeTable();
    }
};

// A failure at the end of a sub-step (before its changes are kept) ends the run silently; the
// sub-step is undone, those before it stay, and the next open goes on from there.
class FailingSubStepTest : public InterruptedUpgradeTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FailingSubStepTest, NextOpenReachesTheCurrentLayout) {
    const QString failAt = GetParam();
    const LoftUpgrade::Outcome failed = upgrade([&](const QString& where) {
        if (where == failAt)
            throw CorvaneError("disk full", where);
    });
    EXPECT_FALSE(failed.finished);
    EXPECT_EQ(failed.error, "disk full");
    EXPECT_EQ(version(), "2");
    expectNoHalfMadeTable();

    const LoftUpgrade::Outcome resumed = upgrade();
    ASSERT_TRUE(resumed.finished) << resumed.error.toStdString();
    expectFullyUpgraded();
}

INSTANTIATE_TEST_SUITE_P(SubSteps, FailingSubStepTest,
                         ::testing::Values("3.00/4", "3.00/5", "3.00/12", "3.00/13", "3.00/20", "3.00/28", "3.00/30"),
                         [](const auto& info) {
                             return QString(info.param).replace("3.00/", "SubStep").toStdString();
                         });

TEST_F(InterruptedUpgradeTest, FailedUnpackingLeavesThePackedEntries) {
    upgrade([](const QString& where) {
        if (where == "3.00/4")
            throw CorvaneError("interrupted", where);
    });
    EXPECT_TRUE(JetSchema::columnExists(db, "raceentry", "entry"));
    EXPECT_EQ(value("SELECT count(*) FROM raceentry"), "4");
    // What came before the unpacking is kept.
    EXPECT_TRUE(JetSchema::tableExists(db, "raceteams"));
    EXPECT_TRUE(JetSchema::columnExists(db, "BIRDS", "team"));
}

// The process killed in the middle of a sub-step (after its statements, before they are kept): the
// loft file comes back as it was at the last commit of the run (here: as it was opened) when it is
// opened again, and that open finishes the upgrade.
class KilledUpgradeTest : public InterruptedUpgradeTest {};

TEST_F(KilledUpgradeTest, WhileUnpackingTheEntries) {
    killAndReopen("3.00/4");
    EXPECT_FALSE(JetSchema::columnExists(db, "params", "ver"));
    expectNoHalfMadeTable();
    EXPECT_TRUE(JetSchema::columnExists(db, "raceentry", "entry"));
    ASSERT_TRUE(upgrade().finished);
    expectFullyUpgraded();
}

TEST_F(KilledUpgradeTest, AfterTheBackupCopies) {
    killAndReopen("3.00/28");
    // The first part of the step was kept before the copies were taken.
    EXPECT_EQ(version(), "2");
    EXPECT_TRUE(JetSchema::tableExists(db, "races"));
    EXPECT_FALSE(JetSchema::columnExists(db, "BIRDS", "lostfrom"));
    ASSERT_TRUE(upgrade().finished);
    expectFullyUpgraded();
}

TEST_F(KilledUpgradeTest, WhileRebuildingTheMedicationDiary) {
    JetSchema::createTable(db, "birdstat", "xkey autoincrement primary key, status text(80)");
    for (const char* name : {"LOST", "RACING", "STOCK", "SOLD", "N/A", "BORROWED", "DEAD", "INJURED"})
        exec("INSERT INTO birdstat (status) VALUES (?)", {QString(name)});
    killAndReopen("3.00/19");
    EXPECT_FALSE(JetSchema::columnExists(db, "params", "ver"));
    expectNoHalfMadeTable();
    EXPECT_EQ(value("SELECT count(*) FROM birdstat"), "8");
    ASSERT_TRUE(upgrade().finished);
    expectFullyUpgraded();
    EXPECT_EQ(values("SELECT medication FROM medication ORDER BY xkey"), QStringList({"Canker tablets", "Worming"}));
}

TEST_F(InterruptedUpgradeTest, LeftoversOfAnOlderInterruptedRunAreDropped) {
    // An older release stopped between making its intermediate tables and dropping them.
    exec("CREATE TABLE raceentry2 (xkey INTEGER PRIMARY KEY, season TEXT)");
    exec("INSERT INTO raceentry2 (season) VALUES ('1999')");
    exec("CREATE TABLE med2 (xkey INTEGER PRIMARY KEY, medication TEXT)");
    JetSchema::createTable(db, "birdstat", "xkey autoincrement primary key, status text(80)");
    exec("INSERT INTO birdstat (status) VALUES ('LOST')");
    const LoftUpgrade::Outcome outcome = upgrade();
    ASSERT_TRUE(outcome.finished) << outcome.error.toStdString();
    expectNoHalfMadeTable();
    EXPECT_EQ(value("SELECT count(*) FROM raceentry WHERE season='1999'"), "0");
    EXPECT_EQ(value("SELECT count(*) FROM medication"), "2");
}

TEST_F(UpgradeTest, MissingDuplicateListEndsTheRunAfterTheVersionColumn) {
    upgradeFully();
    exec("DROP TABLE duplicateNo");
    exec("UPDATE params SET ver='3.00027'");
    const LoftUpgrade::Outcome outcome = upgrade();
    EXPECT_FALSE(outcome.finished);
    EXPECT_EQ(version(), "3.00027");
}

TEST_F(UpgradeTest, VersionThatIsNotANumberEndsTheRunAfterThePreStep) {
    upgradeFully();
    exec("UPDATE params SET ver=NULL");
    const LoftUpgrade::Outcome outcome = upgrade();
    EXPECT_FALSE(outcome.finished);
    EXPECT_EQ(outcome.error, "'' is not a valid floating point value");
    EXPECT_EQ(ladderSteps(), QStringList());
    EXPECT_EQ(version(), "<null>");
}

TEST_F(UpgradeTest, FailingGuardedStepLeavesItsVersionUnwrittenAndTheRunGoesOn) {
    upgradeFully();
    exec("DROP TABLE raceorder");
    exec("ALTER TABLE raceentry DROP COLUMN breeder");
    exec("UPDATE params SET ver='3.00011'");
    QString versionAfterStep;
    const LoftUpgrade::Outcome outcome = upgrade([&](const QString& where) {
        if (where == "3.00012")
            versionAfterStep = version();
    });
    EXPECT_TRUE(outcome.finished);
    EXPECT_EQ(versionAfterStep, "3.00011");
    // What the step did before its failure stays.
    EXPECT_TRUE(JetSchema::columnExists(db, "raceentry", "breeder"));
    EXPECT_EQ(ladderSteps(), QStringList({"3.00011", "3.00012", "3.00013", "3.00020", "3.00021", "3.00027", "4.05"}));
    EXPECT_EQ(version(), "4.05");
}

} // namespace
