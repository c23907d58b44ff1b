/*
 * Runs the race entry window: a race picked in the season's list fills the header and the entry
 * grid, and a click on a racing bird enters it in that race. Three queries feed the three grids
 * through their models, and the handlers move a model's current row before reading fields from its
 * query. m_race holds the picked race and is empty when there is none; SelectedRaceKey is the key
 * the entry query is bound to. After a change the affected query is run again, and the counts are
 * taken afresh whenever the entries are reloaded.
 */
#include "TAddRace.h"
#include "Application.h"
#include "Connection.h"
#include "FileOps.h"
#include "Guarded.h"
#include "OneLine.h"
#include "Paths.h"
#include "Query.h"
#include "QueryModel.h"
#include "RaceFormParts.h"
#include "Regional.h"
#include "ScaleAndCentre.h"
#include "SeasonStep.h"
#include "Shell.h"
#include "TEditAlign.h"
#include "TMainFormBase.h"
#include "TPDJButton.h"
#include "TracepoolSel.h"
#include "TRaces.h"
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

const QString NoRaceYet =
    QStringLiteral("You have not created any races in this season yet. Do you want to create a race now?");

// Shared by both forms of the bird query, so changing the group never changes the order of the
// birds.
const QString BirdsOrder = QStringLiteral("ORDER BY RINGYEAR, PREFIX, RINGNONUM, NUMBER;");

} // namespace

// The existence test names the file as installed; the start names it as the shell was always given it.
const QString TAddRace::EntrySheetProgram =
    QStringLiteral("C:\\program files\\Halvik\\Corvane\\CORVANES.exe");

TAddRace::TAddRace(Connection& database1, QWidget* parent)
    : TForm(parent), m_db(database1), m_entries(database1) {
    // The widgets must exist before connectSignals, which attaches handlers to the pointers set
    // here.
    buildUi();
    connectSignals();
}

TAddRace::~TAddRace() = default;

// Positions are design pixels; FormCreate scales the finished window, so anything added here
// should use the same unscaled coordinates.
void TAddRace::buildUi() {
    setCaption("Race Entry");
    QFont designFont = font();
    designFont.setPointSize(8);
    setFont(designFont);
    resize(632, 446);

    auto label = [](QWidget* parent, const char* text, int x, int y, int w = 60) {
        auto* l = new QLabel(text, parent);
        l->setGeometry(x, y, w, 15);
        return l;
    };
    // Read-only fields take the focus by mouse but not by Tab, so their text can still be selected
    // and copied.
    auto field = [](QWidget* parent, const char* name, int x, int y, int w) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(name);
        e->setGeometry(x, y, w, 21);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
        return e;
    };
    auto counter = [](QWidget* parent, const char* name, int x, int y) {
        auto* e = new TEditAlign(parent);
        e->setObjectName(name);
        e->setGeometry(x, y, 36, 21);
        e->setAlignment(taRightJustify);
        e->setReadOnly(true);
        e->setTabStop(false);
        e->setText("0");
        return e;
    };

    // Left: the season's races, the group filter and the racing birds.
    QLabel* listSeasonLabel = label(this, "Season", 10, 12);
    Edit1 = field(this, "Edit1", 54, 8, 56);
    SpeedButton1 = SeasonStepButton(this, "SpeedButton1", "+", QRect(112, 8, 24, 21));
    SpeedButton2 = SeasonStepButton(this, "SpeedButton2", "--", QRect(136, 8, 24, 21));

    ADOQuery2 = new Query(m_db, this);
    ADOQuery2->setObjectName("ADOQuery2");
    DBGrid1 = RaceFormParts::makeGrid(this, "DBGrid1");
    DBGrid1->setGeometry(8, 36, 208, 148);
    m_racesModel = new QueryModel(*ADOQuery2, DBGrid1);
    m_racesModel->attachView(DBGrid1);

    GroupBox1 = new QGroupBox("Select Birds from Team", this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(8, 190, 208, 48);
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setGeometry(10, 18, 188, 21);

    ADOQuery3 = new Query(m_db, this);
    ADOQuery3->setObjectName("ADOQuery3");
    DBGrid2 = RaceFormParts::makeGrid(this, "DBGrid2");
    DBGrid2->setGeometry(8, 244, 208, 162);
    m_birdsModel = new QueryModel(*ADOQuery3, DBGrid2);
    m_birdsModel->attachView(DBGrid2);

    // Right: the race picked, its counts and its entries.
    auto* header = new QFrame(this);
    header->setObjectName("Panel1");
    header->setFrameShape(QFrame::StyledPanel);
    header->setGeometry(222, 8, 402, 68);
    QLabel* seasonLabel = label(header, "Season", 6, 12, 42);
    SEASON = field(header, "SEASON", 50, 8, 38);
    // The date ends inside the frame, clear of its line.
    m_topWithSeason << label(header, "Racepoint", 92, 12, 58);
    RacePoint = field(header, "RacePoint", 152, 8, 138);
    m_topWithSeason << label(header, "Date", 294, 12, 28);
    RaceDate = field(header, "RaceDate", 324, 8, 74);
    QLabel* distanceLabel = label(header, "Distance", 6, 40, 50);
    Distance = field(header, "Distance", 58, 36, 44);
    QLabel* cocksLabel = label(header, "Cocks", 160, 40, 34);
    Cocks = counter(header, "Cocks", 196, 36);
    QLabel* hensLabel = label(header, "Hens", 246, 40, 30);
    Hens = counter(header, "Hens", 278, 36);
    QLabel* totalLabel = label(header, "Total", 326, 40, 30);
    Total = counter(header, "Total", 358, 36);
    // FormShow levels each label with its field and uses the second pair, the header's season, as
    // the height for the labels in m_topWithSeason. Keep that pair at index 1 when adding others.
    m_labels = {{listSeasonLabel, Edit1}, {seasonLabel, SEASON}, {distanceLabel, Distance},
                {cocksLabel, Cocks},      {hensLabel, Hens},     {totalLabel, Total}};

    Query1 = new Query(m_db, this);
    Query1->setObjectName("Query1");
    DBGrid3 = RaceFormParts::makeGrid(this, "DBGrid3");
    DBGrid3->setGeometry(222, 84, 402, 322);
    m_entriesModel = new QueryModel(*Query1, DBGrid3);
    // The order matters: the centring below goes by column number, and DBGrid3CellClick takes a
    // click in PoolColumn as a request to change pools. Moving "pool" means changing that constant
    // too.
    m_entriesModel->setColumns({{"Prefix", "Prefix", 70},
                                {"RingYear", "Year", 50},
                                {"ringno", "Number", 84},
                                {"Color", "Color", 96},
                                {"Sex", "Sex", 40},
                                {"pool", "Pool", 44}});
    m_entriesModel->attachView(DBGrid3);
    for (int c : {0, 1, 2, 4})
        RaceFormParts::setColumnLook(DBGrid3, c, Qt::AlignHCenter);
    RaceFormParts::setColumnLook(DBGrid3, PoolColumn, Qt::AlignHCenter, clSilver);

    PDJButton7 = RaceFormParts::makeButton(this, "PDJButton7", "Races");
    PDJButton6 = RaceFormParts::makeButton(this, "PDJButton6", "Delete");
    PDJButton3 = RaceFormParts::makeButton(this, "PDJButton3", "Print");
    PDJButton1 = RaceFormParts::makeButton(this, "PDJButton1", "Exit");
    // The buttons start at 280, 366, 452 and 538, so the last ends at 618 in a window 632 wide.
    int x = 280;
    for (TPDJButton* b : {PDJButton7, PDJButton6, PDJButton3, PDJButton1}) {
        b->setGeometry(x, 412, 80, 30);
        x += 86;
    }
}

void TAddRace::connectSignals() {
    connectHandler(SpeedButton1, &QPushButton::clicked, this, &TAddRace::SpeedButton1Click);
    connectHandler(SpeedButton2, &QPushButton::clicked, this, &TAddRace::SpeedButton2Click);
    // activated comes only from a choice by the user, so filling the box in loadGroups does not
    // reload the birds.
    connectHandler(ComboBox1, &QComboBox::activated, this, &TAddRace::ComboBox1Exit);
    connectHandler(DBGrid1, &QTableView::clicked, this, &TAddRace::DBGrid1CellClick);
    connectHandler(DBGrid2, &QTableView::clicked, this, &TAddRace::DBGrid2CellClick);
    connectHandler(DBGrid3, &QTableView::clicked, this, &TAddRace::DBGrid3CellClick);
    connectHandler(PDJButton7, &QPushButton::clicked, this, &TAddRace::OutlookButton2Click);
    connectHandler(PDJButton6, &QPushButton::clicked, this, &TAddRace::Button33Click);
    connectHandler(PDJButton3, &QPushButton::clicked, this, &TAddRace::PrintClick);
    connectHandler(PDJButton1, &QPushButton::clicked, this, &TAddRace::OKButtonClick);
}

void TAddRace::FormCreate() {
    ScaleAndCentre(this);
}

// Runs on each showing, after the scaling, and starts afresh: this year's season, every racing
// bird, no race picked. The season field must be set before loadRaces, which reads it.
void TAddRace::FormShow() {
    // The step buttons take the height the season field really has by now, not its design height.
    for (QPushButton* b : {SpeedButton1, SpeedButton2})
        b->setFixedHeight(Edit1->height());
    for (const auto& [label, field] : std::as_const(m_labels))
        RaceFormParts::levelLabel(label, field);
    // These labels copy a height that the loop above has just set, so this step has to follow it.
    for (QLabel* label : std::as_const(m_topWithSeason))
        label->move(label->x(), m_labels[1].first->y());
    for (QTableView* grid : {DBGrid1, DBGrid2, DBGrid3})
        RaceFormParts::fitRows(grid);

    // -1 stands for no race picked.
    SelectedRaceKey = -1;
    // The last two characters of today's date text follow "20": a date shown as 05/10/2007 gives
    // "07" and so "2007".
    Edit1->setText(QStringLiteral("20") + Regional::dateToStr(Clock::today()).right(2));
    loadBirds(std::nullopt);
    loadRaces();
    loadGroups();
    // Closes the entry query, which leaves the entry grid empty and the counts at 0 until a race
    // is picked.
    clearHeader();
}

void TAddRace::FormClose() {
    Query1->Close();
    ADOQuery3->Close();
    ADOQuery2->Close();
}

// The season comes from Edit1 on each call, so a changed season needs only a new call.
void TAddRace::loadRaces() {
    ADOQuery2->Close();
    ADOQuery2->setSQL(QStringLiteral("SELECT * FROM races\nWHERE season=? order by racedate"));
    ADOQuery2->setParams({Edit1->text()});
    ADOQuery2->Open();
}

// No group means every bird with status '1'. A group is bound as a value, so a team name
// containing a quote does no harm to the statement.
void TAddRace::loadBirds(const std::optional<QString>& group) {
    ADOQuery3->Close();
    if (group) {
        ADOQuery3->setSQL("SELECT * FROM BIRDS\nWHERE STATUS='1' and team=?\n" + BirdsOrder);
        ADOQuery3->setParams({*group});
    } else {
        ADOQuery3->setSQL("SELECT * FROM BIRDS\nWHERE STATUS='1'\n" + BirdsOrder);
    }
    ADOQuery3->Open();
}

void TAddRace::loadGroups() {
    ComboBox1->clear();
    Query teams(m_db);
    teams.setSQL(QStringLiteral("SELECT team FROM raceteams"));
    teams.Open();
    QStringList names;
    for (; !teams.Eof(); teams.Next())
        names << teams.Fields(0).AsString();
    // "All" is added before the sort and takes its alphabetical place: teams "Young" and "old"
    // give All, old, Young.
    names << QStringLiteral("All");
    // The box sorts its items as the flyer reads them, without regard to case.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    // The search minds case, so a team called "ALL" is not selected in place of the "All" entry.
    ComboBox1->addItems(names);
    ComboBox1->setCurrentIndex(int(names.indexOf(QStringLiteral("All"))));
}

// SelectedRaceKey must already hold the race's key, since it is bound here. The counts are renewed
// in the same call, so they match the rows shown.
void TAddRace::loadEntries() {
    Query1->Close();
    Query1->setSQL(
        QStringLiteral("SELECT * FROM RACEENTRY\nWHERE raceno=?\norder by ringyear,prefix,ringno"));
    Query1->setParams({SelectedRaceKey});
    Query1->Open();
    countEntries();
}

// Whatever is not exactly "C" counts as a hen, an empty sex included, so the total always equals
// the number of entries. Sexes C, H, C give 2, 1 and 3; a closed query gives zeros. Rows are read
// by number, without stepping through the query.
void TAddRace::countEntries() {
    int cocks = 0, hens = 0;
    if (Query1->Active()) {
        const int sex = Query1->FieldByName("sex").index();
        for (int row = 0; row < Query1->RecordCount(); ++row)
            (Query1->valueAt(row, sex).toString() == QLatin1String("C") ? cocks : hens) += 1;
    }
    Cocks->setText(QString::number(cocks));
    Hens->setText(QString::number(hens));
    Total->setText(QString::number(cocks + hens));
}

// The query is closed before countEntries runs, which is what brings the counts to 0.
// SelectedRaceKey is left alone here, so test m_race to learn whether a race is picked.
void TAddRace::clearHeader() {
    m_race.reset();
    Query1->Close();
    for (QLineEdit* e : {RacePoint, RaceDate, SEASON, Distance})
        e->clear();
    countEntries();
}

// Reads the race afresh by its key, so the header does not depend on what the list last loaded. If
// the race no longer exists, the header is emptied and the result is false. The key is taken by
// value, so a caller may pass m_race->key although clearHeader resets m_race.
bool TAddRace::loadRace(qint64 key) {
    const auto race = RaceCalendar(m_db).read(key);
    if (!race) {
        clearHeader();
        SelectedRaceKey = -1;
        return false;
    }
    m_race = race;
    // Set before loadEntries, which binds it.
    SelectedRaceKey = key;
    RacePoint->setText(race->racepoint.toString());
    RaceDate->setText(race->dateText);
    SEASON->setText(race->season);
    Distance->setText(race->distanceText);
    loadEntries();
    return true;
}

// The picked race belongs to the season being left, so the header is cleared along with the
// reload; otherwise a bird could be entered in a race no longer listed.
void TAddRace::seasonStep(int step) {
    SeasonStep(Edit1, step, [this] {
        loadRaces();
        clearHeader();
    });
}

void TAddRace::SpeedButton1Click() {
    seasonStep(1);
}
void TAddRace::SpeedButton2Click() {
    seasonStep(-1);
}

// Only the exact text "All" lifts the filter; any other text is used as a team name.
void TAddRace::ComboBox1Exit() {
    const QString group = ComboBox1->currentText();
    if (group == QLatin1String("All"))
        loadBirds(std::nullopt);
    else
        loadBirds(group);
}

void TAddRace::offerNewRace() {
    if (Dialogs::instance().messageDlg(NoRaceYet, MsgType::Confirmation, mbYesNo) == mrYes)
        OutlookButton2Click();
}

// With no race in the season, the click offers to create one instead.
void TAddRace::DBGrid1CellClick(const QModelIndex& cell) {
    if (!ADOQuery2->Active() || ADOQuery2->IsEmpty()) {
        offerNewRace();
        return;
    }
    // The clicked row must become current first, because xkey is read from the query's current
    // record.
    if (cell.isValid())
        m_racesModel->setCurrentRow(cell.row());
    if (!ADOQuery3->Active())
        loadBirds(std::nullopt);
    loadRace(ADOQuery2->FieldByName("xkey").AsLargeInt());
}

// Entering needs a picked race in m_race; a row merely current in the race list is not enough, and
// the user is told to pick one.
void TAddRace::DBGrid2CellClick(const QModelIndex& cell) {
    if (!m_race) {
        Dialogs::instance().messageDlg(
            QStringLiteral(
                "You must select a season and racepoint before you can select birds for the race."),
            MsgType::Warning, mbOK);
        return;
    }
    if (!ADOQuery3->Active() || ADOQuery3->IsEmpty())
        return; // no bird to enter
    if (cell.isValid())
        m_birdsModel->setCurrentRow(cell.row());
    Query& b = *ADOQuery3;
    RaceEntries::Bird bird{b.FieldByName("prefix").AsVariant(), b.FieldByName("ringyear").AsVariant(),
                           b.FieldByName("number").AsVariant(), b.FieldByName("color").AsVariant(),
                           b.FieldByName("sex").AsVariant(),    b.FieldByName("breeder").AsVariant()};
    m_entries.enter(*m_race, bird);

    // Run again so that the grid and the cocks, hens and total counts take in the new entry.
    loadEntries();
    Query1->Last();
    ADOQuery3->Locate(QStringLiteral("prefix;ringyear;number"),
                      {bird.prefix.toString(), bird.ringyear.toString(), bird.number.toString()});
}

// A click in the pool column opens the pool choice for that entry; a click in any other column
// asks whether to remove it.
void TAddRace::DBGrid3CellClick(const QModelIndex& cell) {
    if (!Query1->Active() || Query1->IsEmpty())
        return;
    if (cell.isValid())
        m_entriesModel->setCurrentRow(cell.row());
    // The key is kept in a variable because both branches run the query again, after which the
    // current record may be another entry.
    const QVariant key = Query1->FieldByName(m_entries.keyColumn()).AsVariant();
    if (cell.column() == PoolColumn) {
        auto* pools = app().form<TracepoolSel>();
        // ShowModal returns when the window closes, so the ticks are read after the user has
        // finished with them.
        pools->ShowModal();
        m_entries.setPools(key, pools->Ticked());
        // Pools do not affect the counts, so a requery is enough here; Locate then goes back to
        // the same entry by its key.
        Query1->Requery();
        Query1->Locate(m_entries.keyColumn(), {key}, false);
    } else {
        const QString ring = Query1->FieldByName("prefix").AsString() + "-" +
                             Query1->FieldByName("ringyear").AsString() + "-" +
                             Query1->FieldByName("ringno").AsString();
        if (Dialogs::instance().messageDlg(QStringLiteral("Are you sure you want to remove ") + ring +
                                               QStringLiteral(" from this race?"),
                                           MsgType::Confirmation, mbYesNo) == mrYes) {
            m_entries.remove(key);
            loadEntries();
        }
    }
    // The selection goes to the first column of the current row, away from the pool cell. When the
    // last entry has been removed there is no row to select.
    if (Query1->Active() && !Query1->IsEmpty())
        DBGrid3->setCurrentIndex(m_entriesModel->index(m_entriesModel->currentRow(), 0));
    DBGrid3->setFocus();
}

// Both flags are set to false because this window, not the planner or the spreadsheet, does the
// opening. Afterwards the list is reloaded, and a picked race is read again. If it was deleted,
// loadRace returns false with m_race already empty, and the && keeps the Locate that uses m_race
// from running.
void TAddRace::OutlookButton2Click() {
    auto* races = app().form<TRaces>();
    races->FromPlanner = false;
    races->FromSheet = false;
    races->ShowModal();
    loadRaces();
    // The race the header showed may have been edited or deleted meanwhile.
    if (m_race && loadRace(m_race->key))
        ADOQuery2->Locate(QStringLiteral("xkey"), {m_race->key}, false);
}

// Deletes the race on the list's current row, which need not be the one in the header; the
// question therefore names its racepoint and date. The header is cleared in either case.
void TAddRace::Button33Click() {
    if (!ADOQuery2->Active() || ADOQuery2->IsEmpty())
        return; // no race to delete
    // Key and description are both read before the question, so the race named is the race
    // deleted.
    const qint64 key = ADOQuery2->FieldByName("xkey").AsLargeInt();
    const QString what =
        OneLine::shown(ADOQuery2->FieldByName("racepoint").AsString()) + "-" +
        ADOQuery2->FieldByName("racedate").AsString();
    if (Dialogs::instance().messageDlg(QStringLiteral("Are you sure you want to delete ") + what,
                                       MsgType::Confirmation, mbYesNo) != mrYes)
        return;
    // m_entries does the deleting; the list is requeried only afterwards, so that it no longer
    // shows the race.
    m_entries.deleteRace(key);
    clearHeader();
    SelectedRaceKey = -1;
    ADOQuery2->Requery();
}

void TAddRace::PrintClick() {
    if (!ADOQuery2->Active() || ADOQuery2->IsEmpty()) {
        offerNewRace();
        return;
    }
    if (!ADOQuery3->Active())
        loadBirds(std::nullopt);
    // The race of the list's current row, whether or not it was picked; the header keeps its own.
    const QString raceKey = ADOQuery2->FieldByName("xkey").AsString();
    Query params(m_db);
    params.setSQL(QStringLiteral("SELECT esheet, esheetorder FROM params"));
    params.Open();
    // An empty params table gives empty texts, and so does a missing main form for the loft name;
    // the program is still started with four arguments. They go by position: sheet code, race key,
    // sheet order, loft.
    const QString sheetCode = params.IsEmpty() ? QString() : params.FieldByName("esheet").AsString();
    const QString sheetOrder = params.IsEmpty() ? QString() : params.FieldByName("esheetorder").AsString();
    const QString loft = mainform() ? mainform()->CurrentLoft : QString();
    if (FileOps::exists(EntrySheetProgram)) {
        Shell::StartProgram(Paths::host(QStringLiteral("C:\\program files\\Halvik\\Corvane\\corvaneS.exe")),
                            {sheetCode, raceKey, sheetOrder, loft});
    } else {
        Dialogs::instance().messageDlg(
            QStringLiteral("\r\nYou must install the Corvane Loft Race Entry Sheet Package is missing."),
            MsgType::Warning, mbOK);
    }
}

// Empties the picked race and closes the three queries before the window closes. FormShow opens
// the lists again, so nothing picked here carries over to the next showing.
void TAddRace::OKButtonClick() {
    RacePoint->clear();
    m_race.reset();
    Cocks->setText("0");
    Hens->setText("0");
    Total->setText("0");
    Query1->Close();
    ADOQuery3->Close();
    ADOQuery2->Close();
    Close();
}
