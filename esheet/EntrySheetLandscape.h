#pragma once
#include "EntrySheetLayout.h"
#include <vector>

// What the two landscape sheets (two halves of 25 rows) share: page and bands, the flyer's block, the
// grid's rows and labels, its ruling and the foot of the detail band. Their tables give the rest.
namespace EntrySheetLandscape {

// A4 landscape, 10 mm margins, millimetres; title band "title" 36.8 with a line along its bottom,
// detail band "detail" 148.2 framed on all sides.
void page(EntrySheetLayout& layout);
// "Club:", "Flyer", "Race:" and their header cells at the left of the title band.
void flyerBlock(EntrySheetLayout& layout);
// Prefix, year, number, colour and sex, Arial 9 pt, at these lefts in the left and the right half.
struct CellLefts {
    double prefix, year, number, colour, sex;
};
void grid(EntrySheetLayout& layout, const CellLefts& left, const CellLefts& right);
// Vertical rules at the column edges, a horizontal rule under every row across the band.
void rules(EntrySheetLayout& layout, const std::vector<double>& columnEdges);
// Counts, address, the declaration (lines printed whole), date and signature.
void foot(EntrySheetLayout& layout, const QString& declaration);

} // namespace EntrySheetLandscape
