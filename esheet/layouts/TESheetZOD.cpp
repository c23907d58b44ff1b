/*
 * Builds a one-band, 30-row entry form with four pool columns, using the page, row, grid and
 * ruling helpers that the club sheets share. Fixed captions and the cells for the race and the
 * flyer go in first, then the grid of bird and pool cells, and the ruling last. Text, cells and
 * rules are tied together only by their coordinates, so moving a column means changing its
 * heading, its cell and its vertical rule alike.
 */
#include "ClubSheet.h"
#include "EntrySheetLayoutTables.h"

using namespace ClubSheet;
using EntrySheetGrid::growing;

// The sex column holds the word the member writes ("Cock" or "Hen").
EntrySheetLayout TESheetZOD() {
    EntrySheetLayout l = page("TESheetZOD");
    ReportForm& f = l.form;
    const QString d = detail;
    f.text(d, 74.1, 2.1, "LOFT NO. __________").bold();
    f.text(d, 46.6, 10.6, "This entry is made subject to the Rules and Regulations of the").size(8).bold();
    f.text(d, 47.6, 15.9, "RIDARER UVOZER ODAVARAZAR").size(16).bold();
    f.text(d, 67.7, 23.3, "ENTRY FORM AND POOLS").bold();
    f.text(d, 2.1, 29.6, "Race").size(8).bold();
    l.header(SheetHeader::RacePoint, "QRLabel37", d, 12.7, 29.6).size(8);
    f.text(d, 132.3, 29.6, "Date").size(8).bold();
    l.header(SheetHeader::RaceDate, "QRLabel9", d, 141.8, 29.6).size(8);
    f.text(d, 2.1, 34.4, "Flown by").size(8).bold();
    l.header(SheetHeader::NameAndLoft, "QRLabel40", d, 19.1, 34.4).size(8);
    f.text(d, 132.3, 34.4, "Club").size(8).bold();
    l.header(SheetHeader::Club, "QRLabel39", d, 141.8, 34.4).size(8);
    f.text(d, 18.0, 43.9, "Year").size(8);
    f.text(d, 27.0, 43.9, "Full Ring Marks").size(8);
    f.text(d, 55.0, 43.9, "Description of Birds").size(8);
    f.text(d, 101.1, 43.9, "Sex").size(8);
    f.text(d, 113.2, 43.9, "Race Ring").size(8);
    f.text(d, 137.1, 43.9, "20c").size(8);
    f.text(d, 149.8, 43.9, "50c").size(8);
    f.text(d, 162.5, 43.9, "$1").size(8);
    f.text(d, 175.2, 43.9, "$2").size(8);
    // The declaration has no line breaks of its own. Its block ends at 238.7 + 15.1 = 253.8, above
    // the signature line at 259.8, and its right edge at 108.2 stays clear of the bird counts.
    f.lines(
         d, 2.1, 238.7, 106.1, 15.1,
         "I hereby declare that all the above Entries are my own property and are registered in my name in "
         "the Ridarer Uvozer Odavarazar Ring Register, and that all disputes of whatever kind arising shall "
         "be decided by the Board of Management, whose decision shall be final.")
        .size(8);
    f.text(d, 152.4, 238.7, "COCKS").size(8);
    l.header(SheetHeader::Cocks, "QRLabel42", d, 173.6, 238.7).size(8);
    f.text(d, 154.8, 245.0, "HENS").size(8);
    l.header(SheetHeader::Hens, "QRLabel43", d, 173.6, 245.0).size(8);
    f.text(d, 152.9, 251.4, "TOTAL").size(8);
    l.header(SheetHeader::Total, "QRLabel44", d, 173.6, 251.4).size(8);
    f.text(d, 38.1, 259.8,
           "Signature.........................................................................")
        .size(8);

    // Pool stakes are given in cents, so "100" stands under the $1 heading. No row numbers are
    // printed, which leaves the first column to the prefix. The race ring column between 108.0 and
    // 133.3 gets no cell. The $2 pool lists its thirty label numbers outright, one for each row:
    // row 1 takes 8, row 10 takes 278, and from there they run on to 298 at row 30. A change in
    // the number of rows needs a matching change in this list.
    grid(l, rows(30),
         {
             column(SheetRowCell::Prefix, growing(1.1, 8)),
             column(SheetRowCell::Year, growing(16.4, 8)),
             column(SheetRowCell::Number, growing(27.5, 8)),
             column(SheetRowCell::Colour, growing(47.6, 8)),
             column(SheetRowCell::Sex, growing(100.3, 8)),
             pool("20", 137.6, firstPoolColumn),
             pool("50", 150.3, secondPoolColumn),
             pool("100", 163.0, thirdPoolColumn),
             pool("200", 175.7, {8,   16,  26,  36,  41,  202, 210, 211, 212, 278, 279, 280, 281, 282, 283,
                                 284, 285, 286, 287, 288, 289, 290, 291, 292, 293, 294, 295, 296, 297, 298}),
         });

    f.rule(d, 0.0, 40.2, 184.4, 40.2);
    // Thirty rows need 31 horizontal rules, the first at 52.9 under the headings. The vertical
    // rules start higher, at 40.2, so that they divide the headings too.
    ruleGrid(f, 52.9, 31, 40.2, 235.2, {15.9, 26.5, 46.6, 99.5, 108.0, 133.3, 146.1, 158.8, 171.4});
    // One rule parts the hens from the total and the other closes the total, as in a written sum.
    f.rule(d, 165.1, 249.8, 180.2, 249.8);
    f.rule(d, 165.1, 256.1, 180.2, 256.1);
    return l;
}
