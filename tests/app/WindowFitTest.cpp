#include "WindowFit.h"
#include "Application.h"
#include "BirdRules.h"
#include "Connection.h"
#include "ESheetTmainform.h"
#include "Paths.h"
#include "PedigreeEdit.h"
#include "PedigreeMemo.h"
#include "PedigreeRing.h"
#include "Query.h"
#include "QtDialogs.h"
#include "ReportDocument.h"
#include "ReportPreview.h"
#include "Startup.h"
#include "TAboutBox.h"
#include "TAddRace.h"
#include "TEditPigeon.h"
#include "TEnterMatings.h"
#include "TEnterProgeny.h"
#include "TPDJButton.h"
#include "TPedigree.h"
#include "TRaceResults.h"
#include "TRaceTeams.h"
#include "TRaces.h"
#include "TSelRace.h"
#include "TSelectLoft.h"
#include "Tbirdlist.h"
#include "TempRoot.h"
#include "TextLimits.h"
#include "Tmainform.h"
#include "UiSession.h"
#include "WindowOrder.h"
#include <QApplication>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QTableView>
#include <type_traits>

namespace {

struct Screen {
    int width, height;
};

struct Case {
    const char* window;
    Screen screen;
    bool panels = false; // a desktop that tells no work area: the panels the program assumes
};

constexpr Screen Screens[] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}, {1920, 1080}};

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
    std::vector<Case> all;
    for (const char* window : builtWindows()) {
        for (const Screen& s : Screens)
            all.push_back({window, s});
        // The small screens, where a window made for the screen must shrink to the room left.
        for (const Screen& s : {Screens[0], Screens[1], Screens[2]})
            all.push_back({window, s, true});
    }
    return all;
}

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.window << " at " << c.screen.width << "x" << c.screen.height;
}

// "EditPigeon_at_640x480", "EditPigeon_at_640x480_with_panels"
template <typename C>
std::string caseName(const ::testing::TestParamInfo<C>& info) {
    std::string name = std::string(info.param.window) + "_at_" + std::to_string(info.param.screen.width) + "x" +
                       std::to_string(info.param.screen.height);
    if constexpr (std::is_same_v<C, Case>)
        if (info.param.panels)
            name += "_with_panels";
    return name;
}

// With CORVANE_GRAB_DIR set, the window as it stands is saved there as a picture to look at.
void saveGrab(QWidget* window, const QString& name, const Screen& screen) {
    if (const QString out = qEnvironmentVariable("CORVANE_GRAB_DIR"); !out.isEmpty())
        window->grab().save(QStringLiteral("%1/%2-%3x%4.png").arg(out, name).arg(screen.width).arg(screen.height));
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
    const QRect area = c.panels ? assumedWorkArea(QRect(0, 0, c.screen.width, c.screen.height))
                                : QRect(0, 0, c.screen.width, c.screen.height);
    closing->setWorkArea(area);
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
    for (const QString& fault : c.panels ? WindowFit::outsideArea(window, area, frame)
                                         : WindowFit::offScreen(window, screen, frame))
        ADD_FAILURE() << fault.toStdString();
    for (const QString& cut : WindowFit::cutTextsOnEveryPage(window))
        ADD_FAILURE() << cut.toStdString();
    if (c.panels)
        saveGrab(window, name + QLatin1String("-panels"), c.screen);
    window->hide();
    closing->verifyAllUsed();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowFitTest, ::testing::ValuesIn(cases()), caseName<Case>);

// Windows made on demand rather than by the start-up table: what each shows of itself on a screen.
struct OnDemandCase {
    const char* window;
    Screen screen;
};

void PrintTo(const OnDemandCase& c, std::ostream* os) {
    *os << c.window << " at " << c.screen.width << "x" << c.screen.height;
}

std::vector<OnDemandCase> onDemandCases() {
    std::vector<OnDemandCase> all;
    for (const char* window : {"Preview", "EntrySheetProgram", "InputBox", "MessageBox", "MainWindowPanels"})
        for (const Screen& s : Screens)
            all.push_back({window, s});
    return all;
}

class OnDemandFitTest : public UiTest, public ::testing::WithParamInterface<OnDemandCase> {
protected:
    void SetUp() override {
        UiTest::SetUp();
        const OnDemandCase c = GetParam();
        screen = QSize(c.screen.width, c.screen.height);
        closing = std::make_shared<ClosingDialogs>();
        closing->setScreen(screen.width(), screen.height());
        frame = closing->Dialogs::windowFrame();
        closing->setWindowFrame(frame);
        Dialogs::install(closing);
    }
    void TearDown() override {
        closing->verifyAllUsed();
        UiTest::TearDown();
    }
    // Shown where it placed itself (offscreen windows have no frame to move it): on the screen with
    // its frame, no text cut.
    void expectFits(QWidget* window, bool keepPlace = true) {
        const QPoint placed = window->pos();
        window->show();
        if (keepPlace)
            window->move(placed);
        for (const QString& fault : WindowFit::offScreen(window, screen, frame))
            ADD_FAILURE() << fault.toStdString();
        for (const QString& cut : WindowFit::cutTextsOnEveryPage(window))
            ADD_FAILURE() << cut.toStdString();
        saveGrab(window, QLatin1String(GetParam().window), GetParam().screen);
        window->hide();
    }
    // Message and input boxes are placed by the toolkit over their owner: their size with the frame
    // must fit the screen, and no text is cut.
    void expectBoxFits(QWidget* box) {
        box->show();
        box->move(0, 0);
        for (const QString& fault : WindowFit::offScreen(box, screen, frame))
            ADD_FAILURE() << fault.toStdString();
        for (const QString& cut : WindowFit::cutTexts(box))
            ADD_FAILURE() << cut.toStdString();
        box->hide();
    }

    TempRoot root;
    QSize screen;
    QMargins frame;
    std::shared_ptr<ClosingDialogs> closing;
};

// A long report in the preview: its tool bar wraps on a narrow screen, "Page 12 of 12" reads whole.
ReportDocument twelvePages() {
    ReportDocument doc;
    doc.title = "Season Results";
    for (int i = 0; i < 12; ++i)
        doc.pages.push_back({QSizeF(794, 1123), false, {}});
    return doc;
}

TEST_P(OnDemandFitTest, FitsTheScreenAndCutsNoText) {
    const std::string window = GetParam().window;
    if (window == "Preview") {
        ReportPreview preview(twelvePages());
        preview.showPage(11);
        expectFits(&preview);
    } else if (window == "EntrySheetProgram") {
        // Not shown: showing it runs the job its words ask for.
        auto program = newForm<ESheet::Tmainform>(QStringList{});
        for (const QString& fault : WindowFit::offScreen(program.get(), screen, frame))
            ADD_FAILURE() << fault.toStdString();
        for (const QString& cut : WindowFit::cutTexts(program.get()))
            ADD_FAILURE() << cut.toStdString();
    } else if (window == "InputBox") {
        QtDialogs real;
        expectBoxFits(real.inputDialog("Number of generations 1-9", "Number of Generations 1-9", "9").get());
        expectBoxFits(real.inputDialog("New Colour", "Enter the new colour", "").get());
    } else if (window == "MessageBox") {
        QtDialogs real;
        const QString longPath = "/home/flyer/.local/share/corvane/c/halvik/corvane/descend.rtf";
        expectBoxFits(
            real.messageBox("The descendants tree was saved as " + longPath + ". No program is set up to open it.",
                            MsgType::Information, mbOK)
                .get());
        expectBoxFits(real.messageBox("Are you sure you want to exit?", MsgType::Confirmation, mbYesNoCancel).get());
    } else if (window == "MainWindowPanels") {
        for (int n = 0; n < 4; ++n)
            root.upgradedLoft(Paths::loftFile(QString::number(n)));
        Startup::createWindows();
        app().form<TSelectLoft>()->ShowLoftsOnActivate = false;
        auto* main = app().form<Tmainform>();
        const QPoint placed = main->pos();
        main->show();
        main->move(placed);
        for (const QString& fault : WindowFit::offScreen(main, screen, frame))
            ADD_FAILURE() << fault.toStdString();
        for (TPDJButton* group : {main->rButton1, main->rButton2, main->rButton3, main->rButton4}) {
            emit group->mouseOver(); // the group's panel with its menu entries
            for (const QString& cut : WindowFit::cutTexts(main))
                ADD_FAILURE() << group->text().toStdString() << ": " << cut.toStdString();
        }
        main->hide();
    }
}

INSTANTIATE_TEST_SUITE_P(MadeOnDemand, OnDemandFitTest, ::testing::ValuesIn(onDemandCases()),
                         caseName<OnDemandCase>);

// Windows with grids, on a loft that holds long but ordinary values: every value in view reads whole.
class SeededLoftFitTest : public UiTest, public ::testing::WithParamInterface<Case> {
protected:
    TempRoot root;
};

std::vector<Case> seededCases() {
    std::vector<Case> all;
    for (const char* window : {"EnterMatings", "EnterProgeny", "RateRacefrm", "EditPigeon", "RaceTeams",
                               "birdlist", "SelectLoft", "Pedigree", "AddRace", "LoftDetailsfrm"})
        for (const Screen& s : Screens)
            all.push_back({window, s});
    return all;
}

// A pair of full rings with a 20-character colour and strain, their stock parents (one with a
// seven-figure number), and a youngster lost on a race.
void seed(const QString& loft) {
    Connection c;
    c.Open(loft);
    const QString season = BirdRules::defaultSeason();
    const QString colour = "BLUE CHEQUER WHITEFL", strain = "JANSSEN VAN LOON BOS";
    const auto bird = [&](const QString& number, const QString& sex, const QString& status, const QString& sire,
                          const QString& dam, const QString& lostFrom) {
        c.ExecSQL("insert into birds (prefix, ringyear, number, color, strain, sex, status, sire, dam, lostfrom) "
                  "values ('NSW', ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {season, number, colour, strain, sex, status, sire, dam, lostFrom});
    };
    const QString ring = "NSW-" + season + "-";
    const QString cock = ring + "123456", hen = ring + "654321";
    const QString stock = QString::number(BirdRules::stStock), racing = QString::number(BirdRules::stRacing);
    bird("1234567", "C", stock, "", "", "");
    bird("222222", "H", stock, "", "", "");
    bird("123456", "C", racing, ring + "1234567", ring + "222222", "");
    bird("654321", "H", racing, ring + "1234567", ring + "222222", "");
    bird("777777", "C", racing, cock, hen, "Flown 350 Lost Albury");
    c.ExecSQL("insert into PAIRS (season, boxno, COCK, HEN) values (?, '12', ?, ?)", {season, cock, hen});
}

// The longest values a flyer's loft holds where a window shows one on a line of its own: the
// flyer's name, address, club and e-mail on the loft selection and the flyer's details, a ring,
// colour and strain in the pedigree's header, a race point (34 characters) and its date in the
// race entry's header and list.
const QString LongRing = "BELG-2024-4500327";
void seedLongValues(const QString& loft) {
    Connection c;
    c.Open(loft);
    c.ExecSQL("update params set NAME = 'Bartholomew Fitzgerald-Montgomery of Warrnambool Queensland', "
              "ADDRESS1 = '1234 Great Ocean Road, Allansford', CLUB = 'Warrnambool Racing Pigeon Club Inc.', "
              "email = 'bartholomew.fitzgerald@example.com'");
    c.ExecSQL(
        "insert into birds (prefix, ringyear, number, color, strain, sex, status) values "
        "('BELG', '2024', '4500327', 'BLUE CHEQUER WHITE FLIGHTS PIED', 'JANSSEN VAN LOON BOS', 'C', ?)",
        {QString::number(BirdRules::stStock)});
    c.ExecSQL("insert into races (season, racepoint, ssno, racedate, distance) "
              "values (?, 'WARRNAMBOOL SHOWGROUNDS RACECOURSE', 1, '2024-05-12', '420')",
              {BirdRules::defaultSeason()});
}

TEST_P(SeededLoftFitTest, ValuesReadWhole) {
    const Case c = GetParam();
    for (int n = 0; n < 4; ++n)
        root.upgradedLoft(Paths::loftFile(QString::number(n)));
    seed(root.host(Paths::loftFile("0")));
    const std::string name = c.window;
    const bool longValues =
        name == "SelectLoft" || name == "Pedigree" || name == "AddRace" || name == "LoftDetailsfrm";
    if (longValues)
        seedLongValues(root.host(Paths::loftFile("0")));
    auto closing = std::make_shared<ClosingDialogs>();
    closing->setScreen(c.screen.width, c.screen.height);
    const QMargins frame = closing->Dialogs::windowFrame();
    closing->setWindowFrame(frame);
    Dialogs::install(closing);
    Startup::createWindows();
    app().form<TSelectLoft>()->ShowLoftsOnActivate = false;
    TForm* window = app().form(QString::fromLatin1(c.window));
    const QPoint placed = window->pos();
    window->show();
    window->move(placed);
    // What a flyer does first in each: the matings form lists every status and takes a pair, the
    // progeny form shows the pair clicked, the picker lists every bird.
    if (name == "EnterMatings") {
        // Every status listed, a cock with its parents and a hen chosen: their rings fill the tree.
        TEnterMatings* m = app().form<TEnterMatings>();
        m->bUTTON3Click();
        m->DbGrid2CellClick(m->DbGrid2->model()->index(0, 0));
        m->DBGrid3CellClick(m->DBGrid3->model()->index(1, 0));
        ASSERT_FALSE(m->Edit3->text().isEmpty());
    }
    else if (name == "EnterProgeny")
        app().form<TEnterProgeny>()->DBGrid1CellClick(app().form<TEnterProgeny>()->DBGrid1->model()->index(0, 0));
    else if (name == "birdlist")
        app().form<Tbirdlist>()->PDJButton8Click();
    else if (name == "Pedigree") {
        TPedigree* p = app().form<TPedigree>();
        p->Ring->setRingText(LongRing);
        p->RingChange();
        p->Memo1->setFocus(); // the flyer has left the ring box
        ASSERT_FALSE(p->Edit17->text().isEmpty());
    } else if (name == "AddRace") {
        TAddRace* r = app().form<TAddRace>();
        ASSERT_GT(r->DBGrid1->model()->rowCount(), 0);
        r->DBGrid1CellClick(r->DBGrid1->model()->index(0, 0));
        ASSERT_FALSE(r->RacePoint->text().isEmpty());
    }
    // The register is looked at with each bird in turn: its pages show that bird's records.
    QTableView* list = name == "EditPigeon" ? app().form<TEditPigeon>()->dbGrid1 : nullptr;
    const int birds = list ? list->model()->rowCount() : 1;
    ASSERT_GT(birds, 0);
    for (int row = 0; row < birds; ++row) {
        if (list)
            list->setCurrentIndex(list->model()->index(row, 0));
        for (const QString& cut : WindowFit::cutTextsOnEveryPage(window)) {
            // The register's list (its strain column hidden, its five columns filling it without a
            // sideways scroll bar, RegisterTest) may cut a colour only where it has given the colour
            // all it could (a pixel of rounding a column): then the colour reads whole in the Color
            // field beside it.
            if (list && cut.startsWith("QTableView dbGrid1 ") && cut.contains("column \"Color\"") &&
                WindowFit::roomToSpare(list, 3) <= 5)
                continue;
            ADD_FAILURE() << cut.toStdString() << (list ? " (bird " + std::to_string(row + 1) + ")" : "");
        }
    }
    saveGrab(window, QStringLiteral("seeded-") + QLatin1String(c.window), c.screen);
    window->hide();
    closing->verifyAllUsed();
}

INSTANTIATE_TEST_SUITE_P(SeededLoft, SeededLoftFitTest, ::testing::ValuesIn(seededCases()), caseName<Case>);

// Windows with grids on a loft whose values fill their fields to the full stored length: every
// column title stays in view where the grid has room for them all, and a value past its column ends
// in "…" (no value runs past the grid's edge).
class FullLengthFitTest : public UiTest, public ::testing::WithParamInterface<Case> {
protected:
    TempRoot root;
};

std::vector<Case> fullLengthCases() {
    std::vector<Case> all;
    for (const char* window : {"AddRace", "RaceTeams", "birdlist", "EnterMatings", "SelRace", "RaceResults",
                               "Races", "EditPigeon"})
        for (const Screen& s : {Screen{640, 480}, Screen{1024, 768}, Screen{1920, 1080}})
            all.push_back({window, s});
    return all;
}

// start repeated to the length the column holds.
QString full(Connection& c, const char* table, const char* column, const QString& start) {
    const int n = TextLimits::limit(c, table, column);
    QString text;
    while (text.size() < n)
        text += start;
    return text.left(n);
}

// Two racing birds (one with a four-figure year, entered in a race with every entry field full),
// a stock pair and a race group; every text at its column's length.
void seedFullLength(const QString& loft) {
    Connection c;
    c.Open(loft);
    const QString season = BirdRules::defaultSeason();
    const QString prefix = full(c, "BIRDS", "prefix", "QUEENSLAND"), number = full(c, "BIRDS", "number", "1234567890");
    const QString team = full(c, "raceteams", "team", "SPRINT TEAM ");
    c.ExecSQL("insert into raceteams (team, status) values (?, '0')", {team});
    // A parent's ring text holds at most 80 characters: the stock pair's numbers are shorter.
    const QString stockNumber = number.left(TextLimits::limit(c, "PAIRS", "COCK") - prefix.size() - season.size() - 2);
    const QString cock = prefix + "-" + season + "-" + stockNumber, hen = cock;
    const auto bird = [&](const QString& year, const QString& number, const QString& sex, int status) {
        c.ExecSQL("insert into birds (prefix, ringyear, number, color, strain, birdname, sex, status, sire, dam, "
                  "team, lostfrom) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {prefix, year, number, full(c, "BIRDS", "color", "BLUE CHEQUER WHITE FLIGHTS "),
                   full(c, "BIRDS", "strain", "JANSSEN VAN LOON BOS "),
                   full(c, "BIRDS", "birdname", "WARRNAMBOOL WONDER "), sex, QString::number(status),
                   cock, hen,
                   team, full(c, "BIRDS", "lostfrom", "Flown 350 Lost ")});
    };
    bird(full(c, "BIRDS", "ringyear", season), number, "C", BirdRules::stRacing);
    bird(season, number, "H", BirdRules::stRacing);
    bird(season, stockNumber, "C", BirdRules::stStock);
    bird(season, stockNumber, "H", BirdRules::stStock);
    c.ExecSQL("insert into PAIRS (season, boxno, COCK, HEN) values (?, ?, ?, ?)",
              {season, full(c, "PAIRS", "boxno", "12"), cock, hen});
    c.ExecSQL("insert into races (season, racepoint, ssno, racedate, distance, birds, winner, winVelocity, "
              "conditions) values (?, ?, 1, ?, 99999, ?, ?, ?, ?)",
              {season, full(c, "races", "racepoint", "WARRNAMBOOL SHOWGROUNDS "), season + "-05-12",
               full(c, "races", "birds", "1234567890"), full(c, "races", "winner", "BARTHOLOMEW "),
               full(c, "races", "winVelocity", "1234.567"), full(c, "races", "conditions", "HEADWIND ")});
    const qint64 race = c.lastInsertRowid();
    c.ExecSQL("insert into RACEENTRY (season, racepoint, status, points, result, distance, ringno, prefix, "
              "ringyear, color, sex, racedate, raceno, sect, fed, POOL, velocity) "
              "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'H', ?, ?, ?, ?, ?, ?)",
              {season, full(c, "RACEENTRY", "racepoint", "WARRNAMBOOL SHOWGROUNDS "),
               full(c, "RACEENTRY", "status", "CLOCKED "), full(c, "RACEENTRY", "points", "99"),
               full(c, "RACEENTRY", "result", "1234567890 "), full(c, "RACEENTRY", "distance", "9999"),
               number, prefix, season, full(c, "RACEENTRY", "color", "BLUE CHEQUER WHITE FLIGHTS "),
               season + "-05-12", race, full(c, "RACEENTRY", "sect", "12345"), full(c, "RACEENTRY", "fed", "12345"),
               full(c, "RACEENTRY", "POOL", "X"), full(c, "RACEENTRY", "velocity", "1234.567")});
}

// Every grid keeps its titles in view and ends a cut value in "…"; every one-line field too narrow
// for its value shows the value's start.
TEST_P(FullLengthFitTest, EveryTitleInViewAndCutValuesEndInEllipsis) {
    const Case c = GetParam();
    for (int n = 0; n < 4; ++n)
        root.upgradedLoft(Paths::loftFile(QString::number(n)));
    seedFullLength(root.host(Paths::loftFile("0")));
    auto closing = std::make_shared<ClosingDialogs>();
    closing->setScreen(c.screen.width, c.screen.height);
    closing->setWindowFrame(closing->Dialogs::windowFrame());
    Dialogs::install(closing);
    Startup::createWindows();
    app().form<TSelectLoft>()->ShowLoftsOnActivate = false;
    const std::string name = c.window;
    TForm* window = app().form(QString::fromLatin1(c.window));
    if (name == "SelRace") { // as the spreadsheet opens it
        Query& races = *app().form<TSelRace>()->ADOQuery1;
        races.setSQL("select * from races where season=?");
        races.setParams({BirdRules::defaultSeason()});
        races.Open();
    }
    const QPoint placed = window->pos();
    window->show();
    window->move(placed);
    // Each window as the flyer fills it: a race picked, a group, every bird, a cock and a hen.
    if (name == "AddRace") {
        TAddRace* r = app().form<TAddRace>();
        ASSERT_GT(r->DBGrid1->model()->rowCount(), 0);
        r->DBGrid1CellClick(r->DBGrid1->model()->index(0, 0));
        ASSERT_GT(r->DBGrid3->model()->rowCount(), 0);
    } else if (name == "RaceTeams") {
        TRaceTeams* t = app().form<TRaceTeams>();
        ASSERT_GT(t->DBLookupListBox1->count(), 0);
        t->DBLookupListBox1->setCurrentRow(0);
        t->DBLookupListBox1Click();
        ASSERT_GT(t->DBGrid3->model()->rowCount(), 0);
    } else if (name == "birdlist") {
        app().form<Tbirdlist>()->PDJButton8Click();
    } else if (name == "EnterMatings") {
        TEnterMatings* m = app().form<TEnterMatings>();
        m->bUTTON3Click();
        m->DbGrid2CellClick(m->DbGrid2->model()->index(0, 0));
        m->DBGrid3CellClick(m->DBGrid3->model()->index(0, 0));
    } else if (name == "RaceResults") {
        TRaceResults* r = app().form<TRaceResults>();
        ASSERT_GT(r->DBLookupListBox1->count(), 0);
        r->DBLookupListBox1->setCurrentRow(0);
        r->DBLookupListBox1Click();
        r->DBGrid1CellClick(r->DBGrid1->model()->index(0, 0));
    }
    QList<QTableView*> grids;
    for (QTableView* g : window->findChildren<QTableView*>())
        if (g->model() && g->model()->rowCount() > 0)
            grids << g;
    ASSERT_FALSE(grids.isEmpty()) << "the window lists its rows";
    QTableView* list = name == "EditPigeon" ? app().form<TEditPigeon>()->dbGrid1 : nullptr;
    const int birds = list ? list->model()->rowCount() : 1;
    for (int row = 0; row < birds; ++row) {
        if (list)
            list->setCurrentIndex(list->model()->index(row, 0));
        for (const QString& cut : WindowFit::cutTextsOnEveryPage(window, WindowFit::Look::GridsAndFields))
            ADD_FAILURE() << cut.toStdString() << (list ? " (bird " + std::to_string(row + 1) + ")" : "");
    }
    saveGrab(window, QStringLiteral("full-") + QLatin1String(c.window), c.screen);
    window->hide();
    closing->verifyAllUsed();
}

INSTANTIATE_TEST_SUITE_P(FullLengthLoft, FullLengthFitTest, ::testing::ValuesIn(fullLengthCases()), caseName<Case>);

} // namespace

