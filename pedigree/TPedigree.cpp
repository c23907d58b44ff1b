/*
 * Shows a bird's pedigree of five generations in cells at positions 1 to 31 and fills it by
 * looking up one ring after another. RingChange clears the window, finds the bird typed in Ring
 * and writes its parents' rings to positions 2 and 3; FillAncestors goes on from there, reading
 * from each cell the ring to look up next. A cell must therefore hold its ring before fillFrom
 * reaches it. Every lookup shares Query1. While m_planned is set, the cells were filled without a
 * bird in Ring, and showing the window or leaving Ring must not refill them.
 */
#include "TPedigree.h"

#include "AncestorEditing.h"
#include "Application.h"
#include "BirdPicture.h"
#include "BirdWidgets.h"
#include "CorvaneError.h"
#include "Dialogs.h"
#include "FileOps.h"
#include "Guarded.h"
#include "Paths.h"
#include "PedigreeEdit.h"
#include "PedigreeLookup.h"
#include "PedigreeMemo.h"
#include "PedigreeRing.h"
#include "Query.h"
#include "ScaleAndCentre.h"
#include "TEditPigeon.h"
#include "TPDJButton.h"
#include "TPicViewer.h"

#include <QEvent>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <cmath>

using namespace PedigreeTree;

namespace {

// The racing and stock birds, offered in the list of Ring.
const QString ListSql =
    QStringLiteral("SELECT PREFIX, ringYEAR, NUMBER FROM BIRDS where status='1' or status='2'");
const QString NoPicture = QStringLiteral("c:\\");

// Design geometry (pixels at 640 x 480; the window scales itself).
constexpr int PanelTop = 58, PanelHeight = 350;
// Indexed by generation minus 2, as the bird itself has a row above the panel. Columns are 4
// pixels apart (4 + 150 = 154, the next starts at 158), and the last ends at 620 of the panel's
// 624.
constexpr int ColumnLeft[] = {4, 158, 312, 466};
constexpr int ColumnWidth[] = {150, 150, 150, 154};

// The picture buttons' glyph: a small camera.
QIcon cameraGlyph() {
    QPixmap pm(14, 12);
    // A new pixmap has undefined content, so it is cleared before drawing.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(90, 90, 90));
    // Coordinates ending in .5 put the one-pixel outline on pixel centres, which keeps it sharp
    // under antialiasing.
    p.drawRoundedRect(QRectF(0.5, 2.5, 13, 9), 1.5, 1.5);
    p.drawRect(QRectF(4.5, 0.5, 4, 2));
    p.setBrush(QColor(200, 220, 255));
    p.drawEllipse(QPointF(7, 7), 2.5, 2.5);
    return QIcon(pm);
}

// Whether a stored picture path names an existing file ("c:\" stands for no picture).
bool pictureExists(const QString& path) {
    // Case is ignored, so "C:\" stands for no picture as well.
    if (path.isEmpty() || path.compare(NoPicture, Qt::CaseInsensitive) == 0)
        return false;
    return FileOps::exists(path);
}

// Reads a picture file as the viewer's loader does; an unreadable one is an error.
QImage readPicture(const QString& path) {
    QImageReader reader(Paths::host(path));
    // Applies the orientation stored in a photo, so that it appears upright.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    // The file may have gone or changed since the fill found it, so reading can still fail here.
    if (image.isNull())
        throw CorvaneError(
            QStringLiteral("The picture \"%1\" cannot be shown: %2").arg(path, reader.errorString()), path);
    return image;
}

} // namespace

// The widgets must exist before connectSignals, which goes through the cells, labels and picture
// buttons buildUi makes.
TPedigree::TPedigree(Connection& db, QWidget* parent) : TForm(parent) {
    Query1 = new Query(db, this);
    buildUi();
    connectSignals();
}

// ---- building -------------------------------------------------------------------------------

void TPedigree::buildUi() {
    setCaption(QStringLiteral("Pedigree"));
    QFont designFont = font();
    designFont.setPointSize(8);
    setFont(designFont);
    resize(632, 446);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, clNavy.toQColor());
    setPalette(pal);

    const QFont cellFont = designFont;
    auto named = [](QWidget* w, const QString& name) {
        w->setObjectName(name);
        return w;
    };
    auto redText = [](QWidget* w) {
        QPalette p = w->palette();
        p.setColor(QPalette::Text, clRed.toQColor());
        w->setPalette(p);
    };

    // The bird's row.
    Label7 = new QLabel(QStringLiteral("Pedigree Of:"), this);
    named(Label7, QStringLiteral("Label7"));
    {
        // A label draws its text in the WindowText colour, whereas redText sets Text, the role
        // used by edits.
        QPalette p = Label7->palette();
        p.setColor(QPalette::WindowText, clWhite.toQColor());
        Label7->setPalette(p);
    }
    Label7->setGeometry(4, 9, 70, 16);

    Ring = new PedigreeRing(this);
    named(Ring, QStringLiteral("Ring"));
    QFont ringFont = cellFont;
    ringFont.setBold(true);
    Ring->setFont(ringFont);
    redText(Ring);
    Ring->setGeometry(76, 6, 130, 22);

    SpeedButton7 = new QPushButton(this);
    SpeedButton7->setGeometry(208, 6, 22, 22);

    Edit17 = new PedigreeEdit(true, this);
    named(Edit17, QStringLiteral("Edit17"));
    Edit17->setGeometry(234, 6, 132, 22);
    Edit18 = new PedigreeEdit(false, this);
    named(Edit18, QStringLiteral("Edit18"));
    Edit18->setGeometry(370, 6, 100, 22);
    Memo1 = new PedigreeMemo(this);
    named(Memo1, QStringLiteral("Memo1"));
    // Reached by a click only, so Tab passes it by.
    Memo1->setFocusPolicy(Qt::ClickFocus);
    Memo1->setGeometry(474, 4, 154, 50);
    for (QWidget* w :
         {static_cast<QWidget*>(Edit17), static_cast<QWidget*>(Edit18), static_cast<QWidget*>(Memo1)}) {
        w->setFont(cellFont);
        redText(w);
    }

    Panel1 = new QWidget(this);
    named(Panel1, QStringLiteral("Panel1"));
    // Without this the panel would not paint its own background, and the navy of the window would
    // show through.
    Panel1->setAutoFillBackground(true);
    {
        QPalette p = Panel1->palette();
        p.setColor(QPalette::Window, clSkyBlue.toQColor());
        Panel1->setPalette(p);
    }
    Panel1->setGeometry(4, PanelTop, 624, PanelHeight);

    // Ring is position 1, so loops over all cells colour it too. It is no PedigreeMemo, and loops
    // that treat cells as memos start at 2.
    m_cells[1] = Ring;
    std::array<QLabel*, 8> labels{};
    const char* labelText[] = {"", "", "Sire", "Dam", "GSire", "GDam", "GSire", "GDam"};
    std::array<QPushButton*, 8> buttonAt{};
    // Lays out each generation as a column of equal blocks. Position 5, for example, is in
    // generation 3 at index 5 - 4 = 1; its block is 350 / 4 = 87.5 high, so top is 88, and the
    // memo starts at 106 with a height of 66.
    for (int k = 2; k <= LastPosition; ++k) {
        const int g = generation(k);
        const int index = k - (1 << (g - 1)); // place within the generation, from the top
        const double block = double(PanelHeight) / (1 << (g - 1));
        // Rounded from the exact product and not added up block by block: in generation 5 a block
        // is 21.875 high, and sixteen blocks of 22 would need 352 pixels where the panel has 350.
        const int top = int(std::lround(index * block));
        const int x = ColumnLeft[g - 2], w = ColumnWidth[g - 2];
        if (g <= 4) {
            auto* m = new PedigreeMemo(Panel1);
            named(m, cellName(k));
            m->setFont(cellFont);
            // Generations 2 and 3 have a heading line with a label and a picture button, for which
            // the memo gives up 18 pixels at the top.
            if (g <= 3) {
                auto* l = new QLabel(QString::fromLatin1(labelText[k]), Panel1);
                // Numbered one below the position: position 2 has Label1, position 7 has Label6.
                named(l, QStringLiteral("Label%1").arg(k - 1));
                QFont bold = designFont;
                bold.setBold(true);
                l->setFont(bold);
                l->setGeometry(x + 2, top + 2, 60, 14);
                labels[k] = l;
                auto* b = new QPushButton(Panel1);
                b->setGeometry(x + w - 22, top + 1, 22, 16);
                buttonAt[k] = b;
                m->setGeometry(x, top + 18, w, int(std::lround(block)) - 22);
            } else {
                m->setGeometry(x, top + 2, w, int(std::lround(block)) - 4);
            }
            m_cells[k] = m;
        } else {
            // Fewer than 22 pixels a block leave room for one line, so generation 5 uses line
            // edits that show only a ring.
            auto* e = new PedigreeEdit(false, Panel1);
            named(e, cellName(k));
            e->setFont(cellFont);
            e->setGeometry(x, top + 1, w, int(std::lround(block)) - 2);
            m_cells[k] = e;
        }
    }
    // From here on the named members point to the same widgets as m_cells; nothing new is created.
    memo2 = memo(2), memo3 = memo(3), memo4 = memo(4), memo5 = memo(5), memo6 = memo(6), memo7 = memo(7);
    memo8 = memo(8), memo9 = memo(9), memo10 = memo(10), memo11 = memo(11);
    RichEdit2 = memo(12), RichEdit3 = memo(13), RichEdit4 = memo(14), RichEdit5 = memo(15);
    std::array<PedigreeEdit**, 16> edits{&Edit1,  &Edit2,  &Edit3,  &Edit4,  &Edit5,  &Edit6,
                                         &Edit7,  &Edit8,  &Edit9,  &Edit10, &Edit11, &Edit12,
                                         &Edit13, &Edit14, &Edit15, &Edit16};
    // Edit1 is position 16 and Edit16 position 31. The cast holds because the loop above made
    // every cell from 16 on a PedigreeEdit.
    for (int i = 0; i < 16; ++i)
        *edits[i] = static_cast<PedigreeEdit*>(m_cells[16 + i]);
    Label1 = labels[2], Label2 = labels[3], Label3 = labels[4], Label4 = labels[5], Label5 = labels[6],
    Label6 = labels[7];

    SpeedButton1 = buttonAt[2], SpeedButton2 = buttonAt[3], SpeedButton3 = buttonAt[4];
    SpeedButton4 = buttonAt[5], SpeedButton5 = buttonAt[6], SpeedButton6 = buttonAt[7];
    // Index 0 is the bird itself and 1 to 6 are positions 2 to 7. PicturePath and the handlers in
    // connectSignals use the same order, so a change here must be made there too.
    m_pictureButtons = {SpeedButton7, SpeedButton1, SpeedButton2, SpeedButton3,
                        SpeedButton4, SpeedButton5, SpeedButton6};
    const QIcon glyph = cameraGlyph();
    for (int i = 0; i < 7; ++i) {
        QPushButton* b = m_pictureButtons[i];
        named(b, QStringLiteral("SpeedButton%1").arg(i == 0 ? 7 : i));
        b->setIcon(glyph);
        // Taking the focus from Ring would count as leaving it and fill the pedigree again.
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolTip(QStringLiteral("Picture"));
        // Stays hidden until setPicture finds a file for it.
        b->hide();
    }

    auto button = [&](const char* name, const char* caption, int x) {
        auto* b = new TPDJButton(QString::fromLatin1(caption), this);
        named(b, QString::fromLatin1(name));
        b->setGeometry(x, 414, 88, 26);
        // A press takes no focus: leaving Ring would fill again and drop the highlights just
        // made before Print could read them.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    PDJButton1 = button("PDJButton1", "Close", 8);
    PDJButton4 = button("PDJButton4", "Highlight", 100);
    PDJButton5 = button("PDJButton5", "Remove H/light", 192);
    PDJButton3 = button("PDJButton3", "Print", 444);
    PDJButton6 = button("PDJButton6", "Blank", 536);
}

void TPedigree::connectSignals() {
    connectHandler(Ring, &PedigreeRing::edited, this, &TPedigree::RingChange);
    connectHandler(Ring, &PedigreeRing::exited, this, [this] {
        // A planned pedigree has no bird in Ring: leaving the box must not empty it.
        if (!m_planned)
            RingChange();
    });
    // Paired by index with the labels below: entry 0 belongs to the sire's label, entry 5 to the
    // last granddam's.
    const std::array<void (TPedigree::*)(), 6> reroots{&TPedigree::SireDblClick,   &TPedigree::DamDblClick,
                                                       &TPedigree::gsire1DblClick, &TPedigree::GDam1DblClick,
                                                       &TPedigree::GSire2DblClick, &TPedigree::GDam2DblClick};
    const std::array<QLabel*, 6> labels{Label1, Label2, Label3, Label4, Label5, Label6};
    for (int i = 0; i < 6; ++i)
        BirdWidgets::onDoubleClick(labels[i], [this, h = reroots[i]] { (this->*h)(); });
    // Starts with SpeedButton7 because m_pictureButtons does.
    const std::array<void (TPedigree::*)(), 7> pictures{
        &TPedigree::SpeedButton7Click, &TPedigree::SpeedButton1Click, &TPedigree::SpeedButton2Click,
        &TPedigree::SpeedButton3Click, &TPedigree::SpeedButton4Click, &TPedigree::SpeedButton5Click,
        &TPedigree::SpeedButton6Click};
    for (int i = 0; i < 7; ++i)
        connectHandler(m_pictureButtons[i], &QPushButton::clicked, this, pictures[i]);
    connectHandler(PDJButton1, &QPushButton::clicked, this, &TPedigree::OKButtonClick);
    connectHandler(PDJButton3, &QPushButton::clicked, this, &TPedigree::Button1Click);
    connectHandler(PDJButton4, &QPushButton::clicked, this, &TPedigree::PDJButton4Click);
    connectHandler(PDJButton5, &QPushButton::clicked, this, &TPedigree::PDJButton5Click);
    connectHandler(PDJButton6, &QPushButton::clicked, this, &TPedigree::PDJButton6Click);

    // Ancestor editing starts here: the rich edits on entering the focus, generation 5 on each click.
    for (int k = 2; k <= 15; ++k)
        connect(memo(k), &PedigreeMemo::entered, this, [this, k] { emit ancestorCellRequested(k); });
    for (int k = 16; k <= LastPosition; ++k)
        connect(static_cast<PedigreeEdit*>(m_cells[k]), &PedigreeEdit::clicked, this,
                [this, k] { emit ancestorCellRequested(k); });
    connectHandler(this, &TPedigree::ancestorCellRequested, this, &TPedigree::editAncestor);
}

// Takes every position, Ring's included; anything outside the tree is an error rather than a null
// cell.
PedigreeCell* TPedigree::cell(int position) const {
    if (position < FirstPosition || position > LastPosition)
        throw CorvaneError(QStringLiteral("No pedigree position %1").arg(position));
    return m_cells[position];
}

// The narrower range is what makes the cast valid: only positions 2 to 15 were created as memos.
PedigreeMemo* TPedigree::memo(int position) const {
    if (position < 2 || position > 15)
        throw CorvaneError(QStringLiteral("No pedigree memo at position %1").arg(position));
    return static_cast<PedigreeMemo*>(m_cells[position]);
}

QPushButton* TPedigree::pictureButton(int index) const {
    return m_pictureButtons.at(index);
}

// ---- showing and closing --------------------------------------------------------------------

void TPedigree::FormCreate() {
    ScaleAndCentre(this);
    // On a screen wider than 700 pixels the memos go from 8 to 10 points. The one-line cells of
    // generation 5 are not changed here.
    if (Dialogs::instance().screenSize().width() > 700) {
        Memo1->setFont([&] {
            QFont f = Memo1->font();
            f.setPointSize(10);
            return f;
        }());
        for (int k = 2; k <= 15; ++k) {
            QFont f = memo(k)->font();
            f.setPointSize(10);
            memo(k)->setFont(f);
        }
    }
}

// Starts with no highlights and an empty Ring, then offers the racing and stock rings. The
// register's current ring, if there is one, is filled in at once.
void TPedigree::FormShow() {
    // Printing comes with the pedigree style window; until it exists the two buttons rest.
    const bool canPrint = app().findForm(QStringLiteral("PedPrint")) != nullptr;
    PDJButton3->setEnabled(canPrint);
    PDJButton6->setEnabled(canPrint);

    PDJButton5Click();
    BlankPedigree = false;
    Ring->setRingText(QString());
    Ring->setRings({});
    Query1->Close();
    Query1->setSQL(ListSql);
    Query1->Open();
    QStringList rings;
    rings.reserve(Query1->RecordCount());
    // Joined as a ring is typed: prefix GB, year 19 and number 1234 become "GB-19-1234".
    for (; !Query1->Eof(); Query1->Next())
        rings << Query1->Fields(0).AsString() + QLatin1Char('-') + Query1->Fields(1).AsString() +
                     QLatin1Char('-') + Query1->Fields(2).AsString();
    // Closed before the fill below, which uses the same query for its lookups.
    Query1->Close();
    Ring->setRings(rings);
    Ring->setFocus();
    QString current;
    // Without a register window the cast gives null, and current stays empty.
    if (auto* reg = qobject_cast<TEditPigeon*>(app().findForm(QStringLiteral("EditPigeon"))))
        current = reg->CurrentRing;
    // A planned pedigree is shown as filled: a ring another window left must not replace it.
    if (!current.isEmpty() && !m_planned) {
        Ring->setRingText(current);
        RingChange();
    }
    Ring->setFocus();
}

void TPedigree::FormClose() {
    Query1->Close();
}

// ---- the fill -------------------------------------------------------------------------------

std::optional<Bird> TPedigree::lookup(const QString& ring) {
    // The bird comes back by value, so fillFrom can go on using it while deeper lookups reuse
    // Query1.
    return PedigreeLookup::find(*Query1, ring);
}

// Runs on each edit of Ring and on leaving it. Whatever the ring, the old pedigree goes first, so
// an empty or unknown ring leaves empty cells; only an unknown one brings the warning.
void TPedigree::RingChange() {
    // Typing a ring turns a planned pedigree into an ordinary one.
    m_planned = false;
    CLEAR();
    const QString ring = Ring->currentText();
    if (!ring.isEmpty()) {
        const auto bird = PedigreeLookup::findAsTyped(*Query1, ring);
        if (!bird) {
            warnNotFound();
        } else {
            // The parents' rings must be in place before FillAncestors, which starts from these
            // two memos.
            memo2->AddLines({bird->sire});
            memo3->AddLines({bird->dam});
            Edit17->setText(colourAndSex(*bird));
            Edit18->setText(bird->strain);
            Memo1->AddLines(shortLines(*bird));
            setPicture(1, bird->picture1);
            FillAncestors();
        }
    }
    scrollCellsToTop();
}

// For cells the caller has already filled. FormShow and the handler for leaving Ring test the
// flag, so neither replaces them.
void TPedigree::ShowPlanned() {
    m_planned = true;
    // The destructor resets the flag however ShowModal ends, an exception included; otherwise the
    // next ordinary show would ignore the register's ring.
    struct Ended {
        bool& planned;
        ~Ended() { planned = false; }
    } ended{m_planned};
    ShowModal();
}

// Needs only the rings in positions 2 and 3. It neither reads Ring nor clears anything, so old
// text must be gone before the call.
void TPedigree::FillAncestors() {
    fillFrom(2);
    fillFrom(3);
    scrollCellsToTop();
}

// Fills one cell from the ring it holds, then its ancestors. The recursion stops at generation 4,
// so a full pedigree takes 2 + 4 + 8 = 14 lookups.
void TPedigree::fillFrom(int position) {
    PedigreeMemo* m = memo(position);
    const QString ring = m->Ring();
    // An unknown parent ends its branch here, and the cells beyond it stay empty.
    if (ring.isEmpty())
        return;
    const auto bird = lookup(ring);
    if (generation(position) <= 3) {
        if (!bird)
            return; // the ring stays alone, not bold
        // Both parents get their rings before the recursion, because the calls below read them
        // back from those memos.
        memo(sireOf(position))->AddLines({bird->sire});
        memo(damOf(position))->AddLines({bird->dam});
        m->AddLines(detailedLines(*bird, isSirePosition(position)));
        m->BoldFirstLine();
        setPicture(position, bird->picture1);
        fillFrom(sireOf(position));
        fillFrom(damOf(position));
    } else {
        // Unlike the nearer generations, a ring that is not found still gets its lines, built from
        // an empty Bird, and is set bold.
        m->AddLines(shortLines(bird.value_or(Bird{})));
        m->BoldFirstLine();
        if (bird) {
            // Generation 5 shows the rings as stored with the child; they are not looked up.
            static_cast<PedigreeEdit*>(m_cells[sireOf(position)])->setText(bird->sire);
            static_cast<PedigreeEdit*>(m_cells[damOf(position)])->setText(bird->dam);
        }
    }
}

// The path is kept even when no file is there; only the button depends on the file.
void TPedigree::setPicture(int position, const QString& path) {
    const int index = pictureIndex(position);
    PicturePath[index] = path;
    m_pictureButtons[index]->setVisible(pictureExists(path));
}

void TPedigree::scrollCellsToTop() {
    Memo1->ScrollToTop();
    for (int k = 2; k <= 15; ++k)
        memo(k)->ScrollToTop();
}

void TPedigree::warnNotFound() {
    Dialogs::instance().messageDlg(QStringLiteral("The ring you entered could not be found"),
                                   MsgType::Warning, mbOK);
}

// Empties everything but Ring's own text, which RingChange reads right after this call. Highlights
// go as well, since every cell except Ring gets the plain window colour back.
void TPedigree::CLEAR() {
    for (QString& p : PicturePath)
        p.clear();
    Memo1->Clear();
    Edit17->clear();
    Edit18->clear();
    for (int k = 2; k <= LastPosition; ++k) {
        if (k <= 15)
            memo(k)->Clear();
        else
            static_cast<PedigreeEdit*>(m_cells[k])->clear();
    }
    for (QPushButton* b : m_pictureButtons)
        b->hide();
    Memo1->setColor(clWindow);
    Edit17->setColor(clWindow);
    Edit18->setColor(clWindow);
    for (int k = 2; k <= LastPosition; ++k)
        m_cells[k]->setColor(clWindow);
}

// ---- re-rooting, pictures, buttons ------------------------------------------------------------

void TPedigree::reroot(int position) {
    // The ring is copied into Ring first, because RingChange clears the memo it came from. From an
    // empty memo this leaves an empty pedigree without a warning.
    Ring->setRingText(memo(position)->Ring());
    RingChange();
}

void TPedigree::showPicture(int index) {
    auto* viewer = app().form<TPicViewer>();
    // Read before the viewer opens: an unreadable file raises its error here and no empty viewer
    // appears.
    viewer->Image1->setPicture(readPicture(PicturePath.at(index)));
    // Empties the viewer on every way out, so the image is not held after it closes.
    struct Emptied {
        TPicViewer* v;
        ~Emptied() { v->Image1->Clear(); }
    } emptied{viewer};
    viewer->ShowModal();
}

void TPedigree::OKButtonClick() {
    Query1->Close();
    CLEAR();
    Close();
}

// Both print buttons open the same form; BlankPedigree, set before it is shown, is what tells them
// apart.
void TPedigree::Button1Click() {
    BlankPedigree = false;
    app().form(QStringLiteral("PedPrint"))->ShowModal();
}

void TPedigree::PDJButton6Click() {
    BlankPedigree = true;
    app().form(QStringLiteral("PedPrint"))->ShowModal();
}

void TPedigree::PDJButton4Click() {
    app().form(QStringLiteral("selHighlight"))->ShowModal();
}

void TPedigree::editAncestor(int position) {
    AncestorEditing::edit(*this, position);
}

// Begins at FirstPosition and so whitens Ring too, which CLEAR leaves out. Edit17, Edit18 and
// Memo1 belong to the bird's row and are not in m_cells, so they are set one by one.
void TPedigree::PDJButton5Click() {
    for (int k = FirstPosition; k <= LastPosition; ++k)
        m_cells[k]->setColor(clWhite);
    Edit17->setColor(clWhite);
    Edit18->setColor(clWhite);
    Memo1->setColor(clWhite);
}
