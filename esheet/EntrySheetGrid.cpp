/*
 * Builds row cells and turns a grid's columns into form items, while noting which label holds
 * which value in which row. The first add() puts the cells on the form and returns those names;
 * the second stores them in the layout, where EntrySheetFill finds them. Row numbers go to the
 * form alone, so no fill changes them.
 */
#include "EntrySheetGrid.h"

namespace EntrySheetGrid {

namespace {
FormItem textCell(FormKind kind, double left, double w, double points) {
    FormItem i;
    i.kind = kind;
    i.left = left;
    i.width = w;
    i.size(points);
    return i;
}
} // namespace

FormItem growing(double left, double points) { return textCell(FormKind::Label, left, 0, points); }

FormItem fixedWidth(double left, double w, double points) { return textCell(FormKind::FirstLine, left, w, points); }

FormItem centredIn(double left, double w, double points) {
    FormItem i = textCell(FormKind::FirstLine, left, w, points);
    i.align = ReportAlignment::Center;
    return i;
}

FormItem rightAligned(double rightX, double points) {
    FormItem i = textCell(FormKind::Label, 0, 0, points);
    i.rightTo(rightX);
    return i;
}

FormRowCell labels(const FormItem& cell, int base, int step, std::map<int, int> exceptions) {
    FormRowCell c;
    c.item = cell;
    c.base = base;
    c.step = step;
    c.number = std::move(exceptions);
    return c;
}

FormRowCell labelList(const FormItem& cell, std::vector<int> numbers) {
    FormRowCell c;
    c.item = cell;
    c.numbers = std::move(numbers);
    return c;
}

std::vector<std::map<RowCellKey, QString>> add(ReportForm& form, const SheetGrid& grid) {
    std::vector<std::map<RowCellKey, QString>> out(size_t(grid.rowCount()));
    auto half = [&](const FormRows& rows, bool right, int firstRow) {
        std::vector<FormRowCell> cells;
        std::vector<RowCellKey> roles;
        for (const GridColumn& c : grid.columns) {
            // A column without a right cell exists in the left half alone. Cells and roles are
            // pushed together, so the same index fits both below.
            if (right && !c.right)
                continue;
            cells.push_back(right ? *c.right : c.cell);
            roles.push_back(c.role);
        }
        form.rows(rows, cells);
        // k restarts at 1 in each half, and firstRow shifts it: with 25 rows a half, the right
        // half starts at 26, so its row 1 lands at index 26 + 1 - 2 = 25. The result is sized by
        // twice the left count, so the right half must not have more rows.
        for (int k = 1; k <= rows.count; ++k)
            for (size_t i = 0; i < cells.size(); ++i)
                if (const QString n = cells[i].nameOf(k); !n.isEmpty())
                    out[size_t(firstRow + k - 2)][roles[i]] = n;
    };
    half(grid.rows, false, 1);
    if (grid.rightRows)
        half(*grid.rightRows, true, grid.rows.count + 1);
    return out;
}

void add(EntrySheetLayout& layout, const SheetGrid& grid) {
    layout.cells.grid = add(layout.form, grid);
    layout.cells.rows = grid.rowCount();
}

void rowNumbers(ReportForm& form, const FormRows& rows, double oneDigitLeft, double twoDigitLeft,
                const QString& suffix, const FormItem& style) {
    FormRowCell c;
    c.item = style;
    c.item.kind = FormKind::Label;
    c.item.name.clear();
    c.item.left = twoDigitLeft;
    c.prefix.clear();
    // Rows 1 to 9 get their own left; from 10 on the item's left applies. With 4.2 and 3.2, "9"
    // starts at 4.2 and "10" at 3.2.
    for (int k = 1; k <= rows.count && k < 10; ++k)
        c.left[k] = oneDigitLeft;
    c.text = [suffix](int k) { return QString::number(k) + suffix; };
    form.rows(rows, {c});
}

} // namespace EntrySheetGrid
