// IRPF: a 25-row federation form, the design PRF and MNCPF repeat with their own title line.
#include "TESHEETIRPF.h"
#include "EntrySheetDesigns.h"
#include "EntrySheetLayoutTables.h"

using H = SheetHeader;

// Only the title, its left edge and the BKT left come from here; everything else on the sheet is
// set in make, so a change there moves the PRF and MNCPF sheets too.
EntrySheetLayout TESHEETIRPF() {
    return TESHEETIRPFDesign::make(QStringLiteral("TESHEETIRPF"),
                                   QStringLiteral("ZAVIDORAVED ORURAZ EZIDOD ERIDODODUD INC."), 30.7, 105.3);
}

EntrySheetLayout TESHEETIRPFDesign::make(const QString& layoutClass, const QString& title, double titleLeft,
                                         double bktLeft) {
    EntrySheetLayout l(layoutClass);
    ReportForm& f = l.form;
    const QString D = QStringLiteral("detail");
    EntrySheetDesigns::page(l, 267.0);

    f.text(D, titleLeft, 3.2, title).size(14);
    f.text(D, 72.0, 12.7, "ENTRY FORM").size(18);
    f.text(D, 4.2, 25.4, "RACE POINT");
    l.header(H::RacePoint, "QRLabel37", D, 27.5, 25.4);
    f.text(D, 76.2, 25.4, "DATE");
    l.header(H::RaceDate, "QRLabel38", D, 86.8, 25.4);
    f.text(D, 112.2, 25.4, "CLUB");
    l.header(H::Club, "QRLabel39", D, 122.8, 25.4);
    f.text(D, 4.2, 31.8, "NAME");
    l.header(H::NameAndLoft, "QRLabel40", D, 16.9, 31.8);
    f.text(D, 114.3, 33.3, "NORTHING");
    f.text(D, 4.2, 38.1, "ADDRESS");
    l.header(H::Address, "QRLabel41", D, 23.3, 38.1);
    f.text(D, 114.3, 39.7, "EASTING");
    f.text(D, 52.9, 46.0, "RING NUMBER").size(8);
    f.text(D, 85.2, 46.0, "RUBBER RING").size(8);
    // The BKT heading's left is passed in: 105.3 for IRPF, 104.2 for PRF and MNCPF. Either way it
    // stands in the column ruled at 103.7 and 112.2.
    f.text(D, bktLeft, 46.0, "BKT").size(8);
    f.text(D, 127.0, 46.0, "BIRD POOLS").size(8);
    f.text(D, 88.9, 52.4, "NUMBER").size(8);
    f.text(D, 105.3, 52.4, "NO.").size(8);
    f.text(D, 112.7, 52.4, "SPEC").size(8);
    f.text(D, 123.8, 52.4, "$10").size(8);
    f.text(D, 133.3, 52.4, "$5").size(8);
    f.text(D, 141.8, 52.4, "$2").size(8);
    f.text(D, 150.8, 52.4, "$1").size(8);
    f.text(D, 158.2, 52.4, "50c").size(8);
    // The same five lefts are repeated in the totals loop below; change both lists together, or
    // the totals cells no longer stand under their pool columns.
    EntrySheetDesigns::Federation::grid(l, {124.9, 133.3, 141.8, 150.3, 158.8});
    EntrySheetDesigns::Federation::totals(l);

    // The pool totals line: cleared with the rows, never filled.
    int n = 326;
    // The cells are numbered from left to right: 124.9 gets QRLabel326 and 158.8 gets QRLabel330.
    for (double x : {124.9, 133.3, 141.8, 150.3, 158.8}) {
        // The name has to be appended before the cell is made, because the cell takes its name
        // from the end of this list.
        l.cells.cleared << QStringLiteral("QRLabel%1").arg(n++);
        f.cell(l.cells.cleared.last(), D, x, 217.5).size(10);
    }

    // One line serves twice: from 31.8 it is the left side of the NORTHING and EASTING boxes, and
    // further down it is a column rule of the grid.
    f.rule(D, 112.2, 31.8, 112.2, 222.5);
    f.rule(D, 103.7, 44.5, 103.7, 216.2);
    for (double x : {122.8, 131.2, 139.7, 148.2, 156.6, 165.1})
        f.rule(D, x, 50.8, x, 222.5);
    for (double y : {31.8, 38.1})
        f.rule(D, 112.2, y, 184.4, y);
    return l;
}
