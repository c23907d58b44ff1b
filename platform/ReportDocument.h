#pragma once
#include "ReportItem.h"
#include <QSizeF>
#include <QString>
#include <vector>

// A report laid out into pages: what every output (preview, printer, PDF, PNG, recorder) draws.
struct ReportPage {
    QSizeF size; // design pixels: the paper in the report's orientation
    bool landscape = false;
    std::vector<ReportItem> items;
};

struct ReportDocument {
    QString title; // the print job's name
    QString printerKey; // Report::printerKey
    std::vector<ReportPage> pages;

    int pageCount() const { return int(pages.size()); }
};
