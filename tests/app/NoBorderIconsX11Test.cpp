#include "Application.h"
#include "Paths.h"
#include "Startup.h"
#include "TAboutBox.h"
#include "TSelectLoft.h"
#include "TempRoot.h"
#include "UiSession.h"
#include "XSession.h"
#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

namespace {

// The windows that the flyer leaves by their own buttons only (the loft selection last: it closes
// the loft while it is shown).
const char* const windows[] = {"Login", "filter", "LoftDetailsfrm", "SelectLoft"};

// The child: runs on the test's X display (started by the test below, not by ctest). Shows the
// windows as the program makes them over its main window, tells their X window ids, and keeps
// them on the screen until the test closes its input.
TEST(NoBorderIconsOnX11Child, DISABLED_ShowsTheWindows) {
    UiSession ui;
    TempRoot root;
    for (int n = 0; n < 4; ++n)
        root.upgradedLoft(Paths::loftFile(QString::number(n)));
    Startup::createWindows();
    app().form<TSelectLoft>()->ShowLoftsOnActivate = false;
    app().MainForm()->show();
    QTextStream out(stdout);
    for (const char* name : windows) {
        TForm* w = app().form(QString::fromLatin1(name));
        w->show();
        out << name << ' ' << w->winId() << '\n';
    }
    out << "shown" << Qt::endl;
    QEventLoop loop;
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &loop, [&] {
        char c;
        if (std::fread(&c, 1, 1, stdin) != 1)
            loop.quit();
    });
    loop.exec();
    for (const char* name : windows)
        app().form(QString::fromLatin1(name))->hide();
    ui.dialogs->verifyAllUsed();
}

// Without the window manager's frame, each window is centred as it stands.
TEST(NoBorderIcons, WindowsAreCentredWithoutAFrame) {
    for (const QSize screen : {QSize(640, 480), QSize(1024, 768)}) {
        SCOPED_TRACE(screen.width());
        UiSession ui;
        ui.dialogs->setScreen(screen.width(), screen.height());
        ui.dialogs->setWindowFrame(QMargins(4, 30, 4, 4));
        TempRoot root;
        root.upgradedLoft(Paths::loftFile(QStringLiteral("0")));
        Startup::createWindows();
        for (const char* name : windows) {
            SCOPED_TRACE(name);
            const TForm* w = app().form(QString::fromLatin1(name));
            EXPECT_EQ(w->pos(), QPoint((screen.width() - w->width()) / 2, (screen.height() - w->height()) / 2));
        }
    }
}

// Under a real window manager the windows show and allow neither minimise nor maximise nor close,
// and one minimised all the same (as a tool or a keyboard binding may) comes straight back.
TEST(NoBorderIconsOnX11, WindowManagerAllowsNoMinimiseMaximiseOrClose) {
    XSession x;
    if (!x.started())
        GTEST_SKIP() << x.whyNot().toStdString();
    QProcess child;
    child.setProcessEnvironment(x.environment());
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=NoBorderIconsOnX11Child.DISABLED_ShowsTheWindows")});
    QByteArray out;
    ASSERT_TRUE(XSession::pollUntil(
        [&] {
            child.waitForReadyRead(100);
            out += child.readAllStandardOutput();
            return out.contains("shown\n") || child.state() == QProcess::NotRunning;
        },
        30000))
        << "the windows were not shown";
    QMap<QString, QString> ids;
    for (const QByteArray& line : out.split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2 && std::find(std::begin(windows), std::end(windows), parts[0]) != std::end(windows))
            ids.insert(QString::fromLatin1(parts[0]), QString::fromLatin1(parts[1]));
    }
    ASSERT_EQ(ids.size(), int(std::size(windows))) << out.toStdString();

    for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QString id = it.value();
        QString actions;
        // The window manager has taken the window once it tells what it allows.
        ASSERT_TRUE(XSession::pollUntil([&] {
            actions = x.run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
            return actions.contains(QStringLiteral("_NET_WM_ACTION"));
        })) << "the window manager reports no allowed actions";
        for (const char* action : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                                   "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_CLOSE"})
            EXPECT_FALSE(actions.contains(QLatin1String(action))) << actions.toStdString();

        x.run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), id});
        EXPECT_TRUE(XSession::pollUntil([&] {
            const QString state = x.run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("WM_STATE")});
            const QString info = x.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
            return state.contains(QStringLiteral("Normal")) && info.contains(QStringLiteral("IsViewable"));
        })) << "the window stayed minimised";
    }
    child.closeWriteChannel();
    EXPECT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(child.exitCode(), 0) << (out + child.readAllStandardOutput()).toStdString();
}

} // namespace
