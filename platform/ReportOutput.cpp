#include "ReportOutput.h"
#include "CorvaneError.h"
#include "Dialogs.h"
#include "Report.h"
#include "ReportFiles.h"
#include "ReportLayout.h"
#include "ReportPreview.h"
#include "ReportRenderer.h"
#include "PrinterSettings.h"
#include "ReportUnits.h"
#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

ReportOutput::Hook& printHook() {
    static ReportOutput::Hook h;
    return h;
}

ReportOutput::Hook& previewHook() {
    static ReportOutput::Hook h;
    return h;
}

QPageLayout layoutOf(const ReportPage& page) {
    QSizeF mm(ReportUnits::toMm(page.size.width()), ReportUnits::toMm(page.size.height()));
    if (page.landscape)
        mm.transpose();
    return QPageLayout(QPageSize(mm, QPageSize::Millimeter),
                       page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

[[noreturn]] void notPrinted(const ReportDocument& doc, const QString& cause) {
    throw CorvaneError(QStringLiteral("\"%1\" was not printed: %2").arg(doc.title, cause), doc.title);
}

void printOn(QPrinter& printer, const ReportDocument& doc) {
    printer.setDocName(doc.title);
    printer.setFullPage(true);
    printer.setPageLayout(layoutOf(doc.pages.front()));
    QPainter painter;
    if (!painter.begin(&printer))
        notPrinted(doc, QStringLiteral("the printer %1 could not start the job").arg(printer.printerName()));
    const double dpi = printer.resolution();
    for (int i = 0; i < doc.pageCount(); ++i) {
        if (i > 0) {
            printer.setPageLayout(layoutOf(doc.pages[size_t(i)]));
            if (!printer.newPage())
                notPrinted(doc, QStringLiteral("the printer %1 refused a page").arg(printer.printerName()));
        }
        ReportRenderer::renderPage(doc.pages[size_t(i)], painter, dpi);
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        notPrinted(doc, QStringLiteral("the printer %1 reported an error").arg(printer.printerName()));
}

// One job: to the test hook, to the CORVANE_PRINT_TO folder, or to a printer (the chosen one, or the
// default printer when chosen is null).
void sendJob(const ReportDocument& doc, QPrinter* chosen) {
    if (doc.pageCount() == 0)
        return;
    if (printHook()) {
        printHook()(doc);
        return;
    }
    const QString folder = ReportOutput::printToFolder();
    if (!folder.isEmpty()) {
        if (!QDir().mkpath(folder))
            notPrinted(doc, QStringLiteral("the folder %1 cannot be made").arg(folder));
        ReportFiles::writeNumberedPdf({&doc}, folder);
        return;
    }
    if (QPrinterInfo::availablePrinters().isEmpty())
        notPrinted(doc, QStringLiteral("no printer is installed"));
    if (chosen) {
        printOn(*chosen, doc);
        return;
    }
    const QPrinterInfo def = QPrinterInfo::defaultPrinter();
    if (def.isNull())
        notPrinted(doc, QStringLiteral("no default printer is set"));
    QPrinter printer(def, QPrinter::HighResolution);
    printOn(printer, doc);
}

} // namespace

namespace ReportOutput {

QString printToFolder() { return qEnvironmentVariable("CORVANE_PRINT_TO"); }

void preview(const Report& report) { preview(ReportLayout::run(report)); }

void preview(const ReportDocument& doc) {
    if (previewHook()) {
        previewHook()(doc);
        return;
    }
    ReportPreview window(doc);
    window.exec();
}

bool print(const Report& report) {
    if (!Dialogs::instance().printerSetup(report.printerKey))
        return false;
    sendJob(ReportLayout::run(report), &PrinterSettings::printer(report.printerKey));
    return true;
}

bool print(const ReportDocument& doc) {
    if (!Dialogs::instance().printerSetup(doc.printerKey))
        return false;
    sendJob(doc, &PrinterSettings::printer(doc.printerKey));
    return true;
}

void printDirect(const Report& report) { sendJob(ReportLayout::run(report), nullptr); }

void printDirect(const ReportDocument& doc) { sendJob(doc, nullptr); }

void exportPdf(const std::vector<const Report*>& reports, const QString& hostPath) {
    std::vector<ReportDocument> docs;
    docs.reserve(reports.size());
    for (const Report* r : reports)
        docs.push_back(ReportLayout::run(*r));
    std::vector<const ReportDocument*> ptrs;
    for (const auto& d : docs)
        ptrs.push_back(&d);
    ReportFiles::writePdf(ptrs, hostPath);
}

Hook setPrintHook(Hook hook) {
    Hook old = std::move(printHook());
    printHook() = std::move(hook);
    return old;
}

Hook setPreviewHook(Hook hook) {
    Hook old = std::move(previewHook());
    previewHook() = std::move(hook);
    return old;
}

} // namespace ReportOutput
