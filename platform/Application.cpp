#include "Application.h"
#include "NativeWindow.h"
#include "ScriptFaces.h"
#include <QApplication>
#include <QScopedValueRollback>
#include <QCoreApplication>
#include <QFont>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <utility>

std::unique_ptr<QApplication> Application::makeQApplication(int& argc, char** argv) {
    const bool throughX = !qEnvironmentVariableIsSet("QT_QPA_PLATFORM") &&
                          !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY");
    // Wayland itself where the X server does not answer.
    if (throughX)
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    auto application = std::make_unique<QApplication>(argc, argv);
    if (throughX)
        qunsetenv("QT_QPA_PLATFORM");
    useWindowFont();
    return application;
}

void Application::useWindowFont() {
    // The windows were measured in DejaVu Sans at 9 points. The desktop's "Sans Serif" follows
    // whatever fonts are installed (with the wide-coverage families it is a taller face that cuts
    // captions), so the face is named, and so are the faces it falls back to for other scripts.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setFamilies(QStringList{QStringLiteral("DejaVu Sans")} + ScriptFaces::fallbacks());
    font.setPointSize(9);
    QApplication::setFont(font);
}

Application& Application::instance() {
    // Never destroyed: its windows are freed by Run (or clear) while Qt is still up.
    static Application* const a = new Application;
    return *a;
}

void Application::adopt(std::unique_ptr<TForm> form) {
    m_forms.push_back(std::move(form));
}

TForm* Application::findForm(const QString& name) const {
    for (auto it = m_forms.rbegin(); it != m_forms.rend(); ++it)
        if ((*it)->objectName() == name)
            return it->get();
    return nullptr;
}

TForm* Application::form(const QString& name) const {
    if (TForm* f = findForm(name))
        return f;
    throw CorvaneError(QStringLiteral("No window named %1 has been created").arg(name));
}

void Application::FreeForm(TForm* form) {
    auto it = std::find_if(m_forms.begin(), m_forms.end(), [form](const auto& f) { return f.get() == form; });
    if (it != m_forms.end())
        m_forms.erase(it);
}

int Application::Run() {
    if (TForm* main = MainForm())
        main->show();
    const int rc = QCoreApplication::exec();
    clear();
    return rc;
}

void Application::Terminate() {
    m_terminated = true;
    scheduleQuit();
}

void Application::Minimize() {
    m_minimized.clear();
    m_offScreen.clear();
    std::vector<QWidget*> windows;
    if (TForm* main = MainForm())
        windows.push_back(main);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != MainForm())
            windows.push_back(w);
    for (QWidget* w : windows) {
        m_minimized.emplace_back(w);
        // One the window manager has minimised already (so the program minimises) has left the screen.
        // One merely not drawn yet may be on its way back from the last restore: its coming is no
        // restore.
        if (w->isVisible() && (w->windowState() & Qt::WindowMinimized))
            m_offScreen.emplace_back(w);
        // The request goes to the window manager whatever Qt believes of the window (a window manager
        // may have refused an earlier one). A window not yet on the screen takes the state when shown.
        if (!w->isVisible() || !NativeWindow::minimise(w))
            w->setWindowState(w->windowState() | Qt::WindowMinimized);
    }
}

void Application::exposed(const QWindow* window, bool onScreen) {
    // Only a window system's exposes tell that a window left the screen.
    if (!NativeWindow::connection())
        return;
    const auto of = [window](const QPointer<QWidget>& w) { return w && w->windowHandle() == window; };
    if (!onScreen) {
        const auto it = std::find_if(m_minimized.begin(), m_minimized.end(), of);
        if (it != m_minimized.end() && std::find_if(m_offScreen.begin(), m_offScreen.end(), of) == m_offScreen.end())
            m_offScreen.push_back(*it);
    } else if (std::any_of(m_offScreen.begin(), m_offScreen.end(), of)) {
        Restore();
    }
}

void Application::Restore() {
    m_offScreen.clear();
    if (m_minimized.empty() || m_restoring)
        return;
    // The windows restored here report their own restores and exposes.
    const QScopedValueRollback<bool> restoring(m_restoring, true);
    // Each window restored here reports its own restore: the list is emptied first.
    const std::vector<QPointer<QWidget>> windows = std::exchange(m_minimized, {});
    for (const QPointer<QWidget>& w : windows) {
        if (!w || !w->isVisible())
            continue;
        // Every one is asked back, also one the window manager left minimised while Qt believes it
        // restored. Where Qt believes it minimised, Qt's own request also mends that belief (a window
        // manager that refused the minimise never says the window came back).
        if (w->windowState() & Qt::WindowMinimized)
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        else
            NativeWindow::restore(w);
    }
    // A modal window not yet back on the screen takes the activation when it is.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

namespace {

class WindowWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Expose && watched->isWindowType()) {
            const auto* window = static_cast<QWindow*>(watched);
            app().exposed(window, window->isExposed());
        }
        if (e->type() != QEvent::WindowStateChange || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow())
            return false;
        const bool was = static_cast<QWindowStateChangeEvent*>(e)->oldState() & Qt::WindowMinimized;
        const bool is = w->windowState() & Qt::WindowMinimized;
        // While a modal window is open, any window of the program minimised takes the others along:
        // what stays on the screen takes no input, and what went may have been the modal one.
        QWidget* modal = QApplication::activeModalWidget();
        const bool takesAll = modal && (w == modal || NativeWindow::connection());
        if (!was && is && w->isVisible() && takesAll && !app().minimized(w) && !app().restoring())
            app().Minimize();
        else if (was && !is && w->isVisible())
            app().Restore();
        return false;
    }
};

} // namespace

void Application::watchWindows() {
    if (m_watcher || !QCoreApplication::instance())
        return;
    m_watcher = new WindowWatcher(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(m_watcher);
}

bool Application::minimized(const QWidget* w) const {
    return std::any_of(m_minimized.begin(), m_minimized.end(),
                       [w](const QPointer<QWidget>& m) { return m == w; });
}

void Application::clear() {
    while (!m_forms.empty())
        m_forms.pop_back();
    m_terminated = false;
}

// The quit is posted, so the handler that asked for it finishes first. When the posted call is
// taken by a modal loop (a message box the handler shows after Terminate), it does nothing and
// the end of the outermost modal run posts it again.
void Application::scheduleQuit() {
    if (m_quitPosted || m_modalDepth > 0)
        return;
    m_quitPosted = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this] {
            m_quitPosted = false;
            if (m_terminated && m_modalDepth == 0)
                QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
}

Application::ModalScope::ModalScope() {
    app().watchWindows();
    ++app().m_modalDepth;
}

Application::ModalScope::~ModalScope() {
    Application& a = app();
    if (--a.m_modalDepth == 0 && a.m_terminated)
        a.scheduleQuit();
}
