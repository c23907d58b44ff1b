#include "Application.h"
#include "TAboutBox.h"
#include "TSelectLoft.h"
#include "UpgradeFixture.h"
#include <algorithm>
#include <map>
#include <gtest/gtest.h>

namespace {

const QString ConvertMessage = "Your data is about to be converted to the new format. This may take some time.";

class ConvertTest : public UpgradeTest {
protected:
    std::unique_ptr<TSelectLoft> selectLoft = newForm<TSelectLoft>(db);
};

TEST_F(ConvertTest, TemplateIsConvertedBehindTheProgressWindow) {
    fillOldLoft();
    dialogs->expectPlainMessage(ConvertMessage);
    selectLoft->convert();
    EXPECT_EQ(version(), "4.05");
    EXPECT_TRUE(selectLoft->Converting);
    // The progress window is closed and freed at the end.
    EXPECT_EQ(selectLoft->progressWindow(), nullptr);
    EXPECT_EQ(app().findForm("AboutBox"), nullptr);
    EXPECT_EQ(dialogs->messages(), QStringList({ConvertMessage}));
}

TEST_F(ConvertTest, MessageIsShownOnceBeforeTheFirstStepThatRuns) {
    dialogs->expectPlainMessage(ConvertMessage);
    selectLoft->convert();
    dialogs->verifyAllUsed();
    exec("UPDATE params SET ver='3.00013'");
    dialogs->expectPlainMessage(ConvertMessage);
    selectLoft->convert();
    EXPECT_EQ(version(), "4.05");
    EXPECT_EQ(dialogs->messages().count(ConvertMessage), 2);
}

TEST_F(ConvertTest, CurrentLoftShowsNothing) {
    dialogs->expectPlainMessage(ConvertMessage);
    selectLoft->convert();
    dialogs->verifyAllUsed();
    selectLoft->convert();
    EXPECT_FALSE(selectLoft->Converting);
    EXPECT_EQ(selectLoft->progressWindow(), nullptr);
    EXPECT_EQ(dialogs->messages(), QStringList({ConvertMessage}));
}

TEST_F(ConvertTest, FailingRunEndsSilentlyAndClosesTheProgressWindow) {
    dialogs->expectPlainMessage(ConvertMessage);
    selectLoft->convert();
    exec("UPDATE params SET ver='3.00020'");
    exec("DROP TABLE birdstat");
    dialogs->expectPlainMessage(ConvertMessage);
    EXPECT_NO_THROW(selectLoft->convert());
    EXPECT_EQ(version(), "3.00027");
    EXPECT_EQ(selectLoft->progressWindow(), nullptr);
    EXPECT_EQ(app().findForm("AboutBox"), nullptr);
}

// A full disk or a read-only folder during the upgrade is said in the flyer's words; the loft keeps
// what the steps before it finished, and the next open goes on to the end.
TEST_F(ConvertTest, FullOrReadOnlyDiskIsSaidAndTheNextOpenGoesOn) {
    fillOldLoft();
    const QString pages = value("PRAGMA page_count");
    const struct {
        QString set, unset, words;
    } faults[] = {
        {"PRAGMA max_page_count=" + pages, "PRAGMA max_page_count=1000000", "is full"},
        {"PRAGMA query_only=1", "PRAGMA query_only=0", "is read-only"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.words.toStdString());
        const QString before = value("SELECT count(*) FROM BIRDS");
        db.ExecScript(fault.set);
        // The pre-step's first change that needs room or a write already stops the run.
        dialogs->expectMessage("Your data could not be converted to the new format.", MsgType::Warning, mbOK,
                               mrOk);
        selectLoft->convert();
        dialogs->verifyAllUsed();
        const QString said = dialogs->messages().last();
        EXPECT_TRUE(said.contains(fault.words)) << qPrintable(said);
        EXPECT_TRUE(said.contains("the conversion goes on the next time you open the loft")) << qPrintable(said);
        EXPECT_NE(version(), "4.05");
        EXPECT_EQ(selectLoft->progressWindow(), nullptr);
        EXPECT_EQ(value("SELECT count(*) FROM BIRDS"), before);

        db.ExecScript(fault.unset);
        dialogs->expectPlainMessage(ConvertMessage);
        selectLoft->convert();
        dialogs->verifyAllUsed();
        EXPECT_EQ(version(), "4.05");
        exec("UPDATE params SET ver='3.00013'"); // the next fault meets a run under way again
    }
}

// What the progress window is told: sub-steps on the first counter, rows on the second.
class RecordingProgress : public UpgradeProgress {
public:
    void stepStarts() override { ++starts; }
    void advanceStep() override { ++subSteps; }
    void resetRows() override { row = 0; }
    void advanceRow(int wrapAt) override {
        row = row >= wrapAt ? 1 : row + 1;
        highest[wrapAt] = std::max(highest[wrapAt], row);
        ++rows[wrapAt];
    }
    int starts = 0;
    int subSteps = 0;
    int row = 0;
    std::map<int, int> highest; // by wrap
    std::map<int, int> rows;    // by wrap
};

TEST_F(UpgradeTest, ProgressCountsSubStepsAndRows) {
    Transaction t(db);
    for (int n = 0; n < 400; ++n)
        exec("INSERT INTO BIRDS (prefix, ringyear, number, status) VALUES ('A', '2005', ?, '1')", {QString::number(n)});
    t.Commit();
    RecordingProgress progress;
    LoftUpgrade up(db, progress);
    ASSERT_TRUE(up.run().finished);
    EXPECT_EQ(progress.starts, 8);
    // Thirty sub-steps of 3.00, two each in 3.00011 and 3.00012, one each in 3.00013 and 3.00027;
    // with the first position the window starts at, the 50 of the first counter are never passed.
    EXPECT_EQ(progress.subSteps, 36);
    // The spreadsheet rows of step 3.00020 wrap at 300 (400 racing birds have a 2006 row in each
    // sheet), the birds of the status notes at 150.
    EXPECT_EQ(progress.rows[300], 800);
    EXPECT_EQ(progress.highest[300], 300);
    EXPECT_EQ(progress.rows[150], 400);
    EXPECT_EQ(progress.highest[150], 150);
}

} // namespace
