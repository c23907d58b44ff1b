#pragma once
#include <QPointF>
#include <QRectF>
#include <QString>

class ReportLayoutContext;

enum class ReportAlignment { Left, Right, Center };

// A control on a band (or on the page): position and size in design pixels from the band's top-left
// corner. Controls print in the order they were added, later over earlier; a disabled one never prints.
class ReportControl {
public:
    ReportControl(const QString& name, double left, double top, double width, double height)
        : name(name), left(left), top(top), width(width), height(height) {}
    virtual ~ReportControl() = default;
    ReportControl(const ReportControl&) = delete;
    ReportControl& operator=(const ReportControl&) = delete;

    QString name;
    double left, top, width, height;
    bool enabled = true;

    QRectF bounds() const { return QRectF(left, top, width, height); }
    // Adds the items that draw the control, the top-left corner of its band at origin.
    virtual void layout(ReportLayoutContext& ctx, QPointF origin) const = 0;
};
