/*
 * Loads the entries of one race into a tick list, records which birds are home and how two clocked
 * birds were placed, and hands the outcome to m_store. A season click opens the races; a race
 * click reads that race into m_race and fills m_items, the tick list, both clocks and the
 * counters. The tick list, m_items and the clocks' lists share one order, so a position in one is
 * valid in the others. Ticks write statuses immediately, while placings wait for Save. Without a
 * loaded race, ticks and Save do nothing.
 */
#include "TRaceResults.h"
#include "Connection.h"
#include "Dialogs.h"
#include "EnterMovesFocus.h"
#include "Guarded.h"
#include "OneLineFields.h"
#include "Query.h"
#include "QueryModel.h"
#include "RaceFormParts.h"
#include "RaceResultRules.h"
#include "ScaleAndCentre.h"
#include "TEditAlign.h"
#include "TPDJButton.h"
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>

using RaceResultRules::entryText;
using RaceResultRules::splitResult;

namespace {

// The result fields take what their columns hold; Club follows "1-" or "2-" in result's 50.
constexpr int ClubLength = 48;
constexpr int SectionLength = 5;
constexpr int FedLength = 5;
constexpr int PointsLength = 2;
constexpr int VelocityLength = 8;

// Shown in a velocity field when no clocked bird has filled it, both on a new form and after
// clearResults.
const QString NoVelocity = QStringLiteral("0.000");

} // namespace

// The widgets must exist before their signals are connected. The queries are created here but not
// opened; FormShow opens the first.
TRaceResults::TRaceResults(Connection& database1, QWidget* parent)
    : TForm(parent), m_db(database1), m_store(database1) {
    buildUi();
    connectSignals();
}

TRaceResults::~TRaceResults() = default;

void TRaceResults::buildUi() {
    setCaption("Enter Race Results");
    QFont designFont = font();
    designFont.setPointSize(8);
    setFont(designFont);
    resize(600, 440);

    // Returns the label so that the caller can align it or pair it with its field for levelLabels.
    auto label = [](QWidget* parent, const QString& text, int x, int y, int w = 60) {
        auto* l = new QLabel(text, parent);
        l->setGeometry(x, y, w, 15);
        return l;
    };
    auto edit = [](QWidget* parent, const char* name, int x, int y, int w, int maxLength) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(name);
        e->setGeometry(x, y, w, 21);
        OneLineFields::limit(e, maxLength);
        return e;
    };
    // Counters are read-only and skipped by Tab. Their text has to stay a plain number, because
    // recount reads CSENT and HSENT back with toInt, which gives 0 for anything else.
    auto counter = [](QWidget* parent, const char* name, int x, int y) {
        auto* e = new TEditAlign(parent);
        e->setObjectName(name);
        e->setGeometry(x, y, 40, 21);
        e->setAlignment(taRightJustify);
        e->setReadOnly(true);
        e->setTabStop(false);
        e->setText("0");
        return e;
    };

    PDJButton5 = RaceFormParts::makeButton(this, "PDJButton5", "Save");
    PDJButton5->setGeometry(8, 8, 80, 28);
    PDJButton1 = RaceFormParts::makeButton(this, "PDJButton1", "Close");
    PDJButton1->setGeometry(94, 8, 80, 28);

    ADOQuery1 = new Query(m_db, this);
    ADOQuery1->setObjectName("ADOQuery1");
    DBLookupListBox1 = new QListWidget(this);
    DBLookupListBox1->setObjectName("DBLookupListBox1");
    DBLookupListBox1->setGeometry(8, 44, 64, 136);
    // ClickFocus keeps the list out of the Tab chain, so Tab stays with the clock fields. The race
    // grid and the tick list are set the same way.
    DBLookupListBox1->setFocusPolicy(Qt::ClickFocus);

    ADOQuery2 = new Query(m_db, this);
    ADOQuery2->setObjectName("ADOQuery2");
    DBGrid1 = RaceFormParts::makeGrid(this, "DBGrid1");
    DBGrid1->setGeometry(78, 44, 300, 136);
    DBGrid1->setFocusPolicy(Qt::ClickFocus);
    m_racesModel = new QueryModel(*ADOQuery2, DBGrid1);
    m_racesModel->setColumns(
        {{"racedate", "Date", 72}, {"racepoint", "Racepoint", 150}, {"distance", "Distance", 56}});
    m_racesModel->attachView(DBGrid1);
    // Column numbers follow the setColumns list above: 0 is Date and 2 is Distance. Reordering
    // that list means changing these too.
    RaceFormParts::setColumnLook(DBGrid1, 0, Qt::AlignHCenter);
    RaceFormParts::setColumnLook(DBGrid1, 2, Qt::AlignHCenter);

    // The nine counters: Sent, Home and Lost of cocks, hens and both.
    auto* counts = new QFrame(this);
    counts->setObjectName("Panel1");
    counts->setFrameShape(QFrame::StyledPanel);
    counts->setGeometry(386, 44, 206, 136);
    label(counts, "Sent", 62, 10, 40)->setAlignment(Qt::AlignHCenter);
    label(counts, "Home", 106, 10, 40)->setAlignment(Qt::AlignHCenter);
    label(counts, "Lost", 150, 10, 40)->setAlignment(Qt::AlignHCenter);
    QLabel* cocks = label(counts, "Cocks", 10, 34, 48);
    CSENT = counter(counts, "CSENT", 62, 30);
    CHOME = counter(counts, "CHOME", 106, 30);
    CLOST = counter(counts, "CLOST", 150, 30);
    QLabel* hens = label(counts, "Hens", 10, 64, 48);
    HSENT = counter(counts, "HSENT", 62, 60);
    HHOME = counter(counts, "HHOME", 106, 60);
    HLOST = counter(counts, "HLOST", 150, 60);
    QLabel* total = label(counts, "Total", 10, 94, 48);
    TSENT = counter(counts, "TSENT", 62, 90);
    THOME = counter(counts, "THOME", 106, 90);
    TLOST = counter(counts, "TLOST", 150, 90);
    // One field per row is enough, since the three boxes of a row share their top and height. This
    // assignment has to come before the clock blocks, which append their own pairs; placed after
    // them it would discard those pairs.
    m_levelled = {{cocks, CSENT}, {hens, HSENT}, {total, TSENT}};

    ADOQuery3 = new Query(m_db, this);
    ADOQuery3->setObjectName("ADOQuery3");
    label(this, "Tick birds that are home", 8, 190, 200);
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName("CheckListBox1");
    CheckListBox1->setGeometry(8, 208, 250, 224);
    CheckListBox1->setFocusPolicy(Qt::ClickFocus);

    // Builds one clock panel and hands its widgets back through the pointer references, so both
    // clocks share one layout. The number n becomes part of the object names, so n = 2 gives
    // Clock2, Result2, Result2S and so on.
    auto block = [&](int top, int n, QComboBox*& clock, QLineEdit*& club, QLineEdit*& section,
                     QLineEdit*& fed, QLineEdit*& agg, TEditAlign*& vel) {
        const QByteArray suffix = QByteArray::number(n);
        auto* panel = new QFrame(this);
        panel->setObjectName("ClockPanel" + suffix);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setGeometry(266, top, 326, 104);
        QLabel* clockLabel = label(panel, QStringLiteral("Clock %1").arg(n), 8, 12, 50);
        clock = new QComboBox(panel);
        clock->setObjectName("Clock" + suffix);
        clock->setEditable(true);
        // Typed text must not become a list item: namedItem relies on the combo box having the
        // same positions as m_items.
        clock->setInsertPolicy(QComboBox::NoInsert);
        clock->setGeometry(62, 8, 256, 22);
        QLabel* clubLabel = label(panel, "Club", 8, 42, 50);
        club = edit(panel, "Result" + suffix, 62, 38, 72, ClubLength);
        QLabel* velocityLabel = label(panel, "Velocity", 172, 42, 50);
        vel = new TEditAlign(panel);
        vel->setObjectName("vel" + suffix);
        vel->setGeometry(230, 38, 88, 21);
        vel->setAlignment(taRightJustify);
        vel->setExitOnEnterKey(true);
        OneLineFields::limit(vel, VelocityLength);
        vel->setText(NoVelocity);
        QLabel* sectionLabel = label(panel, "Section", 8, 72, 50);
        section = edit(panel, "Result" + suffix + "S", 62, 68, 44, SectionLength);
        QLabel* fedLabel = label(panel, "Fed", 116, 72, 24);
        fed = edit(panel, "Result" + suffix + "F", 142, 68, 44, FedLength);
        QLabel* aggLabel = label(panel, "Agg Points", 200, 72, 62);
        agg = edit(panel, "Agg" + suffix, 264, 68, 30, PointsLength);
        m_levelled << qMakePair(clockLabel, static_cast<QWidget*>(clock))
                   << qMakePair(clubLabel, static_cast<QWidget*>(club))
                   << qMakePair(sectionLabel, static_cast<QWidget*>(section))
                   << qMakePair(velocityLabel, static_cast<QWidget*>(vel));
        // Fed and Agg Points take their top from the Section label and not from their own fields,
        // which puts the three captions on one line.
        m_withSection << qMakePair(fedLabel, sectionLabel) << qMakePair(aggLabel, sectionLabel);
    };
    block(190, 1, Clock1, Result1, Result1S, Result1F, Agg1, vel1);
    block(302, 2, Clock2, Result2, Result2S, Result2F, Agg2, vel2);

    // Tab would otherwise follow the order of creation, in which the velocity comes before
    // Section. Here it comes last in each block, and the first block leads on to Clock2.
    QWidget* order[] = {Clock1, Result1, Result1S, Result1F, Agg1, vel1,
                        Clock2, Result2, Result2S, Result2F, Agg2, vel2};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Same fields in the same sequence as the tab order above; keep the two lists in step.
    EnterMovesFocus(
        {Clock1, Result1, Result1S, Result1F, Agg1, vel1, Clock2, Result2, Result2S, Result2F, Agg2, vel2});
}

void TRaceResults::connectSignals() {
    connectHandler(PDJButton5, &QPushButton::clicked, this, &TRaceResults::Office97Button3Click);
    connectHandler(PDJButton1, &QPushButton::clicked, this, &TRaceResults::CloseBtnClick);
    connectHandler(DBLookupListBox1, &QListWidget::itemClicked, this, &TRaceResults::DBLookupListBox1Click);
    connectHandler(DBGrid1, &QTableView::clicked, this, &TRaceResults::DBGrid1CellClick);
    // itemChanged is emitted for changes made by code as well as by the user, so it goes through
    // onItemChanged, which can ignore the former.
    connectHandler(CheckListBox1, &QListWidget::itemChanged, this, &TRaceResults::onItemChanged);
}

void TRaceResults::FormCreate() {
    ScaleAndCentre(this);
}

// Computes each top from the field's present geometry and not from the label's old position, so
// repeating it on every showing does not make labels drift. The second loop copies tops set by the
// first and must follow it.
void TRaceResults::levelLabels() {
    for (const auto& [label, field] : std::as_const(m_levelled)) {
        // A field inside a panel is levelled in the panel's coordinates.
        label->move(label->x(), RaceFormParts::levelTop(field->y(), field->height(), label->height()));
    }
    for (const auto& [label, section] : std::as_const(m_withSection))
        label->move(label->x(), section->y());
}

// Returns the form to the state with no race loaded. The list and m_items are emptied together to
// keep their positions matched, and resetting m_race turns ticks and Save into no-ops until the
// next load.
void TRaceResults::clearResults() {
    m_loading = true;
    CheckListBox1->clear();
    m_loading = false;
    m_items.clear();
    m_race.reset();
    for (QComboBox* c : {Clock1, Clock2}) {
        c->clear();
        c->setEditText(QString());
    }
    for (TEditAlign* e : {CSENT, CHOME, CLOST, HSENT, HHOME, HLOST, TSENT, THOME, TLOST})
        e->setText("0");
    for (QLineEdit* e : {Result1, Result1S, Result1F, Agg1, Result2, Result2S, Result2F, Agg2})
        e->clear();
    vel1->setText(NoVelocity);
    vel2->setText(NoVelocity);
}

// Each showing starts without a race: results are cleared and the races and entries queries closed
// before the seasons are read again.
void TRaceResults::FormShow() {
    levelLabels();
    RaceFormParts::fitRows(DBGrid1);
    clearResults();
    ADOQuery2->Close();
    ADOQuery3->Close();
    ADOQuery1->Close();
    ADOQuery1->setSQL(QStringLiteral("SELECT DISTINCT SEASON\nFROM RACEENTRY;"));
    ADOQuery1->Open();
    DBLookupListBox1->clear();
    for (ADOQuery1->First(); !ADOQuery1->Eof(); ADOQuery1->Next())
        DBLookupListBox1->addItem(ADOQuery1->Fields(0).AsString());
    ADOQuery1->First();
}

void TRaceResults::FormClose() {
    for (Query* q : {ADOQuery1, ADOQuery2, ADOQuery3})
        q->Close();
}

// Replaces the list of races only. The entries on show and m_race are left alone until a race is
// clicked.
void TRaceResults::DBLookupListBox1Click() {
    const QListWidgetItem* item = DBLookupListBox1->currentItem();
    if (!item)
        return;
    ADOQuery2->Close();
    ADOQuery2->setSQL(QStringLiteral("SELECT * FROM RACEs\nWHERE season=? order by racedate, racepoint"));
    ADOQuery2->setParams({item->text()});
    ADOQuery2->Open();
}

// Loads the clicked race. The grid's row is made current first, because FieldByName reads the
// query's current row. The previous race is cleared before any check, so an early return leaves an
// empty form and not a mixture of two races.
void TRaceResults::DBGrid1CellClick(const QModelIndex& cell) {
    if (cell.isValid())
        m_racesModel->setCurrentRow(cell.row());
    clearResults();
    ADOQuery3->Close();
    if (!ADOQuery2->Active() || ADOQuery2->IsEmpty())
        return;
    // The race is read afresh and kept: Save and the ticks act on it alone.
    m_race = RaceCalendar(m_db).read(ADOQuery2->FieldByName("xkey").AsLargeInt());
    // The race may have gone since the list was opened; the form then stays empty.
    if (!m_race)
        return;
    ADOQuery3->setSQL(RaceResultsStore::entriesStatement());
    ADOQuery3->setParams({m_race->key});
    ADOQuery3->Open();

    // The entries' key column is named by the store, so this form does not fix it.
    const QString key = m_store.keyColumn();
    int cocksHome = 0, cocksLost = 0, hensHome = 0, hensLost = 0;
    QStringList texts;
    QString clocked[2]; // the texts the two clock fields get
    // Creating the items and setting their check states emits itemChanged. Without this flag,
    // loading would write statuses while m_items is still only partly filled.
    m_loading = true;
    Query& q = *ADOQuery3;
    m_items.reserve(size_t(q.RecordCount()));
    // The fields are looked up once, before the loop, and then read for each row as the query
    // moves on.
    const Field fKey = q.FieldByName(key), fColor = q.FieldByName("color"), fSex = q.FieldByName("sex"),
                fPrefix = q.FieldByName("prefix"), fYear = q.FieldByName("ringyear"),
                fNo = q.FieldByName("ringno"), fStatus = q.FieldByName("status"),
                fResult = q.FieldByName("result"), fSect = q.FieldByName("sect"), fFed = q.FieldByName("fed"),
                fPoints = q.FieldByName("points"), fVel = q.FieldByName("velocity");
    for (q.First(); !q.Eof(); q.Next()) {
        RaceResultsStore::Item item;
        item.key = fKey.AsVariant();
        item.color = fColor.AsString();
        item.sex = fSex.AsString();
        item.prefix = fPrefix.AsString();
        item.ringyear = fYear.AsString();
        item.ringno = fNo.AsString();
        item.text = entryText(item.color, item.sex, item.prefix, item.ringyear, item.ringno);
        texts << item.text;
        // Exactly "Home" counts as home; every other status, including an empty one, is tallied as
        // lost. Likewise any sex other than "C" is tallied as a hen.
        const bool home = fStatus.AsString() == QLatin1String("Home");
        const bool cock = item.sex == QLatin1String("C");
        (cock ? (home ? cocksHome : cocksLost) : (home ? hensHome : hensLost)) += 1;
        auto* listItem = new QListWidgetItem(item.text, CheckListBox1);
        listItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        listItem->setCheckState(home ? Qt::Checked : Qt::Unchecked);
        const QString result = fResult.AsString();
        // Only a bird that is home and has a result fills a clock. The result tells which clock it
        // belongs to and its placing. If two rows name the same clock, the later one overwrites
        // the earlier.
        if (home && !result.isEmpty()) {
            const auto stored = splitResult(result);
            const bool first = stored.first;
            clocked[first ? 0 : 1] = item.text;
            (first ? Result1 : Result2)->setText(stored.placing);
            (first ? Result1S : Result2S)->setText(fSect.AsString());
            (first ? Result1F : Result2F)->setText(fFed.AsString());
            (first ? Agg1 : Agg2)->setText(fPoints.AsString());
            (first ? vel1 : vel2)->setText(fVel.AsString());
        }
        // Added in the same pass as the list item and the clock text, which is what keeps the
        // three in one order.
        m_items.push_back(std::move(item));
    }
    m_loading = false;
    for (int n = 0; n < 2; ++n) {
        QComboBox* c = n == 0 ? Clock1 : Clock2;
        c->addItems(texts);
        // Qt selects the first item when an empty combo box is filled, so the index is set
        // explicitly. With no clocked bird it becomes -1 and the clock stays blank instead of
        // naming the first entry.
        c->setCurrentIndex(clocked[n].isEmpty() ? -1 : int(texts.indexOf(clocked[n])));
        c->setEditText(clocked[n]);
    }
    // Sent is home plus lost. With 3 cocks, 2 of them home, and 2 hens, 1 home, the rows read
    // 3/2/1, 2/1/1 and 5/3/2.
    CSENT->setText(QString::number(cocksHome + cocksLost));
    CHOME->setText(QString::number(cocksHome));
    CLOST->setText(QString::number(cocksLost));
    HSENT->setText(QString::number(hensHome + hensLost));
    HHOME->setText(QString::number(hensHome));
    HLOST->setText(QString::number(hensLost));
    TSENT->setText(QString::number(cocksHome + cocksLost + hensHome + hensLost));
    THOME->setText(QString::number(cocksHome + hensHome));
    TLOST->setText(QString::number(cocksLost + hensLost));
    Clock1->setFocus();
}

// One flag per list row, in list order, so element i belongs to m_items[i].
std::vector<bool> TRaceResults::ticks() const {
    std::vector<bool> t(size_t(CheckListBox1->count()));
    for (int i = 0; i < CheckListBox1->count(); ++i)
        t[size_t(i)] = CheckListBox1->item(i)->checkState() == Qt::Checked;
    return t;
}

void TRaceResults::onItemChanged(QListWidgetItem*) {
    if (!m_loading)
        CheckListBox1Click();
}

// Passes all items with all ticks to the store, not just the changed one, then brings the counters
// into line.
void TRaceResults::CheckListBox1Click() {
    if (!m_race || m_items.empty())
        return;
    m_store.writeStatuses(m_items, ticks());
    recount();
}

// Recounts home birds from the ticks and derives lost from the Sent boxes, which stay as loaded.
// With 3 cocks sent, unticking one of 2 home birds changes Home to 1 and Lost to 2; TSENT needs no
// update.
void TRaceResults::recount() {
    const std::vector<bool> t = ticks();
    int cocksHome = 0, hensHome = 0;
    for (size_t i = 0; i < m_items.size() && i < t.size(); ++i)
        if (t[i])
            (m_items[i].sex == QLatin1String("C") ? cocksHome : hensHome) += 1;
    const int cocksSent = CSENT->text().toInt();
    const int hensSent = HSENT->text().toInt();
    CHOME->setText(QString::number(cocksHome));
    HHOME->setText(QString::number(hensHome));
    CLOST->setText(QString::number(cocksSent - cocksHome));
    HLOST->setText(QString::number(hensSent - hensHome));
    THOME->setText(QString::number(cocksHome + hensHome));
    TLOST->setText(QString::number(cocksSent - cocksHome + hensSent - hensHome));
}

// The chosen index is trusted only while its text is still what the field shows, since the text
// can be edited after choosing. Trying it first matters when two entries have the same text:
// picking the one at position 4 returns 4, whereas the search would stop at the earlier one. Typed
// text must match exactly, including case.
int TRaceResults::namedItem(const QComboBox* clock) const {
    const QString text = clock->currentText();
    const int chosen = clock->currentIndex();
    if (chosen >= 0 && chosen < int(m_items.size()) && m_items[size_t(chosen)].text == text)
        return chosen;
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].text == text)
            return int(i);
    return -1;
}

// Gathers both clock blocks as typed, with -1 for a clock that names no entry, and saves them with
// the current ticks against the race kept in m_race.
void TRaceResults::Office97Button3Click() {
    if (!m_race)
        return; // nothing loaded: nothing to save
    RaceResultsStore::ClockBlock first{namedItem(Clock1), Result1->text(), Result1S->text(),
                                       Result1F->text(),  Agg1->text(),    vel1->text()};
    RaceResultsStore::ClockBlock second{namedItem(Clock2), Result2->text(), Result2S->text(),
                                        Result2F->text(),  Agg2->text(),    vel2->text()};
    // The store returns the texts of the pigeons it reports as missing. They are shown one by one
    // after save has returned, and the form stays open with the race still loaded.
    const QStringList missing = m_store.save(*m_race, m_items, ticks(), first, second);
    for (const QString& text : missing)
        Dialogs::instance().messageDlg(QStringLiteral("The pigeon ") + text +
                                           QStringLiteral(" does not exist!"),
                                       MsgType::Warning, mbOK);
}

void TRaceResults::CloseBtnClick() {
    Close();
}
