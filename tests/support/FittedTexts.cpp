/*
 * Checks the layout of a recorded report and returns each problem as a readable line, so an empty
 * list means none was found. One check compares the texts with the page, their clips and each
 * other, and looks for the expected values; the other looks for upright strokes running through
 * texts. Both work on recorded rectangles in report units and turn them into millimetres only for
 * the messages.
 */
#include "FittedTexts.h"
#include "ReportFit.h"
#include "ReportRecorder.h"
#include "ReportUnits.h"

namespace {

QString where(const ReportRecorder::Entry& e) {
    return QStringLiteral("'%1' page %2 at %3, %4 mm")
        .arg(e.item.text)
        .arg(e.page + 1)
        .arg(ReportUnits::toMm(e.item.rect.left()), 0, 'f', 1)
        .arg(ReportUnits::toMm(e.item.rect.top()), 0, 'f', 1);
}

// The part of a text's line where its letters stand.
double inkTop(const QRectF& r) {
    // A fifth is left out above and below, so rows whose boxes merely overlap pass: a row 10 high
    // at 100 has ink from 102 to 108, and the next one at 107 starts its ink at 109.
    return r.top() + 0.2 * r.height();
}
double inkBottom(const QRectF& r) {
    return r.bottom() - 0.2 * r.height();
}

} // namespace

namespace FittedTexts {

QStringList problems(const ReportRecorder& rec, const QRectF& printable, const QStringList& values) {
    QStringList out;
    const auto texts = rec.texts();
    for (size_t i = 0; i < texts.size(); ++i) {
        const QRectF a = texts[i].item.rect;
        // Only the sides are checked, with half a unit of tolerance.
        if (a.left() < printable.left() - 0.5 || a.right() > printable.right() + 0.5)
            out << QStringLiteral("off the printable area: ") + where(texts[i]);
        const QRectF clip = texts[i].item.clip;
        if (!clip.isNull() && (a.left() < clip.left() - 0.5 || a.right() > clip.right() + 0.5))
            out << QStringLiteral("clipped: ") + where(texts[i]);
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const QRectF b = texts[j].item.rect;
            if (texts[j].page != texts[i].page || inkBottom(a) <= inkTop(b) || inkBottom(b) <= inkTop(a))
                continue;
            // Texts sharing some height collide when they share over half a unit of width: 10 to
            // 50 against 49.8 to 90 passes, against 49 to 90 does not.
            if (std::min(a.right(), b.right()) - std::max(a.left(), b.left()) > 0.5)
                out << QStringLiteral("over each other: ") + where(texts[i]) + " and " + where(texts[j]);
        }
    }
    for (const QString& v : values) {
        bool shown = false;
        for (const auto& e : texts) {
            const QString& t = e.item.text;
            if (t.contains(v)) {
                shown = true;
                break;
            }
            if (t.endsWith(ReportFit::Mark)) {
                // For the value "Green Valley" and the text "Loft: Green Va" with the mark, k = 6
                // finds "Green Va" after a space, and the value starts with it. At least two
                // letters must be left, so that a single one does not pass as a cut value.
                const QString head = t.chopped(ReportFit::Mark.size()).trimmed();
                // The value may follow a caption in the same text.
                for (qsizetype k = 0; k < head.size() && !shown; ++k)
                    shown =
                        head.size() - k >= 2 && v.startsWith(head.mid(k)) && (k == 0 || head[k - 1] == ' ');
            }
            if (shown)
                break;
        }
        if (!shown)
            out << QStringLiteral("not whole and not marked as cut: '%1'").arg(v);
    }
    return out;
}

QStringList acrossStrokes(const ReportRecorder& rec) {
    struct Stroke {
        int page;
        double x, top, bottom;
    };
    std::vector<Stroke> strokes;
    for (const auto& e : rec.entries()) {
        const ReportItem& it = e.item;
        if (it.kind == ReportItem::Kind::Art && it.art && !it.art->size().isEmpty()) {
            // Walls are in the art's own measure and are scaled to its place on the page: art 200
            // wide in a rectangle 100 wide at 30 puts a wall centred on 40 at 30 + 40 * 0.5 = 50.
            // The test for an empty size keeps the division from zero.
            const double kx = it.rect.width() / it.art->size().width();
            const double ky = it.rect.height() / it.art->size().height();
            for (const QRectF& w : it.art->walls())
                strokes.push_back({e.page, it.rect.left() + w.center().x() * kx, it.rect.top() + w.top() * ky,
                                   it.rect.top() + w.bottom() * ky});
        } else if (it.pen != clNone && it.penWidth > 0) {
            // Lines that are not upright are passed over, and of a rectangle just the two sides
            // count.
            if (it.kind == ReportItem::Kind::Line && std::abs(it.p1.x() - it.p2.x()) < 0.01)
                strokes.push_back(
                    {e.page, it.p1.x(), std::min(it.p1.y(), it.p2.y()), std::max(it.p1.y(), it.p2.y())});
            else if (it.kind == ReportItem::Kind::Rect)
                for (double x : {it.rect.left(), it.rect.right()})
                    strokes.push_back({e.page, x, it.rect.top(), it.rect.bottom()});
        }
    }
    QStringList out;
    for (const auto& e : rec.texts()) {
        const QRectF a = e.item.rect;
        if (!e.item.fit || e.item.fixed || e.item.text.trimmed().isEmpty())
            continue;
        // A stroke within half a unit of a text's edge is let pass, as a cell's border may touch
        // it. One message for each text is enough, hence the break.
        for (const Stroke& k : strokes)
            if (k.page == e.page && k.x > a.left() + 0.5 && k.x < a.right() - 0.5 && k.top < inkBottom(a) &&
                k.bottom > inkTop(a)) {
                out << QStringLiteral("across a stroke at %1 mm: ").arg(ReportUnits::toMm(k.x), 0, 'f', 1) +
                           where(e);
                break;
            }
    }
    return out;
}

} // namespace FittedTexts
