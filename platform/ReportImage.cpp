/*
 * Reads a picture into a control and later turns it into one image item, placed by the same
 * stretch flag and box size that govern the reading.
 */
#include "ReportImage.h"
#include "CorvaneError.h"
#include "Paths.h"
#include "ReportLayoutContext.h"
#include "ReportUnits.h"
#include <QImageReader>

void ReportImage::loadPicture(const QString& path) {
    const QString hostPath = Paths::host(path);
    QImageReader reader(hostPath);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (stretch && full.isValid()) {
        const QSize need(qCeil(width * PrintDpi / ReportUnits::DesignDpi),
                         qCeil(height * PrintDpi / ReportUnits::DesignDpi));
        // Each side is capped alone: 4000 x 3000 with a need of 1200 x 3500 is read as 1200 x
        // 3000. The proportions may change because a stretched picture fills its box anyway.
        if (need.width() > 0 && need.height() > 0 && (full.width() > need.width() || full.height() > need.height()))
            reader.setScaledSize(full.boundedTo(need));
    }
    QImage img = reader.read();
    if (img.isNull())
        throw CorvaneError(QStringLiteral("Cannot read the picture \"%1\": %2").arg(hostPath, reader.errorString()),
                           hostPath);
    // Reached only after a good read, so a failure leaves the former picture in place.
    picture = std::move(img);
}

void ReportImage::layout(ReportLayoutContext& ctx, QPointF origin) const {
    if (picture.isNull())
        return;
    const QRectF box(origin.x() + left, origin.y() + top, width, height);
    ReportItem it;
    it.kind = ReportItem::Kind::Image;
    it.control = name;
    it.image = picture;
    if (stretch) {
        it.rect = box;
    } else {
        const QSizeF natural = picture.size();
        // When centred, a picture 140 wide in a box of 100 starts 20 left of it, and clip cuts
        // both sides.
        QPointF at = box.topLeft();
        if (center)
            at = box.center() - QPointF(natural.width() / 2, natural.height() / 2);
        it.rect = QRectF(at, natural);
        it.clip = box;
    }
    ctx.add(std::move(it));
}
