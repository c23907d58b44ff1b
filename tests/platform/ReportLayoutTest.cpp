/*
 * Checks how a report is laid out into pages, by building small reports in memory and inspecting
 * what would be drawn. A test adds bands and controls to a Report, has ReportRecorder::record lay
 * it out, then reads the recorded entries: control name, kind, text, rectangle, clip, pen and
 * brush. ListReport supplies a multi-page list and textsOf flattens one page into strings that are
 * easy to compare. The font test at the end does without a report and checks the family mapping
 * and text widths that the layout measurements rest on.
 */
#include "Regional.h"
#include "Report.h"
#include "ReportImage.h"
#include "ReportLabel.h"
#include "ReportLayout.h"
#include "ReportLine.h"
#include "ReportMemo.h"
#include "ReportRecorder.h"
#include "ReportShape.h"
#include "ReportTextMetrics.h"
#include "ReportUnits.h"
#include <QFontInfo>
#include <gtest/gtest.h>

using ReportUnits::mm;

namespace {

// Tolerance in pixels for positions that come from millimetres or font metrics, which are
// fractional and so are not compared exactly.
constexpr double Tol = 0.01;

// A list report: title, column header, detail per record, summary, page footer with page numbers.
struct ListReport {
    // The record callback captures this, so a ListReport must stay where it was built: a copy's
    // report would still write to the original's row and read the original's rows.
    Report r{QStringLiteral("List")};
    QStringList rows;
    // Points at the detail band's label, whose caption is rewritten for each record. A test may
    // add further labels to that band later, so this relies on the label keeping its address.
    ReportLabel* row = nullptr;

    explicit ListReport(int n) {
        for (int i = 1; i <= n; ++i)
            rows << QStringLiteral("Bird %1").arg(i);
        r.addBand(ReportBandType::PageHeader, 20, "header").addLabel("head", 0, 0, "Header");
        r.addBand(ReportBandType::Title, 30, "title").addLabel("title", 0, 0, "Title");
        r.addBand(ReportBandType::ColumnHeader, 20, "columns").addLabel("cols", 0, 0, "Ring");
        auto& detail = r.addBand(ReportBandType::Detail, 35, "detail");
        row = &detail.addLabel("row", 8, 8);
        r.addBand(ReportBandType::Summary, 40, "summary").addLabel("sum", 0, 0, "Signed");
        auto& footer = r.addBand(ReportBandType::PageFooter, 25, "footer");
        // The caption acts as a prefix to the system value, so page 1 prints "Page 1".
        footer.addLabel("page", 0, 0, "Page ").sysData = ReportSysData::PageNumber;
        // The index is zero-based: record 0 puts "Bird 1" into the label before the detail band
        // prints. The caption holds one record at a time, so the layout has to take the text
        // before it fetches the next.
        r.bindRecordCount(int(rows.size()), [this](int i) { row->caption = rows[i]; });
    }
};

// Gives one page's texts in drawing order as "control:text", so a single comparison covers order,
// source control and content. Pages count from 0.
std::vector<QString> textsOf(const ReportRecorder& rec, int page) {
    std::vector<QString> out;
    for (const auto& e : rec.texts(page))
        out.push_back(e.item.control + ":" + e.item.text);
    return out;
}

TEST(ReportLayout, BandsPrintInOrderAndBreakPages) {
    // A4 portrait with 10 mm margins: 1047.6 px between the margins, 1022.6 above the footer.
    // Page 1: header 20 + title 30 + columns 20 leave 952.6 for 27 details of 35 (945).
    ListReport l(40);
    const auto rec = ReportRecorder::record(l.r);
    // An assertion rather than an expectation, because the code below indexes into both pages; the
    // dump shows the whole layout when the count is wrong.
    ASSERT_EQ(rec.pageCount(), 2) << rec.dump().toStdString();

    const auto p1 = textsOf(rec, 0);
    ASSERT_GE(p1.size(), 5u);
    EXPECT_EQ(p1[0], "head:Header");
    EXPECT_EQ(p1[1], "title:Title");
    EXPECT_EQ(p1[2], "cols:Ring");
    EXPECT_EQ(p1[3], "row:Bird 1");
    // Three header texts come first, so Bird n sits at index n + 2 and Bird 27 at 29. A 28th
    // detail would need 980 px, more than the 952.6 left.
    EXPECT_EQ(p1[29], "row:Bird 27");
    EXPECT_EQ(p1.back(), "page:Page 1");
    EXPECT_EQ(p1.size(), 3u + 27u + 1u);

    // Page 2: no title; header and column header again; the rest, summary, footer.
    const auto p2 = textsOf(rec, 1);
    EXPECT_EQ(p2[0], "head:Header");
    EXPECT_EQ(p2[1], "cols:Ring");
    EXPECT_EQ(p2[2], "row:Bird 28");
    // Counted from the end, since the summary and the footer follow the last detail.
    EXPECT_EQ(p2[p2.size() - 3], "row:Bird 40");
    EXPECT_EQ(p2[p2.size() - 2], "sum:Signed");
    EXPECT_EQ(p2.back(), "page:Page 2");

    // Positions: the first detail below the three header bands, its label 8 px in.
    const auto* first = rec.text("row", 0);
    EXPECT_NEAR(first->item.rect.left(), mm(10) + 8, Tol);
    EXPECT_NEAR(first->item.rect.top(), mm(10) + 70 + 8, Tol);
    // The footer's bottom sits on the bottom margin.
    EXPECT_NEAR(rec.text("page", 1)->item.rect.top(), mm(297 - 10) - 25, Tol);
}

TEST(ReportLayout, EmptyRecordsPrintTitleAndSummaryOnlyWhenAsked) {
    ListReport l(0);
    auto rec = ReportRecorder::record(l.r);
    ASSERT_EQ(rec.pageCount(), 1);
    EXPECT_EQ(textsOf(rec, 0),
              (std::vector<QString>{"head:Header", "title:Title", "cols:Ring", "sum:Signed", "page:Page 1"}));

    // The first half leaves this flag alone and expects one page without details; turning it off
    // must give no page at all, not a blank one.
    l.r.printIfEmpty = false;
    EXPECT_EQ(ReportLayout::run(l.r).pageCount(), 0);
}

TEST(ReportLayout, UnboundDetailPrintsOnceAndAnOversizeBandKeepsToOnePage) {
    // No record count is bound here, and the detail band is still expected once.
    Report r;
    // 278.08 mm: taller than the 277 mm between the margins.
    auto& band = r.addBand(ReportBandType::Detail, mm(278.08), "QRBand1");
    band.addLabel("QRLabel1", 50, 1025, "Footer line");
    const auto rec = ReportRecorder::record(r);
    EXPECT_EQ(rec.pageCount(), 1);
    EXPECT_EQ(rec.texts().size(), 1u);
    EXPECT_NEAR(rec.text("QRLabel1")->item.rect.top(), mm(10) + 1025, Tol);
}

TEST(ReportLayout, AutoSizeAlignmentKeepsLeadingAndTrailingBlanks) {
    Report r;
    auto& b = r.addBand(ReportBandType::Detail, 100);
    auto& left = b.addLabel("left", 100, 0, "   Title");
    auto& right = b.addLabel("right", 100, 20, "Total  ");
    // Width without setFixed does not limit the printed rectangle, it only gives the alignment
    // something to anchor to. With left 100 and width 200 the right edge is at 300 and the centre
    // at 200, both from the margin.
    right.width = 200;
    right.alignment = ReportAlignment::Right;
    auto& centre = b.addLabel("centre", 100, 40, "Middle ");
    centre.width = 200;
    centre.alignment = ReportAlignment::Center;
    (void)left;

    const auto rec = ReportRecorder::record(r);
    const ReportFont& f = r.font;
    const double x0 = mm(10);

    const auto* l = rec.text("left");
    EXPECT_EQ(l->item.text, "   Title");
    EXPECT_NEAR(l->item.rect.left(), x0 + 100, Tol);
    EXPECT_NEAR(l->item.rect.width(), ReportTextMetrics::width(f, "   Title"), Tol);
    EXPECT_GT(l->item.rect.width(), ReportTextMetrics::width(f, "Title"));

    // Right-aligned: the right end, trailing blanks included, on left + width.
    const auto* rt = rec.text("right");
    EXPECT_EQ(rt->item.text, "Total  ");
    EXPECT_NEAR(rt->item.rect.right(), x0 + 300, Tol);
    // The word alone must end more than 1 px before the edge, which shows that the two trailing
    // blanks take up room there.
    EXPECT_LT(rt->item.rect.left() + ReportTextMetrics::width(f, "Total"), x0 + 300 - 1);

    // Centred: the centre stays on left + width / 2.
    const auto* c = rec.text("centre");
    EXPECT_NEAR(c->item.rect.center().x(), x0 + 200, Tol);
    // The background of an opaque label covers the text, blanks included.
    bool filled = false;
    for (const auto& e : rec.entries())
        if (e.item.control == "right" && e.kind() == "fill")
            filled = qAbs(e.item.rect.right() - (x0 + 300)) < Tol && e.item.brush == clWhite;
    EXPECT_TRUE(filled);
}

TEST(ReportLayout, FixedWidthLabelWrapsAndPrintsOnlyTheLinesThatFit) {
    Report r;
    auto& b = r.addBand(ReportBandType::Detail, 200);
    const double line = ReportTextMetrics::lineSpacing(r.font);
    // One line high: the first line of the wrapped text only.
    b.addLabel("cell", 0, 0, "BLUE CHEQUER PIED WHITE FLIGHTS").setFixed(110, 17);
    // Three lines high: three lines of a long declaration.
    b.addLabel("decl", 0, 40, "I hereby declare that the above birds are my own property and are registered in my name.")
        .setFixed(120, line * 2 + ReportTextMetrics::height(r.font));
    // Centred in its fixed box.
    b.addLabel("mid", 0, 120, "Cocks").setFixed(100, 17).setAlignment(ReportAlignment::Center);

    const auto rec = ReportRecorder::record(r);
    int cells = 0, decl = 0;
    for (const auto& e : rec.texts()) {
        if (e.item.control == "cell") {
            ++cells;
            EXPECT_EQ(e.item.text, "BLUE CHEQUER");
            EXPECT_LE(e.item.rect.width(), 110);
            EXPECT_EQ(e.item.clip, QRectF(mm(10), mm(10), 110, 17));
        }
        if (e.item.control == "decl") {
            EXPECT_LE(e.item.rect.width(), 120);
            // decl is the number of lines seen so far, so the expected tops are 40, 40 + line and
            // 40 + 2 * line below the margin.
            EXPECT_NEAR(e.item.rect.top(), mm(10) + 40 + decl * line, Tol);
            ++decl;
        }
    }
    EXPECT_EQ(cells, 1);
    EXPECT_EQ(decl, 3);
    EXPECT_NEAR(rec.text("mid")->item.rect.center().x(), mm(10) + 50, Tol);

    // A word wider than the box breaks between letters.
    const QStringList parts = ReportTextMetrics::wrap(r.font, "ABCDEFGHIJKLMNOP", 40);
    ASSERT_GT(parts.size(), 1);
    for (const QString& p : parts)
        EXPECT_LE(ReportTextMetrics::width(r.font, p), 40);
    // Joining the pieces without a separator must give back the word, so the break neither drops
    // letters nor adds hyphens.
    EXPECT_EQ(parts.join(QString()), "ABCDEFGHIJKLMNOP");
}

TEST(ReportLayout, MemoWrapsAndIsCutAtItsEdges) {
    Report r;
    auto& b = r.addBand(ReportBandType::Detail, 300);
    auto& memo = b.addMemo("notes", 10, 10, 100, 40);
    // The line break inside the second entry starts a new line as well, so four entries make five
    // lines.
    memo.lines << "first line" << "second\r\nthird" << "fourth" << "fifth";
    memo.frame.left = memo.frame.bottom = true;
    memo.frame.color = clSkyBlue;
    memo.frame.width = 2;
    auto& ring = b.addMemo("ring", 10, 100, 50, 32);
    // Without wrapping the text is recorded whole on one line, and only the clip rectangle keeps
    // it within the 50 px box.
    ring.wordWrap = false;
    ring.lines << "NEHU-2005-123456789 BLUE";

    const auto rec = ReportRecorder::record(r);
    QStringList shown;
    for (const auto& e : rec.texts())
        if (e.item.control == "notes")
            shown << e.item.text;
    // 40 px hold lines starting at 0, 15.3 and 30.7: the third is cut at the bottom edge.
    EXPECT_EQ(shown, (QStringList{"first line", "second", "third"}));
    const auto* cut = rec.text("ring");
    EXPECT_EQ(cut->item.text, "NEHU-2005-123456789 BLUE");
    EXPECT_EQ(cut->item.clip, QRectF(mm(10) + 10, mm(10) + 100, 50, 32));

    int frames = 0;
    for (const auto& e : rec.entries())
        if (e.item.control == "notes" && e.kind() == "line") {
            ++frames;
            EXPECT_EQ(e.item.pen, clSkyBlue);
            EXPECT_DOUBLE_EQ(e.item.penWidth, 2);
        }
    // Only the left and bottom sides are switched on, and each side is drawn as one line.
    EXPECT_EQ(frames, 2);
}

TEST(ReportLayout, ControlsDrawInStoredOrderDisabledSkippedPageControlsLast) {
    Report r;
    // The footer is added before the detail band but drawn after it: the band's type decides its
    // place on the page, not the order of the addBand calls.
    r.addBand(ReportBandType::PageFooter, 20, "foot").addLabel("footer", 0, 0, "f");
    auto& b = r.addBand(ReportBandType::Detail, 500, "band");
    b.addImage("background", 0, 0, 100, 100).picture = QImage(4, 4, QImage::Format_RGB32);
    b.addRectangle("box", 10, 10, 50, 50).brush = clYellow;
    b.addMemo("holder", 0, 0, 50, 50).enabled = false;
    // A transparent label records its text only, whereas the opaque footer label records a fill
    // first.
    b.addLabel("text", 12, 12, "over the box").transparent = true;
    b.addLine("rule", QPointF(0, 80), QPointF(100, 80));
    // Page controls are placed from the corner of the paper, so the expected rectangle has no
    // margin added.
    auto& icon = r.pageControls().addImage("icon", 40, 40, 200, 200);
    icon.stretch = false;
    icon.picture = QImage(32, 32, QImage::Format_RGB32);

    const auto rec = ReportRecorder::record(r);
    QStringList order;
    for (const auto& e : rec.entries())
        order << e.item.control + "/" + e.kind();
    EXPECT_EQ(order, (QStringList{"band/fill", "background/image", "box/rect", "text/text", "rule/line",
                                  "foot/fill", "footer/fill", "footer/text", "icon/image"}));
    // The icon keeps its own size at the page's corner, cut to its box.
    const auto& icon_e = rec.entries().back();
    EXPECT_EQ(icon_e.item.rect, QRectF(40, 40, 32, 32));
    EXPECT_EQ(icon_e.item.clip, QRectF(40, 40, 200, 200));
}

TEST(ReportLayout, SystemDataAndDetailCountOnTheFirstPage) {
    // A fixed time makes the date and time texts predictable. The day, 5, differs from the month,
    // 3, so swapped fields would show.
    Clock::setNow(QDateTime(QDate(2007, 3, 5), QTime(14, 5, 9)));
    ListReport l(60);
    auto& title = *l.r.band("title");
    // The total has to appear on page 1 although only 27 of the 60 details fit there, so it cannot
    // come from counting the details printed so far.
    title.addLabel("total", 300, 0, "Total Birds: ").sysData = ReportSysData::DetailCount;
    title.addLabel("date", 500, 0).sysData = ReportSysData::Date;
    title.addLabel("time", 600, 0).sysData = ReportSysData::Time;
    l.r.band("detail")->addLabel("no", 0, 0).sysData = ReportSysData::DetailNumber;
    const auto rec = ReportRecorder::record(l.r);
    Clock::setNow(QDateTime());

    EXPECT_EQ(rec.text("total", 0)->item.text, "Total Birds: 60");
    EXPECT_EQ(rec.text("date", 0)->item.text, "05/03/2007");
    EXPECT_EQ(rec.text("time", 0)->item.text, "2:05:09 PM");
    QStringList numbers;
    for (const auto& e : rec.texts())
        if (e.item.control == "no")
            numbers << e.item.text;
    // The numbering runs on across page breaks instead of restarting on each page.
    EXPECT_EQ(numbers.size(), 60);
    EXPECT_EQ(numbers.first(), "1");
    EXPECT_EQ(numbers.last(), "60");
    // The deferred count keeps its place in the drawing order: right after the title band's fill.
    const auto p1 = textsOf(rec, 0);
    EXPECT_EQ(p1[2], "total:Total Birds: 60");
}

TEST(ReportLayout, DetailFlowsInColumnsAndGroupsHeadTheirRecords) {
    Report r;
    r.columns = 4;
    auto& d = r.addBand(ReportBandType::Detail, 20, "detail");
    auto& ring = d.addLabel("ring", 2, 2);
    auto& g = r.addBand(ReportBandType::GroupHeader, 20, "group");
    auto& key = g.addLabel("key", 0, 0);
    QStringList data;
    for (int i = 0; i < 120; ++i)
        data << QStringLiteral("%1-%2").arg(i < 60 ? "A" : "B").arg(i);
    // The record callback stores the current index here, and groupKey and beforePrint both read
    // it, so a record must be fetched before its group is tested and its header printed.
    int cur = 0;
    r.bindRecordCount(int(data.size()), [&](int i) {
        cur = i;
        ring.caption = data[i];
    });
    // The key is the first letter. It changes once, between records 59 and 60, which gives two
    // group headers.
    g.groupKey = [&] { return data[cur].left(1); };
    g.beforePrint = [&] { key.caption = "Group " + data[cur].left(1); };

    const auto rec = ReportRecorder::record(r);
    // A column holds 52 bands of 20 px, so 120 details and 2 group headers fill two columns and
    // put 18 bands in the third.
    EXPECT_EQ(rec.pageCount(), 1) << "122 bands of 20 in four columns of 1047 px";
    const double colWidth = r.printableRect().width() / 4;
    QStringList groups;
    for (const auto& e : rec.texts()) {
        if (e.item.control == "key")
            groups << e.item.text;
        if (e.item.text == "A-52") // the 53rd band of column 1 (52 details after one group) goes to column 2
            EXPECT_NEAR(e.item.rect.left(), mm(10) + colWidth + 2, Tol);
    }
    EXPECT_EQ(groups, (QStringList{"Group A", "Group B"}));
}

TEST(ReportFonts, LayoutFamiliesMapToInstalledFonts) {
    struct Case {
        const char* layout;
        const char* host;
        bool heavy;
    } cases[] = {{"Arial", "Liberation Sans", false},
                 {"Arial Black", "DejaVu Sans", true},
                 {"MS Sans Serif", "DejaVu Sans", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        EXPECT_EQ(ReportFont::hostFamily(c.layout), c.host);
        ReportFont f;
        f.family = c.layout;
        // QFontInfo describes the font that Qt really matched, while the QFont only repeats what
        // was asked for, so a missing font shows up here.
        const QFontInfo info(f.toQFont());
        EXPECT_EQ(info.family(), c.host) << "the font must be installed, not a fallback";
        EXPECT_EQ(info.weight() >= QFont::Bold, c.heavy);
    }
    // Liberation Sans has Arial's metrics: "Racepoint" is 9222 of Arial's 2048 units per em, 60.04 px at
    // 10 pt (13.33 px per em), whatever the output's resolution.
    EXPECT_NEAR(ReportTextMetrics::width(ReportFont::arial(10), "Racepoint"), 9222.0 / 2048 * 40 / 3, 0.05);
}

} // namespace
