// QRPF and NBRPA: a titled 30-row sheet with six pool columns and the loft pools in the page footer.
#include "EntrySheetDesigns.h"
#include "EntrySheetLayoutTables.h"

using namespace EntrySheetGrid;
using EntrySheetDesigns::column;
using H = SheetHeader;
using C = SheetRowCell;

// The headings go in the title band and the rows in the detail band. Tops start afresh in each, so
// row 1 is at 1.6, while lefts are shared and must agree across the two bands.
EntrySheetLayout TESheetQRPF() {
    EntrySheetLayout l(QStringLiteral("TESheetQRPF"));
    ReportForm& f = l.form;
    const QString T = QStringLiteral("title"), D = QStringLiteral("detail");
    EntrySheetDesigns::page(l, 190.5, 27.8, 52.9);

    l.fixedHeader(H::Title, "QRLabel3", T, 2.1, 2.1, 180.2, "VUVEDUROVO RACING PIGEON FEDERATION INC")
        .aligned(ReportAlignment::Center)
        .size(18)
        .bold();
    f.text(T, 4.2, 10.6, "Please enter the following BIRDS for:- ").bold().italic();
    f.text(T, 69.8, 10.6, "RACEPOINT").bold();
    l.header(H::RacePoint, "QRLabel20", T, 93.1, 10.6);
    f.text(T, 139.7, 10.6, "DATE").bold();
    l.header(H::RaceDate, "QRLabel221", T, 150.3, 10.6);
    f.text(T, 108.0, 18.0, "Name of").size(9).bold();
    f.text(T, 132.0, 18.0, "AOC").size(9).bold();
    // The five dollar signs stand over the headings from 1.00 to 20.00, which carry no sign of
    // their own; 50c and $1.00 do.
    for (double x : {143.7, 152.1, 160.1, 168.3, 178.3})
        f.text(T, x, 18.0, "$").size(9).bold();
    f.text(T, 1.1, 22.2, "No.").bold();
    f.text(T, 9.5, 22.2, "Colour").size(9).bold();
    f.text(T, 39.7, 22.2, "Sex").size(9).bold();
    f.text(T, 47.6, 22.2, "Ring Number").size(9).bold();
    f.text(T, 70.4, 22.2, "Mark").size(9).bold();
    f.text(T, 81.0, 22.2, "Year").size(9).bold();
    f.text(T, 89.4, 22.2, "Rubber No").size(9).bold();
    f.text(T, 108.2, 22.2, "Breeder").size(9).bold();
    f.text(T, 124.9, 22.2, "50c").size(8).bold();
    // This column, headed AOC, has no cells in the grid: the pool cells go from 124.9 straight to
    // 141.8.
    f.text(T, 131.8, 22.2, "$1.00").size(8).bold();
    f.text(T, 141.8, 22.2, "1.00").size(8).bold();
    f.text(T, 150.3, 22.2, "2.00").size(8).bold();
    f.text(T, 158.2, 22.2, "5.00").size(8).bold();
    f.text(T, 165.6, 22.2, "10.00").size(8).bold();
    f.text(T, 175.7, 22.2, "20.00").size(8).bold();

    EntrySheetDesigns::Titled::footer(l, 27.5, 33.9);

    SheetGrid g;
    // Thirty rows of 6.35 fill 190.5 exactly, the depth to which the column rules run; row 30
    // starts at 1.6 + 29 x 6.35 = 185.75.
    g.rows = EntrySheetDesigns::rows(D, 30, 1.6, 6.35);
    rowNumbers(f, g.rows, 2.4, 1.6, ".");
    // The label runs must not overlap. The five bird columns step by 5 and use 71 to 220, the six
    // pool columns step by 6 and use 222 to 401, and the breeder column uses 402 to 431. The
    // number left between the first two, 221, is the race date cell.
    g.columns = {
        column({C::Colour, {}}, labels(growing(9.0, 8), 71, 5)),
        column({C::Sex, {}}, labels(growing(40.2, 8), 72, 5)),
        column({C::Number, {}}, labels(growing(48.7, 8), 73, 5)),
        column({C::Prefix, {}}, labels(growing(69.3, 8), 74, 5)),
        column({C::Year, {}}, labels(growing(81.5, 8), 75, 5)),
        column({C::Breeder, {}}, labels(growing(106.9, 6), 402, 1)),
        column(poolCell("50"), labels(growing(124.9, 10), 222, 6)),
        column(poolCell("100"), labels(growing(141.8, 10), 223, 6)),
        column(poolCell("200"), labels(growing(150.3, 10), 224, 6)),
        column(poolCell("500"), labels(growing(158.8, 10), 225, 6)),
        column(poolCell("1000"), labels(growing(167.2, 10), 226, 6)),
        column(poolCell("2000"), labels(growing(175.7, 10), 227, 6)),
    };
    add(l, g);

    // Holds the same 14 column positions as the detail loop below, plus the outer edges 0.0 and
    // 184.2. A column rule moved in one list has to move in the other, or the line breaks between
    // the bands.
    EntrySheetDesigns::Titled::headingRules(l, {0.0, 131.2, 139.7, 148.2, 156.6, 165.1, 173.6, 184.2, 7.4,
                                                39.2, 46.6, 67.7, 80.4, 88.9, 105.8, 122.8});
    for (double x :
         {7.4, 39.2, 46.6, 67.7, 80.4, 88.9, 105.8, 122.8, 131.2, 139.7, 148.2, 156.6, 165.1, 173.6})
        f.rule(D, x, 0.0, x, 190.5);
    // The 29 rules separate the 30 rows, the last at 6.3 + 28 x 6.35 = 184.1; none is drawn here
    // under row 30.
    f.ruleSeries(D, 0.0, 6.3, 184.4, 6.3, 6.35, 29, "RowRule");
    return l;
}
