/*
 * Lays out a 30-row combine form whose grid holds five bird columns and three pool columns. Header
 * cells are tied to their roles first, then the grid adds the row cells, and the rules are drawn
 * last around positions already used by both. The pool columns are keyed by their stake in cents,
 * so the headings, the keys and the money lines at the foot name the same three pools and have to
 * change together.
 */
#include "ClubSheet.h"
#include "EntrySheetLayoutTables.h"

using namespace ClubSheet;
using EntrySheetGrid::growing;

EntrySheetLayout TESheetCHPC() {
    EntrySheetLayout l = page("TESheetCHPC");
    ReportForm& f = l.form;
    const QString d = detail;
    f.text(d, 52.9, 2.1, "This entry is made subject to the Rules and Regulations of the").size(8);
    f.text(d, 41.3, 5.3, "ZIVUZER UZIDOZARI PIGEON COMBINE").size(14);
    f.text(d, 61.4, 14.8, "ENTRY FORM AND POOLS").size(14);
    f.text(d, 2.1, 21.2, "RACE").size(8);
    l.header(SheetHeader::RacePoint, "QRLabel37", d, 12.7, 21.2).size(8);
    f.text(d, 2.1, 25.4, "FLOWN BY").size(8);
    l.header(SheetHeader::NameAndLoft, "QRLabel40", d, 19.1, 25.4).size(8);
    f.text(d, 132.3, 25.4, "DATE").size(8);
    // The date cell is QRLabel9 here but QRLabel8 on the BRPF form; the role passed with the name,
    // not the name itself, marks it as the race date.
    l.header(SheetHeader::RaceDate, "QRLabel9", d, 141.8, 25.4).size(8);
    f.text(d, 2.1, 30.7, "ADDRESS").size(8);
    l.header(SheetHeader::Address, "QRLabel41", d, 16.9, 30.7).size(8);
    f.text(d, 132.3, 30.7, "CLUB").size(8);
    l.header(SheetHeader::Club, "QRLabel39", d, 141.8, 30.7).size(8);
    f.text(d, 38.1, 34.9, "ALL POOLS ARE OPTIONAL MARK CROSS IN COLUMN WHICH POOL IS REQUIRED").size(8);
    f.text(d, 1.1, 43.9, "Ring Prefix").size(8);
    f.text(d, 18.0, 43.9, "Year").size(8);
    f.text(d, 27.0, 43.9, "Full Ring Marks").size(8);
    f.text(d, 55.0, 43.9, "Description of Birds").size(8);
    f.text(d, 95.2, 43.9, "P").size(8);
    f.text(d, 101.1, 43.9, "Sex").size(8);
    f.text(d, 109.0, 43.9, "Rubber Race Ring").size(8);
    // The 10c, 20c and 50c headings stand over the pool cells keyed "10", "20" and "50" in the
    // grid below; the first pair sits at 137.1 and 137.6, between the rules at 133.3 and 146.1.
    f.text(d, 137.1, 43.9, "10c").size(8);
    f.text(d, 149.8, 43.9, "20c").size(8);
    f.text(d, 162.5, 43.9, "50c").size(8);
    f.text(d, 173.0, 43.9, "Special").size(8);
    f.text(d, 4.2, 238.7, "No. Cocks:").size(8);
    l.header(SheetHeader::Cocks, "QRLabel42", d, 23.3, 238.7).size(8);
    f.text(d, 152.9, 238.7, "Entry Fee : $        .    ").size(8).rightTo(179.7);
    f.text(d, 5.6, 242.9, "No. Hens:").size(8);
    l.header(SheetHeader::Hens, "QRLabel43", d, 23.3, 242.9).size(8);
    f.text(d, 154.3, 242.9, "10c Pool : $        .    ").size(8).rightTo(179.7);
    f.text(d, 9.0, 247.1, "TOTAL").size(8);
    l.header(SheetHeader::Total, "QRLabel44", d, 23.3, 247.1).size(8);
    f.text(d, 154.3, 247.1, "20c Pool : $        .    ").size(8).rightTo(179.7);
    f.text(d, 154.3, 251.4, "50c Pool : $        .    ").size(8).rightTo(179.7);
    // The box ends at 2.1 + 106.1 = 108.2, which leaves room for the signature line that starts at
    // 110.1 beside its lower part.
    f.lines(
         d, 2.1, 254.0, 106.1, 15.1,
         "I hereby declare that the entries made above are my own property and are registered in my name in "
         "the Zivuzer Uzidozari Pigeon Combine Ring Register, and all dispututes whatsoever shall be decided "
         "by the Committee whose decision shall be final and binding.")
        .size(8);
    f.text(d, 156.1, 255.6, "TOTAL : $        .    ").size(8).rightTo(179.7);
    f.text(d, 110.1, 266.2,
           "Signature.........................................................................")
        .size(8);

    // The P and Special columns are the club's to fill in by hand.
    grid(l, rows(30),
         {
             column(SheetRowCell::Prefix, growing(1.1, 8)),
             column(SheetRowCell::Year, growing(16.4, 8)),
             column(SheetRowCell::Number, growing(27.5, 8)),
             column(SheetRowCell::Colour, growing(47.6, 8)),
             column(SheetRowCell::Sex, growing(101.9, 8)),
             pool("10", 137.6, firstPoolColumn),
             pool("20", 150.3, secondPoolColumn),
             pool("50", 163.0, thirdPoolColumn),
         });

    // The top of the heading is drawn apart from the series below because the heading is 12.7
    // high, not one 6.09 step.
    f.rule(d, 0.0, 40.2, 184.4, 40.2);
    // The 31 rules bound the 30 rows, from 52.9 to 52.9 + 30 x 6.09 = 235.6. The column rules
    // start higher, at 40.2, so that they also divide the headings.
    ruleGrid(f, 52.9, 31, 40.2, 235.2, {15.9, 26.5, 46.6, 93.1, 99.5, 108.0, 133.3, 146.1, 158.8, 171.4});
    return l;
}
