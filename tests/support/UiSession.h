#pragma once
#include "QtGtestPrinters.h"
#include "ScriptedDialogs.h"
#include "ShellRecorder.h"
#include <gtest/gtest.h>
#include <memory>

// What every test of a window needs: scripted dialogs (also answering modal windows), a shell
// that records, and at the end a clean application object (its windows freed, no pending end
// of program). Hold one as a member of a fixture, or derive from UiTest.
class UiSession {
public:
    UiSession();
    ~UiSession();
    UiSession(const UiSession&) = delete;
    UiSession& operator=(const UiSession&) = delete;

    // Checks that the script was used up, restores the real dialogs and shell and clears the
    // application object. Runs once; the destructor calls it when no one did.
    void finish();

    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    std::shared_ptr<ShellRecorder> shell = std::make_shared<ShellRecorder>();

private:
    bool m_finished = false;
};

// A fixture with a UiSession: dialogs->expectMessage(...), shell->documents, ...
class UiTest : public ::testing::Test {
protected:
    void TearDown() override { ui.finish(); }

    UiSession ui;
    std::shared_ptr<ScriptedDialogs> dialogs = ui.dialogs;
    std::shared_ptr<ShellRecorder> shell = ui.shell;
};
