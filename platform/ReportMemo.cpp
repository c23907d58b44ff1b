#include "ReportMemo.h"
#include "ReportLayoutContext.h"
#include "ReportTextMetrics.h"

const ReportFont& ReportMemo::effectiveFont(const ReportLayoutContext& ctx) const {
    return parentFont ? ctx.reportFont : font;
}

QStringList ReportMemo::displayLines(const ReportFont& f) const {
    if (wordWrap)
        return ReportTextMetrics::wrapLines(f, lines, width);
    QStringList out;
    for (const QString& l : lines)
        out << ReportTextMetrics::splitLines(l);
    return out;
}

void ReportMemo::layout(ReportLayoutContext& ctx, QPointF origin) const {
    const QRectF box(origin.x() + left, origin.y() + top, width, height);
    ctx.addFill(name, box, transparent ? clNone : color);
    const ReportFont& f = effectiveFont(ctx);
    const double spacing = ReportTextMetrics::lineSpacing(f);
    const double lineHeight = ReportTextMetrics::height(f);
    const QStringList shown = displayLines(f);
    for (int i = 0; i < shown.size(); ++i) {
        const double lineTop = box.top() + i * spacing;
        if (lineTop >= box.bottom())
            break;
        ctx.addTextLine(name, shown[i], f, QRectF(box.left(), lineTop, box.width(), lineHeight), alignment, box);
    }
    ctx.addFrame(name, box, frame);
}
