/*
 * Prints the birds of one race group as a table. The layout is built once in the constructor, with
 * cells that fetch their text from the query while the report runs. openGroup then supplies the
 * records and the heading, so it has to come before printing.
 */
#include "TRaceteamsPRT.h"
#include "ReportLabel.h"
#include "ReportOutput.h"
#include "ReportUnits.h"

using ReportUnits::mm;

namespace {

struct ListColumn {
    const char* head;
    const char* field;  // empty: the ring
    double left, width; // mm from the printable area's left edge
};

// Each column starts 1 mm after the one before ends: Ring takes 0 to 40, Colour starts at 41.
// Strain ends at 184.6 mm, exactly the width left on A4 by two margins of 12.7 mm.
const ListColumn Columns[] = {
    {"Ring", "", 0, 40},      {"Colour", "Color", 41, 29}, {"Sex", "Sex", 71, 12},
    {"Sire", "Sire", 84, 38}, {"Dam", "Dam", 123, 38},     {"Strain", "Strain", 162, 22.6},
};

} // namespace

TRaceteamsPRT::TRaceteamsPRT(Connection& database)
    : QuickRep1(QStringLiteral("Race Group")), ADOQuery1(database) {
    buildLayout();
}

void TRaceteamsPRT::buildLayout() {
    Report& r = QuickRep1;
    r.setMarginsMm(12.7);
    r.font = ReportFont::arial(10);
    r.printIfEmpty = true;
    const ReportFont heads = ReportFont::arial(10, true);

    auto& header = r.addBand(ReportBandType::ColumnHeader, mm(16), QStringLiteral("ColumnHeaderBand1"));
    QRLabel7 = &header.addLabel(QStringLiteral("QRLabel7"), 0, mm(1));
    QRLabel7->setFont(ReportFont::arial(12, true));
    int n = 1;
    for (const ListColumn& c : Columns)
        header.addLabel(QStringLiteral("QRLabelHead%1").arg(n++), mm(c.left), mm(9), QLatin1String(c.head))
            .setFont(heads)
            .fixedText = true;

    auto& detail = r.addBand(ReportBandType::Detail, mm(6), QStringLiteral("DetailBand1"));
    n = 1;
    for (const ListColumn& c : Columns) {
        auto& cell = detail.addLabel(QStringLiteral("QRDBText%1").arg(n++), mm(c.left), mm(1));
        cell.setFixed(mm(c.width), mm(5), false);
        const QString field = QLatin1String(c.field);
        // Called for each bird, so it reads the current record. The field name is captured by
        // value because it is a local of the loop; the captured this means the object must stay
        // where it was built.
        cell.dataText = [this, field] {
            if (!field.isEmpty())
                return ADOQuery1.FieldByName(field).AsString();
            auto f = [this](const char* name) {
                return ADOQuery1.FieldByName(QLatin1String(name)).AsString();
            };
            // The ring is joined from three fields, for example GB-2005-12345.
            return f("prefix") + '-' + f("ringyear") + '-' + f("number");
        };
    }

    auto& footer = r.addBand(ReportBandType::PageFooter, mm(8), QStringLiteral("PageFooterBand1"));
    auto& page = footer.addLabel(QStringLiteral("QRSysData1"), 0, mm(2), QStringLiteral("Page "));
    page.sysData = ReportSysData::PageNumber;
    r.fitTexts();
}

void TRaceteamsPRT::openGroup(const QString& group) {
    ADOQuery1.Close();
    ADOQuery1.setSQL(QStringLiteral("select * from birds where team=? order by prefix, ringyear, number"));
    ADOQuery1.setParams({group});
    ADOQuery1.Open();
    QRLabel7->caption = group;
    // Bound after the query is open on the new group.
    QuickRep1.bindQuery(ADOQuery1);
}

bool TRaceteamsPRT::PrintGroup(Connection& database, const QString& group) {
    TRaceteamsPRT report(database);
    report.openGroup(group);
    return ReportOutput::print(report.QuickRep1);
}
