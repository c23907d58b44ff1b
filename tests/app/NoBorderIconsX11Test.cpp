#include "Application.h"
#include "Paths.h"
#include "StartedWindows.h"
#include "Startup.h"
#include "TAboutBox.h"
#include "TempRoot.h"
#include "UiSession.h"
#include "XSession.h"
#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

// The windows that the flyer leaves by their own buttons only (the loft selection last: it closes
// the loft while it is shown).
const char* const windows[] = {"Login", "filter", "LoftDetailsfrm", "SelectLoft"};

// The child: runs on the test's X display (started by the test below, not by ctest). Shows the
// windows as the program makes them over its main window, tells their X window ids and captions
// ("name id caption"), tells each close request after the window has had it ("closed name
// visible"), and keeps them on the screen until the test closes its input.
TEST(NoBorderIconsOnX11Child, DISABLED_ShowsTheWindows) {
    UiSession ui;
    TempRoot root;
    makeWindowsOverFourLofts(root);
    app().MainForm()->show();
    QTextStream out(stdout);
    class CloseReporter : public QObject {
    public:
        explicit CloseReporter(QTextStream& out) : m_out(out) {}
        bool eventFilter(QObject* watched, QEvent* e) override {
            if (e->type() == QEvent::Close) {
                auto* w = static_cast<QWidget*>(watched);
                QTimer::singleShot(0, w, [this, w] {
                    m_out << "closed " << w->objectName() << ' ' << int(w->isVisible()) << Qt::endl;
                });
            }
            return false;
        }

    private:
        QTextStream& m_out;
    } closes(out);
    for (const char* name : windows) {
        TForm* w = app().form(QString::fromLatin1(name));
        w->installEventFilter(&closes);
        w->show();
        out << name << ' ' << w->winId() << ' ' << w->windowTitle() << '\n';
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
    for (const char* name : windows) {
        app().form(QString::fromLatin1(name))->removeEventFilter(&closes);
        app().form(QString::fromLatin1(name))->hide();
    }
    ui.dialogs->verifyAllUsed();
}

// Each window is centred with the window manager's frame around it.
TEST(NoBorderIcons, WindowsAreCentredWithTheirFrame) {
    for (const QSize screen : {QSize(640, 480), QSize(1024, 768)}) {
        SCOPED_TRACE(screen.width());
        UiSession ui;
        ui.dialogs->setScreen(screen.width(), screen.height());
        const QMargins frame(4, 30, 4, 4);
        ui.dialogs->setWindowFrame(frame);
        TempRoot root;
        root.upgradedLoft(Paths::loftFile(QStringLiteral("0")));
        Startup::createWindows();
        for (const char* name : windows) {
            SCOPED_TRACE(name);
            const TForm* w = app().form(QString::fromLatin1(name));
            const QSize outer = w->size().grownBy(frame);
            EXPECT_EQ(w->pos(),
                      QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2));
        }
    }
}

// Under a real window manager each window has a title bar with its caption and allows neither
// minimise nor maximise; a close the window manager allows all the same (openbox, by its close box
// or Alt+F4) does nothing, and one minimised all the same comes straight back.
TEST(NoBorderIconsOnX11, TitledWithoutMinimiseMaximiseAndLeftByTheirButtonsOnly) {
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
    const auto readUntil = [&](const QByteArray& line) {
        return XSession::pollUntil(
                   [&] {
                       child.waitForReadyRead(100);
                       out += child.readAllStandardOutput();
                       return out.contains(line) || child.state() == QProcess::NotRunning;
                   },
                   30000) &&
               out.contains(line);
    };
    ASSERT_TRUE(readUntil("shown\n")) << "the windows were not shown: " << out.toStdString();
    struct Shown {
        QString id, caption;
    };
    QMap<QString, Shown> shown;
    for (const QByteArray& line : out.split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() >= 3 &&
            std::find(std::begin(windows), std::end(windows), parts[0]) != std::end(windows))
            shown.insert(QString::fromLatin1(parts[0]),
                         {QString::fromLatin1(parts[1]),
                          QString::fromUtf8(line.mid(parts[0].size() + parts[1].size() + 2))});
    }
    ASSERT_EQ(shown.size(), int(std::size(windows))) << out.toStdString();
    const auto prop = [&](const QString& id, const char* name) {
        return x.run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QString::fromLatin1(name)});
    };

    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QString id = it.value().id;
        QString actions;
        // The window manager has taken the window once it tells what it allows.
        ASSERT_TRUE(XSession::pollUntil([&] {
            actions = prop(id, "_NET_WM_ALLOWED_ACTIONS");
            return actions.contains(QStringLiteral("_NET_WM_ACTION"));
        })) << "the window manager reports no allowed actions";
        EXPECT_TRUE(actions.contains(QLatin1String("_NET_WM_ACTION_MOVE"))) << actions.toStdString();
        for (const char* action :
             {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_MINIMIZE"})
            EXPECT_FALSE(actions.contains(QLatin1String(action))) << actions.toStdString();

        // A title bar (the frame's top: left, right, top, bottom) showing the caption.
        const QStringList extents =
            prop(id, "_NET_FRAME_EXTENTS").section(QLatin1Char('='), 1).split(QLatin1Char(','));
        ASSERT_EQ(extents.size(), 4) << prop(id, "_NET_FRAME_EXTENTS").toStdString();
        EXPECT_GE(extents[2].trimmed().toInt(), 10);
        EXPECT_EQ(prop(id, "_NET_WM_NAME").section(QLatin1Char('='), 1).trimmed(),
                  QLatin1Char('"') + it.value().caption + QLatin1Char('"'));

        // The window manager's close: the window has it and stays.
        x.run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), id});
        x.run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+F4")});
        const QByteArray closed = "closed " + it.key().toLatin1() + ' ';
        ASSERT_TRUE(readUntil(closed)) << "no close reached the window: " << out.toStdString();
        EXPECT_TRUE(out.contains(closed + "1\n")) << out.toStdString();

        x.run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), id});
        EXPECT_TRUE(XSession::pollUntil([&] {
            const QString info = x.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
            return prop(id, "WM_STATE").contains(QStringLiteral("Normal")) &&
                   info.contains(QStringLiteral("IsViewable"));
        })) << "the window stayed minimised";
    }
    child.closeWriteChannel();
    EXPECT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(child.exitCode(), 0) << (out + child.readAllStandardOutput()).toStdString();
}

} // namespace
