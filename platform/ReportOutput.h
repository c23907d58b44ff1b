#pragma once
#include "ReportDocument.h"
#include <QString>
#include <functional>
#include <vector>

class Report;

// The outputs of a report: preview window, printer (after the printer set-up dialog, or straight to
// the default printer), PDF file. Each lays the report out once (ReportLayout) and draws it with the
// one renderer. Failures throw CorvaneError naming the cause; nothing is ever reported as printed
// when it was not.
//
// When the environment variable CORVANE_PRINT_TO names a folder, every print job becomes the next
// numbered PDF file there ("0001.pdf", "0002.pdf", ...) instead of going to a printer: how the tests
// and a machine without a printer print. The printer set-up dialog is still asked first.
namespace ReportOutput {

// Shows the laid-out report in the preview window (Dialogs::preview), modally; the window can print it.
// True when it was printed from the window.
bool preview(const Report& report);
bool preview(const ReportDocument& doc);

// The printer set-up dialog (Dialogs::printerSetup), then one print job on the printer chosen there.
// Cancel prints nothing and returns false; true once the job is handed over. A report with no page
// (bound to no record, not printed when empty) prints nothing.
bool print(const Report& report);
bool print(const ReportDocument& doc);

// One print job on the default printer, without a dialog.
void printDirect(const Report& report);
void printDirect(const ReportDocument& doc);

// One PDF file holding the reports in order (written beside its name, then renamed into place).
void exportPdf(const std::vector<const Report*>& reports, const QString& hostPath);

// The folder of CORVANE_PRINT_TO, or empty.
QString printToFolder();

// Hooks for tests: while one is set, every print job (after its dialog) or every preview goes to it
// instead of a printer, the CORVANE_PRINT_TO folder or the window. nullptr restores; each returns
// the hook it replaced.
using Hook = std::function<void(const ReportDocument&)>;
Hook setPrintHook(Hook hook);
Hook setPreviewHook(Hook hook);

} // namespace ReportOutput
