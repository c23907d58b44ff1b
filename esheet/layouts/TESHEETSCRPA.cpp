// SCRPA: a 25-row federation form with the race date on the race point line, a TIME column and the
// race's weather and velocity lines under the grid.
#include "EntrySheetGrid.h"
#include "EntrySheetLayoutTables.h"

using namespace EntrySheetGrid;
using H = SheetHeader;
using C = SheetRowCell;

EntrySheetLayout TESHEETSCRPA() {
    EntrySheetLayout l(QStringLiteral("TESHEETSCRPA"));
    ReportForm& f = l.form;
    const QString D = QStringLiteral("detail");
    f.unit = FormUnit::Mm;
    f.marginsMm = {12.7, 12.7, 12.7, 12.7};
    f.band(D, ReportBandType::Detail, 267.0).framed(ReportFrame::all());

    f.text(D, 22.2, 3.2, "RARUDARI ZUROV RACING PIGEON ASSOCIATION INC.").size(14);
    f.text(D, 72.0, 10.6, "ENTRY FORM").size(18);
    f.text(D, 4.2, 21.2, "RACE POINT");
    l.header(H::RacePoint, "QRLabel37", D, 27.5, 21.2);
    f.text(D, 141.8, 21.2, "DATE");
    l.header(H::RaceDate, "QRLabel20", D, 152.4, 21.2);
    f.text(D, 4.2, 29.6, "NAME");
    l.header(H::NameAndLoft, "QRLabel40", D, 16.9, 29.6);
    f.text(D, 4.2, 38.1, "ADDRESS");
    l.header(H::Address, "QRLabel41", D, 23.3, 38.1);
    f.text(D, 52.9, 46.0, "RING NUMBER").size(8);
    f.text(D, 89.4, 46.0, "RUBBER RING").size(8);
    f.text(D, 127.0, 46.0, "BIRD POOLS").size(8);
    f.text(D, 6.3, 52.4, "COLOUR").size(8);
    f.text(D, 37.0, 52.4, "SEX").size(8);
    f.text(D, 45.5, 52.4, "INITIALS").size(8);
    f.text(D, 58.7, 52.4, "YEAR").size(8);
    f.text(D, 68.8, 52.4, "NUMBER").size(8);
    f.text(D, 93.1, 52.4, "NUMBER").size(8);
    f.text(D, 114.3, 52.4, "SPEC").size(8);
    f.text(D, 124.4, 52.4, "$10").size(8);
    f.text(D, 132.8, 52.4, "$5").size(8);
    f.text(D, 140.2, 52.4, "$2").size(8);
    f.text(D, 148.2, 52.4, "$1").size(8);
    f.text(D, 155.6, 52.4, "50c").size(8);
    f.text(D, 172.0, 52.4, "TIME");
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
    f.text(D, 82.5, 236.0, "WEATHER");
    f.text(D, 6.3, 242.4, "RUBBER COLOUR");
    f.text(D, 82.5, 242.4, "VELOCITY");
    f.text(D, 79.9, 248.7, "WINNING VEL");
    f.text(D, 141.8, 248.7, "PL");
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
        {poolCell("500"), labels(growing(131.2, 10), 202, 5)},
        {poolCell("200"), labels(growing(139.7, 10), 203, 5)},
        {poolCell("100"), labels(growing(148.2, 10), 204, 5)},
        {poolCell("50"), labels(growing(156.6, 10), 205, 5)},
    };
    add(l, g);

    for (double x : {84.7, 112.2})
        f.rule(D, x, 44.5, x, 222.5);
    f.rule(D, 44.5, 44.5, 44.5, 235.2);
    for (double x : {57.1, 67.7})
        f.rule(D, x, 50.8, x, 216.2);
    for (double x : {121.7, 130.2, 138.1, 146.1, 154.0, 161.9, 168.3})
        f.rule(D, x, 50.8, x, 222.5);
    f.rule(D, 36.0, 50.8, 36.0, 235.2);
    f.rule(D, 6.3, 57.1, 6.3, 216.2);
    for (double x : {78.3, 103.7, 165.1})
        f.rule(D, x, 234.9, x, 254.3);
    for (double x : {139.7, 148.2})
        f.rule(D, x, 247.7, x, 254.3);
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
    return l;
}
