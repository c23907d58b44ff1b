/*
 * Lays out a form with boxed header fields, a 30-row grid and a count under each of its three pool
 * columns. The rows are described by hand and passed to the shared grid call, with labels that mix
 * arithmetic runs and explicit lists. Those runs, the lists and the pool counts draw on one range
 * of label numbers, so a number changed in one place can collide with another. The rules come last
 * and are tied to the cells only by matching positions.
 */
#include "ClubSheet.h"
#include "EntrySheetLayoutTables.h"

using namespace ClubSheet;
using EntrySheetGrid::growing;

// Rows at tops of their own from 60.1, ring and description cells numbered by their own scheme, and the
// race's pool counts under the pool columns.
EntrySheetLayout TESheetDAZ() {
    EntrySheetLayout l = page("TESheetDAZ");
    ReportForm& f = l.form;
    const QString d = detail;
    f.text(d, 48.7, 2.1, "This entry is made subject to the Rules and Regulations of the");
    f.text(d, 32.8, 5.3, "Reviruzuz Racing Pigeon Union").size(24).bold().italic();
    f.text(d, 74.1, 14.8, "Entry Form and Pools").bold();
    f.text(d, 6.3, 22.2, "Race");
    l.header(SheetHeader::RacePoint, "QRLabel37", d, 23.3, 22.2);
    f.text(d, 132.3, 22.2, "DATE");
    l.header(SheetHeader::RaceDate, "QRLabel9", d, 143.9, 22.2);
    f.text(d, 6.3, 32.8, "Flown By");
    l.header(SheetHeader::NameAndLoft, "QRLabel40", d, 23.3, 32.8);
    f.text(d, 99.5, 32.8, "Club");
    l.header(SheetHeader::Club, "QRLabel39", d, 108.0, 32.8);
    f.text(d, 6.3, 43.4, "Address");
    l.header(SheetHeader::Address, "QRLabel41", d, 23.3, 43.4);
    f.text(d, 18.5, 53.4, "Year").bold().italic();
    f.text(d, 28.6, 53.4, "Ring Markings").bold().italic();
    f.text(d, 57.7, 53.4, "Race Ring").bold().italic();
    f.text(d, 105.8, 53.4, "Description").bold().italic();
    f.text(d, 155.0, 53.4, "50c").bold().italic();
    f.text(d, 164.0, 53.4, "$1.00").bold().italic();
    f.text(d, 174.6, 53.4, "$2.00").bold().italic();
    f.text(d, 6.3, 242.9, "Hens:").size(12).bold().italic();
    l.header(SheetHeader::Hens, "QRLabel43", d, 23.3, 242.9);
    f.text(d, 105.8, 242.9, "Total birds entered in pools");
    // Each count uses the stake and the left of its pool column in the grid below (154.5, 165.1,
    // 175.7), so it prints directly under the marks it sums up.
    l.poolCount("50", "QRLabel206", d, 154.5, 242.9, 6.6);
    l.poolCount("100", "QRLabel207", d, 165.1, 242.9, 6.6);
    l.poolCount("200", "QRLabel208", d, 175.7, 242.9, 6.6);
    f.text(d, 4.2, 249.2, "Cocks:").size(12).bold().italic();
    l.header(SheetHeader::Cocks, "QRLabel42", d, 23.3, 249.2);
    f.text(d, 6.9, 255.6, "Total:").size(12).bold().italic();
    l.header(SheetHeader::Total, "QRLabel44", d, 23.3, 255.6);
    f.text(d, 42.3, 255.6,
           "Signature........................................................................................"
           "...........................")
        .bold()
        .italic();
    // One line, printed whole: in a box of its own width the last word would be lost.
    f.text(d, 12.7, 264.6,
           "All disputes of whatever kind arising shall be decided by the Board, whose decision shall be "
           "final.")
        .bold()
        .italic();

    // The shared rows() call cannot serve here because the steps are uneven: 5.5 from row 1 to row
    // 2, then 6.1, and 6.4 from row 14 to row 15. The count has to equal the number of tops
    // listed.
    FormRows gridRows;
    gridRows.band = d;
    gridRows.count = 30;
    gridRows.tops = {60.1,  65.6,  71.7,  77.8,  83.9,  90.0,  96.0,  102.1, 108.2, 114.3,
                     120.4, 126.5, 132.6, 138.6, 145.0, 150.8, 156.9, 163.0, 169.1, 175.2,
                     181.2, 187.3, 193.4, 199.5, 205.6, 211.7, 217.8, 224.1, 230.5, 236.8};
    // Numbers a column as base + 5 (k - 1) except in the five rows given. With base 68, row 3 is
    // 78 and row 27 is 198. Rows 1 and 2 need numbers of their own because the pool lists already
    // use 66 to 71, and row 28 of the prefix takes 2 because 208 is a pool count cell.
    const auto own = [](SheetRowCell role, const FormItem& cell, int base, int row1, int row2, int row28,
                        int row29, int row30) {
        return ownColumn({role, {}},
                         EntrySheetGrid::labels(
                             cell, base, 5, {{1, row1}, {2, row2}, {28, row28}, {29, row29}, {30, row30}}));
    };
    grid(l, gridRows,
         {
             own(SheetRowCell::Prefix, growing(2.1, 10), 68, 8, 235, 2, 215, 222),
             own(SheetRowCell::Year, growing(17.5, 10), 69, 229, 236, 209, 216, 223),
             own(SheetRowCell::Number, growing(29.6, 10), 70, 230, 237, 210, 217, 224),
             own(SheetRowCell::ColourAndSex, growing(79.4, 10), 66, 231, 238, 211, 218, 225),
             pool("50", 154.5, {232, 239, 10, 13, 20,  26,  30,  34,  45,  48,  51,  54,  57,  60,  63,
                                66,  69,  72, 87, 102, 117, 132, 147, 162, 177, 192, 203, 212, 219, 226}),
             pool("100", 165.1, {233, 240, 11, 15, 23,  27,  31,  35,  46,  49,  52,  55,  58,  61,  64,
                                 67,  70,  77, 92, 107, 122, 137, 152, 167, 182, 197, 204, 213, 220, 227}),
             pool("200", 175.7, {234, 241, 12, 16, 25,  29,  32,  36,  47,  50,  53,  56,  59,  62,  65,
                                 68,  71,  82, 97, 112, 127, 142, 157, 172, 187, 202, 205, 214, 221, 228}),
         });

    // The upright sides of the Race and DATE boxes. The horizontal sides are drawn further down
    // and run 0.3 past these, to 129.4 and 180.2, so that the corners close.
    for (double x : {4.2, 129.1, 131.2, 179.9})
        f.rule(d, x, 21.2, x, 27.8);
    for (double x : {4.2, 95.2, 97.4, 179.9})
        f.rule(d, x, 31.8, x, 38.4);
    for (double x : {4.2, 179.9})
        f.rule(d, x, 42.3, x, 48.9);
    for (double x : {16.9, 27.5, 55.0, 78.3})
        f.rule(d, x, 52.9, x, 241.6);
    // These run past the grid's end at 241.6 down to 250.0, to enclose the pool counts as well.
    for (double x : {152.4, 163.0, 173.6})
        f.rule(d, x, 52.9, x, 250.0);
    for (double x : {2.1, 27.5})
        f.rule(d, x, 242.4, x, 261.7);
    for (double x : {40.2, 182.0})
        f.rule(d, x, 249.8, x, 262.7);
    // Two series because the spacing changes: six rules 6.18 apart from 52.4 to 83.3, then 26
    // rules 6.08 apart from 89.4 to 241.4. Together they bound the heading and the 30 rows.
    f.ruleSeries(d, 0.0, 52.4, 184.4, 52.4, 6.18, 6);
    f.ruleSeries(d, 0.0, 89.4, 184.4, 89.4, 6.08, 26);
    // Four rules, from 242.4 to 261.39, bound the three lines for hens, cocks and total.
    f.ruleSeries(d, 2.1, 242.4, 27.8, 242.4, 6.33, 4);
    for (double y : {31.8, 38.1})
        f.rule(d, 4.2, y, 95.5, y);
    for (double y : {21.2, 27.5})
        f.rule(d, 4.2, y, 129.4, y);
    for (double y : {42.3, 48.7})
        f.rule(d, 4.2, y, 180.2, y);
    for (double y : {249.8, 262.5})
        f.rule(d, 40.2, y, 182.3, y);
    for (double y : {31.8, 38.1})
        f.rule(d, 97.4, y, 180.2, y);
    for (double y : {21.2, 27.5})
        f.rule(d, 131.2, y, 180.2, y);
    // Closes the pool count boxes at the bottom, where their upright rules end.
    f.rule(d, 152.4, 249.8, 184.4, 249.8);
    return l;
}
