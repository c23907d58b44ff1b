#pragma once
#include "ReportControl.h"
#include <QImage>

// A picture in its box. stretch: drawn scaled to the whole box, whatever its proportions. Otherwise
// at its own size (one picture pixel per design pixel), from the box's top-left corner or, with
// center, centred in the box; cut at the box's edges.
class ReportImage : public ReportControl {
public:
    ReportImage(const QString& name, double left, double top, double width, double height)
        : ReportControl(name, left, top, width, height) {}

    bool stretch = true;
    bool center = false;
    QImage picture;

    // Reads a picture file, a Windows or host path (kind from its contents: JPEG, PNG, GIF, BMP...).
    // A stretched picture larger than the box needs for printing is read scaled down, so large
    // photographs stay cheap. Set stretch and the size first. Throws CorvaneError naming the file when
    // it cannot be read.
    void loadPicture(const QString& path);
    void clear() { picture = QImage(); }

    void layout(ReportLayoutContext& ctx, QPointF origin) const override;

    // Pixels per inch at which stretched pictures are kept: enough for print.
    static constexpr double PrintDpi = 300.0;
};
