/*
 * Creates a band's standard controls and finds them by name. Each method here that adds one passes
 * it to the add template, which appends it, so call order is print order; the returned reference
 * stays valid as the list grows, since the list holds pointers.
 */
#include "ReportBand.h"
#include "ReportImage.h"
#include "ReportLabel.h"
#include "ReportLine.h"
#include "ReportMemo.h"
#include "ReportShape.h"

ReportLabel& ReportBand::addLabel(const QString& n, double left, double top, const QString& caption) {
    return add(std::make_unique<ReportLabel>(n, left, top, caption));
}

ReportMemo& ReportBand::addMemo(const QString& n, double left, double top, double width, double height) {
    return add(std::make_unique<ReportMemo>(n, left, top, width, height));
}

ReportShape& ReportBand::addRectangle(const QString& n, double left, double top, double width, double height) {
    return add(std::make_unique<ReportShape>(n, left, top, width, height));
}

ReportLine& ReportBand::addLine(const QString& n, QPointF from, QPointF to) {
    return add(std::make_unique<ReportLine>(n, from, to));
}

ReportImage& ReportBand::addImage(const QString& n, double left, double top, double width, double height) {
    return add(std::make_unique<ReportImage>(n, left, top, width, height));
}

// Of two controls with the same name the first added wins, which Report::find matches in its
// index.
ReportControl* ReportBand::find(const QString& controlName) const {
    for (const auto& c : m_controls)
        if (c->name.compare(controlName, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}
