// The register's record pages (Racing Record, Breeding Record, Stock Statistics) and its Print
// button: the part of TEditPigeon that shows what a bird did and what came of it.
#include "TEditPigeon.h"

#include "Application.h"
#include "BirdPages.h"
#include "BirdWidgets.h"
#include "DescendantsTree.h"
#include "Dialogs.h"
#include "FrozenColumnGrid.h"
#include "Guarded.h"
#include "NoteWrap.h"
#include "Query.h"
#include "QueryModel.h"
#include "Regional.h"
#include "ReportLabel.h"
#include "SeasonStep.h"
#include "TBirdRpt.h"
#include "TEditAlign.h"
#include "TMainFormBase.h"
#include "TRadioGroup.h"
#include "TbirdRacingPrt.h"
#include "TbirdrptRing.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// Where the descendants document is written and opened from.
const QString DescendFile = QStringLiteral("c:\\Halvik\\Corvane\\descend.rtf");

// Both sheet column builders fill up to this count after the two lead columns, so a sheet keeps 62
// columns in every season. A season with more races shows its first 60 in date order.
constexpr int RaceColumns = 60;
// Grid rows and race cells at design size.
constexpr int RowHeight = 18;
constexpr int RaceColumnWidth = 30;
// Grid columns: DBGrid4's Sire and Dam.
constexpr int SireColumn = 2;
constexpr int DamColumn = 3;

// Holds the wait cursor for the life of a scope. Qt stacks override cursors, so each set needs its
// own restore; doing that in the destructor covers early returns and exceptions as well.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// Closes a query however the print ends.
struct CloseAfter {
    // Borrowed, not owned: the query must outlive the guard.
    Query* q;
    ~CloseAfter() { q->Close(); }
};

// The ring column of the season sheets is bold.
class BoldDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        // The base call may set the font from the model's data, so bold has to come after it or it
        // could be overwritten.
        QStyledItemDelegate::initStyleOption(option, index);
        option->font.setBold(true);
    }
};

// A caller that needs a special view passes it as g, and parent is then not used. The season
// sheets do this with their frozen-column grid.
QTableView* makeGrid(QWidget* parent, const char* name, QTableView* g = nullptr) {
    if (!g)
        g = new QTableView(parent);
    g->setObjectName(name);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    // The vertical header still decides the row height although it is hidden.
    g->verticalHeader()->setDefaultSectionSize(RowHeight);
    g->horizontalHeader()->setHighlightSections(false);
    return g;
}

// The returned model is kept by the caller. For the season sheets it is needed later, when
// FillSeasonSheet replaces the columns; the other grids keep the columns given here.
QueryModel* attach(Query& q, QTableView* grid, const QList<QueryModel::Column>& columns) {
    auto* model = new QueryModel(q, grid);
    model->setColumns(columns);
    model->attachView(grid);
    return model;
}

// Grid columns at design size (ScaleAndCentre's 100 percent); the grids show them at the window's scale.

QList<QueryModel::Column> racingColumns() {
    return {{"racedate", "Date", 76}, {"distance", "Dist", 36}, {"racepoint", "Racepoint", 90},
            {"result", "Result", 44}, {"sect", "Sect", 34},     {"fed", "Fed", 34},
            {"status", "Stat", 70}};
}

// Only the ring is shown, but DBLookupListBox1Click also reads a "sex" field from the same query,
// so the statement behind this list must deliver both.
QList<QueryModel::Column> childListColumns() {
    return {{"ring", "Ring", 100}};
}

// SireColumn and DamColumn are positions in this list, counted from 0: ring 0, sex 1, sire 2, dam
// 3. If a column is added or moved before them, those constants must change too, or
// setParentColumns hides the wrong one.
QList<QueryModel::Column> progenyColumns() {
    return {{"ring", "Ring", 96},
            {"sex", "Sex", 28},
            {"sire", "Sire", 96},
            {"dam", "Dam", 96},
            {"lostfrom", "Lost From", 110}};
}

// A click on the grid reads the "ring" field by name, so the order here is free but the statement
// must keep that field.
QList<QueryModel::Column> notableColumns() {
    return {{"distance", "Dist", 36},       {"season", "Year", 36},
            {"racepoint", "Racepoint", 80}, {"result", "Result", 40},
            {"sect", "Sect", 32},           {"fed", "Fed", 32},
            {"velocity", "Velocity", 52},   {"ring", "Ring", 96},
            {"color", "Color", 40},         {"sex", "Sex", 28}};
}

// The ring and the flag, before the race cells.
QList<QueryModel::Column> sheetLeadColumns() {
    return {{"bird", "Ring", 110}, {"Lost", "Lost", 30}};
}

// The columns of a season sheet as the form starts: the ring, the flag and every race cell.
QList<QueryModel::Column> initialSheetColumns() {
    QList<QueryModel::Column> cols = sheetLeadColumns();
    // Fields are numbered from 1, giving race1 to race60. The field name doubles as the title
    // until FillSeasonSheet puts in the season's own races.
    for (int i = 1; i <= RaceColumns; ++i)
        cols.push_back({QStringLiteral("race%1").arg(i), QStringLiteral("race%1").arg(i), RaceColumnWidth});
    return cols;
}

// The queries are reused for one statement after another, so the old rows are dropped before the
// text changes. The values belong to the new text and are set after it, before opening.
void openStatement(Query* q, const BirdRules::BoundStatement& s) {
    q->Close();
    q->setSQL(s.text);
    q->setParams(s.values);
    q->Open();
}

} // namespace

// ---- building -------------------------------------------------------------------------------

QWidget* TEditPigeon::buildRacingPage() {
    auto* page = new QWidget(this);
    DBGrid2 = makeGrid(page, "DBGrid2");
    // The queries are dereferenced while the pages are built, so they must be created before any
    // of the page builders that use them runs.
    m_racingModel = attach(*ADOQuery2, DBGrid2, racingColumns());
    auto* v = new QVBoxLayout(page);
    v->addWidget(DBGrid2);
    return page;
}

QWidget* TEditPigeon::buildBreedingPage() {
    auto* page = new QWidget(this);
    PageControl3 = new QTabWidget(page);
    PageControl3->setObjectName("PageControl3");

    // Progeny.
    TabSheet3 = new QWidget(page);
    RadioGroup3 = new TRadioGroup("Generation", {"1", "2"}, TabSheet3);
    RadioGroup3->setObjectName("RadioGroup3");
    // Index 0 is the choice "1". fillProgeny compares with index 1 to recognise the second
    // generation.
    RadioGroup3->setItemIndex(0);
    // Radio buttons exclude each other among siblings of one parent. Their own box keeps All and
    // Current a separate pair from the generation choice.
    auto* choice = new QGroupBox(TabSheet3);
    RadioButton1 = new QRadioButton("All", choice);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton("Current", choice);
    RadioButton2->setObjectName("RadioButton2");
    RadioButton1->setChecked(true);
    auto* cv = new QVBoxLayout(choice);
    cv->setContentsMargins(6, 2, 6, 2);
    cv->setSpacing(0);
    cv->addWidget(RadioButton1);
    cv->addWidget(RadioButton2);
    DBLookupListBox1 = makeGrid(TabSheet3, "DBLookupListBox1");
    DBLookupListBox1->horizontalHeader()->hide();
    DBLookupListBox1->horizontalHeader()->setStretchLastSection(true);
    DBLookupListBox1->setShowGrid(false);
    m_childListModel = attach(*ADOQuery10, DBLookupListBox1, childListColumns());
    // Matches the preset generation 1. A box layout gives no room to a hidden widget, so DBGrid4
    // has the full width until fillProgeny shows this list.
    DBLookupListBox1->hide();
    DBGrid4 = makeGrid(TabSheet3, "DBGrid4");
    m_progenyModel = attach(*ADOQuery4, DBGrid4, progenyColumns());
    auto* top = new QHBoxLayout;
    top->addWidget(RadioGroup3);
    top->addWidget(choice);
    top->addStretch();
    // Generation 2 shares the width: the children's list a quarter, the grid the rest.
    auto* lists = new QHBoxLayout;
    lists->addWidget(DBLookupListBox1, 1);
    lists->addWidget(DBGrid4, 3);
    auto* pv = new QVBoxLayout(TabSheet3);
    pv->addLayout(top);
    pv->addLayout(lists, 1);

    // Notable Performances.
    TabSheet12 = new QWidget(page);
    DBGrid3 = makeGrid(TabSheet12, "DBGrid3");
    m_notableModel = attach(*ADOQuery3, DBGrid3, notableColumns());
    auto* nv = new QVBoxLayout(TabSheet12);
    nv->addWidget(DBGrid3);

    // Spreadsheet and Loft Order: a season with its buttons above the grid.
    auto sheetPage = [&](QWidget*& sheet, QLineEdit*& season, QPushButton*& plus, QPushButton*& minus,
                         QTableView*& grid, QueryModel*& model, const char* seasonName, const char* plusName,
                         const char* minusName, const char* gridName) {
        // The parameters are references to the form's members, so these assignments set TabSheet13
        // or TabSheet14 and the widgets that go with it.
        sheet = new QWidget(page);
        season = new QLineEdit(sheet);
        season->setObjectName(seasonName);
        // The user can't type a season; it is changed with the plus and minus buttons.
        season->setReadOnly(true);
        season->setFixedWidth(50);
        plus = new QPushButton("+", sheet);
        plus->setObjectName(plusName);
        minus = new QPushButton("-", sheet);
        minus->setObjectName(minusName);
        for (QPushButton* b : {plus, minus})
            b->setFixedWidth(24);
        auto* frozen = new FrozenColumnGrid(sheet);
        grid = makeGrid(sheet, gridName, frozen);
        // Both sheets have their own model but share ADOQuery20, so it holds the rows of one sheet
        // at a time. That works because choosing a sub page fills it again.
        model = attach(*ADOQuery20, grid, initialSheetColumns());
        // A view does not take ownership of its delegates, so each one gets its view as parent.
        // The frozen column is a view of its own and needs a second delegate to be bold too.
        grid->setItemDelegateForColumn(0, new BoldDelegate(grid));
        frozen->frozenView()->setItemDelegateForColumn(0, new BoldDelegate(frozen->frozenView()));
        auto* h = new QHBoxLayout;
        h->addWidget(new QLabel("Season", sheet));
        h->addWidget(season);
        h->addWidget(plus);
        h->addWidget(minus);
        h->addStretch();
        auto* v = new QVBoxLayout(sheet);
        v->addLayout(h);
        v->addWidget(grid, 1);
    };
    sheetPage(TabSheet13, Edit6, SpeedButton5, SpeedButton4, DBUltimGrid1, m_sheetModel1, "Edit6",
              "SpeedButton5", "SpeedButton4", "DBUltimGrid1");
    // The button numbers run the other way here: SpeedButton6 is plus and SpeedButton7 minus,
    // while on the Spreadsheet page plus is 5 and minus 4.
    sheetPage(TabSheet14, Edit7, SpeedButton6, SpeedButton7, DBUltimGrid2, m_sheetModel2, "Edit7",
              "SpeedButton6", "SpeedButton7", "DBUltimGrid2");

    PageControl3->addTab(TabSheet3, "Progeny");
    PageControl3->addTab(TabSheet12, "Notable Performances");
    PageControl3->addTab(TabSheet13, "Spreadsheet");
    PageControl3->addTab(TabSheet14, "Loft Order");
    auto* v = new QVBoxLayout(page);
    v->addWidget(PageControl3);
    return page;
}

QWidget* TEditPigeon::buildStatisticsPage() {
    auto* page = new QWidget(this);
    Edit5 = new QLineEdit(page);
    Edit5->setObjectName("Edit5");
    Edit5->setText("ALL");
    Edit5->setFixedWidth(40);
    BirdWidgets::setUpperCase(Edit5);

    // Creates a read-only figure and registers it under its name. ComputeStockStatistics finds the
    // field by that name and uses the result without a null test, so every name that
    // StockStatistics::fields() yields must be created on this page.
    auto field = [&](const QString& name) {
        auto* e = new TEditAlign(page);
        e->setObjectName(name);
        e->setAlignment(taRightJustify);
        e->setReadOnly(true);
        e->setTabStop(false);
        e->setText("0");
        e->setFixedWidth(40);
        m_statFields.insert(name, e);
        return e;
    };
    auto label = [page](const QString& text) { return new QLabel(text, page); };

    // Rows close together: the page's 14 rows fit the register at 640 x 480.
    auto* g = new QGridLayout;
    g->setVerticalSpacing(3);
    g->setHorizontalSpacing(4);
    // The next free row. The last widget of each row takes r++, so a widget added to the end of a
    // row must take over the increment.
    int r = 0;
    g->addWidget(label("Season"), r, 0);
    g->addWidget(Edit5, r++, 1);
    g->addWidget(label("Progeny Raced"), r, 0);
    g->addWidget(field("progeny"), r++, 1);
    g->addWidget(label("Distance flown by progeny"), r, 0);
    g->addWidget(field("distflown"), r, 1);
    g->addWidget(label("Average per bird"), r, 2, 1, 3, Qt::AlignRight);
    g->addWidget(field("avedistflown"), r++, 5);
    // Adds a row of three figures for club, section and federation and moves r on by one; r is
    // captured by reference for that.
    auto triple = [&](const QString& text, const char* club, const char* sect, const char* fed) {
        g->addWidget(label(text), r, 0);
        g->addWidget(field(club), r, 1);
        g->addWidget(label("Sect"), r, 2, Qt::AlignRight);
        g->addWidget(field(sect), r, 3);
        g->addWidget(label("Fed"), r, 4, Qt::AlignRight);
        g->addWidget(field(fed), r++, 5);
    };
    triple("Clock birds bred:  Club", "clockb", "clockbSect", "ClockbFed");
    triple("GSire/GDam of clock birds:  Club", "gClockb", "GclockbSect", "GclockbFed");
    g->addWidget(label("Average distance of clock birds"), r, 0);
    g->addWidget(field("aveclkdist"), r++, 1);

    // The bands: 100 to 600 in the upper block, 700 to >1000 in the lower one.
    auto* bands = new QGridLayout;
    bands->setVerticalSpacing(3);
    bands->setHorizontalSpacing(4);
    int br = 0;
    // These endings serve as column titles and as the second half of the field names, so "clk" and
    // "300" give the field clk300. Changing one renames the fields.
    const char* const suffix[] = {"100", "200", "300", "400",  "500", "600",
                                  "700", "800", "900", "1000", "1100"};
    // Each pair is a half-open range of indexes into suffix: 0 to 5, then 6 to 10. The 11 bands
    // with 3 figures each give 33 fields, which with the 10 above make up the 43.
    for (const auto& block : {std::pair{0, 6}, std::pair{6, 11}}) {
        for (int k = block.first; k < block.second; ++k) {
            // The last band is titled >1000, but its fields still end in 1100, such as lost1100.
            auto* t = label(k == 10 ? QStringLiteral(">1000") : QString::fromLatin1(suffix[k]));
            t->setAlignment(Qt::AlignRight);
            // Column 0 holds the row captions, so each block starts again at column 1. In the
            // lower block, index 8 (the 900 band) lands in column 1 + 8 - 6 = 3.
            bands->addWidget(t, br, 1 + k - block.first);
        }
        ++br;
        const std::pair<const char*, const char*> rows[] = {{"No of clock birds from", "clk"},
                                                            {"No of progeny lost from", "lost"},
                                                            {"No successfully flown", "dist"}};
        for (const auto& [text, prefix] : rows) {
            bands->addWidget(label(text), br, 0);
            for (int k = block.first; k < block.second; ++k)
                bands->addWidget(field(QLatin1String(prefix) + QLatin1String(suffix[k])), br,
                                 1 + k - block.first);
            ++br;
        }
        // An empty row of at least 4 pixels closes each block. The upper block uses rows 0 to 3
        // and this gap is row 4, so the lower titles go in row 5.
        bands->setRowMinimumHeight(br++, 4);
    }

    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(6, 6, 6, 6);
    v->addLayout(g);
    v->addSpacing(6);
    v->addLayout(bands);
    v->addStretch();
    return page;
}

void TEditPigeon::buildMemos() {
    // Design widths of the edits of generations 2 to 9; they scale with the window.
    static constexpr int Widths[] = {353, 337, 313, 289, 265, 241, 217, 193};
    // The position in this array is the generation minus 2, the same order as in
    // WrapDescendantNotes; the two lists and Widths must stay in step.
    QPlainTextEdit** memos[] = {&Memo1, &Memo2, &Memo3, &Memo4, &Memo5, &Memo6, &Memo7, &Memo8};
    for (int i = 0; i < 8; ++i) {
        auto* m = new QPlainTextEdit(this);
        m->setObjectName(QStringLiteral("Memo%1").arg(i + 1));
        // Only the width matters for breaking the notes; the height plays no part in
        // WrapDescendantNotes.
        m->setGeometry(0, 0, Widths[i], 89);
        m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        m->hide();
        *memos[i] = m;
    }
}

// Needs the widgets of the breeding and statistics pages, so it can run only after they are built.
void TEditPigeon::connectPageSignals() {
    connectHandler(PageControl3, &QTabWidget::currentChanged, this, &TEditPigeon::PageControl3Change);
    connectHandler(RadioGroup3, &TRadioGroup::clicked, this, &TEditPigeon::RadioGroup3Click);
    // The clicked signal comes from the user's click and not from setChecked, so setting a button
    // in code does not run a query.
    connectHandler(RadioButton1, &QRadioButton::clicked, this, &TEditPigeon::RadioButton1Click);
    connectHandler(RadioButton2, &QRadioButton::clicked, this, &TEditPigeon::RadioButton2Click);
    connectHandler(DBLookupListBox1, &QTableView::clicked, this, &TEditPigeon::DBLookupListBox1Click);
    connectHandler(DBGrid4, &QTableView::clicked, this, &TEditPigeon::DBGrid4CellClick);
    connectHandler(DBGrid3, &QTableView::clicked, this, &TEditPigeon::DBGrid3CellClick);
    connectHandler(SpeedButton5, &QPushButton::clicked, this, &TEditPigeon::SpeedButton5Click);
    connectHandler(SpeedButton4, &QPushButton::clicked, this, &TEditPigeon::SpeedButton4Click);
    connectHandler(SpeedButton6, &QPushButton::clicked, this, &TEditPigeon::SpeedButton6Click);
    connectHandler(SpeedButton7, &QPushButton::clicked, this, &TEditPigeon::SpeedButton7Click);
    BirdWidgets::onExit(Edit6, [this] { Edit6Exit(); });
    BirdWidgets::onExit(Edit7, [this] { Edit7Exit(); });
    BirdWidgets::onExit(Edit5, [this] { Edit5Exit(); });
}

// ---- the list's bird --------------------------------------------------------------------------

std::optional<TEditPigeon::ListBird> TEditPigeon::listBird() const {
    // Checked before any field is read, since there is no current row to read from otherwise.
    if (!Query1->Active() || Query1->IsEmpty())
        return std::nullopt;
    auto text = [this](const char* field) { return Query1->FieldByName(QLatin1String(field)).AsString(); };
    // The values are copied out of the row, so the result still describes the same bird after the
    // list moves on. The racing page relies on this when it keeps the bird for printing.
    ListBird b;
    b.ring = {text("prefix"), text("ringyear"), text("number")};
    b.color = text("color");
    b.sex = text("sex");
    b.sire = text("sire");
    b.dam = text("dam");
    b.notesped = text("notesped");
    return b;
}

// ---- Racing Record ------------------------------------------------------------------------------

void TEditPigeon::fillRacingRecord() {
    // Query and bird are cleared before the list is asked. With no current bird the page is left
    // empty and printRacingRecord finds nothing to print.
    ADOQuery2->Close();
    m_racingBird.reset();
    const auto bird = listBird();
    if (!bird)
        return;
    m_racingStatement = BirdPages::racingRecord(bird->ring);
    openStatement(ADOQuery2, m_racingStatement);
    // Set only once the query is open. If opening throws, no bird is kept and a print can't pair a
    // header with missing entries.
    m_racingBird = bird;
}

// ---- Breeding Record ----------------------------------------------------------------------------

void TEditPigeon::fillBreedingSubPage(bool subPageChosen) {
    // Only the visible sub page is filled, which saves the queries of the others; each of those is
    // filled when its tab is chosen.
    QWidget* sub = PageControl3->currentWidget();
    if (sub == TabSheet3)
        fillProgeny(subPageChosen);
    else if (sub == TabSheet12)
        fillNotablePerformances();
    else if (sub == TabSheet13)
        FillSeasonSheet(Edit6, QStringLiteral("racessheet"), m_sheetModel1);
    else if (sub == TabSheet14)
        FillSeasonSheet(Edit7, QStringLiteral("rssheet2"), m_sheetModel2);
}

// Choosing the tab passes true, which sorts the progeny by prefix first. The generation and
// All/Current choices go through FillProgeny, which passes false and sorts by year first.
void TEditPigeon::PageControl3Change() {
    fillBreedingSubPage(true);
}

void TEditPigeon::FillProgeny() {
    fillProgeny(false);
}

void TEditPigeon::RadioGroup3Click() {
    FillProgeny();
}

void TEditPigeon::RadioButton1Click() {
    FillProgeny();
}

void TEditPigeon::RadioButton2Click() {
    FillProgeny();
}

// A cock's children are listed with their dams, a hen's with their sires.
void TEditPigeon::setParentColumns(const QString& sex) {
    // Any other sex leaves both columns as the previous call set them.
    if (sex == QLatin1String("C")) {
        DBGrid4->setColumnHidden(SireColumn, true);
        DBGrid4->setColumnHidden(DamColumn, false);
    } else if (sex == QLatin1String("H")) {
        DBGrid4->setColumnHidden(SireColumn, false);
        DBGrid4->setColumnHidden(DamColumn, true);
    }
}

// The same statement, the children of the list's bird, serves both generations. For generation 1
// it fills DBGrid4 through ADOQuery4. For generation 2 it fills the children's list through
// ADOQuery10, and the grid stays empty until a child is clicked.
void TEditPigeon::fillProgeny(bool subPageChosen) {
    // Both are closed before any return, so neither the former bird's children nor the other
    // generation's rows stay on the page.
    ADOQuery4->Close();
    ADOQuery10->Close();
    const bool secondGeneration = RadioGroup3->ItemIndex() == 1;
    DBLookupListBox1->setVisible(secondGeneration);
    const auto bird = listBird();
    if (!bird)
        return;
    const auto statement = BirdPages::progeny(bird->ring, bird->sex, RadioButton2->isChecked(),
                                              subPageChosen ? BirdPages::ProgenyOrder::PrefixFirst
                                                            : BirdPages::ProgenyOrder::YearFirst);
    setParentColumns(bird->sex);
    // There may be no statement for the bird; the queries then stay closed and the page empty.
    if (statement)
        openStatement(secondGeneration ? ADOQuery10 : ADOQuery4, *statement);
}

void TEditPigeon::DBLookupListBox1Click() {
    // Closed first, so the grid never keeps the children of the previously clicked bird when this
    // one gives no statement.
    ADOQuery4->Close();
    if (!ADOQuery10->Active() || ADOQuery10->IsEmpty())
        return;
    const QString ring = ADOQuery10->FieldByName("ring").AsString();
    const QString sex = ADOQuery10->FieldByName("sex").AsString();
    // The columns now follow the clicked child, not the list's bird. If a cock is in the list and
    // his daughter is clicked, the grid changes from showing dams to showing sires.
    setParentColumns(sex);
    if (const auto statement = BirdPages::grandchildren(ring, sex))
        openStatement(ADOQuery4, *statement);
}

// Reads the query's current record rather than the clicked cell, so a click in any column of the
// row leads to the same bird.
void TEditPigeon::DBGrid4CellClick() {
    if (ADOQuery4->Active() && !ADOQuery4->IsEmpty())
        JumpToBird(ADOQuery4->FieldByName("ring").AsString());
}

void TEditPigeon::DBGrid3CellClick() {
    if (ADOQuery3->Active() && !ADOQuery3->IsEmpty())
        JumpToBird(ADOQuery3->FieldByName("ring").AsString());
}

// With no bird, or one whose ring stands for an unknown parent, the query stays closed and the
// grid empty.
void TEditPigeon::fillNotablePerformances() {
    ADOQuery3->Close();
    const auto bird = listBird();
    if (bird && !bird->ring.isUnknownParent())
        openStatement(ADOQuery3, BirdPages::notablePerformances(bird->ring));
}

// Works in two steps: the season's races decide the columns, then the sheet's rows are opened for
// the list's bird. The columns depend on the season alone, so they are set even when there is no
// bird to show.
void TEditPigeon::FillSeasonSheet(QLineEdit* season, const QString& sheet, QueryModel* grid) {
    const QString s = season->text();
    // One column per race of the season in race-date order, bound to its spreadsheet cell; the
    // columns after the last race show nothing rather than cells of another season's races.
    QList<QueryModel::Column> cols = sheetLeadColumns();
    openStatement(ADOQuery21, BirdPages::seasonRaces(s));
    // The limit counts the two lead columns. The cell comes from ssno and not from the position:
    // if the earliest race has ssno 7, the first race column shows Race7.
    for (; !ADOQuery21->Eof() && cols.size() < 2 + RaceColumns; ADOQuery21->Next())
        cols.push_back({QStringLiteral("Race") + ADOQuery21->FieldByName("ssno").AsString(),
                        BirdPages::raceColumnTitle(ADOQuery21->FieldByName("racepoint").AsString()),
                        RaceColumnWidth});
    ADOQuery21->Close();
    // Fills the rest with unbound columns. A season of 3 races gives 2 + 3 columns and 57 blank
    // ones.
    while (cols.size() < 2 + RaceColumns)
        cols.push_back({QString(), QString(), RaceColumnWidth});
    grid->setColumns(cols);

    // Closed before the bird is tested, because the shared query may still hold the other sheet or
    // an earlier bird.
    ADOQuery20->Close();
    const auto bird = listBird();
    if (bird && !bird->ring.isUnknownParent())
        openStatement(ADOQuery20, BirdPages::seasonSheet(sheet, s, bird->ring));
}

// The exit handler is passed along as the refill, so stepping the season and leaving the edit fill
// the sheet through the same code.
void TEditPigeon::SpeedButton5Click() {
    SeasonStep(Edit6, +1, [this] { Edit6Exit(); });
}

void TEditPigeon::SpeedButton4Click() {
    SeasonStep(Edit6, -1, [this] { Edit6Exit(); });
}

void TEditPigeon::SpeedButton6Click() {
    SeasonStep(Edit7, +1, [this] { Edit7Exit(); });
}

void TEditPigeon::SpeedButton7Click() {
    SeasonStep(Edit7, -1, [this] { Edit7Exit(); });
}

// The sheet name and model must match those for the same tab in fillBreedingSubPage, or a season
// step would show other data than choosing the tab.
void TEditPigeon::Edit6Exit() {
    FillSeasonSheet(Edit6, QStringLiteral("racessheet"), m_sheetModel1);
}

void TEditPigeon::Edit7Exit() {
    FillSeasonSheet(Edit7, QStringLiteral("rssheet2"), m_sheetModel2);
}

// ---- Stock Statistics ---------------------------------------------------------------------------

void TEditPigeon::ComputeStockStatistics(const StockStats::Limits& limits) {
    // Every figure is written at once, so the page never shows a half-filled state.
    for (TEditAlign* f : std::as_const(m_statFields))
        f->setText(QStringLiteral("0"));
    // The zeros written above stay when there is no bird.
    const auto bird = listBird();
    if (!bird)
        return;
    // The leading :: is needed: inside the class the plain name finds this method, which hides the
    // free function that does the counting.
    const StockStatistics s = ::ComputeStockStatistics(m_db, bird->ring, Edit5->text(), limits);
    for (const auto& [name, text] : s.fields())
        m_statFields.value(name)->setText(text);
}

void TEditPigeon::Edit5Exit() {
    // A named object keeps the wait cursor until the method ends; an unnamed one would restore it
    // at once.
    WaitCursor wait;
    ComputeStockStatistics(StockStats::Upper);
}

// ---- printing -----------------------------------------------------------------------------------

void TEditPigeon::PDJButton3Click() {
    // What is printed follows the visible page. On Stock Statistics, Pictures and the breeding sub
    // pages other than Progeny the button does nothing.
    QWidget* page = PageControl1->currentWidget();
    if (page == TabSheet1) {
        // No does not cancel: it prints the shorter ring list instead.
        if (Dialogs::instance().messageDlg("Print Full Details?", MsgType::Confirmation, mbYesNo) == mrYes)
            printBirdList();
        else
            printRingList();
    } else if (page == TabSheet4) {
        printRacingRecord();
    } else if (page == TabSheet5 && PageControl3->currentWidget() == TabSheet3) {
        printDescendants();
    }
}

void TEditPigeon::printBirdList() {
    auto* r = app().form<TBirdRpt>();
    r->ADOQuery1->Close();
    r->ADOQuery1->setSQL(QString());
    const bool byStrain =
        Dialogs::instance().messageDlg("Order by Strain?", MsgType::Confirmation, mbYesNo) == mrYes;
    // Yes derives a strain-ordered statement from the list's own; No prints in the order of the
    // list. Both start from m_listStatement, so an applied filter also holds for the report.
    openStatement(r->ADOQuery1, byStrain ? BirdPages::strainOrder(m_listStatement) : m_listStatement);
    // Declared before Print, so the report's query is closed afterwards even if printing throws.
    CloseAfter close{r->ADOQuery1};
    r->Print();
}

void TEditPigeon::printRingList() {
    auto* r = app().form<TbirdrptRing>();
    openStatement(r->ADOQuery1, m_listStatement);
    CloseAfter close{r->ADOQuery1};
    r->Print();
}

void TEditPigeon::printRacingRecord() {
    // The header names the bird whose entries the page shows; an empty list prints nothing.
    if (!listBird() || !m_racingBird || !ADOQuery2->Active())
        return;
    auto* r = app().form<TbirdRacingPrt>();
    const ListBird& b = *m_racingBird;
    r->QRLabel9->caption = b.ring.text() + u' ' + b.color + u' ' + b.sex;
    r->QRLabel13->caption = b.sire;
    r->QRLabel14->caption = b.dam;
    // The report runs the page's statement again on its own query, so printing leaves the page's
    // query and its current row alone.
    openStatement(r->ADOQuery1, m_racingStatement);
    CloseAfter close{r->ADOQuery1};
    r->Print();
}

QStringList TEditPigeon::WrapDescendantNotes(int generation, const QString& notes) const {
    QPlainTextEdit* const memos[] = {Memo1, Memo2, Memo3, Memo4, Memo5, Memo6, Memo7, Memo8};
    // The clamp keeps the index within the eight edits: generation 2 gives index 0 and 9 gives 7,
    // while 1 is treated as 2 and 12 as 9.
    const QPlainTextEdit* memo = memos[std::clamp(generation, 2, 9) - 2];
    // Characters are measured once per font: a large tree wraps thousands of notes.
    const QString key = memo->font().key();
    auto it = m_advances.find(key);
    // The cache is keyed by font alone, so edits with the same font share an entry, and the width
    // is read afresh on each call. The map holds shared_ptr because the header only declares
    // CharAdvances, and a shared_ptr can be destroyed there without the full type.
    if (it == m_advances.end())
        it = m_advances.emplace(key, std::make_shared<CharAdvances>(memo->font())).first;
    CharAdvances& advances = *it->second;
    // The text runs between the edit's frame and its margins.
    const double width = memo->width() - 2.0 * memo->frameWidth() - 2.0 * memo->document()->documentMargin();
    // Wrapping uses the measured character widths and no visible edit. For example, an edit 353
    // wide with a frame of 1 and a document margin of 4 leaves 353 - 2 - 8 = 343 for the text.
    return WrapNoteLines(notes, width, [&advances](QChar c) { return advances(c); });
}

void TEditPigeon::printDescendants() {
    const auto bird = listBird();
    if (!bird)
        return;
    // The document is a member that lasts from run to run, so it is emptied first; otherwise the
    // new tree could follow the old one.
    RichEdit1.clear();
    const QString answer =
        Dialogs::instance().inputBox("Number of generations 1-9", "Number of Generations 1-9", "9");
    // Checked before anything is written.
    const int generations = Regional::strToInt(answer);
    {
        // The inner block ends the wait cursor before the document is opened, so it does not stay
        // over whatever that step shows.
        WaitCursor wait;
        // The tree calls back into this form to break each note, passing the generation so that
        // deeper levels get narrower lines.
        DescendantsTree tree(m_db, [this](int g, const QString& n) { return WrapDescendantNotes(g, n); });
        tree.write({bird->ring, bird->color, bird->sex, bird->notesped}, generations, RichEdit1);
        // The file must be written before OpenObject below is given its path.
        RichEdit1.save(DescendFile);
    }
    // The program makes way for the word processor only when one has the tree.
    if (TMainFormBase* main = mainform();
        main && !main->OpenObject(DescendFile, QStringLiteral("The descendants tree")))
        return;
    app().Minimize();
}
