#pragma once
#include "PedigreeTree.h"
#include "TColor.h"
#include <QString>
#include <array>

class TPedigree;

// What the printed pedigrees read of the pedigree window, taken once before a fill, so that a fill
// works on plain values (and tests build one without a window). Positions as in PedigreeTree:
// 1 the bird (Ring), 2 to 15 the memo cells, 16 to 31 Edit1 to Edit16.
struct PedigreeSnapshot {
    struct Cell {
        QString text;          // the whole text (a memo's lines each ended by CR LF)
        QString line1, line2;  // its first two lines
        TColor color = clWindow;
    };

    std::array<Cell, PedigreeTree::LastPosition + 1> cells; // [0] unused
    QString edit17;        // the bird's colour and sex word
    QString edit18;        // the bird's strain
    TColor memo1Color = clWindow;
    bool blankPedigree = false;
    std::array<QString, 7> picturePath;

    const Cell& cell(int position) const { return cells.at(size_t(position)); }
    Cell& cell(int position) { return cells.at(size_t(position)); }
    // The ring text of Ring.
    const QString& ring() const { return cells[1].text; }
    // The ring a position's cell shows: Ring's and the edits' text, a memo's first line.
    QString ringAt(int position) const;
    // Sets the cell of a position from its whole text (tests, the planned youngster).
    void setCell(int position, const QString& text, TColor color = clWindow);

    static PedigreeSnapshot of(const TPedigree& pedigree);
};
