/*
 * Builds a 30-row entry form in three passes over one band: captions with the header cells beside
 * them, a grid of five bird columns, then the rules. Captions, cells and rules are placed
 * separately, so moving a column means changing its heading, its cell and the rules on both sides.
 * TESheetBRPF takes the finished layout from brpfDesign and adds one more text to its form before
 * returning it.
 */
#include "ClubSheet.h"
#include "EntrySheetLayoutTables.h"

using namespace ClubSheet;
using EntrySheetGrid::growing;
using EntrySheetGrid::rightAligned;

// BRPF's form; the COL and CIPC form is the same with its own title line.
EntrySheetLayout ClubSheet::brpfDesign(const QString& layoutClass) {
    EntrySheetLayout l = page(layoutClass);
    ReportForm& f = l.form;
    const QString d = detail;
    f.text(d, 52.9, 2.1, "This entry is made subject to the Rules and Regulations of the").size(8);
    f.text(d, 69.8, 12.7, "ENTRY FORM AND POOLS");
    f.text(d, 2.1, 21.2, "Race");
    l.header(SheetHeader::RacePoint, "QRLabel37", d, 12.7, 21.2);
    f.text(d, 132.3, 21.2, "Date");
    l.header(SheetHeader::RaceDate, "QRLabel8", d, 141.8, 21.2);
    f.text(d, 2.1, 28.0, "Flown By");
    l.header(SheetHeader::NameAndLoft, "QRLabel40", d, 19.1, 28.0);
    f.text(d, 132.6, 28.0, "Club");
    l.header(SheetHeader::Club, "QRLabel39", d, 141.8, 28.0);
    f.text(d, 2.1, 34.9, "Address");
    l.header(SheetHeader::Address, "QRLabel41", d, 16.9, 34.9);
    f.text(d, 57.1, 41.3, "NOMINATE WHICH POOL BIRD IS DESIRED");
    f.text(d, 158.8, 41.3, "Pools");
    f.text(d, 5.8, 48.2, "Club");
    f.text(d, 18.5, 48.2, "Year");
    f.text(d, 28.0, 48.2, "Full Ring Marks");
    f.text(d, 65.6, 48.2, "Description of Bird");
    f.text(d, 103.7, 48.2, "Sex");
    f.text(d, 119.1, 48.2, "Race Ring");
    f.text(d, 7.4, 236.5, "COCKS");
    l.header(SheetHeader::Cocks, "QRLabel42", d, 31.8, 236.5);
    // The amount lines start at different lefts but share the right limit 181.8, which keeps their
    // dollar columns in line down to the final Total.
    f.text(d, 140.2, 236.5, "Entry Fee ........@........ $        .    ").size(8).rightTo(181.8);
    f.text(d, 147.1, 240.8, "Pool ........@........ $        .    ").size(8).rightTo(181.8);
    f.text(d, 10.1, 241.8, "HENS");
    l.header(SheetHeader::Hens, "QRLabel43", d, 31.8, 241.8);
    f.text(d, 147.1, 245.0, "Pool ........@........ $        .    ").size(8).rightTo(181.8);
    f.text(d, 9.0, 247.1, "TOTAL");
    l.header(SheetHeader::Total, "QRLabel44", d, 31.8, 247.1);
    f.text(d, 147.1, 249.2, "Pool ........@........ $        .    ").size(8).rightTo(181.8);
    // The box is 135.7 wide from 2.1 and so ends at 137.8, short of the fee lines that start at
    // 139.7. Its height of 10.8 ends it at 263.7, just above the signature line.
    f.lines(
         d, 2.1, 252.9, 135.7, 10.8,
         "I hereby declare that all the above Entries are my own property and are registered in my name in "
         "the Clubs Ring Register, and that all dispututes of whatever kind shall be decided by the "
         "Committee "
         "whose decision shall be final.")
        .size(8);
    f.text(d, 147.1, 252.9, "Pool ........@........ $        .    ").size(8).rightTo(181.8);
    f.text(d, 147.1, 257.7, "Pool ........@........ $        .    ").size(8).rightTo(181.8);
    f.text(d, 139.7, 261.9, "Fed. Nom. ........@........ $        .    ").size(8).rightTo(181.8);
    f.text(d, 36.0, 264.1,
           "Signature.........................................................................")
        .size(8);
    f.text(d, 156.4, 266.2, "Total         $        .    ").size(8).rightTo(181.8);

    // Year and number take an x near the right rule of their column (25.4 before 27.5, 48.2 before
    // 52.9), the growing cells one just after the left rule. The race ring and pool columns get no
    // cells and print empty.
    grid(l, rows(30),
         {
             column(SheetRowCell::Prefix, growing(2.1, 8)),
             column(SheetRowCell::Year, rightAligned(25.4, 8)),
             column(SheetRowCell::Number, rightAligned(48.2, 8)),
             column(SheetRowCell::Colour, growing(54.0, 8)),
             column(SheetRowCell::Sex, growing(102.7, 8)),
         });

    // The 32 rules are one above the headings and 31 around the 30 rows. The last falls at 46.6 +
    // 31 x 6.09 = 235.39, level with the column rules' end at 235.2.
    ruleGrid(f, 46.6, 32, 46.6, 235.2, {16.9, 27.5, 52.9, 101.6, 112.2, 141.8, 150.3, 158.8, 167.2, 175.7});
    f.rule(d, 21.2, 246.9, 40.5, 246.9);
    f.rule(d, 21.2, 251.9, 40.5, 251.9);
    return l;
}

EntrySheetLayout TESheetBRPF() {
    EntrySheetLayout l = ClubSheet::brpfDesign("TESheetBRPF");
    // Fits the gap brpfDesign leaves between its lines at 2.1 and 12.7.
    l.form.text(detail, 34.9, 6.3, "DIZARIR RACING PIGEON FEDERATION INC.").size(14);
    return l;
}
