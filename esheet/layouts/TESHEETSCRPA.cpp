// SCRPA: a 25-row federation form with the race date on the race point line, a TIME column and the
// race's weather and velocity lines under the grid.
#include "EntrySheetDesigns.h"
#include "EntrySheetLayoutTables.h"

using H = SheetHeader;

EntrySheetLayout TESHEETSCRPA() {
    EntrySheetLayout l(QStringLiteral("TESHEETSCRPA"));
    ReportForm& f = l.form;
    const QString D = QStringLiteral("detail");
    EntrySheetDesigns::page(l, 267.0);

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
    f.text(D, 93.1, 52.4, "NUMBER").size(8);
    f.text(D, 114.3, 52.4, "SPEC").size(8);
    f.text(D, 124.4, 52.4, "$10").size(8);
    f.text(D, 132.8, 52.4, "$5").size(8);
    f.text(D, 140.2, 52.4, "$2").size(8);
    f.text(D, 148.2, 52.4, "$1").size(8);
    f.text(D, 155.6, 52.4, "50c").size(8);
    f.text(D, 172.0, 52.4, "TIME");
    f.text(D, 82.5, 236.0, "WEATHER");
    f.text(D, 6.3, 242.4, "RUBBER COLOUR");
    f.text(D, 82.5, 242.4, "VELOCITY");
    f.text(D, 79.9, 248.7, "WINNING VEL");
    f.text(D, 141.8, 248.7, "PL");
    // These lefts are not IRPF's: each has to fall between two of the rules drawn below, as 131.2
    // does between 130.2 and 138.1.
    EntrySheetDesigns::Federation::grid(l, {124.9, 131.2, 139.7, 148.2, 156.6});
    EntrySheetDesigns::Federation::totals(l);

    // Starts at 44.5, above the other column rules, so that it also parts the RUBBER RING heading
    // from BIRD POOLS. The rules that follow start at 50.8 and leave the BIRD POOLS line unbroken
    // above its stakes.
    f.rule(D, 112.2, 44.5, 112.2, 222.5);
    for (double x : {121.7, 130.2, 138.1, 146.1, 154.0, 161.9, 168.3})
        f.rule(D, x, 50.8, x, 222.5);
    // Parts the WEATHER, VELOCITY and WINNING VEL captions from the space to their right, which
    // this function leaves blank.
    f.rule(D, 103.7, 234.9, 103.7, 254.3);
    // These two stand on either side of the PL caption at 141.8 and start at 247.7, so they cut
    // only the WINNING VEL line.
    for (double x : {139.7, 148.2})
        f.rule(D, x, 247.7, x, 254.3);
    return l;
}
