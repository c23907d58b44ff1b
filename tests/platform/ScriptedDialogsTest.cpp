/*
 * Checks the scripted dialogs that answer the program's prompts during tests. A test queues
 * expectations on `dialogs`, then prompts go through Dialogs::instance() and take the queued
 * answers in order, each leaving a record in shown(). A prompt that does not fit the next
 * expectation, or an expectation left over, raises a non-fatal gtest failure. The tests here
 * provoke such failures on purpose and catch them, with EXPECT_NONFATAL_FAILURE or a fake
 * reporter, so that they count as passes.
 */
#include "ScriptedDialogs.h"
#include "UiSession.h"
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

class ScriptedDialogsTest : public UiTest {};

TEST_F(ScriptedDialogsTest, AnswersTheScriptInOrder) {
    // The order here must be that of the calls below. A part of the text is enough to match: "Are
    // you sure" fits the longer question, and "Ring" fits the prompt "Ring number".
    dialogs->expectMessage("Are you sure", MsgType::Confirmation, mbYesNo, mrYes)
        .expectPlainMessage("Saved")
        .expectInput("Ring", "")
        .expectInputCancel("Ring")
        .expectOpenFile("/tmp/bird.jpg", "Picture")
        .expectSaveFileCancel()
        .expectColor(clSkyBlue)
        .expectPrinterSetup(false);
    Dialogs& d = Dialogs::instance();
    EXPECT_EQ(d.messageDlg("Are you sure you want to exit?", MsgType::Confirmation, mbYesNo), mrYes);
    d.showMessage("Saved.");
    // Starts non-empty so that the check below proves the scripted empty answer was written back,
    // not merely that nothing happened.
    QString ring = "default";
    EXPECT_TRUE(d.inputQuery("Find", "Ring number", ring)) << "OK with an empty text is not Cancel";
    EXPECT_EQ(ring, "");
    EXPECT_EQ(d.inputBox("Find", "Ring number", "NSW"), "NSW") << "Cancel gives the default";
    QString path;
    EXPECT_TRUE(d.openFileName("Picture of the bird", "Pictures (*.jpg)", "/tmp", path));
    EXPECT_EQ(path, "/tmp/bird.jpg");
    EXPECT_FALSE(d.saveFileName("Save as", "", "", path));
    TColor c = clWhite;
    EXPECT_TRUE(d.chooseColor(c));
    EXPECT_EQ(c, clSkyBlue);
    EXPECT_FALSE(d.printerSetup());
    EXPECT_EQ(dialogs->pending(), 0);
    ASSERT_EQ(dialogs->shown().size(), 8u);
    EXPECT_EQ(dialogs->shown()[0].type, MsgType::Confirmation);
    // Index 4 is the open-file prompt, fifth of the eight calls; its detail joins the filter and
    // the folder with " | ".
    EXPECT_EQ(dialogs->shown()[4].detail, "Pictures (*.jpg) | /tmp");
    // Only the two message boxes count as messages; the inputs, file, colour and printer prompts
    // appear in shown() alone.
    EXPECT_EQ(dialogs->messages(), (QStringList{"Are you sure you want to exit?", "Saved."}));
}

TEST_F(ScriptedDialogsTest, UnexpectedPromptFailsWithItsTextAndGetsTheClosingAnswer) {
    int answer = 0;
    // The assignment to a local works because the non-fatal macro runs its statement in place;
    // EXPECT_FATAL_FAILURE could not refer to local variables.
    EXPECT_NONFATAL_FAILURE(
        answer = Dialogs::instance().messageDlg("Delete this bird?", MsgType::Confirmation, mbYesNoCancel),
        "Delete this bird?");
    // The closing answer depends on the buttons: Cancel where the box has one, and No for the
    // Yes/No box that follows.
    EXPECT_EQ(answer, mrCancel);
    EXPECT_NONFATAL_FAILURE(answer = Dialogs::instance().messageDlg("Overwrite?", MsgType::Warning, mbYesNo),
                            "Overwrite?");
    EXPECT_EQ(answer, mrNo);
    bool ok = true;
    QString v;
    EXPECT_NONFATAL_FAILURE(ok = Dialogs::instance().inputQuery("New colour", "Colour name", v),
                            "Colour name");
    EXPECT_FALSE(ok);
    EXPECT_FALSE(dialogs->shown().back().expected);
}

TEST_F(ScriptedDialogsTest, PromptOtherThanTheNextExpectedFailsAndKeepsTheExpectation) {
    dialogs->expectMessage("Backup data before exiting?", mrNo);
    // The text looked for is that of the waiting expectation, not of the box shown, so the failure
    // must say what was expected instead.
    EXPECT_NONFATAL_FAILURE(
        Dialogs::instance().messageDlg("Are you sure you want to exit?", MsgType::Confirmation, mbYesNo),
        "Backup data before exiting?");
    // The text fits this time, but expectMessage stands for a messageDlg; a plain box needs
    // expectPlainMessage.
    EXPECT_NONFATAL_FAILURE(Dialogs::instance().showMessage("Backup data before exiting?"),
                            "plain message box");
    // Gets mrNo only because the expectation outlived both mismatches above.
    EXPECT_EQ(Dialogs::instance().messageDlg("Backup data before exiting?", MsgType::Warning, mbYesNo), mrNo);
}

TEST_F(ScriptedDialogsTest, WrongTypeOrButtonsFail) {
    dialogs->expectMessage("Delete", MsgType::Confirmation, mbYesNo, mrYes);
    // The text fits in both halves of this test, so the failure comes first from the type alone
    // and then from the buttons alone.
    EXPECT_NONFATAL_FAILURE(Dialogs::instance().messageDlg("Delete?", MsgType::Warning, mbYesNo), "warning");
    dialogs->expectMessage("Delete", MsgType::Confirmation, mbYesNo, mrYes);
    EXPECT_NONFATAL_FAILURE(Dialogs::instance().messageDlg("Delete?", MsgType::Confirmation, mbOKCancel),
                            "OK+Cancel");
}

TEST_F(ScriptedDialogsTest, AnswerTheBoxCannotGiveFails) {
    dialogs->expectMessage("Saved", mrYes);
    int answer = 0;
    EXPECT_NONFATAL_FAILURE(answer = Dialogs::instance().messageDlg("Saved", MsgType::Information, mbOK),
                            "cannot give");
    // The scripted mrYes is not passed on, as a box with only OK cannot return it; the caller gets
    // that box's own answer.
    EXPECT_EQ(answer, mrOk);
}

TEST_F(ScriptedDialogsTest, UnusedExpectationsFailAtTheEndEachByName) {
    dialogs->expectMessage("Backup data before exiting?", mrYes).expectPrinterSetup(true);
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        // Reports one failure for each unused expectation. The reporter collects them in the
        // array, so they do not fail this test.
        dialogs->verifyAllUsed();
    }
    // Stands outside the block because, while the reporter lives, a failing check would land in
    // the array instead of failing the test.
    ASSERT_EQ(failures.size(), 2);
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("Backup data before exiting?"),
              std::string::npos);
    EXPECT_NE(std::string(failures.GetTestPartResult(1).message()).find("printer set-up"), std::string::npos);
    // Verifying also empties the queue, so the same leftovers are not pending any more.
    EXPECT_EQ(dialogs->pending(), 0);
}

TEST_F(ScriptedDialogsTest, UnexpectedWindowFailsAndIsNotRun) {
    struct TPedigree : TForm {
        void FormShow() override { shown = true; }
        bool shown = false;
    } f;
    f.setObjectName("Pedigree");
    int result = 0;
    EXPECT_NONFATAL_FAILURE(result = f.ShowModal(), "Pedigree");
    EXPECT_EQ(result, mrCancel);
    // FormShow never ran: an unexpected window gives mrCancel without being shown.
    EXPECT_FALSE(f.shown);
}

TEST_F(ScriptedDialogsTest, ScreenSizeIsWhatTheTestSet) {
    // The size in force before the test sets one of its own.
    EXPECT_EQ(Dialogs::instance().screenSize(), QSize(640, 480));
    dialogs->setScreen(1024, 768);
    EXPECT_EQ(Dialogs::instance().screenSize(), QSize(1024, 768));
}

} // namespace
