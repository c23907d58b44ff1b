// PAUG and FLHC: a 20-row club entry form; the title is a cell both codes write, the flyer centred under it.
#include "EntrySheetDesigns.h"
#include "EntrySheetLayoutTables.h"

using namespace EntrySheetGrid;
using EntrySheetDesigns::column;
using H = SheetHeader;
using C = SheetRowCell;

EntrySheetLayout TeSheetZUVIDIVIROR() {
    EntrySheetLayout l(QStringLiteral("TeSheetZUVIDIVIROR"));
    ReportForm& f = l.form;
    const QString D = QStringLiteral("detail");
    // The three columns start at 62.4, 76.7 and 88.4, each just to the right of its rule in the
    // list below (61.4, 76.2 and 86.8), so a column and its rule have to move together.
    EntrySheetDesigns::Short::form(l, false,
                                   {column({C::Prefix, {}}, labels(growing(62.4, 10), 78, 5)),
                                    column({C::Year, {}}, labels(growing(76.7, 10), 79, 5)),
                                    column({C::Number, {}}, labels(growing(88.4, 10), 80, 5))});

    // Centring works within the cell's fixed width: 12.7 plus half of 156.9 puts the middle at
    // about 91.2, close to that of the name cell below (44.5 plus half of 95.5, about 92.3).
    l.fixedHeader(H::Title, "QRLabel1", D, 12.7, 3.2, 156.9, "DODI ROVARAZ HOMING CLUB")
        .aligned(ReportAlignment::Center)
        .size(18)
        .bold();
    f.text(D, 74.1, 12.7, "ENTRY FORM").size(14);
    l.fixedHeader(H::NameAndLoft, "QRLabel40", D, 44.5, 19.6, 95.5).aligned(ReportAlignment::Center).bold();
    f.text(D, 4.2, 31.8, "RACE FROM:");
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

    // Each rule opens one captioned column, from Colour at 10.6 to Pool at 167.2. They all end at
    // 174.9, which keeps the TOTAL line at 177.8 clear of the grid.
    for (double x : {10.6, 50.8, 61.4, 76.2, 86.8, 118.5, 150.3, 167.2})
        f.rule(D, x, 46.6, x, 174.9);
    return l;
}
