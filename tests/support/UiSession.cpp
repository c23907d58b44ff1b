/*
 * Installs the scripted dialogs, the recording shell and the modal hook for a test, and takes them
 * out again in finish(), after the windows are gone and the script has been checked.
 */
#include "UiSession.h"
#include "Application.h"

UiSession::UiSession() {
    Dialogs::install(dialogs);
    Shell::install(shell);
    // The hook outlives this constructor, so it holds the script weakly; once the script is gone,
    // windows are answered with mrCancel.
    std::weak_ptr<ScriptedDialogs> script = dialogs;
    TForm::setModalHook([script](TForm& f) {
        auto d = script.lock();
        return d ? d->showForm(f) : int(mrCancel);
    });
}

UiSession::~UiSession() {
    finish();
}

void UiSession::finish() {
    if (m_finished)
        return;
    m_finished = true;
    // Windows first: their destructors may still reach the dialogs.
    app().clear();
    dialogs->verifyAllUsed();
    TForm::setModalHook({});
    Dialogs::install(nullptr);
    Shell::install(nullptr);
}
