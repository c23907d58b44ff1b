#include "ClubSheet.h"
#include "EntrySheetLayoutTables.h"
#include "EntrySheetLayouts.h"
#include "Report.h"
#include "ReportFormBuilder.h"
#include "ReportLabel.h"
#include "ReportRecorder.h"
#include "ReportUnits.h"
#include <gtest/gtest.h>
#include <cmath>

using ReportUnits::mm;
using ReportUnits::toMm;
using Entry = ReportRecorder::Entry;

namespace {

constexpr double margin = 12.7; // the detail band starts at the top margin, the page's left at the left one

// Rules across the whole grid: count of them from first, pitch apart.
struct Series {
    double first, pitch;
    int count;
};

struct ClubCase {
    QString layout;
    int rows;
    std::vector<double> rowTops; // rows 1, 2 and R
    bool rowNumbers;
    std::vector<Series> across;  // full-width rules of the grid
    QStringList stakes;          // the pool columns that carry marks, left to right
};

const std::vector<ClubCase>& cases() {
    static const std::vector<ClubCase> c{
        {"TESheetBRPF", 30, {54.2, 60.29, 230.7}, false, {{46.6, 6.09, 32}}, {}},
        {"TeSheetVoviz", 30, {54.2, 60.29, 230.7}, false, {{46.6, 6.09, 32}}, {}},
        {"TESheetGPF", 30, {54.2, 60.29, 230.7}, false, {{46.6, 6.09, 32}}, {}},
        {"TeSheetCASINO", 30, {54.2, 60.29, 230.7}, true, {{46.6, 6.09, 32}}, {}},
        {"TeSheetZuzivid", 30, {54.2, 60.29, 230.7}, true, {{46.6, 6.09, 32}}, {}},
        {"TesheetWbol", 26, {54.2, 60.29, 206.4}, false, {{46.6, 6.09, 28}}, {}},
        {"TESheetCHPC", 30, {54.2, 60.29, 230.7}, false, {{40.2, 0, 1}, {52.9, 6.09, 31}}, {"10", "20", "50"}},
        {"TESheetZOD", 30, {54.2, 60.29, 230.7}, false, {{40.2, 0, 1}, {52.9, 6.09, 31}}, {"20", "50", "100", "200"}},
        {"TEsheetGMPF", 30, {54.2, 60.29, 230.7}, true, {{40.2, 0, 1}, {52.9, 6.09, 31}}, {"50", "100", "200", "500"}},
        {"TeSheetRAZUZ", 30, {54.2, 60.29, 230.7}, true, {{40.2, 0, 1}, {52.9, 6.09, 31}}, {"100", "200"}},
        {"TESheetDAZ", 30, {60.1, 65.6, 236.8}, false, {{52.4, 6.18, 6}, {89.4, 6.08, 26}}, {"50", "100", "200"}},
    };
    return c;
}

EntrySheetLayout make(const QString& layout) {
    const auto maker = EntrySheetLayouts::find(layout);
    if (!maker)
        throw std::runtime_error(("no table for " + layout).toStdString());
    return maker();
}

RowCellKey nameCell(const QString& layout) {
    return {layout == "TESheetDAZ" ? SheetRowCell::ColourAndSex : SheetRowCell::Colour, {}};
}

std::vector<Entry> byControl(const ReportRecorder& rec, const QString& control, ReportItem::Kind kind) {
    std::vector<Entry> out;
    for (const Entry& e : rec.entries())
        if (e.item.control.compare(control, Qt::CaseInsensitive) == 0 && e.item.kind == kind)
            out.push_back(e);
    return out;
}

} // namespace

TEST(ClubSheets, RowsStandAtTheirTopsAndOnlyFourFormsNumberThem) {
    for (const ClubCase& c : cases()) {
        SCOPED_TRACE(c.layout.toStdString());
        const EntrySheetLayout l = make(c.layout);
        auto report = ReportFormBuilder::build(l.form);
        const int rows[] = {1, 2, c.rows};
        for (int k : rows)
            report->control<ReportLabel>(l.cells.name(k, nameCell(c.layout))).caption = "Blue Bar";
        const ReportRecorder rec = ReportRecorder::record(*report);
        for (size_t i = 0; i < 3; ++i) {
            const Entry* t = rec.text(l.cells.name(rows[i], nameCell(c.layout)));
            ASSERT_TRUE(t) << "row " << rows[i];
            EXPECT_NEAR(toMm(t->item.rect.top()) - margin, c.rowTops[i], 0.35) << "row " << rows[i];
        }
        int numbers = 0;
        for (const Entry& e : rec.texts())
            if (e.item.control.isEmpty() && toMm(e.item.rect.left()) - margin < 6.3) {
                bool isNumber = false;
                const int n = e.item.text.toInt(&isNumber);
                if (isNumber && n >= 1 && n <= c.rows) {
                    ++numbers;
                    EXPECT_NEAR(toMm(e.item.rect.top()) - margin, c.rowTops[0] + 6.09 * (n - 1), 0.35) << n;
                }
            }
        EXPECT_EQ(numbers, c.rowNumbers ? c.rows : 0);
    }
}

TEST(ClubSheets, GridRulesComeInTheirSeries) {
    for (const ClubCase& c : cases()) {
        SCOPED_TRACE(c.layout.toStdString());
        const ReportRecorder rec = ReportRecorder::record(*ReportFormBuilder::build(make(c.layout).form));
        std::vector<double> across;
        for (const Entry& e : rec.entries())
            if (e.item.kind == ReportItem::Kind::Line && e.item.p1.y() == e.item.p2.y() &&
                std::abs(toMm(e.item.p1.x()) - margin) < 0.05 && std::abs(toMm(e.item.p2.x()) - margin - 184.4) < 0.05)
                across.push_back(toMm(e.item.p1.y()) - margin);
        std::vector<double> want;
        for (const Series& s : c.across)
            for (int k = 0; k < s.count; ++k)
                want.push_back(s.first + s.pitch * k);
        std::sort(across.begin(), across.end());
        ASSERT_EQ(across.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_NEAR(across[i], want[i], 0.01) << i;
    }
}

TEST(ClubSheets, DeclarationsPrintEveryWord) {
    for (const ClubCase& c : cases()) {
        SCOPED_TRACE(c.layout.toStdString());
        EntrySheetLayout l = make(c.layout);
        QStringList blocks;
        for (FormItem& i : l.form.items)
            if (i.kind == FormKind::Lines) {
                i.name = QStringLiteral("Declaration%1").arg(blocks.size());
                blocks << i.text;
            }
        const ReportRecorder rec = ReportRecorder::record(*ReportFormBuilder::build(l.form));
        if (c.layout == "TESheetDAZ") {
            // Its box holds one line, too short for the sentence: it prints whole on that line.
            EXPECT_TRUE(blocks.isEmpty());
            int lines = 0;
            for (const Entry& e : rec.texts())
                if (e.item.text.startsWith("All disputes")) {
                    ++lines;
                    EXPECT_EQ(e.item.text, "All disputes of whatever kind arising shall be decided by the Board, "
                                           "whose decision shall be final.");
                    EXPECT_TRUE(e.item.font.bold && e.item.font.italic);
                    EXPECT_NEAR(toMm(e.item.rect.left()) - margin, 12.7, 0.01);
                    EXPECT_LE(toMm(e.item.rect.bottom()) - margin, 271.2) << "inside the band";
                    EXPECT_TRUE(e.item.clip.isNull()) << "not cut";
                }
            EXPECT_EQ(lines, 1);
            continue;
        }
        if (c.layout == "TeSheetRAZUZ") {
            EXPECT_TRUE(blocks.isEmpty()) << "a form without a declaration";
            continue;
        }
        ASSERT_EQ(blocks.size(), 1);
        QStringList printed;
        for (const Entry& e : byControl(rec, "Declaration0", ReportItem::Kind::Text))
            printed << e.item.text.trimmed();
        EXPECT_EQ(printed.join(' ').simplified(), blocks[0].simplified());
        EXPECT_GE(printed.size(), 2);
    }
}

TEST(ClubSheets, YearAndNumberEndAtFixedRightEdges) {
    struct Edge {
        QString layout;
        double year, number;
    };
    const Edge edges[] = {{"TESheetBRPF", 25.4, 48.2}, {"TeSheetVoviz", 25.4, 48.2}, {"TesheetWbol", 31.8, 54.5}};
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.layout.toStdString());
        const EntrySheetLayout l = make(edge.layout);
        auto report = ReportFormBuilder::build(l.form);
        const QString year1 = l.cells.name(1, {SheetRowCell::Year, {}}), year2 = l.cells.name(2, {SheetRowCell::Year, {}});
        const QString no1 = l.cells.name(1, {SheetRowCell::Number, {}}), no2 = l.cells.name(2, {SheetRowCell::Number, {}});
        report->control<ReportLabel>(year1).caption = "07";
        report->control<ReportLabel>(year2).caption = "2007";
        report->control<ReportLabel>(no1).caption = "5";
        report->control<ReportLabel>(no2).caption = "123456789012";
        const ReportRecorder rec = ReportRecorder::record(*report);
        for (const auto& [name, right] : {std::pair{year1, edge.year}, {year2, edge.year}, {no1, edge.number}, {no2, edge.number}}) {
            const Entry* t = rec.text(name);
            ASSERT_TRUE(t) << name.toStdString();
            EXPECT_NEAR(toMm(t->item.rect.right()) - margin, right, 0.01) << t->item.text.toStdString();
            EXPECT_DOUBLE_EQ(t->item.font.size, 8);
        }
        EXPECT_LT(rec.text(no2)->item.rect.left(), rec.text(no1)->item.rect.left()) << "a longer ring grows left";
    }
}

TEST(ClubSheets, VovizIsBrpfUnderATitleCellOfItsOwn) {
    const EntrySheetLayout brpf = make("TESheetBRPF"), voviz = make("TeSheetVoviz");
    const auto describe = [](const EntrySheetLayout& l) {
        QStringList out;
        for (const FormItem& i : l.form.items)
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                       .arg(i.name)
                       .arg(int(i.kind))
                       .arg(i.left, 0, 'f', 2)
                       .arg(i.top, 0, 'f', 2)
                       .arg(i.width, 0, 'f', 2)
                       .arg(i.text)
                       .arg(i.font ? i.font->size : 0);
        return out;
    };
    QStringList a = describe(brpf), b = describe(voviz);
    const QString brpfTitle = " 0 34.90 6.30 0.00 DIZARIR RACING PIGEON FEDERATION INC. 14";
    const QString vovizTitle = "QRLabel1 0 54.00 6.30 0.00 VOVIZ RACING PIGEON CLUB 14";
    ASSERT_TRUE(a.removeOne(brpfTitle))
        << a.filter("DIZARIR").join('\n').toStdString();
    ASSERT_TRUE(b.removeOne(vovizTitle)) << b.filter("VOVIZ").join('\n').toStdString();
    EXPECT_EQ(a, b) << "the same form otherwise";
    EXPECT_EQ(voviz.cells.header.at(SheetHeader::Title), "QRLabel1");
    EXPECT_FALSE(brpf.cells.header.contains(SheetHeader::Title));
}

TEST(ClubSheets, RazuzEmblemStandsInItsBox) {
    const ReportRecorder rec = ReportRecorder::record(*ReportFormBuilder::build(make("TeSheetRAZUZ").form));
    int art = -1, box = -1;
    for (size_t i = 0; i < rec.entries().size(); ++i) {
        const ReportItem& it = rec.entries()[i].item;
        if (it.kind == ReportItem::Kind::Art) {
            EXPECT_EQ(art, -1) << "one emblem";
            art = int(i);
            EXPECT_NEAR(toMm(it.rect.left()) - margin, 10.6, 0.01);
            EXPECT_NEAR(toMm(it.rect.top()) - margin, 6.3, 0.01);
            EXPECT_NEAR(toMm(it.rect.width()), 32.0, 0.01);
            EXPECT_NEAR(toMm(it.rect.height()), 21.4, 0.01);
            ASSERT_TRUE(it.art);
            EXPECT_NEAR(it.art->size().width() / it.art->size().height(), 117.0 / 78.0, 1e-9);
        }
        if (it.kind == ReportItem::Kind::Rect && std::abs(toMm(it.rect.left()) - margin - 8.5) < 0.01 &&
            std::abs(toMm(it.rect.top()) - margin - 4.2) < 0.01) {
            box = int(i);
            EXPECT_NEAR(toMm(it.rect.width()), 36.2, 0.01);
            EXPECT_NEAR(toMm(it.rect.height()), 25.7, 0.01);
        }
    }
    ASSERT_GE(art, 0);
    ASSERT_GE(box, 0);
    EXPECT_LT(box, art) << "the box's white inside would hide the emblem";
}
