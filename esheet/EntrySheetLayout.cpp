/*
 * Ties each sheet value to the form label that shows it. The header builders record the label's
 * name among the cells and create the label on the form in the same call, then return the item for
 * styling. Printing code later goes the other way, from a value or row back to its label name.
 */
#include "EntrySheetLayout.h"

QString EntrySheetCells::name(int k, const RowCellKey& cell) const {
    if (k < 1 || size_t(k) > grid.size())
        return {};
    // Rows count from 1 but the vector from 0, so row 1 is grid[0]; the check above stops k = 0
    // from becoming index -1.
    const auto& row = grid[size_t(k - 1)];
    const auto it = row.find(cell);
    return it == row.end() ? QString() : it->second;
}

QStringList EntrySheetCells::allNames() const {
    QStringList out;
    for (const auto& [h, n] : header)
        out << n;
    for (const auto& [s, n] : poolCounts)
        out << n;
    for (const auto& row : grid)
        for (const auto& [c, n] : row)
            out << n;
    out << cleared;
    out.removeDuplicates();
    return out;
}

FormItem& EntrySheetLayout::header(SheetHeader h, const QString& name, const QString& band, double left, double top,
                                   const QString& ownText) {
    cells.header[h] = name;
    return form.cell(name, band, left, top, ownText);
}

FormItem& EntrySheetLayout::fixedHeader(SheetHeader h, const QString& name, const QString& band, double left,
                                        double top, double w, const QString& ownText) {
    cells.header[h] = name;
    FormItem& i = form.firstLine(name, band, left, top, w);
    i.text = ownText;
    return i;
}

FormItem& EntrySheetLayout::poolCount(const QString& stake, const QString& name, const QString& band, double left,
                                      double top, double w) {
    cells.poolCounts[stake] = name;
    return form.firstLine(name, band, left, top, w);
}
