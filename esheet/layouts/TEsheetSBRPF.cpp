// SBRPF: a titled 30-row sheet with four pool columns; the race date stands without a caption.
#include "EntrySheetDesigns.h"
#include "EntrySheetLayoutTables.h"

using namespace EntrySheetGrid;
using EntrySheetDesigns::column;
using H = SheetHeader;
using C = SheetRowCell;

EntrySheetLayout TEsheetSBRPF() {
    EntrySheetLayout l(QStringLiteral("TEsheetSBRPF"));
    ReportForm& f = l.form;
    const QString T = QStringLiteral("title"), D = QStringLiteral("detail");
    // The detail band is exactly 30 x 6.35 = 190.5 high, just the rows. The last figure makes room
    // for the page footer that Titled::footer fills below.
    EntrySheetDesigns::page(l, 190.5, 27.8, 52.9);

    // Centring over 180.2 from 2.1 puts the middle at 92.2, half of the 184.4 that the row rules
    // span.
    f.text(T, 2.1, 2.1, "RIROV EDIZIDOD RACING PIGEON FEDERATION").size(14).bold().centreIn(180.2);
    f.text(T, 2.1, 10.3, "Please enter the following BIRDS for:- ").size(12).italic();
    f.text(T, 74.1, 10.3, "RACEPOINT").size(12);
    l.header(H::RacePoint, "QRLabel20", T, 99.5, 10.3).size(12);
    l.header(H::RaceDate, "QRLabel221", T, 158.8, 10.3).size(12);
    f.text(T, 142.6, 18.0, "AOC").size(9).bold();
    for (double x : {154.3, 162.7, 170.7})
        f.text(T, x, 18.0, "$").size(9).bold();
    f.text(T, 1.1, 22.2, "NO").bold();
    f.text(T, 9.5, 22.2, "COLOUR").size(9).bold();
    f.text(T, 39.7, 22.2, "SEX").size(9).bold();
    f.text(T, 47.6, 22.2, "RING NUMBER").size(9).bold();
    f.text(T, 70.6, 22.2, "MARK").size(9).bold();
    f.text(T, 81.0, 22.2, "YEAR").size(9).bold();
    f.text(T, 89.4, 22.2, "RUBBER").size(9).bold();
    f.text(T, 105.0, 22.2, "BREEDER").size(9).bold();
    f.text(T, 121.4, 22.2, "CRATE").bold();
    f.text(T, 135.5, 22.2, "50c").size(8).bold();
    f.text(T, 142.3, 22.2, "$1.00").size(8).bold();
    f.text(T, 152.4, 22.2, "1.00").size(8).bold();
    f.text(T, 160.9, 22.2, "2.00").size(8).bold();
    f.text(T, 168.8, 22.2, "5.00").size(8).bold();
    f.text(T, 177.8, 22.2, "PM").size(8).bold();

    EntrySheetDesigns::Titled::footer(l, 14.8, 21.2);

    SheetGrid g;
    g.rows = EntrySheetDesigns::rows(D, 30, 1.6, 6.35);
    rowNumbers(f, g.rows, 2.9, 2.1, ".");
    // The bird columns step by five and end with 216 to 220 on row 30. The breeder and the pools
    // start above that and step by six: row 1 uses 222 to 225 and 227, row 2 uses 228 to 231 and
    // 233. The race date already has 221. The "100" pool belongs to the plain 1.00 column at
    // 152.4, not to the $1.00 column under AOC, which gets no cell; the rubber, crate and PM
    // columns get none either.
    g.columns = {
        column({C::Colour, {}}, labels(growing(10.1, 8), 71, 5)),
        column({C::Sex, {}}, labels(growing(40.2, 8), 72, 5)),
        column({C::Number, {}}, labels(growing(48.7, 8), 73, 5)),
        column({C::Prefix, {}}, labels(growing(71.4, 8), 74, 5)),
        column({C::Year, {}}, labels(growing(81.5, 8), 75, 5)),
        column({C::Breeder, {}}, labels(growing(105.8, 10), 227, 6)),
        column(poolCell("50"), labels(growing(135.5, 10), 222, 6)),
        column(poolCell("100"), labels(growing(152.4, 10), 223, 6)),
        column(poolCell("200"), labels(growing(160.9, 10), 224, 6)),
        column(poolCell("500"), labels(growing(169.3, 10), 225, 6)),
    };
    add(l, g);

    // Apart from the outer edges 0.0 and 184.2, these are the same positions as the detail band's
    // verticals below. The two lists must agree, or the lines break where the bands meet.
    EntrySheetDesigns::Titled::headingRules(l, {0.0, 133.3, 141.8, 150.3, 158.8, 167.2, 175.7, 184.2, 8.5,
                                                38.1, 46.6, 69.8, 80.4, 88.9, 103.7, 120.7});
    for (double x :
         {8.5, 38.1, 46.6, 69.8, 80.4, 88.9, 103.7, 120.7, 133.3, 141.8, 150.3, 158.8, 167.2, 175.7})
        f.rule(D, x, 0.0, x, 190.5);
    // Twenty-nine rules part the thirty rows, the last at 6.3 + 28 x 6.35 = 184.1. Row 30 ends
    // with the band itself at 190.5, where this series draws nothing.
    f.ruleSeries(D, 0.0, 6.3, 184.4, 6.3, 6.35, 29, "RowRule");
    return l;
}
