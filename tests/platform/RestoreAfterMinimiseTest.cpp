#include "Application.h"
#include "QtDialogs.h"
#include "TForm.h"
#include "XSession.h"
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

QString xtool(const QString& program, const QStringList& args) {
    return XSession::tool(program, args);
}

bool pollUntil(const std::function<bool()>& done) {
    return XSession::pollUntil(done);
}

QString wmState(const QWidget* w) {
    return XSession::wmState(w);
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

// A main window and a modal window over it, on the X server; steps runs inside the modal run,
// which it ends.
void overMainWindow(const std::function<void(TForm& main, TForm& modal)>& steps) {
    TForm* main = app().CreateForm<TForm>(QStringLiteral("mainform"));
    main->setWindowTitle(QStringLiteral("Main"));
    main->setGeometry(40, 40, 300, 200);
    main->show();
    ASSERT_TRUE(pollUntil([&] { return main->windowHandle()->isExposed(); }));
    auto modal = newForm<TForm>();
    modal->setWindowTitle(QStringLiteral("Generate Catalogue"));
    modal->setGeometry(500, 300, 300, 200);
    XSession::duringModalRun(*modal, [&] { steps(*main, *modal); });
    app().clear();
}

// A modal window and a message box offer neither minimise nor maximise. Minimised all the same (as
// a window manager's key may), the modal window takes the program with it, and the flyer's
// activating the main window brings it back on top and active.
TEST(RestoreAfterMinimise, DISABLED_ModalWindowNeverLeftMinimised) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "runs on an X server only";
    overMainWindow([](TForm& main, TForm& modal) {
        const std::unique_ptr<QMessageBox> box =
            QtDialogs().messageBox(QStringLiteral("A box"), MsgType::Information, mbOK);
        box->show();
        // On the screen and answered, as the flyer does: not hidden before the window system has it.
        ASSERT_TRUE(pollUntil([&] { return QApplication::activeWindow() == box.get(); }));
        for (const QWidget* w : {static_cast<QWidget*>(&modal), static_cast<QWidget*>(box.get())}) {
            const QString actions = XSession::allowedActions(w);
            EXPECT_TRUE(actions.contains(QLatin1String("_NET_WM_ACTION_MOVE"))) << actions.toStdString();
            for (const char* action :
                 {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_MINIMIZE"})
                EXPECT_FALSE(actions.contains(QLatin1String(action)))
                    << w->windowTitle().toStdString() << ": " << actions.toStdString();
        }
        box->hide();
        ASSERT_TRUE(pollUntil([&] { return QApplication::activeWindow() == &modal; }));

        // The window manager refuses (openbox), or the program minimises with the window.
        xtool(QStringLiteral("xdotool"), {"windowminimize", QString::number(modal.winId())});
        modal.setWindowState(modal.windowState() | Qt::WindowMinimized);
        EXPECT_TRUE(pollUntil([&] { return wmState(&main) == "Iconic"; })) << "the program did not minimise";
        xtool(QStringLiteral("xdotool"), {"windowactivate", QString::number(main.winId())});
        EXPECT_TRUE(pollUntil([&] {
            return wmState(&main) == "Normal" && wmState(&modal) == "Normal" &&
                   !(modal.windowState() & Qt::WindowMinimized) && QApplication::activeWindow() == &modal;
        })) << "main "
            << wmState(&main).toStdString() << ", modal " << wmState(&modal).toStdString() << ", Qt minimised "
            << bool(modal.windowState() & Qt::WindowMinimized) << ", active "
            << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString()
                                             : std::string("none"));
    });
}

// The program minimises right after a box was answered (the descendants tree asks for its
// generations, then hands the document over): it stays minimised, though the box's going repaints
// windows that are about to leave the screen.
TEST(RestoreAfterMinimise, DISABLED_StaysMinimisedAfterABox) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "runs on an X server only";
    overMainWindow([](TForm& main, TForm& modal) {
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget()))
                box->accept();
        });
        QString answer = QStringLiteral("9");
        ASSERT_TRUE(QtDialogs().inputQuery(QStringLiteral("Number of generations 1-9"),
                                           QStringLiteral("Number of Generations 1-9"), answer));
        app().Minimize();
        ASSERT_TRUE(pollUntil([&] { return wmState(&main) == "Iconic" && wmState(&modal) == "Iconic"; }))
            << "main " << wmState(&main).toStdString() << ", modal " << wmState(&modal).toStdString();
        // What the server has sent by now has been taken: the windows are still away.
        QCoreApplication::processEvents();
        EXPECT_EQ(wmState(&main), "Iconic");
        EXPECT_TRUE(app().minimized(&main));
        EXPECT_TRUE(main.windowState() & Qt::WindowMinimized);
    });
}

// Runs the tests above, each in a program of its own on an X server of its own with openbox.
TEST(RestoreAfterMinimise, OnAnXServerWithAWindowManager) {
    for (const char* test : {"DISABLED_OnTheXServer", "DISABLED_ModalWindowNeverLeftMinimised",
                             "DISABLED_StaysMinimisedAfterABox"}) {
        SCOPED_TRACE(test);
        XSession x;
        if (!x.started())
            GTEST_SKIP() << x.whyNot().toStdString();
        QString out;
        EXPECT_TRUE(x.runTest(QStringLiteral("RestoreAfterMinimise.%1").arg(test), out)) << out.toStdString();
    }
}

// Without a window manager's word (headless): a modal window minimised takes the main window with
// it, and the main window restored brings the modal one back.
TEST(RestoreAfterMinimise, MinimisedModalWindowTakesTheProgramWithIt) {
    TForm* main = app().CreateForm<TForm>(QStringLiteral("mainform"));
    main->show();
    auto modal = newForm<TForm>();
    QTimer::singleShot(0, modal.get(), [&] {
        modal->setWindowState(Qt::WindowMinimized);
        EXPECT_TRUE(main->windowState() & Qt::WindowMinimized);
        main->setWindowState(Qt::WindowNoState);
        EXPECT_FALSE(modal->windowState() & Qt::WindowMinimized);
        modal->setModalResult(mrOk);
    });
    EXPECT_EQ(modal->ShowModal(), mrOk);
    app().clear();
}

} // namespace
