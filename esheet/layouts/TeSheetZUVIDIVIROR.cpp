// PAUG and FLHC: a 20-row club entry form; the title is a cell both codes write, the flyer centred under it.
#include "EntrySheetGrid.h"
#include "EntrySheetLayoutTables.h"

using namespace EntrySheetGrid;
using H = SheetHeader;
using C = SheetRowCell;

EntrySheetLayout TeSheetZUVIDIVIROR() {
    EntrySheetLayout l(QStringLiteral("TeSheetZUVIDIVIROR"));
    ReportForm& f = l.form;
    const QString D = QStringLiteral("detail");
    f.unit = FormUnit::Mm;
    f.marginsMm = {12.7, 12.7, 12.7, 12.7};
    f.band(D, ReportBandType::Detail, 211.9).framed(ReportFrame::all()).withFont(ReportFont::arial(10, true));

    l.fixedHeader(H::Title, "QRLabel1", D, 12.7, 3.2, 156.9, "DODI ROVARAZ HOMING CLUB")
        .aligned(ReportAlignment::Center)
        .size(18)
        .bold();
    f.text(D, 74.1, 12.7, "ENTRY FORM").size(14);
    l.fixedHeader(H::NameAndLoft, "QRLabel40", D, 44.5, 19.6, 95.5).aligned(ReportAlignment::Center).bold();
    f.text(D, 4.2, 31.8, "RACE FROM:");
    l.header(H::RacePoint, "QRLabel37", D, 27.5, 31.8).bold();
    f.text(D, 147.9, 31.8, "DATE:");
    l.header(H::RaceDate, "QRLabel8", D, 158.8, 31.8).bold();
    f.text(D, 12.7, 48.2, "Colour").bold();
    f.text(D, 52.4, 48.2, "Sex").bold();
    f.text(D, 64.6, 48.2, "Prefix").bold();
    f.text(D, 77.8, 48.2, "Year").bold();
    f.text(D, 96.3, 48.2, "Number").bold();
    f.text(D, 128.9, 48.2, "Rubber").bold();
    f.text(D, 154.5, 48.2, "Nom").bold();
    f.text(D, 171.4, 48.2, "Pool").bold();
    f.text(D, 131.2, 177.8, "TOTAL $").bold();
    f.text(D, 10.6, 200.6, "MEMBER'S SIGNATURE.............................................");

    SheetGrid g;
    g.rows = {D, 20, 54.2, 6.09};
    FormItem numbers;
    numbers.size(10); // regular, not the band's bold
    rowNumbers(f, g.rows, 4.2, 3.2, {}, numbers);
    g.columns = {
        {{C::Colour, {}}, labels(growing(11.6, 10), 76, 5)},
        {{C::Sex, {}}, labels(growing(53.2, 10), 77, 5)},
        {{C::Prefix, {}}, labels(growing(62.4, 10), 78, 5)},
        {{C::Year, {}}, labels(growing(76.7, 10), 79, 5)},
        {{C::Number, {}}, labels(growing(88.4, 10), 80, 5)},
    };
    add(l, g);

    for (double x : {10.6, 50.8, 61.4, 76.2, 86.8, 118.5, 150.3, 167.2})
        f.rule(D, x, 46.6, x, 174.9);
    f.ruleSeries(D, 0.0, 46.6, 184.4, 46.6, 6.10, 22, "RowRule");
    return l;
}
