#pragma once
#include "CorvaneError.h"
#include "TForm.h"
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

class QApplication;
class QWindow;

// The application object: owns the program's windows (the form variables mainform, EditPigeon,
// ...), created once in the start-up order and freed together at the end, and the deferred
// end of the program.
//
// A window is registered by the start-up sequence under its form variable's name:
//   app().CreateForm<TEditPigeon>("EditPigeon");
// and reached by any other window, by type where its header is visible from the caller's folder,
// else by name as a plain form (to show it or find its controls by object name):
//   app().form<TEditPigeon>()->ShowModal();
//   app().form("Pedigree")->ShowModal();
// The first window created is the main window. A window made anew for each use (the about box)
// is created the same way and freed with FreeForm; its name then names the latest one.
class Application {
public:
    static Application& instance();

    // The program's QApplication, with the window font (useWindowFont). On a Wayland desktop that
    // runs X programs too (XWayland) its windows go through X, where a window manager is told what
    // a title bar offers and where the panels are; unless the flyer chose a platform
    // (QT_QPA_PLATFORM). The programs it starts see the environment as it was.
    static std::unique_ptr<QApplication> makeQApplication(int& argc, char** argv);
    // Gives every window the font it was laid out with. Call once, right after the QApplication.
    static void useWindowFont();

    // Constructs T, registers it under name (before its FormCreate runs, so the creation can
    // reach the windows made earlier) and runs FormCreate. An error in FormCreate frees the
    // window and reaches the caller: start-up ends.
    template <class T, class... Args> T* CreateForm(const QString& name, Args&&... args) {
        static_assert(std::is_base_of_v<TForm, T>);
        auto form = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = form.get();
        raw->setObjectName(name);
        adopt(std::move(form));
        try {
            raw->AfterConstruction();
        } catch (...) {
            FreeForm(raw);
            throw;
        }
        return raw;
    }

    // The latest window registered under name; nullptr when there is none.
    TForm* findForm(const QString& name) const;
    // As findForm, but a missing window is an error (a program fault, not a user's).
    TForm* form(const QString& name) const;
    // The window of class T (the latest one made); a missing one is an error.
    template <class T> T* form() const {
        for (auto it = m_forms.rbegin(); it != m_forms.rend(); ++it)
            if (auto* f = dynamic_cast<T*>(it->get()))
                return f;
        throw CorvaneError(
            QStringLiteral("No window of class %1 has been created").arg(T::staticMetaObject.className()));
    }
    // Frees one window (the about box after use).
    void FreeForm(TForm* form);
    // The first window created; nullptr before.
    TForm* MainForm() const { return m_forms.empty() ? nullptr : m_forms.front().get(); }
    int FormCount() const { return int(m_forms.size()); }

    // Shows the main window and runs the message loop until Terminate or until the main
    // window is closed; then frees every window. Returns the loop's exit code.
    int Run();

    // Ends the program once control is back in the main loop: the rest of the calling handler,
    // its message boxes and any modal window it shows still run; the loop ends after the last
    // of them has returned.
    void Terminate();
    bool Terminated() const { return m_terminated; }

    // Minimizes the program, as when a document has been handed to another program: the main
    // window and every other window on the screen. Each is asked of the window manager whatever
    // Qt believes of the window's state.
    void Minimize();
    // Brings back every window Minimize put away, the modal one on top and active: a window of the
    // program restored alone would leave the others hidden behind an owner that takes no input.
    // Runs when any window of the program is restored; it ends the minimise, so a window opened
    // afterwards comes up as usual.
    void Restore();
    // Whether w is one of the windows Minimize put away and Restore has not brought back.
    bool minimized(const QWidget* w) const;
    // While Restore brings the windows back (what they report then is its own doing).
    bool restoring() const { return m_restoring; }
    // A window has left the screen (exposed false: the window system no longer shows it) or come
    // back. One Minimize put away that comes back restores the program, also where Qt never saw
    // its state change (a window manager may restore it before Qt has read that it went). Until
    // it has left, a window is still on its way out: Qt shows a window once more that is
    // repainted between its minimising and the window manager's taking it away.
    void exposed(const QWindow* window, bool onScreen);

    // From here on, a window of the program minimised while a modal window is open (by the flyer,
    // through the window manager) minimises the program, and any window of the program restored
    // brings them all back (Restore): the program never sits behind a modal window that is not on
    // the screen. The windows and the modal runs call it; it watches once.
    void watchWindows();

    // Frees every window, last created first, and forgets a Terminate (end of Run, and tests).
    void clear();

    // Counts the modal loops running (windows and dialogs); the end of the program waits for
    // them. Every modal run in platform/ holds one.
    class ModalScope {
    public:
        ModalScope();
        ~ModalScope();
        ModalScope(const ModalScope&) = delete;
        ModalScope& operator=(const ModalScope&) = delete;
    };

private:
    Application() = default;
    void adopt(std::unique_ptr<TForm> form);
    void scheduleQuit();

    std::vector<std::unique_ptr<TForm>> m_forms;
    std::vector<QPointer<QWidget>> m_minimized; // by Minimize, until restored
    std::vector<QPointer<QWidget>> m_offScreen; // of m_minimized, seen leaving the screen
    QPointer<QObject> m_watcher;
    bool m_terminated = false;
    bool m_restoring = false;
    bool m_quitPosted = false;
    int m_modalDepth = 0;
};

inline Application& app() {
    return Application::instance();
}
