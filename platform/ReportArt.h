#pragma once
#include <QPicture>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

// A picture a form needs, drawn by our own code: recorded once as vector drawing commands and replayed
// by the renderer at the output's own resolution (preview, printer, PDF, PNG), so no full-page bitmap
// is ever kept. The painter draws in a space of size units, which replay stretches to the frame.
class ReportArt {
public:
    using Painter = std::function<void(QPainter&, const QSizeF& size)>;

    // walls: the parts of the picture that frame texts over it (a frame's side, a medallion), in its
    // own units; a fitted text beside one stops at it (ReportFit).
    ReportArt(const QString& name, const QSizeF& size, Painter paint, std::vector<QRectF> walls = {});
    ReportArt(const ReportArt&) = delete;
    ReportArt& operator=(const ReportArt&) = delete;

    const QString& name() const { return m_name; }
    const QSizeF& size() const { return m_size; }
    const std::vector<QRectF>& walls() const { return m_walls; }
    // The recorded drawing; recorded at the first call.
    const QPicture& picture() const;
    // What the drawing covers, strokes included, in its own units; null when it draws nothing.
    QRectF drawnRect() const;
    // Draws the art stretched into rect of painter's coordinates.
    void draw(QPainter& painter, const QRectF& rect) const;

private:
    QString m_name;
    QSizeF m_size;
    Painter m_paint;
    std::vector<QRectF> m_walls;
    mutable std::unique_ptr<QPicture> m_picture;
};

using ReportArtPtr = std::shared_ptr<const ReportArt>;
