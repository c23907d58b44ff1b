// IRPF: a 25-row federation form, the design PRF and MNCPF repeat with their own title line.
#include "TESHEETIRPF.h"
#include "EntrySheetGrid.h"
#include "EntrySheetLayoutTables.h"

using namespace EntrySheetGrid;
using H = SheetHeader;
using C = SheetRowCell;

EntrySheetLayout TESHEETIRPF() {
    return TESHEETIRPFDesign::make(QStringLiteral("TESHEETIRPF"),
                                   QStringLiteral("ZAVIDORAVED ORURAZ EZIDOD ERIDODODUD INC."), 30.7, 105.3);
}

EntrySheetLayout TESHEETIRPFDesign::make(const QString& layoutClass, const QString& title, double titleLeft,
                                         double bktLeft) {
    EntrySheetLayout l(layoutClass);
    ReportForm& f = l.form;
    const QString D = QStringLiteral("detail");
    f.unit = FormUnit::Mm;
    f.marginsMm = {12.7, 12.7, 12.7, 12.7};
    f.band(D, ReportBandType::Detail, 267.0).framed(ReportFrame::all());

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
    f.text(D, bktLeft, 46.0, "BKT").size(8);
    f.text(D, 127.0, 46.0, "BIRD POOLS").size(8);
    f.text(D, 6.3, 52.4, "COLOUR").size(8);
    f.text(D, 37.0, 52.4, "SEX").size(8);
    f.text(D, 45.5, 52.4, "INITIALS").size(8);
    f.text(D, 58.7, 52.4, "YEAR").size(8);
    f.text(D, 68.8, 52.4, "NUMBER").size(8);
    f.text(D, 88.9, 52.4, "NUMBER").size(8);
    f.text(D, 105.3, 52.4, "NO.").size(8);
    f.text(D, 112.7, 52.4, "SPEC").size(8);
    f.text(D, 123.8, 52.4, "$10").size(8);
    f.text(D, 133.3, 52.4, "$5").size(8);
    f.text(D, 141.8, 52.4, "$2").size(8);
    f.text(D, 150.8, 52.4, "$1").size(8);
    f.text(D, 158.2, 52.4, "50c").size(8);
    f.text(D, 23.3, 217.5, "COCKS");
    l.header(H::Cocks, "QRLabel42", D, 40.2, 217.5);
    f.text(D, 86.8, 217.5, "POOL TOTALS");
    f.text(D, 23.3, 223.8, "HENS");
    l.header(H::Hens, "QRLabel43", D, 40.2, 223.8);
    f.text(D, 23.3, 230.2, "TOTAL");
    l.header(H::Total, "QRLabel44", D, 40.2, 230.2);
    f.text(D, 46.6, 230.2, "BIRDS");
    f.text(D, 69.8, 230.2, "@");
    f.text(D, 91.0, 230.2, "$");
    f.text(D, 167.2, 230.2, "$");
    f.text(D, 16.9, 255.6, "LOFT POOLS");
    f.text(D, 48.7, 255.6, "$           .00");
    f.text(D, 76.2, 255.6, "$           .00");
    f.text(D, 101.6, 255.6, "$           .00");
    f.text(D, 124.9, 255.6, "LOFT POOL TOTALS").size(8);
    f.text(D, 158.8, 255.6, "$");
    f.text(D, 124.9, 261.9, "TOTALS");
    f.text(D, 158.8, 261.9, "$");

    SheetGrid g;
    g.rows = {D, 25, 58.7, 6.35};
    rowNumbers(f, g.rows, 2.1, 2.1);
    g.columns = {
        {{C::Colour, {}}, labels(growing(7.4, 8), 76, 5)},
        {{C::Sex, {}}, labels(growing(38.4, 8), 77, 5)},
        {{C::Prefix, {}}, labels(growing(45.0, 8), 78, 5)},
        {{C::Year, {}}, labels(growing(57.7, 8), 79, 5)},
        {{C::Number, {}}, labels(growing(68.3, 8), 80, 5)},
        {poolCell("1000"), labels(growing(124.9, 10), 201, 5)},
        {poolCell("500"), labels(growing(133.3, 10), 202, 5)},
        {poolCell("200"), labels(growing(141.8, 10), 203, 5)},
        {poolCell("100"), labels(growing(150.3, 10), 204, 5)},
        {poolCell("50"), labels(growing(158.8, 10), 205, 5)},
    };
    add(l, g);

    // The pool totals line: cleared with the rows, never filled.
    int n = 326;
    for (double x : {124.9, 133.3, 141.8, 150.3, 158.8}) {
        l.cells.cleared << QStringLiteral("QRLabel%1").arg(n++);
        f.cell(l.cells.cleared.last(), D, x, 217.5).size(10);
    }

    f.rule(D, 112.2, 31.8, 112.2, 222.5);
    f.rule(D, 103.7, 44.5, 103.7, 216.2);
    f.rule(D, 84.7, 44.5, 84.7, 222.5);
    f.rule(D, 44.5, 44.5, 44.5, 235.2);
    for (double x : {57.1, 67.7})
        f.rule(D, x, 50.8, x, 216.2);
    for (double x : {122.8, 131.2, 139.7, 148.2, 156.6, 165.1})
        f.rule(D, x, 50.8, x, 222.5);
    f.rule(D, 36.0, 50.8, 36.0, 235.2);
    f.rule(D, 6.3, 57.1, 6.3, 216.2);
    for (double x : {78.3, 165.1})
        f.rule(D, x, 234.9, x, 254.3);
    for (double x : {6.3, 46.6})
        f.rule(D, x, 254.0, x, 260.6);
    for (double x : {122.8, 156.6})
        f.rule(D, x, 254.0, x, 267.0);
    f.ruleSeries(D, 0.0, 44.5, 184.4, 44.5, 6.35, 28, "RowRule");
    for (double y : {254.0, 260.4})
        f.rule(D, 6.3, y, 184.4, y);
    f.rule(D, 36.0, 222.2, 44.7, 222.2);
    for (double y : {228.6, 234.9})
        f.rule(D, 36.0, y, 184.4, y);
    for (double y : {241.3, 247.7})
        f.rule(D, 78.3, y, 184.4, y);
    f.rule(D, 84.7, 222.2, 184.4, 222.2);
    for (double y : {31.8, 38.1})
        f.rule(D, 112.2, y, 184.4, y);
    return l;
}
