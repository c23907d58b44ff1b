#include "ReportFiles.h"
#include "CorvaneError.h"
#include "ReportRenderer.h"
#include "ReportUnits.h"
#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

// 720 device pixels per inch: text is drawn at its design scale (see ReportFont::FontScale).
constexpr int PdfDpi = 720;

QPageLayout layoutOf(const ReportPage& page) {
    QSizeF mm(ReportUnits::toMm(page.size.width()), ReportUnits::toMm(page.size.height()));
    if (page.landscape)
        mm.transpose();
    return QPageLayout(QPageSize(mm, QPageSize::Millimeter), page.landscape ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

[[noreturn]] void fail(const QString& path, const QString& cause) {
    throw CorvaneError(QStringLiteral("The file \"%1\" could not be written: %2").arg(path, cause), path);
}

} // namespace

namespace ReportFiles {

void writePdf(const std::vector<const ReportDocument*>& docs, QIODevice& out, const QString& name) {
    std::vector<const ReportPage*> pages;
    QString title;
    for (const ReportDocument* d : docs) {
        if (title.isEmpty())
            title = d->title;
        for (const ReportPage& p : d->pages)
            pages.push_back(&p);
    }
    if (pages.empty())
        fail(name, QStringLiteral("the report has no page"));
    QPdfWriter writer(&out);
    writer.setResolution(PdfDpi);
    writer.setCreator(QStringLiteral("Corvane"));
    writer.setTitle(title);
    writer.setPageLayout(layoutOf(*pages.front()));
    QPainter painter;
    if (!painter.begin(&writer))
        fail(name, QStringLiteral("the PDF writer could not start"));
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            writer.setPageLayout(layoutOf(*pages[i]));
            if (!writer.newPage())
                fail(name, QStringLiteral("the PDF writer could not add a page"));
        }
        ReportRenderer::renderPage(*pages[i], painter, PdfDpi);
    }
    if (!painter.end())
        fail(name, QStringLiteral("the PDF writer could not finish"));
}

void writePdf(const std::vector<const ReportDocument*>& docs, const QString& hostPath) {
    QSaveFile file(hostPath);
    if (!file.open(QIODevice::WriteOnly))
        fail(hostPath, file.errorString());
    writePdf(docs, file, hostPath);
    if (!file.commit())
        fail(hostPath, file.errorString());
}

QImage renderImage(const ReportDocument& doc, int page, double dpi) {
    const ReportPage& p = doc.pages.at(size_t(page));
    const QSize px(qCeil(p.size.width() * dpi / ReportUnits::DesignDpi),
                   qCeil(p.size.height() * dpi / ReportUnits::DesignDpi));
    QImage img(px, QImage::Format_RGB32);
    img.fill(Qt::white);
    const int dpm = qRound(dpi / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    QPainter painter(&img);
    ReportRenderer::renderPage(p, painter, dpi);
    return img;
}

void writePng(const ReportDocument& doc, int page, const QString& hostPath, double dpi) {
    const QImage img = renderImage(doc, page, dpi);
    QSaveFile file(hostPath);
    if (!file.open(QIODevice::WriteOnly))
        fail(hostPath, file.errorString());
    if (!img.save(&file, "PNG"))
        fail(hostPath, QStringLiteral("the picture could not be encoded"));
    if (!file.commit())
        fail(hostPath, file.errorString());
}

QString nextNumberedPdf(const QString& folder) {
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)\\.pdf$"));
    int highest = 0;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
        const auto m = numbered.match(name);
        if (m.hasMatch())
            highest = qMax(highest, m.captured(1).toInt());
    }
    return dir.filePath(QStringLiteral("%1.pdf").arg(highest + 1, 4, 10, QLatin1Char('0')));
}

} // namespace ReportFiles
