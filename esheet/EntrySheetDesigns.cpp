/*
 * Writes the repeated parts of the portrait and short forms into a layout: bands, fixed texts and
 * rules go to its form, while header cells and grids also record their label names in its cells.
 * Those records are what EntrySheetFill later looks up to place a value. page() comes first,
 * because the other parts name the bands it adds; Short::form calls it itself, the Titled and
 * Federation parts leave it to the caller. Positions are millimetres from the band's top left.
 */
#include "EntrySheetDesigns.h"

namespace EntrySheetDesigns {

using namespace EntrySheetGrid;
using H = SheetHeader;
using C = SheetRowCell;

namespace {
// Bands are found again by these names, so the parts below must use the same constants as page();
// footer() draws on a band that page() adds just for a footerHeight above 0.
const QString title = QStringLiteral("title");
const QString detail = QStringLiteral("detail");
const QString footerBand = QStringLiteral("footer");
} // namespace

FormRows rows(const QString& band, int count, double first, double pitch) {
    FormRows r;
    r.band = band;
    r.count = count;
    r.first = first;
    r.pitch = pitch;
    return r;
}

GridColumn column(const RowCellKey& role, const FormRowCell& cell) {
    GridColumn c;
    c.role = role;
    c.cell = cell;
    return c;
}

void page(EntrySheetLayout& l, double detailHeight, double titleHeight, double footerHeight) {
    ReportForm& f = l.form;
    f.unit = FormUnit::Mm;
    f.marginsMm = {12.7, 12.7, 12.7, 12.7};
    if (titleHeight > 0)
        f.band(title, ReportBandType::Title, titleHeight);
    f.band(detail, ReportBandType::Detail, detailHeight).framed(ReportFrame::all());
    if (footerHeight > 0)
        f.band(footerBand, ReportBandType::PageFooter, footerHeight);
}

namespace Titled {

void headingRules(EntrySheetLayout& l, std::initializer_list<double> xs) {
    ReportForm& f = l.form;
    // The band found here is dereferenced at once, so page() must already have added a title band,
    // that is, with a titleHeight above 0. Reading its height lets the column rules follow a
    // taller or lower title.
    const double foot = f.findBand(title)->height;
    for (double x : xs)
        f.rule(title, x, 16.9, x, foot);
    f.rule(title, 0.0, 16.9, 184.4, 16.9);
}

void footer(EntrySheetLayout& l, double signatureTop, double secretaryTop) {
    ReportForm& f = l.form;
    const QString& F = footerBand;
    f.text(F, 4.2, 4.2, "LOFT POOLS").bold();
    f.text(F, 31.8, 4.2, "50c");
    f.text(F, 55.0, 4.2, "$1.00");
    f.text(F, 78.3, 4.2, "$2.00");
    f.text(F, 101.6, 4.2, "$5.00");
    f.text(F, 124.9, 4.2, "$10.00");
    f.text(F, 150.3, 4.2, "$20.00");
    // Each box stands right of its stake: the first runs from 40.2 to 51.0, between "50c" at 31.8
    // and "$1.00" at 55.0.
    for (double x : {40.2, 65.6, 88.9, 112.2, 137.6, 163.0})
        f.box(F, x, 2.1, 10.8, 8.7);
    f.text(F, 4.2, 14.8, "Print Name").bold();
    l.header(H::NameAndLoft, "QRLabel18", F, 25.4, 14.8);
    f.text(F, 99.5, signatureTop, "SIGNATURE.......................................................").bold();
    f.text(F, 4.2, secretaryTop, "Club Secretary..................................................").bold();
    f.text(F, 99.5, secretaryTop, "CLUB").bold();
    l.header(H::Club, "QRLabel19", F, 110.1, secretaryTop);
}

} // namespace Titled

namespace Federation {

void grid(EntrySheetLayout& l, const std::array<double, 5>& poolLefts) {
    ReportForm& f = l.form;
    const QString& D = detail;
    f.text(D, 6.3, 52.4, "COLOUR").size(8);
    f.text(D, 37.0, 52.4, "SEX").size(8);
    f.text(D, 45.5, 52.4, "INITIALS").size(8);
    f.text(D, 58.7, 52.4, "YEAR").size(8);
    f.text(D, 68.8, 52.4, "NUMBER").size(8);
    SheetGrid g;
    g.rows = EntrySheetDesigns::rows(D, 25, 58.7, 6.35);
    rowNumbers(f, g.rows, 2.1, 2.1);
    // Five columns share a step of 5, so their numbers interleave without meeting: row 1 takes
    // QRLabel76 to 80, row 2 takes 81 to 85 and row 25 ends at 200. The pool columns continue from
    // 201 and end at 325.
    g.columns = {
        column({C::Colour, {}}, labels(growing(7.4, 8), 76, 5)),
        column({C::Sex, {}}, labels(growing(38.4, 8), 77, 5)),
        column({C::Prefix, {}}, labels(growing(45.0, 8), 78, 5)),
        column({C::Year, {}}, labels(growing(57.7, 8), 79, 5)),
        column({C::Number, {}}, labels(growing(68.3, 8), 80, 5)),
    };
    const char* stakes[] = {"1000", "500", "200", "100", "50"};
    // poolLefts follows the order of stakes, highest first. The stake text is part of the cell's
    // key, so it must be spelled as in the member's pools, or the mark finds no cell.
    for (int p = 0; p < 5; ++p)
        g.columns.push_back(
            column(poolCell(stakes[p]), labels(growing(poolLefts[size_t(p)], 10), 201 + p, 5)));
    add(l, g);
}

void totals(EntrySheetLayout& l) {
    ReportForm& f = l.form;
    const QString& D = detail;
    f.text(D, 23.3, 217.5, "COCKS");
    l.header(H::Cocks, "QRLabel42", D, 40.2, 217.5);
    f.text(D, 86.8, 217.5, "POOL TOTALS");
    f.text(D, 23.3, 223.8, "HENS");
    l.header(H::Hens, "QRLabel43", D, 40.2, 223.8);
    f.text(D, 23.3, 230.2, "TOTAL");
    l.header(H::Total, "QRLabel44", D, 40.2, 230.2);
    f.text(D, 46.6, 230.2, "BIRDS");
    f.text(D, 69.8, 230.2, "@");
    f.text(D, 91.0, 230.2, "$");
    f.text(D, 167.2, 230.2, "$");
    f.text(D, 16.9, 255.6, "LOFT POOLS");
    f.text(D, 48.7, 255.6, "$           .00");
    f.text(D, 76.2, 255.6, "$           .00");
    f.text(D, 101.6, 255.6, "$           .00");
    f.text(D, 124.9, 255.6, "LOFT POOL TOTALS").size(8);
    f.text(D, 158.8, 255.6, "$");
    f.text(D, 124.9, 261.9, "TOTALS");
    f.text(D, 158.8, 261.9, "$");

    f.rule(D, 84.7, 44.5, 84.7, 222.5);
    f.rule(D, 44.5, 44.5, 44.5, 235.2);
    for (double x : {57.1, 67.7})
        f.rule(D, x, 50.8, x, 216.2);
    f.rule(D, 36.0, 50.8, 36.0, 235.2);
    f.rule(D, 6.3, 57.1, 6.3, 216.2);
    for (double x : {78.3, 165.1})
        f.rule(D, x, 234.9, x, 254.3);
    for (double x : {6.3, 46.6})
        f.rule(D, x, 254.0, x, 260.6);
    for (double x : {122.8, 156.6})
        f.rule(D, x, 254.0, x, 267.0);
    // The pitch must equal the grid's. The third rule lies at 57.2, 1.5 above row 1 at 58.7, and
    // that gap holds down to the 28th rule at 215.95, which closes row 25 (top 211.1).
    f.ruleSeries(D, 0.0, 44.5, 184.4, 44.5, 6.35, 28, "RowRule");
    for (double y : {254.0, 260.4})
        f.rule(D, 6.3, y, 184.4, y);
    f.rule(D, 36.0, 222.2, 44.7, 222.2);
    for (double y : {228.6, 234.9})
        f.rule(D, 36.0, y, 184.4, y);
    for (double y : {241.3, 247.7})
        f.rule(D, 78.3, y, 184.4, y);
    f.rule(D, 84.7, 222.2, 184.4, 222.2);
}

} // namespace Federation

namespace Short {

void form(EntrySheetLayout& l, bool landscape, std::vector<GridColumn> more) {
    ReportForm& f = l.form;
    const QString& D = detail;
    page(l, 211.9);
    f.landscape = landscape;
    // page() got no footer height, so the band it added last is the detail band; a footer would
    // receive this font instead.
    f.bands.back().withFont(ReportFont::arial(10, true));
    l.header(H::RacePoint, "QRLabel37", D, 27.5, 31.8).bold();
    SheetGrid g;
    g.rows = EntrySheetDesigns::rows(D, 20, 54.2, 6.09);
    FormItem numbers;
    numbers.size(10); // regular, not the band's bold
    rowNumbers(f, g.rows, 4.2, 3.2, {}, numbers);
    g.columns = {column({C::Colour, {}}, labels(growing(11.6, 10), 76, 5)),
                 column({C::Sex, {}}, labels(growing(53.2, 10), 77, 5))};
    // The added columns need label numbers that colour and sex leave free: those two take 76, 77,
    // 81, 82 and so on up to 171 and 172 in row 20.
    g.columns.insert(g.columns.end(), more.begin(), more.end());
    add(l, g);
    // The second rule lies at 52.7, 1.5 above row 1. Rules step by 6.10 and rows by 6.09, so at
    // row 20 the gap is still about 1.3.
    f.ruleSeries(D, 0.0, 46.6, 184.4, 46.6, 6.10, 22, "RowRule");
    f.text(D, 10.6, 200.6, "MEMBER'S SIGNATURE.............................................");
}

} // namespace Short

} // namespace EntrySheetDesigns
