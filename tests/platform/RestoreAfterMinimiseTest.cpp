#include "Application.h"
#include "TForm.h"
#include "XSession.h"
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs an X tool on the display the program is on; its output, empty when it fails.
QString xtool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(5000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool pollUntil(const std::function<bool()>& done) {
    return XSession::pollUntil(done);
}

// The window manager's word on a window: "Normal" or "Iconic" (WM_STATE).
QString wmState(const QWidget* w) {
    const QString out = xtool(QStringLiteral("xprop"), {"-id", QString::number(w->winId()), "WM_STATE"});
    return out.contains(QLatin1String("Iconic")) ? QStringLiteral("Iconic")
           : out.contains(QLatin1String("Normal")) ? QStringLiteral("Normal")
                                                   : QStringLiteral("?");
}

// A click as the flyer's mouse gives it, through the X server.
void clickOn(const QWidget* w) {
    const QPoint at = w->mapToGlobal(w->rect().center());
    xtool(QStringLiteral("xdotool"),
          {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

// The program minimised itself with a modal window open (as after the descendants tree or the
// sale catalogue); the flyer brings it back by its main window, as a task bar does: every window
// comes back, the modal one on top and active, and the main window still takes no click.
TEST(RestoreAfterMinimise, DISABLED_OnTheXServer) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "runs on an X server only";
    TForm* main = app().CreateForm<TForm>(QStringLiteral("mainform"));
    main->setWindowTitle(QStringLiteral("Main"));
    main->setGeometry(40, 40, 300, 200);
    auto* mainButton = new QPushButton(QStringLiteral("Main button"), main);
    mainButton->setGeometry(20, 20, 160, 40);
    int mainClicks = 0;
    QObject::connect(mainButton, &QPushButton::clicked, [&] { ++mainClicks; });
    main->show();
    ASSERT_TRUE(pollUntil([&] { return main->windowHandle()->isExposed(); }));

    auto modal = newForm<TForm>();
    modal->setWindowTitle(QStringLiteral("Catalogue"));
    modal->setGeometry(500, 300, 300, 200); // apart: a click on the main window may raise it
    auto* close = new QPushButton(QStringLiteral("Close"), modal.get());
    close->setGeometry(20, 20, 120, 40);
    modal->bindModalResult(close, mrOk);

    QTimer::singleShot(0, modal.get(), [&] {
        const auto steps = [&] {
            ASSERT_TRUE(pollUntil([&] { return QApplication::activeWindow() == modal.get(); }))
                << "the modal window never became active";
            app().Minimize();
            ASSERT_TRUE(pollUntil([&] { return wmState(main) == "Iconic" && wmState(modal.get()) == "Iconic"; }))
                << "main " << wmState(main).toStdString() << ", modal " << wmState(modal.get()).toStdString();

            // As a task bar restores a window: the window manager is asked to activate it.
            xtool(QStringLiteral("xdotool"), {"windowactivate", QString::number(main->winId())});
            const bool back = pollUntil([&] {
                return wmState(main) == "Normal" && wmState(modal.get()) == "Normal" && modal->isVisible() &&
                       !(modal->windowState() & Qt::WindowMinimized) &&
                       QApplication::activeWindow() == modal.get();
            });
            EXPECT_TRUE(back) << "main " << wmState(main).toStdString() << ", modal "
                              << wmState(modal.get()).toStdString() << ", active "
                              << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString()
                                                               : std::string("none"));
            if (!back)
                return;
            // Events arrive in order: once the modal window has its click, the main window has had
            // its own, and must have refused it.
            clickOn(mainButton);
            clickOn(close);
            EXPECT_TRUE(pollUntil([&] { return modal->ModalResult() == mrOk; })) << "the modal window took no click";
            EXPECT_EQ(mainClicks, 0) << "the main window took a click while the modal window was open";
        };
        steps();
        modal->setModalResult(mrCancel); // ends the run whatever happened above
    });
    modal->ShowModal();
    app().clear();
}

// Runs the test above in a program of its own on an X server of its own with openbox.
TEST(RestoreAfterMinimise, EveryWindowComesBackTheModalOneOnTopAndActive) {
    XSession x;
    if (!x.started())
        GTEST_SKIP() << x.whyNot().toStdString();
    QProcess child;
    child.setProcessEnvironment(x.environment());
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests", "--gtest_filter=RestoreAfterMinimise.DISABLED_OnTheXServer"});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString out = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
}

} // namespace
