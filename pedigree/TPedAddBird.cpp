/*
 * Edits one bird found by the three parts of its ring, or adds it when the ring is new. FormShow
 * fills the lists and then runs RingNoExit, the lookup that loads the edits and sets AddBirdMode,
 * m_loadedRowId and m_lookedUpRing together. Continue compares the ring now typed with
 * m_lookedUpRing, and only when the details belong to that ring does it hand record() to
 * BirdSave::run. The List buttons fill the sire and dam edits from a modal bird list. Query1 stays
 * open on the bird found until the next lookup, a finished Continue or the close.
 */
#include "TPedAddBird.h"

#include "Application.h"
#include "BirdRules.h"
#include "BirdSave.h"
#include "BirdStore.h"
#include "BirdWidgets.h"
#include "EnterMovesFocus.h"
#include "ExtractWord.h"
#include "Guarded.h"
#include "Query.h"
#include "ScaleAndCentre.h"
#include "TEditPigeon.h"
#include "TPDJButton.h"
#include "Tbirdlist.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Shared by RingNoExit and ringInBirds, so that both mean the same by an exact match. The
// parameters are bound in the order prefix, year, number.
const QString LookupSql = QStringLiteral("SELECT * FROM BIRDS\nWHERE PREFIX=? AND ringYEAR=? AND NUMBER=?;");
// The codes 0 to 7, the ones a pedigree's bird is entered with.
const QStringList StatusNames{"LOST", "RACING", "STOCK", "SOLD", "N/A", "BORROWED", "DEAD", "INJURED"};
// Must equal the length of StatusNames: list indexes 0 to 7 are the codes themselves, and index 8
// is the place of the one extra item showStatus may add.
constexpr int OfferedCodes = 8;
// The index of UNKNOWN in the order buildUi adds the items: COCK 0, HEN 1, UNKNOWN 2.
constexpr int SexUnknown = 2;

} // namespace

TPedAddBird::TPedAddBird(Connection& db, QWidget* parent) : TForm(parent), m_db(db) {
    Query1 = new Query(db, this);
    ADOQuery1 = new Query(db, this);
    buildUi();
    connectSignals();
}

// ---- building -------------------------------------------------------------------------------

void TPedAddBird::buildUi() {
    setCaption(QStringLiteral("Add/Edit Pigeon"));
    QFont designFont = font();
    designFont.setPointSize(8);
    setFont(designFont);
    resize(470, 390);

    // Upper case is chosen edit by edit: ring parts and dates take it, while breeder and bird name
    // keep the case they are typed in.
    auto edit = [this](const char* name, bool upper) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        if (upper)
            BirdWidgets::setUpperCase(e);
        return e;
    };
    // These lists are editable, so a colour or strain that is not listed can still be typed;
    // record() therefore reads their text.
    auto combo = [this](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        BirdWidgets::makeEditable(c);
        BirdWidgets::setUpperCase(c);
        return c;
    };
    auto label = [this](const char* text) { return new QLabel(QString::fromLatin1(text), this); };

    // Created in tab order.
    Prefix = edit("Prefix", true);
    RingYear = edit("RingYear", true);
    RingNo = edit("RingNo", true);
    Color = combo("Color");
    Sex = combo("Sex");
    Sex->addItems({"COCK", "HEN", "UNKNOWN"});
    // Not made editable, unlike the other lists: the current index alone then tells the status,
    // which StatusCode() depends on.
    Status = new QComboBox(this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->addItems(StatusNames);
    Strain = combo("Strain");
    breeder = edit("breeder", false);
    birdname = edit("birdname", false);
    Layed = edit("Layed", true);
    Hatched = edit("Hatched", true);
    sire1 = edit("sire1", true);
    sire2 = edit("sire2", true);
    sire3 = edit("sire3", true);
    // Made between the sire and dam edits to take its place in the tab order there.
    SpeedButton2 = new QPushButton(QStringLiteral("List"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    dam1 = edit("dam1", true);
    dam2 = edit("dam2", true);
    dam3 = edit("dam3", true);
    SpeedButton3 = new QPushButton(QStringLiteral("List"), this);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    for (QPushButton* b : {SpeedButton2, SpeedButton3})
        b->setFixedWidth(40);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    notesPed = new QPlainTextEdit(this);
    notesPed->setObjectName(QStringLiteral("notesPed"));
    shortpednotes = new QLineEdit(this);
    shortpednotes->setObjectName(QStringLiteral("shortpednotes"));
    Notes = new QPlainTextEdit(this);
    Notes->setObjectName(QStringLiteral("Notes"));
    // The one-line edit needs a page of its own with a stretch below it; as the tab page itself it
    // would be given the whole page area.
    auto* shortPage = new QWidget(this);
    auto* shortLayout = new QVBoxLayout(shortPage);
    shortLayout->addWidget(shortpednotes);
    shortLayout->addStretch();
    PageControl1->addTab(notesPed, QStringLiteral("Pedigree Notes"));
    PageControl1->addTab(shortPage, QStringLiteral("Short Pedigree Notes(5th Gen)"));
    PageControl1->addTab(Notes, QStringLiteral("General Notes"));

    PDJButton6 = new TPDJButton(QStringLiteral("Continue"), this);
    PDJButton6->setObjectName(QStringLiteral("PDJButton6"));
    PDJButton7 = new TPDJButton(QStringLiteral("Cancel"), this);
    PDJButton7->setObjectName(QStringLiteral("PDJButton7"));

    auto* g = new QGridLayout;
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    // The next free grid row. The last widget of a row advances it, and parentRow captures it by
    // reference, so rows can be inserted without renumbering.
    int r = 0;
    auto* ring = new QHBoxLayout;
    ring->addWidget(label("Prefix "));
    ring->addWidget(Prefix, 2);
    ring->addWidget(label("Year "));
    ring->addWidget(RingYear, 1);
    ring->addWidget(label("Number "));
    ring->addWidget(RingNo, 2);
    g->addLayout(ring, r++, 0, 1, 4);
    g->addWidget(label("Color"), r, 0);
    g->addWidget(Color, r, 1);
    g->addWidget(label("Sex"), r, 2);
    g->addWidget(Sex, r++, 3);
    g->addWidget(label("Status"), r, 0);
    g->addWidget(Status, r, 1);
    g->addWidget(label("Strain"), r, 2);
    g->addWidget(Strain, r++, 3);
    g->addWidget(label("Breeder "), r, 0);
    g->addWidget(breeder, r, 1);
    g->addWidget(label("Bird Name "), r, 2);
    g->addWidget(birdname, r++, 3);
    g->addWidget(label("Laid"), r, 0);
    g->addWidget(Layed, r, 1);
    g->addWidget(label("Hatched "), r, 2);
    g->addWidget(Hatched, r++, 3);
    auto parentRow = [&](const char* caption, QLineEdit* a, QLineEdit* b, QLineEdit* c, QPushButton* list) {
        auto* h = new QHBoxLayout;
        h->addWidget(a, 2);
        h->addWidget(b, 1);
        h->addWidget(c, 2);
        h->addWidget(list);
        g->addWidget(label(caption), r, 0);
        g->addLayout(h, r++, 1, 1, 3);
    };
    parentRow("Sire ", sire1, sire2, sire3, SpeedButton2);
    parentRow("Dam ", dam1, dam2, dam3, SpeedButton3);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(PDJButton6);
    buttons->addWidget(PDJButton7);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(8, 8, 8, 8);
    main->addLayout(g);
    // The stretch factor gives the notes the spare height when the window grows.
    main->addWidget(PageControl1, 1);
    main->addLayout(buttons);

    // The List buttons and the notes are left out of this chain, although Tab reaches them.
    EnterMovesFocus({Prefix, RingYear, RingNo, Color, Sex, Status, Strain, breeder, birdname, Layed, Hatched,
                     sire1, sire2, sire3, dam1, dam2, dam3});
}

void TPedAddBird::connectSignals() {
    // Only leaving RingNo starts a lookup. A change to Prefix or RingYear alone is caught by
    // Continue, which compares the whole ring with m_lookedUpRing.
    BirdWidgets::onExit(RingNo, [this] { RingNoExit(); });
    connectHandler(PDJButton6, &QPushButton::clicked, this, &TPedAddBird::PDJButton6Click);
    connectHandler(PDJButton7, &QPushButton::clicked, this, &TPedAddBird::PDJButton7Click);
    connectHandler(SpeedButton2, &QPushButton::clicked, this, &TPedAddBird::SpeedButton2Click);
    connectHandler(SpeedButton3, &QPushButton::clicked, this, &TPedAddBird::SpeedButton3Click);
}

// ---- showing and closing --------------------------------------------------------------------

void TPedAddBird::FormCreate() {
    ScaleAndCentre(this);
}

// The order matters: fillLists clears Color and Strain, so the lookup must follow it or the bird's
// own values would be wiped. The lookup works on the ring the caller has already put into the
// edits. SavedAlong is reset first so that an earlier show's result cannot be read as this one's.
void TPedAddBird::FormShow() {
    SavedAlong = false;
    PageControl1->setCurrentIndex(0);
    fillLists();
    RingNoExit();
    Prefix->setFocus();
}

void TPedAddBird::FormClose() {
    Query1->Close();
    ADOQuery1->Close();
}

// Read again at each show, so colours and strains stored since the last one are offered. Colours
// keep the order of the query; strains go through addSorted, and empty ones are skipped.
void TPedAddBird::fillLists() {
    Color->clear();
    ADOQuery1->Close();
    ADOQuery1->setSQL(QStringLiteral("SELECT COLOR FROM COLOR"));
    ADOQuery1->Open();
    for (; !ADOQuery1->Eof(); ADOQuery1->Next())
        Color->addItem(ADOQuery1->Fields(0).AsString());
    ADOQuery1->Close();

    Strain->clear();
    ADOQuery1->setSQL(QStringLiteral("SELECT distinct strain FROM birds"));
    ADOQuery1->Open();
    for (; !ADOQuery1->Eof(); ADOQuery1->Next()) {
        const QString s = ADOQuery1->Fields(0).AsString();
        if (!s.isEmpty())
            BirdWidgets::addSorted(Strain, s);
    }
    ADOQuery1->Close();
}

// ---- the lookup -----------------------------------------------------------------------------

QString TPedAddBird::typedRing() const {
    // The form in which m_lookedUpRing is kept as well, so the two can be compared directly.
    return BirdRules::ringText(Prefix->text(), RingYear->text(), RingNo->text());
}

// Leaves the ring edits alone, since they hold the ring just typed, and Sex and Status too, which
// RingNoExit sets itself for a new bird.
void TPedAddBird::clearDetails() {
    for (QComboBox* c : {Color, Strain}) {
        c->setCurrentIndex(-1);
        c->setEditText({});
    }
    for (QLineEdit* e :
         {breeder, birdname, sire1, sire2, sire3, dam1, dam2, dam3, Layed, Hatched, shortpednotes})
        e->clear();
    Notes->clear();
    notesPed->clear();
}

// Selects the stored status. For example, code 9 is added as item 8 and kept in m_extraCode, so
// StatusCode() gives back 9 and not 8.
void TPedAddBird::showStatus(const QString& stored) {
    // Drops the item an earlier bird needed. There is at most one, because each call removes it
    // before it can add another.
    if (Status->count() > OfferedCodes)
        Status->removeItem(OfferedCodes);
    m_extraCode = -1;
    // Anything but "Lo" or a whole number selects no item: the load goes on.
    const int code = BirdRules::statusIndexOf(stored);
    // A negative code takes this way too and leaves the list without a selection.
    if (code < OfferedCodes) {
        Status->setCurrentIndex(code);
        return;
    }
    // A code the list does not offer is kept: shown by its own name and saved as it was.
    QString name = BirdRules::registerStatusNames().value(code);
    // A query of its own: RingNoExit has Query1 open on the bird and reads more of its fields
    // after this call.
    Query names(m_db);
    names.setSQL(QStringLiteral("select status from birdstat where xkey = ?"));
    // Keys in birdstat are one above the codes: code 9 is looked up as xkey 10. A missing row or
    // an empty name leaves the register's name in place.
    names.setParams({code + 1});
    names.Open();
    if (!names.IsEmpty() && !names.Fields(0).AsString().isEmpty())
        name = names.Fields(0).AsString();
    Status->addItem(name);
    m_extraCode = code;
    Status->setCurrentIndex(OfferedCodes);
}

// Index 3 gives code 3, index 8 gives the loaded code, and no selection gives -1.
int TPedAddBird::StatusCode() const {
    const int index = Status->currentIndex();
    return index == OfferedCodes ? m_extraCode : index;
}

// Replaces what the dialog shows by the bird of the typed ring. Details typed but not saved are
// lost here, which is why Continue avoids this call for a new bird whose ring is free.
void TPedAddBird::RingNoExit() {
    Query1->Close();
    const QString p = Prefix->text(), y = RingYear->text(), n = RingNo->text();
    // An empty cell's ring (three empty parts) stands for no bird, whatever rows have empty rings.
    if (!(p.isEmpty() && y.isEmpty() && n.isEmpty())) {
        Query1->setSQL(LookupSql);
        Query1->setParams({p, y, n});
        Query1->Open();
        // A ring an older loft stored with pasted controls or decomposed, as typed.
        if (Query1->IsEmpty()) {
            // Tried only after the exact match fails. The row is then read again by its rowid, so
            // the code below finds the same columns in Query1 either way.
            if (const auto row = BirdStore::storedRingRow(m_db, p, y, n, std::nullopt, Qt::CaseInsensitive)) {
                Query1->Close();
                Query1->setSQL(QStringLiteral("SELECT * FROM BIRDS WHERE rowid = ?"));
                Query1->setParams({*row});
                Query1->Open();
            }
        }
    }
    // Query1 is not active when the ring was empty, as it was closed above and not opened again;
    // that is tested before the result is asked for.
    if (!Query1->Active() || Query1->IsEmpty()) {
        Query1->Close();
        clearDetails();
        Sex->setCurrentIndex(SexUnknown);
        // Goes through showStatus and not straight to the list, so that a ninth item left by the
        // bird shown before is removed.
        showStatus(QString::number(BirdRules::stNA));
        AddBirdMode = 1;
        m_loadedRowId.reset();
    } else {
        auto text = [this](const char* field) {
            return Query1->FieldByName(QString::fromLatin1(field)).AsString();
        };
        // The row's own spelling replaces the typed one, since the second search ignores case and
        // may have matched a ring written differently.
        Prefix->setText(text("prefix"));
        RingYear->setText(text("ringyear"));
        RingNo->setText(text("number"));
        BirdWidgets::showValue(Color, text("color"));
        Sex->setCurrentIndex(BirdRules::sexIndexOf(text("sex")));
        BirdWidgets::showValue(Strain, text("strain"));
        showStatus(text("status"));
        Notes->setPlainText(text("notes"));
        notesPed->setPlainText(text("notesped"));
        BirdWidgets::showValue(shortpednotes, text("shortpednotes"));
        BirdWidgets::showValue(breeder, text("breeder"));
        BirdWidgets::showValue(birdname, text("birdname"));
        // A parent is stored as one text and split at RingDelims into its three edits.
        const QString sire = text("sire"), dam = text("dam");
        sire1->setText(ExtractWord(1, sire, RingDelims));
        sire2->setText(ExtractWord(2, sire, RingDelims));
        sire3->setText(ExtractWord(3, sire, RingDelims));
        dam1->setText(ExtractWord(1, dam, RingDelims));
        dam2->setText(ExtractWord(2, dam, RingDelims));
        dam3->setText(ExtractWord(3, dam, RingDelims));
        Layed->setText(text("Layed"));
        Hatched->setText(text("Hatched"));
        AddBirdMode = 2;
        // Taken while Query1 is on the row. It lets Continue address this very row rather than
        // search by ring again.
        m_loadedRowId = Query1->RowId();
    }
    // Must come last: the ring edits may just have been rewritten, and the ring as typed before
    // would make the next Continue look it up again.
    m_lookedUpRing = typedRing();
}

// Makes the same two searches as RingNoExit but with a local query, so Query1 and the details on
// screen stay untouched.
bool TPedAddBird::ringInBirds(const QString& prefix, const QString& ringYear, const QString& number) {
    Query q(m_db);
    q.setSQL(LookupSql);
    q.setParams({prefix, ringYear, number});
    q.Open();
    return !q.IsEmpty() ||
           BirdStore::storedRingRow(m_db, prefix, ringYear, number, std::nullopt, Qt::CaseInsensitive);
}

// ---- Continue and Cancel --------------------------------------------------------------------

BirdRecord TPedAddBird::record() const {
    BirdRecord b;
    b.prefix = Prefix->text();
    b.ringYear = RingYear->text();
    b.number = RingNo->text();
    b.color = Color->currentText();
    // Sex is editable, and text typed into such a list need not agree with its current index, so
    // the index is asked of BirdWidgets.
    b.sexIndex = BirdWidgets::itemIndex(Sex);
    // The list's index would turn a loaded code 9 into 8.
    b.statusIndex = StatusCode();
    b.strain = Strain->currentText();
    b.breeder = breeder->text();
    b.birdName = birdname->text();
    b.sire1 = sire1->text();
    b.sire2 = sire2->text();
    b.sire3 = sire3->text();
    b.dam1 = dam1->text();
    b.dam2 = dam2->text();
    b.dam3 = dam3->text();
    b.layed = Layed->text();
    b.hatched = Hatched->text();
    b.notes = Notes->toPlainText();
    b.notesPed = notesPed->toPlainText();
    b.shortPedNotes = shortpednotes->text();
    return b;
}

// Closes the dialog only when the bird was saved or Prefix is empty. Otherwise it shows another
// bird and stays open, and a further press saves what is then shown.
void TPedAddBird::PDJButton6Click() {
    // Counts as an empty cell: the result is mrOk with nothing written, AlongWithSave does not run
    // and SavedAlong stays false.
    if (Prefix->text().isEmpty()) {
        Query1->Close();
        setModalResult(mrOk);
        return;
    }
    // A ring typed since the last lookup: a new bird keeps it when no bird holds it; otherwise the
    // bird of that ring is shown first, so no details go under another ring.
    if (typedRing() != m_lookedUpRing) {
        // With a found bird on screen, another ring always leads to a lookup, so this dialog does
        // not give an existing bird a new ring. With a new bird, a free ring is simply taken over,
        // because RingNoExit would clear the details already typed.
        if (AddBirdMode != 1 || ringInBirds(Prefix->text(), RingYear->text(), RingNo->text())) {
            RingNoExit();
            return;
        }
        m_lookedUpRing = typedRing();
    }
    // No key means a new row; with a key the bird shown is written back to its own row.
    const auto key = AddBirdMode == 2 ? m_loadedRowId : std::nullopt;
    const auto saved = BirdSave::run(m_db, record(), key, SaveStyle::pedigreeDialog(), AlongWithSave);
    if (saved.outcome != BirdSave::Outcome::Saved) {
        // Another row holds the ring after all: show that bird rather than add a second one.
        RingNoExit();
        return;
    }
    // True only when the caller had set a function to run; a plain save leaves it false.
    SavedAlong = bool(AlongWithSave);
    Query1->Close();
    setModalResult(mrOk);
}

void TPedAddBird::PDJButton7Click() {
    Cancelled = true;
    setModalResult(mrCancel);
}

// ---- parents --------------------------------------------------------------------------------

void TPedAddBird::pickParent(const QString& sex, QLineEdit* p1, QLineEdit* p2, QLineEdit* p3) {
    // The list window is shared, so its flag, query and PickSex are set anew before each show. The
    // row its query stands on afterwards is the parent chosen.
    auto* picker = app().form<Tbirdlist>();
    picker->Cancelled = false;
    picker->Query1->Close();
    picker->Query1->setSQL(
        QStringLiteral("select * from birds where sex=?\norder by prefix, ringyear, number"));
    picker->Query1->setParams({sex});
    picker->Query1->Open();
    app().form<TEditPigeon>()->PickSex = sex;
    picker->ShowModal();
    // After a cancel or with an empty list the three edits keep what they held.
    if (!picker->Cancelled && picker->Query1->Active() && !picker->Query1->IsEmpty()) {
        p1->setText(picker->Query1->FieldByName(QStringLiteral("prefix")).AsString());
        p2->setText(picker->Query1->FieldByName(QStringLiteral("ringyear")).AsString());
        p3->setText(picker->Query1->FieldByName(QStringLiteral("number")).AsString());
    }
    picker->Query1->Close();
}

void TPedAddBird::SpeedButton2Click() {
    // The letter is the sex code stored in BIRDS: C for the sire here, H for the dam below.
    pickParent(QStringLiteral("C"), sire1, sire2, sire3);
}

void TPedAddBird::SpeedButton3Click() {
    pickParent(QStringLiteral("H"), dam1, dam2, dam3);
}
