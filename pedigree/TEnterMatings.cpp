/*
 * Lets the flyer pair a cock with a hen: a grid of birds for each sex, and beside it a tree of the
 * chosen bird's ancestors. A click moves the grid's query to that row and calls chosen, which
 * fills the side's fifteen edits through lookups on ADOQuery4. Continue and Print take the two
 * rings from the edits, not from the grids. The filter buttons share m_status, from which
 * openGrids builds both grid queries. Showing the window opens the grids and closing it shuts
 * them.
 */
#include "TEnterMatings.h"

#include "Application.h"
#include "BirdRules.h"
#include "Breeding.h"
#include "EnterMovesFocus.h"
#include "FieldFit.h"
#include "Guarded.h"
#include "PedigreeLookup.h"
#include "PedigreeMemo.h"
#include "PedigreeTree.h"
#include "Query.h"
#include "QueryModel.h"
#include "RaceFormParts.h"
#include "ScaleAndCentre.h"
#include "TEnterProgeny.h"
#include "TOffice97Button.h"
#include "TPDJButton.h"
#include "TPedigree.h"
#include "WordFit.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>
#include <cmath>

namespace {

// A ring reads whole in its box: the font narrows, to two thirds of the window's at most, where the
// ring would be cut, and a ring put in from elsewhere shows from its start.
void fitRing(QLineEdit* e) {
    // The frame takes room on both sides, but only when the edit draws one. An edit 86 wide with a
    // frame of 2 and no margins leaves 86 - 4 - 2 = 80 for the ring.
    const int frame = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
    const QMargins m = e->textMargins();
    // The edit keeps a pixel free on either side of its text.
    const int room = e->width() - 2 * frame - m.left() - m.right() - 2;
    // Measured from the window's font, not the edit's own, which an earlier long ring may have
    // narrowed; a shorter ring so gets the full face back.
    e->setFont(fontFittingWords(e->parentWidget()->font(), e->text(), room, e));
    // An edit in use keeps its cursor, which would otherwise jump to the start at each key.
    if (!e->hasFocus())
        e->setCursorPosition(0);
}

// The birds of a sex, of one status or of every status, in ring order.
QString gridSql(const QString& status) {
    // Both statements take the sex first and the second also takes the status, so openGrids must
    // pass one value or two to match.
    return status.isEmpty()
               ? QStringLiteral("SELECT * FROM BIRDS\nWHERE SEX=?\nORDER BY PREFIX, RINGYEAR, NUMBER;")
               : QStringLiteral("SELECT * FROM BIRDS\nWHERE SEX=? AND STATUS=?\n"
                                "ORDER BY PREFIX, RINGYEAR, NUMBER;");
}

const QList<QueryModel::Column> GridColumns{{"Prefix", "Prefix", 38}, {"RingYear", "Year", 30},
                                            {"Number", "Number", 50}, {"Color", "Color", 38},
                                            {"Sex", "Sex", 26},       {"Strain", "Strain", 56}};

// Each side's tree: the bird at the left, each generation one column further right.
constexpr int TreeLeft[] = {270, 360, 450, 540};
// The columns start 90 apart, so a width of 86 leaves a gap of 4, and the last column ends at 626
// in a window 632 wide.
constexpr int TreeWidth = 86, EditHeight = 20;
// Eight great-grandparents share 170, or 21.25 each, just above EditHeight; taller edits would
// overlap. The cock's tree ends at 204, two above the hen's.
constexpr int CockTreeTop = 34, HenTreeTop = 206, TreeHeight = 170;

} // namespace

// Each grid keeps its own query open, and ancestors are looked up on the third, so a lookup does
// not disturb the row chosen in a grid.
TEnterMatings::TEnterMatings(Connection& database1, QWidget* parent) : TForm(parent), m_db(database1) {
    Query1 = new Query(m_db, this);
    ADOQuery3 = new Query(m_db, this);
    ADOQuery4 = new Query(m_db, this);
    Query1->setObjectName("Query1");
    ADOQuery3->setObjectName("ADOQuery3");
    ADOQuery4->setObjectName("ADOQuery4");
    buildUi();
    connectSignals();
}

TEnterMatings::~TEnterMatings() = default;

// Maps a side and a tree position from 1 to 15 to its edit. The two birds come first, then the
// cock's fourteen ancestors at indexes 2 to 15, then the hen's at 16 to 29. The hen's sire,
// position 2, is therefore index 16, which is Edit17.
QLineEdit* TEnterMatings::edit(bool cockSide, int position) const {
    if (position == 1)
        return m_edits[cockSide ? 0 : 1];
    return m_edits.at(cockSide ? position : position + 14);
}

void TEnterMatings::buildUi() {
    setCaption("Enter Stock Matings");
    QFont designFont = font();
    designFont.setPointSize(8);
    setFont(designFont);
    resize(632, 446);

    auto label = [this](const char* name, const QString& text, int x, int y, int w) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->setGeometry(x, y, w, 15);
        return l;
    };

    Label4 = label("Label4", "Show", 8, 10, 34);
    auto filterButton = [this](const char* name, const char* caption, int x) {
        auto* b = new TOffice97Button(this);
        b->setObjectName(name);
        b->setCaption(caption);
        b->setGeometry(x, 6, 60, 23);
        b->setFontColor(clRed);
        return b;
    };
    bUTTON3 = filterButton("bUTTON3", "All", 44);
    Button2 = filterButton("Button2", "Stock", 108);
    Button1 = filterButton("Button1", "Racing", 172);

    QFont bold = designFont;
    bold.setBold(true);
    label("Label2", "Select Cock", 8, 34, 120)->setFont(bold);
    DbGrid2 = RaceFormParts::makeGrid(this, "DbGrid2");
    DbGrid2->setGeometry(8, 50, 256, 150);
    m_cocks = new QueryModel(*Query1, DbGrid2);
    m_cocks->setColumns(GridColumns);
    m_cocks->attachView(DbGrid2);
    label("Label3", "Select Hen", 8, 206, 120)->setFont(bold);
    DBGrid3 = RaceFormParts::makeGrid(this, "DBGrid3");
    DBGrid3->setGeometry(8, 222, 256, 150);
    m_hens = new QueryModel(*ADOQuery3, DBGrid3);
    m_hens->setColumns(GridColumns);
    m_hens->attachView(DBGrid3);

    for (int i = 0; i < 30; ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        // Reached by a click only, so Tab does not have to pass through thirty ring edits.
        e->setFocusPolicy(Qt::ClickFocus);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, clYellow.toQColor());
        e->setPalette(p);
        m_edits[i] = e;
        // Runs for text set by chosen as well as for typed text. The edit is also the context
        // object, so the connection ends with it.
        connect(e, &QLineEdit::textChanged, e, [e] { fitRing(e); });
        // A ring too long even for the narrowest face ends in "…" while the flyer is not in it.
        FieldFit::keep(e);
    }
    // The named members point to the same edits as m_edits, one number higher than the index;
    // chosen works through edit(), the buttons use Edit1 and Edit2.
    Edit1 = m_edits[0], Edit2 = m_edits[1], Edit3 = m_edits[2], Edit4 = m_edits[3], Edit5 = m_edits[4];
    Edit6 = m_edits[5], Edit7 = m_edits[6], Edit8 = m_edits[7], Edit9 = m_edits[8], Edit10 = m_edits[9];
    Edit11 = m_edits[10], Edit12 = m_edits[11], Edit13 = m_edits[12], Edit14 = m_edits[13],
    Edit15 = m_edits[14];
    Edit16 = m_edits[15], Edit17 = m_edits[16], Edit18 = m_edits[17], Edit19 = m_edits[18],
    Edit20 = m_edits[19];
    Edit21 = m_edits[20], Edit22 = m_edits[21], Edit23 = m_edits[22], Edit24 = m_edits[23],
    Edit25 = m_edits[24];
    Edit26 = m_edits[25], Edit27 = m_edits[26], Edit28 = m_edits[27], Edit29 = m_edits[28],
    Edit30 = m_edits[29];
    // Each pair of parents above and below the level of their child.
    for (bool cock : {true, false}) {
        const int top = cock ? CockTreeTop : HenTreeTop;
        for (int p = 1; p <= 15; ++p) {
            // Position 5 is in generation 3, whose four positions start at 4, so index is 1 and
            // block is 170 / 4 = 42.5. Its edit sits 42.5 + 11.25 = 53.75, rounded to 54, below
            // the top of its tree.
            const int g = PedigreeTree::generation(p);
            const int index = p - (1 << (g - 1));
            const double block = double(TreeHeight) / (1 << (g - 1));
            const int y = top + int(std::lround(index * block + (block - EditHeight) / 2));
            edit(cock, p)->setGeometry(TreeLeft[g - 1], y, TreeWidth, EditHeight);
        }
    }

    Label1 = label("Label1", "Box No", 8, 381, 44);
    boxno = new QLineEdit(this);
    boxno->setObjectName("boxno");
    boxno->setGeometry(56, 378, 80, 21);
    Label5 = label("Label5", "Notes ", 146, 381, 40);
    notes = new QLineEdit(this);
    notes->setObjectName("notes");
    notes->setGeometry(190, 378, 434, 21);
    EnterMovesFocus({boxno, notes});

    PDJButton5 = RaceFormParts::makeButton(this, "PDJButton5", "Continue");
    PDJButton3 = RaceFormParts::makeButton(this, "PDJButton3", "Print");
    PDJButton1 = RaceFormParts::makeButton(this, "PDJButton1", "Cancel");
    int x = 8;
    for (TPDJButton* b : {PDJButton5, PDJButton3, PDJButton1}) {
        b->setGeometry(x, 410, 110, 28);
        x += 118;
    }
}

// Go by the captions here, not by the handlers' names: Continue runs OutlookButton1Click, Print
// runs EnterProgenyClick and Cancel runs OKButtonClick.
void TEnterMatings::connectSignals() {
    connectHandler(bUTTON3, &TOffice97Button::clicked, this, &TEnterMatings::bUTTON3Click);
    connectHandler(Button2, &TOffice97Button::clicked, this, &TEnterMatings::Button2Click);
    connectHandler(Button1, &TOffice97Button::clicked, this, &TEnterMatings::Button1Click);
    connectHandler(DbGrid2, &QTableView::clicked, this, &TEnterMatings::DbGrid2CellClick);
    connectHandler(DBGrid3, &QTableView::clicked, this, &TEnterMatings::DBGrid3CellClick);
    connectHandler(PDJButton5, &QPushButton::clicked, this, &TEnterMatings::OutlookButton1Click);
    connectHandler(PDJButton3, &QPushButton::clicked, this, &TEnterMatings::EnterProgenyClick);
    connectHandler(PDJButton1, &QPushButton::clicked, this, &TEnterMatings::OKButtonClick);
}

void TEnterMatings::FormCreate() {
    ScaleAndCentre(this);
}

void TEnterMatings::FormShow() {
    RaceFormParts::fitRows(DbGrid2);
    RaceFormParts::fitRows(DBGrid3);
    RaceFormParts::levelLabel(Label4, bUTTON3);
    RaceFormParts::levelLabel(Label1, boxno);
    // Takes the height Label1 has just been given, so it must follow that call; boxno and notes
    // stand on one row.
    Label5->move(Label5->x(), Label1->y());
    // m_status is not reset, so the last filter still holds when the window is shown again; only
    // the texts start empty.
    openGrids();
    boxno->clear();
    notes->clear();
    for (QLineEdit* e : m_edits)
        e->clear();
}

void TEnterMatings::FormClose() {
    ADOQuery3->Close();
    Query1->Close();
    ADOQuery4->Close();
}

// ---- the grids ------------------------------------------------------------------------------

void TEnterMatings::openGrids() {
    // Ties each sex to its query. The click handlers rely on the same pairing: Query1 fills the
    // cock's tree, ADOQuery3 the hen's.
    for (auto [q, sex] : {std::pair{Query1, "C"}, std::pair{ADOQuery3, "H"}}) {
        q->Close();
        q->setSQL(gridSql(m_status));
        q->setParams(m_status.isEmpty() ? QVariantList{sex} : QVariantList{sex, m_status});
        q->Open();
    }
}

void TEnterMatings::filter(const QString& status, TOffice97Button* pressed) {
    for (TOffice97Button* b : {bUTTON3, Button2, Button1})
        b->setFontColor(b == pressed ? clRed : clBlack);
    // Must be set before openGrids, which reads it; an empty status stands for all birds.
    m_status = status;
    openGrids();
}

void TEnterMatings::bUTTON3Click() {
    filter(QString(), bUTTON3);
}

void TEnterMatings::Button2Click() {
    filter(QString::number(BirdRules::stStock), Button2);
}

void TEnterMatings::Button1Click() {
    filter(QString::number(BirdRules::stRacing), Button1);
}

// Reads the query's current row, so the caller moves it first. A closed or empty grid leaves the
// tree as it was.
void TEnterMatings::chosen(bool cockSide, Query& grid) {
    if (!grid.Active() || grid.IsEmpty())
        return;
    // All fifteen are emptied first, since the steps below write only what they find; otherwise
    // ancestors of the previous bird would remain in the gaps.
    for (int p = 1; p <= 15; ++p)
        edit(cockSide, p)->clear();
    auto text = [&grid](const char* f) { return grid.FieldByName(f).AsString(); };
    edit(cockSide, 1)->setText(BirdRules::ringText(text("PREFIX"), text("RINGYEAR"), text("NUMBER")));
    edit(cockSide, 2)->setText(text("sire"));
    edit(cockSide, 3)->setText(text("dam"));
    // Parents fill grandparents, grandparents the great-grandparents; a bird not found leaves
    // its two parent edits empty.
    auto parentsOf = [&](int p) {
        const QString ring = edit(cockSide, p)->text();
        // No lookup is needed, as the edits for this bird's parents are already empty.
        if (ring.isEmpty())
            return;
        if (const auto bird = PedigreeLookup::find(*ADOQuery4, ring)) {
            edit(cockSide, PedigreeTree::sireOf(p))->setText(bird->sire);
            edit(cockSide, PedigreeTree::damOf(p))->setText(bird->dam);
        }
    };
    // parentsOf reads the ring from the edit, so a bird must be written before its own parents are
    // sought. Position 2 fills 4 and 5, then 4 fills 8 and 9, and 5 fills 10 and 11; position 3
    // does the same up to 15, with six lookups at most in all.
    for (int parent : {2, 3}) {
        parentsOf(parent);
        parentsOf(PedigreeTree::sireOf(parent));
        parentsOf(PedigreeTree::damOf(parent));
    }
}

void TEnterMatings::DbGrid2CellClick(const QModelIndex& cell) {
    // Moves the query before chosen reads it; with an invalid index the row already current is
    // shown.
    if (cell.isValid())
        m_cocks->setCurrentRow(cell.row());
    chosen(true, *Query1);
}

void TEnterMatings::DBGrid3CellClick(const QModelIndex& cell) {
    if (cell.isValid())
        m_hens->setCurrentRow(cell.row());
    chosen(false, *ADOQuery3);
}

// ---- Continue, Cancel, Print ------------------------------------------------------------------

void TEnterMatings::OutlookButton1Click() {
    // A pair needs both rings; with one missing nothing is stored and the window stays open.
    if (Edit1->text().isEmpty() || Edit2->text().isEmpty())
        return;
    // The season is the text in the progeny window's box at this moment.
    Breeding::addPair(m_db, app().form<TEnterProgeny>()->season->text(), boxno->text(), Edit1->text(),
                      Edit2->text(), notes->text());
    Close();
}

void TEnterMatings::OKButtonClick() {
    // Raised before the close, so the progeny window already holds it when this window goes.
    app().form<TEnterProgeny>()->MatingCancelled = true;
    Close();
}

void TEnterMatings::EnterProgenyClick() {
    auto* pedigree = app().form<TPedigree>();
    // Emptied first, so that nothing of a pedigree shown earlier mixes with the planned pair. The
    // cock then goes to memo2 and the hen to memo3, the sire and dam cells of positions 2 and 3.
    pedigree->CLEAR();
    // The parents' cells as the window's own fill writes a found bird's sire and dam; the fill
    // goes on from there.
    pedigree->memo2->AddLines({Edit1->text()});
    pedigree->memo3->AddLines({Edit2->text()});
    // Works from the parents' cells, so both rings must be in place before it.
    pedigree->FillAncestors();
    pedigree->ShowPlanned();
}
