/*
 * Feeds the items of laid-out pages to a canvas in their stored order, so later items are painted
 * over earlier ones.
 */
#include "ReportRenderer.h"
#include "Report.h"
#include "ReportLayout.h"
#include "ReportPainterCanvas.h"

namespace ReportRenderer {

void render(const ReportDocument& doc, ReportCanvas& canvas) {
    for (int i = 0; i < doc.pageCount(); ++i) {
        const ReportPage& page = doc.pages[size_t(i)];
        canvas.beginPage(i, page.size, page.landscape);
        for (const ReportItem& item : page.items)
            canvas.draw(item);
        canvas.endPage();
    }
}

void renderPage(const ReportPage& page, QPainter& painter, double dpi) {
    ReportPainterCanvas canvas(painter, dpi);
    // Index 0 whichever page this is, since a ReportPage is passed without its number.
    canvas.beginPage(0, page.size, page.landscape);
    for (const ReportItem& item : page.items)
        canvas.draw(item);
    canvas.endPage();
}

void render(const Report& report, QPainter& painter, double dpi) {
    const ReportDocument doc = ReportLayout::run(report);
    // A report that lays out to no page leaves the painter untouched; front() needs at least one.
    if (doc.pageCount() > 0)
        renderPage(doc.pages.front(), painter, dpi);
}

} // namespace ReportRenderer
