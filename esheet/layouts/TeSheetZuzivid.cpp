/*
 * Builds a 30-row club entry form on the shared club page: captions and race details at the top,
 * the bird grid in the middle, and the counts, declaration and signature beneath. Captions, cells
 * and rules are placed separately by coordinates, so a column is moved by changing its caption,
 * its cell and its rules alike.
 */
#include "ClubSheet.h"
#include "EntrySheetLayoutTables.h"

using namespace ClubSheet;
using EntrySheetGrid::growing;

EntrySheetLayout TeSheetZuzivid() {
    EntrySheetLayout l = page("TeSheetZuzivid");
    ReportForm& f = l.form;
    const QString d = detail;
    f.text(d, 42.3, 2.1, "This entry is made subject to the Rules and Regulations of the");
    f.text(d, 43.4, 7.4, "ZUZIVID HOMING CLUB Inc.").size(18).bold();
    f.text(d, 80.4, 16.9, "ENTRY FORM").bold();
    f.text(d, 4.2, 21.2, "NAME").bold();
    l.header(SheetHeader::NameAndLoft, "QRLabel40", d, 16.9, 21.2);
    f.text(d, 135.2, 21.2, "DATE").bold();
    l.header(SheetHeader::RaceDate, "QRLabel8", d, 146.1, 21.2);
    f.text(d, 135.5, 28.6, "DISTANCE........................").bold();
    f.text(d, 4.2, 29.6, "RACE").bold();
    l.header(SheetHeader::RacePoint, "QRLabel37", d, 16.9, 29.6);
    l.header(SheetHeader::Address, "QRLabel41", d, 19.1, 40.2); // stands alone, without a caption
    f.text(d, 14.8, 48.2, "Veri.");
    f.text(d, 28.6, 48.2, "Prefix");
    f.text(d, 41.8, 48.2, "Year");
    f.text(d, 58.2, 48.2, "Ring No.");
    f.text(d, 101.6, 48.2, "Description of Birds");
    f.text(d, 151.9, 48.2, "Sex");
    f.text(d, 162.7, 48.2, "Race Ring");
    // The block starts below the grid's end at 235.2 and to the right of the counts, whose rules
    // stop at 38.4. Its height takes it to 256.4, above the signature line at 264.1.
    f.lines(
         d, 63.5, 239.2, 104.0, 17.2,
         "I hereby declare that all the above entries are my own property and are registered in my name in "
         "the Zuzivid Homing Club Ring Register, and that all dispututes of whatever kind arising shall be "
         "decided by the Executive Body, whose decision shall be final.")
        .size(8);
    f.text(d, 17.5, 245.0, "COCKS");
    l.header(SheetHeader::Cocks, "QRLabel42", d, 33.9, 245.0);
    f.text(d, 17.5, 249.8, "HENS");
    l.header(SheetHeader::Hens, "QRLabel43", d, 33.9, 249.8);
    f.text(d, 17.5, 255.6, "TOTAL");
    l.header(SheetHeader::Total, "QRLabel44", d, 33.9, 255.6);
    f.text(d, 63.5, 264.1, "Signature.............................................").size(8);

    // The row numbers and the cells share this one set of rows, which keeps each number level with
    // its bird.
    const FormRows gridRows = rows(30);
    EntrySheetGrid::rowNumbers(f, gridRows, 4.2, 3.2);
    // Veri. and Race Ring get no column here, so the grid writes nothing under those two captions.
    grid(l, gridRows,
         {
             column(SheetRowCell::Prefix, growing(26.5, 10)),
             column(SheetRowCell::Year, growing(40.7, 10)),
             column(SheetRowCell::Number, growing(52.9, 10)),
             column(SheetRowCell::Colour, growing(79.4, 10)),
             column(SheetRowCell::Sex, growing(152.7, 10)),
         });

    // The 32 goes with rows(30): a caption band and 30 rows make 31 bands, which 32 lines enclose.
    ruleGrid(f, 46.6, 32, 46.6, 235.2, {10.6, 25.4, 40.2, 50.8, 78.3, 150.3, 158.8});
    f.rule(d, 14.8, 254.5, 38.4, 254.5);
    // Two rules 0.5 apart make the double line under the total.
    f.rule(d, 14.8, 260.4, 38.4, 260.4);
    f.rule(d, 14.8, 260.9, 38.4, 260.9);
    return l;
}
