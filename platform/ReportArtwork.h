#pragma once
#include "ReportArt.h"
#include "ReportControl.h"

// Art in its frame, stretched to it. With no art set it prints nothing.
class ReportArtwork : public ReportControl {
public:
    ReportArtwork(const QString& name, double left, double top, double width, double height)
        : ReportControl(name, left, top, width, height) {}

    ReportArtPtr art;

    void layout(ReportLayoutContext& ctx, QPointF origin) const override;
};
