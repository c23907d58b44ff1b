/*
 * Lays out a ring list in four columns with a title above and a page number below. The constructor
 * sets up bands and labels only; the text of a bird is joined from the record's fields each time
 * the callback runs.
 */
#include "TbirdrptRing.h"

#include "Query.h"
#include "ReportLabel.h"
#include "ReportUnits.h"

using ReportUnits::mm;

TbirdrptRing::TbirdrptRing(Connection& db, QWidget* parent)
    : BirdReportForm(db, QStringLiteral("Ring List"), parent) {
    Report& r = QuickRep1;
    r.columns = 4;
    r.columnSpace = mm(4);
    // Takes the three gaps of 4 from the width of 190 and splits the rest: 178 / 4 = 44.5. The
    // numbers must follow columns and columnSpace above.
    const double columnMm = (190.0 - 3 * 4) / 4;

    auto& title = r.addBand(ReportBandType::Title, mm(14), QStringLiteral("TitleBand1"));
    ReportLabel& t = addCaption(title, QStringLiteral("QRLabel1"), 0, 1, 190, QStringLiteral("Ring List"), true,
                                ReportAlignment::Center);
    t.setFont(ReportFont::arial(18, true));
    // Makes room for the 18 point type; starting at 1, the label ends at 11, inside the band of
    // 14.
    t.height = mm(10);

    auto& detail = r.addBand(ReportBandType::Detail, mm(5), QStringLiteral("DetailBand1"));
    // Gives for example "GB-2019-12345 BLUE COCK". An empty field still leaves its dash or space.
    addField(detail, QStringLiteral("QRExpr1"), 0, columnMm, [this] {
        return field("prefix") + '-' + field("ringyear") + '-' + field("number") + ' ' + field("color") + ' ' +
               field("sex");
    });

    auto& footer = r.addBand(ReportBandType::PageFooter, mm(8), QStringLiteral("PageFooterBand1"));
    ReportLabel& page = addCaption(footer, QStringLiteral("QRSysData1"), 130, 2, 60, QStringLiteral("Page "),
                                   false, ReportAlignment::Right);
    page.sysData = ReportSysData::PageNumber;
}
