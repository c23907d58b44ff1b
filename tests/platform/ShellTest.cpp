/*
 * Checks that the recorder keeps what would be opened or started, and how one Shell replaces
 * another.
 */
#include "Shell.h"
#include "UiSession.h"
#include <gtest/gtest.h>

namespace {

class ShellTest : public UiTest {};

TEST_F(ShellTest, RecorderKeepsDocumentsAndProgramsWithSeparateArguments) {
    Shell::OpenDocument("/data/c/halvik/corvane/descend.rtf");
    Shell::StartProgram("/data/c/halvik/corvane/corvanes.exe", {"RAZUZ", "17", "0", "2"});
    EXPECT_EQ(shell->documents, QStringList{"/data/c/halvik/corvane/descend.rtf"});
    ASSERT_EQ(shell->programs.size(), 1u);
    EXPECT_EQ(shell->programs[0].program, "/data/c/halvik/corvane/corvanes.exe");
    EXPECT_EQ(shell->programs[0].arguments, (QStringList{"RAZUZ", "17", "0", "2"}));
}

TEST(Shell, InstallReturnsThePreviousAndNullRestoresTheDesktop) {
    auto recorder = std::make_shared<ShellRecorder>();
    Shell::install(recorder);
    EXPECT_EQ(&Shell::instance(), recorder.get());
    // install() hands back the shell it replaces. The local `recorder` keeps that object alive, so
    // the address comparison below cannot meet a new shell at a reused address.
    EXPECT_EQ(Shell::install(nullptr), recorder);
    EXPECT_NE(&Shell::instance(), recorder.get());
}

} // namespace
