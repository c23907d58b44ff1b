/*
 * Runs the window in which a bird is found in a list, shown, edited, saved and deleted. Query1
 * holds the list; fillRecord copies its current row into the controls, and record() gathers the
 * controls again for NotesExit to save. EditMode and m_loadedRowId decide what a save does: in
 * mode 2 it passes on the row id of the loaded bird, in mode 1 it passes none. GotoPrefix,
 * GotoRingYear and GotoNumber carry a ring across a refresh of the list, which loses the cursor's
 * place, and into FormShow, which opens on that bird when they are set.
 */
#include "TEditPigeon.h"

#include "Application.h"
#include "BirdPicture.h"
#include "BirdRules.h"
#include "BirdSave.h"
#include "BirdStore.h"
#include "BirdWidgets.h"
#include "CompactTabs.h"
#include "Dialogs.h"
#include "EnterMovesFocus.h"
#include "ExtractWord.h"
#include "FileOps.h"
#include "Guarded.h"
#include "Query.h"
#include "QueryModel.h"
#include "ScaleAndCentre.h"

#include "TEditAlign.h"
#include "TNewColor.h"
#include "TPDJButton.h"
#include "TRadioGroup.h"
#include "Tbirdlist.h"
#include "Tfilter.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Each entry pairs a description with its patterns, and ";;" parts the entries. The last one
// admits files of any extension, so it is the loading in insertPicture that decides whether a file
// is taken.
const QString PictureFilter = QStringLiteral(
    "All pictures (*.jpg *.jpeg *.bmp *.gif *.png *.ico *.wmf *.emf);;JPEG Image File (*.jpg *.jpeg);;"
    "Bitmaps (*.bmp);;GIF Image (*.gif);;PNG Image (*.png);;Icons (*.ico);;All files (*)");

// True for an empty reference and for the NoPicture marker in any letter case, so neither gets as
// far as the file check in fillRecord.
bool isNoPicture(const QString& path) {
    return path.isEmpty() || path.compare(NoPicture, Qt::CaseInsensitive) == 0;
}

// The hourglass while a bird loads; the default cursor again however the loading ends.
class WaitCursor {
public:
    // Qt keeps override cursors on a stack, so each one set here needs exactly the one restore in
    // the destructor; a nested WaitCursor leaves the outer hourglass standing.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

TEditPigeon::TEditPigeon(Connection& db, QWidget* parent) : TForm(parent), m_db(db) {
    // The queries come before buildUi, since the list's model is bound to Query1 there, and
    // connectSignals comes last, since it needs the controls that buildUi makes.
    Query1 = new Query(db, this);
    Query2 = new Query(db, this);
    ADOQuery1 = new Query(db, this);
    ADOQuery2 = new Query(db, this);
    ADOQuery3 = new Query(db, this);
    ADOQuery4 = new Query(db, this);
    ADOQuery10 = new Query(db, this);
    ADOQuery20 = new Query(db, this);
    ADOQuery21 = new Query(db, this);
    buildUi();
    connectSignals();
}

// ---- building -------------------------------------------------------------------------------

void TEditPigeon::buildUi() {
    setCaption("Pigeon Details");
    // The design size and font, which ScaleAndCentre scales for the screen.
    QFont designFont = font();
    designFont.setPointSize(8);
    setFont(designFont);
    resize(632, 446);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    // All five page names stay in sight: the page control asks for their room.
    PageControl1->setUsesScrollButtons(false);
    // Other methods know a page by its TabSheet pointer and not by its index, so the order of the
    // tabs below can change without touching LoadCurrentBird or showDetailsPage.
    TabSheet1 = buildDetailsPage();
    TabSheet4 = buildRacingPage();
    TabSheet5 = buildBreedingPage();
    TabSheet7 = buildStatisticsPage();
    TabSheet2 = buildPicturesPage();
    PageControl1->addTab(TabSheet1, "Bird Details");
    PageControl1->addTab(TabSheet4, "Racing Record");
    PageControl1->addTab(TabSheet5, "Breeding Record");
    PageControl1->addTab(TabSheet7, "Stock Statistics");
    PageControl1->addTab(TabSheet2, "Pictures");
    CompactTabs(PageControl1);

    auto makeButton = [this](const char* name, const QString& caption) {
        auto* b = new TPDJButton(caption, this);
        b->setObjectName(name);
        return b;
    };
    PDJButton1 = makeButton("PDJButton1", "Close");
    PDJButton3 = makeButton("PDJButton3", "Print");
    PDJButton4 = makeButton("PDJButton4", "Pedigree");
    PDJButton5 = makeButton("PDJButton5", "Save");
    PDJButton6 = makeButton("PDJButton6", "Delete");
    PDJButton7 = makeButton("PDJButton7", "New");
    buildMemos();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PDJButton7);
    buttons->addWidget(PDJButton5);
    buttons->addWidget(PDJButton6);
    buttons->addStretch();
    buttons->addWidget(PDJButton4);
    buttons->addWidget(PDJButton3);
    buttons->addWidget(PDJButton1);

    // Narrow margins: the list and the page control's five tabs just fit the window at 640 x 480.
    auto* top = new QHBoxLayout;
    top->setSpacing(4);
    // With stretch 0 against 1 the list panel keeps its fixed width and the page control takes
    // whatever a wider window adds.
    top->addWidget(buildListPanel(), 0);
    top->addWidget(PageControl1, 1);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(2, 2, 2, 2);
    main->addLayout(top, 1);
    main->addLayout(buttons);

    // The chain can be set up only here, once the details page and the list panel have both made
    // their boxes. It runs through the bird's details first and ends with the three find boxes.
    EnterMovesFocus({Prefix,  RingYear, RingNo, Color, Sex,  Status, breeder, BirdName, Strain, Layed,
                     Hatched, sire1,    sire2,  sire3, dam1, dam2,   dam3,    Edit2,    Edit3,  Edit4});
    // Tab runs through the bird's details and notes on to Save.
    setTabOrder(Notes, PDJButton5);
}

QWidget* TEditPigeon::buildListPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName("Panel1");
    panel->setFixedWidth(204);

    // The find boxes get the same upper-case setting as Prefix, RingYear and RingNo on the details
    // page, so a ring is typed the same way for searching as for saving.
    auto makeFind = [panel](const char* name) {
        auto* e = new QLineEdit(panel);
        e->setObjectName(name);
        BirdWidgets::setUpperCase(e);
        return e;
    };
    Edit2 = makeFind("Edit2");
    Edit3 = makeFind("Edit3");
    Edit4 = makeFind("Edit4");

    dbGrid1 = new QTableView(panel);
    dbGrid1->setObjectName("dbGrid1");
    auto* model = new QueryModel(*Query1, dbGrid1);
    // Each entry gives field, title and design width, and for some a sample value. layoutList
    // addresses the columns by position, 0 to 4 for the first five and 5 for the strain, and
    // repeats the five widths in its Design array, so a change of order or width here must be made
    // there too.
    model->setColumns({{"prefix", "Prefix", 38, "GB\"24"},
                       {"ringyear", "Year", 42, "2024"},
                       {"number", "Number", 48, "12345"},
                       {"color", "Color", 42},
                       {"sex", "Sex", 26, "C"},
                       {"strain", "Strain", 48}});
    model->attachView(dbGrid1);
    // The list lays out its columns itself, after every opening and requery and whenever the grid
    // has taken the model's widths.
    connect(model, &QueryModel::refreshed, this, [this] { layoutList(); });
    connect(model, &QueryModel::widthsApplied, this, [this] { layoutList(); });
    dbGrid1->setAlternatingRowColors(true);
    dbGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    dbGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbGrid1->verticalHeader()->hide();
    // Titles in the rows' font: a whole row is selected, so bold titles would say nothing.
    dbGrid1->horizontalHeader()->setHighlightSections(false);
    dbGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    dbGrid1->verticalHeader()->setDefaultSectionSize(18);

    // Shows the number of birds in the list and nothing else, hence read-only and out of the tab
    // order; showCount writes it.
    Edit1 = new TEditAlign(panel);
    Edit1->setObjectName("Edit1");
    Edit1->setAlignment(taRightJustify);
    Edit1->setReadOnly(true);
    Edit1->setTabStop(false);
    Edit1->setText("0");
    Edit1->setFixedWidth(60);

    ComboBox1 = new QComboBox(panel);
    ComboBox1->setObjectName("ComboBox1");
    BirdWidgets::makeEditable(ComboBox1);
    BirdWidgets::setUpperCase(ComboBox1);
    ComboBox1->addItems(BirdRules::filterStatusNames());

    RadioGroup1 = new TRadioGroup("Sex", {"All", "Cocks", "Hens"}, panel);
    RadioGroup1->setObjectName("RadioGroup1");
    // The index carries the meaning: 0 all, 1 cocks, 2 hens. PDJButton8Click passes it on as it
    // stands, and PDJButton9Click sets it to match the sex chosen in the filter window.
    RadioGroup1->setItemIndex(0);

    // Stays empty until FormShow fills it with "ALL" and the colours, which happens each time the
    // window is shown.
    ComboBox3 = new QComboBox(panel);
    ComboBox3->setObjectName("ComboBox3");
    BirdWidgets::makeEditable(ComboBox3);
    BirdWidgets::setUpperCase(ComboBox3);

    PDJButton8 = new TPDJButton("Apply", panel);
    PDJButton8->setObjectName("PDJButton8");
    PDJButton9 = new TPDJButton("More", panel);
    PDJButton9->setObjectName("PDJButton9");

    auto* find = new QHBoxLayout;
    find->addWidget(new QLabel("Find", panel));
    find->addWidget(Edit2);
    find->addWidget(Edit3);
    find->addWidget(Edit4);

    auto* count = new QHBoxLayout;
    count->addStretch();
    count->addWidget(new QLabel("Birds", panel));
    count->addWidget(Edit1);

    auto* filters = new QGridLayout;
    filters->addWidget(new QLabel("Status", panel), 0, 0);
    filters->addWidget(ComboBox1, 1, 0);
    filters->addWidget(new QLabel("Color", panel), 2, 0);
    filters->addWidget(ComboBox3, 3, 0);
    filters->addWidget(RadioGroup1, 0, 1, 4, 1);
    filters->addWidget(PDJButton8, 4, 0);
    filters->addWidget(PDJButton9, 4, 1);

    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    v->addLayout(find);
    v->addWidget(dbGrid1, 1);
    v->addLayout(count);
    v->addLayout(filters);
    return panel;
}

QWidget* TEditPigeon::buildDetailsPage() {
    auto* page = new QWidget(this);
    // The flag chooses upper-case entry. Of the boxes made with this helper, breeder and BirdName
    // pass false and keep the text as it is typed.
    auto edit = [page](const char* name, bool upper) {
        auto* e = new QLineEdit(page);
        e->setObjectName(name);
        if (upper)
            BirdWidgets::setUpperCase(e);
        return e;
    };
    auto combo = [page](const char* name) {
        auto* c = new QComboBox(page);
        c->setObjectName(name);
        BirdWidgets::makeEditable(c);
        BirdWidgets::setUpperCase(c);
        return c;
    };
    Prefix = edit("Prefix", true);
    RingYear = edit("RingYear", true);
    RingNo = edit("RingNo", true);
    Color = combo("Color");
    Sex = combo("Sex");
    // The order counts, because sex is handled as an index into this box: fillRecord sets it from
    // sexIndexOf, and record() hands the index on to the save.
    Sex->addItems({"COCK", "HEN", "UNKNOWN"});
    // The one box on this page that is not editable, so a status is either a listed name or none.
    // That is why record() can read its currentIndex directly, with -1 for none.
    Status = new QComboBox(page);
    Status->setObjectName("Status");
    Status->addItems(BirdRules::registerStatusNames());
    breeder = edit("breeder", false);
    BirdName = edit("BirdName", false);
    Strain = combo("Strain");
    Layed = edit("Layed", true);
    Hatched = edit("Hatched", true);
    sire1 = edit("sire1", true);
    sire2 = edit("sire2", true);
    sire3 = edit("sire3", true);
    dam1 = edit("dam1", true);
    dam2 = edit("dam2", true);
    dam3 = edit("dam3", true);
    SpeedButton2 = new QPushButton("List", page);
    SpeedButton2->setObjectName("SpeedButton2");
    SpeedButton3 = new QPushButton("List", page);
    SpeedButton3->setObjectName("SpeedButton3");
    // Kept as a member, unlike the other labels here, because a double-click on it opens the
    // colour window.
    Label3 = new QLabel("Color", page);
    Label3->setObjectName("Label3");

    PageControl4 = new QTabWidget(page);
    PageControl4->setObjectName("PageControl4");
    notesPed = new QPlainTextEdit(page);
    notesPed->setObjectName("notesPed");
    shortpednotes = new QLineEdit(page);
    shortpednotes->setObjectName("shortpednotes");
    Notes = new QPlainTextEdit(page);
    Notes->setObjectName("Notes");
    // A wrapper with a stretch below the box holds the single line at the top of its tab, where a
    // bare line edit would have the whole page to itself.
    auto* shortPage = new QWidget(page);
    auto* shortLayout = new QVBoxLayout(shortPage);
    shortLayout->addWidget(shortpednotes);
    shortLayout->addStretch();
    PageControl4->addTab(notesPed, "Pedigree Notes");
    PageControl4->addTab(shortPage, "Short Pedigree Notes(5th Gen)");
    PageControl4->addTab(Notes, "General Notes");
    CompactTabs(PageControl4);

    auto* g = new QGridLayout(page);
    // The row being filled. The r++ sits in the last cell of each row, so a cell added to the end
    // of a row must take the increment over, or it lands one row too low.
    int r = 0;
    auto ringRow = new QHBoxLayout;
    ringRow->addWidget(Prefix);
    ringRow->addWidget(RingYear);
    ringRow->addWidget(RingNo);
    g->addWidget(new QLabel("Ring No", page), r, 0);
    g->addLayout(ringRow, r++, 1, 1, 3);
    g->addWidget(Label3, r, 0);
    g->addWidget(Color, r, 1);
    g->addWidget(new QLabel("Sex", page), r, 2);
    g->addWidget(Sex, r++, 3);
    g->addWidget(new QLabel("Status", page), r, 0);
    g->addWidget(Status, r, 1);
    g->addWidget(new QLabel("Strain", page), r, 2);
    g->addWidget(Strain, r++, 3);
    g->addWidget(new QLabel("Breeder", page), r, 0);
    g->addWidget(breeder, r, 1);
    g->addWidget(new QLabel("Name", page), r, 2);
    g->addWidget(BirdName, r++, 3);
    g->addWidget(new QLabel("Laid", page), r, 0);
    g->addWidget(Layed, r, 1);
    g->addWidget(new QLabel("Hatched", page), r, 2);
    g->addWidget(Hatched, r++, 3);
    // Captures by reference and so moves the same r along: the sire takes row 5, the dam row 6,
    // and the notes below are left with row 7, which also gets all the spare height.
    auto parentRow = [&](const QString& label, QLineEdit* a, QLineEdit* b, QLineEdit* c, QPushButton* list) {
        auto* h = new QHBoxLayout;
        h->addWidget(a);
        h->addWidget(b);
        h->addWidget(c);
        h->addWidget(list);
        g->addWidget(new QLabel(label, page), r, 0);
        g->addLayout(h, r++, 1, 1, 3);
    };
    parentRow("Sire", sire1, sire2, sire3, SpeedButton2);
    parentRow("Dam", dam1, dam2, dam3, SpeedButton3);
    g->addWidget(PageControl4, r, 0, 1, 4);
    g->setRowStretch(r, 1);
    return page;
}

QWidget* TEditPigeon::buildPicturesPage() {
    auto* page = new QWidget(this);
    PageControl2 = new QTabWidget(page);
    PageControl2->setObjectName("PageControl2");
    auto button = [page](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, page);
        b->setObjectName(name);
        return b;
    };
    auto picture = [page](const char* name, BirdPicture::Fit fit) {
        auto* p = new BirdPicture(fit, page);
        p->setObjectName(name);
        p->setFrameShape(QFrame::StyledPanel);
        return p;
    };
    // The order Image1 to Image5 is the order of the picture indexes 0 to 4 in image() and
    // picturePath(). The last two keep their own size, the others are shrunk to fit.
    Image1 = picture("Image1", BirdPicture::Fit::ShrinkToFit);
    Image2 = picture("Image2", BirdPicture::Fit::ShrinkCentred);
    Image3 = picture("Image3", BirdPicture::Fit::ShrinkCentred);
    Image4 = picture("Image4", BirdPicture::Fit::OwnSize);
    Image5 = picture("Image5", BirdPicture::Fit::OwnSize);
    // The button numbers do not follow the pictures. Insert and Remove are 5 and 4 for Image1, 6
    // and 7 for Image2, 8 and 9 for Image3, 1 and 2 for Image4, 3 and 10 for Image5; the layout
    // below and the click handlers rely on the same pairing.
    Button5 = button("Button5", "Insert");
    Button4 = button("Button4", "Remove");
    Button6 = button("Button6", "Insert");
    Button7 = button("Button7", "Remove");
    Button8 = button("Button8", "Insert");
    Button9 = button("Button9", "Remove");
    Button1 = button("Button1", "Insert");
    Button2 = button("Button2", "Remove");
    Button3 = button("Button3", "Insert");
    Button10 = button("Button10", "Remove");
    EyeNotes = new QPlainTextEdit(page);
    EyeNotes->setObjectName("EyeNotes");

    auto single = [page](BirdPicture* img, QPushButton* insert, QPushButton* remove) {
        // The picture and its buttons were made as children of the page; laying them out in w
        // makes them children of w, so they show and hide with their tab. The eye tab holds two
        // pictures and a notes box and is therefore laid out by hand below.
        auto* w = new QWidget(page);
        auto* v = new QVBoxLayout(w);
        v->addWidget(img, 1);
        auto* h = new QHBoxLayout;
        h->addWidget(insert);
        h->addWidget(remove);
        h->addStretch();
        v->addLayout(h);
        return w;
    };
    PageControl2->addTab(single(Image1, Button5, Button4), "Body");
    auto* eye = new QWidget(page);
    auto* eg = new QGridLayout(eye);
    eg->addWidget(Image2, 0, 0, 1, 2);
    eg->addWidget(Image3, 0, 2, 1, 2);
    eg->addWidget(Button6, 1, 0);
    eg->addWidget(Button7, 1, 1);
    eg->addWidget(Button8, 1, 2);
    eg->addWidget(Button9, 1, 3);
    eg->addWidget(new QLabel("Notes", eye), 2, 0);
    eg->addWidget(EyeNotes, 3, 0, 1, 4);
    eg->setRowStretch(0, 3);
    eg->setRowStretch(3, 1);
    PageControl2->addTab(eye, "Eye");
    PageControl2->addTab(single(Image4, Button1, Button2), "Wing");
    PageControl2->addTab(single(Image5, Button3, Button10), "Other");

    auto* v = new QVBoxLayout(page);
    v->addWidget(PageControl2);
    return page;
}

void TEditPigeon::connectSignals() {
    connectHandler(PDJButton1, &QPushButton::clicked, this, &TEditPigeon::OKButtonClick);
    connectHandler(PDJButton3, &QPushButton::clicked, this, &TEditPigeon::PDJButton3Click);
    connectHandler(PDJButton4, &QPushButton::clicked, this, &TEditPigeon::OutlookButton6Click);
    connectHandler(PDJButton5, &QPushButton::clicked, this, &TEditPigeon::NotesExit);
    connectHandler(PDJButton6, &QPushButton::clicked, this, &TEditPigeon::Button33Click);
    connectHandler(PDJButton7, &QPushButton::clicked, this, &TEditPigeon::OutlookButton2Click);
    connectHandler(PDJButton8, &QPushButton::clicked, this, &TEditPigeon::PDJButton8Click);
    // A click in the sex group applies the filters at once, through the same handler as the Apply
    // button; a change of status or colour waits for that button.
    connectHandler(RadioGroup1, &TRadioGroup::clicked, this, &TEditPigeon::PDJButton8Click);
    connectHandler(PDJButton9, &QPushButton::clicked, this, &TEditPigeon::PDJButton9Click);
    // The find boxes search when they are left. They are part of the EnterMovesFocus chain, so a
    // ring can be entered part by part, with the list following along.
    BirdWidgets::onExit(Edit2, [this] { Edit2Exit(); });
    BirdWidgets::onExit(Edit3, [this] { Edit3Exit(); });
    BirdWidgets::onExit(Edit4, [this] { Edit4Exit(); });
    connectHandler(dbGrid1, &QTableView::clicked, this, &TEditPigeon::dbGrid1CellClick);
    // Qt emits currentChanged for page turns made by code as well. Without the flag,
    // showDetailsPage would load the list's current bird, and a record just cleared for a new bird
    // would be filled again.
    connectHandler(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (!m_settingPage)
            PageControl1Change();
    });
    connectHandler(SpeedButton2, &QPushButton::clicked, this, &TEditPigeon::SpeedButton2Click);
    connectHandler(SpeedButton3, &QPushButton::clicked, this, &TEditPigeon::SpeedButton3Click);
    BirdWidgets::onDoubleClick(Label3, [this] { Label3DblClick(); });
    connectHandler(Button5, &QPushButton::clicked, this, &TEditPigeon::Button5Click);
    connectHandler(Button4, &QPushButton::clicked, this, &TEditPigeon::Button4Click);
    connectHandler(Button6, &QPushButton::clicked, this, &TEditPigeon::Button6Click);
    connectHandler(Button7, &QPushButton::clicked, this, &TEditPigeon::Button7Click);
    connectHandler(Button8, &QPushButton::clicked, this, &TEditPigeon::Button8Click);
    connectHandler(Button9, &QPushButton::clicked, this, &TEditPigeon::Button9Click);
    connectHandler(Button1, &QPushButton::clicked, this, &TEditPigeon::Button1Click);
    connectHandler(Button2, &QPushButton::clicked, this, &TEditPigeon::Button2Click);
    connectHandler(Button3, &QPushButton::clicked, this, &TEditPigeon::Button3Click);
    connectHandler(Button10, &QPushButton::clicked, this, &TEditPigeon::Button10Click);
    connectPageSignals();
}

// ---- showing and closing ----------------------------------------------------------------------

void TEditPigeon::FormCreate() {
    ScaleAndCentre(this);
}

void TEditPigeon::FormShow() {
    // The pedigree window comes with its own part of the program; until it exists the button rests.
    PDJButton4->setEnabled(app().findForm("Pedigree") != nullptr);
    // Puts the layout in force now, so that layoutList measures the grid at its real width when
    // the list is opened further down.
    if (layout())
        layout()->activate();

    // Nothing is loaded yet, so a save from this state adds a bird. Loading one at the end of this
    // method turns the mode to 2.
    EditMode = 1;
    ComboBox1->setCurrentIndex(0);
    CurrentRing.clear();
    clearRecord();
    showDetailsPage();
    PageControl4->setCurrentIndex(0);
    Edit6->setText(BirdRules::defaultSeason());
    Edit7->setText(BirdRules::defaultSeason());

    // Both colour boxes are refilled on each showing and then hold what the COLOR table holds at
    // that moment. The filter box gets "ALL" in front, the record's box has only real colours.
    Color->clear();
    ComboBox3->clear();
    ComboBox3->addItem("ALL");
    Query2->Close();
    Query2->setSQL("SELECT COLOR FROM COLOR");
    Query2->Open();
    for (; !Query2->Eof(); Query2->Next()) {
        const QString c = Query2->FieldByName("color").AsString();
        Color->addItem(c);
        // "ALL" keeps the first place, so a colour sorting before it can still be chosen.
        BirdWidgets::addSorted(ComboBox3, c, 1);
    }
    ComboBox3->setCurrentIndex(0);
    Query2->Close();
    // Qt selects the first item added to an empty combo box, so without this reset a new record
    // would start with a colour that nobody picked.
    Color->setCurrentIndex(-1);
    Color->setEditText({});

    fillStrains();
    // Reads the filters and opens the list, so it must come after the colour box has been filled
    // and set to "ALL", and before locateGoto, which does nothing while Query1 is closed.
    PDJButton8Click();

    // The parts are joined only to ask whether any of them is set. With all three empty the window
    // opens on a blank record and waits for a choice.
    if (!(GotoPrefix + GotoRingYear + GotoNumber).isEmpty()) {
        locateGoto();
        LoadCurrentBird();
    }
}

void TEditPigeon::FormClose() {
    ADOQuery1->Close();
    Query2->Close();
    Query1->Close();
    // Without this the next showing would jump to the bird last saved or looked up instead of
    // opening on a blank record.
    GotoPrefix.clear();
    GotoRingYear.clear();
    GotoNumber.clear();
    CurrentRing.clear();
}

void TEditPigeon::OKButtonClick() {
    Close();
}

// buildUi resizes the window before the grid exists. That does not reach layoutList too early,
// because Qt holds back the resize event of a hidden widget until it is shown.
void TEditPigeon::resizeEvent(QResizeEvent* e) {
    TForm::resizeEvent(e);
    layoutList();
}

// Design pixels at the window's scale: the first five columns take 196 and the vertical scroll bar
// 14 of a grid 258 wide, which leaves the strain column 48. The strain column is hidden in a grid
// narrower than 258 and otherwise takes what the five leave (at least its design width). Each
// column first gets what its title needs (and its sample, while the list is empty); then the values
// of the first rows that would be cut get what the grid has left (a long colour reads as far as the
// list allows); what still remains goes to the five in their design proportions. Where the titles
// alone need more than the grid has, it scrolls sideways.
void TEditPigeon::layoutList() {
    const QueryModel* model = QueryModel::of(dbGrid1);
    const QHeaderView* titles = dbGrid1->horizontalHeader();
    const bool strain = dbGrid1->width() >= model->atScale(258);
    // The scroll bar's room is kept only where the birds will need it.
    const int inner = QueryModel::rowsWidth(*dbGrid1);
    dbGrid1->setColumnHidden(5, !strain);
    static constexpr int Design[] = {38, 42, 48, 42, 26};
    static constexpr int DesignTotal = 196;
    const int columns = strain ? 6 : 5;
    int width[6] = {};
    int lacks[6] = {};
    // With birds listed their values stand for the samples: a prefix column need not hold "GB"24"
    // in a loft of "NSW" rings while a seven-figure number is cut.
    const bool listed = model->rowCount() > 0;
    // Each width is assigned first and then added, so after the loop used is the sum of what the
    // columns claim for a start.
    int used = 0;
    for (int c = 0; c < columns; ++c) {
        used += width[c] = c == 5 ? model->shownWidth(5, titles)
                           : listed ? model->titleWidth(c, titles)
                                    : model->neededWidth(c, titles);
        // How much wider the column would have to be to show the values of its first rows uncut,
        // or 0 where they already fit.
        lacks[c] = std::max(0, model->valuesWidth(c, dbGrid1) - width[c]);
    }
    // When the titles alone fill the grid nothing is spare: the loop below is skipped, the shares
    // come to 0 and the columns keep their first widths.
    int spare = std::max(0, inner - used);
    // The columns that lack least are served first: six-figure numbers read whole before a long
    // colour takes what is left.
    int order[6] = {0, 1, 2, 3, 4, 5};
    std::sort(order, order + columns, [&](int a, int b) { return lacks[a] < lacks[b]; });
    // With 40 spare, a number column lacking 12 and a colour column lacking 50, the number gets
    // its 12 and the colour the remaining 28. Columns that lack nothing sort to the front and take
    // 0.
    for (int i = 0; i < columns && spare > 0; ++i) {
        const int give = std::min(lacks[order[i]], spare);
        width[order[i]] += give;
        spare -= give;
    }
    // Counted afresh over the widths really set, so that inner - used is the exact room left for
    // the last shown column.
    used = 0;
    for (int c = 0; c < 5; ++c) {
        // Every share is taken of the same spare, and the division rounds down. With 100 left the
        // five get 19, 21, 24, 21 and 13, together 98, and the last shown column makes up the
        // missing 2.
        width[c] += spare * Design[c] / DesignTotal;
        // The last shown column takes what the rounding left.
        if (c == 4 && !strain)
            width[c] = std::max(width[c], inner - used);
        dbGrid1->setColumnWidth(c, width[c]);
        used += width[c];
    }
    if (strain)
        dbGrid1->setColumnWidth(5, std::max(width[5], inner - used));
}

// ---- the list -----------------------------------------------------------------------------

void TEditPigeon::openList(const QString& text, const QVariantList& values) {
    // The query is closed before its SQL changes, and the values follow the SQL whose placeholders
    // they fill. m_listStatement keeps both as the record of what the list currently shows.
    Query1->Close();
    Query1->setSQL(text);
    Query1->setParams(values);
    m_listStatement = {text, values};
    // These are the fields by which locateGoto, Edit4Exit and JumpToBird search for a full ring.
    Query1->setLocateIndex("prefix;ringyear;number");
    Query1->Open();
    showCount();
}

// The list after a save or delete of these rows, as a requery would leave it (cursor on the first
// row), without reading every row again.
void TEditPigeon::refreshList(const QList<qint64>& rowIds) {
    if (!Query1->Active())
        return;
    for (const qint64 id : rowIds)
        Query1->refreshRow(id, "prefix;ringyear;number");
    // Callers count on this position and move on from it themselves: NotesExit with locateGoto,
    // Button33Click with setRecNo.
    Query1->First();
}

// A closed list counts as 0 birds. Called after each opening, requery, save and delete, as the box
// does not follow the query by itself.
void TEditPigeon::showCount() {
    Edit1->setText(QString::number(Query1->Active() ? Query1->RecordCount() : 0));
}

// The strains are gathered from the birds themselves, so a strain typed in for one bird becomes a
// choice for the next once it is saved; NotesExit calls this after a save for that reason.
void TEditPigeon::fillStrains() {
    Strain->clear();
    ADOQuery1->Close();
    ADOQuery1->setSQL("SELECT distinct strain FROM birds");
    ADOQuery1->Open();
    for (; !ADOQuery1->Eof(); ADOQuery1->Next()) {
        const QString s = ADOQuery1->FieldByName("strain").AsString();
        // Birds without a strain give an empty value, which would put a blank line in the box.
        if (!s.isEmpty())
            BirdWidgets::addSorted(Strain, s);
    }
    ADOQuery1->Close();
    Strain->setCurrentIndex(-1);
    Strain->setEditText({});
}

// Puts the list's cursor on the ring held in the Goto members. It only moves the cursor; filling
// the record from that row is left to the caller, as FormShow does with LoadCurrentBird.
void TEditPigeon::locateGoto() {
    if (Query1->Active())
        Query1->Locate("prefix;ringyear;number", {GotoPrefix, GotoRingYear, GotoNumber});
}

void TEditPigeon::PDJButton8Click() {
    // The colour goes over both as index and as text: index 0 is the "ALL" that FormShow puts
    // first, while the text names the colour. The values come back apart from the SQL and are
    // bound as parameters by openList.
    const auto s = BirdRules::applyStatement(BirdWidgets::itemIndex(ComboBox1), RadioGroup1->ItemIndex(),
                                             BirdWidgets::itemIndex(ComboBox3), ComboBox3->currentText());
    openList(s.text, s.values);
}

void TEditPigeon::PDJButton9Click() {
    // The filter window's boxes are read after it has closed. A cancel leaves the list and the
    // filters in this window as they were.
    auto* f = app().form<Tfilter>();
    f->ShowModal();
    if (f->Cancelled)
        return;
    BirdRules::FilterChoice c;
    c.statusIndex = BirdWidgets::itemIndex(f->ComboBox1);
    c.sexIndex = BirdWidgets::itemIndex(f->ComboBox2);
    c.colourIndex = BirdWidgets::itemIndex(f->ComboBox3);
    c.colour = f->ComboBox3->currentText();
    c.breederIndex = BirdWidgets::itemIndex(f->ComboBox4);
    c.breeder = f->ComboBox4->currentText();
    c.strainIndex = BirdWidgets::itemIndex(f->ComboBox5);
    c.strain = f->ComboBox5->currentText();
    const auto s = BirdRules::moreStatement(c);
    // Shows the chosen sex in this window's radio group too: 1 and 2 carry over, any other index,
    // -1 for none included, shows as "All".
    RadioGroup1->setItemIndex(c.sexIndex == 1 ? 1 : c.sexIndex == 2 ? 2 : 0);
    openList(s.text, s.values);
}

// Each find box adds a part to the search: the prefix alone, then prefix and year, then the whole
// ring. The first two only move the list's cursor; the record is loaded when the third is left.
void TEditPigeon::Edit2Exit() {
    if (Query1->Active())
        Query1->Locate("prefix", {Edit2->text()});
}

void TEditPigeon::Edit3Exit() {
    if (Query1->Active())
        Query1->Locate("prefix;ringyear", {Edit2->text(), Edit3->text()});
}

void TEditPigeon::Edit4Exit() {
    if (Query1->Active())
        Query1->Locate("prefix;ringyear;number", {Edit2->text(), Edit3->text(), Edit4->text()});
    // Emptied only after the search has read them, so that the next ring starts from blank boxes.
    Edit2->clear();
    Edit3->clear();
    Edit4->clear();
    LoadCurrentBird();
}

void TEditPigeon::dbGrid1CellClick() {
    LoadCurrentBird();
}

// Turning a page by hand loads the list's current bird again, and LoadCurrentBird then fills the
// part that belongs to the page now in view.
void TEditPigeon::PageControl1Change() {
    LoadCurrentBird();
}

// ---- the record -----------------------------------------------------------------------------

void TEditPigeon::showDetailsPage() {
    // Raised just for the page turn: currentChanged arrives while setCurrentWidget is still
    // running, so the flag can drop again straight after.
    m_settingPage = true;
    PageControl1->setCurrentWidget(TabSheet1);
    m_settingPage = false;
}

// Empties the controls and the picture paths only. EditMode and m_loadedRowId are left to the
// callers, who must set them to match the blank record.
void TEditPigeon::clearRecord() {
    for (QLineEdit* e : {Prefix, RingYear, RingNo, breeder, BirdName, sire1, sire2, sire3, dam1, dam2, dam3,
                         Layed, Hatched, shortpednotes})
        e->clear();
    Notes->clear();
    notesPed->clear();
    EyeNotes->clear();
    Strain->setCurrentIndex(-1);
    Strain->setEditText({});
    Color->setCurrentIndex(-1);
    Color->setEditText({});
    Sex->setCurrentIndex(-1);
    Sex->setEditText({});
    Status->setCurrentIndex(-1);
    // Picture and path are cleared together, because record() saves the path and not what is on
    // display.
    for (int i = 0; i < 5; ++i) {
        image(i)->Clear();
        picturePath(i).clear();
    }
}

void TEditPigeon::fillRecord() {
    // Reads from the current row of Query1, which must be open and not empty; LoadCurrentBird and
    // JumpToBird both check for an empty list first.
    auto text = [this](const char* field) { return Query1->FieldByName(field).AsString(); };
    BirdWidgets::showValue(Prefix, text("prefix"));
    BirdWidgets::showValue(RingYear, text("ringyear"));
    BirdWidgets::showValue(RingNo, text("number"));
    BirdWidgets::showValue(Color, text("color"));
    BirdWidgets::showValue(breeder, text("breeder"));
    Sex->setCurrentIndex(BirdRules::sexIndexOf(text("sex")));
    BirdWidgets::showValue(Strain, text("strain"));
    Status->setCurrentIndex(BirdRules::statusIndexOf(text("status")));
    Notes->setPlainText(text("notes"));
    notesPed->setPlainText(text("notesped"));
    BirdWidgets::showValue(shortpednotes, text("shortpednotes"));
    BirdWidgets::showValue(BirdName, text("birdname"));
    // Each parent is stored as one string, which is split at RingDelims into prefix, year and
    // number for its three boxes. ExtractWord counts the words from 1.
    const QString sire = text("sire");
    const QString dam = text("dam");
    BirdWidgets::showValue(sire1, ExtractWord(1, sire, RingDelims));
    BirdWidgets::showValue(sire2, ExtractWord(2, sire, RingDelims));
    BirdWidgets::showValue(sire3, ExtractWord(3, sire, RingDelims));
    BirdWidgets::showValue(dam1, ExtractWord(1, dam, RingDelims));
    BirdWidgets::showValue(dam2, ExtractWord(2, dam, RingDelims));
    BirdWidgets::showValue(dam3, ExtractWord(3, dam, RingDelims));
    BirdWidgets::showValue(Layed, text("Layed"));
    BirdWidgets::showValue(Hatched, text("Hatched"));

    // A picture whose file is missing or cannot be read is shown empty and its reference goes
    // with the next save; "c:\" means none and is never opened.
    for (int i = 0; i < 5; ++i) {
        // PictureColumns shares its index with image() and picturePath(), so column i, picture i
        // and path i belong together and must be reordered together.
        const QString stored = text(PictureColumns[i]);
        // Cleared first, so that the path of the bird shown before cannot stay behind when this
        // one's picture fails to load.
        picturePath(i).clear();
        // The order of the tests matters: the marker is ruled out before the disk is touched, and
        // a file is read only if it exists. The path is kept only after all three succeed.
        if (!isNoPicture(stored) && FileOps::exists(stored) && image(i)->LoadFromFile(stored))
            picturePath(i) = stored;
        else
            image(i)->Clear();
    }
    EyeNotes->setPlainText(text("Eyenotes"));
    // NotesExit hands this id on as the key of the row to change, so the ring in the boxes may be
    // edited and the save still names the bird that was loaded.
    m_loadedRowId = Query1->RowId();
    EditMode = 2;
}

void TEditPigeon::LoadCurrentBird() {
    WaitCursor wait;
    // An empty list has no bird to load: the record stays as it is and the record pages empty.
    const bool hasBird = Query1->Active() && !Query1->IsEmpty();
    if (hasBird)
        fillRecord();
    // Only the page in view fills its own part; the others do so when they are turned to. The
    // pictures page needs no branch, as fillRecord has already filled it.
    QWidget* page = PageControl1->currentWidget();
    if (page == TabSheet4)
        fillRacingRecord();
    else if (page == TabSheet5)
        fillBreedingSubPage(false);
    else if (page == TabSheet7)
        ComputeStockStatistics(StockStats::NearestHundred);
    else if (page == TabSheet1 && hasBird)
        Prefix->setFocus();
}

void TEditPigeon::JumpToBird(const QString& ring) {
    // The status and sex choices go back to their first entries and the list is opened with all
    // birds, so that a filter in force cannot hide the bird being looked for.
    ComboBox1->setCurrentIndex(0);
    RadioGroup1->setItemIndex(0);
    openList("SELECT * FROM BIRDS\nORDER BY PREFIX, RINGYEAR, NUMBER;", {});
    Query1->Locate("prefix;ringyear;number",
                   {ExtractWord(1, ring, RingDelims), ExtractWord(2, ring, RingDelims),
                    ExtractWord(3, ring, RingDelims)});
    showDetailsPage();
    if (!Query1->IsEmpty())
        fillRecord();
}

void TEditPigeon::OutlookButton2Click() {
    EditMode = 1;
    // Together with mode 1 this parts the blank record from the bird shown before, so the next
    // save adds a bird and does not overwrite that one.
    m_loadedRowId.reset();
    clearRecord();
    showDetailsPage();
    Prefix->setFocus();
}

void TEditPigeon::OutlookButton6Click() {
    // The ring is taken from the boxes and put into the shared members before the pedigree window
    // opens. The Goto members also serve afterwards to find the place in the list again.
    CurrentRing = BirdRules::ringText(Prefix->text(), RingYear->text(), RingNo->text());
    GotoPrefix = Prefix->text();
    GotoRingYear = RingYear->text();
    GotoNumber = RingNo->text();
    // FormShow enables the button only where it finds this form, which is why the result is used
    // here without a check.
    app().form("Pedigree")->ShowModal();
    // Birds may have changed while the window was open, so the list is read again. A requery
    // leaves the cursor on the first row, hence locateGoto as the last step.
    if (Query1->Active())
        Query1->Requery();
    showCount();
    locateGoto();
}

void TEditPigeon::Label3DblClick() {
    app().form<TNewColor>()->ShowModal();
}

// ---- parents ------------------------------------------------------------------------------

void TEditPigeon::pickParent(const QString& sex, QLineEdit* p1, QLineEdit* p2, QLineEdit* p3) {
    auto* picker = app().form<Tbirdlist>();
    // Cleared beforehand, so that a cancel left over from an earlier use is not taken for one now.
    picker->Cancelled = false;
    picker->Query1->Close();
    picker->Query1->setSQL("select * from birds where sex=?\norder by prefix, ringyear, number");
    picker->Query1->setParams({sex});
    picker->Query1->Open();
    PickSex = sex;
    picker->ShowModal();
    // The choice is whatever row the picker's query stands on, so it has to be read before the
    // query is closed below. On a cancel the three boxes keep what they held.
    if (!picker->Cancelled && picker->Query1->Active()) {
        p1->setText(picker->Query1->FieldByName("prefix").AsString());
        p2->setText(picker->Query1->FieldByName("ringyear").AsString());
        p3->setText(picker->Query1->FieldByName("number").AsString());
    }
    picker->Query1->Close();
}

void TEditPigeon::SpeedButton2Click() {
    pickParent("C", sire1, sire2, sire3);
}

void TEditPigeon::SpeedButton3Click() {
    // PickSex goes back to cocks however the picker ended.
    struct Restore {
        // A reference, so the destructor writes to PickSex itself; it also runs when an exception
        // leaves the handler.
        QString& s;
        ~Restore() { s = "C"; }
    } restore{PickSex};
    pickParent("H", dam1, dam2, dam3);
}

// ---- pictures -----------------------------------------------------------------------------

BirdPicture* TEditPigeon::image(int index) const {
    // The index must be 0 to 4: body, the two eye pictures, wing, other. record() lists the paths
    // in the same order.
    BirdPicture* images[] = {Image1, Image2, Image3, Image4, Image5};
    return images[index];
}

QString& TEditPigeon::picturePath(int index) {
    // The member names do not count along with the index: 1 is EyePicture3Path and belongs to
    // Image2, 2 is EyePicture4Path and belongs to Image3. The result is a reference because
    // callers assign to it and clear it.
    QString* paths[] = {&Picture1Path, &EyePicture3Path, &EyePicture4Path, &Picture4Path, &Picture5Path};
    return *paths[index];
}

void TEditPigeon::insertPicture(int index) {
    QString path;
    if (!Dialogs::instance().openFileName("Open", PictureFilter, {}, path) || path.isEmpty())
        return;
    // A file that cannot be read changes nothing and says so, for every picture alike.
    if (!image(index)->LoadFromFile(path)) {
        Dialogs::instance().messageDlg("'" + path + "' cannot be read as a picture.", MsgType::Error, mbOK);
        return;
    }
    // Noted only after the picture has loaded, so a file that failed never replaces the path of
    // the one on display. The bird's row changes with the next save, not here.
    picturePath(index) = path;
}

void TEditPigeon::removePicture(int index) {
    // Drops only the reference: the file stays on the disk, and the bird's row keeps its path
    // until the next save.
    image(index)->Clear();
    picturePath(index).clear();
}

// The ten click handlers from here on differ only in inserting or removing and in the index: 0
// body, 1 and 2 eye, 3 wing, 4 other.
void TEditPigeon::Button5Click() {
    insertPicture(0);
}
void TEditPigeon::Button4Click() {
    removePicture(0);
}
void TEditPigeon::Button6Click() {
    insertPicture(1);
}
void TEditPigeon::Button7Click() {
    removePicture(1);
}
void TEditPigeon::Button8Click() {
    insertPicture(2);
}
void TEditPigeon::Button9Click() {
    removePicture(2);
}
void TEditPigeon::Button1Click() {
    insertPicture(3);
}
void TEditPigeon::Button2Click() {
    removePicture(3);
}
void TEditPigeon::Button3Click() {
    insertPicture(4);
}
void TEditPigeon::Button10Click() {
    removePicture(4);
}

// ---- save and delete ------------------------------------------------------------------------

BirdRecord TEditPigeon::record() const {
    // Gathers the controls into a value of its own, which NotesExit can still use after
    // clearRecord has emptied them.
    BirdRecord b;
    b.prefix = Prefix->text();
    b.ringYear = RingYear->text();
    b.number = RingNo->text();
    b.color = Color->currentText();
    // Sex is an editable box, whose text can differ from its current item, so its index is asked
    // of BirdWidgets::itemIndex; the plain Status box below gives its index directly.
    b.sexIndex = BirdWidgets::itemIndex(Sex);
    b.statusIndex = Status->currentIndex();
    b.strain = Strain->currentText();
    b.breeder = breeder->text();
    b.birdName = BirdName->text();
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
    b.eyeNotes = EyeNotes->toPlainText();
    // In the order of picturePath(0) to picturePath(4); an empty path stands for a picture removed
    // or not loaded.
    b.pictures = {Picture1Path, EyePicture3Path, EyePicture4Path, Picture4Path, Picture5Path};
    return b;
}

// The handler of the Save button, in spite of its name. Without a prefix it does nothing and
// leaves the boxes as they are.
void TEditPigeon::NotesExit() {
    if (Prefix->text().isEmpty())
        return;
    const BirdRecord bird = record();
    // Only a bird loaded from the list has a key. In mode 1 an id left over from an earlier bird
    // is ignored, so the record is saved as a new one.
    const std::optional<qint64> key = EditMode == 2 ? m_loadedRowId : std::nullopt;
    const auto saved = BirdSave::run(m_db, bird, key, SaveStyle::registerSave());
    // The boxes, the mode and the row id stay untouched, so the ring can be corrected and saved
    // again without typing the rest anew.
    if (saved.outcome == BirdSave::Outcome::RingTaken) {
        BirdSave::warnRingTaken(bird.ring());
        return;
    }
    if (saved.outcome == BirdSave::Outcome::Saved) {
        // Remembers the saved bird, because refreshList leaves the cursor on the first row;
        // locateGoto at the end then puts the list on this ring.
        GotoPrefix = bird.prefix;
        GotoRingYear = bird.ringYear;
        GotoNumber = bird.number;
        clearRecord();
        EditMode = 1;
        m_loadedRowId.reset();
        showDetailsPage();
        Prefix->setFocus();
        refreshList({saved.rowId});
        showCount();
        fillStrains();
    }
    locateGoto();
}

void TEditPigeon::Button33Click() {
    // Read once, so that the question and the deletion name the same ring.
    const QString p = Prefix->text(), y = RingYear->text(), n = RingNo->text();
    const int answer = Dialogs::instance().messageDlg(
        "Are you sure you want to delete " + BirdRules::ringText(p, y, n), MsgType::Confirmation, mbYesNo);
    if (answer == mrYes) {
        // The place must be noted before the deletion, since refreshList moves the cursor to the
        // first row.
        const int recNo = Query1->Active() ? Query1->RecNo() : 0;
        const QList<qint64> removed = BirdStore::remove(m_db, p, y, n);
        if (Query1->Active()) {
            refreshList(removed);
            // Keeps the list near the deleted bird: with one row gone, deleting row 7 of 10 leads
            // to row 7, the bird that followed, and deleting row 10 of 10 leads to row 9. An empty
            // list is left out, because std::clamp must not be given an upper bound of 0 below its
            // lower bound of 1.
            if (Query1->RecordCount() > 0)
                Query1->setRecNo(std::clamp(recNo, 1, Query1->RecordCount()));
        }
        showCount();
        clearRecord();
        m_loadedRowId.reset();
        showDetailsPage();
    }
    EditMode = 1;
}
