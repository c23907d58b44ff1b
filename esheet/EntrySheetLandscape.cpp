/*
 * Draws the common parts of a landscape sheet whose 50 rows stand in two halves of 25. page() must
 * come first: it adds the two bands the others draw on and sets the orientation and margins that
 * rules() measures. The grid and its rules use separate lists of heights, which have to be changed
 * together. Header and grid cells are recorded in the layout for the fill.
 */
#include "EntrySheetLandscape.h"
#include "EntrySheetGrid.h"

namespace EntrySheetLandscape {

namespace {
const QString title = QStringLiteral("title");
const QString detail = QStringLiteral("detail");
constexpr int halfRows = 25;
// Steps vary from 4.4 to 5.5, so the tops are listed, one for each of the halfRows rows.
const std::vector<double> rowTops{0.0,  4.8,  9.3,  13.8, 18.3, 22.8, 27.3, 31.8, 36.2, 40.7, 45.2, 49.7, 54.2,
                                  58.7, 63.2, 68.0, 72.5, 77.0, 81.5, 86.3, 91.8, 96.3, 100.8, 105.6, 110.3};
const std::vector<double> ruleTops{4.5,  9.0,  13.5, 18.0, 22.5, 27.0, 31.5, 36.0, 40.5, 45.0, 49.5, 54.0, 58.5,
                                   63.0, 67.7, 72.2, 76.7, 81.2, 86.0, 91.0, 96.0, 100.5, 105.0, 110.1, 114.8};
} // namespace

void page(EntrySheetLayout& l) {
    ReportForm& f = l.form;
    f.unit = FormUnit::Mm;
    f.landscape = true;
    f.marginsMm = QMarginsF(10, 10, 10, 10);
    ReportFrame bottomLine;
    bottomLine.bottom = true;
    f.band(title, ReportBandType::Title, 36.8).framed(bottomLine);
    // Both bands together take 185.0 of the 190 that A4 landscape leaves between its margins, so 5
    // remain for a higher band.
    f.band(detail, ReportBandType::Detail, 148.2).framed(ReportFrame::all());
}

void flyerBlock(EntrySheetLayout& l) {
    l.form.text(title, 5.3, 4.2, "Club:").bold();
    l.header(SheetHeader::Club, "QRLabel9", title, 15.9, 4.2);
    l.form.text(title, 5.3, 12.7, "Flyer").bold();
    l.header(SheetHeader::NameAndLoft, "QRLabel1", title, 15.9, 12.7);
    l.form.text(title, 5.3, 21.2, "Race:").bold();
    l.header(SheetHeader::RacePoint, "QRLabel7", title, 15.9, 21.2);
}

void grid(EntrySheetLayout& l, const CellLefts& left, const CellLefts& right) {
    using namespace EntrySheetGrid;
    SheetGrid g;
    g.rows.band = detail;
    g.rows.count = halfRows;
    g.rows.tops = rowTops;
    g.rows.top[18] = 76.7; // the left half's row 18 stands a little higher
    FormRows rightRows = g.rows;
    // The copy brings row 18's exception along; clearing it puts the right half's row 18 back at
    // 77.0 from the list.
    rightRows.top.clear();
    g.rightRows = rightRows;
    // row1 overrides the label number of the left half's first row, where the cells are numbered
    // in another order: prefix is QRLabel62 in row 1 but 65 + 5 = 70 in row 2. The left half uses
    // 62 to 186 and the right half 187 to 311, so no name occurs twice.
    auto column = [](SheetRowCell role, double l, int base, std::map<int, int> row1, double r, int rightBase) {
        return GridColumn{{role, {}}, labels(growing(l, 9), base, 5, std::move(row1)),
                          labels(growing(r, 9), rightBase, 5)};
    };
    g.columns = {
        column(SheetRowCell::Prefix, left.prefix, 65, {{1, 62}}, right.prefix, 190),
        column(SheetRowCell::Year, left.year, 64, {{1, 63}}, right.year, 189),
        column(SheetRowCell::Number, left.number, 63, {{1, 64}}, right.number, 188),
        column(SheetRowCell::Colour, left.colour, 66, {}, right.colour, 191),
        column(SheetRowCell::Sex, left.sex, 62, {{1, 65}}, right.sex, 187),
    };
    add(l, g);
}

void rules(EntrySheetLayout& l, const std::vector<double>& columnEdges) {
    for (double x : columnEdges)
        l.form.rule(detail, x, 0.0, x, 115.1);
    // The width depends on orientation and margins, so it is right once page() has set them.
    const double width = l.form.printableSize().width();
    for (double y : ruleTops)
        l.form.rule(detail, 0.0, y, width, y);
}

// The first line, at 118.5, clears the column rules, which end at 115.1. Its header cells use
// label numbers below 62, where the grid's begin.
void foot(EntrySheetLayout& l, const QString& declaration) {
    ReportForm& f = l.form;
    f.text(detail, 6.3, 118.5, "COCKS").bold();
    l.header(SheetHeader::Cocks, "QRLabel41", detail, 21.2, 118.5);
    f.text(detail, 38.1, 118.5, "HENS").bold();
    l.header(SheetHeader::Hens, "QRLabel42", detail, 48.7, 118.5);
    f.text(detail, 67.7, 118.5, "TOTAL BIRDS").bold();
    l.header(SheetHeader::Total, "QRLabel43", detail, 93.1, 118.5);
    f.text(detail, 127.0, 118.5, declaration);
    f.text(detail, 6.3, 124.9, "ADDRESS").bold();
    l.header(SheetHeader::Address, "QRLabel44", detail, 25.4, 124.9);
    f.text(detail, 127.0, 133.3, "DATE").bold();
    l.header(SheetHeader::RaceDate, "QRLabel3", detail, 137.6, 133.3);
    f.text(detail, 165.1, 133.3, "SIGNATURE").bold();
}

} // namespace EntrySheetLandscape
