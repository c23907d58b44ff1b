#pragma once
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

class QWidget;
class TForm;

// The window managers a test can run its windows under: openbox, metacity (GNOME's classic one),
// icewm (with its task bar, which takes room from the work area), xfwm4, fluxbox (with its toolbar),
// KDE's kwin, and weston: a Wayland desktop with its panel, whose X programs run through XWayland
// (it tells them no work area); or weston without XWayland, where the programs are its own Wayland
// clients (no X display at all).
enum class WindowManager { Openbox, Metacity, IceWM, Xfwm4, Fluxbox, KWin, Weston, WaylandOnly };
const char* windowManagerName(WindowManager manager);

// An X server of the test's own (Xvfb on a free display, which it reports through -displayfd)
// with a window manager on it (openbox unless the test names another), for tests that need a real
// window manager; for weston, the compositor (headless) with XWayland on the display it picks. Several test runs at once each get their own display. When the server or the
// window manager cannot start, started() is false and whyNot() says why (the test skips with it).
// Both are stopped when the session ends.
class XSession {
public:
    explicit XSession(const QString& screen = QStringLiteral("1024x768x24"),
                      WindowManager manager = WindowManager::Openbox);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool started() const { return m_whyNot.isEmpty(); }
    QString whyNot() const { return m_whyNot; }
    // ":12"
    QString display() const { return m_display; }
    // The environment for a program on this display (DISPLAY, the X platform of Qt, a home of its
    // own); on a Wayland-only desktop no DISPLAY, WAYLAND_DISPLAY and Qt's Wayland platform.
    QProcessEnvironment environment() const;

    // Runs an X tool (xprop, xdotool, xwininfo) on the display and gives its output; empty when it
    // fails or takes more than timeoutMs.
    QString run(const QString& program, const QStringList& args, int timeoutMs = 5000) const;
    // Runs the test named filter (a DISABLED_ one) of this test program as a child on this display
    // and waits for it; true when it passed. output takes what it wrote.
    bool runTest(const QString& filter, QString& output) const;
    // In such a child: shows modal modally and, once it is the active window, runs steps inside the
    // modal run, which then ends.
    static void duringModalRun(TForm& modal, const std::function<void()>& steps);

    // For a program on the display (the child an X test starts): runs an X tool on the program's own
    // display and gives its output; empty when it fails.
    static QString tool(const QString& program, const QStringList& args);
    // The window manager's word on a window of such a program: "Normal", "Iconic" or "?" (WM_STATE).
    static QString wmState(const QWidget* window);
    // What the window manager allows the window (_NET_WM_ALLOWED_ACTIONS), once it has taken it.
    static QString allowedActions(const QWidget* window);
    // The frame the window manager puts around the window (_NET_FRAME_EXTENTS: left, top, right,
    // bottom); null while it puts none.
    static QMargins frameExtents(const QWidget* window);
    // The title the window manager shows (_NET_WM_NAME).
    static QString title(const QWidget* window);
    // The window with its frame, where the X server has it on the screen.
    static QRect frameOnScreen(const QWidget* window);
    // The room the window manager leaves to windows (_NET_WORKAREA of the first desktop).
    static QRect workArea();
    // Asks the window manager to maximise the window, as its title bar or a key would
    // (_NET_WM_STATE).
    static void askMaximise(const QWidget* window);
    // The name the window manager gives itself ("Openbox", "Metacity", "IceWM ...", "Xfwm4").
    static QString managerName();

    // On a Wayland-only desktop (weston): the windows as the compositor has them on the screen, read
    // from its scene graph; a program's window by its title, weston's panel as "panel".
    struct WaylandView {
        QString title;
        QRect place;
    };
    static QList<WaylandView> waylandViews(const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());
    // With CORVANE_GRAB_DIR set, a program on weston (with XWayland or without) saves the screen as
    // the compositor shows it there, as name.png, to look at.
    static void saveScreen(const QString& name);

    // Polls until done() holds, at most timeoutMs; false when it never did. The bound is generous:
    // on a loaded machine a window can take seconds to be mapped and exposed.
    static bool pollUntil(const std::function<bool()>& done, int timeoutMs = 30000);

private:
    bool managesWindows() const;
    bool startBus();
    bool startWeston(const QString& screen, bool withX);

    QTemporaryDir m_home;
    QProcess m_server;
    QProcess m_bus; // xfwm4 reads its settings over a session bus of its own
    QString m_busAddress;
    QProcess m_wm;
    QString m_display;
    QString m_wayland; // weston's socket
    QString m_whyNot;
};
