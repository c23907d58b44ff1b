#pragma once
#include "EntrySheetGrid.h"
#include "EntrySheetLayout.h"
#include <vector>

// What the 30-row club forms share: an A4 portrait page with 12.7 mm margins and one framed detail band
// holding the whole form, grid rows every 6.09 mm from 54.2 with a rule under each, and the ring and
// bird cells numbered alike (76 to 80 + 5 (k - 1) in rows 1 to 25, lists of their own in rows 26 to 30).
namespace ClubSheet {

inline const QString detail = QStringLiteral("detail");

// The page and its band; the cells' names are filled in by the grid and header calls.
EntrySheetLayout page(const QString& layoutClass);

// Rows 1..count at 54.2 + 6.09 (k - 1).
FormRows rows(int count);

// Adds the grid of those rows and columns to the layout.
void grid(EntrySheetLayout& layout, const FormRows& rows, std::vector<EntrySheetGrid::GridColumn> columns);

// A column of cells holding that role, numbered as the cell says.
EntrySheetGrid::GridColumn ownColumn(const RowCellKey& role, const FormRowCell& cell);
// A bird or ring column (colour, sex, prefix, year or number) with the common label numbers.
EntrySheetGrid::GridColumn column(SheetRowCell role, const FormItem& cell);
// A pool column of 10 pt cells from left: labels by a list, or base + 5 (k - 1) with row 1's own.
EntrySheetGrid::GridColumn pool(const QString& stake, double left, std::vector<int> numbers);
EntrySheetGrid::GridColumn pool(const QString& stake, double left, int base, int firstRow);

// The grid's rules: count rules across the band every 6.09 from the first, and a column rule from
// columnTop to columnBottom at each x.
void ruleGrid(ReportForm& form, double first, int count, double columnTop, double columnBottom,
              const std::vector<double>& xs);

// BRPF's form without its title line, which the COL and CIPC form replaces by a title cell.
EntrySheetLayout brpfDesign(const QString& layoutClass);

// Pool labels of the three leftmost pool columns, row by row (the same on two forms).
extern const std::vector<int> firstPoolColumn, secondPoolColumn, thirdPoolColumn;

} // namespace ClubSheet
