#pragma once
#include "Dialogs.h"

#include <optional>

// Answers every prompt at once, so that a timed run never waits on a box. Questions get Yes (or OK
// when the run wants every box closed with OK), input boxes keep their default, give a fixed text or
// are cancelled, file and colour dialogs are cancelled.
class BenchDialogs : public Dialogs {
public:
    struct Answers {
        bool yesToQuestions = true;         // Yes wherever Yes is offered; otherwise OK to everything
        std::optional<QString> input;       // the text typed into input boxes
        bool inputConfirmed = false;        // OK on input boxes (with their default when input is unset)
        bool printerSetupConfirmed = false; // OK on the printer set-up dialog
        bool echoMessages = false;          // messages that ask nothing written to stderr
    };

    explicit BenchDialogs(Answers answers) : m_answers(std::move(answers)) {}

    // Installs dialogs with these answers in place of the real ones.
    static void install(Answers answers);
    // Modal windows are shown and closed with OK at once.
    static void playModalsWithOk();

    int messageDlg(const QString& text, MsgType, int buttons) override;
    void showMessage(const QString&) override {}
    bool inputQuery(const QString&, const QString&, QString& value) override;
    bool openFileName(const QString&, const QString&, const QString&, QString&) override { return false; }
    bool saveFileName(const QString&, const QString&, const QString&, QString&) override { return false; }
    bool chooseColor(TColor&) override { return false; }
    bool printerSetup(const QString&) override { return m_answers.printerSetupConfirmed; }
    QSize screenSize() override { return {1024, 768}; }

private:
    Answers m_answers;
};
