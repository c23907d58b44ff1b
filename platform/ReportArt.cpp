#include "ReportArt.h"
#include <QPainter>

ReportArt::ReportArt(const QString& name, const QSizeF& size, Painter paint, std::vector<QRectF> walls)
    : m_name(name), m_size(size), m_paint(std::move(paint)), m_walls(std::move(walls)) {}

const QPicture& ReportArt::picture() const {
    if (!m_picture) {
        m_picture = std::make_unique<QPicture>();
        QPainter p(m_picture.get());
        p.setRenderHint(QPainter::Antialiasing, true);
        if (m_paint)
            m_paint(p, m_size);
        p.end();
    }
    return *m_picture;
}

QRectF ReportArt::drawnRect() const {
    // The recording keeps the bounds of what it drew, widened by half of each pen and cut to the
    // clip, in whole units: half a unit more on each side keeps the rounding outside.
    const QRect drawn = picture().boundingRect();
    if (!drawn.isValid())
        return {};
    return QRectF(drawn).adjusted(-0.5, -0.5, 0.5, 0.5);
}

void ReportArt::draw(QPainter& painter, const QRectF& rect) const {
    if (m_size.isEmpty() || rect.isEmpty())
        return;
    const QPicture& pic = picture();
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / m_size.width(), rect.height() / m_size.height());
    // Replay scales a picture by the device's resolution over the one it was recorded at (a PDF
    // at 300 dpi would draw it three times too large): undo that, the frame already fits it.
    if (const QPaintDevice* device = painter.device())
        painter.scale(double(pic.logicalDpiX()) / device->logicalDpiX(),
                      double(pic.logicalDpiY()) / device->logicalDpiY());
    painter.drawPicture(QPointF(0, 0), pic);
    painter.restore();
}
