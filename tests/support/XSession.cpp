#include "XSession.h"
#include "TForm.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

void stop(QProcess& p) {
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(3000);
    }
}

} // namespace

XSession::XSession(const QString& screen) {
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        m_whyNot = QStringLiteral("no X server: Xvfb is not installed");
        return;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) {
        m_whyNot = QStringLiteral("no window manager: openbox is not installed");
        return;
    }
    // -displayfd 1: the server picks a free display and writes its number to its standard output.
    m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                            QStringLiteral("-screen"), QStringLiteral("0"), screen,
                                            QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray out;
    const QDeadlineTimer serverDeadline(10000);
    while (!out.contains('\n') && !serverDeadline.hasExpired() && m_server.state() != QProcess::NotRunning)
        if (m_server.waitForReadyRead(int(qMax<qint64>(1, serverDeadline.remainingTime()))))
            out += m_server.readAllStandardOutput();
    bool ok = false;
    const int number = out.trimmed().toInt(&ok);
    if (!ok) {
        m_whyNot = QStringLiteral("the X server (Xvfb) did not start: %1")
                       .arg(QString::fromLocal8Bit(m_server.readAllStandardError()).trimmed());
        stop(m_server);
        return;
    }
    m_display = QStringLiteral(":%1").arg(number);

    m_wm.setProcessEnvironment(environment());
    m_wm.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_wm.setStandardOutputFile(QProcess::nullDevice());
    m_wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    // The window manager is running once it announces itself on the root window.
    const bool running = pollUntil([this] {
        return m_wm.state() == QProcess::Running &&
               run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                   .contains(QStringLiteral("window id"));
    }, 10000);
    if (!running || !managesWindows()) {
        m_whyNot = QStringLiteral("the window manager (openbox) did not start on %1").arg(m_display);
        stop(m_wm);
        stop(m_server);
    }
}

// openbox announces itself before it takes every new window in hand: a window mapped in that moment
// can stay unmapped for good. A probe window is mapped until one is framed (WM_STATE set).
bool XSession::managesWindows() const {
    for (int attempt = 0; attempt < 5; ++attempt) {
        QProcess probe;
        probe.setProcessEnvironment(environment());
        probe.setStandardOutputFile(QProcess::nullDevice());
        probe.setStandardErrorFile(QProcess::nullDevice());
        probe.start(QStringLiteral("xmessage"), {QStringLiteral("-name"), QStringLiteral("xsessionprobe"),
                                                 QStringLiteral("probe")});
        const bool framed = pollUntil([this] {
            const QString id = run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--classname"),
                                                               QStringLiteral("xsessionprobe")})
                                   .section(QLatin1Char('\n'), 0, 0)
                                   .trimmed();
            return !id.isEmpty() &&
                   run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("WM_STATE")})
                       .contains(QStringLiteral("Normal"));
        }, 4000);
        stop(probe);
        if (framed)
            return true;
    }
    return false;
}

XSession::~XSession() {
    stop(m_wm);
    stop(m_server);
}

QProcessEnvironment XSession::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
    return env;
}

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
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        QThread::yieldCurrentThread();
    }
    return true;
}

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
    return out.contains(QLatin1String("Iconic"))   ? QStringLiteral("Iconic")
           : out.contains(QLatin1String("Normal")) ? QStringLiteral("Normal")
                                                   : QStringLiteral("?");
}

QString XSession::allowedActions(const QWidget* window) {
    QString actions;
    pollUntil([&] {
        actions = tool(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                                 QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
        return actions.contains(QLatin1String("_NET_WM_ACTION"));
    });
    return actions;
}

bool XSession::runTest(const QString& filter, QString& output) const {
    QProcess child;
    child.setProcessEnvironment(environment());
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_also_run_disabled_tests"),
                                                          QStringLiteral("--gtest_filter=") + filter});
    const bool ended = child.waitForFinished(120000);
    output = QString::fromUtf8(child.readAll());
    return ended && child.exitCode() == 0 && output.contains(QLatin1String("[  PASSED  ] 1 test"));
}

void XSession::duringModalRun(TForm& modal, const std::function<void()>& steps) {
    QTimer::singleShot(0, &modal, [&] {
        if (pollUntil([&] { return QApplication::activeWindow() == &modal; }))
            steps();
        else
            ADD_FAILURE() << "the modal window never became active";
        modal.setModalResult(mrCancel);
    });
    modal.ShowModal();
}
