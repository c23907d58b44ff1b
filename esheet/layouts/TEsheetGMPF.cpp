/*
 * Builds a one-band, 30-row entry form whose pool columns come in two blocks, with a table of fees
 * and totals to be filled in under the grid. The bird cells and the second block's pool cells are
 * bound to the entry data, while the first block is only headings and ruling. Headings, cells and
 * rules meet only through their coordinates, so a column has to be moved in all three places. The
 * row numbers and the grid are built from the same rows and therefore stay level.
 */
#include "ClubSheet.h"
#include "EntrySheetLayoutTables.h"

using namespace ClubSheet;
using EntrySheetGrid::growing;

// Club and Federation pools side by side; only the Federation's carry marks, the club's are filled in
// by the club.
EntrySheetLayout TEsheetGMPF() {
    EntrySheetLayout l = page("TEsheetGMPF");
    ReportForm& f = l.form;
    const QString d = detail;
    f.text(d, 52.9, 2.1, "This entry is made subject to the Rules and Regulations of the").size(8);
    f.text(d, 34.9, 5.3, "ZOZEVAV EREREDERO PIGEON FEDERATION").size(14);
    f.text(d, 78.3, 10.6, "(Established May 1966)").size(8);
    f.text(d, 61.4, 14.8, "ENTRY FORM AND POOLS").size(14);
    f.text(d, 2.1, 21.2, "RACE").size(8);
    l.header(SheetHeader::RacePoint, "QRLabel37", d, 12.7, 21.2).size(8);
    f.text(d, 132.3, 21.2, "DATE").size(8);
    l.header(SheetHeader::RaceDate, "QRLabel9", d, 141.8, 21.2).size(8);
    f.text(d, 2.1, 25.9, "FLOWN BY").size(8);
    l.header(SheetHeader::NameAndLoft, "QRLabel40", d, 19.1, 25.9).size(8);
    f.text(d, 116.4, 25.9, "AFFILIATED CLUB").size(8);
    l.header(SheetHeader::Club, "QRLabel39", d, 141.8, 25.9).size(8);
    f.text(d, 2.1, 30.7, "ADDRESS").size(8);
    l.header(SheetHeader::Address, "QRLabel41", d, 16.9, 30.7).size(8);
    f.text(d, 122.8, 30.7, "(PHONE No.)").size(8);
    // Captions at 41.8 name a block of columns and those at 48.2 the stakes within it; the rule at
    // 46.6 further down runs between the two levels.
    f.text(d, 110.6, 41.8, "Race").size(8);
    f.text(d, 133.3, 41.8, "Club").size(8);
    f.text(d, 160.9, 41.8, "Federation").size(8);
    f.text(d, 7.9, 43.9, "Year").size(8);
    f.text(d, 18.0, 43.9, "Prefix").size(8);
    f.text(d, 28.6, 43.9, "Reg. Number").size(8);
    f.text(d, 59.3, 43.9, "Description of Bird").size(8);
    f.text(d, 101.1, 43.9, "Sex").size(8);
    f.text(d, 111.1, 46.6, "Ring").size(8);
    f.text(d, 121.7, 48.2, "50c").size(8);
    f.text(d, 128.1, 48.2, "$1").size(8);
    f.text(d, 134.4, 48.2, "$2").size(8);
    f.text(d, 140.8, 48.2, "$5").size(8);
    f.text(d, 148.7, 48.2, "$").size(8);
    f.text(d, 153.5, 48.2, "50c").size(8);
    f.text(d, 159.8, 48.2, "$1").size(8);
    f.text(d, 166.2, 48.2, "$2").size(8);
    f.text(d, 172.5, 48.2, "$5").size(8);
    f.text(d, 180.4, 48.2, "$").size(8);
    // The block ends at 2.1 + 70.1 = 72.2 on the right and at 236.5 + 23.5 = 260.0 below, just
    // clear of the bird counts at 74.1 and the signature at 261.9.
    f.lines(
         d, 2.1, 236.5, 70.1, 23.5,
         "I hereby declare that the entries made above are my own property and are registered in my name in "
         "the Zozevav Ereredero Pigeon Federation Ring Register, and all dispututes whatsoever shall be "
         "decided by the Executive Committee whose decision shall be final and binding.")
        .size(8);
    f.text(d, 97.4, 236.5, "CLUB").size(8);
    f.text(d, 131.2, 236.5, "CLUB").size(8);
    f.text(d, 156.6, 236.5, "FEDERATION").size(8);
    f.text(d, 74.1, 240.8, "No. Cocks:").size(8);
    l.header(SheetHeader::Cocks, "QRLabel42", d, 91.0, 240.8).size(8);
    // The fee lines form three columns that end at 128.9, 156.4 and 183.9. The strings share the
    // same ending, a dollar sign, a gap, a point and a gap, so aligning their right edges also
    // lines up the points. A space more or less in one string would shift its point out of the
    // column.
    f.text(d, 102.1, 240.8, "Entry Fee : $        .    ").size(8).rightTo(128.9);
    f.text(d, 131.0, 240.8, "50c Pool : $        .    ").size(8).rightTo(156.4);
    f.text(d, 158.5, 240.8, "50c Pool : $        .    ").size(8).rightTo(183.9);
    f.text(d, 75.4, 245.0, "No. Hens:").size(8);
    l.header(SheetHeader::Hens, "QRLabel43", d, 91.0, 245.0).size(8);
    f.text(d, 100.5, 245.0, "Basket fee : $        .    ").size(8).rightTo(128.9);
    f.text(d, 132.6, 245.0, "$1 Pool : $        .    ").size(8).rightTo(156.4);
    f.text(d, 160.1, 245.0, "$1 Pool : $        .    ").size(8).rightTo(183.9);
    f.text(d, 78.8, 249.2, "TOTAL").size(8);
    l.header(SheetHeader::Total, "QRLabel44", d, 91.0, 249.2).size(8);
    f.text(d, 97.9, 249.2, "Pontoon ($1) : $        .    ").size(8).rightTo(128.9);
    f.text(d, 132.6, 249.2, "$2 Pool : $        .    ").size(8).rightTo(156.4);
    f.text(d, 160.1, 249.2, "$2 Pool : $        .    ").size(8).rightTo(183.9);
    f.text(d, 103.5, 253.5, "Specials : $        .    ").size(8).rightTo(128.9);
    f.text(d, 132.6, 253.5, "$5 Pool : $        .    ").size(8).rightTo(156.4);
    f.text(d, 160.1, 253.5, "$5 Pool : $        .    ").size(8).rightTo(183.9);
    // The totals step down from column to column, at 257.7, 261.9 and 266.2, because the second
    // column has one line more above its total than the first, and the third one more again.
    f.text(d, 105.3, 257.7, "TOTAL : $        .    ").size(8).rightTo(128.9);
    f.text(d, 134.1, 257.7, "$ Pool : $        .    ").size(8).rightTo(156.4);
    f.text(d, 161.7, 257.7, "$ Pool : $        .    ").size(8).rightTo(183.9);
    f.text(d, 2.1, 261.9,
           "Signature.........................................................................")
        .size(8);
    f.text(d, 132.8, 261.9, "TOTAL : $        .    ").size(8).rightTo(156.4);
    f.text(d, 158.5, 261.9, "Specials : $        .    ").size(8).rightTo(183.9);
    f.text(d, 2.1, 266.2, "Date        /        /").size(8);
    f.text(d, 160.3, 266.2, "TOTAL : $        .    ").size(8).rightTo(183.9);

    const FormRows gridRows = rows(30);
    EntrySheetGrid::rowNumbers(f, gridRows, 2.1, 2.1);
    // Pool stakes are in cents. The four pool cells fall in the Federation block, which starts at
    // 152.4; its fifth column, headed with a bare $, gets no cell, and neither does the race ring
    // column.
    grid(l, gridRows,
         {
             column(SheetRowCell::Year, growing(6.9, 8)),
             column(SheetRowCell::Prefix, growing(19.1, 8)),
             column(SheetRowCell::Number, growing(29.6, 8)),
             column(SheetRowCell::Colour, growing(47.6, 8)),
             column(SheetRowCell::Sex, growing(101.9, 8)),
             pool("50", 153.5, 245, 235),
             pool("100", 160.3, 246, 236),
             pool("200", 167.2, 247, 237),
             pool("500", 173.6, 248, 238),
         });

    f.rule(d, 0.0, 40.2, 184.4, 40.2);
    // These verticals run the full height from 40.2, because they bound whole columns or whole
    // pool blocks. The 31 horizontal rules enclose the 30 rows.
    ruleGrid(f, 52.9, 31, 40.2, 235.2, {6.3, 16.9, 27.5, 46.6, 99.5, 108.0, 120.7, 152.4});
    // The dividers inside the two pool blocks start at 46.6, so that the Club and Federation
    // captions above stay undivided. Each block gets four dividers and so five columns.
    for (double x : {127.0, 133.3, 139.7, 146.1, 158.8, 165.1, 171.4, 177.8})
        f.rule(d, x, 46.6, x, 235.2);
    f.rule(d, 120.7, 46.6, 184.4, 46.6);
    return l;
}
