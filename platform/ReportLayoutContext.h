#pragma once
#include "ReportFont.h"
#include "ReportFrame.h"
#include "ReportControl.h"
#include "ReportItem.h"
#include <QDateTime>
#include <QPointF>
#include <functional>
#include <vector>

class ReportLabel;

// What a control sees while it is laid out: where its items go and the values of the moment.
class ReportLayoutContext {
public:
    std::vector<ReportItem>* items = nullptr;
    ReportFont reportFont;  // taken by controls without a font of their own
    QDateTime printedAt;    // date and time of printing, one value for the whole report
    int pageNumber = 1;     // 1-based
    int detailNumber = 0;   // records printed so far, this one included
    int detailCount = -1;   // records of the whole report; -1 while not yet known
    // Called for a label that needs a value known only at the end (the record count).
    std::function<void(const ReportLabel&, QPointF)> defer;

    void add(ReportItem item) { items->push_back(std::move(item)); }
    // Returns the item, or nullptr when nothing is filled; valid until the next item is added.
    ReportItem* addFill(const QString& control, const QRectF& rect, TColor brush);
    // One line of text in box (only its left, right and top are used), aligned as asked; a line break
    // or tab in it prints as a blank. Returns the item, or nullptr for an empty text; valid until the
    // next item is added.
    ReportItem* addTextLine(const QString& control, const QString& text, const ReportFont& font, const QRectF& box,
                            ReportAlignment alignment, const QRectF& clip);
    // The same for a text that may be fitted to its room (ReportFit): anchored as align says, never
    // leaving room when that is not null. Returns the item as addTextLine does.
    ReportItem* addFittingLine(const QString& control, const QString& text, const ReportFont& font,
                               const QRectF& box, ReportAlignment alignment, ReportAlignment anchoredAs,
                               const QRectF& clip, const QRectF& room);
    void addFrame(const QString& control, const QRectF& rect, const ReportFrame& frame);
};
