/*
 * Turns a label into page items: its text is composed, cleaned of breaks or tabs as its mode asks,
 * and set as lines over a background, with a frame added last. Layout tries four routes in order:
 * auto-sized, fitted first line, fitted wrapped box, and plain fixed box. With fit set, lines are
 * handed over with their anchor and room for the fitting that follows. A total count not yet known
 * sends the label back to the context, to be laid out again later.
 */
#include "ReportLabel.h"
#include "OneLine.h"
#include "PrintedValue.h"
#include "Regional.h"
#include "ReportFit.h"
#include "ReportLayoutContext.h"
#include "ReportTextMetrics.h"

const ReportFont& ReportLabel::effectiveFont(const ReportLayoutContext& ctx) const {
    return parentFont ? ctx.reportFont : font;
}

QString ReportLabel::text(const ReportLayoutContext& ctx) const {
    // A data text replaces the caption; a system value is appended to whichever was taken.
    const QString base = dataText ? dataText() : caption;
    switch (sysData) {
    case ReportSysData::None: return base;
    case ReportSysData::Date: return base + Regional::dateToStr(ctx.printedAt.date());
    case ReportSysData::Time: return base + Regional::timeToStr(ctx.printedAt.time());
    case ReportSysData::DateTime:
        return base + Regional::dateToStr(ctx.printedAt.date()) + ' ' + Regional::timeToStr(ctx.printedAt.time());
    case ReportSysData::PageNumber: return base + QString::number(ctx.pageNumber);
    case ReportSysData::DetailNumber: return base + QString::number(ctx.detailNumber);
    // A negative count means not yet known and prints as 0.
    case ReportSysData::DetailCount: return base + QString::number(qMax(0, ctx.detailCount));
    }
    return base;
}

void ReportLabel::layout(ReportLayoutContext& ctx, QPointF origin) const {
    // The total is known only at the end, so the context keeps the label and its origin for a
    // second call. With a count set, or with no defer callback, the label prints at once.
    if (sysData == ReportSysData::DetailCount && ctx.detailCount < 0 && ctx.defer) {
        ctx.defer(*this, origin);
        return;
    }
    // A value is one line whatever it holds; a box keeps its line breaks, a tab prints as a blank.
    const bool oneLine = autoSize || firstLineOnly || !wordWrap;
    const QString t = oneLine && !(autoSize && lineBreaks) ? OneLine::flatten(text(ctx))
                                                           : PrintedValue::inBox(text(ctx));
    const ReportFont& f = effectiveFont(ctx);
    const TColor background = transparent ? clNone : color;
    if (autoSize) {
        const QStringList parts = lineBreaks ? ReportTextMetrics::splitLines(t) : QStringList{t};
        const double spacing = ReportTextMetrics::lineSpacing(f);
        for (int i = 0; i < parts.size(); ++i) {
            const double w = ReportTextMetrics::width(f, parts[i]);
            // Right-aligned text 80 wide, with left 100 and width 50, starts at 70 and still ends
            // at 150.
            double x = left;
            if (alignment == ReportAlignment::Right)
                x = left + width - w;
            else if (alignment == ReportAlignment::Center)
                x = left + (width - w) / 2;
            const QRectF box(origin.x() + x, origin.y() + top + i * spacing, w, height);
            if (ReportItem* ground = ctx.addFill(name, box, background))
                ground->fit = fit;
            if (fit) {
                // The box is already in its aligned place, so the line is set Left in it; the
                // label's own alignment goes along as the anchor for fitting.
                if (ReportItem* it = ctx.addFittingLine(name, parts[i], f, box, ReportAlignment::Left,
                                                        alignment, QRectF(), QRectF()))
                    it->fixed = fixedText;
            } else
                ctx.addTextLine(name, parts[i], f, box, ReportAlignment::Left, QRectF());
            ctx.addFrame(name, box, frame);
        }
        return;
    }
    const QRectF box(origin.x() + left, origin.y() + top, width, height);
    if (ReportItem* ground = ctx.addFill(name, box, background))
        ground->fit = fit;
    const double lineHeight = ReportTextMetrics::height(f);
    // Tested before the wrapped case because setFirstLine also turns on wordWrap. The text goes in
    // unwrapped, with the whole box as its room.
    if (fit && firstLineOnly) {
        if (ReportItem* it =
                ctx.addFittingLine(name, t, f, QRectF(box.left(), box.top(), box.width(), lineHeight),
                                   alignment, alignment, box, box))
            it->fixed = fixedText;
        ctx.addFrame(name, box, frame);
        return;
    }
    if (fit && wordWrap) {
        const ReportFit::FittedBlock b = ReportFit::toBox(f, t, width, height, !fixedText);
        const double spacing = ReportTextMetrics::lineSpacing(b.font), h = ReportTextMetrics::height(b.font);
        for (int i = 0; i < b.lines.size(); ++i) {
            const QRectF line(box.left(), box.top() + i * spacing, box.width(), h);
            ReportItem* it =
                ctx.addFittingLine(name, b.lines[i], b.font, line, alignment, alignment, box, box);
            if (!it)
                continue;
            it->fixed = fixedText;
            if (b.stretch < 1) { // drawn narrower about its anchor
                const double w = it->rect.width() * b.stretch;
                const double x = alignment == ReportAlignment::Left    ? it->rect.left()
                                 : alignment == ReportAlignment::Right ? box.right() - w
                                                                       : box.center().x() - w / 2;
                it->stretch = b.stretch;
                it->rect = QRectF(x, it->rect.top(), w, it->rect.height());
            }
        }
        ctx.addFrame(name, box, frame);
        return;
    }
    QStringList lines = wordWrap ? ReportTextMetrics::wrapLines(f, {t}, width) : QStringList{t};
    if (firstLineOnly && lines.size() > 1)
        lines = lines.mid(0, 1);
    const double spacing = ReportTextMetrics::lineSpacing(f);
    for (int i = 0; i < lines.size(); ++i) {
        const double lineTop = box.top() + i * spacing;
        // The first line prints however low the box is. With height 30, line height 15 and spacing
        // 14, the second line ends at 29 and prints; the third would end at 43 and stops the loop.
        // The 0.01 absorbs rounding.
        if (i > 0 && lineTop + lineHeight > box.bottom() + 0.01)
            break;
        const QRectF line(box.left(), lineTop, box.width(), lineHeight);
        if (fit)
            ctx.addFittingLine(name, lines[i], f, line, alignment, alignment, box, box);
        else
            ctx.addTextLine(name, lines[i], f, line, alignment, box);
    }
    ctx.addFrame(name, box, frame);
}
