// TOOW: a titled 30-row sheet without a page footer; totals, signatures and loft pools in its detail band.
#include "EntrySheetDesigns.h"
#include "EntrySheetLayoutTables.h"

using namespace EntrySheetGrid;
using EntrySheetDesigns::column;
using H = SheetHeader;
using C = SheetRowCell;

// Positions are counted from the top of the band they belong to, so row 1 can start at 1.6 in the
// detail band while the column headings stand at 22.2 in the title band.
EntrySheetLayout TESheetToow() {
    EntrySheetLayout l(QStringLiteral("TESheetToow"));
    ReportForm& f = l.form;
    const QString T = QStringLiteral("title"), D = QStringLiteral("detail");
    EntrySheetDesigns::page(l, 226.5, 27.8);

    f.text(T, 4.2, 2.1, "Zadozadev and District Pigeon Federation").size(18).bold();
    f.text(T, 4.2, 10.6, "Please enter the following BIRDS for:- ").bold().italic();
    f.text(T, 69.8, 10.6, "RACEPOINT").bold();
    l.header(H::RacePoint, "QRLabel20", T, 93.1, 10.6);
    f.text(T, 139.7, 10.6, "DATE").bold();
    l.header(H::RaceDate, "QRLabel7", T, 150.3, 10.6);
    f.text(T, 132.0, 18.0, "COL").size(9).bold();
    for (double x : {143.7, 152.1, 160.1})
        f.text(T, x, 18.0, "$").size(9).bold();
    f.text(T, 0.5, 22.2, "No.").bold();
    f.text(T, 9.5, 22.2, "Colour").size(9).bold();
    f.text(T, 39.7, 22.2, "Sex").size(9).bold();
    f.text(T, 48.7, 22.2, "Ring Number").size(9).bold();
    f.text(T, 70.9, 22.2, "Mark").size(9).bold();
    f.text(T, 81.0, 22.2, "Year").size(9).bold();
    f.text(T, 93.7, 22.2, "Rubber Numbers").size(9).bold();
    f.text(T, 124.9, 22.2, "50c").size(8).bold();
    f.text(T, 132.8, 22.2, "50c").size(8).bold();
    f.text(T, 141.8, 22.2, "1.00").size(8).bold();
    f.text(T, 150.3, 22.2, "2.00").size(8).bold();
    f.text(T, 158.2, 22.2, "5.00").size(8).bold();
    f.text(T, 174.1, 22.2, "LOFTS").size(8).bold();

    f.text(D, 175.9, 2.1, "50c");
    f.text(D, 174.6, 38.1, "$1.00");
    f.text(D, 174.6, 78.3, "$2.00");
    f.text(D, 174.6, 118.5, "$5.00");
    f.text(D, 108.0, 191.6, "TOTAL").bold();
    f.text(D, 2.1, 194.7, "Total No. of Birds Entered........................").bold();
    f.text(D, 74.1, 194.7, "Cost................").bold();
    f.text(D, 99.5, 203.2, "PRINT NAME").bold();
    l.header(H::NameAndLoft, "QRLabel18", D, 122.8, 203.2);
    f.text(D, 12.7, 204.3, "CLUB").bold();
    f.text(D, 99.5, 209.6, "SIGNATURE.......................................................").bold();
    f.text(D, 12.7, 212.7, "FEDERATION").bold();
    f.text(D, 99.5, 215.9, "CLUB").bold();
    l.header(H::Club, "QRLabel19", D, 110.1, 215.9);

    SheetGrid g;
    // Thirty rows at a pitch of 6.35 take 190.5, the height at which the bird columns' vertical
    // rules stop. Row 30 starts at 1.6 + 29 x 6.35 = 185.75.
    g.rows = EntrySheetDesigns::rows(D, 30, 1.6, 6.35);
    rowNumbers(f, g.rows, 4.0, 2.1, ".");
    // On rows 20 to 30 the year stands 1.0 further right than on the rows above; this is set
    // before the column list takes year.
    FormRowCell year = labels(growing(81.5, 8), 75, 5);
    for (int k = 20; k <= 30; ++k)
        year.left[k] = 82.5;
    // Bird labels step by five from neighbouring starts, so row 1 uses 71 to 75 and row 2 uses 76
    // to 80. Pool labels step by four, with the pairs replacing single rows: 12, 13 and 32 on row
    // 1 keep clear of 218 to 220, which row 30's number, prefix and year already use (73 + 29 x 5
    // = 218).
    g.columns = {
        column({C::Colour, {}}, labels(growing(10.1, 8), 71, 5)),
        column({C::Sex, {}}, labels(growing(40.2, 8), 72, 5)),
        column({C::Number, {}}, labels(growing(48.7, 8), 73, 5)),
        column({C::Prefix, {}}, labels(growing(72.0, 8), 74, 5)),
        column({C::Year, {}}, year),
        column(poolCell("50"), labels(growing(124.9, 10), 218, 4, {{1, 12}, {2, 39}})),
        column(poolCell("100"), labels(growing(141.8, 10), 219, 4, {{1, 13}})),
        column(poolCell("200"), labels(growing(150.3, 10), 220, 4, {{1, 32}})),
        column(poolCell("500"), labels(growing(158.8, 10), 221, 4, {{1, 38}})),
    };
    add(l, g);

    EntrySheetDesigns::Titled::headingRules(
        l, {0.0, 131.2, 139.7, 148.2, 156.6, 165.1, 173.6, 184.2, 8.5, 38.1, 46.6, 69.8, 80.4, 88.9, 122.8});
    // The detail band splits the rubber number column at 105.8; here a short stub marks the split,
    // so the caption can run across both halves.
    f.rule(T, 105.8, 27.5, 105.8, 27.8);
    for (double x : {8.5, 38.1, 46.6, 69.8, 80.4, 88.9})
        f.rule(D, x, 0.0, x, 190.5);
    // These rules run on past row 30 to 197.1 and form the cells of the TOTAL line.
    for (double x : {105.8, 122.8, 131.2, 139.7, 148.2, 156.6, 165.1, 173.6})
        f.rule(D, x, 0.0, x, 197.1);
    // Thirty lines close the thirty rows: 20 from 6.3 to 126.95, one at 133.3, 8 from 139.7 to
    // 184.22 and one at 190.5. The short ones stop at 173.8, which leaves the loft column open for
    // its boxes.
    f.ruleSeries(D, 0.0, 6.3, 173.8, 6.3, 6.35, 20, "UpperRowRule");
    f.ruleSeries(D, 0.0, 139.7, 173.8, 139.7, 6.36, 8, "LowerRowRule");
    for (double y : {133.3, 190.5})
        f.rule(D, 0.0, y, 184.4, y);
    f.rule(D, 105.8, 196.8, 184.4, 196.8);
    for (double y : {8.5, 44.5, 84.7, 124.9})
        f.box(D, 175.7, y, 6.6, 6.6);
    for (double y : {203.2, 211.7})
        f.box(D, 2.1, y, 6.6, 6.6);
    return l;
}
