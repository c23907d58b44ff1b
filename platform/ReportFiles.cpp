/*
 * Turns laid-out pages into PDF documents and PNG pictures. For a PDF, pagesOf gathers the pages
 * of all documents into one list, and drawPdf sets each page's layout, starts the page and has
 * ReportRenderer draw it. Output to a path goes through a ReplacingFile that is opened, written
 * and then committed; an exception on the way drops it and the target stays as it was. The
 * overload taking a device writes straight into that device instead.
 */
#include "ReportFiles.h"
#include "CorvaneError.h"
#include "ReportRenderer.h"
#include "ReportUnits.h"
#include "ReplacingFile.h"
#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

namespace {

// 720 device pixels per inch: text is drawn at its design scale (see ReportFont::FontScale).
constexpr int PdfDpi = 720;

// Without a sheet in the placement, the page's own size and orientation apply. Sizes arrive as the
// sheet lies, but QPageLayout takes a portrait size and turns it itself, so a landscape sheet is
// turned back first: 297 by 210 mm goes in as 210 by 297 with Landscape. Otherwise it would be
// turned twice.
QPageLayout layoutOf(const ReportPage& page, const ReportFiles::Placement& placed) {
    const QSizeF sheet = placed.sheet.isEmpty() ? page.size : placed.sheet;
    const bool landscape = placed.sheet.isEmpty() ? page.landscape : placed.landscape;
    QSizeF mm(ReportUnits::toMm(sheet.width()), ReportUnits::toMm(sheet.height()));
    if (landscape)
        mm.transpose();
    return QPageLayout(QPageSize(mm, QPageSize::Millimeter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

[[noreturn]] void fail(const QString& path, const QString& cause) {
    throw CorvaneError(QStringLiteral("The file \"%1\" could not be written: %2").arg(path, cause), path);
}

// Draws every page into the open file; throws naming path when the writer fails.
void drawPdf(const std::vector<const ReportPage*>& pages, const QString& title, QIODevice& out,
             const QString& path, const ReportFiles::Placing& place = {}) {
    QPdfWriter writer(&out);
    writer.setResolution(PdfDpi);
    writer.setCreator(QStringLiteral("Corvane"));
    writer.setTitle(title);
    auto placementOf = [&](const ReportPage& p) { return place ? place(p) : ReportFiles::Placement{}; };
    // Needs at least one page, which pagesOf ensures. The first layout must be set before the
    // painter begins, because begin() starts the first page.
    ReportFiles::Placement placed = placementOf(*pages.front());
    writer.setPageLayout(layoutOf(*pages.front(), placed));
    QPainter painter;
    if (!painter.begin(&writer))
        fail(path, QStringLiteral("the PDF writer could not start"));
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            placed = placementOf(*pages[i]);
            // A new layout takes effect with the next page, so it is set before newPage().
            writer.setPageLayout(layoutOf(*pages[i], placed));
            if (!writer.newPage())
                fail(path, QStringLiteral("the PDF writer could not add a page"));
        }
        if (placed.scale == 1 && placed.offset.isNull()) {
            ReportRenderer::renderPage(*pages[i], painter, PdfDpi);
            continue;
        }
        painter.save();
        // Moves before scaling, so the offset itself is not scaled: an offset of 10 design pixels
        // at scale 0.5 still moves the page by 10. The save and restore around it keep one page's
        // placement from adding to the next.
        painter.translate(placed.offset * (PdfDpi / ReportUnits::DesignDpi));
        painter.scale(placed.scale, placed.scale);
        ReportRenderer::renderPage(*pages[i], painter, PdfDpi);
        painter.restore();
    }
    if (!painter.end())
        fail(path, QStringLiteral("the PDF writer could not finish"));
}

// The pages of docs in order, and the first document's title; throws naming path when there is none.
std::vector<const ReportPage*> pagesOf(const std::vector<const ReportDocument*>& docs, QString& title,
                                       const QString& path) {
    std::vector<const ReportPage*> pages;
    for (const ReportDocument* d : docs) {
        // An empty title passes the choice on to the next document, so the first title that is not
        // empty is used.
        if (title.isEmpty())
            title = d->title;
        for (const ReportPage& p : d->pages)
            pages.push_back(&p);
    }
    if (pages.empty())
        fail(path, QStringLiteral("the report has no page"));
    return pages;
}

// Writes the pages of docs into file's new file, which is left for its commit.
void writeBeside(ReplacingFile& file, const std::vector<const ReportDocument*>& docs,
                 const QString& shownPath, const ReportFiles::Placing& place) {
    QString title;
    // Gathered before the file is opened, so documents without pages fail before a new file is
    // created.
    const auto pages = pagesOf(docs, title, shownPath);
    if (!file.open())
        fail(shownPath, file.errorString());
    drawPdf(pages, title, file.file(), shownPath, place);
}

// Matches only names made wholly of digits before the extension: "0007.pdf" and "12.PDF" count,
// "7a.pdf" does not.
const QRegularExpression& numberedName() {
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)\\.pdf$"),
                                             QRegularExpression::CaseInsensitiveOption);
    return numbered;
}

QString numbered(const QString& folder, int n) {
    // Pads to at least four digits: 7 gives "0007.pdf", 12345 gives "12345.pdf".
    return QDir(folder).filePath(QStringLiteral("%1.pdf").arg(n, 4, 10, QLatin1Char('0')));
}

// Returns 0 when no name matches, so numbering starts at 1. Gaps are not filled: with 0001 and
// 0005 present the result is 5 and the next file is 0006.
int highestNumber(const QString& folder) {
    int highest = 0;
    // Every entry counts, a link (also one that leads nowhere) or a folder as much as a file.
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                                      QDir::NoDotAndDotDot)) {
        const auto m = numberedName().match(name);
        if (m.hasMatch())
            highest = qMax(highest, m.captured(1).toInt());
    }
    return highest;
}

} // namespace

namespace ReportFiles {

void writePdf(const std::vector<const ReportDocument*>& docs, const QString& hostPath, const Placing& place) {
    // Absolute, so that no relative name is read as a Windows path.
    ReplacingFile file(QDir().absoluteFilePath(hostPath));
    writeBeside(file, docs, hostPath, place);
    if (!file.commit())
        fail(hostPath, file.errorString());
}

void writePdf(const std::vector<const ReportDocument*>& docs, QIODevice& out, const QString& name,
              const Placing& place) {
    QString title;
    const auto pages = pagesOf(docs, title, name);
    // There is no commit here: if drawing fails part way, what was already written stays in out.
    drawPdf(pages, title, out, name, place);
}

QString writeNumberedPdf(const std::vector<const ReportDocument*>& docs, const QString& jobFolder,
                         const Placing& place) {
    const QString folder = QDir(jobFolder).absolutePath();
    const int first = highestNumber(folder) + 1;
    ReplacingFile file(numbered(folder, first));
    writeBeside(file, docs, file.target(), place);
    // The number found above is only a starting point. If 0007 was the highest, 0008 is tried
    // first, then 0009 if something has taken 0008 while the pages were being drawn.
    const QString taken = file.commitUnderFreeName([&](int i) { return numbered(folder, first + i); });
    if (taken.isEmpty())
        fail(file.target(), file.errorString());
    return taken;
}

QImage renderImage(const ReportDocument& doc, int page, double dpi) {
    // Pages count from 0; at() throws std::out_of_range for a page that does not exist, and a
    // negative number becomes a huge index and throws too.
    const ReportPage& p = doc.pages.at(size_t(page));
    // Rounds up so that a part pixel at the edge is kept: A4 portrait at 150 dpi is about 1240.2
    // by 1753.9, giving 1241 by 1754.
    const QSize px(qCeil(p.size.width() * dpi / ReportUnits::DesignDpi),
                   qCeil(p.size.height() * dpi / ReportUnits::DesignDpi));
    QImage img(px, QImage::Format_RGB32);
    img.fill(Qt::white);
    // Dots per metre, 150 dpi giving 5906. Set before painting, because QImage derives its logical
    // resolution from it and ReportArt::draw scales by that.
    const int dpm = qRound(dpi / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    QPainter painter(&img);
    ReportRenderer::renderPage(p, painter, dpi);
    return img;
}

void writePng(const ReportDocument& doc, int page, const QString& hostPath, double dpi) {
    // Rendered before the file is opened, so a bad page number throws without touching the folder.
    const QImage img = renderImage(doc, page, dpi);
    ReplacingFile file(QDir().absoluteFilePath(hostPath));
    if (!file.open())
        fail(hostPath, file.errorString());
    if (!img.save(&file.file(), "PNG"))
        fail(hostPath, QStringLiteral("the picture could not be encoded"));
    if (!file.commit())
        fail(hostPath, file.errorString());
}

// Names a path but reserves nothing; another program may take it before the caller writes.
// writeNumberedPdf handles that case itself.
QString nextNumberedPdf(const QString& folder) { return numbered(folder, highestNumber(folder) + 1); }

} // namespace ReportFiles
