/*
 * Lays out a 30-row federation form on the shared club page, with header cells above the grid and
 * bird counts below it. The grid call supplies cells for five of the nine headed columns; the
 * others are only ruled. Positions are repeated between headings, cells and rules, so they have to
 * be kept in step by whoever edits them.
 */
#include "ClubSheet.h"
#include "EntrySheetLayoutTables.h"

using namespace ClubSheet;
using EntrySheetGrid::growing;

EntrySheetLayout TESheetGPF() {
    EntrySheetLayout l = page("TESheetGPF");
    ReportForm& f = l.form;
    const QString d = detail;
    f.text(d, 42.3, 2.1, "This entry is made subject to the Rules and Regulations of the");
    f.text(d, 32.8, 7.4, "DUDIZEVOD PIGEON FEDERATION INC.").size(18).bold();
    f.text(d, 4.2, 21.2, "Race");
    l.header(SheetHeader::RacePoint, "QRLabel37", d, 14.8, 21.2);
    f.text(d, 135.2, 21.2, "Date");
    l.header(SheetHeader::RaceDate, "QRLabel8", d, 143.9, 21.2);
    f.text(d, 4.2, 30.2, "Flown by");
    l.header(SheetHeader::NameAndLoft, "QRLabel40", d, 19.1, 30.2);
    f.text(d, 135.5, 30.2, "Club");
    l.header(SheetHeader::Club, "QRLabel39", d, 143.9, 30.2);
    f.text(d, 4.2, 39.2, "Address");
    l.header(SheetHeader::Address, "QRLabel41", d, 19.1, 39.2);
    // Veri, Race Ring, Nom. and G.I. are headings without cells in the grid below, so those
    // columns print empty.
    f.text(d, 2.1, 48.2, "Veri").size(8);
    f.text(d, 13.8, 48.2, "Prefix").size(8);
    f.text(d, 27.0, 48.2, "Year").size(8);
    f.text(d, 39.2, 48.2, "Full Ring Marks").size(8);
    f.text(d, 78.3, 48.2, "Description of Bird").size(8);
    f.text(d, 115.9, 48.2, "Sex").size(8);
    f.text(d, 127.5, 48.2, "Race Ring").size(8);
    f.text(d, 152.4, 48.2, "Nom.").size(8);
    f.text(d, 171.4, 48.2, "G.I.").size(8);
    f.text(d, 4.8, 238.7, "COCKS");
    l.header(SheetHeader::Cocks, "QRLabel42", d, 21.2, 238.7);
    f.text(d, 4.8, 243.4, "HENS");
    l.header(SheetHeader::Hens, "QRLabel43", d, 21.2, 243.4);
    f.text(d, 133.3, 245.0, "Entry Fee  $_____________").bold();
    f.text(d, 4.8, 249.2, "TOTAL");
    l.header(SheetHeader::Total, "QRLabel44", d, 21.2, 249.2);
    // The box ends at 4.2 + 127.3 = 131.5, left of the signature line at 133.3.
    f.lines(
         d, 4.2, 256.1, 127.3, 13.0,
         "I hereby declare that all the above entries are my own property and are registered in my name in "
         "the Dudizevod Pigeon Federation Ring Register, and all dispututes of whatever kind arising shall "
         "be "
         "decided by the Committee whose decision shall be final.")
        .size(8);
    f.text(d, 133.3, 259.8, "Signature.............................................").size(8);

    // Each left sits just inside the rule that opens its column, such as 11.6 after 10.6 and 62.4
    // after 61.4.
    grid(l, rows(30),
         {
             column(SheetRowCell::Prefix, growing(11.6, 8)),
             column(SheetRowCell::Year, growing(25.9, 8)),
             column(SheetRowCell::Number, growing(38.1, 8)),
             column(SheetRowCell::Colour, growing(62.4, 8)),
             column(SheetRowCell::Sex, growing(116.7, 8)),
         });

    // Row 1 at 54.2 falls between the second rule at 52.69 and the third at 58.78; the first rule
    // is the top of the headings.
    ruleGrid(f, 46.6, 32, 46.6, 235.2, {10.6, 25.4, 36.0, 61.4, 114.3, 122.8, 146.1, 165.1});
    // This rule and the next enclose the TOTAL line at 249.2.
    f.rule(d, 2.1, 248.2, 25.7, 248.2);
    f.rule(d, 2.1, 254.0, 25.7, 254.0);
    return l;
}
