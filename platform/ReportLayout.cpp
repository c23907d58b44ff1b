/*
 * Lays a report out into a document of pages filled with drawing items. Records drive the body:
 * each prints the changed group headers and the detail bands, the summary follows, and a band that
 * does not fit moves to a new column or page. The pager decides positions, while one shared
 * context carries the current item list, page number and counts to the controls. Labels that need
 * the total count are put in after the last page is closed.
 */
#include "ReportLayout.h"
#include "Regional.h"
#include "Report.h"
#include "ReportFit.h"
#include "ReportLabel.h"
#include "ReportLayoutContext.h"
#include "ReportPager.h"
#include <algorithm>

namespace {

// Serves a single run, which moves the document out. The defer callback holds this engine's
// address and the deferred entries point at the report's labels, so both must stay in place until
// the run ends.
class Engine {
public:
    explicit Engine(const Report& r) : m_r(r), m_pager(frameOf(r)) {
        m_ctx.reportFont = r.font;
        // Taken once, so date and time agree on all pages.
        m_ctx.printedAt = Clock::now();
        m_ctx.defer = [this](const ReportLabel& label, QPointF origin) {
            // The item count at this moment marks the label's place in the drawing order.
            m_deferred.push_back({int(m_doc.pages.size()) - 1, m_ctx.items->size(), &label, origin});
        };
        m_doc.title = r.title;
        m_doc.printerKey = r.printerKey;
    }

    int notWhole() const { return m_notWhole; }

    ReportDocument run() {
        const bool bound = m_r.isBound();
        bool more = bound ? m_r.firstRecord() : false;
        if (bound && !more && !m_r.printIfEmpty)
            return m_doc;
        openPage();
        if (!bound) {
            ++m_ctx.detailNumber;
            for (ReportBand* b : bandsOf(ReportBandType::Detail))
                printBand(*b, true);
        } else {
            const auto groups = bandsOf(ReportBandType::GroupHeader);
            std::vector<QString> keys(groups.size());
            bool firstRecord = true;
            while (more) {
                // The first record prints each group header, even one whose key is empty and so
                // equals its initial value.
                bool changed = firstRecord;
                for (size_t g = 0; g < groups.size(); ++g) {
                    const QString key = groups[g]->groupKey ? groups[g]->groupKey() : QString();
                    if (changed || key != keys[g]) {
                        changed = true; // a changed group reprints the groups below it
                        keys[g] = key;
                        printBand(*groups[g], true);
                    }
                }
                firstRecord = false;
                // Counted after the group headers, so a header still sees the number of records
                // before it.
                ++m_ctx.detailNumber;
                for (ReportBand* b : bandsOf(ReportBandType::Detail))
                    printBand(*b, true);
                more = m_r.nextRecord();
            }
        }
        for (ReportBand* b : bandsOf(ReportBandType::Summary))
            printBand(*b, false);
        closePage();
        resolveDeferred();
        return std::move(m_doc);
    }

private:
    struct Deferred {
        int page;
        size_t at;
        const ReportLabel* label;
        QPointF origin;
    };

    // Kept free below the body and used again by closePage: with a printable bottom of 1000 and
    // footers of 20 and 30, the body ends at 950 and the footers start at 950 and 970.
    static double footerHeight(const Report& r) {
        double h = 0;
        for (const auto& b : r.bands())
            if (b->enabled && b->type == ReportBandType::PageFooter)
                h += b->height;
        return h;
    }

    static ReportPager::Frame frameOf(const Report& r) {
        const QRectF area = r.printableRect();
        ReportPager::Frame f;
        f.top = area.top();
        f.bottom = area.bottom() - footerHeight(r);
        f.left = area.left();
        f.width = area.width();
        f.columns = r.columns;
        f.columnSpace = r.columnSpace;
        return f;
    }

    std::vector<ReportBand*> bandsOf(ReportBandType t) const {
        std::vector<ReportBand*> out;
        for (const auto& b : m_r.bands())
            if (b->enabled && b->type == t)
                out.push_back(b.get());
        return out;
    }

    void openPage() {
        ReportPage page;
        page.size = m_r.pageSize();
        page.landscape = m_r.landscape;
        m_doc.pages.push_back(std::move(page));
        // Set again for each page, as push_back may move the pages and leave the old pointer
        // invalid.
        m_ctx.items = &m_doc.pages.back().items;
        m_ctx.pageNumber = int(m_doc.pages.size());
        m_pager.newPage();
        for (ReportBand* b : bandsOf(ReportBandType::PageHeader))
            placeSpanning(*b);
        if (m_doc.pages.size() == 1)
            for (ReportBand* b : bandsOf(ReportBandType::Title))
                placeSpanning(*b);
        for (ReportBand* b : bandsOf(ReportBandType::ColumnHeader))
            placeSpanning(*b);
        m_pager.beginBody();
    }

    void closePage() {
        const QRectF area = m_r.printableRect();
        double y = area.bottom() - footerHeight(m_r);
        for (ReportBand* b : bandsOf(ReportBandType::PageFooter)) {
            if (b->beforePrint)
                b->beforePrint();
            emitBand(*b, QRectF(area.left(), y, area.width(), b->height));
            y += b->height;
        }
        // Page controls come after the bands, so they draw over them, and they count from the page
        // corner, not from the margins.
        const size_t from = m_ctx.items->size();
        for (const auto& c : m_r.pageControls().controls())
            if (c->enabled)
                c->layout(m_ctx, QPointF(0, 0));
        fitTexts(from, 0); // the page's own texts make room for everything on the page
    }

    void fitTexts(size_t from, size_t scopeFrom) {
        const QRectF area = m_r.printableRect();
        m_notWhole += ReportFit::fit(*m_ctx.items, from, m_ctx.items->size(), scopeFrom, area.left(), area.right());
    }

    void placeSpanning(ReportBand& b) {
        if (b.beforePrint)
            b.beforePrint();
        const auto p = m_pager.place(b.height, false);
        emitBand(b, QRectF(p.at, QSizeF(p.width, b.height)));
    }

    void printBand(ReportBand& b, bool flow) {
        // Runs before forceNewPage and the height are read, so the callback can change both. It is
        // not repeated when the band moves to a new page.
        if (b.beforePrint)
            b.beforePrint();
        // With an empty body the page is already fresh, and another break would leave it without
        // content.
        if (b.forceNewPage && !m_pager.bodyEmpty()) {
            closePage();
            openPage();
        }
        // A flowing band tries the next column before a new page; other bands go straight to the
        // page.
        while (!m_pager.fits(b.height, flow)) {
            if (flow && m_pager.nextColumn())
                continue;
            closePage();
            openPage();
        }
        const auto p = m_pager.place(b.height, flow);
        emitBand(b, QRectF(p.at, QSizeF(p.width, b.height)));
    }

    void emitBand(const ReportBand& b, const QRectF& area) {
        const size_t from = m_ctx.items->size();
        // Items draw in order, so the fill lies under the controls and the frame over them.
        m_ctx.addFill(b.name, area, b.color);
        for (const auto& c : b.controls())
            if (c->enabled)
                c->layout(m_ctx, area.topLeft());
        m_ctx.addFrame(b.name, area, b.frame);
        fitTexts(from, from);
    }

    void resolveDeferred() {
        // A count of zero or more keeps layout from deferring the label again.
        m_ctx.detailCount = m_ctx.detailNumber;
        // Worked from last to first so that saved places stay valid: inserting at 9 leaves 5
        // unmoved, and two labels both saved at 5 keep their order.
        for (auto it = m_deferred.rbegin(); it != m_deferred.rend(); ++it) {
            std::vector<ReportItem> items;
            m_ctx.items = &items;
            m_ctx.pageNumber = it->page + 1;
            it->label->layout(m_ctx, it->origin);
            auto& page = m_doc.pages[it->page].items;
            page.insert(page.begin() + it->at, std::make_move_iterator(items.begin()),
                        std::make_move_iterator(items.end()));
        }
    }

    const Report& m_r;
    ReportPager m_pager;
    ReportLayoutContext m_ctx;
    ReportDocument m_doc;
    std::vector<Deferred> m_deferred;
    int m_notWhole = 0; // texts the fit rule could not print whole
};

} // namespace

namespace ReportLayout {

ReportDocument run(const Report& report, int* notWhole) {
    Engine engine(report);
    ReportDocument doc = engine.run();
    if (notWhole)
        *notWhole = engine.notWhole();
    return doc;
}

} // namespace ReportLayout
