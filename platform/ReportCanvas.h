#pragma once
#include "ReportItem.h"
#include <QSizeF>

// Where the renderer draws a laid-out report: a painter (screen, printer, PDF, PNG) or the recorder
// used by tests. Pages come one after the other: beginPage, the page's items in order, endPage.
class ReportCanvas {
public:
    virtual ~ReportCanvas() = default;
    virtual void beginPage(int pageIndex, const QSizeF& size, bool landscape) = 0;
    virtual void draw(const ReportItem& item) = 0;
    virtual void endPage() {}
};
