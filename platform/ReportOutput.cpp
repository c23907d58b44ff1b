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

// The name the print system knows a paper by: the standard size it is ("A4"), else the driver's name
// for it where it lists it, else its measures.
QString mediaName(const PrintSystem::Paper& paper) {
    const QSizeF portrait = paper.sizeMm;
    const QPageSize size(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    if (size.id() != QPageSize::Custom)
        return size.key();
    if (!paper.media.isEmpty())
        return paper.media;
    return QStringLiteral("Custom.%1x%2mm").arg(portrait.width(), 0, 'f', 1).arg(portrait.height(), 0, 'f', 1);
}

// A range of pages wholly past the document prints nothing and says so.
void checkRange(const ReportDocument& doc, const PrinterChoice& choice) {
    if (choice.fromPage > doc.pageCount())
        notPrinted(doc,
                   QStringLiteral("it has %1 page(s), none of them in the pages %2 to %3 chosen in the printer set-up.")
                       .arg(doc.pageCount())
                       .arg(choice.fromPage)
                       .arg(std::max(choice.fromPage, choice.toPage)));
}

// The pages of the range chosen, last first when so chosen.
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
        checkRange(doc, choice);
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

// The margins of a sheet whose upright paper has marginsMm, as the sheet lies. Which way a driver
// turns a landscape sheet is its own: such a sheet keeps the wider of two opposite margins on
// either side.
QMarginsF lyingMargins(QMarginsF m, bool landscape) {
    if (!landscape)
        return m;
    const double across = std::max(m.top(), m.bottom()), along = std::max(m.left(), m.right());
    return QMarginsF(across, along, across, along);
}

// A sheet of paperMm (upright) as it lies, in design pixels.
QSizeF sheetOf(QSizeF paperMm, bool landscape) {
    const QSizeF mm = landscape ? paperMm.transposed() : paperMm;
    return QSizeF(ReportUnits::mm(mm.width()), ReportUnits::mm(mm.height()));
}

QMarginsF pixels(QMarginsF mm) {
    return QMarginsF(ReportUnits::mm(mm.left()), ReportUnits::mm(mm.top()), ReportUnits::mm(mm.right()),
                     ReportUnits::mm(mm.bottom()));
}

// Pages put on a sheet of paperMm (upright) lying as landscape says, of which the printer cannot print
// on marginsMm. A page whose ink lies in the printable area prints as it is; one whose ink is larger
// than that area is scaled down, just enough, and its ink centred there; one that only crosses an
// edge moves just enough to clear it.
ReportFiles::Placing placedOn(QSizeF paperMm, bool landscape, QMarginsF marginsMm) {
    const QSizeF sheet = sheetOf(paperMm, landscape);
    const QRectF printable = QRectF(QPointF(), sheet).marginsRemoved(pixels(lyingMargins(marginsMm, landscape)));
    return [=](const ReportPage& page) {
        ReportFiles::Placement p{sheet, landscape, 1, {}};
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

// A report's pages for one job, and where they go on its sheet (none: as the output puts pages).
struct Laid {
    ReportDocument doc;
    ReportFiles::Placing placing;
};

// The report laid out on a page of paperMm (upright) lying as landscape says, within margins (design
// pixels), its controls' places and widths and the space between its columns times across; its own
// settings and places are back on return. The report is the caller's for the length of the call.
ReportDocument reshaped(const Report& report, QSizeF paperMm, bool landscape, QMarginsF margins, double across,
                        int* notWhole) {
    auto& r = const_cast<Report&>(report);
    struct Place {
        ReportControl* control;
        double left, width;
    };
    struct Restore {
        Report& r;
        QSizeF paper;
        bool landscape;
        QMarginsF margins;
        double columnSpace;
        std::vector<Place> places;
        ~Restore() {
            r.paperMm = paper;
            r.landscape = landscape;
            r.margins = margins;
            r.columnSpace = columnSpace;
            for (const Place& p : places) {
                p.control->left = p.left;
                p.control->width = p.width;
            }
        }
    } restore{r, r.paperMm, r.landscape, r.margins, r.columnSpace, {}};
    if (across != 1) {
        auto squeeze = [&](const ReportBand& band) {
            for (const auto& c : band.controls()) {
                restore.places.push_back({c.get(), c->left, c->width});
                c->left *= across;
                c->width *= across;
            }
        };
        for (const auto& band : r.bands())
            squeeze(*band);
        squeeze(r.pageControls());
        r.columnSpace *= across;
    }
    r.paperMm = paperMm;
    r.landscape = landscape;
    r.margins = margins;
    return ReportLayout::run(r, notWhole);
}

// A list on a paper other than its own, of which the printer cannot print on marginsMm: laid out anew
// within the paper's printable area (the report's margins, or the printer's where they are wider),
// its columns where they stand in proportion to that width, its texts fitted to their rooms by the
// one rule (narrower, smaller, cut with the mark). Where that would leave a text less than whole
// that its own page prints whole, the page is laid out as wide as its own on the paper's shape and
// scaled as a whole onto the paper, every page alike.
Laid listOn(const Report& report, QSizeF paperMm, bool landscape, QMarginsF marginsMm) {
    const QMarginsF own = report.margins, printer = pixels(lyingMargins(marginsMm, landscape));
    const QMarginsF margins(std::max(own.left(), printer.left()), std::max(own.top(), printer.top()),
                            std::max(own.right(), printer.right()), std::max(own.bottom(), printer.bottom()));
    const QSizeF sheet = sheetOf(paperMm, landscape);
    const QRectF area = QRectF(QPointF(), sheet).marginsRemoved(margins);
    const double ownWidth = report.printableRect().width();
    if (area.width() <= 0 || area.height() <= 0 || ownWidth <= 0)
        return {reshaped(report, paperMm, landscape, margins, 1, nullptr), {}};
    const double across = area.width() / ownWidth;
    int cut = 0;
    ReportDocument doc = reshaped(report, paperMm, landscape, margins, across, &cut);
    if (cut == 0 || across >= 1)
        return {std::move(doc), {}};
    int ownCut = 0;
    ReportLayout::run(report, &ownCut);
    if (cut <= ownCut)
        return {std::move(doc), {}};
    // The report's own width and margins on a page of the printable area's shape, scaled by across.
    const QSizeF page(ownWidth + own.left() + own.right(), area.height() / across + own.top() + own.bottom());
    const QSizeF pageMm(ReportUnits::toMm(page.width()), ReportUnits::toMm(page.height()));
    Laid laid{reshaped(report, landscape ? pageMm.transposed() : pageMm, landscape, own, 1, nullptr), {}};
    const QPointF offset = area.topLeft() - QPointF(own.left(), own.top()) * across;
    laid.placing = [=](const ReportPage&) { return ReportFiles::Placement{sheet, landscape, across, offset}; };
    return laid;
}

// The report's pages for a job on paperMm (upright) lying as landscape says, of which the printer
// cannot print on marginsMm: a form keeps its page, which the output fits onto the paper; a list on
// another paper than its own is laid out anew there.
Laid laidOut(const Report& report, QSizeF paperMm, bool landscape, QMarginsF marginsMm) {
    if (report.keepsPage || (samePaper(paperMm, report.paperMm) && landscape == report.landscape))
        return {ReportLayout::run(report), {}};
    return listOn(report, paperMm, landscape, marginsMm);
}

// What one job prints: a document laid out already, or a report laid out for the paper the job goes
// out on.
struct JobPages {
    const ReportDocument* doc = nullptr;
    const Report* report = nullptr;

    // The paper (upright) and orientation the pages ask for: the paper chosen, else their own.
    std::pair<QSizeF, bool> paper(const PrinterChoice& choice) const {
        if (choice.paperSet())
            return {choice.paperMm, choice.landscape};
        if (report)
            return {report->paperMm, report->landscape};
        return {portraitMm(doc->pages.front()), doc->pages.front().landscape};
    }
    Laid on(QSizeF paperMm, bool landscape, QMarginsF marginsMm) const {
        if (report)
            return laidOut(*report, paperMm, landscape, marginsMm);
        return {*doc, {}};
    }
};

// The pages as a PDF file (the PDF folder's very pages, at their own origin, unless their ink would
// leave the paper or the printer's printable area) handed to the print system as one job with the
// paper, orientation, copies, pages and further choices made; the job is checked in the print
// system's own state once it is sent.
void printOn(const JobPages& job, const PrinterChoice& choice) {
    PrintSystem::Printer printer(choice.printer);
    // The paper chosen, else the form's own; a paper the printer lacks gives way to its default.
    const auto [asked, landscape] = job.paper(choice);
    const PrintSystem::Paper paper = printer.paperFor(asked);
    const Laid laid = job.on(paper.sizeMm, landscape, paper.marginsMm);
    if (laid.doc.pageCount() == 0)
        return;
    checkRange(laid.doc, choice);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    ReportFiles::writePdf({&laid.doc}, pdf, laid.doc.title,
                          laid.placing ? laid.placing : placedOn(paper.sizeMm, landscape, paper.marginsMm));
    PrintSystem::JobOptions options;
    options.media = mediaName(paper);
    options.landscape = landscape;
    options.copies = std::max(1, choice.copies);
    options.fromPage = choice.fromPage;
    options.toPage = choice.toPage;
    options.more = furtherOptions(choice);
    printer.send(laid.doc.title, pdf.data(), options);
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
// dialog, or to a printer (the chosen one, or the default printer when none was chosen). A report is
// laid out on the paper chosen in its set-up dialog, or, for a printer, the paper it goes out on.
void sendJob(const JobPages& job, const PrinterChoice& choice) {
    if (job.doc && job.doc->pageCount() == 0)
        return;
    // A report bound to no record that does not print when empty has no page: no printer is asked.
    if (job.report && job.report->isBound() && !job.report->printIfEmpty && !job.report->firstRecord())
        return;
    const QString folder = ReportOutput::printToFolder();
    if (!printHook() && folder.isEmpty() && choice.file.isEmpty()) {
        printOn(job, choice);
        return;
    }
    const auto [paperMm, landscape] = job.paper(choice);
    const Laid laid = job.on(paperMm, landscape, {});
    if (laid.doc.pageCount() == 0)
        return;
    const ReportDocument pages = chosenPages(laid.doc, choice);
    if (printHook()) {
        printHook()(pages);
        return;
    }
    const ReportFiles::Placing placing = laid.placing ? laid.placing : filePlacing(pages, choice);
    if (!folder.isEmpty()) {
        if (!QDir().mkpath(folder))
            notPrinted(laid.doc, QStringLiteral("the folder %1 cannot be made").arg(folder));
        ReportFiles::writeNumberedPdf({&pages}, folder, placing);
        return;
    }
    ReportFiles::writePdf({&pages}, choice.file, placing);
}

// A job bound for the default printer whose chosen default is not set up: the flyer is told which
// before the set-up dialog, which offers the others (it would show another one as if it were it).
void warnMissingDefault(const QString& key) {
    const PrinterChoice c = PrinterSettings::choice(key);
    if (!c.printer.isEmpty() || !c.file.isEmpty() || printHook() || !ReportOutput::printToFolder().isEmpty())
        return;
    if (const QString missing = PrintSystem::missingDefault(); !missing.isEmpty())
        Dialogs::instance().messageDlg(missing, MsgType::Warning, mbOK);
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
    warnMissingDefault(key);
    if (!Dialogs::instance().printerSetup(key))
        return false;
    sendJob({nullptr, &report}, PrinterSettings::choice(key));
    return true;
}

bool print(const ReportDocument& doc) {
    const QString key = keyOf(doc.printerKey, doc.title);
    if (!doc.pages.empty())
        PrinterSettings::offer(key, doc.title, portraitMm(doc.pages.front()), doc.pages.front().landscape);
    warnMissingDefault(key);
    if (!Dialogs::instance().printerSetup(key))
        return false;
    sendJob({&doc, nullptr}, PrinterSettings::choice(key));
    return true;
}

void printDirect(const Report& report) { sendJob({nullptr, &report}, {}); }

void printDirect(const ReportDocument& doc) { sendJob({&doc, nullptr}, {}); }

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
