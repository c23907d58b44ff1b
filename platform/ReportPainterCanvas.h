#pragma once
#include "ReportCanvas.h"

class QPainter;

// Draws items on a painter whose device has dpi pixels per inch. Text is drawn from fonts sized in
// the design scale (ReportFont::FontScale) so that every resolution shows the layout as measured.
// System colours print as on paper: window white, window text black.
class ReportPainterCanvas : public ReportCanvas {
public:
    ReportPainterCanvas(QPainter& painter, double dpi);

    void beginPage(int pageIndex, const QSizeF& size, bool landscape) override;
    void draw(const ReportItem& item) override;

    static QColor printColor(TColor c);

private:
    QPainter& m_p;
    double m_k; // device pixels per design pixel
};
