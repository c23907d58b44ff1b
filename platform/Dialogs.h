#pragma once
#include "TColor.h"
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

struct ReportDocument;

// Modal results, numbered as the windows store them.
enum ModalResult : int {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7, mrAll = 8
};

enum class MsgType { Warning, Error, Information, Confirmation, Custom };

// Button set of a message box; combine with |.
enum MsgButton : int {
    mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8, mbAbort = 16, mbRetry = 32, mbIgnore = 64
};
inline constexpr int mbYesNo = mbYes | mbNo;
inline constexpr int mbYesNoCancel = mbYes | mbNo | mbCancel;
inline constexpr int mbOKCancel = mbOK | mbCancel;

// The result of a message box closed without a button (also the button Escape presses):
// Cancel when offered, else No, else OK.
int messageEscapeResult(int buttons);
// The button Enter presses at first: OK when offered, else Yes, else Retry.
int messageDefaultResult(int buttons);

// Every prompt a window shows goes through here, so tests can answer them.
// The default instance shows real Qt dialogs; tests install a scripted one.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A message box of a type with its buttons; returns the ModalResult of the button pressed
    // (closing the box counts as Cancel, or No when there is no Cancel, or OK when OK is the only one).
    virtual int messageDlg(const QString& text, MsgType type, int buttons) = 0;
    // The plain box without an icon and with one OK button.
    virtual void showMessage(const QString& text) = 0;
    // Input box: true with the typed text (possibly empty) on OK, false on Cancel.
    virtual bool inputQuery(const QString& caption, const QString& prompt, QString& value) = 0;
    // File dialogs: true with the chosen path; false on Cancel. filter uses Qt's "Text (*.txt)" form.
    // initialDir and the path are host paths (map a Windows path with Paths::host first).
    virtual bool openFileName(const QString& caption, const QString& filter, const QString& initialDir,
                              QString& path) = 0;
    virtual bool saveFileName(const QString& caption, const QString& filter, const QString& initialDir,
                              QString& path) = 0;
    // Colour dialog: true with the chosen colour; false on Cancel.
    virtual bool chooseColor(TColor& color) = 0;
    // Printer set-up dialog for the printer kept under key (PrinterSettings::printer): true when the
    // flyer confirmed it; false on Cancel.
    virtual bool printerSetup(const QString& key = {}) = 0;
    // The preview window of a laid-out report, modal; the flyer may print from it. True when a job was
    // printed from it. By default the real window.
    virtual bool preview(const ReportDocument& doc);
    // Screen size in pixels, as the system reports it (the primary screen).
    virtual QSize screenSize() = 0;
    // The part of the screen left to windows: without the task bars and panels the desktop keeps
    // there (the work area). By default the whole screen.
    virtual QRect workArea();
    // The title bar and borders the window manager puts around a window that has them, as far as
    // they are known before the window is on the screen (windows are placed before they are
    // shown). By default a common window manager's: a title bar of 30 pixels, borders of 4.
    virtual QMargins windowFrame();
    // The desktop's colour where the system tells it (clBackground); by default it tells none.
    virtual std::optional<QColor> desktopColor() { return std::nullopt; }

    // InputBox: the typed text on OK, the default on Cancel.
    QString inputBox(const QString& caption, const QString& prompt, const QString& defaultValue);

    // The dialogs in force; never null.
    static Dialogs& instance();
    // Installs d (nullptr restores the real dialogs); returns the one it replaced.
    static std::shared_ptr<Dialogs> install(std::shared_ptr<Dialogs> d);
};
