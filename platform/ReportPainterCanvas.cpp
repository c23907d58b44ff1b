/*
 * Paints report items with a QPainter, multiplying design pixels by m_k, so twice the design
 * resolution doubles coordinates and pen widths alike. beginPage() sets the smoothing hints that
 * the draw() calls after it rely on. Each draw() works between save() and restore(), so the clip,
 * scaling, pen and font of one item do not reach the next.
 */
#include "ReportPainterCanvas.h"
#include "ReportTextMetrics.h"
#include "ReportUnits.h"
#include "ScriptFaces.h"
#include <QPainter>

ReportPainterCanvas::ReportPainterCanvas(QPainter& painter, double dpi)
    : m_p(painter), m_k(dpi / ReportUnits::DesignDpi) {}

// The system colours are compared before toQColor(), so these print black or white whatever the
// screen shows for them.
QColor ReportPainterCanvas::printColor(TColor c) {
    if (c == clWindow || c == clBtnHighlight || c == clInfoBk)
        return Qt::white;
    if (c == clWindowText || c == clBtnText || c == clMenuText || c == clCaptionText || c == clInfoText)
        return Qt::black;
    return c.toQColor();
}

void ReportPainterCanvas::beginPage(int, const QSizeF&, bool) {
    m_p.setRenderHint(QPainter::Antialiasing, true);
    m_p.setRenderHint(QPainter::TextAntialiasing, true);
    m_p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void ReportPainterCanvas::draw(const ReportItem& it) {
    const double k = m_k;
    auto scaled = [k](const QRectF& r) { return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k); };
    m_p.save();
    switch (it.kind) {
    case ReportItem::Kind::Fill:
        m_p.fillRect(scaled(it.rect), printColor(it.brush));
        break;
    case ReportItem::Kind::Rect: {
        if (it.brush != clNone)
            m_p.fillRect(scaled(it.rect), printColor(it.brush));
        if (it.pen == clNone || it.penWidth <= 0)
            break;
        const double h = it.penWidth / 2;
        // A pen is centred on its path, so the path moves in by half the pen to keep the ink
        // inside the box: a box 100 wide with a pen of 4 gets a path from 2 to 98.
        const QRectF r = it.rect.adjusted(h, h, -h, -h);
        QPen pen(printColor(it.pen), it.penWidth * k, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        m_p.setPen(pen);
        m_p.setBrush(Qt::NoBrush);
        if (r.width() <= 0.001 || r.height() <= 0.001) {
            // A box one pen wide (or high) is a rule along it.
            pen.setCapStyle(Qt::FlatCap);
            // The painter holds a copy of the pen, so the changed cap has to be set again. Square
            // caps would lengthen the rule by half a pen at both ends.
            m_p.setPen(pen);
            if (r.width() <= 0.001)
                m_p.drawLine(QPointF((r.left()) * k, it.rect.top() * k), QPointF(r.left() * k, it.rect.bottom() * k));
            else
                m_p.drawLine(QPointF(it.rect.left() * k, r.top() * k), QPointF(it.rect.right() * k, r.top() * k));
        } else {
            m_p.drawRect(scaled(r));
        }
        break;
    }
    case ReportItem::Kind::Line:
        if (it.pen == clNone || it.penWidth <= 0)
            break;
        m_p.setPen(QPen(printColor(it.pen), it.penWidth * k, Qt::SolidLine, Qt::FlatCap));
        m_p.drawLine(it.p1 * k, it.p2 * k);
        break;
    case ReportItem::Kind::Text: {
        if (!it.clip.isNull())
            m_p.setClipRect(scaled(it.clip), Qt::IntersectClip);
        // The origin becomes the left end of the baseline, so the text below is drawn at y 0.
        // Stretch then widens the glyphs without making them taller.
        m_p.translate(it.rect.left() * k, it.baseline * k);
        const double s = k / ReportFont::FontScale;
        m_p.scale(s * it.stretch, s);
        // Left to right as the forms are, whatever script the text starts with; a value set apart
        // (OneLine::shown) keeps its own direction inside its place.
        m_p.setLayoutDirection(Qt::LeftToRight);
        m_p.setPen(printColor(it.font.color));
        const ReportFont& font = it.font.forText(it.text);
        if (!ScriptFaces::needsShapingFace(it.text)) {
            m_p.setFont(font.toQFont());
            m_p.drawText(QPointF(0, 0), it.text);
            break;
        }
        // A script only its own face shapes is drawn in that face, run by run, as it was measured.
        ReportFont run = font;
        double x = 0;
        for (const ScriptFaces::Run& r : ScriptFaces::shapingRuns(it.text)) {
            run.scriptFace = r.face;
            const QString piece = it.text.mid(r.start, r.length);
            m_p.setFont(run.toQFont());
            m_p.drawText(QPointF(x, 0), piece);
            // width() answers in design pixels, but x counts in the enlarged units of the font,
            // before the painter's scaling; hence the factor. Stretch is left out because the
            // painter applies it to x as well.
            x += ReportTextMetrics::width(run, piece) * ReportFont::FontScale;
        }
        break;
    }
    case ReportItem::Kind::Image:
        if (!it.clip.isNull())
            m_p.setClipRect(scaled(it.clip), Qt::IntersectClip);
        m_p.drawImage(scaled(it.rect), it.image);
        break;
    case ReportItem::Kind::Art:
        if (it.art)
            it.art->draw(m_p, scaled(it.rect));
        break;
    }
    m_p.restore();
}
