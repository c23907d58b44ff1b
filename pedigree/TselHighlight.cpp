/*
 * Shows the pedigree window's 31 positions as a tree of rings and lets the flyer colour them.
 * FormShow copies ring and colour of each position in, clicks and Clear change the dialog's own
 * cells, and Continue copies the colours back; closing by Cancel leaves the pedigree window as it
 * was. Cell numbers and pedigree positions differ, so every transfer between the windows goes
 * through cellAt.
 */
#include "TselHighlight.h"

#include "Application.h"
#include "Guarded.h"
#include "PedigreeEdit.h"
#include "PedigreeMemo.h"
#include "PedigreeRing.h"
#include "PedigreeTree.h"
#include "ScaleAndCentre.h"
#include "TPDJButton.h"
#include "TPedigree.h"

#include <QLabel>
#include <cmath>

using namespace PedigreeTree;

namespace {

// Dialog cell numbers by pedigree position (index 0 unused): the bird Edit31, sire Edit1, dam
// Edit16, the grandparents Edit3, Edit4, Edit17, Edit18, and so on outward.
constexpr std::array<int, 32> CellOfPosition{0,  31,                         // the bird
                                             1,  16,                         // parents
                                             3,  4,  17, 18,                 // grandparents
                                             7,  8,  9,  10, 22, 21, 20, 19, // generation 4
                                             2,  5,  6,  11, 12, 13, 14, 15,
                                             23, 24, 25, 26, 27, 28, 29, 30}; // generation 5

} // namespace

TselHighlight::TselHighlight(QWidget* parent) : TForm(parent) {
    buildUi();
    // Needs the cells that buildUi has just stored in Edit. n is captured by value, so each cell
    // keeps its own number after the loop has moved on.
    for (int n = 1; n <= 31; ++n)
        connectHandler(Edit[n], &PedigreeEdit::clicked, this, [this, n] { EditClick(n); });
    connectHandler(PDJButton4, &QPushButton::clicked, this, &TselHighlight::PDJButton4Click);
    connectHandler(PDJButton2, &QPushButton::clicked, this, &TselHighlight::PDJButton2Click);
    connectHandler(PDJButton3, &QPushButton::clicked, this, &TselHighlight::PDJButton3Click);
    connectHandler(PDJButton1, &QPushButton::clicked, this, &TselHighlight::PDJButton1Click);
}

// Searches the table backwards: cell 16 is found at position 3, the dam. A number that no position
// uses gives 0, which is no valid position.
int TselHighlight::positionOfCell(int n) {
    for (int k = FirstPosition; k <= LastPosition; ++k)
        if (CellOfPosition[k] == n)
            return k;
    return 0;
}

// Both lookups are bounds-checked, so a position outside the table throws. Position 0 passes the
// check but gives the unused entry 0 of Edit, a null pointer.
PedigreeEdit* TselHighlight::cellAt(int position) const {
    return Edit.at(CellOfPosition.at(position));
}

void TselHighlight::buildUi() {
    setCaption(QStringLiteral("Highlight Key Birds"));
    QFont designFont = font();
    designFont.setPointSize(8);
    setFont(designFont);
    resize(632, 446);

    Label1 = new QLabel(QStringLiteral("Click on the bird you want to highlight."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = designFont;
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setGeometry(8, 6, 400, 18);

    // A tree on its side: one column per generation, each pair of parents above and below the
    // level of their child.
    constexpr int TreeTop = 30, TreeHeight = 372, ColumnStep = 124, CellWidth = 116, CellHeight = 21;
    // Each generation shares the full tree height equally among its cells, and a cell sits in the
    // middle of its share. Position 5 is in generation 3 with index 5 - 4 = 1; its block is 372 /
    // 4 = 93, so the centre is 30 + 140 = 170, the top 160 and the left edge 8 + 2 * 124 = 256.
    for (int k = FirstPosition; k <= LastPosition; ++k) {
        const int g = generation(k);
        const int index = k - (1 << (g - 1));
        const double block = double(TreeHeight) / (1 << (g - 1));
        const int centre = TreeTop + int(std::lround((index + 0.5) * block));
        auto* e = new PedigreeEdit(false, this);
        const int n = CellOfPosition[k];
        e->setObjectName(QStringLiteral("Edit%1").arg(n));
        e->setGeometry(8 + (g - 1) * ColumnStep, centre - CellHeight / 2, CellWidth, CellHeight);
        Edit[n] = e;
    }

    auto button = [&](const char* name, const char* caption, int x) {
        auto* b = new TPDJButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, 414, 88, 26);
        return b;
    };
    PDJButton4 = button("PDJButton4", "Cancel", 8);
    PDJButton2 = button("PDJButton2", "Clear", 352);
    PDJButton3 = button("PDJButton3", "Color", 444);
    PDJButton1 = button("PDJButton1", "Continue", 536);
}

TPedigree* TselHighlight::pedigree() const {
    return app().form<TPedigree>();
}

void TselHighlight::FormCreate() {
    ScaleAndCentre(this);
}

// Reloads every cell, so marks abandoned by Cancel do not return at the next show. The colour
// dialog then opens at once, to have a highlight colour chosen before the first click.
void TselHighlight::FormShow() {
    TPedigree* p = pedigree();
    for (int k = FirstPosition; k <= LastPosition; ++k) {
        PedigreeCell* from = p->cell(k);
        PedigreeEdit* to = cellAt(k);
        to->setText(from->Line(1)); // the ring as the cell shows it
        to->setColor(from->Color());
        to->setCursorPosition(0);
    }
    ColorDialog1.Execute();
}

void TselHighlight::EditClick(int n) {
    PedigreeEdit* e = Edit.at(n);
    // Compares with the current highlight colour: a cell marked earlier in another colour is
    // recoloured by the first click and turns white at the second.
    e->setColor(e->Color() == ColorDialog1.Color ? clWhite : ColorDialog1.Color);
}

void TselHighlight::PDJButton4Click() {
    Close();
}

void TselHighlight::PDJButton2Click() {
    // Changes the dialog's cells and not the pedigree window, which turns white when Continue is
    // pressed.
    for (int n = 1; n <= 31; ++n)
        Edit[n]->setColor(clWhite);
}

void TselHighlight::PDJButton3Click() {
    ColorDialog1.Execute();
}

void TselHighlight::PDJButton1Click() {
    TPedigree* p = pedigree();
    for (int k = FirstPosition; k <= LastPosition; ++k)
        p->cell(k)->setColor(cellAt(k)->Color());
    // The bird fills four boxes in the pedigree window, but position 1 reaches just its ring, so
    // the other three get the same colour here.
    const TColor bird = cellAt(1)->Color();
    p->Edit17->setColor(bird);
    p->Edit18->setColor(bird);
    p->Memo1->setColor(bird);
    Close();
}
