#pragma once
#include <QPicture>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>

class QPainter;

// A picture a form needs, drawn by our own code: recorded once as vector drawing commands and replayed
// by the renderer at the output's own resolution (preview, printer, PDF, PNG), so no full-page bitmap
// is ever kept. The painter draws in a space of size units, which replay stretches to the frame.
class ReportArt {
public:
    using Painter = std::function<void(QPainter&, const QSizeF& size)>;

    ReportArt(const QString& name, const QSizeF& size, Painter paint);
    ReportArt(const ReportArt&) = delete;
    ReportArt& operator=(const ReportArt&) = delete;

    const QString& name() const { return m_name; }
    const QSizeF& size() const { return m_size; }
    // The recorded drawing; recorded at the first call.
    const QPicture& picture() const;
    // Draws the art stretched into rect of painter's coordinates.
    void draw(QPainter& painter, const QRectF& rect) const;

private:
    QString m_name;
    QSizeF m_size;
    Painter m_paint;
    mutable std::unique_ptr<QPicture> m_picture;
};

using ReportArtPtr = std::shared_ptr<const ReportArt>;
