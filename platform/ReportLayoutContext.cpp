/*
 * Turns fills, single text lines and frame sides into ReportItems appended to the vector items
 * points to, which must be set before any call. Text is placed in addTextLine alone;
 * addFittingLine calls it and then marks the new item for the fit rule. Returned pointers point
 * into that vector, so a caller finishes changing one item before adding the next.
 */
#include "ReportLayoutContext.h"
#include "OneLine.h"
#include "ReportLabel.h"
#include "ReportTextMetrics.h"

ReportItem* ReportLayoutContext::addFill(const QString& control, const QRectF& rect, TColor brush) {
    // A transparent ReportMemo passes clNone, gets nullptr and so has no ground to mark as
    // fitting.
    if (brush == clNone || rect.isEmpty())
        return nullptr;
    ReportItem it;
    it.kind = ReportItem::Kind::Fill;
    it.control = control;
    it.rect = rect;
    it.brush = brush;
    add(std::move(it));
    return &items->back();
}

ReportItem* ReportLayoutContext::addTextLine(const QString& control, const QString& line, const ReportFont& font,
                                             const QRectF& box, ReportAlignment alignment, const QRectF& clip) {
    if (line.isEmpty())
        return nullptr;
    // A break would print nothing and join the words; a tab would open a gap into the next column.
    const QString text = OneLine::flatten(line);
    const double w = ReportTextMetrics::width(font, text);
    // In a box from 10 to 110, a text 40 wide starts at 70 when right-aligned and at 40 when
    // centred; one 120 wide centres at 0, outside the box, where only clip can cut it.
    double x = box.left();
    if (alignment == ReportAlignment::Right)
        x = box.right() - w;
    else if (alignment == ReportAlignment::Center)
        x = box.left() + (box.width() - w) / 2;
    ReportItem it;
    it.kind = ReportItem::Kind::Text;
    it.control = control;
    it.rect = QRectF(x, box.top(), w, ReportTextMetrics::height(font));
    it.baseline = box.top() + ReportTextMetrics::ascent(font);
    it.text = text;
    it.font = font;
    it.clip = clip;
    it.align = alignment;
    add(std::move(it));
    return &items->back();
}

ReportItem* ReportLayoutContext::addFittingLine(const QString& control, const QString& text,
                                                const ReportFont& font, const QRectF& box,
                                                ReportAlignment alignment, ReportAlignment anchoredAs,
                                                const QRectF& clip, const QRectF& room) {
    if (ReportItem* it = addTextLine(control, text, font, box, alignment, clip)) {
        it->fit = true;
        // The text was placed by alignment; anchoredAs replaces it only in the item, so the two
        // may differ.
        it->align = anchoredAs;
        it->room = room;
        return it;
    }
    return nullptr;
}

void ReportLayoutContext::addFrame(const QString& control, const QRectF& r, const ReportFrame& f) {
    if (!f.any() || f.color == clNone)
        return;
    // With a width of 2 and a box from 10 to 50, the lines run at 11 and 49.
    const double h = f.width / 2; // each side lies inside the edge
    auto line = [&](QPointF a, QPointF b) {
        ReportItem it;
        it.kind = ReportItem::Kind::Line;
        it.control = control;
        it.p1 = a;
        it.p2 = b;
        it.rect = QRectF(a, b).normalized();
        it.pen = f.color;
        it.penWidth = f.width;
        add(std::move(it));
    };
    if (f.top)
        line({r.left(), r.top() + h}, {r.right(), r.top() + h});
    if (f.bottom)
        line({r.left(), r.bottom() - h}, {r.right(), r.bottom() - h});
    if (f.left)
        line({r.left() + h, r.top()}, {r.left() + h, r.bottom()});
    if (f.right)
        line({r.right() - h, r.top()}, {r.right() - h, r.bottom()});
}
