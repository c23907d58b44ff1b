/*
 * Builds the main window from tables, fits it to the screen and opens other windows modally, as a
 * rule found by form variable name. The constructor makes and wires the widgets; FormCreate then
 * tries loft 0 and scales the layout, FormShow fits the first show and enables the entries, and
 * FormActivate runs the loft selection once Startup has armed it. The connection database1 is
 * shared state: BackupClick closes it and sees that a loft is open or chosen again, and Exit
 * closes it before ending the program.
 */
#include "Tmainform.h"
#include "Application.h"
#include "Artwork.h"
#include "BackupWindowFields.h"
#include "Dialogs.h"
#include "Guarded.h"
#include "InterruptedRuns.h"
#include "MainLayout.h"
#include "Paths.h"
#include "Query.h"
#include "ScaleAndCentre.h"
#include "TAboutBox.h"
#include "TBorder.h"
#include "TJvBackground.h"
#include "TOffice97Button.h"
#include "TPDJButton.h"
#include "TSelectLoft.h"
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QWindow>
#include <utility>

namespace {

// The form variable of the window each entry shows; an entry without one is always enabled.
struct EntryWindow {
    TOffice97Button* Tmainform::*entry;
    const char* formVariable;
};

QFont designFont(int pixelHeight, bool bold) {
    // "MS Sans Serif": a plain sans narrow enough for the captions the buttons were laid out for.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    return f;
}

// What the window fits into: the screen it is made for, the window manager's frame and the work area.
struct Room {
    QSize screen;
    QMargins frame;
    QRect area;
    int frameWidth() const { return frame.left() + frame.right(); }
    int frameHeight() const { return frame.top() + frame.bottom(); }
};

// Asked afresh on each call and not kept, because the frame may become known only between
// FormCreate and the first FormShow.
Room room() {
    Dialogs& d = Dialogs::instance();
    return {d.screenSize(), d.windowFrame(), d.workArea()};
}

} // namespace

Tmainform::Tmainform(QWidget* parent) : TMainFormBase(parent) {
    buildUi();
    connectSignals();
}

Tmainform::~Tmainform() = default;

// Positions are in pixels of the 640 by 480 design; autosizeall scales them later. The panels must
// be made before the labels, pictures and entries that take them as parents.
void Tmainform::buildUi() {
    setCaption(QStringLiteral("Corvane Loft V4.05 - Skyvane - "));
    setWindowFlags(Qt::Window);
    resize(designWidth, designHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFont(designFont(11, false));

    JvBackground1 = new TJvBackground(this);
    JvBackground1->setObjectName("JvBackground1");
    JvBackground1->setTileSize({300, 138});
    JvBackground1->setPictureSource(&Artwork::backgroundTile);

    ADOQuery2 = new Query(database1, this);
    ADOQuery2->setObjectName("ADOQuery2");

    struct Group {
        TPDJButton*& button;
        const char* name;
        const char* caption;
        TColor margin, hotTrack;
        int left;
    };
    // The lefts equal what MainLayout::groupButtonLefts gives for a window of 640 and widths of
    // 89: the middle one is 320 - 44 = 276, and the others follow in steps of 89 + 10 = 99.
    const Group groups[] = {
        {rButton1, "rButton1", "Birds", clLime, clLime, 78},
        {rButton2, "rButton2", "Breeding", clRed, clRed, 177},
        {rButton3, "rButton3", "Racing", clBlue, clNone, 276},
        {rButton4, "rButton4", "Utilities", clFuchsia, clFuchsia, 375},
        {rbutton5, "rbutton5", "Exit", clRed, clRed, 474},
    };
    for (const Group& g : groups) {
        g.button = new TPDJButton(g.caption, this);
        g.button->setObjectName(g.name);
        g.button->setGeometry(g.left, 20, 89, 57);
        g.button->setFont(designFont(16, true));
        g.button->setMarginColor(g.margin);
        g.button->setHotTrackColor(g.hotTrack);
    }

    // The four group panels share one rectangle and would cover each other if two were visible;
    // showPanel keeps it to one. Left 140 is the centred position, 320 - 180 for a width of 361.
    auto panel = [this](const char* name, TColor frame) {
        auto* p = new TBorder(this);
        p->setObjectName(name);
        p->setGeometry(140, 100, 361, 329);
        p->setColor(clSkyBlue);
        p->setBevelOuter(bvNone);
        p->setBevelInner(bvLowered);
        p->setBevelWidth(2);
        p->setBorderFrameShow(false);
        p->setBorderInnerFrameShow(true);
        p->setBorderDirection(bdDown);
        p->setColFontHighlight(clBlack);
        p->setColBorderFrame(clBlack);
        p->setColHighlight(clBtnFace);
        p->setColFocusFrame(clWhite);
        p->setShowFocusFrame(false);
        p->setColInnerFrame(frame);
        // Hidden explicitly, since Qt would otherwise show a child together with its parent
        // window.
        p->hide();
        return p;
    };
    Panel2 = panel("Panel2", clLime);
    Panel3 = panel("Panel3", clRed);
    Panel4 = panel("Panel4", clBlue);
    Panel5 = panel("Panel5", clFuchsia);

    auto label = [](TBorder* parent, const char* name, const char* text, int height) {
        auto* l = new QLabel(QString::fromLatin1(text), parent);
        l->setObjectName(name);
        l->setGeometry(16, 14, 329, height);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setFont(designFont(13, true));
        return l;
    };
    Label1 =
        label(Panel2, "Label1",
              "Use the Birds screen to enter and maintain details of your birds. Print pedigrees and reports "
              "for the analysis of the performance of your stock.",
              70);
    Label2 = label(Panel3, "Label2", "  Mate your birds together and record their progeny.  ", 40);
    Label3 = label(Panel4, "Label3",
                   "Record your training and racing performances and print your race entry form.", 40);
    Label4 = label(Panel5, "Label4", "Useful tools and software maintenance.", 24);

    auto image = [](TBorder* parent, const char* name, QRect geometry) {
        auto* l = new QLabel(parent);
        l->setObjectName(name);
        l->setGeometry(geometry);
        l->setScaledContents(true);
        return l;
    };
    Image1 = image(Panel2, "Image1", {40, 96, 281, 210});
    Image2 = image(Panel3, "Image2", {40, 70, 281, 236});
    Image3 = image(Panel4, "Image3", {70, 64, 221, 172});

    struct Entry {
        TOffice97Button*& button;
        const char* name;
        const char* caption;
        TBorder* panel;
        int row, column;
    };
    const Entry entries[] = {
        {Off97Button5, "Off97Button5", "Race Entries", Panel4, 0, 0},
        {Off97Button3, "Off97Button3", "Race Results", Panel4, 0, 1},
        {Off97Button4, "Off97Button4", "Racing Spreadsheet and Planner", Panel4, 0, 2},
        {Off97Button7, "Off97Button7", "Race Groups", Panel4, 0, 3},
        {Off97Button14, "Off97Button14", "Change Lofts", Panel5, 0, 0},
        {Off97Button9, "Off97Button9", "Sale Catalogue Generator", Panel5, 0, 1},
        {Off97Button13, "Off97Button13", "Contacts Database", Panel5, 0, 2},
        {Off97Button12, "Off97Button12", "Loft Details", Panel5, 0, 3},
        {Off97Button15, "Off97Button15", "Pigeon Colors", Panel5, 1, 0},
        {Off97Button11, "Off97Button11", "Software Version and Contact Info", Panel5, 1, 1},
        {Off97Button10, "Off97Button10", "Backup and Restore", Panel5, 1, 2},
        {Office97Button1, "Office97Button1", "Feed Calculator", Panel5, 1, 3},
    };
    for (const Entry& e : entries) {
        auto* b = new TOffice97Button(e.panel);
        b->setObjectName(e.name);
        // Panel4 has a single row at 252, under its picture, which ends at 64 + 172 = 236; Panel5
        // has rows at 96 and 186. Columns start at 16, 101, 186 and 271, so the last one ends at
        // 344, within the panel's 361.
        const int top = e.panel == Panel4 ? 252 : 96 + e.row * 90;
        b->setGeometry(16 + e.column * 85, top, 73, 57);
        b->setCaption(QString::fromLatin1(e.caption));
        b->setColor(clWhite);
        QFont hover = b->font();
        hover.setBold(true);
        b->setHoverFont(hover);
        const TColor outline = e.panel == Panel4 ? clBlue : clFuchsia;
        b->setActiveColor(outline);
        b->setActiveOutlineColor(outline);
        b->setActiveOutlineColor2(outline);
        b->setInactiveColor(outline);
        // The racing entries return to up after a click; the main window itself never closes by it.
        if (e.panel == Panel4)
            b->setModalResult(mrCancel);
        e.button = b;
    }
}

// Birds and Breeding open a window on a click. Racing and Utilities have only a panel, so their
// click runs the same handler as the mouse, and the panel can be reached from the keyboard too.
void Tmainform::connectSignals() {
    connectHandler(rButton1, &TPDJButton::mouseOver, this, &Tmainform::rButton1MouseOver);
    connectHandler(rButton2, &TPDJButton::mouseOver, this, &Tmainform::rButton2MouseOver);
    connectHandler(rButton3, &TPDJButton::mouseOver, this, &Tmainform::rButton3MouseOver);
    connectHandler(rButton4, &TPDJButton::mouseOver, this, &Tmainform::rButton4MouseOver);
    connectHandler(rbutton5, &TPDJButton::mouseOver, this, &Tmainform::rbutton5MouseOver);

    connectHandler(rButton1, &QPushButton::clicked, this, &Tmainform::Button22Click);
    connectHandler(rButton2, &QPushButton::clicked, this, &Tmainform::Button5Click);
    connectHandler(rButton3, &QPushButton::clicked, this, &Tmainform::rButton3MouseOver);
    connectHandler(rButton4, &QPushButton::clicked, this, &Tmainform::rButton4MouseOver);
    connectHandler(rbutton5, &QPushButton::clicked, this, &Tmainform::rbutton5Click);

    // A new entry needs a row here, one in buildUi and, if its window is looked up by name, one in
    // enableEntries.
    const std::pair<TOffice97Button*, void (Tmainform::*)()> menu[] = {
        {Off97Button5, &Tmainform::Button10Click},       {Off97Button3, &Tmainform::Button12Click},
        {Off97Button4, &Tmainform::Button1Click},        {Off97Button7, &Tmainform::Button2Click},
        {Off97Button14, &Tmainform::Off97Button14Click}, {Off97Button9, &Tmainform::CatalogueClick},
        {Off97Button13, &Tmainform::ContactClick},       {Off97Button12, &Tmainform::LoftDetailsClick},
        {Off97Button15, &Tmainform::Button47Click},      {Off97Button11, &Tmainform::PDJButton4Click},
        {Off97Button10, &Tmainform::BackupClick},        {Office97Button1, &Tmainform::Office97Button1Click},
    };
    for (const auto& [button, handler] : menu)
        connectHandler(button, &TOffice97Button::clicked, this, handler);
}

void Tmainform::FormCreate() {
    // Loft 0 is opened as the window is made. A damaged or missing file must not stop the program
    // before the loft selection can repair it, so a failure here leaves the connection closed; so
    // does a restore left unfinished, which the selection settles first.
    try {
        if (!InterruptedRuns::restoreUnfinished())
            database1.Open(Paths::loftFile(QStringLiteral("0")));
    } catch (const CorvaneError&) {
        database1.Close();
    }
    // Outside the try block, so the window gets its size whether or not loft 0 could be opened.
    autosizeall();
}

// Picks one percentage for the whole window, lowers it if the lowest panel would not fit, and
// applies it to the geometry the widgets have at that moment, which from FormCreate is the design
// layout. fitWorkArea comes last because it centres by the scaled widths.
void Tmainform::autosizeall() {
    // The window system keeps a window within the screen, its frame included, as the one the
    // layout was made for did; the rows below are placed from the width the window really has.
    // Within the work area: a task bar covers none of it.
    const Room r = room();
    // The group panels are scaled down where the work area leaves less room than their design.
    int percent = ScalePercent(r.screen.width(), r.screen.height());
    int panelsBottom = 0;
    // QRect::bottom is the last row inside, hence + 1: a panel at 100 with height 329 reports 428
    // and needs 429 pixels.
    for (const TBorder* p : {Panel2, Panel3, Panel4, Panel5})
        panelsBottom = qMax(panelsBottom, p->geometry().bottom() + 1);
    const int free = r.area.height() - r.frameHeight();
    // Example: at 160 percent, 429 becomes 686; with 650 free the percentage drops to 65000 / 429
    // = 151, which needs 647. qMax keeps it at 1 or more where the frame leaves no height, and the
    // test of panelsBottom prevents a division by zero.
    if (panelsBottom > 0 && panelsBottom * percent / 100 > free)
        percent = qMax(1, free * 100 / panelsBottom);
    resize(r.screen);
    ScaleBy(this, percent, 100);
    fitWorkArea();
}

void Tmainform::fitWorkArea() {
    const Room r = room();
    // The screen size is the lower bound and the work area less the frame the upper one, which
    // wins. With a 1920 x 1080 screen, a 1920 x 1040 work area and a frame taking 8 by 34, the
    // client becomes 1912 x 1006.
    resize(qMin(qMax(width(), r.screen.width()), r.area.width() - r.frameWidth()),
           qMin(qMax(height(), r.screen.height()), r.area.height() - r.frameHeight()));
    // This is the frame's corner, so the frame is counted in the size to centre. The work area's
    // origin is added because a task bar at the left or top shifts it.
    const QPoint at(r.area.x() + CentreOffset(r.area.width(), width() + r.frameWidth()),
                    r.area.y() + CentreOffset(r.area.height(), height() + r.frameHeight()));
    // Shown, the window is placed by its frame even before Qt has learnt the frame's size (under
    // load its first placing can come late): the manager then puts the frame, not the client, there.
    if (windowHandle())
        windowHandle()->setFramePosition(at);
    else
        move(at);

    for (TBorder* p : {Panel2, Panel3, Panel4, Panel5})
        p->move(MainLayout::centredLeft(width(), p->width()), p->y());

    const std::array<TPDJButton*, 5> row{rButton1, rButton2, rButton3, rButton4, rbutton5};
    std::array<int, 5> widths{};
    for (size_t i = 0; i < row.size(); ++i)
        widths[i] = row[i]->width();
    // The widths are the scaled ones, but the gap stays 10 pixels: a window of 1912 with widths of
    // 134 gives 956 - 67 = 889 for the middle button, 745 and 601 to its left, 1033 and 1177 to
    // its right.
    const auto lefts = MainLayout::groupButtonLefts(width(), widths);
    for (size_t i = 0; i < row.size(); ++i)
        row[i]->move(lefts[i], row[i]->y());
}

// Looked up again at each show, so windows made after this one count. Racing, Utilities and Exit
// can be used without a window of their own and are left alone.
void Tmainform::enableEntries() {
    const auto built = [](const char* name) { return app().findForm(QString::fromLatin1(name)) != nullptr; };
    rButton1->setEnabled(built("EditPigeon"));
    rButton2->setEnabled(built("EnterProgeny"));
    // Off97Button11 has no row because PDJButton4Click creates its window itself; looking up
    // AboutBox would fail once the splash is freed.
    const EntryWindow entries[] = {
        {&Tmainform::Off97Button5, "AddRace"},       {&Tmainform::Off97Button3, "RaceResults"},
        {&Tmainform::Off97Button4, "SSheet"},        {&Tmainform::Off97Button7, "RaceTeams"},
        {&Tmainform::Off97Button14, "SelectLoft"},   {&Tmainform::Off97Button9, "Cataloguefrm"},
        {&Tmainform::Off97Button13, "ContactDBfrm"}, {&Tmainform::Off97Button12, "LoftDetailsfrm"},
        {&Tmainform::Off97Button15, "NewColor"},     {&Tmainform::Off97Button10, "Backupfrm"},
        {&Tmainform::Office97Button1, "FeedCalc"},
    };
    for (const EntryWindow& e : entries)
        (this->*e.entry)->setEnabled(built(e.formVariable));
}

// std::exchange hands back the old flag while setting it, so the extra fitting happens on the
// first show alone.
void Tmainform::FormShow() {
    // Made before the window manager had told its frame (it is not waited for): fitted again to
    // the frame it has told since, as it first shows.
    if (!std::exchange(m_shownOnce, true))
        fitWorkArea();
    enableEntries();
    // Without a window manager nothing activates a new window; the first activation opens the
    // loft selection, so ask for it.
    activateWindow();
}

// A group panel's picture is drawn when the panel first shows: every panel is hidden while the
// program starts and the loft selection opens.
void Tmainform::drawPicture(const TBorder* panel) {
    // Panel5 has no picture and a null panel matches no row, so both pass without drawing. The
    // size is read from the label here, after scaling, and the null pixmap test keeps a later
    // hover from drawing again.
    const struct {
        TBorder* panel;
        QLabel* image;
        Artwork::Panel art;
    } pictures[] = {{Panel2, Image1, Artwork::Panel::Birds},
                    {Panel3, Image2, Artwork::Panel::Breeding},
                    {Panel4, Image3, Artwork::Panel::Racing}};
    for (const auto& p : pictures)
        if (p.panel == panel && p.image->pixmap().isNull())
            p.image->setPixmap(QPixmap::fromImage(Artwork::panelPicture(p.art, p.image->size())));
}

// Startup sets ShowLoftsOnActivate after the last window is made, so an activation before that
// passes by. The flag is only read here, and activateWindow below may bring a further activation
// that tests it again.
void Tmainform::FormActivate() {
    auto* select = qobject_cast<TSelectLoft*>(app().findForm(QStringLiteral("SelectLoft")));
    if (select && select->ShowLoftsOnActivate) {
        select->ShowModal();
        activateWindow();
    }
}

// The picture is drawn before its panel becomes visible. A null argument equals none of the panels
// and so hides all four, which is what hovering Exit does.
void Tmainform::showPanel(TBorder* shown) {
    drawPicture(shown);
    for (TBorder* p : {Panel2, Panel3, Panel4, Panel5})
        p->setVisible(p == shown);
}

void Tmainform::rButton1MouseOver() {
    showPanel(Panel2);
}
void Tmainform::rButton2MouseOver() {
    showPanel(Panel3);
}
void Tmainform::rButton3MouseOver() {
    showPanel(Panel4);
}
void Tmainform::rButton4MouseOver() {
    showPanel(Panel5);
}
void Tmainform::rbutton5MouseOver() {
    showPanel(nullptr);
}

// ShowModal returns when the window is closed, so a caller can show two in turn, as Button10Click
// does with Races and AddRace.
void Tmainform::showWindow(const char* formVariable) {
    if (TForm* f = app().findForm(QString::fromLatin1(formVariable))) {
        f->ShowModal();
        // Back to the main window, also where no window manager hands the activation back.
        activateWindow();
    }
}

void Tmainform::Button22Click() {
    showWindow("EditPigeon");
}
void Tmainform::Button5Click() {
    showWindow("EnterProgeny");
}
void Tmainform::Button12Click() {
    showWindow("RaceResults");
}
void Tmainform::Button1Click() {
    showWindow("SSheet");
}
void Tmainform::Button2Click() {
    showWindow("RaceTeams");
}
void Tmainform::Off97Button14Click() {
    showWindow("SelectLoft");
}
void Tmainform::CatalogueClick() {
    showWindow("Cataloguefrm");
}
void Tmainform::ContactClick() {
    showWindow("ContactDBfrm");
}
void Tmainform::LoftDetailsClick() {
    showWindow("LoftDetailsfrm");
}
void Tmainform::Button47Click() {
    showWindow("NewColor");
}
void Tmainform::Office97Button1Click() {
    showWindow("FeedCalc");
}

// Goes straight to AddRace when the races table has a row and otherwise offers Races first. After
// Races closes, AddRace opens without a second count.
void Tmainform::Button10Click() {
    // Races of every season count.
    ADOQuery2->Close();
    ADOQuery2->setSQL(QStringLiteral("select * from races"));
    ADOQuery2->Open();
    if (ADOQuery2->RecordCount() > 0) {
        ADOQuery2->Close();
        showWindow("AddRace");
        return;
    }
    if (Dialogs::instance().messageDlg(
            QStringLiteral(
                "You have not created any races in this season yet. Do you want to create a race now?"),
            MsgType::Confirmation, mbYesNo) != mrYes)
        return;
    ADOQuery2->Close();
    showWindow("Races");
    showWindow("AddRace");
}

// Each click makes a box and frees it afterwards, since the one used as the splash was freed at
// the end of start-up. Office97Button1 here is the box's own button, not this window's Feed
// Calculator.
void Tmainform::PDJButton4Click() {
    auto* about = app().CreateForm<TAboutBox>(QStringLiteral("AboutBox"));
    about->ProgressBar1->hide();
    about->ProgressBar2->hide();
    about->Office97Button1->show();
    about->ShowModal();
    app().FreeForm(about);
}

void Tmainform::BackupClick() {
    TForm* backup = app().findForm(QStringLiteral("Backupfrm"));
    // The result is null both for a window that is not built and for one without these fields.
    auto* fields = dynamic_cast<BackupWindowFields*>(backup);
    if (!fields)
        return;
    fields->StartupRecovery = false;
    // Kept before the connection closes, so the same loft can be opened again below.
    const QString loft = database1.fileName();
    database1.Close();
    // Cleared first, so that a restore from an earlier visit is not taken for one of this visit.
    // If it is set afterwards, the loft selection opens instead of the remembered file.
    RestoreDone = false;
    backup->ShowModal();
    if (RestoreDone)
        showWindow("SelectLoft");
    else if (!database1.Connected() && !loft.isEmpty())
        database1.Open(loft);
}

// The first question can still cancel; the second only decides whether the backup window opens
// first, and a no there ends the program just the same.
void Tmainform::rbutton5Click() {
    if (Dialogs::instance().messageDlg(QStringLiteral("Are you sure you want to exit?"),
                                       MsgType::Confirmation, mbYesNo) != mrYes)
        return;
    if (Dialogs::instance().messageDlg(QStringLiteral("Backup data before exiting?"), MsgType::Warning,
                                       mbYesNo) == mrYes) {
        TForm* backup = app().findForm(QStringLiteral("Backupfrm"));
        if (auto* fields = dynamic_cast<BackupWindowFields*>(backup)) {
            fields->StartupRecovery = false;
            backup->ShowModal();
        }
        // The default cursor again, whatever the backup left set.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        // The loop above empties Qt's stack of application-wide cursors, one per call; this drops
        // the cursor set on the window itself.
        unsetCursor();
    }
    database1.Close();
    app().Terminate();
}
