#pragma once
#include "Dialogs.h"

// Dialogs for a headless run (tests of a whole program): every prompt is appended as one line to a
// log file and answered as a flyer pressing OK (or Yes, or the first button offered) would; the
// printer set-up dialog is confirmed, a preview closed at once (its title logged) and nothing is
// chosen in a file or colour dialog.
// A program installs it when the environment variable CORVANE_DIALOGS_LOG names the log file.
class LoggingDialogs : public Dialogs {
public:
    explicit LoggingDialogs(const QString& logPath);

    // Installs a LoggingDialogs when CORVANE_DIALOGS_LOG is set; returns whether it did.
    static bool installFromEnvironment();

    int messageDlg(const QString& text, MsgType type, int buttons) override;
    void showMessage(const QString& text) override;
    bool inputQuery(const QString& caption, const QString& prompt, QString& value) override;
    bool openFileName(const QString& caption, const QString& filter, const QString& initialDir,
                      QString& path) override;
    bool saveFileName(const QString& caption, const QString& filter, const QString& initialDir,
                      QString& path) override;
    bool chooseColor(TColor& color) override;
    bool printerSetup(const QString& key = {}) override;
    bool preview(const ReportDocument& doc) override;
    QSize screenSize() override { return QSize(1024, 768); }

private:
    void log(const QString& kind, const QString& text);
    QString m_path;
};
