// ZAREZ: a landscape nomination form, the 20-row grid at the left and the flyer's details at its right.
// Its band is taller than the page: it prints on one page and what lies past the paper is lost.
#include "EntrySheetDesigns.h"
#include "EntrySheetLayoutTables.h"

using namespace EntrySheetGrid;
using EntrySheetDesigns::column;
using H = SheetHeader;
using C = SheetRowCell;

EntrySheetLayout TeSheetZAREZ() {
    EntrySheetLayout l(QStringLiteral("TeSheetZAREZ"));
    ReportForm& f = l.form;
    const QString D = QStringLiteral("detail");
    EntrySheetDesigns::Short::form(l, true, {column({C::Ring, {}}, labels(growing(62.4, 10), 78, 5))});
    f.bands.back().mayOverflow();

    f.text(D, 50.8, 3.2, "D.I.R.O.D. NOMINATION FORM").size(18).bold().centreIn(156.9);
    f.text(D, 4.2, 31.8, "RACE POINT:");
    f.text(D, 200.0, 31.8, "DATE:");
    l.header(H::RaceDate, "QRLabel8", D, 213.8, 31.8).bold();
    f.text(D, 12.7, 48.2, "COLOUR").bold();
    f.text(D, 52.4, 48.2, "SEX").bold();
    f.text(D, 75.1, 48.2, "RING NUMBER").bold();
    f.text(D, 124.6, 48.2, "RUBBER NO.").bold();
    f.text(D, 163.0, 48.2, "NOMS").bold();
    f.text(D, 199.0, 57.1, "NAME:");
    l.fixedHeader(H::NameAndLoft, "QRLabel40", D, 213.8, 57.1, 25.7);
    f.text(D, 192.4, 72.0, "ADDRESS:");
    l.header(H::Address1, "QRLabel22", D, 213.8, 72.0);
    l.header(H::Address2, "QRLabel16", D, 213.8, 80.4);
    f.text(D, 200.0, 112.2, "CLUB:");
    l.header(H::Club, "QRLabel17", D, 213.8, 112.2);
    f.text(D, 190.5, 135.5, "SIGNATURE:..............................................");
    f.text(D, 131.2, 175.7, "NOMS $").bold();

    for (double x : {10.6, 50.8, 61.4, 118.5})
        f.rule(D, x, 46.6, x, 174.9);
    for (double x : {150.3, 184.2})
        f.rule(D, x, 46.6, x, 180.2);
    f.rule(D, 167.2, 52.9, 167.2, 180.2);
    f.rule(D, 150.3, 179.9, 184.4, 179.9);
    return l;
}
