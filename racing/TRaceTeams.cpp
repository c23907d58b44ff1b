/*
 * Keeps race groups and their birds: a list of groups, a grid of available birds and a grid of the
 * chosen group's members. Clicking a group loads its members; after that, a click on an available
 * bird puts it into that group and a click on a member takes it out. m_shownGroup and
 * m_membersShown record which group the lower grid shows, and the grid clicks act on that group
 * even when the list's selection has changed. m_groups makes the changes, and the queries are then
 * read again to show them.
 */
#include "TRaceTeams.h"
#include "Connection.h"
#include "Guarded.h"
#include "Query.h"
#include "QueryModel.h"
#include "RaceFormParts.h"
#include "ScaleAndCentre.h"
#include "TEditAlign.h"
#include "TPDJButton.h"
#include "TRaceteamsPRT.h"
#include "TRadioGroup.h"
#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QTableView>

namespace {

// Shared by both grids, so available birds and members show the same columns.
const QList<QueryModel::Column> BirdColumns{
    {"prefix", "prefix", 54}, {"ringyear", "Year", 40}, {"number", "number", 62}, {"color", "color", 50},
    {"sex", "sex", 30},       {"strain", "strain", 70}, {"sire", "sire", 90},     {"dam", "dam", 90}};

} // namespace

TRaceTeams::TRaceTeams(Connection& database1, QWidget* parent)
    : TForm(parent), m_db(database1), m_groups(database1) {
    buildUi();
    connectSignals();
}

TRaceTeams::~TRaceTeams() = default;

void TRaceTeams::buildUi() {
    setCaption("Race Groups");
    QFont designFont = font();
    designFont.setPointSize(8);
    setFont(designFont);
    resize(632, 446);

    PDJButton7 = RaceFormParts::makeButton(this, "PDJButton7", "New");
    PDJButton6 = RaceFormParts::makeButton(this, "PDJButton6", "Delete");
    PDJButton3 = RaceFormParts::makeButton(this, "PDJButton3", "Print");
    PDJButton1 = RaceFormParts::makeButton(this, "PDJButton1", "Close");
    int x = 8;
    // Places the buttons 86 apart, which is 80 of width and a gap of 6: left edges at 8, 94, 180
    // and 266.
    for (TPDJButton* b : {PDJButton7, PDJButton6, PDJButton3, PDJButton1}) {
        b->setGeometry(x, 8, 80, 30);
        x += 86;
    }

    RadioGroup1 = new TRadioGroup("Status", {"Current", "Past"}, this);
    RadioGroup1->setObjectName("RadioGroup1");
    RadioGroup1->setGeometry(8, 46, 192, 56);
    // FormShow reads this index to fill the list, so a choice has to be set beforehand.
    RadioGroup1->setItemIndex(0);

    ADOQuery1 = new Query(m_db, this);
    ADOQuery1->setObjectName("ADOQuery1");
    DBLookupListBox1 = new QListWidget(this);
    DBLookupListBox1->setObjectName("DBLookupListBox1");
    DBLookupListBox1->setGeometry(8, 108, 192, 166);

    // The caption sits 3 lower than its box, which centres a height of 15 on one of 21.
    auto counter = [this](const char* caption, const char* name, int y) {
        auto* l = new QLabel(caption, this);
        l->setGeometry(8, y + 3, 48, 15);
        auto* e = new TEditAlign(this);
        e->setObjectName(name);
        e->setGeometry(60, y, 44, 21);
        e->setAlignment(taRightJustify);
        e->setReadOnly(true);
        e->setTabStop(false);
        e->setText("0");
        return e;
    };
    Cocks = counter("Cocks", "Cocks", 282);
    Hens = counter("Hens", "Hens", 306);
    Total = counter("Total", "Total", 330);

    RadioGroup2 = new TRadioGroup("Sex", {"All", "Cocks", "Hens"}, this);
    RadioGroup2->setObjectName("RadioGroup2");
    RadioGroup2->setGeometry(8, 358, 192, 80);
    RadioGroup2->setItemIndex(0);

    auto* available = new QLabel("Birds Available for Team", this);
    QFont bold = available->font();
    bold.setBold(true);
    available->setFont(bold);
    available->setGeometry(212, 46, 300, 15);

    ADOQuery2 = new Query(m_db, this);
    ADOQuery2->setObjectName("ADOQuery2");
    DBGrid2 = RaceFormParts::makeGrid(this, "DBGrid2");
    DBGrid2->setGeometry(210, 64, 414, 183);
    m_availableModel = new QueryModel(*ADOQuery2, DBGrid2);
    m_availableModel->setColumns(BirdColumns);
    m_availableModel->attachView(DBGrid2);

    ADOQuery3 = new Query(m_db, this);
    ADOQuery3->setObjectName("ADOQuery3");
    DBGrid3 = RaceFormParts::makeGrid(this, "DBGrid3");
    DBGrid3->setGeometry(210, 255, 414, 183);
    m_membersModel = new QueryModel(*ADOQuery3, DBGrid3);
    m_membersModel->setColumns(BirdColumns);
    m_membersModel->attachView(DBGrid3);
}

void TRaceTeams::connectSignals() {
    connectHandler(PDJButton7, &QPushButton::clicked, this, &TRaceTeams::PDJButton7Click);
    connectHandler(PDJButton6, &QPushButton::clicked, this, &TRaceTeams::PDJButton6Click);
    connectHandler(PDJButton3, &QPushButton::clicked, this, &TRaceTeams::PDJButton3Click);
    connectHandler(PDJButton1, &QPushButton::clicked, this, &TRaceTeams::PDJButton1Click);
    connectHandler(RadioGroup1, &TRadioGroup::clicked, this, &TRaceTeams::RadioGroup1Click);
    connectHandler(RadioGroup2, &TRadioGroup::clicked, this, &TRaceTeams::RadioGroup2Click);
    connectHandler(DBLookupListBox1, &QListWidget::itemClicked, this, &TRaceTeams::DBLookupListBox1Click);
    connectHandler(DBGrid2, &QTableView::clicked, this, &TRaceTeams::DBGrid2CellClick);
    connectHandler(DBGrid3, &QTableView::clicked, this, &TRaceTeams::DBGrid3CellClick);
}

void TRaceTeams::FormCreate() {
    ScaleAndCentre(this);
}

// Fills the groups and the available birds by calling the radio handlers directly. No members are
// loaded until a group is clicked.
void TRaceTeams::FormShow() {
    RaceFormParts::fitRows(DBGrid2);
    RaceFormParts::fitRows(DBGrid3);
    RadioGroup1Click();
    RadioGroup2Click();
}

void TRaceTeams::FormClose() {
    ADOQuery1->Close();
    ADOQuery2->Close();
    closeMembers();
}

// Lists the groups of the chosen status: "1" for Past, "0" for Current. Also called after New and
// Delete to refresh the list. The members grid is not touched, so it can go on showing a group
// that is no longer listed.
void TRaceTeams::RadioGroup1Click() {
    ADOQuery1->Close();
    ADOQuery1->setSQL(QStringLiteral("SELECT * FROM raceteams\nwhere status=?\nORDER by team;"));
    ADOQuery1->setParams({RadioGroup1->ItemIndex() == 1 ? QStringLiteral("1") : QStringLiteral("0")});
    ADOQuery1->Open();
    DBLookupListBox1->clear();
    // The column is resolved once and the rows are read by number, so the query's current row
    // plays no part.
    const int team = ADOQuery1->FieldByName("team").index();
    for (int row = 0; row < ADOQuery1->RecordCount(); ++row)
        DBLookupListBox1->addItem(ADOQuery1->displayTextAt(row, team));
    // Nothing is selected after a refill, so chosenGroup returns an empty name until the user
    // picks a group.
    DBLookupListBox1->setCurrentRow(-1);
}

// Lists birds with status '1'. Cocks and Hens share one statement and differ in the bound value,
// "C" or "H"; any other index gives both sexes.
void TRaceTeams::RadioGroup2Click() {
    ADOQuery2->Close();
    switch (RadioGroup2->ItemIndex()) {
    case 1:
    case 2:
        ADOQuery2->setSQL(QStringLiteral(
            "SELECT * FROM BIRDS\nwhere status='1' and sex=?\nORDER BY PREFIX, RINGYEAR, NUMBER;"));
        ADOQuery2->setParams({RadioGroup2->ItemIndex() == 1 ? QStringLiteral("C") : QStringLiteral("H")});
        break;
    default:
        ADOQuery2->setSQL(
            QStringLiteral("SELECT * FROM BIRDS\nwhere status='1'\nORDER BY PREFIX, RINGYEAR, NUMBER;"));
    }
    ADOQuery2->Open();
}

// A list widget can have a current item that is not selected, so both are checked. The result is
// empty when no group is chosen.
QString TRaceTeams::chosenGroup() const {
    const QListWidgetItem* item = DBLookupListBox1->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

// Shows the group's birds with status '1' and remembers the group for the grid clicks. Callers may
// pass m_shownGroup itself to reload; assigning it to itself is harmless.
void TRaceTeams::loadMembers(const QString& group) {
    ADOQuery3->Close();
    ADOQuery3->setSQL(QStringLiteral(
        "select * from birds where team=? and status='1'\norder by prefix, ringyear, number;"));
    ADOQuery3->setParams({group});
    ADOQuery3->Open();
    m_shownGroup = group;
    m_membersShown = true;
    countMembers();
}

// Forgets the shown group but leaves the counters as they are; a caller that wants them at zero
// calls countMembers afterwards.
void TRaceTeams::closeMembers() {
    ADOQuery3->Close();
    m_shownGroup.clear();
    m_membersShown = false;
}

// Counts from the open members query without moving its current row; a closed query gives zeros.
// Any sex other than "C" counts as a hen, so 4 cocks and 3 others show 4, 3 and 7.
void TRaceTeams::countMembers() {
    int cocks = 0, hens = 0;
    if (ADOQuery3->Active()) {
        const int sex = ADOQuery3->FieldByName("sex").index();
        for (int row = 0; row < ADOQuery3->RecordCount(); ++row)
            (ADOQuery3->valueAt(row, sex).toString() == QLatin1String("C") ? cocks : hens) += 1;
    }
    Cocks->setText(QString::number(cocks));
    Hens->setText(QString::number(hens));
    Total->setText(QString::number(cocks + hens));
}

void TRaceTeams::DBLookupListBox1Click() {
    if (DBLookupListBox1->count() == 0 || !DBLookupListBox1->currentItem())
        return;
    loadMembers(DBLookupListBox1->currentItem()->text());
}

// Cancelling or leaving the name empty changes nothing.
void TRaceTeams::PDJButton7Click() {
    QString name;
    if (!Dialogs::instance().inputQuery(QStringLiteral("Name for Race Team"),
                                        QStringLiteral("Enter the name for the race team!"), name) ||
        name.isEmpty())
        return;
    m_groups.add(name);
    RadioGroup1Click();
}

// Deletes the group selected in the list, which need not be the one in the members grid. The grid
// is closed only if the names agree, ignoring case, so "Team A" matches "team a".
void TRaceTeams::PDJButton6Click() {
    const QString group = chosenGroup();
    m_groups.remove(group);
    // The members of a group that is gone are no longer shown.
    if (m_membersShown && m_shownGroup.compare(group, Qt::CaseInsensitive) == 0) {
        closeMembers();
        // With the query just closed, this sets the three counters to zero.
        countMembers();
    }
    RadioGroup1Click();
}

void TRaceTeams::warnNoGroup() {
    Dialogs::instance().messageDlg(
        QStringLiteral("You must select a race team before birds can be added to it!"), MsgType::Warning,
        mbOK);
}

// The bird goes into m_shownGroup, not into the list's selection. The clicked row is made current
// first, because the key is read from the query's current row.
void TRaceTeams::DBGrid2CellClick(const QModelIndex& cell) {
    if (!m_membersShown) {
        warnNoGroup();
        return;
    }
    if (!ADOQuery2->Active() || ADOQuery2->IsEmpty())
        return;
    if (cell.isValid())
        m_availableModel->setCurrentRow(cell.row());
    m_groups.putIn(ADOQuery2->FieldByName("xkey").AsVariant(), m_shownGroup);
    loadMembers(m_shownGroup);
}

// An empty members grid gets the same warning as no group at all. m_membersShown is tested first,
// so IsEmpty is asked only once a group has been loaded.
void TRaceTeams::DBGrid3CellClick(const QModelIndex& cell) {
    if (!m_membersShown || ADOQuery3->IsEmpty()) {
        warnNoGroup();
        return;
    }
    if (cell.isValid())
        m_membersModel->setCurrentRow(cell.row());
    m_groups.takeOut(ADOQuery3->FieldByName("xkey").AsVariant());
    loadMembers(m_shownGroup);
    // Reads the available birds again under the sex filter already in force.
    ADOQuery2->Requery();
}

// Prints the group selected in the list, which can differ from the one whose members are shown.
void TRaceTeams::PDJButton3Click() {
    TRaceteamsPRT::PrintGroup(m_db, chosenGroup());
}

void TRaceTeams::PDJButton1Click() {
    Close();
}
