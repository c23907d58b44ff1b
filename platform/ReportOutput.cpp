#include "ReportOutput.h"
#include "CorvaneError.h"
#include "Dialogs.h"
#include "PrintSystem.h"
#include "PrinterSettings.h"
#include "Report.h"
#include "ReportFiles.h"
#include "ReportLayout.h"
#include "ReportPainterCanvas.h"
#include "ReportUnits.h"
#include <QBuffer>
#include <QDir>
#include <QPageSize>
#include <QPolygonF>
#include <algorithm>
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

// The pages of the range chosen, last first when so chosen; a range wholly past the document prints
// nothing and says so.
ReportDocument chosenPages(const ReportDocument& doc, const PrinterChoice& choice) {
    if (choice.fromPage <= 0 && !choice.reverse)
        return doc;
    ReportDocument out;
    out.title = doc.title;
    out.printerKey = doc.printerKey;
    if (choice.fromPage <= 0) {
        out.pages = doc.pages;
    } else {
        const int last = std::max(choice.fromPage, choice.toPage);
        if (choice.fromPage > doc.pageCount())
            notPrinted(
                doc,
                QStringLiteral(
                    "it has %1 page(s), none of them in the pages %2 to %3 chosen in the printer set-up.")
                    .arg(doc.pageCount())
                    .arg(choice.fromPage)
                    .arg(last));
        for (int i = choice.fromPage; i <= std::min(last, doc.pageCount()); ++i)
            out.pages.push_back(doc.pages[size_t(i - 1)]);
    }
    if (choice.reverse)
        std::reverse(out.pages.begin(), out.pages.end());
    return out;
}

// The box of what a page puts on paper (design pixels): white and empty items put nothing.
QRectF inkOf(const ReportPage& page) {
    QRectF ink;
    auto add = [&ink](QRectF r, const QRectF& clip = {}) {
        if (!clip.isNull())
            r = r.intersected(clip);
        if (r.width() > 0 || r.height() > 0)
            ink = ink.isNull() ? r : ink.united(r);
    };
    auto seen = [](TColor c) {
        return c != clNone && ReportPainterCanvas::printColor(c) != QColor(Qt::white);
    };
    for (const ReportItem& it : page.items) {
        switch (it.kind) {
        case ReportItem::Kind::Fill:
            if (seen(it.brush))
                add(it.rect);
            break;
        case ReportItem::Kind::Rect:
            if (seen(it.brush) || (seen(it.pen) && it.penWidth > 0))
                add(it.rect);
            break;
        case ReportItem::Kind::Line:
            // Flat ends: half a pen across the line, nothing past its ends.
            if (seen(it.pen) && it.penWidth > 0) {
                const QPointF along = it.p2 - it.p1;
                const double length = std::hypot(along.x(), along.y());
                if (length > 0) {
                    const QPointF across = QPointF(-along.y(), along.x()) * (it.penWidth / 2 / length);
                    add(QPolygonF({it.p1 + across, it.p1 - across, it.p2 + across, it.p2 - across}).boundingRect());
                }
            }
            break;
        case ReportItem::Kind::Text:
            if (!it.text.trimmed().isEmpty() && seen(it.font.color))
                add(it.rect, it.clip);
            break;
        case ReportItem::Kind::Image:
            add(it.rect, it.clip);
            break;
        case ReportItem::Kind::Art:
            // What the picture draws, stretched as it is into its frame, which clips it.
            if (it.art && !it.art->size().isEmpty()) {
                const QRectF drawn = it.art->drawnRect();
                const double sx = it.rect.width() / it.art->size().width(),
                             sy = it.rect.height() / it.art->size().height();
                if (!drawn.isNull())
                    add(QRectF(it.rect.x() + drawn.x() * sx, it.rect.y() + drawn.y() * sy, drawn.width() * sx,
                               drawn.height() * sy),
                        it.rect);
            }
            break;
        }
    }
    return ink;
}

// Pages put on a sheet of paperMm (upright) lying as landscape says, of which the printer cannot print
// on marginsMm. A page whose ink lies in the printable area prints as it is; one whose ink is larger
// than that area is scaled down, just enough, and its ink centred there; one that only crosses an
// edge moves just enough to clear it. Which way a driver turns a landscape sheet is its own: such a
// sheet keeps the wider of the two margins on either side.
ReportFiles::Placing placedOn(QSizeF paperMm, bool landscape, QMarginsF marginsMm) {
    QMarginsF m = marginsMm;
    QSizeF sheetMm = paperMm;
    if (landscape) {
        const double across = std::max(m.top(), m.bottom()), along = std::max(m.left(), m.right());
        m = QMarginsF(across, along, across, along);
        sheetMm.transpose();
    }
    const QSizeF sheet(ReportUnits::mm(sheetMm.width()), ReportUnits::mm(sheetMm.height()));
    const QRectF printable =
        QRectF(QPointF(), sheet)
            .marginsRemoved(QMarginsF(ReportUnits::mm(m.left()), ReportUnits::mm(m.top()),
                                      ReportUnits::mm(m.right()), ReportUnits::mm(m.bottom())));
    return [=](const ReportPage& page) {
        ReportFiles::Placement p{sheet, landscape};
        const QRectF ink = inkOf(page);
        constexpr double slack = 0.01;
        if (ink.isNull() || printable.adjusted(-slack, -slack, slack, slack).contains(ink) ||
            printable.isEmpty())
            return p;
        const double scale =
            std::min({1.0, printable.width() / ink.width(), printable.height() / ink.height()});
        if (scale < 1 - 1e-9) {
            p.scale = scale;
            p.offset = printable.center() - ink.center() * scale;
            return p;
        }
        auto clear = [](double from, double to, double low, double high) {
            return from < low ? low - from : to > high ? high - to : 0.0;
        };
        p.offset = QPointF(clear(ink.left(), ink.right(), printable.left(), printable.right()),
                           clear(ink.top(), ink.bottom(), printable.top(), printable.bottom()));
        return p;
    };
}

// The print system's names of the further choices of the set-up dialog.
std::vector<PrintSystem::Option> furtherOptions(const PrinterChoice& choice) {
    std::vector<PrintSystem::Option> o;
    if (!choice.sides.isEmpty())
        o.emplace_back(QStringLiteral("sides"), choice.sides);
    if (!choice.pageSet.isEmpty())
        o.emplace_back(QStringLiteral("page-set"), choice.pageSet);
    if (choice.reverse)
        o.emplace_back(QStringLiteral("outputorder"), QStringLiteral("reverse"));
    if (choice.copies > 1)
        o.emplace_back(QStringLiteral("collate"),
                       choice.collate ? QStringLiteral("true") : QStringLiteral("false"));
    // One page per sheet chosen in the dialog is said too: the printer's saved options may say more.
    if (choice.pagesPerSheet > 0)
        o.emplace_back(QStringLiteral("number-up"), QString::number(choice.pagesPerSheet));
    if (choice.pagesPerSheet > 1 && !choice.sheetLayout.isEmpty())
        o.emplace_back(QStringLiteral("number-up-layout"), choice.sheetLayout);
    for (const auto& option : choice.driverOptions)
        o.push_back(option);
    return o;
}

// The document as a PDF file (the PDF folder's very pages, at their own origin, unless their ink
// would leave the paper or the printer's printable area) handed to the print system as one job with
// the paper, orientation, copies, pages and further choices made; the job is checked in the print
// system's own state once it is sent.
void printOn(const ReportDocument& doc, const PrinterChoice& choice) {
    PrintSystem::Printer printer(choice.printer);
    const ReportPage& first = doc.pages.front();
    // The paper chosen, else the form's own; a paper the printer lacks gives way to its default.
    const PrintSystem::Paper paper = printer.paperFor(choice.paperSet() ? choice.paperMm : portraitMm(first));
    const bool landscape = choice.paperSet() ? choice.landscape : first.landscape;
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    ReportFiles::writePdf({&doc}, pdf, doc.title, placedOn(paper.sizeMm, landscape, paper.marginsMm));
    PrintSystem::JobOptions options;
    options.media = mediaName(paper.sizeMm);
    options.landscape = landscape;
    options.copies = std::max(1, choice.copies);
    options.fromPage = choice.fromPage;
    options.toPage = choice.toPage;
    options.more = furtherOptions(choice);
    printer.send(doc.title, pdf.data(), options);
}

// A file holds the pages on their own paper, or on the paper chosen for it when that is another.
ReportFiles::Placing filePlacing(const ReportDocument& doc, const PrinterChoice& choice) {
    if (!choice.paperSet())
        return {};
    const bool other = std::any_of(doc.pages.begin(), doc.pages.end(), [&](const ReportPage& p) {
        return p.landscape != choice.landscape || !samePaper(portraitMm(p), choice.paperMm);
    });
    return other ? placedOn(choice.paperMm, choice.landscape, {}) : ReportFiles::Placing{};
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
        ReportFiles::writeNumberedPdf({&pages}, folder, filePlacing(pages, choice));
        return;
    }
    if (!choice.file.isEmpty()) {
        ReportFiles::writePdf({&pages}, choice.file, filePlacing(pages, choice));
        return;
    }
    printOn(doc, choice);
}

// Lays the report out on the paper and in the orientation chosen in its set-up dialog, as the
// report's own page settings would be: a list flows onto the chosen paper; a form keeps its page,
// which its placement fits onto the paper.
ReportDocument layOutFor(const Report& report, const PrinterChoice& choice) {
    if (report.keepsPage || !choice.paperSet() ||
        (samePaper(choice.paperMm, report.paperMm) && choice.landscape == report.landscape))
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

bool preview(const Report& report) {
    return preview(ReportLayout::run(report));
}

bool preview(const ReportDocument& doc) {
    if (previewHook()) {
        previewHook()(doc);
        return false;
    }
    return Dialogs::instance().preview(doc);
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
