// STD, NEP and CCF: a 25-row federation form with the federation pools at the left of the grid; the title
// is a cell, STD's own a line to fill in by hand.
#include "EntrySheetDesigns.h"
#include "EntrySheetLayoutTables.h"

using namespace EntrySheetGrid;
using EntrySheetDesigns::column;
using H = SheetHeader;
using C = SheetRowCell;

EntrySheetLayout TeSheetStd() {
    EntrySheetLayout l(QStringLiteral("TeSheetStd"));
    ReportForm& f = l.form;
    const QString D = QStringLiteral("detail");
    EntrySheetDesigns::page(l, 245.8);

    // The last argument is the text the title cell starts out with, here the line for writing in a
    // name.
    l.header(H::Title, "QRLabel1", D, 20.1, 3.2, "_______________________RACING PIGEON ASSOCIATION").size(14);
    f.text(D, 72.0, 12.7, "ENTRY FORM").size(18);
    f.text(D, 4.2, 25.4, "RACE FROM");
    l.header(H::RacePoint, "QRLabel37", D, 27.5, 25.4);
    f.text(D, 4.2, 31.8, "NAME");
    l.header(H::NameAndLoft, "QRLabel40", D, 16.9, 31.8);
    f.text(D, 112.2, 31.8, "DATE");
    l.header(H::RaceDate, "QRLabel27", D, 122.8, 31.8);
    f.text(D, 4.2, 38.1, "ADDRESS");
    l.header(H::Address, "QRLabel41", D, 23.3, 38.1);
    f.text(D, 112.2, 38.1, "CLUB");
    l.header(H::Club, "QRLabel39", D, 122.8, 38.1);
    // The headings have two levels: group captions at 46.0 and the single columns at 52.4, parted
    // by the partial rules at 50.8. Colour and Sex belong to no group and stand between the
    // levels.
    f.text(D, 31.8, 46.0, "POOLS").size(8);
    f.text(D, 63.5, 46.0, "Loft Pools").size(8);
    f.text(D, 135.5, 46.0, "Metal Ring").size(8);
    f.text(D, 167.7, 46.0, "Rubber").size(8);
    f.text(D, 95.2, 50.3, "Colour").size(8);
    f.text(D, 119.6, 50.3, "Sex").size(8);
    f.text(D, 6.9, 52.4, "L/Race").size(8);
    f.text(D, 18.0, 52.4, "30c").size(8);
    f.text(D, 24.3, 52.4, "50c").size(8);
    f.text(D, 31.2, 52.4, "$1").size(8);
    f.text(D, 37.6, 52.4, "$2").size(8);
    f.text(D, 43.9, 52.4, "$5").size(8);
    f.text(D, 49.7, 52.4, "$10").size(8);
    f.text(D, 56.1, 52.4, "$20").size(8);
    f.text(D, 63.0, 52.4, "$1").size(8);
    f.text(D, 69.3, 52.4, "$2").size(8);
    f.text(D, 75.7, 52.4, "$5").size(8);
    f.text(D, 128.1, 52.4, "Letter").size(8);
    f.text(D, 141.3, 52.4, "Year").size(8);
    f.text(D, 151.3, 52.4, "Number").size(8);
    f.text(D, 165.1, 52.4, "Racing Ring").size(8);
    f.text(D, 4.2, 218.0,
           "I wish to enter my birds in this race, and I agree to accept the decision of \n"
           "the Federation in any matters relating to the race as final and binding.");
    f.text(D, 133.3, 221.7, "COCKS");
    l.header(H::Cocks, "QRLabel42", D, 150.3, 221.7);
    f.text(D, 133.3, 228.1, "HENS");
    l.header(H::Hens, "QRLabel43", D, 150.3, 228.1);
    f.text(D, 133.3, 234.4, "TOTAL");
    l.header(H::Total, "QRLabel44", D, 150.3, 234.4);
    f.text(D, 46.6, 237.1, "Signed.......................................................");

    SheetGrid g;
    // Row 25 starts at 58.7 + 24 x 6.35 = 211.1, so the grid is finished before the declaration at
    // 218.0.
    g.rows = EntrySheetDesigns::rows(D, 25, 58.7, 6.35);
    rowNumbers(f, g.rows, 2.1, 2.1);
    // The bird columns number their labels from 76 to 80 in steps of five and reach 196 to 200 on
    // row 25. The seven pools start at 191 and step by seven, so their first numbers would meet
    // those of rows 24 and 25. The pairs avoid this: row 1 takes 28 to 34 in place of 191 to 197,
    // and on row 2 the first three pools take 35, 36 and 38 in place of 198 to 200. From 201, the
    // "200" pool on row 2, the plain count is free. With more rows the bird labels would run into
    // the pools again. The L/Race and loft pool columns get no cells.
    g.columns = {
        column(poolCell("30"), labels(growing(19.1, 10), 191, 7, {{1, 28}, {2, 35}})),
        column(poolCell("50"), labels(growing(25.4, 10), 192, 7, {{1, 29}, {2, 36}})),
        column(poolCell("100"), labels(growing(31.8, 10), 193, 7, {{1, 30}, {2, 38}})),
        column(poolCell("200"), labels(growing(38.1, 10), 194, 7, {{1, 31}})),
        column(poolCell("500"), labels(growing(44.5, 10), 195, 7, {{1, 32}})),
        column(poolCell("1000"), labels(growing(50.8, 10), 196, 7, {{1, 33}})),
        column(poolCell("2000"), labels(growing(57.1, 10), 197, 7, {{1, 34}})),
        column({C::Colour, {}}, labels(growing(81.5, 10), 76, 5)),
        column({C::Sex, {}}, labels(growing(119.1, 10), 77, 5)),
        column({C::Prefix, {}}, labels(growing(125.4, 10), 78, 5)),
        column({C::Year, {}}, labels(growing(138.1, 10), 79, 5)),
        column({C::Number, {}}, labels(growing(148.7, 10), 80, 5)),
    };
    add(l, g);

    // These bound the groups and the ungrouped columns, so they start at the top rule, 44.5.
    for (double x : {6.3, 61.4, 80.4, 118.5, 124.9, 163.0})
        f.rule(D, x, 44.5, x, 216.2);
    // The dividers within a group start at 50.8, beneath its caption, which would otherwise be cut
    // through.
    for (double x : {16.9, 23.3, 29.6, 36.0, 42.3, 48.7, 55.0, 67.7, 74.1, 137.6, 148.2})
        f.rule(D, x, 50.8, x, 216.2);
    f.rule(D, 0.0, 44.5, 184.4, 44.5);
    // Twenty-six rules enclose the 25 rows, from 57.1 to 57.1 + 25 x 6.35 = 215.85, close to where
    // the verticals end at 216.2.
    f.ruleSeries(D, 0.0, 57.1, 184.4, 57.1, 6.35, 26, "RowRule");
    // The rule under the captions covers only the two pool groups here and the metal ring group in
    // the next line, leaving Colour, Sex and Rubber with undivided headings.
    f.rule(D, 6.3, 50.8, 80.7, 50.8);
    f.rule(D, 124.9, 50.8, 163.2, 50.8);
    return l;
}
