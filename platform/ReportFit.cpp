#include "ReportFit.h"
#include "Graphemes.h"
#include "ReportTextMetrics.h"
#include <algorithm>
#include <cmath>

namespace {

constexpr double Eps = 0.5;      // anchors closer than this stand at the same place
constexpr double RuleGap = 1.0;  // between a text and a rule or frame it stops at
constexpr double PxPerPoint = 96.0 / 72.0;

// Between two texts: enough for a reader, and for a PDF reader to see two words; before a value, a
// blank of the larger font at least, so that it does not read on into the caption after it. A form's
// own texts keep the places their layout gives them.
double textGap(const ReportFont& a, const ReportFont& b, bool value) {
    const ReportFont& larger = a.size >= b.size ? a : b;
    const double gap = std::max(1.9, 0.12 * larger.size * PxPerPoint);
    if (!value)
        return gap;
    // A form's neighbours mostly share one font: its blank is measured once.
    static ReportFont last;
    static double blank = -1;
    if (blank < 0 || !(larger == last)) {
        last = larger;
        blank = ReportTextMetrics::blank(larger);
    }
    return std::max(gap, blank);
}

// What a text occupies as laid out: its anchor, how far it reaches either side of it, the band of
// its line where letters stand.
struct Span {
    size_t index = 0;
    double anchor = 0, growLeft = 0, growRight = 0;
    double inkTop = 0, inkBottom = 0;
    bool fitted = false; // fitted in this pass
    bool yields = false; // and a value: gives way to another by the shared rule
};

bool blank(const QString& t) {
    for (QChar c : t)
        if (!c.isSpace())
            return false;
    return true;
}

Span spanOf(const ReportItem& it, size_t index, bool fitted) {
    Span s;
    s.index = index;
    s.fitted = fitted;
    s.yields = fitted && !it.fixed;
    const double x0 = it.rect.left(), x1 = it.rect.right(), w = it.rect.width();
    switch (it.align) {
    case ReportAlignment::Left: s.anchor = x0; s.growRight = w; break;
    case ReportAlignment::Right: s.anchor = x1; s.growLeft = w; break;
    case ReportAlignment::Center:
        s.anchor = (x0 + x1) / 2;
        s.growLeft = s.growRight = w / 2;
        break;
    }
    const double h = it.rect.height();
    s.inkTop = it.rect.top() + 0.2 * h;
    s.inkBottom = it.rect.bottom() - 0.2 * h;
    return s;
}

// A vertical stroke a text may not cross: a rule, a frame side, a box's side.
struct Stroke {
    double x, halfPen, top, bottom;
};

void strokesOf(const ReportItem& it, std::vector<Stroke>& out) {
    if (it.kind == ReportItem::Kind::Art) {
        if (!it.art || it.art->size().isEmpty())
            return;
        const double kx = it.rect.width() / it.art->size().width(),
                     ky = it.rect.height() / it.art->size().height();
        for (const QRectF& w : it.art->walls())
            out.push_back({it.rect.left() + w.center().x() * kx, w.width() * kx / 2,
                           it.rect.top() + w.top() * ky, it.rect.top() + w.bottom() * ky});
        return;
    }
    if (it.pen == clNone || it.penWidth <= 0)
        return;
    const double h = it.penWidth / 2;
    if (it.kind == ReportItem::Kind::Line) {
        if (std::abs(it.p1.x() - it.p2.x()) < 0.01)
            out.push_back({it.p1.x(), h, std::min(it.p1.y(), it.p2.y()), std::max(it.p1.y(), it.p2.y())});
    } else if (it.kind == ReportItem::Kind::Rect) {
        out.push_back({it.rect.left() + h, h, it.rect.top(), it.rect.bottom()});
        out.push_back({it.rect.right() - h, h, it.rect.top(), it.rect.bottom()});
    }
}

// The bound a text S on the left of a text O (by their anchors) may reach to its right, and O to its
// left. A text that does not give way is a wall at its edge.
void sharedBounds(const Span& s, const Span& o, double gap, double& sRight, double& oLeft) {
    const double d = o.anchor - s.anchor, gs = s.growRight, go = o.growLeft;
    if (!o.yields || !s.yields || gs + go + gap <= d) {
        sRight = o.anchor - go - gap;
        oLeft = s.anchor + gs + gap;
    } else if (gs <= (d - gap) / 2) {
        sRight = s.anchor + gs;
        oLeft = sRight + gap;
    } else if (go <= (d - gap) / 2) {
        oLeft = o.anchor - go;
        sRight = oLeft - gap;
    } else {
        sRight = (s.anchor + o.anchor - gap) / 2;
        oLeft = sRight + gap;
    }
}

// The grounds of opaque texts print before the first text among items [from, to): a later label's
// ground would otherwise cover the letters of an earlier one where their boxes meet.
void groundsFirst(std::vector<ReportItem>& items, size_t from, size_t to) {
    const auto begin = items.begin() + std::ptrdiff_t(from), end = items.begin() + std::ptrdiff_t(to);
    const auto firstText = std::find_if(begin, end, [](const ReportItem& i) { return i.kind == ReportItem::Kind::Text; });
    std::stable_partition(firstText, end, [](const ReportItem& i) { return i.kind == ReportItem::Kind::Fill && i.fit; });
}

// The longest start of text made of whole characters no wider than width.
QString fittingStart(const ReportFont& font, const QString& text, double width) {
    const QList<qsizetype> at = Graphemes::boundaries(text);
    qsizetype lo = 0, hi = at.size() - 1; // at[lo] fits; at[hi + 1] does not
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (ReportTextMetrics::width(font, text.left(at[mid])) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    return text.left(at[lo]);
}

// The text cut to at most width at the font, ending with the mark: at a blank where that keeps half
// of the room at least, else within the word after it (a long name after a date keeps what fits of
// it, not the date alone); never within a character. Empty when not even the mark fits. Its width
// goes to *shownWidth, measured once.
QString cut(const ReportFont& font, const QString& text, double width, double* shownWidth = nullptr) {
    const QString& mark = ReportFit::Mark;
    const double markWidth = ReportTextMetrics::width(font, mark);
    if (markWidth > width)
        return {};
    const double room = width - markWidth;
    QString head = ReportTextMetrics::wrap(font, text, room).constFirst();
    if (ReportTextMetrics::width(font, head) < room / 2)
        head = fittingStart(font, text, room);
    double w = markWidth;
    while (!head.isEmpty() &&
           (head.back() == ' ' || (w = ReportTextMetrics::width(font, head + mark)) > width)) {
        head.truncate(Graphemes::floor(head, head.size() - 1));
        w = markWidth;
    }
    if (shownWidth)
        *shownWidth = w;
    return head + mark;
}

} // namespace

namespace ReportFit {

Fitted toWidth(const ReportFont& font, const QString& text, double room) {
    const double w = ReportTextMetrics::width(font, text);
    if (w <= room + 0.01)
        return {font, 1, text, w};
    if (room <= 0)
        return {font, 1, {}, 0};
    if (w * MinStretch <= room)
        return {font, room / w, text, room};
    ReportFont g = font;
    const double floor = std::min(font.size, MinPoints);
    double size = std::max(floor, std::floor(font.size * room / (w * MinStretch) * 10) / 10);
    double wg = 0;
    for (;;) {
        g.size = size;
        wg = ReportTextMetrics::width(g, text);
        if (wg * MinStretch <= room || size <= floor)
            break;
        size = std::max(floor, size - 0.1);
    }
    QString shown = text;
    if (wg * MinStretch > room) {
        shown = cut(g, text, room / MinStretch, &wg);
        if (shown.isEmpty())
            return {g, 1, {}, 0};
    }
    const double stretch = std::min(1.0, room / wg);
    return {g, stretch, shown, wg * stretch};
}

FittedBlock toBox(const ReportFont& font, const QString& text, double width, double height, bool mayCut) {
    const QStringList paragraphs = ReportTextMetrics::splitLines(text);
    const auto linesIn = [height](const ReportFont& f) {
        const double h = ReportTextMetrics::height(f);
        return height < h + 0.01
                   ? 1
                   : 1 + int(std::floor((height + 0.01 - h) / ReportTextMetrics::lineSpacing(f)));
    };
    const auto wrapped = [&](const ReportFont& f, double stretch) {
        return ReportTextMetrics::wrapLines(f, paragraphs, width / stretch);
    };
    // Every word whole on its line and every line in the box.
    QStringList lines;
    const auto whole = [&](const ReportFont& f, double stretch) {
        lines = wrapped(f, stretch);
        if (lines.size() > linesIn(f))
            return false;
        if (lines.size() == paragraphs.size()) // nothing broken
            return true;
        for (const QString& p : paragraphs)
            for (const QString& word : p.split(' ', Qt::SkipEmptyParts))
                if (ReportTextMetrics::width(f, word) > width / stretch + 0.01)
                    return false;
        return true;
    };
    const auto block = [&](const ReportFont& f) {
        double widest = 0;
        for (const QString& l : lines)
            widest = std::max(widest, ReportTextMetrics::width(f, l));
        return FittedBlock{f, widest > width ? width / widest : 1.0, lines};
    };

    if (whole(font, 1))
        return block(font);
    ReportFont g = font;
    if (!whole(font, MinStretch)) {
        // The largest size, a tenth of a point at a time, that the narrowest stretch holds.
        const double floor = std::min(font.size, MinPoints);
        int lo = 0, hi = int(std::ceil((font.size - floor) * 10 - 1e-6));
        g.size = floor;
        if (hi == 0 || !whole(g, MinStretch)) {
            lines = wrapped(g, MinStretch);
            const int n = linesIn(g);
            if (mayCut && lines.size() > n) {
                lines = lines.mid(0, n);
                lines.last() = cut(g, lines.last(), width / MinStretch);
            }
            return block(g);
        }
        while (hi - lo > 1) {
            const int mid = (lo + hi) / 2;
            g.size = floor + mid * 0.1;
            if (whole(g, MinStretch))
                lo = mid;
            else
                hi = mid;
        }
        g.size = floor + lo * 0.1;
        if (whole(g, 1))
            return block(g);
    }
    // The least narrowing that holds it.
    double lo = MinStretch, hi = 1;
    while (hi - lo > 0.001) {
        const double mid = (lo + hi) / 2;
        if (whole(g, mid))
            lo = mid;
        else
            hi = mid;
    }
    whole(g, lo);
    return block(g);
}

int fit(std::vector<ReportItem>& items, size_t from, size_t to, size_t scopeFrom, double left, double right) {
    bool any = false;
    for (size_t i = from; i < to && !any; ++i)
        any = items[i].fit && items[i].kind == ReportItem::Kind::Text;
    if (!any)
        return 0;
    groundsFirst(items, from, to);

    std::vector<Span> texts;
    std::vector<Stroke> strokes;
    for (size_t i = scopeFrom; i < to; ++i) {
        const ReportItem& it = items[i];
        if (it.kind == ReportItem::Kind::Text) {
            if (!blank(it.text))
                texts.push_back(spanOf(it, i, it.fit && i >= from));
        } else {
            strokesOf(it, strokes);
        }
    }

    // Texts by the top of their letters: a text's neighbours on its line lie within one line's height.
    std::vector<const Span*> byTop;
    double tallest = 0;
    for (const Span& t : texts) {
        byTop.push_back(&t);
        tallest = std::max(tallest, t.inkBottom - t.inkTop);
    }
    std::sort(byTop.begin(), byTop.end(), [](const Span* a, const Span* b) { return a->inkTop < b->inkTop; });

    struct Room {
        size_t index;
        double left, right;
    };
    std::vector<Room> rooms;
    for (const Span& s : texts) {
        if (!s.fitted)
            continue;
        const ReportItem& it = items[s.index];
        double l = left, r = right;
        if (!it.room.isNull()) {
            l = std::max(l, it.room.left());
            r = std::min(r, it.room.right());
        }
        const double ruleGap = it.fixed ? 0 : RuleGap; // a heading placed against its rule stays whole
        for (const Stroke& k : strokes) {
            if (k.bottom <= s.inkTop || k.top >= s.inkBottom)
                continue;
            if (k.x - k.halfPen > s.anchor + Eps)
                r = std::min(r, k.x - k.halfPen - ruleGap);
            else if (k.x + k.halfPen < s.anchor - Eps)
                l = std::max(l, k.x + k.halfPen + ruleGap);
        }
        auto near = std::lower_bound(byTop.begin(), byTop.end(), s.inkTop - tallest,
                                     [](const Span* t, double top) { return t->inkTop < top; });
        for (; near != byTop.end() && (*near)->inkTop < s.inkBottom; ++near) {
            const Span& o = **near;
            if (o.index == s.index || o.inkBottom <= s.inkTop)
                continue;
            const double gap = textGap(it.font, items[o.index].font, !it.fixed);
            double sBound = 0, oBound = 0;
            if (o.anchor > s.anchor + Eps) {
                sharedBounds(s, o, gap, sBound, oBound);
                if (o.yields || sBound > s.anchor) // a wall already over the anchor is no help
                    r = std::min(r, sBound);
            } else if (o.anchor < s.anchor - Eps) {
                sharedBounds(o, s, gap, oBound, sBound);
                if (o.yields || sBound < s.anchor)
                    l = std::max(l, sBound);
            }
        }
        rooms.push_back({s.index, l, r});
    }

    bool removed = false;
    int notWhole = 0;
    for (const Room& room : rooms) {
        ReportItem& it = items[room.index];
        const Span s = spanOf(it, room.index, true);
        double avail = 0;
        switch (it.align) {
        case ReportAlignment::Left: avail = room.right - s.anchor; break;
        case ReportAlignment::Right: avail = s.anchor - room.left; break;
        case ReportAlignment::Center: avail = 2 * std::min(s.anchor - room.left, room.right - s.anchor); break;
        }
        if (it.rect.width() <= avail + 0.01)
            continue;
        // Blanks at its free end print nothing: they may pass its room.
        QString inked = it.text;
        if (it.align == ReportAlignment::Left)
            while (inked.endsWith(' '))
                inked.chop(1);
        else if (it.align == ReportAlignment::Right)
            while (inked.startsWith(' '))
                inked.remove(0, 1);
        // Measured here only where the placed width does not already tell: toWidth measures a value.
        const bool trimmed = inked.size() < it.text.size();
        const double w = trimmed || it.fixed ? ReportTextMetrics::width(it.font, inked) : 0;
        if (trimmed && w * it.stretch <= avail + 0.01)
            continue;
        Fitted f;
        if (it.fixed) { // narrower only, and whole
            f = {it.font, std::max(MinStretch, avail / w), inked, 0};
            f.width = w * f.stretch;
            notWhole += f.width > avail + 0.01;
        } else {
            f = toWidth(it.font, inked, avail);
            notWhole += f.text != inked;
        }
        const double x = it.align == ReportAlignment::Left    ? s.anchor
                         : it.align == ReportAlignment::Right ? s.anchor - f.width
                                                              : s.anchor - f.width / 2;
        it.text = f.text;
        it.stretch = f.stretch;
        // A smaller font keeps the top its place gives it.
        if (!(f.font == it.font)) {
            it.font = f.font;
            it.baseline = it.rect.top() + ReportTextMetrics::ascent(f.font);
            it.rect = QRectF(x, it.rect.top(), f.width, ReportTextMetrics::height(f.font));
        } else {
            it.rect = QRectF(x, it.rect.top(), f.width, it.rect.height());
        }
        removed = removed || f.text.isEmpty();
    }
    if (removed)
        items.erase(std::remove_if(items.begin() + std::ptrdiff_t(from), items.begin() + std::ptrdiff_t(to),
                                   [](const ReportItem& i) { return i.kind == ReportItem::Kind::Text && i.text.isEmpty(); }),
                    items.begin() + std::ptrdiff_t(to));
    return notWhole;
}

} // namespace ReportFit
