// STHF: a 15-row race entry sheet with twelve narrow pool columns, five of them marked.
#include "EntrySheetDesigns.h"
#include "EntrySheetLayoutTables.h"

using namespace EntrySheetGrid;
using EntrySheetDesigns::column;
using H = SheetHeader;
using C = SheetRowCell;

// Captions and header cells come first, then the grid, then the rules. Fields that end in dots,
// such as the week number and the signatures, are plain text with no cell behind them.
EntrySheetLayout TESheetSthF() {
    EntrySheetLayout l(QStringLiteral("TESheetSthF"));
    ReportForm& f = l.form;
    const QString D = QStringLiteral("detail");
    EntrySheetDesigns::page(l, 175.9);

    f.text(D, 34.9, 5.3, "ZIVUVUVO VUDIDEZARA RACE ENTRY SHEET").size(14).underline();
    f.text(D, 31.8, 23.8, "WEEK No.........................").size(8);
    f.text(D, 2.1, 36.8, "BASKET CENTRE..................................................").size(8);
    f.text(D, 65.6, 36.8, "RACEPOINT").size(8);
    l.header(H::RacePoint, "QRLabel37", D, 82.5, 36.8).size(8);
    // The date is printed without a caption, unlike the race point beside it.
    l.header(H::RaceDate, "QRLabel9", D, 158.8, 36.8).size(8);
    f.text(D, 49.2, 43.9, "METAL").size(8);
    f.text(D, 76.2, 43.9, "RING").size(8);
    f.text(D, 91.5, 43.9, "RUBBER RACE").size(8);
    f.text(D, 16.9, 48.2, "COLOUR").size(8);
    f.text(D, 41.3, 48.2, "Sex").size(8);
    f.text(D, 48.7, 48.2, "LETTER").size(8);
    f.text(D, 60.9, 48.2, "YEAR").size(8);
    f.text(D, 73.0, 48.2, "NUMBER").size(8);
    f.text(D, 92.1, 48.2, "RING NUMBER").size(8);
    // Of the twelve pool headings only 50c, $1, $2, $5 and $10 have cells in the grid; the other
    // columns are ruled but stay empty.
    f.text(D, 115.1, 48.2, "25c").size(8);
    f.text(D, 121.2, 48.2, "50c").size(8);
    f.text(D, 128.1, 48.2, "$1").size(8);
    f.text(D, 134.1, 48.2, "$2").size(8);
    f.text(D, 140.2, 48.2, "$5").size(8);
    f.text(D, 145.3, 48.2, "$10").size(8);
    f.text(D, 151.3, 48.2, "$20").size(8);
    f.text(D, 157.4, 48.2, "$25").size(8);
    f.text(D, 163.8, 48.2, "$50").size(8);
    f.text(D, 168.3, 48.2, "$100").size(8);
    f.text(D, 175.9, 48.2, "JP").size(8);
    f.text(D, 181.2, 48.2, "L").size(8);
    f.text(D, 14.6, 154.0, "Members Name").size(8).rightTo(34.4);
    f.text(D, 78.3, 154.0, "CHECKERS").size(8);
    f.text(D, 14.6, 158.2, "(Please Print).........................................................").size(8);
    f.text(D, 78.3, 158.2, "SIGNATURE..........................................................").size(8);
    f.text(D, 146.1, 158.2, "$1 Loft").size(8);
    f.text(D, 165.1, 158.2, "$2 Loft").size(8);
    f.text(D, 14.6, 168.8,
           "Members Signature.........................................................................")
        .size(8);
    // Hens and cocks are counted on this line; the function places no cell for their total.
    f.text(D, 132.6, 168.8, "No. Hens:").size(8);
    l.header(H::Hens, "QRLabel43", D, 150.3, 168.8).size(8);
    f.text(D, 158.8, 168.8, "No. Cocks:").size(8);
    l.header(H::Cocks, "QRLabel42", D, 177.8, 168.8).size(8);

    SheetGrid g;
    // The row numbers and the cells both take their tops from these rows, so they are set first.
    // Row 15 stands at 54.2 + 14 x 6.09 = 139.46.
    g.rows = EntrySheetDesigns::rows(D, 15, 54.2, 6.09);
    rowNumbers(f, g.rows, 2.1, 2.1);
    // The bird cells run from 76 to 150. Row 1 of the pool cells has numbers of its own, 235 to
    // 239, and the run resumes in row 2 with 250 to 254. The fixed widths keep the short columns
    // inside their rules: sex ends at 41.3 + 5.8 = 47.1, before the rule at 47.6.
    g.columns = {
        column({C::Colour, {}}, labels(growing(7.4, 8), 76, 5)),
        column({C::Sex, {}}, labels(fixedWidth(41.3, 5.8, 8), 77, 5)),
        column({C::Prefix, {}}, labels(fixedWidth(48.7, 11.1, 8), 78, 5)),
        column({C::Year, {}}, labels(fixedWidth(60.9, 8.2, 8), 79, 5)),
        column({C::Number, {}}, labels(growing(70.9, 8), 80, 5)),
        column(poolCell("50"), labels(growing(121.2, 10), 245, 5, {{1, 235}})),
        column(poolCell("100"), labels(growing(127.5, 10), 246, 5, {{1, 236}})),
        column(poolCell("200"), labels(growing(133.6, 10), 247, 5, {{1, 237}})),
        column(poolCell("500"), labels(growing(139.7, 10), 248, 5, {{1, 238}})),
        column(poolCell("1000"), labels(growing(145.5, 10), 249, 5, {{1, 239}})),
    };
    add(l, g);

    // One rule opens each of the twelve pool columns, from the top of the headings at 42.3.
    for (double x : {114.3, 120.4, 126.5, 132.6, 138.6, 144.7, 150.8, 156.9, 163.0, 169.1, 175.2, 179.4})
        f.rule(D, x, 42.3, x, 144.2);
    // These start only at 52.9, below the headings, because METAL RING is spread over the letter,
    // year and number columns.
    for (double x : {6.3, 40.2, 47.6, 59.8, 69.8, 88.9})
        f.rule(D, x, 52.9, x, 144.2);
    f.rule(D, 0.0, 42.3, 184.4, 42.3);
    // Sixteen rules bound the 15 rows; the last, at 52.9 + 15 x 6.09 = 144.25, meets the ends of
    // the column rules.
    f.ruleSeries(D, 0.0, 52.9, 184.4, 52.9, 6.09, 16, "RowRule");
    // Two empty squares, one to the right of the $1 Loft caption and one to the right of $2 Loft.
    f.box(D, 158.8, 158.2, 4.5, 4.5);
    f.box(D, 177.8, 158.2, 4.5, 4.5);
    return l;
}
