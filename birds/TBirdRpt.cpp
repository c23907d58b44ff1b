/*
 * Builds the layout of a landscape bird list in one pass: a column header band with title and
 * captions, a detail band with one line per bird, and a page footer. One table of columns feeds
 * both header and detail, so a caption and the values under it share the same left edge and width.
 * The detail values are given as lambdas that call field() when they are evaluated, not while the
 * layout is built.
 */
#include "TBirdRpt.h"

#include "Query.h"
#include "ReportLabel.h"
#include "ReportUnits.h"

using ReportUnits::mm;

TBirdRpt::TBirdRpt(Connection& db, QWidget* parent) : BirdReportForm(db, QStringLiteral("Bird List"), parent) {
    Report& r = QuickRep1;
    r.landscape = true;

    // Columns in millimetres from the left margin; 277 mm across.
    struct Col {
        const char* name;
        const char* caption;
        double left, width;
    };
    // Neighbouring columns keep a gap of 2 mm: Ring ends at 14 + 44 = 58 and Sex starts at 60. The
    // last one ends at 236 + 41 = 277.
    static constexpr Col Cols[] = {
        {"QRDBText1", "Ring", 14, 44},    {"QRDBText2", "Sex", 60, 12},     {"QRDBText3", "Color", 74, 26},
        {"QRDBText4", "Sire", 102, 44},   {"QRDBText5", "Dam", 148, 44},    {"QRDBText6", "Breeder", 194, 40},
        {"QRDBText7", "Strain", 236, 41},
    };

    auto& header = r.addBand(ReportBandType::ColumnHeader, mm(14), QStringLiteral("ColumnHeaderBand1"));
    addCaption(header, QStringLiteral("QRLabel1"), 0, 0, 100, QStringLiteral("Bird List"), true)
        .setFont(ReportFont::arial(14, true));
    header.frame.bottom = true;
    // QRLabel1 is the title, so the seven captions become QRLabel2 to QRLabel8.
    int i = 2;
    for (const Col& c : Cols)
        addCaption(header, QStringLiteral("QRLabel%1").arg(i++), c.left, 8, c.width, QLatin1String(c.caption), true);

    auto& detail = r.addBand(ReportBandType::Detail, mm(5), QStringLiteral("DetailBand1"));
    ReportLabel& count = addField(detail, QStringLiteral("QRSysData1"), 0, 11, {}, ReportAlignment::Right);
    count.sysData = ReportSysData::DetailNumber;
    // The ring is joined from three fields, so it stands apart from the loop below, where a column
    // shows a single field.
    addField(detail, QLatin1String(Cols[0].name), Cols[0].left, Cols[0].width,
             [this] { return field("prefix") + '-' + field("ringyear") + '-' + field("number"); });
    // Must keep the order of Cols from its second entry on: Cols[c] shows columns[c - 1], so "Sex"
    // at 1 takes "sex" at 0.
    const char* const columns[] = {"sex", "color", "sire", "dam", "breeder", "strain"};
    // Each lambda copies its pointer, because the array ends with the constructor while the string
    // literals live on.
    for (int c = 1; c < 7; ++c)
        addField(detail, QLatin1String(Cols[c].name), Cols[c].left, Cols[c].width,
                 [this, column = columns[c - 1]] { return field(column); });

    auto& footer = r.addBand(ReportBandType::PageFooter, mm(8), QStringLiteral("PageFooterBand1"));
    ReportLabel& date = addCaption(footer, QStringLiteral("QRSysData2"), 0, 2, 60, {}, false);
    date.sysData = ReportSysData::Date;
    // 217 + 60 = 277, so the page number ends flush with the last column.
    ReportLabel& page =
        addCaption(footer, QStringLiteral("QRSysData3"), 217, 2, 60, QStringLiteral("Page "), false,
                   ReportAlignment::Right);
    page.sysData = ReportSysData::PageNumber;
}
