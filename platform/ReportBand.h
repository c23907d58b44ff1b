#pragma once
#include "ReportControl.h"
#include "ReportFrame.h"
#include "TColor.h"
#include <QPointF>
#include <functional>
#include <memory>
#include <vector>

class ReportImage;
class ReportLabel;
class ReportLine;
class ReportMemo;
class ReportShape;

enum class ReportBandType {
    Title,        // once, at the top of the first page (below the page header)
    PageHeader,   // at the top of every page
    ColumnHeader, // below the page header (and the title) on every page
    Detail,       // once when the report is not bound to records; else once per record
    GroupHeader,  // before a record whose groupKey differs from the previous record's
    Summary,      // once, after the last record
    PageFooter,   // at the foot of every page, its bottom on the bottom margin
};

// A horizontal strip of the printable area, as wide as the area (a detail band in a report of several
// columns is as wide as one column). Its area is filled with color (clNone: not filled), then its
// enabled controls print in their order, then its frame.
class ReportBand {
public:
    ReportBand(ReportBandType type, double height, const QString& name = {})
        : name(name), type(type), height(height) {}
    ReportBand(const ReportBand&) = delete;
    ReportBand& operator=(const ReportBand&) = delete;

    QString name;
    ReportBandType type;
    double height; // design pixels
    TColor color = clWhite;
    ReportFrame frame;
    bool enabled = true;
    bool forceNewPage = false; // start a new page before the band (unless the page holds nothing yet)
    // Run each time before the band prints: fills the band's labels from the current record.
    std::function<void()> beforePrint;
    // GroupHeader: the key of the current record.
    std::function<QString()> groupKey;

    // Controls in print order; the band owns them.
    const std::vector<std::unique_ptr<ReportControl>>& controls() const { return m_controls; }
    template <class T> T& add(std::unique_ptr<T> control) {
        T& ref = *control;
        m_controls.push_back(std::move(control));
        return ref;
    }
    // Positions and sizes in design pixels from the band's top-left corner (ReportUnits::mm converts).
    ReportLabel& addLabel(const QString& name, double left, double top, const QString& caption = {});
    ReportMemo& addMemo(const QString& name, double left, double top, double width, double height);
    ReportShape& addRectangle(const QString& name, double left, double top, double width, double height);
    ReportLine& addLine(const QString& name, QPointF from, QPointF to);
    ReportImage& addImage(const QString& name, double left, double top, double width, double height);

    ReportControl* find(const QString& controlName) const;

private:
    std::vector<std::unique_ptr<ReportControl>> m_controls;
};
