/*
 * Runs a private desktop for window tests: a virtual X server with a chosen window manager, or
 * weston with or without XWayland. The constructor starts the processes in order of dependence
 * and, where a step fails, leaves the reason in m_whyNot and stops the server. runTest then starts
 * this same test program again inside the session's environment, for a single test. The static
 * helpers are meant for that inner process: they ask about windows on the display the process
 * itself was started with, while run() addresses the session's display from outside.
 */
#include "XSession.h"
#include "NativeWindow.h"
#include "TForm.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <xcb/xcb.h>

namespace {

// The numbers of a CARDINAL property ("NAME(CARDINAL) = 1, 2, 3").
QList<int> numbers(const QString& property) {
    // "_NET_WORKAREA(CARDINAL) = 0, 25, 1024, 743" gives 0, 25, 1024 and 743. A property that is
    // not set has no "=" and gives an empty list, so callers check the size before they index.
    QList<int> values;
    if (!property.contains(QLatin1Char('=')))
        return values;
    for (const QString& n : property.section(QLatin1Char('='), 1).split(QLatin1Char(',')))
        values << n.trimmed().toInt();
    return values;
}

// Asks first and kills after 3 seconds, which gives the process time to clean up; the second wait
// collects the killed one. A process that was never started counts as NotRunning, so cleanup paths
// may call this for each of them.
void stop(QProcess& p) {
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(3000);
    }
}

// name is what tests see and program what is executed. They differ where one program serves two
// entries, as weston does, or is installed under another name, as kwin_x11 is.
struct ManagerCommand {
    WindowManager manager;
    const char* name;
    const char* program;
    QStringList args;
};

const ManagerCommand& commandOf(WindowManager manager) {
    static const ManagerCommand commands[] = {
        {WindowManager::Openbox, "openbox", "openbox", {QStringLiteral("--sm-disable")}},
        {WindowManager::Metacity, "metacity", "metacity", {QStringLiteral("--sm-disable"), QStringLiteral("--no-composite")}},
        {WindowManager::IceWM, "icewm", "icewm", {}},
        {WindowManager::Xfwm4, "xfwm4", "xfwm4", {QStringLiteral("--compositor=off"), QStringLiteral("--sm-client-disable")}},
        {WindowManager::Fluxbox, "fluxbox", "fluxbox", {}},
        {WindowManager::KWin, "kwin", "kwin_x11", {}},
        {WindowManager::Weston, "weston", "weston", {}},
        {WindowManager::WaylandOnly, "wayland", "weston", {}},
    };
    for (const ManagerCommand& c : commands)
        if (c.manager == manager)
            return c;
    // A manager without a row falls back to the first one, openbox.
    return commands[0];
}

} // namespace

// The text is a string literal, so the pointer stays valid for the whole run.
const char* windowManagerName(WindowManager manager) {
    return commandOf(manager).name;
}

// The order is server, bus, manager, because each needs what the one before it provides: the
// display number goes into the bus's environment, and the bus address into the manager's.
XSession::XSession(const QString& screen, WindowManager manager) {
    const ManagerCommand& wm = commandOf(manager);
    const QString program = QString::fromLatin1(wm.program);
    // No X display exists here, so the X probe of managesWindows cannot be used; startWeston waits
    // for the panel instead.
    if (manager == WindowManager::WaylandOnly) {
        if (!startWeston(screen, false))
            stop(m_server);
        return;
    }
    if (manager == WindowManager::Weston) {
        // The probe window is also the first X program, the one that makes weston start XWayland.
        // m_whyNot may have been set by either step, hence the common check below.
        if (startWeston(screen, true) && !managesWindows())
            m_whyNot = QStringLiteral("weston's XWayland (%1) takes no windows").arg(m_display);
        if (!m_whyNot.isEmpty())
            stop(m_server);
        return;
    }
    // Looked up beforehand, so that a missing program is told apart from one that fails to start.
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        m_whyNot = QStringLiteral("no X server: Xvfb is not installed");
        return;
    }
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        m_whyNot = QStringLiteral("no window manager: %1 is not installed").arg(program);
        return;
    }
    // -displayfd 1: the server picks a free display and writes its number to its standard output.
    m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                            QStringLiteral("-screen"), QStringLiteral("0"), screen,
                                            QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray out;
    const QDeadlineTimer serverDeadline(10000);
    // The number may arrive in pieces, so reading goes on to the newline; "1" could be the
    // beginning of "12". The loop also ends when the server quits or 10 seconds are over. qMax
    // keeps the wait at 1 ms or more if the deadline passes between the check and the call.
    while (!out.contains('\n') && !serverDeadline.hasExpired() && m_server.state() != QProcess::NotRunning)
        if (m_server.waitForReadyRead(int(qMax<qint64>(1, serverDeadline.remainingTime()))))
            out += m_server.readAllStandardOutput();
    bool ok = false;
    // "99" and a newline give 99, hence display ":99". Empty output, from a server that quit or
    // timed out, fails the conversion and ends in the error below.
    const int number = out.trimmed().toInt(&ok);
    if (!ok) {
        m_whyNot = QStringLiteral("the X server (Xvfb) did not start: %1")
                       .arg(QString::fromLocal8Bit(m_server.readAllStandardError()).trimmed());
        stop(m_server);
        return;
    }
    m_display = QStringLiteral(":%1").arg(number);

    // The bus has to be up before the manager's environment is put together, since its address is
    // added there.
    if ((manager == WindowManager::Xfwm4 || manager == WindowManager::KWin) && !startBus()) {
        m_whyNot = QStringLiteral("no session bus for %1: dbus-daemon did not start").arg(program);
        stop(m_server);
        return;
    }
    QProcessEnvironment wmEnvironment = environment();
    // No accessibility bus: it would outlive the session.
    wmEnvironment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    // kwin: frames without compositing, as on the X desktops the program is used on.
    wmEnvironment.insert(QStringLiteral("KWIN_COMPOSE"), QStringLiteral("N"));
    wmEnvironment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    wmEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Without a bus of its own, the manager keeps the address inherited from the system
    // environment, if there is one.
    if (!m_busAddress.isEmpty())
        wmEnvironment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    m_wm.setProcessEnvironment(wmEnvironment);
    // What the managers say on their way is of no use to the test.
    m_wm.setStandardErrorFile(QProcess::nullDevice());
    m_wm.setStandardOutputFile(QProcess::nullDevice());
    m_wm.start(program, wm.args);
    // The window manager is running once it announces itself on the root window.
    const bool running = pollUntil([this] {
        return m_wm.state() == QProcess::Running &&
               run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                   .contains(QStringLiteral("window id"));
    }, 10000);
    // The announcement is checked first, and the probe window is tried only when it came.
    if (!running || !managesWindows()) {
        m_whyNot = QStringLiteral("the window manager (%1) did not start on %2").arg(program, m_display);
        // Clients go before the server they are connected to.
        stop(m_wm);
        stop(m_bus);
        stop(m_server);
        return;
    }
    // As on a desktop the program starts on: icewm's and fluxbox's bars have taken their room from
    // the work area.
    if (manager == WindowManager::IceWM || manager == WindowManager::Fluxbox)
        pollUntil([&] {
            const QList<int> area =
                numbers(run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")}));
            return area.size() >= 4 && area[3] < screen.section(QLatin1Char('x'), 1, 1).toInt();
        }, 10000);
}

// weston on its headless output of the screen's size, its shell's panel at the top, and XWayland,
// which it starts on the display it has picked when the first X program comes; without it, weston
// alone, telling its scene graph to weston-debug.
bool XSession::startWeston(const QString& screen, bool withX) {
    // The second program depends on the mode: XWayland for X windows, or weston-debug, which
    // waylandViews needs to see anything at all.
    for (const char* program : {"weston", withX ? "Xwayland" : "weston-debug"})
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty()) {
            m_whyNot = QStringLiteral("no Wayland desktop: %1 is not installed").arg(QLatin1String(program));
            return false;
        }
    // XWayland listens in the X servers' folder, which an X server has made on a desktop.
    constexpr char sockets[] = "/tmp/.X11-unix";
    // mkdir's mode is reduced by the umask, so chmod sets 01777 again: writable for all users,
    // with the sticky bit. An existing folder is left as it is.
    if (withX && !QFileInfo(QLatin1String(sockets)).isDir() && (mkdir(sockets, 01777) != 0 || chmod(sockets, 01777) != 0))
        m_whyNot = QStringLiteral("no folder for XWayland's socket: %1").arg(QLatin1String(sockets));
    if (!m_whyNot.isEmpty())
        return false;
    const QString log = m_home.filePath(QStringLiteral("weston.log"));
    // A fixed name is enough, because the socket lies in XDG_RUNTIME_DIR, which is this session's
    // own temporary folder. Two sessions at once do not meet.
    m_wayland = QStringLiteral("wayland-corvane");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
    // The outer desktop's displays are taken out, so weston does not inherit a connection to them.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    m_server.setProcessEnvironment(env);
    m_server.setStandardOutputFile(QProcess::nullDevice());
    m_server.setStandardErrorFile(QProcess::nullDevice());
    // Width and height are the first two sections of the screen text: "1024x768x24" gives 1024 and
    // 768, and the depth is not used.
    QStringList args{QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--debug"),
                     QStringLiteral("--width=") + screen.section(QLatin1Char('x'), 0, 0),
                     QStringLiteral("--height=") + screen.section(QLatin1Char('x'), 1, 1),
                     QStringLiteral("--socket=") + m_wayland, QStringLiteral("--log=") + log};
    if (withX)
        args << QStringLiteral("--xwayland");
    // Pixels are drawn only where they are to be looked at (saveScreen).
    if (!qEnvironmentVariableIsEmpty("CORVANE_GRAB_DIR"))
        args << QStringLiteral("--use-pixman");
    m_server.start(QStringLiteral("weston"), args);
    if (!withX) {
        // Ready once its shell's panel is on the screen.
        const QProcessEnvironment programs = environment();
        pollUntil([&] {
            for (const WaylandView& v : waylandViews(programs))
                if (v.title == QLatin1String("panel"))
                    return true;
            // A weston that has quit ends the wait at once; the check after the loop then tells
            // this case from a panel that was found.
            return m_server.state() == QProcess::NotRunning;
        }, 10000);
        if (m_server.state() == QProcess::NotRunning || waylandViews(programs).isEmpty()) {
            m_whyNot = QStringLiteral("weston without XWayland did not start");
            return false;
        }
        return true;
    }
    // "xserver listening on display :1"
    const QString listening = QStringLiteral("listening on display ");
    // The log is read afresh on each round, as weston writes it while running. The rest of the
    // line after the label is the display, ":1" in the example.
    pollUntil([&] {
        QFile f(log);
        if (f.open(QIODevice::ReadOnly)) {
            const QString text = QString::fromLocal8Bit(f.readAll());
            if (const qsizetype at = text.indexOf(listening); at >= 0)
                m_display = text.mid(at + listening.size()).section(QLatin1Char('\n'), 0, 0).trimmed();
        }
        return !m_display.isEmpty() || m_server.state() == QProcess::NotRunning;
    }, 10000);
    if (m_display.isEmpty()) {
        m_whyNot = QStringLiteral("weston with XWayland did not start");
        return false;
    }
    return true;
}

// A session bus that ends with the session (the services it starts leave when it goes).
bool XSession::startBus() {
    // m_display must already be set, so that services the bus starts reach the session's screen
    // and its temporary home folder.
    m_bus.setProcessEnvironment(environment());
    m_bus.setStandardErrorFile(QProcess::nullDevice());
    // --nofork keeps the daemon a direct child, so stop() reaches it; --print-address=1 sends the
    // address to the standard output that is read below.
    m_bus.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    QByteArray out;
    const QDeadlineTimer deadline(10000);
    // The same reading loop as for the server's display number: up to the newline, the end of the
    // process or 10 seconds.
    while (!out.contains('\n') && !deadline.hasExpired() && m_bus.state() != QProcess::NotRunning)
        if (m_bus.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            out += m_bus.readAllStandardOutput();
    m_busAddress = QString::fromLocal8Bit(out).trimmed();
    return !m_busAddress.isEmpty();
}

// openbox announces itself before it takes every new window in hand: a window mapped in that moment
// can stay unmapped for good. A probe window is mapped until one is framed (WM_STATE set).
bool XSession::managesWindows() const {
    // Each attempt maps a new window, since one that was missed would not be framed by waiting
    // longer. Five attempts of up to 4 seconds each bound the polling to about 20 seconds.
    for (int attempt = 0; attempt < 5; ++attempt) {
        QProcess probe;
        probe.setProcessEnvironment(environment());
        probe.setStandardOutputFile(QProcess::nullDevice());
        probe.setStandardErrorFile(QProcess::nullDevice());
        probe.start(QStringLiteral("xmessage"), {QStringLiteral("-name"), QStringLiteral("xsessionprobe"),
                                                 QStringLiteral("probe")});
        const bool framed = pollUntil([this] {
            // Finds the probe by the name given with -name and takes the first id listed. No id
            // yet means the window does not exist so far, and the poll goes on.
            const QString id = run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--classname"),
                                                               QStringLiteral("xsessionprobe")})
                                   .section(QLatin1Char('\n'), 0, 0)
                                   .trimmed();
            return !id.isEmpty() &&
                   run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("WM_STATE")})
                       .contains(QStringLiteral("Normal"));
        }, 4000);
        // Stopped before the result is looked at, so no probe window is left on the screen the
        // tests use.
        stop(probe);
        if (framed)
            return true;
    }
    return false;
}

XSession::~XSession() {
    // The reverse of the starting order; processes that are already down are passed over.
    stop(m_wm);
    stop(m_bus);
    stop(m_server);
}

QProcessEnvironment XSession::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The result depends on how far the constructor has come. With a display the programs are X
    // clients, without one they are Wayland clients, and DISPLAY is removed so they cannot land on
    // the outer desktop.
    if (m_display.isEmpty()) {
        env.remove(QStringLiteral("DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    } else {
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    // Settings and caches go to the session's temporary folder, so the configuration in the user's
    // home does not change how managers and programs behave.
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
    if (!m_wayland.isEmpty())
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), m_wayland);
    return env;
}

// Talks to the session's display from the outer process. A program that cannot be started, times
// out or exits with an error gives an empty string, which the polling callers read as "not yet".
QString XSession::run(const QString& program, const QStringList& args, int timeoutMs) const {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(1000);
        return {};
    }
    return p.exitCode() == 0 ? QString::fromLocal8Bit(p.readAllStandardOutput()) : QString();
}

bool XSession::pollUntil(const std::function<bool()>& done, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    // The condition is tested before the deadline, so it runs at least once even with a timeout of
    // 0. Events are processed between rounds because the windows asked about may belong to this
    // very process and must be able to react.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        QThread::yieldCurrentThread();
    }
    return true;
}

// Unlike run(), this inherits the environment of the current process, so it gives the right
// answers only inside the session, as in a test started by runTest. Failure gives an empty string
// here too.
QString XSession::tool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(5000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString XSession::wmState(const QWidget* window) {
    const QString out =
        tool(QStringLiteral("xprop"),
             {QStringLiteral("-id"), QString::number(window->winId()), QStringLiteral("WM_STATE")});
    // xprop answers "window state: Normal" or "window state: Iconic"; the line about the icon
    // window is in lower case and does not match. A window with neither state, for instance one
    // not yet managed, gives "?".
    return out.contains(QLatin1String("Iconic"))   ? QStringLiteral("Iconic")
           : out.contains(QLatin1String("Normal")) ? QStringLiteral("Normal")
                                                   : QStringLiteral("?");
}

QString XSession::allowedActions(const QWidget* window) {
    QString actions;
    // The manager sets this property some time after the window is mapped, so it is asked for
    // repeatedly. On a timeout the last answer is returned as it is.
    pollUntil([&] {
        actions = tool(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                                 QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
        return actions.contains(QLatin1String("_NET_WM_ACTION"));
    });
    return actions;
}

namespace {

QString propertyOf(const QString& window, const char* name) {
    return XSession::tool(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QString::fromLatin1(name)});
}

QString propertyOf(const QWidget* window, const char* name) {
    return propertyOf(QString::number(window->winId()), name);
}

// The value that follows a label in xwininfo's answer ("Absolute upper-left X:  12").
int infoValue(const QString& info, const QString& label) {
    // The search is case-sensitive, so "Width:" passes over the "Border width:" entry. A missing
    // label gives 0, the same as a real value of 0.
    const qsizetype at = info.indexOf(label);
    if (at < 0)
        return 0;
    return info.mid(at + label.size()).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
}

// The text of a UTF8_STRING property, without its quotes.
QString textOf(const QString& property) {
    // Everything after the first "=" is kept, so the title "a = b" comes back whole. Less than a
    // pair of quotes, as with a property that is not set, gives a null string.
    const QString value = property.section(QLatin1Char('='), 1).trimmed();
    return value.size() >= 2 ? value.mid(1, value.size() - 2) : QString();
}

} // namespace

QMargins XSession::frameExtents(const QWidget* window) {
    const QList<int> e = numbers(propertyOf(window, "_NET_FRAME_EXTENTS"));
    // The property lists left, right, top, bottom, while QMargins takes left, top, right, bottom.
    // So "1, 1, 20, 5" becomes QMargins(1, 20, 1, 5). A window without the property gets zero
    // margins.
    return e.size() == 4 ? QMargins(e[0], e[2], e[1], e[3]) : QMargins();
}

QString XSession::title(const QWidget* window) {
    return textOf(propertyOf(window, "_NET_WM_NAME"));
}

QRect XSession::frameOnScreen(const QWidget* window) {
    const QString info = tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())});
    const QRect client(infoValue(info, QStringLiteral("Absolute upper-left X:")),
                       infoValue(info, QStringLiteral("Absolute upper-left Y:")),
                       infoValue(info, QStringLiteral("Width:")), infoValue(info, QStringLiteral("Height:")));
    // xwininfo gives the client area, and the frame is added around it: a client at (12, 40) of
    // 200 x 100 with margins 1, 20, 1, 5 gives a frame at (11, 20) of 202 x 125.
    return client.marginsAdded(frameExtents(window));
}

QRect XSession::workArea() {
    const QList<int> a = numbers(
        tool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")}));
    // The property holds four numbers for each virtual desktop; the first four belong to the first
    // one.
    return a.size() >= 4 ? QRect(a[0], a[1], a[2], a[3]) : QRect();
}

// Sends the request a taskbar or program would send and returns without waiting; the manager
// decides whether and when to act, so callers have to poll for the effect. Without an X connection
// nothing happens.
void XSession::askMaximise(const QWidget* window) {
    xcb_connection_t* c = NativeWindow::connection();
    if (!c)
        return;
    enum : uint32_t { Add = 1 };
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window->winId());
    event.type = NativeWindow::atom("_NET_WM_STATE");
    event.data.data32[0] = Add;
    event.data.data32[1] = NativeWindow::atom("_NET_WM_STATE_MAXIMIZED_VERT");
    event.data.data32[2] = NativeWindow::atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    event.data.data32[3] = 1; // from an application
    // The event goes to the root window with the substructure masks, because that is where a
    // window manager listens; event.window says which window is meant.
    xcb_send_event(c, 0, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    // Without the flush the request could stay in xcb's buffer while the caller waits for its
    // effect.
    xcb_flush(c);
}

QString XSession::managerName() {
    // The root property reads "window id # 0x200001"; the part after "#" is the manager's own
    // check window, and that window carries the manager's name.
    const QString check =
        tool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
            .section(QLatin1Char('#'), 1)
            .trimmed();
    return check.isEmpty() ? QString() : textOf(propertyOf(check, "_NET_WM_NAME"));
}

// A new process is needed because Qt picks its platform and display when the application starts.
// Disabled tests are included, so tests that need a session can be kept out of ordinary runs. The
// filter has to select exactly one test.
bool XSession::runTest(const QString& filter, QString& output) const {
    QProcess child;
    child.setProcessEnvironment(environment());
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_also_run_disabled_tests"),
                                                          QStringLiteral("--gtest_filter=") + filter});
    const bool ended = child.waitForFinished(120000);
    output = QString::fromUtf8(child.readAll());
    // The exit code alone is not enough: a filter that matches nothing, or a test that is skipped,
    // also exits with 0, but the summary then says 0 tests passed.
    return ended && child.exitCode() == 0 && output.contains(QLatin1String("[  PASSED  ] 1 test"));
}

void XSession::duringModalRun(TForm& modal, const std::function<void()>& steps) {
    // Queued before ShowModal blocks, the timer fires inside the modal event loop. The captures by
    // reference hold because this function does not return until that loop has ended.
    QTimer::singleShot(0, &modal, [&] {
        // The steps need the window to have the focus, which the manager grants in its own time.
        // If that does not happen, the failure records the window's state and the window that is
        // active instead.
        if (pollUntil([&] { return QApplication::activeWindow() == &modal; }))
            steps();
        else
            ADD_FAILURE() << "the modal window never became active: " << modal.objectName().toStdString()
                          << " is " << wmState(&modal).toStdString() << ", "
                          << tool(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(modal.winId()),
                                                            QStringLiteral("_NET_WM_STATE"), QStringLiteral("WM_HINTS")})
                                 .simplified()
                                 .toStdString()
                          << "; the active window is "
                          << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString()
                                                           : std::string("none"));
        // Set in both cases, so that ShowModal returns even if the steps left the window open or
        // never ran.
        modal.setModalResult(mrCancel);
    });
    modal.ShowModal();
}

// Reads weston's scene graph as pairs of lines: a view line sets title, and the position line
// after it turns the title into an entry. env must name the session's Wayland socket; when weston
// cannot be asked, the list is empty.
QList<XSession::WaylandView> XSession::waylandViews(const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("weston-debug"), {QStringLiteral("scene-graph")});
    if (!p.waitForFinished(5000) || p.exitCode() != 0)
        return {};
    // "View 0 (role xdg_toplevel, PID 9, surface ID 27, top-level window 'Select Loft' of tst_app, 0x5610):"
    // followed by "position: (202, 314) -> (458, 447)"; the panel is "panel for output headless".
    static const QRegularExpression view(QStringLiteral(R"(View \d+ \(role [^,]+, PID \d+, surface ID \d+, (.*), 0x[0-9a-f]+\):)"));
    static const QRegularExpression position(QStringLiteral(R"(position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\))"));
    QList<WaylandView> views;
    QString title;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch m = view.match(line); m.hasMatch()) {
            const QString what = m.captured(1);
            const QString window = QStringLiteral("top-level window '");
            // For "top-level window 'Select Loft' of tst_app" the name starts at 18 and the last
            // "' of " is at 29, which leaves 11 characters: Select Loft. Searching from the end
            // keeps a title that contains "' of " itself whole. Views that are neither windows nor
            // the panel get a null title, and their positions are skipped.
            title = what.startsWith(window) ? what.mid(window.size(), what.lastIndexOf(QLatin1String("' of ")) - window.size())
                    : what.startsWith(QLatin1String("panel")) ? QStringLiteral("panel")
                                                               : QString();
        } else if (const QRegularExpressionMatch m = position.match(line); m.hasMatch() && !title.isNull()) {
            const QPoint from(m.captured(1).toInt(), m.captured(2).toInt()), to(m.captured(3).toInt(), m.captured(4).toInt());
            // weston's second corner lies just outside the view, while QRect counts its corner as
            // inside. (202, 314) -> (458, 447) thus becomes 256 x 133 and not 257 x 134.
            views.push_back({title, QRect(from, to - QPoint(1, 1))});
            // Forgotten after use, so a further position line is not credited to the same view.
            title = QString();
        }
    }
    return views;
}

void XSession::saveScreen(const QString& name) {
    const QString dir = qEnvironmentVariable("CORVANE_GRAB_DIR");
    // Does nothing unless a folder for pictures is set and the process runs on Wayland.
    // startWeston reads the same variable when it decides whether pixels are drawn at all.
    if (dir.isEmpty() || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    // The screenshooter chooses its own file name and writes to its working directory; in an empty
    // folder, whatever PNG turns up is the new picture.
    QTemporaryDir shot;
    QProcess p;
    p.setWorkingDirectory(shot.path());
    p.start(QStringLiteral("weston-screenshooter"), {});
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(1000);
    }
    // QFile::rename does not overwrite, so a picture already kept under this name stays.
    for (const QString& png : QDir(shot.path()).entryList({QStringLiteral("*.png")}))
        QFile::rename(shot.filePath(png), QDir(dir).filePath(name + QStringLiteral(".png")));
}
