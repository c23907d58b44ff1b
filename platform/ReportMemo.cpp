#include "ReportMemo.h"
#include "PrintedValue.h"
#include "ReportFit.h"
#include "ReportLayoutContext.h"
#include "ReportTextMetrics.h"
#include <algorithm>

const ReportFont& ReportMemo::effectiveFont(const ReportLayoutContext& ctx) const {
    return parentFont ? ctx.reportFont : font;
}

QStringList ReportMemo::displayLines(const ReportFont& f) const {
    QStringList texts = lines; // a tab prints as a blank, measured as one
    for (QString& t : texts)
        t = PrintedValue::inBox(t);
    if (wordWrap)
        return ReportTextMetrics::wrapLines(f, texts, width);
    QStringList out;
    for (const QString& l : texts)
        out << ReportTextMetrics::splitLines(l);
    return out;
}

void ReportMemo::layout(ReportLayoutContext& ctx, QPointF origin) const {
    const QRectF box(origin.x() + left, origin.y() + top, width, height);
    if (ReportItem* ground = ctx.addFill(name, box, transparent ? clNone : color))
        ground->fit = fit;
    const ReportFont& f = effectiveFont(ctx);
    const double spacing = ReportTextMetrics::lineSpacing(f);
    const double lineHeight = ReportTextMetrics::height(f);
    QStringList shown = displayLines(f);
    for (int i = 0; i < shown.size(); ++i) {
        const double lineTop = box.top() + i * spacing;
        // A fitting memo prints whole lines only (the first always): half a line under the box's edge
        // reads as nothing.
        if (lineTop >= box.bottom() || (fit && i > 0 && lineTop + lineHeight > box.bottom() + 0.01))
            break;
        const QRectF line(box.left(), lineTop, box.width(), lineHeight);
        if (fit) {
            if (lineTop + spacing + lineHeight > box.bottom() + 0.01 &&
                std::any_of(shown.begin() + i + 1, shown.end(),
                            [](const QString& l) { return !l.trimmed().isEmpty(); })) {
                // The last line that prints says that lines after it do not.
                while (shown[i].endsWith(' '))
                    shown[i].chop(1);
                shown[i] += ReportFit::Mark;
            }
            ctx.addFittingLine(name, shown[i], f, line, alignment, alignment, box, box);
        } else
            ctx.addTextLine(name, shown[i], f, line, alignment, box);
    }
    ctx.addFrame(name, box, frame);
}
