#pragma once
#include "PedigreeSnapshot.h"
#include "PedigreeTexts.h"
#include "PedigreeTree.h"
#include <QStringList>
#include <vector>

struct PedigreeSource;

// The classic five-generation fill ("5 Generation", "5 Generation/Pictures" and the first page of
// "7 Generation"): the header, the ring and detail memos of the bird and its 30 ancestors, the box
// colours of the pedigree window's highlights and, with pictures, the bird's, sire's and dam's
// pictures. All is computed before anything is written; a blank form empties every memo, the header,
// the box colours and the pictures and looks nothing up.
namespace ClassicFill {

// The memos of an ancestor of generations 2 to 4: its ring memo and the detail memo below it.
struct AncestorLines {
    QStringList ring, detail;
};
// The lines of a cell of generation 2, 3 or 4 whose bird was looked up (Bird{} when not found).
AncestorLines ancestorLines(const PedigreeSnapshot::Cell& cell, int generation, const PedigreeTree::Bird& bird);
// The bird's line: Ring - Edit17 - Edit18 and its pedigree notes.
QString birdLine(const PedigreeSnapshot& pedigree, const PedigreeTree::Bird& bird);

// Where a position's texts go in TPrintPedigree2A and TPrintPedigree3A (names as in both).
struct Cell {
    int position;
    int ringMemo;   // QRMemo number (the only memo of the bird and of generation 5)
    int detailMemo; // 0: none
    int box;        // QRShape number
};
const std::vector<Cell>& cells(); // by position, 1 to 31

PedigreeTexts fill(const PedigreeSnapshot& pedigree, PedigreeSource& loft);             // style 2
PedigreeTexts fillWithPictures(const PedigreeSnapshot& pedigree, PedigreeSource& loft); // style 6
// Style 9: the first page (TPrintPedigree2A) and the second (TPrintPed7A), the generation-5 lookups
// serving both.
std::vector<PedigreeTexts> fillSevenGenerations(const PedigreeSnapshot& pedigree, PedigreeSource& loft);

} // namespace ClassicFill
