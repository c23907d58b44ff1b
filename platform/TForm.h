#pragma once
#include "Dialogs.h"
#include <QAbstractButton>
#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

class QEventLoop;

// The base of every window. A window builds its controls in its constructor and does the
// work of its creation event in FormCreate, which runs once, after the constructor, when the
// window is made through Application::CreateForm or newForm (a virtual call cannot reach the
// derived class from a base constructor). A window that scales and centres itself calls
// ScaleAndCentre(this) (common/) from its FormCreate; one that binds Enter to focus moves calls
// EnterMovesFocus({...}) (common/) from its constructor.
//
// Lifecycle hooks, all run through the handler wrapper (an error shows its text in an error
// box and the window stays open), except FormCreate, whose errors reach the creator:
//   FormCreate   once, after construction
//   FormShow     each time the window is shown
//   FormActivate each time the window becomes the active window (the first activation of the
//                main window opens the loft selection)
//   FormClose    when a modal run ends, or when Close() hides a window shown without ShowModal
class TForm : public QDialog {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    // Shows the window modally and returns its modal result once a non-zero result is set
    // (setModalResult, a button bound with bindModalResult, Close() or the close box giving
    // mrCancel). While a test has installed a modal hook, no event loop runs: the hook plays the
    // window (see setModalHook).
    // The window offers no minimise or maximise while it is shown so; minimised all the same, it
    // takes the program with it, and they come back together (Application::watchWindows).
    int ShowModal();
    int ModalResult() const { return m_modalResult; }
    // Setting a non-zero result while the window is shown modally ends the modal run.
    void setModalResult(int result);
    // A modal window ends with mrCancel (unless a result is already set); another window hides.
    // Closing the main window ends the program (deferred, see Application::Terminate).
    void Close();
    bool InModal() const { return m_inModal; }
    // Shows the window and paints it at once, while no message loop runs (the splash): waits until
    // the window system has put it on the screen, which paints it (at most a second: a window
    // system that never answers does not hold the program). Later repaint() calls paint at once.
    void ShowNow();

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    // No border icons: a title bar with the caption, no close box, no minimise or maximise; the
    // window is left by its own buttons (a close box the window manager shows all the same does
    // nothing). The window manager keeps the window over the window that was active when it was
    // shown, and a window minimised all the same comes straight back (a minimised modal window
    // would leave the program unusable).
    void setNoBorderIcons();
    bool NoBorderIcons() const { return m_noBorderIcons; }

    // A click on b sets the window's modal result to result (the buttons' ModalResult).
    void bindModalResult(QAbstractButton* b, int result);
    // Enter anywhere in the window clicks the default button, Escape the cancel button; without
    // one, those keys do nothing (no button is pressed behind the flyer's back).
    void setDefaultButton(QAbstractButton* b);
    void setCancelButton(QAbstractButton* b) { m_cancelButton = b; }

    // Runs FormCreate; called once by Application::CreateForm / newForm. Errors propagate.
    void AfterConstruction();

    virtual void FormCreate() {}
    virtual void FormShow() {}
    virtual void FormActivate() {}
    virtual void FormClose() {}

    // Tests: while set, ShowModal runs no event loop but calls the hook, which plays the window:
    // when it accepts the window it calls PlayShow() (FormShow, then FormActivate), acts as the
    // user, and returns the result to use when the window set none itself. Empty restores real
    // modal runs.
    using ModalHook = std::function<int(TForm&)>;
    static void setModalHook(ModalHook hook);
    void PlayShow();

    // QDialog's own ends (button boxes, the close box, Escape) go through the modal result.
    void done(int r) override;
    void accept() override;
    void reject() override;
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;

private:
    void endModal();

    int m_modalResult = mrNone;
    bool m_noBorderIcons = false;
    bool m_inModal = false;
    QEventLoop* m_loop = nullptr;
    QPointer<QAbstractButton> m_defaultButton;
    QPointer<QAbstractButton> m_cancelButton;
};

// A window owned by its caller rather than by the application object (tests, short-lived
// windows): constructs T and runs its FormCreate.
template <class T, class... Args> std::unique_ptr<T> newForm(Args&&... args) {
    static_assert(std::is_base_of_v<TForm, T>);
    auto form = std::make_unique<T>(std::forward<Args>(args)...);
    form->AfterConstruction();
    return form;
}
