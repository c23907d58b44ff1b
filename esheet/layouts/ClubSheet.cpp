/*
 * Supplies the common measures and label numbers for entry sheets drawn as one framed band. A
 * layout starts from page(), which creates the detail band that the rows and rules then refer to.
 * Columns pair a cell's role with its numbered labels, and grid() hands them with the row spacing
 * to EntrySheetGrid::add(). Positions are in millimetres.
 */
#include "ClubSheet.h"

namespace ClubSheet {

EntrySheetLayout page(const QString& layoutClass) {
    EntrySheetLayout layout(layoutClass);
    ReportForm& f = layout.form;
    f.unit = FormUnit::Mm;
    f.marginsMm = QMarginsF(12.7, 12.7, 12.7, 12.7);
    f.band(detail, ReportBandType::Detail, 271.2).framed(ReportFrame::all());
    return layout;
}

FormRows rows(int count) {
    FormRows r;
    r.band = detail;
    r.count = count;
    r.first = 54.2;
    // The same 6.09 spaces the horizontal rules in ruleGrid(); change both together, or texts and
    // lines drift apart down the page.
    r.pitch = 6.09;
    return r;
}

void grid(EntrySheetLayout& layout, const FormRows& rows, std::vector<EntrySheetGrid::GridColumn> columns) {
    EntrySheetGrid::SheetGrid g;
    g.rows = rows;
    g.columns = std::move(columns);
    EntrySheetGrid::add(layout, g);
}

EntrySheetGrid::GridColumn ownColumn(const RowCellKey& role, const FormRowCell& cell) {
    EntrySheetGrid::GridColumn c;
    c.role = role;
    c.cell = cell;
    return c;
}

// Serves the five usual columns, whose labels are numbered side by side in each row: Colour starts
// at 76, Sex at 77, up to 80 for the number. Other roles fall into the default and would take the
// number's labels, so a Breeder column must go through ownColumn() instead.
EntrySheetGrid::GridColumn column(SheetRowCell role, const FormItem& cell) {
    int offset = 0;
    switch (role) {
    case SheetRowCell::Colour:
        offset = 0;
        break;
    case SheetRowCell::Sex:
        offset = 1;
        break;
    case SheetRowCell::Prefix:
        offset = 2;
        break;
    case SheetRowCell::Year:
        offset = 3;
        break;
    default:
        offset = 4;
        break; // number
    }
    // Rows 26 to 30 were added to the forms later and took free numbers.
    std::map<int, int> late;
    // Each late row has a block of five numbers, so Year (offset 3) gets 218 in row 26 and 248 in
    // row 30. The blocks cover 215 to 229 and 240 to 249, which the pool lists below leave free.
    const int lateBase[] = {215, 220, 225, 240, 245};
    for (int k = 26; k <= 30; ++k)
        late[k] = lateBase[k - 26] + offset;
    return ownColumn({role, {}}, EntrySheetGrid::labels(cell, 76 + offset, 5, std::move(late)));
}

// For pool columns whose label numbers follow no fixed step: the list names them one by one.
EntrySheetGrid::GridColumn pool(const QString& stake, double left, std::vector<int> numbers) {
    return ownColumn(poolCell(stake),
                     EntrySheetGrid::labelList(EntrySheetGrid::growing(left, 10), std::move(numbers)));
}

// For pool columns numbered in steps of 5 from base, with row 1 as the exception that has its own
// number.
EntrySheetGrid::GridColumn pool(const QString& stake, double left, int base, int firstRow) {
    return ownColumn(poolCell(stake),
                     EntrySheetGrid::labels(EntrySheetGrid::growing(left, 10), base, 5, {{1, firstRow}}));
}

void ruleGrid(ReportForm& form, double first, int count, double columnTop, double columnBottom,
              const std::vector<double>& xs) {
    for (double x : xs)
        form.rule(detail, x, columnTop, x, columnBottom);
    form.ruleSeries(detail, 0.0, first, 184.4, first, 6.09, count);
}

// One label number for each of 30 rows, top row first. The three lists share no number, and none
// may be reused, since a label belongs to one cell.
const std::vector<int> firstPoolColumn = {10,  13,  27,  30,  34,  45,  48,  51,  54,  57,
                                          60,  63,  66,  69,  74,  205, 208, 214, 232, 235,
                                          238, 251, 254, 257, 260, 263, 266, 269, 272, 275};
const std::vector<int> secondPoolColumn = {11,  23,  28,  31,  35,  46,  49,  52,  55,  58,
                                           61,  64,  67,  71,  75,  206, 209, 230, 233, 236,
                                           239, 252, 255, 258, 261, 264, 267, 270, 273, 276};
const std::vector<int> thirdPoolColumn = {12,  25,  29,  32,  38,  47,  50,  53,  56,  59,
                                          62,  65,  68,  73,  204, 207, 213, 231, 234, 237,
                                          250, 253, 256, 259, 262, 265, 268, 271, 274, 277};

} // namespace ClubSheet
