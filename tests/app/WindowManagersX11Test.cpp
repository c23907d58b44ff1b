#include "Application.h"
#include "Query.h"
#include "QtDialogs.h"
#include "TEditPigeon.h"
#include "TPDJButton.h"
#include "UiSession.h"
#include "X11Program.h"
#include "XSession.h"
#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLayout>
#include <QPrintDialog>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <vector>

// The program's windows under the common window managers: openbox, metacity, icewm, xfwm4,
// fluxbox and kwin, and on a Wayland desktop (weston) through XWayland and as its own client. Each
// child below runs in a program of its own on a display of its own (XSession::runTest); the tests
// at the end start them under each manager.

namespace {

bool onX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

QString id(const QWidget* w) {
    return QString::number(w->winId());
}

QString xdotool(const QStringList& args) {
    return XSession::tool(QStringLiteral("xdotool"), args);
}

QString stateOf(const QWidget* w) {
    return w->objectName() + QLatin1Char(' ') + XSession::wmState(w) +
           ((w->windowState() & Qt::WindowMinimized) ? QStringLiteral(" (minimised)") : QString());
}

QString active() {
    const QWidget* a = QApplication::activeWindow();
    return a ? a->objectName() : QStringLiteral("none");
}

// A titled window: a frame with a title bar showing its caption, and neither minimise nor maximise.
void expectTitled(const QWidget* w, const QString& caption) {
    SCOPED_TRACE(caption.toStdString());
    const QString actions = XSession::allowedActions(w);
    QMargins frame;
    XSession::pollUntil([&] { return !(frame = XSession::frameExtents(w)).isNull(); }, 5000);
    EXPECT_GT(frame.top(), 0) << "no title bar: " << actions.toStdString();
    EXPECT_EQ(XSession::title(w), caption);
    EXPECT_TRUE(actions.contains(QLatin1String("_NET_WM_ACTION_MOVE"))) << actions.toStdString();
    for (const char* action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_MINIMIZE"})
        EXPECT_FALSE(actions.contains(QLatin1String(action))) << actions.toStdString();
}

// A dialog of Qt's that the program shows (open shows it as the program does): check runs while it
// is open.
template <class Dialog>
void whileOpen(const std::function<void()>& open, const std::function<void(QWidget*)>& check) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = nullptr;
        XSession::pollUntil([&] { return (dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())); });
        if (dialog) {
            seen = true;
            check(dialog);
            dialog->close();
        }
    });
    open();
    EXPECT_TRUE(seen) << Dialog::staticMetaObject.className() << " never showed";
}

// Print Setup, the print system's own dialog.
void duringPrintSetup(const std::function<void(QWidget*)>& check) {
    whileOpen<QPrintDialog>([] { QtDialogs().printerSetup(QStringLiteral("window managers")); }, check);
}

// The windows the flyer leaves by their own buttons, and two that are left by Close, each as the
// program shows it: modally over the main window; then Print Setup and the colour dialog.
TEST(WindowManagersChild, DISABLED_TitleBars) {
    if (!onX11())
        GTEST_SKIP() << "runs on an X server only";
    onXServer([](TForm&, UiSession&) {
        // The loft selection last: it closes the loft while it is shown.
        for (const char* name : {"EditPigeon", "filter", "Login", "SelectLoft"}) {
            SCOPED_TRACE(name);
            TForm* w = app().form(QString::fromLatin1(name));
            XSession::duringModalRun(*w, [&] { expectTitled(w, w->Caption()); });
        }
        duringPrintSetup([](QWidget* dialog) { expectTitled(dialog, QStringLiteral("Print Setup")); });
        whileOpen<QColorDialog>(
            [] {
                TColor colour;
                QtDialogs().chooseColor(colour);
            },
            [](QWidget* dialog) { expectTitled(dialog, QStringLiteral("Select Color")); });
    });
}

// How many times each way of minimising is tried (more when checking by hand: CORVANE_X11_ROUNDS).
int rounds(int usual) {
    const int asked = qEnvironmentVariableIntValue("CORVANE_X11_ROUNDS");
    return asked > 0 ? asked : usual;
}

// The register with the filter over it, both modal; the program is minimised by each means there is
// and then one of its windows activated, as a task bar or the flyer's click does: every time, every
// window comes back, the filter on top and active.
TEST(WindowManagersChild, DISABLED_TwoModalWindowsNeverLeftMinimised) {
    if (!onX11())
        GTEST_SKIP() << "runs on an X server only";
    onXServer([](TForm& main, UiSession&) {
        TForm* details = app().form(QStringLiteral("EditPigeon"));
        TForm* filter = app().form(QStringLiteral("filter"));
        XSession::duringModalRun(*details, [&] {
            XSession::duringModalRun(*filter, [&] {
                struct Means {
                    const char* what;
                    std::function<void()> minimise;
                };
                std::vector<Means> means{
                    {"the main window minimised by the window manager", [&] { xdotool({"windowminimize", id(&main)}); }},
                    {"the program minimising itself", [] { app().Minimize(); }},
                };
                if (XSession::allowedActions(filter).contains(QLatin1String("_NET_WM_ACTION_MINIMIZE")))
                    means.push_back({"the filter minimised by the window manager",
                                     [&] { xdotool({"windowminimize", id(filter)}); }});
                const QWidget* const windows[] = {&main, details, filter};
                const int n = rounds(4);
                for (int round = 0; round < n; ++round) {
                    for (const Means& m : means) {
                        const QWidget* activated = windows[round % 3];
                        SCOPED_TRACE(QStringLiteral("round %1: %2, then %3 activated")
                                         .arg(round)
                                         .arg(QLatin1String(m.what), activated->objectName())
                                         .toStdString());
                        m.minimise();
                        ASSERT_TRUE(XSession::pollUntil([&] { return XSession::wmState(&main) == "Iconic"; }))
                            << stateOf(&main).toStdString();
                        xdotool({"windowactivate", id(activated)});
                        const bool back = XSession::pollUntil([&] {
                            for (const QWidget* w : windows)
                                if (XSession::wmState(w) != "Normal" || (w->windowState() & Qt::WindowMinimized))
                                    return false;
                            return QApplication::activeWindow() == filter;
                        });
                        ASSERT_TRUE(back) << stateOf(&main).toStdString() << ", " << stateOf(details).toStdString()
                                          << ", " << stateOf(filter).toStdString() << "; active "
                                          << active().toStdString();
                    }
                }
            });
        });
    });
}

// Answers the generations box once it shows; first asks the window manager to minimise it, which
// it may refuse.
void answerGenerationsBox(bool askMinimise) {
    QTimer::singleShot(0, [askMinimise] {
        QInputDialog* box = nullptr;
        XSession::pollUntil([&] { return (box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())); });
        if (!box)
            return;
        if (askMinimise) {
            XSession::allowedActions(box);
            xdotool({"windowminimize", "--sync", id(box)});
            QCoreApplication::processEvents();
        }
        box->accept();
    });
}

// The descendants tree handed to the word processor: the program minimises, also after a refused
// minimise of the generations box. Restored by a task bar's activation or by the window manager's
// own (the main window mapped again), it stays up while the flyer works on: the register opened
// again and Generate Catalogue do not minimise it.
TEST(WindowManagersChild, DISABLED_ARestoreEndsTheHandOff) {
    if (!onX11())
        GTEST_SKIP() << "runs on an X server only";
    onXServer([](TForm& main, UiSession& ui) {
        auto* details = app().form<TEditPigeon>();
        const struct {
            const char* how;
            const char* xdotoolCommand;
            bool minimiseTheBox;
        } restores[] = {
            {"activated", "windowactivate", false},
            {"mapped", "windowmap", true},
        };
        for (const auto& r : restores) {
            SCOPED_TRACE(r.how);
            XSession::duringModalRun(*details, [&] {
                ASSERT_TRUE(details->Query1->Locate("prefix;ringyear;number", {"NSW", "2024", "123"}, false));
                details->dbGrid1CellClick();
                details->PageControl1->setCurrentWidget(details->TabSheet5);
                details->PageControl3->setCurrentWidget(details->TabSheet3);
                answerGenerationsBox(r.minimiseTheBox);
                const qsizetype handed = ui.shell->documents.size();
                details->PDJButton3Click();
                ASSERT_EQ(ui.shell->documents.size(), handed + 1);
                ASSERT_TRUE(XSession::pollUntil([&] {
                    return XSession::wmState(&main) == "Iconic" && XSession::wmState(details) == "Iconic";
                })) << stateOf(&main).toStdString()
                    << ", " << stateOf(details).toStdString();
                xdotool({r.xdotoolCommand, id(&main)});
                ASSERT_TRUE(XSession::pollUntil([&] {
                    return XSession::wmState(&main) == "Normal" && XSession::wmState(details) == "Normal" &&
                           QApplication::activeWindow() == details;
                })) << stateOf(&main).toStdString()
                    << ", " << stateOf(details).toStdString() << "; active " << active().toStdString();
            });
            for (const char* next : {"EditPigeon", "SelectBirdsCat"}) {
                SCOPED_TRACE(next);
                // The window before has gone from the screen, as before the flyer can open the next.
                ASSERT_TRUE(XSession::pollUntil([&] { return XSession::wmState(details) != "Normal"; }));
                // Back at the main window, as the main window asks after each window it opens (some
                // managers hand the focus back by themselves).
                main.activateWindow();
                XSession::pollUntil([&] { return QApplication::activeWindow() == &main; }, 5000);
                TForm* w = app().form(QString::fromLatin1(next));
                XSession::duringModalRun(*w, [&] {
                    // What the server has to say about the window's coming has been taken.
                    xdotool({"sync"});
                    QCoreApplication::processEvents();
                    EXPECT_EQ(XSession::wmState(&main), "Normal");
                    EXPECT_EQ(XSession::wmState(w), "Normal");
                    EXPECT_FALSE(main.windowState() & Qt::WindowMinimized);
                    EXPECT_FALSE(app().minimized(&main));
                });
            }
        }
    });
}

// Each window on the screen inside the room the window manager leaves (a task bar covers none of
// its buttons): the main window and the register, both made for the screen, and the colour dialog,
// Qt's own. One larger than that room keeps its title bar in it.
TEST(WindowManagersChild, DISABLED_InsideTheWorkArea) {
    if (!onX11())
        GTEST_SKIP() << "runs on an X server only";
    onXServer([](TForm& main, UiSession&) {
        const QRect area = XSession::workArea();
        ASSERT_FALSE(area.isEmpty());
        const auto placed = [&](const QRect& frame) {
            const auto along = [](int start, int length, int areaStart, int areaLength) {
                return length <= areaLength ? start >= areaStart && start + length <= areaStart + areaLength
                                            : start >= areaStart;
            };
            return along(frame.x(), frame.width(), area.x(), area.width()) &&
                   along(frame.y(), frame.height(), area.y(), area.height());
        };
        const auto expectInside = [&](const QWidget* w) {
            QRect frame;
            XSession::pollUntil([&] {
                frame = XSession::frameOnScreen(w);
                return !XSession::frameExtents(w).isNull() && placed(frame);
            }, 5000);
            const QMargins m = XSession::frameExtents(w);
            EXPECT_TRUE(placed(frame))
                << w->objectName().toStdString() << " at " << frame.x() << ',' << frame.y() << ' ' << frame.width()
                << 'x' << frame.height() << " (frame " << m.left() << ' ' << m.top() << ' ' << m.right() << ' '
                << m.bottom() << "), work area " << area.x() << ',' << area.y() << ' ' << area.width() << 'x'
                << area.height();
        };
        expectInside(&main);
        // The main window's group panels whole inside it.
        for (const char* name : {"Panel2", "Panel3", "Panel4", "Panel5"}) {
            const QWidget* panel = main.findChild<QWidget*>(QLatin1String(name));
            ASSERT_TRUE(panel) << name;
            EXPECT_TRUE(main.rect().contains(panel->geometry()))
                << name << " bottom " << panel->geometry().bottom() << ", window height " << main.height();
        }
        TForm* details = app().form(QStringLiteral("EditPigeon"));
        XSession::duringModalRun(*details, [&] { expectInside(details); });
        whileOpen<QColorDialog>(
            [] {
                TColor colour;
                QtDialogs().chooseColor(colour);
            },
            expectInside);
    });
}

// The least and the largest size the window declares to the window manager (WM_NORMAL_HINTS).
QString declared(const QWidget* w, const char* which) {
    const QString hints = XSession::tool(QStringLiteral("xprop"), {QStringLiteral("-id"), id(w), QStringLiteral("WM_NORMAL_HINTS")});
    const QString label = QStringLiteral("program specified %1 size:").arg(QLatin1String(which));
    const qsizetype at = hints.indexOf(label);
    return at < 0 ? QString() : hints.mid(at + label.size()).section(QLatin1Char('\n'), 0, 0).trimmed();
}

// Neither minimise nor maximise offered, also once its layout has run again (as it does while the
// flyer works in it): its size declared fixed. A maximise asked of the window manager all the same
// leaves the window at its size.
void expectKeepsItsSize(QWidget* w) {
    SCOPED_TRACE(w->windowTitle().toStdString());
    if (QLayout* layout = w->layout())
        layout->activate();
    QCoreApplication::processEvents();
    xdotool({"sync"});
    EXPECT_EQ(declared(w, "minimum"), declared(w, "maximum"));
    const QString actions = XSession::allowedActions(w);
    for (const char* action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_MINIMIZE"})
        EXPECT_FALSE(actions.contains(QLatin1String(action))) << actions.toStdString();
    const QSize size = w->size();
    XSession::askMaximise(w);
    // A manager that maximises does so at once; one that refuses says nothing.
    XSession::pollUntil([&] { return w->isMaximized() || w->size() != size; }, 3000);
    const auto onServer = [w] { return XSession::frameOnScreen(w).marginsRemoved(XSession::frameExtents(w)).size(); };
    XSession::pollUntil([&] { return !w->isMaximized() && w->size() == size && onServer() == size; });
    EXPECT_FALSE(w->isMaximized());
    EXPECT_EQ(onServer(), size);
}

// The modal windows a flyer is most likely to try to enlarge: the style window, Print Setup and an
// input box.
TEST(WindowManagersChild, DISABLED_ModalWindowsKeepTheirSize) {
    if (!onX11())
        GTEST_SKIP() << "runs on an X server only";
    onXServer([](TForm&, UiSession&) {
        TForm* style = app().form(QStringLiteral("PedPrint"));
        XSession::duringModalRun(*style, [&] { expectKeepsItsSize(style); });
        duringPrintSetup(expectKeepsItsSize);
        whileOpen<QInputDialog>(
            [] {
                QString generations = QStringLiteral("4");
                QtDialogs().inputQuery(QStringLiteral("Generations"), QStringLiteral("How many generations?"),
                                       generations);
            },
            expectKeepsItsSize);
    });
}

// On a desktop that tells no work area (weston's panel, through XWayland): the register's bottom row
// on the screen and under no panel.
TEST(WindowManagersChild, DISABLED_BottomRowOnScreen) {
    if (!onX11())
        GTEST_SKIP() << "runs on an X server only";
    onXServer([](TForm&, UiSession&) {
        auto* details = app().form<TEditPigeon>();
        XSession::duringModalRun(*details, [&] {
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            // weston's panel: the top 32 pixels.
            const QRect free = screen.adjusted(0, 32, 0, 0);
            XSession::pollUntil([&] { return free.contains(XSession::frameOnScreen(details)); }, 5000);
            const QRect frame = XSession::frameOnScreen(details);
            XSession::saveScreen(QStringLiteral("weston-xwayland-%1x%2").arg(screen.width()).arg(screen.height()));
            EXPECT_TRUE(free.contains(frame)) << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x'
                                              << frame.height();
            const QPoint at = XSession::frameOnScreen(details).marginsRemoved(XSession::frameExtents(details)).topLeft();
            for (const TPDJButton* b : {details->PDJButton7, details->PDJButton5, details->PDJButton6,
                                     details->PDJButton4, details->PDJButton3, details->PDJButton1}) {
                const QRect button(at + b->mapTo(details, QPoint(0, 0)), b->size());
                EXPECT_TRUE(free.contains(button)) << b->text().toStdString() << " at " << button.x() << ','
                                                   << button.y() << ' ' << button.width() << 'x' << button.height();
            }
        });
    });
}

// A compositor without a seat never makes a window active: steps run once the modal window is on
// the screen.
void whileShownModally(TForm& modal, const std::function<void()>& steps) {
    QTimer::singleShot(0, &modal, [&] {
        if (XSession::pollUntil([&] { return modal.windowHandle() && modal.windowHandle()->isExposed(); }))
            steps();
        else
            ADD_FAILURE() << modal.objectName().toStdString() << " never showed";
        modal.setModalResult(mrCancel);
    });
    modal.ShowModal();
}

// A maximise request, as the title bar Qt draws on Wayland makes it: the window goes back to its
// size, and the program's connection holds (the child ends with it otherwise).
void expectKeepsItsSizeOnWayland(QWidget* window) {
    XSession::pollUntil([] { return false; }, 300); // as soon as a flyer could click
    const QSize size = window->size();
    window->windowHandle()->setWindowStates(Qt::WindowMaximized);
    XSession::pollUntil([&] { return !(window->windowHandle()->windowStates() & Qt::WindowMaximized); }, 5000);
    window->update(); // drawn again: a size the compositor did not give shows at the next frame
    XSession::pollUntil([] { return false; }, 300); // the compositor's answers
    EXPECT_EQ(window->size(), size);
}

// Where the compositor has the window (with the title bar Qt draws for it), once it has it.
QRect placeOf(const QWidget* w) {
    QRect place;
    XSession::pollUntil([&] {
        for (const XSession::WaylandView& v : XSession::waylandViews())
            if (v.title == w->windowTitle())
                place = v.place;
        return !place.isNull();
    }, 5000);
    return place;
}

// As a Wayland client, where only Wayland is (weston with its panel, no XWayland): the register,
// the style window and the loft selection lie below the panel and on the screen, the register's
// bottom row too; a maximise request (the title bar Qt draws there offers it on every window) leaves
// their size, and the program goes on (a window declared fixed that the compositor maximises ends
// the program's connection).
TEST(WindowManagersChild, DISABLED_WaylandClient) {
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        GTEST_SKIP() << "runs as a Wayland client only";
    onXServer([](TForm&, UiSession&) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QRect panel;
        for (const XSession::WaylandView& v : XSession::waylandViews())
            if (v.title == QLatin1String("panel"))
                panel = v.place;
        ASSERT_FALSE(panel.isNull()) << "weston's panel not found";
        const QRect free = screen.adjusted(0, panel.bottom() + 1, 0, 0);
        for (const char* name : {"EditPigeon", "PedPrint", "SelectLoft"}) {
            SCOPED_TRACE(name);
            TForm* window = app().form(QLatin1String(name));
            whileShownModally(*window, [&] {
                const QRect place = placeOf(window);
                XSession::saveScreen(QStringLiteral("wayland-%1-%2x%3").arg(QLatin1String(name)).arg(screen.width()).arg(screen.height()));
                EXPECT_TRUE(free.contains(place)) << place.x() << ',' << place.y() << ' ' << place.width() << 'x'
                                                  << place.height();
                if (auto* details = qobject_cast<TEditPigeon*>(window)) {
                    const QMargins bar = window->windowHandle()->frameMargins();
                    for (const TPDJButton* b : {details->PDJButton7, details->PDJButton5, details->PDJButton6,
                                             details->PDJButton4, details->PDJButton3, details->PDJButton1}) {
                        const QRect button(place.topLeft() + QPoint(bar.left(), bar.top()) + b->mapTo(details, QPoint(0, 0)),
                                           b->size());
                        EXPECT_TRUE(free.contains(button)) << b->text().toStdString() << " at " << button.x() << ','
                                                           << button.y();
                    }
                }
                expectKeepsItsSizeOnWayland(window);
            });
        }
        // A message box, fixed in size by the toolkit itself.
        QTimer::singleShot(0, [] {
            QWidget* box = nullptr;
            XSession::pollUntil([&] {
                box = QApplication::activeModalWidget();
                return box && box->windowHandle() && box->windowHandle()->isExposed();
            }, 5000);
            if (!box || !box->windowHandle()->isExposed())
                ADD_FAILURE() << "the message box never showed";
            else
                expectKeepsItsSizeOnWayland(box);
            if (box)
                box->close();
        });
        Dialogs::instance().messageDlg(QStringLiteral("A message for the flyer"), MsgType::Information, mbOK);
    });
}

struct Session {
    WindowManager manager;
    const char* screen;
    const char* child;
};

std::string nameOf(const testing::TestParamInfo<Session>& info) {
    const std::string screen(info.param.screen);
    return std::string(windowManagerName(info.param.manager)) + '_' + info.param.child + '_' +
           screen.substr(0, screen.find('x'));
}

class WindowManagers : public testing::TestWithParam<Session> {};

TEST_P(WindowManagers, RunTheChild) {
    const Session& s = GetParam();
    XSession x(QString::fromLatin1(s.screen), s.manager);
    if (!x.started())
        GTEST_SKIP() << x.whyNot().toStdString();
    QString out;
    EXPECT_TRUE(x.runTest(QStringLiteral("WindowManagersChild.DISABLED_%1").arg(QLatin1String(s.child)), out))
        << out.toStdString();
}

constexpr const char* Large = "1024x768x24";
constexpr const char* Medium = "800x600x24";
constexpr const char* Small = "640x480x24";

// Each child under each manager, at the screen it is meant for; and icewm's task bar at the larger
// screen too.
std::vector<Session> sessions() {
    const struct {
        const char* child;
        const char* screen;
    } children[] = {{"TitleBars", Large},
                    {"TwoModalWindowsNeverLeftMinimised", Small},
                    {"ARestoreEndsTheHandOff", Large},
                    {"InsideTheWorkArea", Small}};
    std::vector<Session> all;
    for (const auto& c : children)
        for (WindowManager m :
             {WindowManager::Openbox, WindowManager::Metacity, WindowManager::IceWM, WindowManager::Xfwm4})
            all.push_back({m, c.screen, c.child});
    all.push_back({WindowManager::IceWM, Large, "InsideTheWorkArea"});
    // The managers that read a fixed size rather than the Motif hints (fluxbox maximises all the
    // same), and every manager's modal windows kept at their size.
    for (WindowManager m : {WindowManager::Openbox, WindowManager::Metacity, WindowManager::IceWM,
                            WindowManager::Xfwm4, WindowManager::Fluxbox, WindowManager::KWin})
        all.push_back({m, Large, "ModalWindowsKeepTheirSize"});
    all.push_back({WindowManager::Fluxbox, Large, "TitleBars"});
    all.push_back({WindowManager::KWin, Large, "TitleBars"});
    all.push_back({WindowManager::Fluxbox, Small, "InsideTheWorkArea"});
    all.push_back({WindowManager::Fluxbox, Small, "TwoModalWindowsNeverLeftMinimised"});
    for (const char* screen : {Small, Medium, Large}) {
        all.push_back({WindowManager::Weston, screen, "BottomRowOnScreen"});
        all.push_back({WindowManager::WaylandOnly, screen, "WaylandClient"});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(X11, WindowManagers, testing::ValuesIn(sessions()), nameOf);

} // namespace
