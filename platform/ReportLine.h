#pragma once
#include "ReportControl.h"
#include "TColor.h"

// A rule between two points given from the band's top-left corner, the pen centred on it.
class ReportLine : public ReportControl {
public:
    ReportLine(const QString& name, QPointF from, QPointF to)
        : ReportControl(name, qMin(from.x(), to.x()), qMin(from.y(), to.y()), qAbs(to.x() - from.x()),
                        qAbs(to.y() - from.y())),
          from(from), to(to) {}

    QPointF from, to;
    TColor pen = clBlack;
    double penWidth = 1; // design pixels

    void layout(ReportLayoutContext& ctx, QPointF origin) const override;
};
