#pragma once
// One page of an entry sheet filled as the family fills it, recorded, with places read back in
// millimetres from a band's corner; and the checks every portrait sheet's tests run over their tables.
#include "EntrySheetFill.h"
#include "EntrySheetLayouts.h"
#include "EntrySheetMembers.h"
#include "Report.h"
#include "ReportFit.h"
#include "ReportFormBuilder.h"
#include "ReportLabel.h"
#include "ReportRecorder.h"
#include "ReportUnits.h"
#include <gtest/gtest.h>

namespace SheetPageProbe {

using ReportUnits::toMm;

inline const EntrySheetMember& member(const char* code) {
    const EntrySheetMember* m = EntrySheetMembers::find(QLatin1String(code));
    if (!m)
        throw std::runtime_error(code);
    return *m;
}

// What a printed value shows of its text: without the mark a cut ends with.
inline QString shownOf(const QString& printed) {
    return printed.endsWith(ReportFit::Mark) ? printed.chopped(ReportFit::Mark.size()) : printed;
}

inline EntrySheetLayout layoutOf(const EntrySheetMember& m) {
    return EntrySheetLayouts::find(m.layout)();
}

inline SheetHeaderValues header() {
    SheetHeaderValues v;
    v.club = "Townsville RPC";
    v.name = "Seán O'Brien";
    v.loftName = "Sky Loft";
    v.address1 = "12 High St";
    v.address2 = "Townsville";
    v.racePoint = "Penrith";
    v.raceDate = "05/03/2007";
    v.cocks = 2;
    v.hens = 1;
    return v;
}

// Entry k (1..n): ring NSW-2006-(1000 + k), sex C, colour BLUE BAR, unless changed by more.
inline std::vector<EntryRow> entries(int n, const std::map<int, EntryRow>& more = {}) {
    std::vector<EntryRow> out;
    for (int k = 1; k <= n; ++k) {
        EntryRow e{{"prefix", "NSW"}, {"ringyear", "2006"},  {"ringno", QString::number(1000 + k)},
                   {"sex", "C"},      {"color", "BLUE BAR"}, {"breeder", "Hill"}};
        if (const auto it = more.find(k); it != more.end())
            for (const auto& [column, text] : it->second)
                e[column] = text;
        out.push_back(e);
    }
    return out;
}

// The member's page of these entries, header and title included, recorded.
inline ReportRecorder record(const EntrySheetMember& m, const std::vector<EntryRow>& rows,
                             const SheetHeaderValues& values = header()) {
    const EntrySheetLayout l = layoutOf(m);
    auto report = ReportFormBuilder::build(l.form);
    for (const auto& cells :
         {EntrySheetFill::header(m, l.cells, values), EntrySheetFill::page(m, l.cells, values, rows)})
        for (const auto& [name, text] : cells)
            report->control<ReportLabel>(name).caption = text;
    return ReportRecorder::record(*report);
}

// Where a band's top-left corner stands on the page (mm): bands stack from the top margin, a page
// footer stands on the bottom margin.
inline QPointF bandCorner(const ReportForm& f, const QString& band) {
    double top = f.marginsMm.top();
    for (const FormBand& b : f.bands) {
        if (b.type == ReportBandType::PageFooter) {
            if (b.name == band)
                return {f.marginsMm.left(), (f.landscape ? 210.0 : 297.0) - f.marginsMm.bottom() - b.height};
            continue;
        }
        if (b.name == band)
            return {f.marginsMm.left(), top};
        top += b.height * f.scaleOf(b);
    }
    return {};
}

// The factor a band prints at (ZAREZ's oversize band is scaled to its page).
inline double bandScale(const ReportForm& f, const QString& band) {
    const FormBand* b = f.findBand(band);
    return b ? f.scaleOf(*b) : 1.0;
}

// A recorded text's box in mm from the band's corner, in the table's measure (unscaled).
inline QRectF inBand(const ReportForm& f, const QString& band, const ReportRecorder::Entry& e) {
    const QPointF c = bandCorner(f, band);
    const double k = bandScale(f, band);
    return {(toMm(e.item.rect.left()) - c.x()) / k, (toMm(e.item.rect.top()) - c.y()) / k,
            toMm(e.item.rect.width()) / k, toMm(e.item.rect.height()) / k};
}

// The fixed texts of that text (drawn by no named control).
inline std::vector<ReportRecorder::Entry> fixedTexts(const ReportRecorder& rec, const QString& text) {
    std::vector<ReportRecorder::Entry> out;
    for (const auto& e : rec.texts())
        if (e.item.control.isEmpty() && e.item.text == text)
            out.push_back(e);
    return out;
}

// How many rules of the series named prefix + k the table holds.
inline int seriesCount(const ReportForm& f, const QString& prefix) {
    int n = 0;
    while (f.find(prefix + QString::number(n + 1)))
        ++n;
    return n;
}

// A header cell of a layout that some member printing on it leaves unwritten prints the layout's
// own text: only a title may be such a cell.
inline void expectUnwrittenHeadersAreTitles(const QString& layoutClass) {
    const EntrySheetLayout l = EntrySheetLayouts::find(layoutClass)();
    for (const QString& code : EntrySheetLayouts::entry(layoutClass)->codes) {
        const EntrySheetMember& m = *EntrySheetMembers::find(code);
        for (const auto& [h, name] : l.cells.header) {
            const bool written = std::find(m.header.begin(), m.header.end(), h) != m.header.end() ||
                                 (h == SheetHeader::Title && m.title);
            EXPECT_TRUE(written || h == SheetHeader::Title)
                << code.toStdString() << " leaves " << name.toStdString() << " unwritten";
        }
    }
}

// Each layout's rule series holds the count its form gives; its unwritten header cells are titles.
struct RuleSeries {
    const char* layoutClass;
    const char* series; // the rules' names: series + k
    int count;
};

inline void expectRuleSeries(std::initializer_list<RuleSeries> all) {
    for (const RuleSeries& r : all) {
        SCOPED_TRACE(r.layoutClass);
        const EntrySheetLayout l = EntrySheetLayouts::find(QLatin1String(r.layoutClass))();
        EXPECT_EQ(seriesCount(l.form, QLatin1String(r.series)), r.count) << r.series;
        expectUnwrittenHeadersAreTitles(l.form.name);
    }
}

// Rows 1 and R of a full page stand at first + pitch (k - 1) within 0.35 mm, their numbers level with
// them at the lefts decided for one and two digits.
struct RowPlaces {
    const char* code;
    double first, pitch;
    double oneDigitLeft, twoDigitLeft;
    const char* suffix;
};

inline void expectRowPlaces(const RowPlaces& p) {
    SCOPED_TRACE(p.code);
    const EntrySheetMember& m = member(p.code);
    const EntrySheetLayout l = layoutOf(m);
    const int R = l.cells.rows;
    const ReportRecorder rec = record(m, entries(R));
    const QString band = QStringLiteral("detail");
    for (int k : {1, R}) {
        SCOPED_TRACE(k);
        const double top = p.first + p.pitch * (k - 1);
        for (const RowCellFill& c : m.rowCells) {
            const auto* e = rec.text(l.cells.name(k, {c.cell, {}}));
            ASSERT_TRUE(e) << "row cell " << int(c.cell);
            EXPECT_NEAR(inBand(l.form, band, *e).top(), top, 0.35);
        }
        int numbers = 0;
        for (const auto& e : fixedTexts(rec, QString::number(k) + QLatin1String(p.suffix))) {
            const QRectF r = inBand(l.form, band, e);
            if (std::abs(r.top() - top) > 0.35)
                continue;
            ++numbers;
            EXPECT_NEAR(r.left(), k < 10 ? p.oneDigitLeft : p.twoDigitLeft, 0.05);
            EXPECT_NEAR(e.item.font.size, 10 * bandScale(l.form, band), 1e-9);
            EXPECT_FALSE(e.item.font.bold);
        }
        EXPECT_EQ(numbers, 1) << "the row's number";
    }
}

// One entry per stake, entry i in the stake's field: its "X" stands in row i inside the column of the
// heading that shows the stake, and no other cell of the page is marked.
struct PoolColumn {
    const char* field;
    const char* stake;
    const char* heading; // the heading text that shows the stake
    double from, to;     // the column, mm from the band's left
};

inline void expectMarksUnderTheirHeadings(const char* code, std::initializer_list<PoolColumn> columns) {
    SCOPED_TRACE(code);
    const EntrySheetMember& m = member(code);
    const EntrySheetLayout l = layoutOf(m);
    std::map<int, EntryRow> pools;
    int i = 0;
    for (const PoolColumn& c : columns)
        pools[++i] = {{QString::fromLatin1(c.field).toLower(), QLatin1String(c.stake)}};
    pools[++i] = {{"pool1", " 50"}, {"pool2", "1.00"}}; // near misses mark nothing
    const ReportRecorder rec = record(m, entries(i, pools));
    int marks = 0;
    for (const auto& e : rec.texts())
        marks += e.item.text == QLatin1String("X");
    EXPECT_EQ(marks, int(columns.size()));
    i = 0;
    for (const PoolColumn& c : columns) {
        SCOPED_TRACE(c.stake);
        const auto* x = rec.text(l.cells.name(++i, poolCell(QLatin1String(c.stake))));
        ASSERT_TRUE(x);
        EXPECT_EQ(x->item.text, "X");
        const QRectF r = inBand(l.form, "detail", *x);
        EXPECT_GE(r.left(), c.from);
        EXPECT_LE(r.right(), c.to);
        bool headed = false;
        for (const auto& h : fixedTexts(rec, QLatin1String(c.heading))) {
            const double mid = toMm(h.item.rect.center().x()) - l.form.marginsMm.left();
            headed = headed || (mid > c.from && mid < c.to);
        }
        EXPECT_TRUE(headed) << "heading " << c.heading << " over its column";
    }
}

} // namespace SheetPageProbe
