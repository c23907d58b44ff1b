/*
 * Collects the drawn items instead of painting them, so that tests can ask what landed on which
 * page. beginPage() sets the page number that draw() stamps on the items after it, and the queries
 * scan m_entries from the front, in drawing order. record() goes through the same renderer as the
 * other outputs.
 */
#include "ReportRecorder.h"
#include "ReportLayout.h"
#include "ReportRenderer.h"
#include "ReportUnits.h"

void ReportRecorder::beginPage(int pageIndex, const QSizeF&, bool) {
    m_current = pageIndex;
    // Highest index plus one, so a page without items still counts.
    m_pages = qMax(m_pages, pageIndex + 1);
}

// The item is copied: the record stays usable after the document is gone.
void ReportRecorder::draw(const ReportItem& item) { m_entries.push_back({m_current, item}); }

std::vector<ReportRecorder::Entry> ReportRecorder::texts(int page) const {
    std::vector<Entry> out;
    for (const Entry& e : m_entries)
        if (e.item.kind == ReportItem::Kind::Text && (page < 0 || e.page == page))
            out.push_back(e);
    return out;
}

// A negative page searches all pages. The pointer leads into m_entries, so a later draw() may
// invalidate it and it must not outlive the recorder: keep the result of record() in a variable
// first.
const ReportRecorder::Entry* ReportRecorder::text(const QString& control, int page) const {
    for (const Entry& e : m_entries)
        if (e.item.kind == ReportItem::Kind::Text && e.item.control == control && (page < 0 || e.page == page))
            return &e;
    return nullptr;
}

QString ReportRecorder::dump() const {
    using ReportUnits::toMm;
    QString out;
    for (const Entry& e : m_entries) {
        const QRectF& r = e.item.rect;
        out += QStringLiteral("%1 %2 %3 %4,%5 %6x%7")
                   .arg(e.page)
                   .arg(e.kind(), e.item.control)
                   .arg(toMm(r.x()), 0, 'f', 2)
                   .arg(toMm(r.y()), 0, 'f', 2)
                   .arg(toMm(r.width()), 0, 'f', 2)
                   .arg(toMm(r.height()), 0, 'f', 2);
        // An image gets no more than its box, and a stretch of 1 is left out to keep ordinary
        // lines short.
        if (e.item.kind == ReportItem::Kind::Text) {
            out += QStringLiteral(" '%1' %2 %3pt%4%5 #%6")
                       .arg(e.item.text, e.item.font.family)
                       .arg(e.item.font.size)
                       .arg(e.item.font.bold ? " bold" : "", e.item.font.italic ? " italic" : "")
                       .arg(e.item.font.color.value(), 8, 16, QLatin1Char('0'));
            if (e.item.stretch != 1)
                out += QStringLiteral(" stretch %1").arg(e.item.stretch, 0, 'f', 2);
        } else if (e.item.kind == ReportItem::Kind::Art)
            out += QStringLiteral(" '%1'").arg(e.item.text);
        else if (e.item.kind != ReportItem::Kind::Image)
            out += QStringLiteral(" pen #%1 %2 brush #%3")
                       .arg(e.item.pen.value(), 8, 16, QLatin1Char('0'))
                       .arg(e.item.penWidth)
                       .arg(e.item.brush.value(), 8, 16, QLatin1Char('0'));
        out += '\n';
    }
    return out;
}

ReportRecorder ReportRecorder::record(const Report& report) { return record(ReportLayout::run(report)); }

ReportRecorder ReportRecorder::record(const ReportDocument& doc) {
    ReportRecorder r;
    ReportRenderer::render(doc, r);
    return r;
}
