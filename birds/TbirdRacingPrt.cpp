/*
 * Lays out a report with a column header, a detail band and a page footer. One table of columns
 * drives both the headings and the data fields, so a heading and its values share position, width
 * and alignment. The constructor builds only the layout: the detail texts come from callbacks that
 * read the record later, and three header labels start empty.
 */
#include "TbirdRacingPrt.h"

#include "Query.h"
#include "ReportLabel.h"
#include "ReportUnits.h"

using ReportUnits::mm;

TbirdRacingPrt::TbirdRacingPrt(Connection& db, QWidget* parent)
    : BirdReportForm(db, QStringLiteral("Racing Record"), parent) {
    Report& r = QuickRep1;

    // left and width share one scale. Neighbouring columns keep a gap of at least 1: Date ends at
    // 20 and Season starts at 21. The last column ends at 165 + 25 = 190.
    struct Col {
        const char* column;
        const char* caption;
        double left, width;
        ReportAlignment alignment;
    };
    static constexpr Col Cols[] = {
        {"racedate", "Date", 0, 20, ReportAlignment::Left},
        {"season", "Season", 21, 12, ReportAlignment::Left},
        {"distance", "Distance", 36, 17, ReportAlignment::Right},
        {"racepoint", "Racepoint", 56, 37, ReportAlignment::Left},
        {"result", "Club", 94, 20, ReportAlignment::Center},
        {"sect", "Section", 116, 15, ReportAlignment::Left},
        {"fed", "Fed", 132, 12, ReportAlignment::Center},
        {"velocity", "Velocity", 145, 17, ReportAlignment::Right},
        {"status", "Status", 165, 25, ReportAlignment::Left},
    };

    auto& header = r.addBand(ReportBandType::ColumnHeader, mm(15), QStringLiteral("ColumnHeaderBand1"));
    header.frame.bottom = true;
    addCaption(header, QStringLiteral("QRLabel1"), 0, 1, 42, QStringLiteral("Racing Records for:"), true);
    // Keeping the addresses of these three labels relies on the band leaving its labels in place
    // while more captions are added.
    QRLabel9 = &addCaption(header, QStringLiteral("QRLabel9"), 43, 1, 65, {}, true);
    QRLabel13 = &addCaption(header, QStringLiteral("QRLabel13"), 108, 1, 40, {}, false);
    QRLabel14 = &addCaption(header, QStringLiteral("QRLabel14"), 150, 1, 40, {}, false);
    int i = 1;
    for (const Col& c : Cols)
        addCaption(header, QStringLiteral("QRCaption%1").arg(i++), c.left, 9, c.width,
                   QLatin1String(c.caption), true, c.alignment);

    auto& detail = r.addBand(ReportBandType::Detail, mm(5), QStringLiteral("DetailBand1"));
    int n = 1;
    // Each callback copies the pointer to the column name, which is a string literal and so still
    // valid when the callback runs after the constructor has returned.
    for (const Col& c : Cols)
        addField(detail, QStringLiteral("QRDBText%1").arg(n++), c.left, c.width,
                 [this, column = c.column] { return field(column); }, c.alignment);

    auto& footer = r.addBand(ReportBandType::PageFooter, mm(8), QStringLiteral("PageFooterBand1"));
    ReportLabel& page = addCaption(footer, QStringLiteral("QRSysData1"), 130, 2, 60, QStringLiteral("Page "),
                                   false, ReportAlignment::Right);
    // The number differs from page to page, so it is requested by kind instead of being written
    // into the text.
    page.sysData = ReportSysData::PageNumber;
}
