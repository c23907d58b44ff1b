/*
 * Lets the flyer browse the pairs of a breeding season and add one or two youngsters to the pair
 * on display. The season field feeds the pairs query; its current record, once clicked or stepped
 * to, is copied into m_shown, and that copy drives the youngsters query, Save and Delete. The
 * pairs grid works through a model whose current row is also the query's current record. After the
 * pairs list changes, the code puts the cursor back on the copied pair, copies a new one or drops
 * the copy, so that no action falls on a pair of another season.
 */
#include "TEnterProgeny.h"

#include "Application.h"
#include "BirdRules.h"
#include "BirdSave.h"
#include "BirdWidgets.h"
#include "Connection.h"
#include "Dialogs.h"
#include "EnterMovesFocus.h"
#include "Guarded.h"
#include "Query.h"
#include "QueryModel.h"
#include "RaceFormParts.h"
#include "ScaleAndCentre.h"
#include "SeasonStep.h"
#include "TEnterMatings.h"
#include "TNewColor.h"
#include "TPDJButton.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

const QString PairsSql = QStringLiteral("SELECT * FROM PAIRS\nWHERE SEASON=?\norder by boxno, cock, hen");
// Ends in a newline because openProgeny appends one of the order clauses below straight to it. The
// parameters are the cock's ring, then the hen's.
const QString ProgenySql = QStringLiteral("select * from birds\nwhere sire=? and dam=?\n");
// A clicked pair lists its youngsters by ring year first; a pair shown after a season step or a
// delete lists them by prefix first.
const QString OrderAfterClick = QStringLiteral("order by ringyear, prefix, number");
const QString OrderAfterStep = QStringLiteral("order by prefix,ringyear,number");

// The order must match StatusCodes(), which is read by item index: item 2, STOCK, is saved as
// stStock. A name added or moved here without its code there would store the wrong status.
const QStringList StatusNames{"LOST", "RACING", "STOCK", "SOLD", "N/A", "BORROWED", "UNALLOCATED"};
constexpr int RacingItem = 1;

} // namespace

// The queries must exist before buildUi, which dereferences ADOQuery2 and ADOQuery5 to build the
// two grid models.
TEnterProgeny::TEnterProgeny(Connection& database1, QWidget* parent) : TForm(parent), m_db(database1) {
    Query1 = new Query(m_db, this);
    ADOQuery2 = new Query(m_db, this);
    ADOQuery3 = new Query(m_db, this);
    ADOQuery5 = new Query(m_db, this);
    Query1->setObjectName("Query1");
    ADOQuery2->setObjectName("ADOQuery2");
    ADOQuery3->setObjectName("ADOQuery3");
    ADOQuery5->setObjectName("ADOQuery5");
    buildUi();
    connectSignals();
}

TEnterProgeny::~TEnterProgeny() = default;

const std::vector<int>& TEnterProgeny::StatusCodes() {
    static const std::vector<int> codes{BirdRules::stLost,       BirdRules::stRacing, BirdRules::stStock,
                                        BirdRules::stSold,       BirdRules::stNA,     BirdRules::stBorrowed,
                                        BirdRules::stUnallocated};
    return codes;
}

// ---- building -------------------------------------------------------------------------------

void TEnterProgeny::buildUi() {
    setCaption("Enter Progeny");
    QFont designFont = font();
    designFont.setPointSize(8);
    setFont(designFont);
    resize(632, 446);

    auto label = [this](const char* name, const char* text, int x, int y, int w = 60) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->setGeometry(x, y, w, 15);
        return l;
    };
    auto edit = [this](const char* name, int x, int y, int w, bool upper = true) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setGeometry(x, y, w, 21);
        if (upper)
            BirdWidgets::setUpperCase(e);
        return e;
    };
    auto list = [this](const char* name, int x, int y, int w, bool editable) {
        auto* c = new QComboBox(this);
        c->setObjectName(name);
        c->setGeometry(x, y, w, 21);
        if (editable) {
            BirdWidgets::makeEditable(c);
            BirdWidgets::setUpperCase(c);
        }
        return c;
    };

    label("Label1", "Season", 8, 11, 42); // up to the field: room for the word at every scale
    // Read-only, because the pairs listed belong to this season: typing here would change the text
    // without reloading the list. The step buttons change it and reload. Click focus keeps the
    // field out of the Tab order.
    season = edit("season", 50, 8, 48, false);
    season->setReadOnly(true);
    season->setFocusPolicy(Qt::ClickFocus);
    SpeedButton1 = SeasonStepButton(this, "SpeedButton1", "+", QRect(100, 8, 24, 21));
    SpeedButton2 = SeasonStepButton(this, "SpeedButton2", "--", QRect(126, 8, 24, 21));

    DBGrid1 = RaceFormParts::makeGrid(this, "DBGrid1");
    DBGrid1->setGeometry(8, 36, 412, 140);
    m_pairsModel = new QueryModel(*ADOQuery2, DBGrid1);
    m_pairsModel->setColumns({{"boxno", "boxno", 46},
                              {"COCK", "COCK", 100, "NSW-2024-12345"},
                              {"HEN", "HEN", 100, "NSW-2024-12345"},
                              {"layed", "Layed", 56, "20/12/2006"},
                              {"hatched", "Hatched", 56, "20/12/2006"}});
    m_pairsModel->attachView(DBGrid1);

    label("Label2", "Pair", 426, 39, 48);
    Edit1 = edit("Edit1", 476, 36, 148, false);
    Edit1->setReadOnly(true);
    Edit1->setFocusPolicy(Qt::NoFocus);
    {
        QPalette grey = Edit1->palette();
        grey.setColor(QPalette::Base, clSilver.toQColor());
        Edit1->setPalette(grey);
    }
    label("Label3", "Box No", 426, 67, 48);
    boxno = edit("boxno", 476, 64, 80);
    label("Label4", "Laid", 426, 95, 48);
    Layed = edit("Layed", 476, 92, 80);
    label("Label5", "Hatched", 426, 123, 48);
    Hatched = edit("Hatched", 476, 120, 80);

    label("Label6", "Progeny", 8, 182, 80);
    DBGrid2 = RaceFormParts::makeGrid(this, "DBGrid2");
    DBGrid2->setGeometry(8, 198, 412, 102);
    m_progenyModel = new QueryModel(*ADOQuery5, DBGrid2);
    m_progenyModel->setColumns({{"prefix", "prefix", 50},
                                {"ringyear", "Year", 40},
                                {"number", "number", 66},
                                {"color", "color", 60},
                                {"sex", "sex", 32},
                                {"lostfrom", "Status", 100}});
    m_progenyModel->attachView(DBGrid2);

    // The two youngsters, one row each under the column titles.
    const int titleTop = 308, row1 = 324, row2 = 350;
    label("Label9", "Prefix", 56, titleTop);
    label("Label10", "Year", 118, titleTop);
    label("Label11", "Number", 166, titleTop);
    Label8 = label("Label8", "Color", 240, titleTop);
    Label8->setToolTip("Double-click to add colours");
    label("Label12", "Sex", 350, titleTop);
    label("Label13", "Status", 432, titleTop);
    label("Label14", "Bird 1", 8, row1 + 3, 46);
    label("Label15", "Bird 2", 8, row2 + 3, 46);
    Prefix1 = edit("Prefix1", 56, row1, 58);
    RingYear1 = edit("RingYear1", 118, row1, 44);
    Number1 = edit("Number1", 166, row1, 70);
    Color1 = list("Color1", 240, row1, 106, true);
    Sex1 = list("Sex1", 350, row1, 78, false);
    Status1 = list("Status1", 432, row1, 110, false);
    Prefix2 = edit("Prefix2", 56, row2, 58);
    ringyear2 = edit("ringyear2", 118, row2, 44);
    number2 = edit("number2", 166, row2, 70);
    color2 = list("color2", 240, row2, 106, true);
    sex2 = list("sex2", 350, row2, 78, false);
    status2 = list("status2", 432, row2, 110, false);
    // youngster() stores the item index itself as the sex, so COCK must stay item 0 and HEN item
    // 1.
    for (QComboBox* c : {Sex1, sex2})
        c->addItems({"COCK", "HEN"});
    for (QComboBox* c : {Status1, status2})
        c->addItems(StatusNames);

    label("Label16", "Strain", 8, 381, 46);
    Strain = list("Strain", 56, 378, 180, true);
    label("Label17", "Notes", 240, 381, 40);
    Notes = edit("Notes", 284, 378, 340, false);

    PDJButton5 = RaceFormParts::makeButton(this, "PDJButton5", "Save");
    PDJButton4 = RaceFormParts::makeButton(this, "PDJButton4", "Add New Mating");
    PDJButton6 = RaceFormParts::makeButton(this, "PDJButton6", "Delete Mating");
    PDJButton3 = RaceFormParts::makeButton(this, "PDJButton3", "Print");
    PDJButton1 = RaceFormParts::makeButton(this, "PDJButton1", "Close");
    // Each button is 118 wide and starts 125 after the one before, which leaves gaps of 7. The
    // fifth starts at 8 + 4 * 125 = 508 and ends at 626, inside the form's width of 632.
    int x = 8;
    for (TPDJButton* b : {PDJButton5, PDJButton4, PDJButton6, PDJButton3, PDJButton1}) {
        b->setGeometry(x, 410, 118, 28);
        x += 125;
    }

    // Laid and Hatched come after Strain although they stand higher on the form, so both birds are
    // typed before the dates they share. EnterMovesFocus below takes the same sixteen fields in
    // the same order; change both together or Tab and Enter will move differently.
    setTabOrder(Prefix1, RingYear1);
    setTabOrder(RingYear1, Number1);
    setTabOrder(Number1, Color1);
    setTabOrder(Color1, Sex1);
    setTabOrder(Sex1, Status1);
    setTabOrder(Status1, Prefix2);
    setTabOrder(Prefix2, ringyear2);
    setTabOrder(ringyear2, number2);
    setTabOrder(number2, color2);
    setTabOrder(color2, sex2);
    setTabOrder(sex2, status2);
    setTabOrder(status2, Strain);
    setTabOrder(Strain, Layed);
    setTabOrder(Layed, Hatched);
    setTabOrder(Hatched, Notes);
    EnterMovesFocus({Prefix1, RingYear1, Number1, Color1, Sex1, Status1, Prefix2, ringyear2, number2, color2,
                     sex2, status2, Strain, Layed, Hatched, Notes});
}

void TEnterProgeny::connectSignals() {
    connectHandler(PDJButton5, &QPushButton::clicked, this, &TEnterProgeny::SaveClick);
    connectHandler(PDJButton4, &QPushButton::clicked, this, &TEnterProgeny::OutlookButton6Click);
    connectHandler(PDJButton6, &QPushButton::clicked, this, &TEnterProgeny::PDJButton6Click);
    connectHandler(PDJButton3, &QPushButton::clicked, this, &TEnterProgeny::PDJButton3Click);
    connectHandler(PDJButton1, &QPushButton::clicked, this, &TEnterProgeny::OKButtonClick);
    connectHandler(SpeedButton1, &QPushButton::clicked, this, &TEnterProgeny::SpeedButton1Click);
    connectHandler(SpeedButton2, &QPushButton::clicked, this, &TEnterProgeny::SpeedButton2Click);
    connectHandler(DBGrid1, &QTableView::clicked, this, &TEnterProgeny::DBGrid1CellClick);
    // QLabel has no double-click signal and QLineEdit has none for gaining focus, so these go
    // through helpers instead of connectHandler.
    BirdWidgets::onDoubleClick(Label8, [this] { ColorDblClick(); });
    BirdWidgets::onExit(RingYear1, [this] { RingYear1Exit(); });
    RaceFormParts::onEnter(Hatched, [this] { HatchedEnter(); });
}

void TEnterProgeny::FormCreate() {
    ScaleAndCentre(this);
}

// ---- showing --------------------------------------------------------------------------------

void TEnterProgeny::fillLists() {
    // Cleared first because the lists are filled again at each FormShow and would otherwise double
    // up.
    Color1->clear();
    ADOQuery3->Close();
    ADOQuery3->setSQL("SELECT COLOR FROM COLOR");
    ADOQuery3->Open();
    for (; !ADOQuery3->Eof(); ADOQuery3->Next())
        Color1->addItem(ADOQuery3->Fields(0).AsString());
    ADOQuery3->Close();
    color2->clear();
    // Both youngsters choose from the same colours, so the second list is copied from the first
    // without another query.
    color2->addItems(BirdWidgets::items(Color1));

    Strain->clear();
    ADOQuery3->setSQL("SELECT distinct strain FROM birds");
    ADOQuery3->Open();
    for (; !ADOQuery3->Eof(); ADOQuery3->Next()) {
        const QString s = ADOQuery3->Fields(0).AsString();
        // Birds without a strain give a blank row in the distinct list, which would be a useless
        // item.
        if (!s.isEmpty())
            Strain->addItem(s);
    }
    ADOQuery3->Close();
}

// The youngsters' fields as after a save: empty, no colour, sex or strain, RACING.
void TEnterProgeny::resetYoungsters() {
    // Prefixes and ring years are left alone, so the next youngsters can be entered under the same
    // ones. FormShow clears those itself.
    for (QLineEdit* e : {Number1, number2, Notes, Layed, Hatched})
        e->clear();
    for (QComboBox* c : {Color1, color2, Strain}) {
        // These lists are editable and can hold typed text that matches no item, so the text is
        // emptied as well as the selection.
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    Sex1->setCurrentIndex(-1);
    sex2->setCurrentIndex(-1);
    Status1->setCurrentIndex(RacingItem);
    status2->setCurrentIndex(RacingItem);
}

// resetYoungsters must follow fillLists, because a combo box selects its first item when an empty
// list is filled. The season must be set before openPairs, which reads it. The pairs are listed
// but none is shown yet: m_shown stays empty and the youngsters query closed until a click, a step
// or a delete.
void TEnterProgeny::FormShow() {
    RaceFormParts::fitRows(DBGrid1);
    RaceFormParts::fitRows(DBGrid2);
    fillLists();
    for (QLineEdit* e : {Edit1, boxno, Prefix1, RingYear1, Prefix2, ringyear2})
        e->clear();
    resetYoungsters();
    m_shown.reset();
    season->setText(BirdRules::defaultSeason());
    ADOQuery5->Close();
    openPairs();
    Prefix1->setFocus();
}

void TEnterProgeny::FormClose() {
    Query1->Close();
    ADOQuery2->Close();
    ADOQuery3->Close();
    ADOQuery5->Close();
}

// Reloads the list only. m_shown still holds the earlier pair afterwards, so the caller has to
// reset or replace it.
void TEnterProgeny::openPairs() {
    ADOQuery2->Close();
    ADOQuery2->setSQL(PairsSql);
    ADOQuery2->setParams({season->text()});
    ADOQuery2->Open();
}

// ---- the pair shown ---------------------------------------------------------------------------

void TEnterProgeny::showCurrentPair(bool afterClick) {
    // With no record to show, m_shown and the fields keep what they had; only the focus moves. A
    // caller that has emptied the list must therefore reset m_shown itself, as seasonStep does.
    if (ADOQuery2->Active() && !ADOQuery2->IsEmpty()) {
        auto text = [this](const char* f) { return ADOQuery2->FieldByName(f).AsString(); };
        // A copy, not a reference to the record, so it survives cursor moves and requeries. The
        // row id identifies the pair later; the two rings find and label its youngsters.
        m_shown = Breeding::Pair{ADOQuery2->RowId(), text("season"), text("COCK"), text("HEN")};
        BirdWidgets::showValue(Edit1, m_shown->display());
        boxno->setText(text("boxno"));
        Layed->setText(text("layed"));
        Hatched->setText(text("hatched"));
        openProgeny(afterClick ? OrderAfterClick : OrderAfterStep);
    }
    Prefix1->setFocus();
}

void TEnterProgeny::openProgeny(const QString& order) {
    // Needs a pair in m_shown, which is dereferenced unchecked; showCurrentPair sets it just
    // before the call.
    m_progenyOrder = order;
    ADOQuery5->Close();
    ADOQuery5->setSQL(ProgenySql + order);
    ADOQuery5->setParams({m_shown->cock, m_shown->hen});
    ADOQuery5->Open();
}

// Compares row ids, not row numbers, because a requery can move the pair: the list is sorted by
// box number, and Save may just have changed that. Each step moves the query's record too, which
// is why RowId() can be read after setCurrentRow. If the pair is not found, the cursor goes to the
// first row while m_shown stays as it was.
void TEnterProgeny::returnToPairShown() {
    if (!m_shown || !ADOQuery2->Active())
        return;
    for (int row = 0; row < ADOQuery2->RecordCount(); ++row) {
        m_pairsModel->setCurrentRow(row);
        if (ADOQuery2->RowId() == m_shown->rowId)
            return;
    }
    m_pairsModel->setCurrentRow(0);
}

// The row is made current before showCurrentPair, which reads the query's current record. An
// invalid index shows the record that is already current.
void TEnterProgeny::DBGrid1CellClick(const QModelIndex& cell) {
    if (cell.isValid())
        m_pairsModel->setCurrentRow(cell.row());
    showCurrentPair(true);
}

// The youngsters query is closed before the new list is checked, so an empty season does not go on
// listing the former pair's birds. Unlike FormShow, a step to a season with pairs shows one at
// once.
void TEnterProgeny::seasonStep(int step) {
    SeasonStep(season, step, [this] {
        openPairs();
        ADOQuery5->Close();
        if (ADOQuery2->IsEmpty()) {
            // The display keeps the pair, but it is not listed here: nothing may act on it.
            m_shown.reset();
            return;
        }
        showCurrentPair(false);
    });
}

void TEnterProgeny::SpeedButton1Click() {
    seasonStep(+1);
}

void TEnterProgeny::SpeedButton2Click() {
    seasonStep(-1);
}

// ---- fields ---------------------------------------------------------------------------------

void TEnterProgeny::RingYear1Exit() {
    // Runs each time the first ring year is left and replaces whatever the second row held, so a
    // differing prefix or year for Bird 2 has to be typed after this.
    Prefix2->setText(Prefix1->text());
    ringyear2->setText(RingYear1->text());
}

void TEnterProgeny::HatchedEnter() {
    // Proposes a date only when there is a laid date to work from and no hatched date yet, so a
    // date already entered is kept.
    if (!Layed->text().isEmpty() && Hatched->text().isEmpty())
        Hatched->setText(Breeding::hatchedFromLaid(Layed->text()));
}

void TEnterProgeny::ColorDblClick() {
    app().form<TNewColor>()->ShowModal();
}

// ---- Save -----------------------------------------------------------------------------------

QString TEnterProgeny::flyerName() {
    // Gives an empty name when params has no row, so a save can still go ahead, with a blank
    // breeder.
    Query1->Close();
    Query1->setSQL("select * from params;");
    Query1->Open();
    const QString name = Query1->IsEmpty() ? QString() : Query1->FieldByName("NAME").AsString();
    Query1->Close();
    return name;
}

// The arguments are what differs between the two birds. Parents, dates, strain and notes come from
// the shared fields, so both get the same. Needs a pair in m_shown, which SaveClick checks first.
BirdRecord TEnterProgeny::youngster(QLineEdit* prefix, QLineEdit* ringYear, QLineEdit* number,
                                    QComboBox* colour, QComboBox* sex, QComboBox* status,
                                    const QString& breeder) const {
    BirdRecord b;
    b.prefix = prefix->text();
    b.ringYear = ringYear->text();
    b.number = number->text();
    b.color = colour->currentText();
    b.sexIndex = sex->currentIndex(); // COCK 0, HEN 1, none "U"
    // Index -1 means nothing is selected and must not reach at(), which would throw. Otherwise the
    // item number picks the code, for example 1 gives stRacing.
    b.statusIndex = status->currentIndex() < 0 ? BirdRules::stNone : StatusCodes().at(status->currentIndex());
    b.sireRing = m_shown->cock;
    b.damRing = m_shown->hen;
    b.layed = Layed->text();
    b.hatched = Hatched->text();
    b.strain = Strain->currentText();
    b.notes = Notes->text();
    b.breeder = breeder;
    return b;
}

void TEnterProgeny::SaveClick() {
    const QString breeder = flyerName();
    // The display can still name a pair after a step to an empty season, so its text alone is not
    // enough: m_shown and the list are tested as well.
    if (!m_shown || Edit1->text().isEmpty() || !ADOQuery2->Active() || ADOQuery2->IsEmpty()) {
        Dialogs::instance().messageDlg("You must select a pair of pigeons before their progeny can be saved!",
                                       MsgType::Warning, mbOK);
        return;
    }
    // The first ring number decides what Save does. Left empty, only the pair's own dates and box
    // number are written, without a question; filled in, youngsters are added after a Yes.
    if (Number1->text().isEmpty()) {
        Breeding::updatePair(m_db, m_shown->rowId, Layed->text(), Hatched->text(), boxno->text());
        ADOQuery2->Requery();
    } else if (Dialogs::instance().messageDlg("\r\nDo you want to save this entry? ", MsgType::Information,
                                              mbYesNo) == mrYes) {
        std::vector<BirdRecord> birds{youngster(Prefix1, RingYear1, Number1, Color1, Sex1, Status1, breeder)};
        // The second bird joins only when it has a number, so the list holds one or two records.
        if (!number2->text().isEmpty())
            birds.push_back(youngster(Prefix2, ringyear2, number2, color2, sex2, status2, breeder));
        // The whole list is tested before anything is written, so one refused ring stops both
        // birds. The fields then keep their contents, ready for correction.
        if (const auto ring = Breeding::refusedRing(m_db, birds)) {
            BirdSave::warnRingTaken(*ring);
        } else {
            Breeding::saveYoungsters(m_db, birds, season->text());
            ADOQuery5->Requery();
            resetYoungsters();
            Prefix1->setFocus();
        }
    }
    // Reached after No and after a refused ring too. The requery above or a move in the grid may
    // have left the cursor on another pair.
    returnToPairShown();
    Query1->Close();
    ADOQuery3->Close();
}

// ---- pairs ----------------------------------------------------------------------------------

void TEnterProgeny::PDJButton6Click() {
    if (!m_shown)
        return;
    if (Dialogs::instance().messageDlg("Are you sure you want to delete this pair?", MsgType::Information,
                                       mbYesNo) != mrYes)
        return;
    // The pair goes by the copy in m_shown, not by the grid's cursor. The copy is dropped right
    // after, so if the list is now empty, Save and Delete find no pair to act on.
    Breeding::deletePair(m_db, *m_shown);
    m_shown.reset();
    ADOQuery2->Requery();
    if (!ADOQuery2->IsEmpty())
        showCurrentPair(false);
    Prefix1->setFocus();
}

void TEnterProgeny::OutlookButton6Click() {
    // The flag keeps its value between calls, so a true left by an earlier Cancel would suppress
    // the refresh after a pair was added.
    MatingCancelled = false;
    app().form<TEnterMatings>()->ShowModal();
    if (!MatingCancelled) {
        ADOQuery2->Requery();
        // The new mating appears in the list but is not shown by itself: the cursor returns to the
        // former pair, or stays where the requery left it if none was shown.
        returnToPairShown();
    }
}

void TEnterProgeny::PDJButton3Click() {
    app().form(QStringLiteral("ProgenyPRT"))->ShowModal();
}

void TEnterProgeny::OKButtonClick() {
    ADOQuery2->Close();
    Query1->Close();
    Close();
}
