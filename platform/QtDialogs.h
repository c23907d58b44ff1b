#pragma once
#include "Dialogs.h"

// The real dialogs: Qt message boxes, input, file, colour and print dialogs, each modal over
// the active window. File dialogs take and give host paths.
class QtDialogs : public Dialogs {
public:
    int messageDlg(const QString& text, MsgType type, int buttons) override;
    void showMessage(const QString& text) override;
    bool inputQuery(const QString& caption, const QString& prompt, QString& value) override;
    bool openFileName(const QString& caption, const QString& filter, const QString& initialDir,
                      QString& path) override;
    bool saveFileName(const QString& caption, const QString& filter, const QString& initialDir,
                      QString& path) override;
    bool chooseColor(TColor& color) override;
    bool printerSetup(const QString& key = {}) override;
    QSize screenSize() override;
};
