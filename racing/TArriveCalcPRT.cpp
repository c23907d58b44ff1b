/*
 * Builds a landscape report from the item list of ArrivalPageLayout, then swaps in texts and
 * prints it. The constructor places rules and labels in the title band under their item names;
 * Fill later finds the labels by those names, and Print sends the report out. Fill has to run
 * before Print, or the page carries the texts of the layout or of the previous run.
 */
#include "TArriveCalcPRT.h"
#include "ArrivalPageLayout.h"
#include "ArrivalTimes.h"
#include "ReportLabel.h"
#include "ReportLine.h"
#include "ReportOutput.h"
#include "ReportTextMetrics.h"
#include "ReportUnits.h"
#include <QHash>
#include <algorithm>

using ReportUnits::mm;
namespace L = ArrivalPageLayout;

TArriveCalcPRT::TArriveCalcPRT(QWidget* parent)
    : TForm(parent), m_report(QStringLiteral("Arrival Time Estimates")) {
    m_report.landscape = true;
    m_report.setMarginsMm(L::MarginMm);
    ReportBand& title =
        m_report.addBand(ReportBandType::Title, mm(L::TitleBandMm), QStringLiteral("TitleBand"));
    m_report.addBand(ReportBandType::PageFooter, mm(L::FooterBandMm), QStringLiteral("PageFooterBand"));

    // Right-aligned captions share the right edge their column's widest caption gives.
    QHash<double, double> columnWidth;
    // A first pass, because a caption's width depends on items that may come later in the list.
    // Items form a column when their left values are exactly equal.
    for (const L::Item& it : L::Items())
        if (it.rightAligned) {
            const double w = ReportTextMetrics::width(ReportFont::arial(it.pointSize, it.bold), it.text);
            columnWidth[it.left] = std::max(columnWidth.value(it.left), w);
        }

    for (const L::Item& it : L::Items()) {
        if (it.kind == L::Kind::Rule) {
            // A rule is horizontal: with left 10 and width 50 it runs from 10 mm to 60 mm at the
            // height of top.
            ReportLine& line = title.addLine(it.name, QPointF(mm(it.left), mm(it.top)),
                                             QPointF(mm(it.left + it.width), mm(it.top)));
            line.penWidth = mm(it.thickness);
            continue;
        }
        ReportLabel& label = title.addLabel(it.name, mm(it.left), mm(it.top), it.text);
        label.setFont(ReportFont::arial(it.pointSize, it.bold));
        label.font.color = clBlack;
        if (it.rightAligned) {
            label.width = columnWidth.value(it.left);
            label.setAlignment(ReportAlignment::Right);
        }
        if (it.kind == L::Kind::PrintedAt)
            label.sysData = ReportSysData::DateTime;
    }
}

TArriveCalcPRT::~TArriveCalcPRT() = default;

void TArriveCalcPRT::Fill(const QStringList& arrivals, const QString& distance, const QString& release) {
    // The names Arrival1, Arrival2 and so on must match item names in ArrivalPageLayout.
    for (int k = 1; k <= ArrivalTimes::VelocityCount; ++k)
        m_report.control<ReportLabel>(QStringLiteral("Arrival%1").arg(k)).caption = arrivals.value(k - 1);
    m_report.control<ReportLabel>(QStringLiteral("DistanceValue")).caption = distance;
    m_report.control<ReportLabel>(QStringLiteral("ReleaseValue")).caption = release;
}

bool TArriveCalcPRT::Print() {
    return ReportOutput::print(m_report);
}
