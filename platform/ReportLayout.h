#pragma once
#include "ReportDocument.h"

class Report;

// Lays a report out into pages of items: prints its bands in order (page header, title on the first
// page, column header, then group headers and details per record, summary, page footer at the foot of
// every page, the page's own controls last), running each band's beforePrint and moving the records.
// The date and time of printing are Clock::now() at the start.
namespace ReportLayout {

// notWhole, when given, counts the texts the fit rule could not print whole in their rooms.
ReportDocument run(const Report& report, int* notWhole = nullptr);

} // namespace ReportLayout
