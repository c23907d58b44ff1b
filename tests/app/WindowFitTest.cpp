#include "Application.h"
#include "Paths.h"
#include "Startup.h"
#include "TAboutBox.h"
#include "TSelectLoft.h"
#include "TempRoot.h"
#include "UiSession.h"
#include "WindowFit.h"
#include "WindowOrder.h"
#include <QApplication>

namespace {

struct Screen {
    int width, height;
};

struct Case {
    const char* window;
    Screen screen;
};

// Every window the start-up table makes, so a window built later is covered as soon as its row
// gets its maker.
std::vector<const char*> builtWindows() {
    std::vector<const char*> names;
    for (const WindowOrder::Row& row : WindowOrder::rows())
        if (row.make)
            names.push_back(row.formVariable);
    return names;
}

std::vector<Case> cases() {
    static constexpr Screen screens[] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}, {1920, 1080}};
    std::vector<Case> all;
    for (const char* window : builtWindows())
        for (const Screen& s : screens)
            all.push_back({window, s});
    return all;
}

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.window << " at " << c.screen.width << "x" << c.screen.height;
}

// The colour, file and input dialogs a window opens as it is shown (the highlight window asks for
// its colour at once) are answered as closing them would; message boxes must not come.
class ClosingDialogs : public ScriptedDialogs {
public:
    bool inputQuery(const QString&, const QString&, QString&) override { return false; }
    bool openFileName(const QString&, const QString&, const QString&, QString&) override { return false; }
    bool saveFileName(const QString&, const QString&, const QString&, QString&) override { return false; }
    bool chooseColor(TColor&) override { return false; }
    bool printerSetup(const QString&) override { return false; }
};

class WindowFitTest : public UiTest, public ::testing::WithParamInterface<Case> {
protected:
    TempRoot root;
};

// Made as the program makes it, on a screen of the row's size, and shown where ScaleAndCentre put
// it: the whole window stays on the screen with its frame, and every text reads whole on every page.
TEST_P(WindowFitTest, FitsTheScreenAndCutsNoText) {
    const Case c = GetParam();
    for (int n = 0; n < 4; ++n)
        root.upgradedLoft(Paths::loftFile(QString::number(n)));
    auto closing = std::make_shared<ClosingDialogs>();
    closing->setScreen(c.screen.width, c.screen.height);
    const QMargins frame = closing->Dialogs::windowFrame(); // the program's own assumption
    closing->setWindowFrame(frame);
    Dialogs::install(closing);
    Startup::createWindows();
    app().form<TSelectLoft>()->ShowLoftsOnActivate = false; // the main window opens no loft here
    const QString name = QString::fromLatin1(c.window);
    if (!app().findForm(name)) // made anew for each use and freed after it (the about box)
        for (const WindowOrder::Row& row : WindowOrder::rows())
            if (row.formVariable && name == QLatin1String(row.formVariable))
                row.make(row.formVariable);
    TForm* window = app().form(name);
    if (window->findChildren<QWidget*>().isEmpty())
        GTEST_SKIP() << "a report layout, never on the screen";
    const QPoint placed = window->pos();
    window->show();
    window->move(placed); // offscreen windows have no frame: keep the place ScaleAndCentre gave

    const QSize screen(c.screen.width, c.screen.height);
    for (const QString& fault : WindowFit::offScreen(window, screen, frame))
        ADD_FAILURE() << fault.toStdString();
    for (const QString& cut : WindowFit::cutTextsOnEveryPage(window))
        ADD_FAILURE() << cut.toStdString();
    window->hide();
    closing->verifyAllUsed();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowFitTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // "EditPigeon at 640x480"
                             return std::string(info.param.window) + "_at_" +
                                    std::to_string(info.param.screen.width) + "x" +
                                    std::to_string(info.param.screen.height);
                         });

} // namespace
