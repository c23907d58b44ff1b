/*
 * Builds a 26-row club entry form with pool columns, on the shared club page. The grid ends at
 * 211.4; beneath it the bird counts and declaration fill the left side and the fee and pool lines
 * the right. Text, cells and rules are placed independently, so the positions in the rule lists
 * have to follow those of the captions and cells.
 */
#include "ClubSheet.h"
#include "EntrySheetLayoutTables.h"

using namespace ClubSheet;
using EntrySheetGrid::growing;
using EntrySheetGrid::rightAligned;

// The one club form of 26 rows: the pool lines below the grid take their place.
EntrySheetLayout TesheetWbol() {
    EntrySheetLayout l = page("TesheetWbol");
    ReportForm& f = l.form;
    const QString d = detail;
    f.text(d, 52.9, 2.1, "This entry is made subject to the Rules and Regulations of the").size(8);
    f.text(d, 41.3, 6.3, "RADUDUZER RACING PIGEON CLUB Inc.").size(14);
    f.text(d, 2.1, 21.2, "Race");
    l.header(SheetHeader::RacePoint, "QRLabel37", d, 12.7, 21.2);
    f.text(d, 132.3, 21.2, "Date");
    l.header(SheetHeader::RaceDate, "QRLabel8", d, 141.8, 21.2);
    f.text(d, 2.1, 28.0, "Flown By");
    l.header(SheetHeader::NameAndLoft, "QRLabel40", d, 19.1, 28.0);
    f.text(d, 2.1, 34.9, "Address");
    l.header(SheetHeader::Address, "QRLabel41", d, 16.9, 34.9);
    f.text(d, 23.3, 41.3, "ALL POOLS ARE OPTIONAL       MARK CROSS IN COLUMN WHICH POOL IS DESIRED");
    f.text(d, 1.1, 48.2, "Veri");
    f.text(d, 10.1, 48.2, "W/Bool");
    f.text(d, 24.9, 48.2, "Year");
    f.text(d, 34.4, 48.2, "Full Ring Marks");
    f.text(d, 65.6, 48.2, "Description of Bird");
    f.text(d, 105.3, 48.2, "Sex");
    f.text(d, 119.1, 48.2, "Race Ring");
    f.text(d, 143.9, 48.2, "L/N");
    f.text(d, 152.4, 48.2, "50c");
    f.text(d, 160.9, 48.2, "$1");
    f.text(d, 169.3, 48.2, "$2");
    f.text(d, 7.4, 215.4, "COCKS");
    l.header(SheetHeader::Cocks, "QRLabel42", d, 31.8, 215.4);
    f.text(d, 112.2, 217.5, "Entry Fee").size(8).rightTo(124.6);
    f.text(d, 154.5, 217.5, "$");
    f.text(d, 7.4, 220.7, "HENS");
    l.header(SheetHeader::Hens, "QRLabel43", d, 31.8, 220.7);
    f.text(d, 112.2, 223.8, "Ladies Nomination").size(8).rightTo(135.5);
    f.text(d, 7.4, 226.0, "TOTAL");
    l.header(SheetHeader::Total, "QRLabel44", d, 31.8, 226.0);
    f.text(d, 112.2, 230.2, "50c Pool ").size(8).rightTo(124.1);
    f.text(d, 150.3, 230.2, "50c").size(8);
    // Starting at 2.1 and 106.1 wide, the declaration ends at 108.2, just short of the fee
    // captions at 112.2.
    f.lines(
         d, 2.1, 233.9, 106.1, 10.8,
         "I hereby declare that all the above Entries are my own property and are registered in my name in "
         "the Z.I.R.I. Ring Register, and that all dispututes of whatever kind shall be decided by the "
         "Committee whose decision shall be final.")
        .size(8);
    f.text(d, 112.2, 236.5, "$1.00 Pool").size(8).rightTo(125.7);
    f.text(d, 150.3, 236.5, "$1").size(8);
    f.text(d, 112.2, 242.9, "$2.00 Pool").size(8).rightTo(125.7);
    f.text(d, 150.3, 242.9, "$2").size(8);
    f.text(d, 112.2, 249.2, "Pool").size(8).rightTo(117.7);
    f.text(d, 143.9, 257.7, "Total  $ ").size(8).rightTo(154.3);
    f.text(d, 7.4, 261.9,
           "Signature.........................................................................")
        .size(8);

    // Growing columns are placed just after their left rule (60.3 after 59.3), right-aligned ones
    // just before their right rule (31.8 before 33.9). Prefix prints under the W/Bool caption,
    // between the rules at 7.7 and 23.3.
    grid(l, rows(26),
         {
             column(SheetRowCell::Prefix, growing(8.5, 8)),
             column(SheetRowCell::Year, rightAligned(31.8, 8)),
             column(SheetRowCell::Number, rightAligned(54.5, 8)),
             column(SheetRowCell::Colour, growing(60.3, 8)),
             column(SheetRowCell::Sex, growing(104.8, 8)),
         });

    // The 28 goes with rows(26): one caption band and 26 rows need 28 lines. The last upright,
    // 175.7, closes the $2 column.
    ruleGrid(f, 46.6, 28, 46.6, 211.4,
             {7.7, 23.3, 33.9, 59.3, 103.7, 112.2, 141.8, 150.3, 158.8, 167.2, 175.7});
    f.rule(d, 21.2, 225.7, 40.5, 225.7);
    f.rule(d, 21.2, 230.7, 40.5, 230.7);
    f.ruleSeries(d, 139.7, 234.7, 148.4, 234.7, 6.33, 4);
    f.rule(d, 139.7, 222.0, 152.7, 222.0);
    // This rule and the next lie above and below the Total caption at 257.7.
    f.rule(d, 152.4, 256.1, 178.1, 256.1);
    f.rule(d, 152.4, 262.5, 178.1, 262.5);
    // Six amount lines, from Entry Fee at 222.0 down to Pool at 222.0 + 5 * 6.34 = 253.7. The step
    // nearly matches that of the shorter series, so both meet on the same heights.
    f.ruleSeries(d, 158.8, 222.0, 178.1, 222.0, 6.34, 6);
    return l;
}
