/*
 * Builds a one-band, 30-row entry form that fills in the birds and leaves the race rubber and pool
 * columns blank for handwriting. The race and flyer cells stand above the grid, the bird counts,
 * declaration and signature below it. Row numbers and cells are laid out from the same rows, while
 * the ruling has its own coordinates and must be kept in step with them by hand.
 */
#include "ClubSheet.h"
#include "EntrySheetLayoutTables.h"

using namespace ClubSheet;
using EntrySheetGrid::growing;

EntrySheetLayout TeSheetCASINO() {
    EntrySheetLayout l = page("TeSheetCASINO");
    ReportForm& f = l.form;
    const QString d = detail;
    f.text(d, 42.3, 2.1, "This entry is made subject to the Rules and Regulations of the");
    f.text(d, 32.8, 7.4, "DEDEVI VED IRAZUR IVOZAD ORIZ").size(18).bold();
    f.text(d, 4.2, 21.2, "Race");
    l.header(SheetHeader::RacePoint, "QRLabel37", d, 14.8, 21.2);
    f.text(d, 135.2, 21.2, "Date");
    // Label names are particular to a sheet: the date is QRLabel8 here and QRLabel9 on several
    // others. The SheetHeader value is what says which field the cell shows.
    l.header(SheetHeader::RaceDate, "QRLabel8", d, 143.9, 21.2);
    f.text(d, 4.2, 30.2, "Flown by");
    l.header(SheetHeader::NameAndLoft, "QRLabel40", d, 19.1, 30.2);
    f.text(d, 4.2, 39.2, "Address");
    l.header(SheetHeader::Address, "QRLabel41", d, 19.1, 39.2);
    f.text(d, 13.8, 48.2, "Prefix");
    f.text(d, 27.0, 48.2, "Year");
    f.text(d, 39.2, 48.2, "Ring Number");
    f.text(d, 95.2, 48.2, "Colour");
    f.text(d, 134.9, 48.2, "Sex");
    f.text(d, 143.7, 48.2, "Race Rubber");
    f.text(d, 169.3, 48.2, "Pools");
    f.text(d, 4.8, 238.7, "COCKS");
    l.header(SheetHeader::Cocks, "QRLabel42", d, 21.2, 238.7);
    f.text(d, 4.8, 243.4, "HENS");
    l.header(SheetHeader::Hens, "QRLabel43", d, 21.2, 243.4);
    f.text(d, 4.8, 249.2, "TOTAL");
    l.header(SheetHeader::Total, "QRLabel44", d, 21.2, 249.2);
    // The block is 127.3 wide and ends at 131.5, so the signature line can start beside it at
    // 133.3.
    f.lines(
         d, 4.2, 256.1, 127.3, 13.0,
         "I hereby declare that all the above entries are my own property and are registered in my name in "
         "the Rovuda RSM Racing Pigeon Club Ring Register, and all dispututes of whatever kind arising shall "
         "be decided by the Committee whose decision shall be final.")
        .size(8);
    f.text(d, 133.3, 259.8, "Signature.............................................").size(8);

    const FormRows gridRows = rows(30);
    EntrySheetGrid::rowNumbers(f, gridRows, 4.2, 3.2);
    grid(l, gridRows,
         {
             column(SheetRowCell::Prefix, growing(11.6, 10)),
             column(SheetRowCell::Year, growing(25.9, 10)),
             column(SheetRowCell::Number, growing(38.1, 10)),
             column(SheetRowCell::Colour, growing(62.4, 10)),
             column(SheetRowCell::Sex, growing(135.7, 10)),
         });

    // The horizontal rules start at 46.6, above the headings, so there are 32 of them: one band
    // for the headings and thirty for the rows. No separate top rule is needed.
    ruleGrid(f, 46.6, 32, 46.6, 235.2, {10.6, 25.4, 36.0, 61.4, 133.3, 141.8, 165.1});
    // The two short rules set the total off from the counts above it and close it below.
    f.rule(d, 2.1, 248.2, 25.7, 248.2);
    f.rule(d, 2.1, 254.0, 25.7, 254.0);
    return l;
}
