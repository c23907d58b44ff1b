#pragma once
#include "EntrySheetLayout.h"
#include "ReportForm.h"
#include <optional>
#include <vector>

// Generators of what only the entry sheets have, as rows of the shared form format: the grid of R
// rows (one half, or two halves side by side: rows 1..R/2 on the left, R/2 + 1..R on the right), the
// printed row numbers, and the kinds of row cell.
namespace EntrySheetGrid {

// Kinds of cell (top 0: the row's top; size in points).
FormItem growing(double left, double points);                  // one line growing right, never cut
FormItem fixedWidth(double left, double w, double points);     // the first line that fits in w
FormItem centredIn(double left, double w, double points);      // the first line, centred in w
FormItem rightAligned(double rightX, double points);           // one line whose right end stays at x

// A cell in every row of one half, labelled "QRLabel" + base + step (k - 1), k the row within its half;
// .number[k] for a row's own number; .left[k], .top[k] to move it in row k.
FormRowCell labels(const FormItem& cell, int base, int step, std::map<int, int> exceptions = {});
// The same, labelled by a list: row k is numbers[k - 1].
FormRowCell labelList(const FormItem& cell, std::vector<int> numbers);

// One column of the grid: what its cell holds, its cell in the left (or only) half and, on a grid of
// two halves, in the right half.
struct GridColumn {
    RowCellKey role;
    FormRowCell cell;
    std::optional<FormRowCell> right;
};

// The grid: rows of the left (or only) half by first + pitch (k - 1) or a list of tops with per-row
// exceptions (FormRows), the right half's rows when there are two halves, and the columns.
struct SheetGrid {
    FormRows rows;
    std::optional<FormRows> rightRows; // two halves: as many rows as the left half
    std::vector<GridColumn> columns;

    int rowCount() const { return rows.count * (rightRows ? 2 : 1); }
};

// Adds the grid's cells to the form, the left half row by row, then the right half, each row's cells
// in column order. Returns the cells of every row (1..R) by what they hold.
std::vector<std::map<RowCellKey, QString>> add(ReportForm& form, const SheetGrid& grid);
// The same, recorded as the layout's grid (its R too).
void add(EntrySheetLayout& layout, const SheetGrid& grid);

// Row numbers "1" + suffix .. count + suffix, level with rows: one-digit numbers at oneDigitLeft, longer
// ones at twoDigitLeft (the larger left lines the units up). style gives the font (10 pt regular unless
// set); the numbers are fixed texts no fill reaches.
void rowNumbers(ReportForm& form, const FormRows& rows, double oneDigitLeft, double twoDigitLeft,
                const QString& suffix = {}, const FormItem& style = {});

} // namespace EntrySheetGrid
