// SAHPA: a 25-row acceptance and special prize form, the ring and the colour with sex each in one cell,
// and under the grid a letter to the association's secretary.
#include "EntrySheetDesigns.h"
#include "EntrySheetLayoutTables.h"

using namespace EntrySheetGrid;
using EntrySheetDesigns::column;
using H = SheetHeader;
using C = SheetRowCell;

EntrySheetLayout TeSheetSAHPA() {
    EntrySheetLayout l(QStringLiteral("TeSheetSAHPA"));
    ReportForm& f = l.form;
    const QString D = QStringLiteral("detail");
    EntrySheetDesigns::page(l, 271.2);

    f.text(D, 5.3, 15.9, "RUZOR UZURADOVOV HOMING PIGEON ASSOCIATION INCORPORATED").size(14);
    f.text(D, 19.1, 23.3, "ACCEPTANCE AND SPECIAL PRIZE FORM").size(20).bold();
    f.text(D, 6.3, 38.1, "RACE");
    l.header(H::RacePoint, "QRLabel37", D, 19.1, 38.1);
    f.text(D, 119.6, 38.1, "DATE");
    l.header(H::RaceDate, "QRLabel9", D, 131.2, 38.1);
    f.text(D, 12.2, 48.2, "RING No. and MARKS").size(8);
    f.text(D, 61.4, 48.2, "COLOUR and SEX").size(8);
    f.text(D, 94.2, 48.2, "RUBBER").size(8);
    f.text(D, 106.4, 48.2, "HAMPER").size(8);
    f.text(D, 119.6, 48.2, "OPTION").size(8);
    f.text(D, 132.3, 48.2, "50c").size(8);
    f.text(D, 140.2, 48.2, "$1.00").size(8);
    f.text(D, 149.2, 48.2, "$1.50").size(8);
    f.text(D, 157.7, 48.2, "$2.00").size(8);
    f.text(D, 166.2, 48.2, "$5.00").size(8);
    f.text(D, 174.6, 48.2, "TOTAL").size(8);
    // The line ends at 114.0, well short of 131.2, where the total cells under the pool columns
    // reach down to 212.2.
    f.text(D, 7.1, 209.0, "TO THE SECRETARY OF THE RUZOR UZURADOVOV HOMING PIGEON ASSOCIATION")
        .size(8)
        .rightTo(114.0);
    // Only the salutation has a line break of its own; the rest is one paragraph. The block ends
    // at 231.0, above the owner's name at 233.4.
    f.lines(
         D, 2.1, 215.9, 180.2, 15.1,
         "Dear Sir,\n"
         "I have read the rules governing the races organised and conducted by the D.I. Vurudi Revude "
         "Revezozerev and I agree to be bound by the same and to accept the decisions of the race management "
         "committee as final in any case of dispute.")
        .size(8);
    f.text(D, 2.1, 233.4, "OWNER'S NAME:  ").size(8);
    l.header(H::NameAndLoft, "QRLabel40", D, 27.5, 233.4).size(8);
    f.text(D, 2.1, 240.2, "ADDRESS:  ").size(8);
    l.header(H::Address, "QRLabel41", D, 16.9, 240.2).size(8);
    f.text(D, 2.1, 247.1, "DATE:  ..........................................").size(8);
    f.text(D, 86.8, 247.1,
           "SIGNED:  "
           "................................................................................................."
           "....")
        .size(8);
    // Ending the caption at 70.1 keeps it just before the club cell at 72.0, however wide the text
    // turns out.
    f.text(D, 6.1, 253.5, "NAME OF CLUB OF WHICH YOU ARE A MEMBER: ").size(8).rightTo(70.1);
    l.header(H::Club, "QRLabel39", D, 72.0, 253.5).size(8);
    f.text(D, 2.1, 260.4, "OPTION COLUMN").size(8);
    f.text(D, 2.1, 264.6, "\"G\" GROUP ONLY; \"A\" ASSOCIATION ONLY; \"G/A\" GROUP AND ASSOCIATION").size(8);

    SheetGrid g;
    // Row 25 starts at 54.2 + 24 x 6.09 = 200.36. The row rules use a pitch of 6.10, so the text
    // drifts up against them by 0.24 at most; the two pitches should be changed together.
    g.rows = EntrySheetDesigns::rows(D, 25, 54.2, 6.09);
    rowNumbers(f, g.rows, 2.1, 1.3);
    // The ring and the colour with sex each take one cell, and both number their labels in steps
    // of five: 79 and 76 on row 1, 84 and 81 on row 2. The five pools also step by five, but row 1
    // is replaced by 235 to 239, so the "50" pool runs 235, 250, 255 and on to 365 at row 25.
    // Rubber, hamper, option and total get no cells.
    g.columns = {
        column({C::Ring, {}}, labels(growing(6.9, 10), 79, 5)),
        column({C::ColourAndSex, {}}, labels(growing(47.6, 10), 76, 5)),
        column(poolCell("50"), labels(growing(134.4, 10), 245, 5, {{1, 235}})),
        column(poolCell("100"), labels(growing(141.3, 10), 246, 5, {{1, 236}})),
        column(poolCell("150"), labels(growing(150.3, 10), 247, 5, {{1, 237}})),
        column(poolCell("200"), labels(growing(158.8, 10), 248, 5, {{1, 238}})),
        column(poolCell("500"), labels(growing(167.2, 10), 249, 5, {{1, 239}})),
    };
    add(l, g);

    // These columns end with the last row at 205.6, as nothing is added up in them.
    for (double x : {6.3, 46.6, 93.1, 105.8, 118.5})
        f.rule(D, x, 46.6, x, 205.6);
    f.rule(D, 165.1, 46.6, 165.1, 209.8);
    // The pool and total columns go on to 211.9, and with the closing rule at 212.2 they give a
    // line of cells for the column totals.
    for (double x : {131.2, 139.7, 148.2, 156.6, 165.1, 173.6})
        f.rule(D, x, 46.6, x, 211.9);
    // Twenty-seven rules make 26 bands: the headings first, from 46.6 to 52.7, and then the 25
    // rows. The last rule falls at 46.6 + 26 x 6.10 = 205.2.
    f.ruleSeries(D, 0.0, 46.6, 184.4, 46.6, 6.10, 27, "RowRule");
    f.rule(D, 131.2, 212.2, 184.4, 212.2);
    return l;
}
