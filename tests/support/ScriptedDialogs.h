#pragma once
#include "Dialogs.h"
#include "PrinterSettings.h"
#include "TForm.h"
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <source_location>
#include <vector>

// A Dialogs that answers from a script, for tests. Each expected prompt is given in order with
// its answer; a text to match is a part of the shown text (empty matches any). A prompt that
// is not the next one expected fails the current test, naming its text, and gets a safe answer
// (the box's Cancel/No/OK as closing it would give, Cancel in every dialog, mrCancel for a
// window). verifyAllUsed fails the test for each expectation never met.
//
//   dialogs->expectMessage("Are you sure you want to exit?", MsgType::Confirmation, mbYesNo, mrYes)
//          .expectMessage("Backup data before exiting?", mrNo);
//   dialogs->expectInput("Enter the ring", "NSW-2005-123").expectInputCancel("New colour");
//   dialogs->expectForm<TEditPigeon>([](TEditPigeon& f) { f.Edit1->setText("x"); f.OKButtonClick(); });
//
// Modal windows are part of the script too (installed as TForm's modal hook by UiSession): the
// window gets FormShow and FormActivate, then the expectation's action plays the user; an
// unexpected window is not shown at all (its FormShow does not run); prompts
// the window shows meanwhile are matched against the expectations that follow it.
class ScriptedDialogs : public Dialogs {
public:
    enum class Kind { Message, PlainMessage, Input, OpenFile, SaveFile, Color, PrinterSetup, Preview, Form };

    // One prompt as it was shown.
    struct Prompt {
        Kind kind;
        QString caption;                // input box or file dialog caption; a window's class
        QString text;                   // message text, input prompt, a window's name
        MsgType type = MsgType::Custom; // message boxes
        int buttons = 0;                // message boxes
        QString detail;                 // input box: its default; file dialog: filter and initial folder
        bool expected = true;
    };

    using Where = std::source_location;

    // A message box (messageDlg) whose text contains textPart, answered with a ModalResult;
    // the answer must be one of the box's buttons. The second form also checks type and buttons.
    ScriptedDialogs& expectMessage(const QString& textPart, int answer, Where w = Where::current());
    ScriptedDialogs& expectMessage(const QString& textPart, MsgType type, int buttons, int answer,
                                   Where w = Where::current());
    // The plain box (showMessage).
    ScriptedDialogs& expectPlainMessage(const QString& textPart, Where w = Where::current());
    // An input box whose prompt or caption contains promptPart: OK with typed (may be empty), or Cancel.
    ScriptedDialogs& expectInput(const QString& promptPart, const QString& typed, Where w = Where::current());
    ScriptedDialogs& expectInputCancel(const QString& promptPart, Where w = Where::current());
    // File dialogs whose caption contains captionPart: the chosen host path, or Cancel.
    ScriptedDialogs& expectOpenFile(const QString& path, const QString& captionPart = {},
                                    Where w = Where::current());
    ScriptedDialogs& expectOpenFileCancel(const QString& captionPart = {}, Where w = Where::current());
    ScriptedDialogs& expectSaveFile(const QString& path, const QString& captionPart = {},
                                    Where w = Where::current());
    ScriptedDialogs& expectSaveFileCancel(const QString& captionPart = {}, Where w = Where::current());
    // The save dialog confirmed with the name it proposed.
    ScriptedDialogs& expectSaveFileAsProposed(const QString& captionPart = {}, Where w = Where::current());
    ScriptedDialogs& expectColor(TColor chosen, Where w = Where::current());
    ScriptedDialogs& expectColorCancel(Where w = Where::current());
    // The printer set-up dialog: confirmed (true) or cancelled.
    ScriptedDialogs& expectPrinterSetup(bool confirmed, Where w = Where::current());
    // The preview window of a report whose title contains titlePart; look, when given, sees the
    // pages it shows. The window is closed without printing.
    ScriptedDialogs& expectPreview(const QString& titlePart, std::function<void(const ReportDocument&)> look = {},
                                   Where w = Where::current());
    // The preview window of a report whose title contains titlePart, printed with its Print button
    // (which asks the printer set-up dialog next) and then closed.
    ScriptedDialogs& expectPreviewPrinted(const QString& titlePart, Where w = Where::current());
    // The printer set-up dialog confirmed after the flyer changed the kept choice as choose does.
    ScriptedDialogs& expectPrinterChoice(std::function<void(PrinterChoice&)> choose, Where w = Where::current());
    // The printer keys of the set-up dialogs shown so far, in order.
    const QStringList& printerKeys() const { return m_printerKeys; }
    // A window shown modally, matched by its name (form variable) or class name. user, when
    // given, acts on it; the window's modal result is result unless it set its own.
    ScriptedDialogs& expectForm(const QString& name, int result, Where w = Where::current());
    ScriptedDialogs& expectForm(const QString& name, std::function<void(TForm&)> user, int result = mrCancel,
                                Where w = Where::current());
    template <class T>
    ScriptedDialogs& expectForm(std::function<void(T&)> user, int result = mrCancel,
                                Where w = Where::current()) {
        Expectation e{Kind::Form, T::staticMetaObject.className(), w};
        e.formMatches = [](TForm& f) { return dynamic_cast<T*>(&f) != nullptr; };
        e.user = [user](TForm& f) {
            if (user)
                user(static_cast<T&>(f));
        };
        e.answer = result;
        m_script.push_back(std::move(e));
        return *this;
    }

    // The screen size windows scale for; 640 x 480 (scale 100) until set.
    void setScreen(int width, int height) { m_screen = QSize(width, height); }
    // The room a task bar leaves on that screen; the whole screen until set.
    void setWorkArea(QRect area) { m_workArea = area; }
    // The window manager's frame windows are placed with; none until set (offscreen windows have
    // none).
    void setWindowFrame(QMargins frame) { m_frame = frame; }
    // The desktop colour the system reports; none until set.
    void setDesktopColor(std::optional<QColor> c) { m_desktop = c; }

    // Every prompt shown so far, expected or not, in order.
    const std::vector<Prompt>& shown() const { return m_shown; }
    // The texts of the message boxes shown (both kinds), in order.
    QStringList messages() const;
    int pending() const { return int(m_script.size()); }
    // Fails the current test for each expectation never met, then forgets them.
    void verifyAllUsed();

    // The modal hook (UiSession installs it): answers a window shown modally.
    int showForm(TForm& form);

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
    QSize screenSize() override { return m_screen; }
    QRect workArea() override { return m_workArea.isNull() ? QRect(QPoint(0, 0), m_screen) : m_workArea; }
    QMargins windowFrame() override { return m_frame; }
    std::optional<QColor> desktopColor() override { return m_desktop; }

private:
    QStringList m_printerKeys;
    struct Expectation {
        Kind kind;
        QString part;
        Where where;
        std::optional<MsgType> type;
        std::optional<int> buttons;
        int answer = 0;
        bool ok = true;
        QString value;
        bool asProposed = false;
        TColor color;
        std::function<bool(TForm&)> formMatches;
        std::function<void(TForm&)> user;
        std::function<void(const ReportDocument&)> look;
        bool printPreview = false;
        std::function<void(PrinterChoice&)> choose;
    };

    // The next expectation when it is of the prompt's kind, its part is found in one of texts
    // (no texts: no text check) and extra accepts it; otherwise
    // records the prompt as unexpected, fails the test and returns nullopt.
    std::optional<Expectation> take(const Prompt& p, const QStringList& texts,
                                    const std::function<bool(const Expectation&)>& extra = {});
    ScriptedDialogs& add(Expectation e);

    std::deque<Expectation> m_script;
    std::vector<Prompt> m_shown;
    QSize m_screen{640, 480};
    QRect m_workArea;
    QMargins m_frame;
    std::optional<QColor> m_desktop;
};

// For messages: the name of a prompt kind.
const char* kindName(ScriptedDialogs::Kind k);
