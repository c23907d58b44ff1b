/*
 * Runs the racing spreadsheet window: a year planner and two grids, race entries and loft
 * arrivals, for the season in Edit1. Nearly everything passes through loadssheet, which reads the
 * season's races, derives the race columns from them, colours the planner and opens both grids. It
 * keeps the columns and both statements in members, and printing and cell clicks work from those.
 * A planner click stores its day in PlannerDay before the popup menu opens, and the menu's
 * handlers take the day from there. Handlers that change data write through helper classes or SQL
 * and then reload or requery.
 */
#include "TSSheet.h"
#include "Application.h"
#include "Connection.h"
#include "DbDateText.h"
#include "Dialogs.h"
#include "FileOps.h"
#include "Guarded.h"
#include "Paths.h"
#include "Query.h"
#include "QueryModel.h"
#include "RaceCalendar.h"
#include "RaceFormParts.h"
#include "Regional.h"
#include "ScaleAndCentre.h"
#include "SeasonStep.h"
#include "Shell.h"
#include "SpreadsheetRows.h"
#include "TEditPigeon.h"
#include "TMainFormBase.h"
#include "TMedDiaryfrm.h"
#include "TOffice97Button.h"
#include "TRaces.h"
#include "TSSHEETPRT.h"
#include "TSelRace.h"
#include "TTrainingfrm.h"
#include "TYearPlanner.h"
#include "TYearResults.h"
#include "Tbirdlist.h"
#include "Transaction.h"
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <cmath>
#include <optional>
#include <utility>

const QString TSSheet::EntrySheetProgram = QStringLiteral("C:\\Halvik\\Corvane\\CORVANES.exe");

namespace {

// Sizes shared by both grids, so that their columns and rows line up alike when the user changes
// tabs.
constexpr int RingWidth = 130, CellWidth = 33, RowHeight = 17, TitleHeight = 19;

QDate isoDate(const QVariant& stored) {
    return DbDateText::fromIso(stored.toString()).date();
}

// A value that is no date is shown as it is stored instead of vanishing; a null gives an empty
// text.
QString dateText(const QVariant& stored) {
    const QDate d = isoDate(stored);
    return d.isValid() ? Regional::dateToStr(d) : stored.toString();
}

} // namespace

// The first toss, medication and race of the planner day in the season.
struct TSSheet::DayEvents {
    // The key is kept for the delete in Clear1Click; the other members are texts ready for the
    // messages.
    struct Toss {
        qint64 id;
        QString date, point, distance, lost;
    };
    struct Medication {
        qint64 xkey;
        QString date, medication;
    };
    struct Race {
        qint64 xkey;
        QString racepoint, date, distance;
    };
    // An empty optional means that the day has no event of that kind.
    std::optional<Toss> toss;
    std::optional<Medication> medication;
    std::optional<Race> race;
};

// The order matters: buildMenus hangs its menus on buttons made by buildUi, and connectSignals
// needs both the buttons and the menus.
TSSheet::TSSheet(Connection& database1, QWidget* parent) : TForm(parent), m_db(database1) {
    buildUi();
    buildMenus();
    connectSignals();
}

TSSheet::~TSSheet() = default;

void TSSheet::buildUi() {
    setCaption("Racing Spreadsheet");
    // The design height leaves room for a title bar at 640 x 480.
    resize(609, 446);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, clBackground.toQColor());
    setPalette(pal);
    setAutoFillBackground(true);

    // Makes one command button with the look they all share, so that only name, caption and place
    // differ in the calls.
    auto command = [this](const char* name, const char* caption, const QRect& geometry) {
        auto* b = new TOffice97Button(this);
        b->setObjectName(name);
        b->setCaption(QString::fromLatin1(caption));
        b->setGeometry(geometry);
        // White captions on the desktop colour, in lime outlines.
        b->setColor(clBackground);
        // Calls four colour setters through member pointers, each with the same lime.
        for (auto set : {&TOffice97Button::setActiveColor, &TOffice97Button::setActiveOutlineColor,
                         &TOffice97Button::setActiveOutlineColor2, &TOffice97Button::setInactiveColor})
            (b->*set)(clLime);
        b->setFontColor(clWhite);
        b->setHoverFont(b->font()); // the caption keeps its font under the pointer
        b->setHoverFontColor(clWhite);
        return b;
    };
    pdjButton21 = command("pdjButton21", "Add Bird", QRect(8, 96, 70, 40));
    pdjButton3 = command("pdjButton3", "Remove Bird", QRect(8, 142, 70, 40));
    pdjButton2 = command("pdjButton2", "Print", QRect(88, 406, 66, 34));
    pdjButton4 = command("pdjButton4", "Calculators", QRect(158, 406, 80, 34));
    pdjButton5 = command("pdjButton5", "Training Details", QRect(242, 406, 90, 34));
    pdjButton6 = command("pdjButton6", "Race Details", QRect(336, 406, 80, 34));
    pdjButton7 = command("pdjButton7", "Medication Details", QRect(420, 406, 104, 34));
    pdjButton1 = command("pdjButton1", "Close", QRect(528, 406, 70, 34));

    auto label = [this](const char* name, const char* text, const QRect& geometry) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        l->setObjectName(name);
        l->setGeometry(geometry);
        RaceFormParts::onDesktop(l);
        return l;
    };
    Label1 = label("Label1", "Season", QRect(8, 12, 48, 15));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(60, 8, 60, 21);
    // Read-only, so the season is changed by the step buttons and not by typing; other methods use
    // this text directly as the season key.
    Edit1->setReadOnly(true);
    Edit1->setText("2006");
    SpeedButton1 = SeasonStepButton(this, "SpeedButton1", "+", QRect(122, 8, 22, 21));
    SpeedButton2 = SeasonStepButton(this, "SpeedButton2", "-", QRect(146, 8, 22, 21));
    Label2 = label("Label2", "Group", QRect(184, 12, 40, 15));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setEditable(true);
    // A typed name is used as the group but is not added to the list.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setGeometry(226, 8, 150, 21);
    // Typed group names in capitals, as the list holds them.
    connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, ComboBox1, [this](const QString& text) {
        // setText moves the cursor to the end, so its place is saved and put back. Typing x after
        // the A of ABC gives AxBC with the cursor at 2; without this it would jump to 4. The
        // textEdited signal comes from user edits only, so setText does not call this function
        // again.
        const int at = ComboBox1->lineEdit()->cursorPosition();
        ComboBox1->lineEdit()->setText(text.toUpper());
        ComboBox1->lineEdit()->setCursorPosition(at);
    });
    ComboBox1->setEditText("ALL");
    CheckBox1 = new QCheckBox("Include Lost Pigeons", this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setGeometry(392, 10, 180, 17);
    RaceFormParts::onDesktop(CheckBox1);

    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setGeometry(84, 36, 517, 364);
    panel->setAutoFillBackground(true);
    QPalette sky = panel->palette();
    sky.setColor(QPalette::Window, clSkyBlue.toQColor());
    panel->setPalette(sky);
    PageControl1 = new QTabWidget(panel);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setGeometry(4, 4, 509, 356);

    // Made without a parent because addTab hands the page to the tab widget, which then owns it.
    // The two grids are treated the same way.
    YearPlanner1 = new TYearPlanner;
    YearPlanner1->setObjectName("YearPlanner1");
    YearPlanner1->SelectionColor = clYellow;
    PageControl1->addTab(YearPlanner1, "Year Planner");

    // ADOQuery1 feeds the race entries grid, ADOQuery4 the arrival grid, and ADOQuery2 holds the
    // season's races from which the columns are made.
    ADOQuery1 = new Query(m_db, this);
    ADOQuery1->setObjectName("ADOQuery1");
    ADOQuery4 = new Query(m_db, this);
    ADOQuery4->setObjectName("ADOQuery4");
    ADOQuery2 = new Query(m_db, this);
    ADOQuery2->setObjectName("ADOQuery2");

    // Builds a grid together with its model. The model pointer comes in by reference so that the
    // caller's member is set, and the grid is the model's parent, so both go together.
    auto grid = [this](const char* name, Query* query, QueryModel*& model) {
        QTableView* g = RaceFormParts::makeGrid(nullptr, name);
        model = new QueryModel(*query, g);
        g->setAlternatingRowColors(true);
        QPalette colours = g->palette();
        colours.setColor(QPalette::AlternateBase, clMoneyGreen.toQColor());
        g->setPalette(colours);
        // The minimum is lowered too, since a style's own minimum can be greater than 17 and would
        // keep the rows taller.
        g->verticalHeader()->setMinimumSectionSize(RowHeight);
        g->verticalHeader()->setDefaultSectionSize(RowHeight);
        g->horizontalHeader()->setFixedHeight(TitleHeight);
        bindColumns(model);
        model->attachView(g);
        // Column 0 is the ring, aligned left; the lost flag and the race columns after it are
        // centred.
        RaceFormParts::setColumnLook(g, 0, Qt::AlignLeft, clNone, true);
        for (int c = 1; c <= 51; ++c)
            RaceFormParts::setColumnLook(g, c, Qt::AlignHCenter);
        return g;
    };
    // Needed before the grids are made, because bindColumns reads m_columns. With no races known
    // yet this gives the columns of an empty season.
    m_columns = SheetColumns::raceColumns({});
    DBGrid1 = grid("DBGrid1", ADOQuery1, m_model1);
    PageControl1->addTab(DBGrid1, "Race Entries/Race Planner");
    DBGrid2 = grid("DBGrid2", ADOQuery4, m_model4);
    // Single cells are selected here because a click stands for one bird in one race, and its
    // arrival number is then asked for.
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectItems);
    PageControl1->addTab(DBGrid2, "Loft Arrival Order");
}

void TSSheet::buildMenus() {
    // Adds a menu entry and connects it. A null handler leaves it unconnected, as for the Cancel
    // entries, where choosing it does no more than close the menu.
    auto entry = [this](QMenu* menu, const char* name, const char* caption, void (TSSheet::*handler)()) {
        QAction* a = menu->addAction(QString::fromLatin1(caption));
        a->setObjectName(name);
        if (handler)
            connectHandler(a, &QAction::triggered, this, handler);
        return a;
    };
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Race1 = entry(PopupMenu1, "Race1", "Add/Change Race", &TSSheet::Race1Click);
    rainingToss1 = entry(PopupMenu1, "rainingToss1", "Add/Change Training Toss", &TSSheet::rainingToss1Click);
    Medication1 = entry(PopupMenu1, "Medication1", "Add/Change Medication", &TSSheet::Medication1Click);
    Clear1 = entry(PopupMenu1, "Clear1", "Clear / Delete Event", &TSSheet::Clear1Click);
    ShowEventDetails1 =
        entry(PopupMenu1, "ShowEventDetails1", "Show Event Details", &TSSheet::ShowEventDetails1Click);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    Spreadsheet1 = entry(PopupMenu2, "Spreadsheet1", "Print Spreadsheet", &TSSheet::Spreadsheet1Click);
    PrintRaceEntrySheet1 = entry(PopupMenu2, "PrintRaceEntrySheet1", "Print Race Entry Sheet",
                                 &TSSheet::PrintRaceEntrySheet1Click);
    PrintYearPlanner1 =
        entry(PopupMenu2, "PrintYearPlanner1", "Print Year Planner", &TSSheet::PrintYearPlanner1Click);
    entry(PopupMenu2, "Cancel1", "Cancel", nullptr);

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName("PopupMenu3");
    ArrivalTimeCalculator1 = entry(PopupMenu3, "ArrivalTimeCalculator1", "Arrival Time Calculator",
                                   &TSSheet::ArrivalTimeCalculator1Click);
    VelocityCalculator1 =
        entry(PopupMenu3, "VelocityCalculator1", "Velocity Calculator", &TSSheet::VelocityCalculator1Click);
    YearResults1 = entry(PopupMenu3, "YearResults1", "Year Results", &TSSheet::YearResults1Click);
    RateRaceBirds1 = entry(PopupMenu3, "RateRaceBirds1", "Rate Race Birds", &TSSheet::RateRaceBirds1Click);
    entry(PopupMenu3, "Cancel2", "Cancel", nullptr);

    pdjButton2->setPopupMenu(PopupMenu2);
    pdjButton4->setPopupMenu(PopupMenu3);
}

void TSSheet::connectSignals() {
    auto click = [this](TOffice97Button* b, void (TSSheet::*handler)()) {
        // The handler is captured by value because the parameters of this helper are gone when the
        // button is clicked.
        b->OnClick = [this, handler](QObject*) { guarded([&] { (this->*handler)(); }); };
    };
    click(pdjButton21, &TSSheet::pdjButton21Click);
    click(pdjButton3, &TSSheet::PDJButton3Click);
    click(pdjButton5, &TSSheet::PDJButton5Click);
    click(pdjButton6, &TSSheet::PDJButton6Click);
    click(pdjButton7, &TSSheet::PDJButton7Click);
    click(pdjButton1, &TSSheet::PDJButton1Click);
    // These two buttons open their menus when the pointer enters them, so they get no click
    // handler here.
    pdjButton2->OnMouseEnter = [this](QObject*) { guarded([this] { pdjButton2MouseEnter(); }); };
    pdjButton4->OnMouseEnter = [this](QObject*) { guarded([this] { pdjButton4MouseEnter(); }); };
    // Stops a menu from reopening at once. If it closes while the pointer is on its own button,
    // the button can report a new entry straight away; the button is noted here and popUnder then
    // skips that one entry.
    for (auto [menu, button] : {std::pair{PopupMenu2, pdjButton2}, std::pair{PopupMenu3, pdjButton4}}) {
        connect(menu, &QMenu::aboutToHide, this, [this, button = button] {
            if (button->rect().contains(button->mapFromGlobal(QCursor::pos())))
                m_menuClosedOver = button;
        });
        // Once the pointer has left the button, the next entry is a real one and must open the
        // menu again.
        button->OnMouseExit = [this](QObject*) { m_menuClosedOver = nullptr; };
    }
    connectHandler(SpeedButton1, &QPushButton::clicked, this, &TSSheet::SpeedButton1Click);
    connectHandler(SpeedButton2, &QPushButton::clicked, this, &TSSheet::SpeedButton2Click);
    connectHandler(DBGrid2, &QTableView::clicked, this, &TSSheet::DBGrid2CellClick);
    YearPlanner1->OnClick = [this] { guarded([this] { YearPlanner1Click(); }); };
}

void TSSheet::FormCreate() {
    ScaleAndCentre(this);
}

// Evens out the top row. Label1 has to be levelled with the edit box first, because Label2 and the
// check box then copy its position.
void TSSheet::layoutSeasonRow() {
    for (QPushButton* b : {SpeedButton1, SpeedButton2})
        b->setFixedHeight(Edit1->height());
    RaceFormParts::levelLabel(Label1, Edit1);
    Label2->move(Label2->x(), Label1->y());
    CheckBox1->move(CheckBox1->x(), Label1->y());
}

// Puts the window back to its starting state at each showing: first tab, group ALL and the current
// season. The lists are loaded last, when season, group and planner year are all set.
void TSSheet::FormShow() {
    PageControl1->setCurrentIndex(0);
    layoutSeasonRow();
    // Emptied first, or each showing would add the teams a second time.
    ComboBox1->clear();
    ComboBox1->addItem(QStringLiteral("ALL"));
    {
        Query teams(m_db);
        teams.setSQL(QStringLiteral("select team from raceteams where status='0' order by team"));
        teams.Open();
        for (; !teams.Eof(); teams.Next())
            ComboBox1->addItem(teams.FieldByName(QStringLiteral("team")).AsString());
    }
    ADOQuery1->Close();
    ADOQuery2->Close();
    ComboBox1->setEditText(QStringLiteral("ALL"));
    // The last two characters of today's date text become the season: a text ending in 06 gives
    // 2006. The planner takes its year from the same text, so the two agree.
    Edit1->setText(QStringLiteral("20") + Regional::dateToStr(Clock::today()).right(2));
    YearPlanner1->setYear(Regional::strToInt(Edit1->text()));
    // Entries whose window this program does not have stay disabled.
    const std::pair<QAction*, const char*> windows[] = {
        {Race1, "Races"},
        {rainingToss1, "Trainingfrm"},
        {Medication1, "MedDiaryfrm"},
        {ArrivalTimeCalculator1, "ArriveCalc"},
        {VelocityCalculator1, "Velocityfrm"},
        {YearResults1, "YearResults"},
        {RateRaceBirds1, "RateRacefrm"},
        {Spreadsheet1, "SSHEETPRT"},
        {PrintRaceEntrySheet1, "SelRace"},
    };
    for (const auto& [action, form] : windows)
        action->setEnabled(app().findForm(QString::fromLatin1(form)) != nullptr);
    // Each button opens the same window as a planner menu entry, so it takes over that entry's
    // state.
    pdjButton6->setEnabled(Race1->isEnabled());
    pdjButton5->setEnabled(rainingToss1->isEnabled());
    pdjButton7->setEnabled(Medication1->isEnabled());
    loadssheet();
}

void TSSheet::FormClose() {
    ADOQuery1->Close();
    ADOQuery2->Close();
    ADOQuery4->Close();
}

// Gives a grid its columns: the ring, the lost flag, then one for each entry of m_columns. Grid
// column k therefore shows m_columns[k - 2], and DBGrid2CellClick counts on that offset of two.
void TSSheet::bindColumns(QueryModel* model) {
    QList<QueryModel::Column> columns{{QStringLiteral("bird"), QStringLiteral("Ring"), RingWidth},
                                      {QStringLiteral("Lost"), QStringLiteral("Lost"), CellWidth}};
    for (const SheetColumns::Column& c : m_columns)
        columns.append({c.field, c.title, CellWidth});
    model->setColumns(columns); // the grid shows the widths at the window's scale for the screen
}

// Colours the planner days returned by a statement. The statement must have one parameter, the
// season, and the date as its first field.
void TSSheet::paintDays(const QString& sql, TColor colour) {
    Query q(m_db);
    q.setSQL(sql);
    q.setParams({Edit1->text()});
    q.Open();
    for (; !q.Eof(); q.Next()) {
        YearPlanner1->SelectionColor = colour;
        // A day without a date (or one that is not a date) paints nothing.
        YearPlanner1->ColorDate(colour, true, isoDate(q.Fields(0).AsVariant()));
    }
}

// Reloads everything for the season, group and lost setting now on screen. The steps depend on
// each other: the races give the columns, the models need the columns, and the two grid queries
// open only after that. Opened earlier, the rows would meet the columns of the season before.
void TSSheet::loadssheet() {
    // The old colours go first, because the steps below only add days.
    YearPlanner1->ClearDays();
    ADOQuery1->Close();
    ADOQuery2->Close();
    ADOQuery4->Close();
    const QString season = Edit1->text();
    ADOQuery2->setSQL(QStringLiteral("select * from races where season=? order by racedate, ssno"));
    ADOQuery2->setParams({season});
    const QString group = ComboBox1->currentText();
    const bool lost = CheckBox1->isChecked();
    // Both statements are kept in members so that Spreadsheet1Click prints the rows the grids were
    // loaded with, even if the group or the check box has been changed since.
    m_arrivals = SheetColumns::sheetRows(QStringLiteral("rssheet2"), season, group, lost);
    m_entries = SheetColumns::sheetRows(QStringLiteral("racessheet"), season, group, lost);
    ADOQuery4->setSQL(m_arrivals.sql);
    ADOQuery4->setParams(m_arrivals.params);
    ADOQuery1->setSQL(m_entries.sql);
    ADOQuery1->setParams(m_entries.params);

    ADOQuery2->Open();
    // Filled in the order of the query, by date and then ssno, and handed to raceColumns in that
    // order.
    std::vector<SheetColumns::Race> races;
    for (; !ADOQuery2->Eof(); ADOQuery2->Next()) {
        const QVariant date = ADOQuery2->FieldByName(QStringLiteral("racedate")).AsVariant();
        // Only a null date is left empty here; dateText deals with a stored value that is no date.
        races.push_back({ADOQuery2->FieldByName(QStringLiteral("ssno")).AsVariant(),
                         ADOQuery2->FieldByName(QStringLiteral("racepoint")).AsString(),
                         date.isNull() ? QString() : dateText(date)});
        YearPlanner1->SelectionColor = clRed;
        YearPlanner1->ColorDate(clRed, true, isoDate(date));
    }
    m_columns = SheetColumns::raceColumns(races);
    bindColumns(m_model1);
    bindColumns(m_model4);
    // Both statements reuse the season that the races were read with.
    paintDays(QStringLiteral("select traindate from training where season=? order by traindate"), clBlue);
    paintDays(QStringLiteral("select meddate from medication where season=? order by meddate"), clGreen);
    // The loop above ran past the last race, so the query is put back on its first record.
    ADOQuery2->First();
    ADOQuery1->Open();
    ADOQuery4->Open();
}

void TSSheet::SpeedButton1Click() {
    // The planner year moves by the same step that SeasonStep is given, and before the reload,
    // which colours days in the planner.
    SeasonStep(Edit1, 1, [this] {
        YearPlanner1->setYear(YearPlanner1->Year() + 1);
        loadssheet();
    });
}

void TSSheet::SpeedButton2Click() {
    SeasonStep(Edit1, -1, [this] {
        YearPlanner1->setYear(YearPlanner1->Year() - 1);
        loadssheet();
    });
}

// Reads a list again and returns to a row counted from 1. The number is held inside the new list:
// after the last of 12 rows is removed, row 12 becomes 11, and a row of 0 becomes 1. A closed list
// stays closed, and an empty one is left alone because it has no record to go to.
void TSSheet::requery(Query& list, int row) {
    if (!list.Active())
        return;
    list.Requery();
    if (!list.IsEmpty())
        list.setRecNo(std::min(std::max(row, 1), list.RecordCount()));
}

// Lets the user pick a bird in a modal window and adds it to the season. The choice is whichever
// record the picker's query stands on when the window closes, so that query must stay open until
// the key has been read.
void TSSheet::pdjButton21Click() {
    auto* picker = app().form<Tbirdlist>();
    // The picker's own buttons offer both sexes from here.
    auto* editPigeon = qobject_cast<TEditPigeon*>(app().findForm(QStringLiteral("EditPigeon")));
    const QString pickSex = editPigeon ? editPigeon->PickSex : QString();
    if (editPigeon)
        editPigeon->PickSex.clear();
    // Puts the sex choice back and closes the picker's query on every way out: cancel, no such
    // bird, success or an exception.
    struct Restore {
        TEditPigeon* form;
        QString sex;
        Query* list;
        ~Restore() {
            if (form)
                form->PickSex = sex;
            list->Close();
        }
    } restore{editPigeon, pickSex, picker->Query1};

    // Cleared before the window opens, so that a cancel from an earlier use is not taken for one
    // now.
    picker->Cancelled = false;
    picker->Query1->Close();
    picker->Query1->setSQL(
        QStringLiteral("select * from birds where status=?\norder by prefix, ringyear, number"));
    picker->Query1->setParams({QStringLiteral("1")});
    picker->Query1->Open();
    picker->ShowModal();
    Query& chosen = *picker->Query1;
    // Cancel, or Continue on an empty list: no bird.
    if (picker->Cancelled || !chosen.Active() || chosen.IsEmpty())
        return;
    // A bird is identified by three fields together: prefix, ring year and number.
    const SpreadsheetRows::BirdKey bird{chosen.FieldByName(QStringLiteral("prefix")).AsVariant(),
                                        chosen.FieldByName(QStringLiteral("ringyear")).AsVariant(),
                                        chosen.FieldByName(QStringLiteral("number")).AsVariant()};
    // Only an unknown bird ends here. Every other result goes on to the lists, so the ring is
    // looked up there in those cases too.
    if (SpreadsheetRows(m_db).addBird(Edit1->text(), bird) == SpreadsheetRows::Added::NoSuchBird)
        return;
    const QString ring = SpreadsheetRows::ringText(bird);
    // Both grids show the sheet's birds, so each open list is read again and moved to the ring.
    // ringText has to write the ring the way the bird column does, or Locate would not find it.
    for (Query* list : {ADOQuery1, ADOQuery4}) {
        if (!list->Active())
            continue;
        list->Requery();
        list->Locate(QStringLiteral("bird"), {ring}, true);
    }
}

void TSSheet::PDJButton3Click() {
    // Works on the race entries tab alone (index 1), since the bird to remove is the current row
    // of that grid.
    if (PageControl1->currentIndex() != 1 || !ADOQuery1->Active() || ADOQuery1->IsEmpty())
        return;
    const QString ring = ADOQuery1->FieldByName(QStringLiteral("bird")).AsString();
    if (Dialogs::instance().messageDlg(QStringLiteral("Are you sure you want to remove ") + ring +
                                           QStringLiteral(" from the spreadsheet?"),
                                       MsgType::Warning, mbYesNo) != mrYes)
        return;
    // Noted before the removal, so that the list can come back to the same place, now held by the
    // next bird.
    const int row = ADOQuery1->RecNo();
    // A bird that has flown in the season is refused here, and the lists are left as they are.
    if (SpreadsheetRows(m_db).removeBird(Edit1->text(), ring) == SpreadsheetRows::Removed::HasFlown) {
        Dialogs::instance().messageDlg(
            QStringLiteral("This pigeon has flown races in this season. It cannot be deleted!"),
            MsgType::Warning, mbOK);
        return;
    }
    requery(*ADOQuery1, row);
    // The arrival list is read again too, but keeps its own row, which is separate from that of
    // the entries list.
    requery(*ADOQuery4, ADOQuery4->RecNo());
}

// Asks for an arrival number and writes it to the clicked cell. A click on grid column 5 means
// m_columns[3]; clicks on the ring and lost columns (0 and 1) do nothing.
void TSSheet::DBGrid2CellClick(const QModelIndex& cell) {
    const int column = cell.column();
    if (!cell.isValid() || column < 2 || !ADOQuery4->Active() || ADOQuery4->IsEmpty())
        return;
    // Moves the query to the clicked row first, because the key below is read from the query's
    // current record.
    m_model4->setCurrentRow(cell.row());
    // A column after the season's last race has no cell to write.
    const QString field = column - 2 < int(m_columns.size()) ? m_columns[column - 2].field : QString();
    if (field.isEmpty())
        return;
    // Key and row are taken before the dialog and the requery, either of which could leave the
    // query on another record.
    const qint64 key = ADOQuery4->FieldByName(QStringLiteral("xkey")).AsLargeInt();
    const int row = ADOQuery4->RecNo();
    QString number;
    Dialogs::instance().inputQuery(QStringLiteral("Arrival Number"), QStringLiteral("Arrival Number"),
                                   number);
    // Checked before anything is written, so a number that is too long leaves the cell as it was.
    if (number.length() > SpreadsheetRows::ArrivalLength) {
        Dialogs::instance().messageDlg(QStringLiteral("An arrival number has at most 3 characters."),
                                       MsgType::Warning, mbOK);
        return;
    }
    // An empty text is stored as a single blank.
    if (number.isEmpty())
        number = QStringLiteral(" ");
    SpreadsheetRows(m_db).setArrival(key, field, number);
    // Record numbers count from 1 and model rows from 0, hence the - 1 below: record 7 is model
    // row 6.
    requery(*ADOQuery4, row);
    // The requery puts the grid on the row's first cell: back to the race typed in.
    DBGrid2->setCurrentIndex(m_model4->index(ADOQuery4->RecNo() - 1, column));
}

void TSSheet::YearPlanner1Click() {
    const QDate day(YearPlanner1->Year(), YearPlanner1->hintMonth(), YearPlanner1->hintDay());
    // Before the pointer has been over a day, or on a cell that is no date (31 February): no menu.
    if (!day.isValid())
        return;
    // Kept in a member because popup returns at once; the menu handlers run later and read the day
    // from here.
    PlannerDay = day;
    PopupMenu1->popup(QCursor::pos());
}

// Opens a menu below its button, unless that menu has just closed over the same button. The
// exchange clears the mark on every call, so it holds back one opening at most.
void TSSheet::popUnder(QMenu* menu, QWidget* button) {
    if (std::exchange(m_menuClosedOver, nullptr) == button)
        return;
    // The menu's left edge starts at the middle of the button. Dividing by 2.0 keeps the half for
    // rounding: a width of 71 gives 35.5 and so 36, where whole-number division would give 35.
    const int x = int(std::lround(button->width() / 2.0));
    menu->popup(button->mapToGlobal(QPoint(x, button->height())));
}

void TSSheet::pdjButton2MouseEnter() {
    popUnder(PopupMenu2, pdjButton2);
}

void TSSheet::pdjButton4MouseEnter() {
    popUnder(PopupMenu3, pdjButton4);
}

void TSSheet::PDJButton1Click() {
    Close();
}

// Collects the arguments for the entry sheet program: sheet, race key, order, loft. They are told
// apart by position, so a value that cannot be found goes in as an empty text and is not left out.
QStringList TSSheet::entrySheetArguments(const QString& raceKey) {
    Query params(m_db);
    params.setSQL(QStringLiteral("SELECT * FROM PARAMS"));
    params.Open();
    // Eof right after opening means that params has no row; reading a field is avoided then.
    const QString sheet = params.Eof() ? QString() : params.FieldByName("esheet").AsString();
    const QString order = params.Eof() ? QString() : params.FieldByName("esheetorder").AsString();
    const QString loft = mainform() ? mainform()->CurrentLoft : QString();
    return {sheet, raceKey, order, loft};
}

// Has the user choose a race of the season and starts the separate entry sheet program for it. The
// dialog's own query is filled here first, and the record it stands on afterwards is the choice.
void TSSheet::PrintRaceEntrySheet1Click() {
    SelRaceCancelled = false;
    auto* dialog = qobject_cast<TSelRace*>(app().form(QStringLiteral("SelRace")));
    Query& races = *dialog->ADOQuery1;
    races.Close();
    races.setSQL(QStringLiteral("select * from races where season=?"));
    races.setParams({Edit1->text()});
    races.Open();
    dialog->ShowModal();
    // Eof covers a season without races, where the dialog can close without a cancel and yet there
    // is no race to print.
    if (SelRaceCancelled || races.Eof()) {
        races.Close();
        return;
    }
    // Read before the query is closed, since the field belongs to its current record.
    const QString raceKey = races.FieldByName("xkey").AsString();
    races.Close();
    const QStringList arguments = entrySheetArguments(raceKey);
    // Tested ahead of the start so that a package that is not installed gets a different message
    // from one that fails to start.
    if (!FileOps::exists(EntrySheetProgram)) {
        Dialogs::instance().messageDlg(
            QStringLiteral(
                "\r\nYou must install the Corvane Loft Race Entry Sheet Package to use this function."),
            MsgType::Warning, mbOK);
        return;
    }
    if (!Shell::StartProgram(Paths::host(EntrySheetProgram), arguments))
        Dialogs::instance().messageDlg(
            QStringLiteral("\r\nThe Corvane Loft Race Entry Sheet Package could not be started."),
            MsgType::Warning, mbOK);
}

void TSSheet::PrintYearPlanner1Click() {
    YearPlanner1->Print();
}

void TSSheet::Spreadsheet1Click() {
    // The planner tab (0) has no rows to print here; tab 1 prints the entries and the remaining
    // tab the arrivals.
    const int page = PageControl1->currentIndex();
    if (page == 0)
        return;
    auto* layout = app().form<TSSHEETPRT>();
    // Fill comes first because it tells the layout which field each race cell reads once PrintRows
    // opens the rows. It gets the columns the grids were bound to, so paper and screen match.
    layout->Fill(Edit1->text(), m_columns);
    layout->PrintRows(page == 1 ? m_entries : m_arrivals);
}

QString TSSheet::Edit1Text() const {
    return Edit1->text();
}

int TSSheet::PageControl1Index() const {
    return PageControl1->currentIndex();
}

// Day, month and year without leading zeros and whatever the regional settings are: 5 March 2006
// gives 5/3/2006.
QString TSSheet::plannerDateText(const QDate& day) {
    return QStringLiteral("%1/%2/%3").arg(day.day()).arg(day.month()).arg(day.year());
}

// Opens one of the diary windows and tells it where it was called from; exactly one of the two
// flags is set. Both are written each time, so a value from an earlier call cannot linger.
template <class W> void TSSheet::showDiary(const char* formVariable, bool fromPlanner) {
    auto* w = qobject_cast<W*>(app().form(QString::fromLatin1(formVariable)));
    w->FromPlanner = fromPlanner;
    w->FromSheet = !fromPlanner;
    // Set before ShowModal, which does not return until the window has closed. A call from a sheet
    // button leaves PlannerDate as it was.
    if (fromPlanner)
        PlannerDate = plannerDateText(PlannerDay);
    w->ShowModal();
}

void TSSheet::Race1Click() {
    showDiary<TRaces>("Races", true);
    // A race changed in that window can alter both the planner colours and the columns of the
    // grids, so the whole sheet is loaded again.
    loadssheet();
}

void TSSheet::rainingToss1Click() {
    showDiary<TTrainingfrm>("Trainingfrm", true);
    loadssheet();
}

void TSSheet::Medication1Click() {
    showDiary<TMedDiaryfrm>("MedDiaryfrm", true);
    loadssheet();
}

void TSSheet::PDJButton6Click() {
    showDiary<TRaces>("Races", false);
    loadssheet();
}

void TSSheet::PDJButton5Click() {
    showDiary<TTrainingfrm>("Trainingfrm", false);
}

void TSSheet::PDJButton7Click() {
    showDiary<TMedDiaryfrm>("MedDiaryfrm", false);
}

// Looks up the events of PlannerDay with one query object used three times, and takes the first
// row of each result. The order by clauses therefore decide which event counts when a day holds
// several of a kind.
TSSheet::DayEvents TSSheet::dayEvents() {
    DayEvents events;
    // Bound in ISO form because the statements compare with date(), which drops a time of day:
    // 2006-05-14 also matches a value stored with a time.
    const QVariantList params{Edit1->text(), PlannerDay.toString(Qt::ISODate)};
    // Returns whether there is a row at all, so that fields are read only when there is one.
    auto open = [&](Query& q, const char* sql) {
        q.setSQL(QString::fromLatin1(sql));
        q.setParams(params);
        q.Open();
        return !q.Eof();
    };
    auto text = [](Query& q, const char* field) {
        return q.FieldByName(QString::fromLatin1(field)).AsString();
    };
    Query q(m_db);
    if (open(q, "select * from training where season=? and date(traindate)=? order by ID"))
        events.toss = DayEvents::Toss{q.FieldByName("ID").AsLargeInt(),
                                      dateText(q.FieldByName("traindate").AsVariant()), text(q, "point"),
                                      text(q, "distance"), text(q, "lost")};
    q.Close();
    if (open(q, "select * from medication where season=? and date(meddate)=? order by xkey"))
        events.medication =
            DayEvents::Medication{q.FieldByName("xkey").AsLargeInt(),
                                  dateText(q.FieldByName("meddate").AsVariant()), text(q, "medication")};
    q.Close();
    if (open(q, "select * from races where season=? and date(racedate)=? order by racedate, ssno"))
        events.race = DayEvents::Race{q.FieldByName("xkey").AsLargeInt(), text(q, "racepoint"),
                                      dateText(q.FieldByName("racedate").AsVariant()), text(q, "distance")};
    return events;
}

// Offers the day's toss, medication and race for deletion one after the other. Each has its own
// question, and a No to one still leads on to the next.
void TSSheet::Clear1Click() {
    const DayEvents events = dayEvents();
    Dialogs& dialogs = Dialogs::instance();
    if (events.toss &&
        dialogs.messageDlg(QStringLiteral("Are you sure you want to delete the training toss of ") +
                               events.toss->date,
                           MsgType::Information, mbYesNo) == mrYes) {
        // Each delete is committed before the next question is asked, so a later No or a failure
        // does not take it back.
        Transaction t(m_db);
        m_db.ExecSQL(QStringLiteral("DELETE FROM TRAINING WHERE ID=?"), {events.toss->id});
        t.Commit();
    }
    if (events.medication &&
        dialogs.messageDlg(QStringLiteral("Are you sure you want to delete the medication of ") +
                               events.medication->date + u' ' + events.medication->medication,
                           MsgType::Information, mbYesNo) == mrYes) {
        Transaction t(m_db);
        m_db.ExecSQL(QStringLiteral("DELETE FROM MEDICATION WHERE XKEY=?"), {events.medication->xkey});
        t.Commit();
    }
    if (events.race && dialogs.messageDlg(QStringLiteral("Are you sure you want to delete the race ") +
                                              events.race->racepoint + u' ' + events.race->date,
                                          MsgType::Confirmation, mbYesNo) == mrYes)
        // As the races window deletes a race: in its own season, with its entries and cells.
        RaceCalendar(m_db).remove(events.race->xkey);
    // Runs whatever was answered, so the planner and both grids show what is stored now.
    loadssheet();
}

// Shows one event only, with the toss before the medication and the race last: a day with a toss
// and a race shows just the toss. A day without events opens no message.
void TSSheet::ShowEventDetails1Click() {
    const DayEvents events = dayEvents();
    QString text;
    if (events.toss)
        text = QStringLiteral("\r\n") + events.toss->point + QStringLiteral("\r\nDistance: ") +
               events.toss->distance + QStringLiteral("\r\nLost: ") + events.toss->lost;
    else if (events.medication)
        text = events.medication->medication;
    else if (events.race)
        text = events.race->racepoint + QStringLiteral("\r\nDistance: ") + events.race->distance;
    else
        return;
    Dialogs::instance().messageDlg(text, MsgType::Information, mbOK);
}

void TSSheet::ArrivalTimeCalculator1Click() {
    // The result is used without a null test because FormShow disables the menu entry when
    // findForm does not know this window; the other calculator entries rely on the same.
    app().form(QStringLiteral("ArriveCalc"))->ShowModal();
}

void TSSheet::VelocityCalculator1Click() {
    app().form(QStringLiteral("Velocityfrm"))->ShowModal();
}

// Passes on to the global function of the same name. Without the leading :: the method would call
// itself without end.
void TSSheet::YearResults1Click() {
    ::YearResults1Click();
}

void TSSheet::RateRaceBirds1Click() {
    app().form(QStringLiteral("RateRacefrm"))->ShowModal();
}
