/*
 * Builds a diary report from a layout once, in the constructor, and later only fills it from the
 * query. build() creates the bands and controls and leaves callbacks in the detail band that read
 * ADOQuery1, so those callbacks need the query open with the layout's fields in its result.
 * Print() and Preview() each reopen the query, run the finished report and close the query again.
 */
#include "TDiaryListReport.h"
#include "Connection.h"
#include "Query.h"
#include "ReportLabel.h"
#include "ReportLine.h"
#include "ReportMemo.h"
#include "ReportOutput.h"
#include "ReportTextMetrics.h"
#include "ReportUnits.h"
#include <algorithm>

using ReportUnits::mm;
namespace L = DiaryListLayout;

namespace {

// The report's default font, the row height and the line count of the notes all come from this one
// font, so a change here moves them together.
const ReportFont bodyFont = ReportFont::arial(10);
const ReportFont titleFont = ReportFont::arial(10, true);
const ReportFont headingFont = ReportFont::arial(14, true);

// Closes the query when the print is over, also after an error.
struct CloseAfter {
    Query* q;
    ~CloseAfter() { q->Close(); }
};

} // namespace

TDiaryListReport::TDiaryListReport(Connection& database1, const L::Layout& layout, QWidget* parent)
    : TForm(parent), m_report(layout.job), m_headingLabel(layout.headingLabel) {
    // The query has to exist before build(), which passes it to bindQuery().
    ADOQuery1 = new Query(database1, this);
    ADOQuery1->setObjectName("ADOQuery1");
    build(layout);
}

TDiaryListReport::~TDiaryListReport() = default;

// The callbacks set here copy the field names they need, so they do not depend on the layout's
// columns once this returns.
void TDiaryListReport::build(const L::Layout& layout) {
    m_report.setMarginsMm(layout.marginMm);
    m_report.font = bodyFont;
    const double pageWidth = m_report.printableRect().width();
    const double line = ReportTextMetrics::height(bodyFont);

    // The heading: fixed caption, then the label filled at print.
    auto addHeading = [&](ReportBand& band, double top, const ReportFont& font) {
        // The label starts where the caption and one space end, or at the left edge when there is
        // no caption.
        double x = 0;
        if (!layout.headingCaption.isEmpty()) {
            band.addLabel("HeadingCaption", 0, top, layout.headingCaption).setFont(font).fixedText = true;
            x = ReportTextMetrics::width(font, layout.headingCaption + ' ');
        }
        if (!layout.headingLabel.isEmpty())
            band.addLabel(layout.headingLabel, x, top).setFont(font);
    };
    // Column titles; a left-aligned title wider than the room before the next column breaks into
    // two lines. Returns the height the titles take.
    auto addTitles = [&](ReportBand& band, double top) {
        // One line is the least height, also when every title is short or empty.
        double height = line;
        const auto& cols = layout.columns;
        for (size_t i = 0; i < cols.size(); ++i) {
            const L::Column& c = cols[i];
            // The prefix keeps a title's name apart from the detail control, which is named after
            // the field alone.
            ReportLabel& t = band.addLabel("Title" + c.field, mm(c.leftMm), top, c.title);
            t.setFont(titleFont);
            t.fixedText = true;
            // A rightMm above 0 marks a right-aligned column and leftMm is then ignored: the box
            // runs from the left edge to rightMm, so with 40 the text ends at 40 mm. Such a title
            // is not broken into two lines.
            if (c.rightMm > 0) {
                t.left = 0;
                t.width = mm(c.rightMm);
                t.setAlignment(ReportAlignment::Right);
                continue;
            }
            // The room ends 1.5 mm before the next column's left edge, or before its right edge
            // when it has no left one. With this column at 20 mm and the next at 50 mm it is 28.5
            // mm. The last column has the page width as its limit.
            const double room =
                (i + 1 < cols.size() ? mm(cols[i + 1].leftMm > 0 ? cols[i + 1].leftMm : cols[i + 1].rightMm)
                                     : pageWidth) -
                mm(c.leftMm) - mm(1.5);
            if (ReportTextMetrics::width(titleFont, c.title) > room) {
                const double h = 2 * ReportTextMetrics::lineSpacing(titleFont);
                t.setFixed(room, h, true);
                height = std::max(height, h);
            }
        }
        return height;
    };

    const double headingHeight = ReportTextMetrics::height(headingFont);
    if (layout.heading == L::Heading::PageHeader) {
        // Each offset builds on the one before: the heading starts 1 mm below the first rule and
        // ends 1 mm above the second, and one line of titles has the same gaps between the second
        // and third.
        const double rule1 = mm(0.5), rule2 = headingHeight + mm(2.5), rule3 = rule2 + line + mm(2);
        ReportBand& header = m_report.addBand(ReportBandType::PageHeader, rule3 + mm(2), "PageHeader");
        header.addLine("Rule1", QPointF(0, rule1), QPointF(pageWidth, rule1));
        addHeading(header, rule1 + mm(1), headingFont);
        header.addLine("Rule2", QPointF(0, rule2), QPointF(pageWidth, rule2));
        addTitles(header, rule2 + mm(1));
        header.addLine("Rule3", QPointF(0, rule3), QPointF(pageWidth, rule3));
    } else if (layout.heading == L::Heading::FirstPageTitle) {
        addHeading(m_report.addBand(ReportBandType::Title, headingHeight + mm(5), "Title"), mm(1),
                   headingFont);
        ReportBand& titles = m_report.addBand(ReportBandType::ColumnHeader, 0, "ColumnHeader");
        // The band starts with height 0 because the titles decide it: one or two lines, with 1 mm
        // above and 1 mm below.
        titles.height = addTitles(titles, mm(1)) + mm(2);
    } else {
        ReportBand& titles = m_report.addBand(ReportBandType::ColumnHeader, 0, "ColumnHeader");
        addHeading(titles, mm(1), titleFont);
        const bool anyTitle = std::any_of(layout.columns.begin(), layout.columns.end(),
                                          [](const L::Column& c) { return !c.title.isEmpty(); });
        // Without titles the heading has 1 mm above it and 2 mm below. Titles start 1 mm under the
        // heading, and adding their height plus 1 mm keeps the same 2 mm at the bottom.
        titles.height = line + mm(3);
        if (anyTitle)
            titles.height += addTitles(titles, line + mm(2)) + mm(1);
    }

    const double rowHeight = line + mm(1);
    ReportBand& detail = m_report.addBand(ReportBandType::Detail, rowHeight, "Detail");
    // The detail callback keeps these pointers and uses them for each row, so the memos must stay
    // in the band as long as the report can run.
    std::vector<std::pair<ReportMemo*, QString>> memos;
    for (const L::Column& c : layout.columns) {
        const QString field = c.field;
        if (c.memo) {
            ReportMemo& m = detail.addMemo(field, mm(c.leftMm), 0, pageWidth - mm(c.leftMm), line);
            memos.emplace_back(&m, field);
            continue;
        }
        ReportLabel& l = detail.addLabel(field, mm(c.leftMm), 0);
        if (c.rightMm > 0) {
            l.left = 0;
            l.width = mm(c.rightMm);
            l.setAlignment(ReportAlignment::Right);
        } else if (c.widthMm > 0) {
            l.setFixed(mm(c.widthMm), rowHeight, false);
        }
        // Read when the label is printed, not now: the query is still closed while the report is
        // being built.
        l.dataText = [this, field] { return ADOQuery1->FieldByName(field).AsString(); };
    }
    // A row is as tall as its notes.
    detail.beforePrint = [this, &detail, memos, rowHeight, line] {
        // Starting from the plain row height on each call keeps a long note from stretching the
        // rows after it.
        double height = rowHeight;
        for (auto& [memo, field] : memos) {
            // The text goes in before displayLines() is asked, because the height depends on how
            // it wraps. An empty note still counts as one line.
            memo->lines = QStringList{ADOQuery1->FieldByName(field).AsString()};
            const qsizetype lines = std::max<qsizetype>(1, memo->displayLines(bodyFont).size());
            memo->height = lines * ReportTextMetrics::lineSpacing(bodyFont);
            // rowHeight - line is the 1 mm gap between rows, so a three-line note gives three line
            // spacings plus 1 mm.
            height = std::max(height, memo->height + (rowHeight - line));
        }
        detail.height = height;
    };

    ReportBand& footer = m_report.addBand(ReportBandType::PageFooter, line + mm(3), "PageFooter");
    ReportLabel& page = footer.addLabel("PageNumber", 0, mm(2));
    page.width = pageWidth;
    page.setAlignment(ReportAlignment::Right);
    page.sysData = ReportSysData::PageNumber;
    if (layout.footer == L::Footer::RuleAndNumber)
        footer.addLine("FooterRule", QPointF(0, mm(1)), QPointF(pageWidth, mm(1)));
    else
        page.caption = QStringLiteral("Page ");

    // These two come last, when all the bands and controls exist.
    m_report.fitTexts();
    m_report.bindQuery(*ADOQuery1);
}

// Looks the label up by the name the layout gave it, the same name build() used when adding it.
ReportLabel& TDiaryListReport::HeadingLabel() {
    return m_report.control<ReportLabel>(m_headingLabel);
}

bool TDiaryListReport::Print() {
    // Closing first makes a query that was left open run again with its present statement and
    // parameters.
    ADOQuery1->Close();
    ADOQuery1->Open();
    // Set up only after Open() has succeeded; it closes the query once print() has returned or
    // thrown, so the rows stay readable throughout.
    CloseAfter close{ADOQuery1};
    return ReportOutput::print(m_report);
}

void TDiaryListReport::Preview() {
    ADOQuery1->Close();
    ADOQuery1->Open();
    // The query stays open until preview() returns, since the callbacks read its rows.
    CloseAfter close{ADOQuery1};
    ReportOutput::preview(m_report);
}
