#pragma once
#include "TColor.h"

// The lines a control or band draws along its edges, each inside the edge.
struct ReportFrame {
    bool left = false, top = false, right = false, bottom = false;
    TColor color = clBlack;
    double width = 1; // design pixels

    static ReportFrame all(TColor color = clBlack, double width = 1) {
        return ReportFrame{true, true, true, true, color, width};
    }
    bool any() const { return left || top || right || bottom; }
};
