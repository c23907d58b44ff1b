#include "Application.h"
#include "Query.h"
#include "TEditPigeon.h"
#include "UiSession.h"
#include "X11Program.h"
#include "XSession.h"
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace {

// Generate Catalogue offers neither minimise nor maximise; minimised all the same (as a window
// manager's key may), the program goes with it, and activating the main window as a task bar
// does brings the catalogue back on top and active.
TEST(ProgramMinimiseOnX11Child, DISABLED_Catalogue) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "runs on an X server only";
    inModalRun("SelectBirdsCat", [](TForm& main, TForm& catalogue, UiSession&) {
        const QString actions = XSession::allowedActions(&catalogue);
        for (const char* action :
             {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_MINIMIZE"})
            EXPECT_FALSE(actions.contains(QLatin1String(action))) << actions.toStdString();
        XSession::tool(QStringLiteral("xdotool"), {"windowminimize", QString::number(catalogue.winId())});
        catalogue.setWindowState(catalogue.windowState() | Qt::WindowMinimized);
        EXPECT_TRUE(XSession::pollUntil([&] { return XSession::wmState(&main) == "Iconic"; }))
            << "the program did not minimise with the catalogue";
        XSession::tool(QStringLiteral("xdotool"), {"windowactivate", QString::number(main.winId())});
        EXPECT_TRUE(XSession::pollUntil([&] {
            return XSession::wmState(&catalogue) == "Normal" &&
                   !(catalogue.windowState() & Qt::WindowMinimized) &&
                   QApplication::activeWindow() == &catalogue;
        })) << "catalogue "
            << XSession::wmState(&catalogue).toStdString();
    });
}

// The descendants tree handed to an opener that takes it: the program minimises and stays so,
// though the generations box has just gone from the screen.
TEST(ProgramMinimiseOnX11Child, DISABLED_DescendantsTree) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "runs on an X server only";
    inModalRun("EditPigeon", [](TForm& main, TForm& window, UiSession& ui) {
        auto& details = static_cast<TEditPigeon&>(window);
        ASSERT_TRUE(details.Query1->Locate("prefix;ringyear;number", {"NSW", "2024", "123"}, false));
        details.dbGrid1CellClick();
        details.PageControl1->setCurrentWidget(details.TabSheet5);
        details.PageControl3->setCurrentWidget(details.TabSheet3);
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget()))
                box->accept();
        });
        details.PDJButton3Click();
        ASSERT_EQ(ui.shell->documents.size(), 1);
        ASSERT_TRUE(XSession::pollUntil([&] {
            return XSession::wmState(&main) == "Iconic" && XSession::wmState(&details) == "Iconic";
        })) << "main "
            << XSession::wmState(&main).toStdString() << ", details "
            << XSession::wmState(&details).toStdString();
        QCoreApplication::processEvents();
        EXPECT_EQ(XSession::wmState(&main), "Iconic");
        EXPECT_TRUE(app().minimized(&main)) << "the program came back by itself";
    });
}

// Runs the two above, each in a program of its own on an X server of its own with openbox.
TEST(ProgramMinimiseOnX11, ModalWindowsAndTheDescendantsTree) {
    for (const char* test : {"DISABLED_Catalogue", "DISABLED_DescendantsTree"}) {
        SCOPED_TRACE(test);
        XSession x;
        if (!x.started())
            GTEST_SKIP() << x.whyNot().toStdString();
        QString out;
        EXPECT_TRUE(x.runTest(QStringLiteral("ProgramMinimiseOnX11Child.%1").arg(test), out))
            << out.toStdString();
    }
}

} // namespace
