#pragma once
#include "ReportCanvas.h"
#include "ReportDocument.h"

class QPainter;
class Report;

// The one renderer: draws laid-out pages on a canvas. Preview, printer, PDF, PNG and the test recorder
// all go through here.
namespace ReportRenderer {

// Every page of doc, in order.
void render(const ReportDocument& doc, ReportCanvas& canvas);
// One page on a painter whose device has dpi pixels per inch (the page's top-left corner at the
// painter's origin).
void renderPage(const ReportPage& page, QPainter& painter, double dpi);
// Lays the report out and draws its first page on painter (a one-page report, as most layouts are).
void render(const Report& report, QPainter& painter, double dpi);

} // namespace ReportRenderer
