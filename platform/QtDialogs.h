#pragma once
#include "Dialogs.h"
#include <QString>
#include <memory>

class QInputDialog;
class QMessageBox;

// The real dialogs: Qt message boxes, input, file, colour and print dialogs, each modal over
// the active window. File dialogs take and give host paths.

// The width a window needs to show caption whole in its title bar: the caption in the title font
// (the application's font, bold, as window managers draw titles) and room for the window's icon and
// three title-bar buttons, each a square of the title bar's height.
int TitleBarWidth(const QString& caption, int titleBarHeight);

// The room left to windows on a screen whose panels nobody tells of: the screen without the panels
// a desktop commonly has.
QRect assumedWorkArea(const QRect& screen);

class QtDialogs : public Dialogs {
public:
    int messageDlg(const QString& text, MsgType type, int buttons) override;
    // The boxes messageDlg and inputQuery show, made but not shown (tests look at how they fit).
    std::unique_ptr<QMessageBox> messageBox(const QString& text, MsgType type, int buttons);
    std::unique_ptr<QInputDialog> inputDialog(const QString& caption, const QString& prompt, const QString& value);
    void showMessage(const QString& text) override;
    bool inputQuery(const QString& caption, const QString& prompt, QString& value) override;
    bool openFileName(const QString& caption, const QString& filter, const QString& initialDir,
                      QString& path) override;
    bool saveFileName(const QString& caption, const QString& filter, const QString& initialDir,
                      QString& path) override;
    bool chooseColor(TColor& color) override;
    bool printerSetup(const QString& key = {}) override;
    QSize screenSize() override;
    // The primary screen's available geometry (_NET_WORKAREA under X); where the platform tells
    // none (a Wayland compositor, an X server without _NET_WORKAREA), assumedWorkArea.
    QRect workArea() override;
    // The frame of a window on the screen when one has it, else the default.
    QMargins windowFrame() override;
};
