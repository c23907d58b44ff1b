/*
 * Turns a button's size, caption and glyph size into rectangles, pixel lists and a height; it
 * paints nothing and keeps no state between calls. Wrapping and measuring come first and yield a
 * caption rectangle at the origin, of which placement uses only the width and height. Placement
 * then gives caption and glyph their final origins, and the pressed shift is added on top. The
 * focus marks are computed from whatever caption rectangle they are given. The automatic height
 * runs through the same wrapping code, so its line count follows the same margins.
 */
#include "OffBtnLayout.h"
#include <algorithm>
#include <cstdlib>

namespace {

// Division truncating toward zero, as the placement formulas expect (half(-11) = -5).
int half(int x) { return x / 2; }

// Moves r without resizing it; the size is read first because the assignment replaces all four
// edges.
void setOrigin(TRect& r, int left, int top) {
    const int w = r.width(), h = r.height();
    r = TRect{left, top, left + w, top + h};
}

// Steps one pixel at a time along the longer axis, so b is met only on horizontal, vertical or
// 45-degree segments. Without includeEnd, b is left for the next segment to emit, and two equal
// points add nothing.
void appendSegment(std::vector<QPoint>& out, QPoint a, QPoint b, bool includeEnd) {
    const int dx = b.x() - a.x(), dy = b.y() - a.y();
    const int sx = (dx > 0) - (dx < 0), sy = (dy > 0) - (dy < 0);
    const int n = std::max(std::abs(dx), std::abs(dy));
    for (int i = 0; i < n + (includeEnd ? 1 : 0); ++i)
        out.emplace_back(a.x() + i * sx, a.y() + i * sy);
}

} // namespace

QStringList WrapCaption(const QString& text, int maxWidth, const TextMeasure& measure) {
    QStringList lines;
    if (measure.width(text) <= maxWidth) {
        lines << text;
        return lines;
    }
    const int length = text.size();
    int pos = 0;
    int previousStart = -1;
    while (pos < length) {
        if (previousStart >= 0 && pos == previousStart)
            return {}; // the last line took no character: give up
        const int start = pos;
        // Zero stands for "no usable blank", so a blank that opens the line does not count as a
        // break either.
        int breakPoint = 0;
        QString line;
        bool overflowed = false;
        while (pos < length) {
            const QChar next = text.at(pos);
            // The whole candidate line is measured each time, because character widths need not
            // add up to the width of the text.
            if (measure.width(line + next) > maxWidth) {
                overflowed = true;
                break;
            }
            line += next;
            ++pos;
            if (next == QLatin1Char(' '))
                breakPoint = line.size() - 1;
        }
        // With one unit per character and maxWidth 4, "ab cd" stops at 'd' with breakPoint 2: the
        // line becomes "ab" and pos moves to 3, past the blank, so the next line is "cd".
        if (overflowed && breakPoint != 0) {
            line.truncate(breakPoint);
            pos = start + breakPoint + 1;
        }
        lines << line;
        previousStart = start;
    }
    return lines;
}

// A glyph above or below the caption costs no width: at width 100 with a glyph of 16, a push
// button leaves 66 beside the glyph and 87 otherwise, the other types 74 with a glyph and 95
// without. A narrow button can make the result negative.
int AvailableCaptionWidth(TOffBtnType type, TGlyphPosition position, bool showGlyph, int width, int glyphWidth) {
    if (type == bsButton) {
        if (showGlyph && (position == bsLeft || position == bsRight))
            return width - glyphWidth - 18;
        return width - 13;
    }
    return showGlyph ? width - glyphWidth - 10 : width - 5;
}

CaptionMeasure MeasureCaption(const QString& caption, TOffBtnType type, TGlyphPosition position, bool showGlyph,
                              int width, int glyphWidth, const TextMeasure& measure) {
    CaptionMeasure m;
    const int available = AvailableCaptionWidth(type, position, showGlyph, width, glyphWidth);
    m.captionWidth = available;
    m.lines = WrapCaption(caption, available, measure);
    const int captionWidth = measure.width(caption);
    // A wrap that gave up has no lines, so the rectangle gets height 0 here. In the other branch
    // WrapCaption made the same comparison and returned the caption as one line.
    if (captionWidth > available) {
        m.rect = TRect{0, 0, available, measure.height * int(m.lines.size())};
    } else {
        m.captionWidth = captionWidth;
        m.rect = TRect{0, 0, captionWidth, measure.height};
    }
    return m;
}

void PlaceGlyphAndCaption(const FaceLayout& f, TRect& caption, TRect& glyph) {
    const int W = f.width, H = f.height;
    const int cw = caption.width(), ch = caption.height();
    const int gw = glyph.width(), gh = glyph.height();
    if (f.type == bsButton && f.showGlyph) {
        TGlyphPosition p = f.position;
        if (f.rightToLeft && p == bsLeft)
            p = bsRight;
        else if (f.rightToLeft && p == bsRight)
            p = bsLeft;
        // half(n - 1) + 1 centres an item and puts an odd spare pixel before it: 11 spare pixels
        // give an origin of 6.
        const int topGlyphLeft = half(W - gw - 1) + 1;
        const int topCaptionLeft = half(W - cw - 1) + 1;
        // The caption is centred in the strip that the glyph's height leaves free, not in the
        // whole face: H 60, gh 16 and ch 13 give half(30) + 16 + 1 = 32.
        const int topCaptionTop = half(H - gh - ch - 1) + gh + 1;
        const int leftGlyphTop = half(H - gh - 1) + 1;
        const int leftCaptionLeft = half(W - gw - cw - 1) + gw + 1;
        const int leftCaptionTop = half(H - ch - 1) + 1;
        switch (p) {
        case bsTop:
            setOrigin(glyph, topGlyphLeft, 6);
            setOrigin(caption, topCaptionLeft, topCaptionTop);
            break;
        case bsBottom:
            setOrigin(glyph, topGlyphLeft, H - gh - 7);
            // Mirrors the bsTop position: with H 60 and ch 13, a top of 32 becomes 60 - 32 - 13 -
            // 1 = 14. bsRight mirrors bsLeft the same way across the width.
            setOrigin(caption, topCaptionLeft, H - topCaptionTop - ch - 1);
            break;
        case bsLeft:
            setOrigin(glyph, 6, leftGlyphTop);
            setOrigin(caption, leftCaptionLeft, leftCaptionTop);
            break;
        case bsRight:
            setOrigin(glyph, W - gw - 7, leftGlyphTop);
            setOrigin(caption, W - leftCaptionLeft - cw - 1, leftCaptionTop);
            break;
        }
    } else if (f.showGlyph) {
        // For the small types rightToLeft alone picks the glyph's side, and of the positions only
        // bsBottom matters. Text 13 high beside a glyph 7 high gives d = 6 and glyphTop 5; a glyph
        // taller than the text stays at 2.
        const int d = f.captionTextHeight - gh;
        int glyphTop = d < 2 ? 2 : half(d) + 2;
        int captionTop = 2;
        int glyphLeft = 2, captionLeft = gw + 7;
        if (f.rightToLeft) {
            glyphLeft = W - gw - 2;
            captionLeft = W - cw - gw - 7;
        }
        if (f.position == bsBottom) {
            // Keeps the offset between glyph and caption: at H 30 the tops 5 and 2 from that
            // example become 17 and 14.
            glyphTop = H - glyphTop - gh - 1;
            captionTop = H - ch - 3;
        }
        setOrigin(glyph, glyphLeft, glyphTop);
        setOrigin(caption, captionLeft, captionTop);
    } else if (f.type == bsButton) {
        setOrigin(caption, half(W - cw - 1) + 1, half(H - ch - 1) + 1);
    } else {
        setOrigin(caption, f.rightToLeft ? W - cw - 2 : 2, 2);
    }
}

// Adds to the current origins, so it must run once, after PlaceGlyphAndCaption, which would
// overwrite the shift. State 3 gets no shift.
void ApplyPressedOffset(const FaceLayout& f, int buttonState, TRect& caption, TRect& glyph) {
    if (buttonState != bsStateDown || f.type != bsButton)
        return;
    setOrigin(caption, caption.Left + 1, caption.Top + 1);
    if (f.showGlyph)
        setOrigin(glyph, glyph.Left + 1, glyph.Top + 1);
}

// A button without the focus gets the mark through enterActive only while no flat hover button is
// the focused control.
bool FocusMarkDue(bool hideFocusMark, bool hasFocus, bool enterActive, bool activeIsFlatButton) {
    return !hideFocusMark && (hasFocus || (enterActive && !activeIsFlatButton));
}

TRect ButtonFocusRect(const TRect& c) { return TRect{c.Left, c.Top, c.Right + 1, c.Bottom + 1}; }

std::vector<QPoint> FocusRectPixels(const TRect& r) {
    std::vector<QPoint> out;
    if (r.width() <= 0 || r.height() <= 0)
        return out;
    auto add = [&](int x, int y) {
        // Parity is taken from client coordinates, not from the rectangle's corner, so moving the
        // rectangle by one pixel changes which edge pixels are picked. A 3 x 3 rectangle at the
        // origin yields just its four corners.
        if (((x + y) & 1) == 0)
            out.emplace_back(x, y);
    };
    for (int x = r.Left; x < r.Right; ++x) {
        add(x, r.Top);
        // The guards here and below keep a one-pixel-thin rectangle from listing a pixel twice;
        // inverting it twice would restore it.
        if (r.height() > 1)
            add(x, r.Bottom - 1);
    }
    for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
        add(r.Left, y);
        if (r.width() > 1)
            add(r.Right - 1, y);
    }
    return out;
}

std::vector<QPoint> CaptionFocusFramePolyline(const TRect& r, const QStringList& lines, bool wordWrap,
                                              bool rightToLeft, const TextMeasure& measure) {
    const int x1 = r.Left - 1, x2 = r.Right + 2, y1 = r.Top - 1, y2 = r.Bottom + 1;
    // No wrap, one line, or a wrap that gave up: the plain rectangle (x1, y1, x2, y2).
    if (!wordWrap || lines.size() <= 1)
        return {{x1, y1}, {x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}, {x1, y1}};
    const int n = int(lines.size());
    const int xEnd = std::min(r.Left + 1 + measure.width(lines.last()), x2);
    const int yLast = y1 + measure.height * (n - 1);
    if (!rightToLeft)
        return {{x1, y2}, {x1, y1}, {x2, y1}, {x2, yLast}, {xEnd, yLast}, {xEnd, y2}, {x1, y2}};
    const int xr = x2 - x1 - xEnd + 4;
    return {{x1, yLast}, {x1, y1}, {x2, y1}, {x2, y2}, {xr, y2}, {xr, yLast}, {x1, yLast}};
}

// Each segment omits its end, so a shared corner enters the path once and the dash pattern runs on
// around corners instead of restarting.
std::vector<QPoint> DottedPolylinePixels(const std::vector<QPoint>& points) {
    std::vector<QPoint> path;
    for (size_t i = 1; i < points.size(); ++i)
        appendSegment(path, points[i - 1], points[i], false);
    std::vector<QPoint> out;
    for (size_t i = 0; i < path.size(); ++i)
        if (i % 6 < 3)
            out.push_back(path[i]);
    return out;
}

int AdjustedHeight(const HeightInput& in, const TextMeasure& measure, CaptionMeasure* wrapOut) {
    int h;
    // wrapOut is written only in this branch; without word wrap the caller's object keeps its old
    // contents.
    if (in.wordWrap) {
        CaptionMeasure m = MeasureCaption(in.caption, in.type, in.position, in.showGlyph, in.width,
                                          in.glyph.width(), measure);
        h = m.rect.Bottom;
        if (wrapOut)
            *wrapOut = m;
    } else {
        h = measure.height;
    }
    if (in.showGlyph) {
        if (in.type == bsButton && (in.position == bsTop || in.position == bsBottom))
            h += in.glyph.height() + 4;
        else
            h = std::max(h, in.glyph.height());
    }
    // Two lines of 13 under a glyph 16 high on a push button give 26 + 16 + 4 + 10 = 56; with the
    // glyph at the side, max(26, 16) + 10 = 36.
    return h + (in.type == bsButton ? 10 : 5);
}

// A later mark replaces an earlier one, so "&Save &As" gives 'A'. An '&' at the very end has no
// character to mark and is skipped.
QChar AcceleratorOf(const QString& caption) {
    QChar accel;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&') || i + 1 >= caption.size())
            continue;
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i; // "&&" shows one ampersand and marks nothing
            continue;
        }
        accel = caption.at(i + 1);
        ++i;
    }
    return accel;
}

// Disabled wins over hot or pressed, and state 3 keeps the normal font; bold does not depend on
// either.
CaptionFontChoice ChooseCaptionFont(bool enabled, int buttonState, bool isDefault) {
    CaptionFontChoice c;
    c.hoverFont = enabled && (buttonState == bsStateHot || buttonState == bsStateDown);
    c.inactiveColour = !enabled;
    c.bold = isDefault;
    return c;
}
