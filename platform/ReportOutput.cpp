#include "ReportOutput.h"
#include "CorvaneError.h"
#include "Dialogs.h"
#include "Report.h"
#include "ReportFiles.h"
#include "ReportLayout.h"
#include "PrintSystem.h"
#include "PrinterSettings.h"
#include "ReportUnits.h"
#include <QDir>
#include <QPageSize>
#include <QBuffer>
#include <cmath>

namespace {

ReportOutput::Hook& printHook() {
    static ReportOutput::Hook h;
    return h;
}

ReportOutput::Hook& previewHook() {
    static ReportOutput::Hook h;
    return h;
}

[[noreturn]] void notPrinted(const ReportDocument& doc, const QString& cause) {
    throw CorvaneError(QStringLiteral("\"%1\" was not printed: %2").arg(doc.title, cause), doc.title);
}

// The kept printer choice of a report: its own key, or its title when it has none, so that no two
// reports share a choice by accident.
QString keyOf(const QString& printerKey, const QString& title) { return printerKey.isEmpty() ? title : printerKey; }

// A page's paper upright, in millimetres.
QSizeF portraitMm(const ReportPage& page) {
    QSizeF mm(ReportUnits::toMm(page.size.width()), ReportUnits::toMm(page.size.height()));
    return page.landscape ? mm.transposed() : mm;
}

bool samePaper(QSizeF a, QSizeF b) {
    return std::abs(a.width() - b.width()) < 0.5 && std::abs(a.height() - b.height()) < 0.5;
}

// The name the print system knows a paper by: the standard size it is ("A4"), else its measures.
QString mediaName(QSizeF portrait) {
    const QPageSize size(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    if (size.id() != QPageSize::Custom)
        return size.key();
    return QStringLiteral("Custom.%1x%2mm").arg(portrait.width(), 0, 'f', 1).arg(portrait.height(), 0, 'f', 1);
}

// The pages of the range chosen; a range wholly past the document prints nothing and says so.
ReportDocument chosenPages(const ReportDocument& doc, const PrinterChoice& choice) {
    if (choice.fromPage <= 0)
        return doc;
    const int last = std::max(choice.fromPage, choice.toPage);
    if (choice.fromPage > doc.pageCount())
        notPrinted(doc, QStringLiteral("it has %1 page(s), none of them in the pages %2 to %3 chosen in the printer set-up.")
                            .arg(doc.pageCount())
                            .arg(choice.fromPage)
                            .arg(last));
    ReportDocument out;
    out.title = doc.title;
    out.printerKey = doc.printerKey;
    for (int i = choice.fromPage; i <= std::min(last, doc.pageCount()); ++i)
        out.pages.push_back(doc.pages[size_t(i - 1)]);
    return out;
}

// The document as a PDF file (the PDF folder's very pages, whole, at their own origin whatever the
// printer's margins) handed to the print system as one job with the paper, orientation, copies and
// pages chosen; the job is checked in the print system's own state once it is sent.
void printOn(const ReportDocument& doc, const PrinterChoice& choice) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    ReportFiles::writePdf({&doc}, pdf, doc.title);
    const ReportPage& first = doc.pages.front();
    PrintSystem::JobOptions options;
    options.media = mediaName(choice.paperSet() ? choice.paperMm : portraitMm(first));
    options.landscape = choice.paperSet() ? choice.landscape : first.landscape;
    options.copies = std::max(1, choice.copies);
    options.fromPage = choice.fromPage;
    options.toPage = choice.toPage;
    PrintSystem::send(choice.printer, doc.title, pdf.data(), options);
}

// One job: to the test hook, to the CORVANE_PRINT_TO folder, to the file chosen in the set-up
// dialog, or to a printer (the chosen one, or the default printer when none was chosen).
void sendJob(const ReportDocument& doc, const PrinterChoice& choice) {
    if (doc.pageCount() == 0)
        return;
    const ReportDocument pages = chosenPages(doc, choice);
    if (printHook()) {
        printHook()(pages);
        return;
    }
    const QString folder = ReportOutput::printToFolder();
    if (!folder.isEmpty()) {
        if (!QDir().mkpath(folder))
            notPrinted(doc, QStringLiteral("the folder %1 cannot be made").arg(folder));
        ReportFiles::writeNumberedPdf({&pages}, folder);
        return;
    }
    if (!choice.file.isEmpty()) {
        ReportFiles::writePdf({&pages}, choice.file);
        return;
    }
    printOn(doc, choice);
}

// Lays the report out on the paper and in the orientation chosen in its set-up dialog, as the
// report's own page settings would be: a list flows onto the chosen paper, a form keeps its places.
ReportDocument layOutFor(const Report& report, const PrinterChoice& choice) {
    if (!choice.paperSet() || (samePaper(choice.paperMm, report.paperMm) && choice.landscape == report.landscape))
        return ReportLayout::run(report);
    // The report is the caller's for the length of the call; its page settings are back on return.
    auto& r = const_cast<Report&>(report);
    struct Restore {
        Report& r;
        QSizeF paper;
        bool landscape;
        ~Restore() {
            r.paperMm = paper;
            r.landscape = landscape;
        }
    } restore{r, r.paperMm, r.landscape};
    r.paperMm = choice.paperMm;
    r.landscape = choice.landscape;
    return ReportLayout::run(r);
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
    Dialogs::instance().preview(doc);
}

bool print(const Report& report) {
    const QString key = keyOf(report.printerKey, report.title);
    PrinterSettings::offer(key, report.title, report.paperMm, report.landscape);
    if (!Dialogs::instance().printerSetup(key))
        return false;
    const PrinterChoice choice = PrinterSettings::choice(key);
    sendJob(layOutFor(report, choice), choice);
    return true;
}

bool print(const ReportDocument& doc) {
    const QString key = keyOf(doc.printerKey, doc.title);
    if (!doc.pages.empty())
        PrinterSettings::offer(key, doc.title, portraitMm(doc.pages.front()), doc.pages.front().landscape);
    if (!Dialogs::instance().printerSetup(key))
        return false;
    sendJob(doc, PrinterSettings::choice(key));
    return true;
}

void printDirect(const Report& report) { sendJob(ReportLayout::run(report), {}); }

void printDirect(const ReportDocument& doc) { sendJob(doc, {}); }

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
