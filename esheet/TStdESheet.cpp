/*
 * Lays out and feeds the plain entry list: a title band, one line per entry and a closing
 * declaration. The constructor builds the whole layout once, and openEntries() then runs the query
 * and binds it to the report. Before printing, the caller must both open the entries and set the
 * title band's data labels.
 */
#include "TStdESheet.h"
#include "PrintedValue.h"
#include "ReportLabel.h"
#include "ReportMemo.h"
#include "ReportUnits.h"

using ReportUnits::mm;

// The report and the query are members and so exist before buildLayout() runs, which adds bands to
// the one and captures the other.
TStdESheet::TStdESheet(Connection& database) : QuickRep1(QStringLiteral("Entry Sheet")), ADOQuery1(database) {
    buildLayout();
}

void TStdESheet::buildLayout() {
    Report& r = QuickRep1;
    r.setMarginsMm(10);
    r.font = ReportFont::arial(10);
    r.printIfEmpty = true;
    const ReportFont bold = ReportFont::arial(10, true);

    auto& title = r.addBand(ReportBandType::Title, mm(21.96), QStringLiteral("QRBand1"));
    title.frame = ReportFrame::all();
    auto fixed = [&](const char* name, double left, double top, const char* text) {
        title.addLabel(QLatin1String(name), mm(left), mm(top), QLatin1String(text)).setFont(bold).fixedText =
            true;
    };
    // A data label starts with its own name as its text, so one that the caller forgets to set
    // prints as, say, "QRLabel6".
    auto data = [&](const char* name, double left, double top) {
        return &title.addLabel(QLatin1String(name), mm(left), mm(top), QLatin1String(name));
    };
    fixed("QRLabel2", 2.12, 2.12, "Name");
    QRLabel6 = data("QRLabel6", 14.82, 2.12);
    fixed("QRLabel8", 59.27, 2.12, "Address");
    QRLabel9 = data("QRLabel9", 74.08, 2.12);
    fixed("QRLabel3", 135.47, 2.12, "Club");
    QRLabel7 = data("QRLabel7", 143.93, 2.12);
    fixed("QRLabel4", 2.12, 8.47, "Racepoint");
    QRLabel10 = data("QRLabel10", 21.17, 8.47);
    fixed("QRLabel5", 69.85, 8.47, "Date");
    QRLabel18 = data("QRLabel18", 80.43, 8.47);
    fixed("QRLabel1", 2.12, 14.82, "Entries");
    fixed("QRLabel12", 21.17, 14.82, "Cocks");
    QRLabel15 = data("QRLabel15", 33.87, 14.82);
    fixed("QRLabel13", 57.15, 14.82, "Hens");
    QRLabel16 = data("QRLabel16", 67.73, 14.82);
    fixed("QRLabel14", 93.13, 14.82, "Total");
    QRLabel17 = data("QRLabel17", 103.72, 14.82);

    auto& detail = r.addBand(ReportBandType::Detail, mm(9.26), QStringLiteral("QRBand3"));
    detail.frame = ReportFrame::all();
    QRExpr1 = &detail.addLabel(QStringLiteral("QRExpr1"), mm(2.12), mm(2.12));
    QRExpr1->width = mm(159.28);
    // Runs when the line's text is wanted and reads the query's current record, so the same label
    // serves each entry. An entry AB, 07, 123, C, BLUE gives "AB-07-123 C BLUE". The function
    // holds this object's address, so the object must stay where it is while the report is in use.
    QRExpr1->dataText = [this] {
        auto f = [this](const char* c) { return ADOQuery1.FieldByName(QLatin1String(c)).AsString(); };
        return PrintedValue::join({f("prefix"), f("ringyear"), f("ringno")}, QStringLiteral("-")) + ' ' +
               PrintedValue::join({f("sex"), f("color")}, QStringLiteral(" "));
    };

    auto& summary = r.addBand(ReportBandType::Summary, mm(18.26), QStringLiteral("QRBand2"));
    summary.frame = ReportFrame::all();
    // Two lines of the report font fit above "Signed".
    QRMemo1 = &summary.addMemo(QStringLiteral("QRMemo1"), mm(2.12), mm(2.12), mm(136.53), mm(10.58 - 2.12));
    QRMemo1->lines << QStringLiteral(
        "I hereby declare that the above birds are my own property and are registered in my name.");
    summary.addLabel(QStringLiteral("QRLabel11"), mm(2.12), mm(10.58), QStringLiteral("Signed")).fixedText =
        true;
    // Comes last, when all bands and labels are in place.
    r.fitTexts();
}

void TStdESheet::openEntries(int raceKey) {
    // The query is closed before its text and parameter are replaced, and bound once it is open,
    // so a second call switches the list to another race.
    ADOQuery1.Close();
    ADOQuery1.setSQL(QStringLiteral("select * from raceentry where raceno=? order by prefix,ringyear,ringno"));
    ADOQuery1.setParams({raceKey});
    ADOQuery1.Open();
    QuickRep1.bindQuery(ADOQuery1);
}
