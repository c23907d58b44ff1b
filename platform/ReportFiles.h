#pragma once
#include "ReportDocument.h"
#include <QIODevice>
#include <QImage>
#include <QPointF>
#include <QString>
#include <functional>
#include <vector>

// Laid-out reports written to files. Each function throws CorvaneError naming the file and the cause
// when it cannot write; a file is written beside its final name and renamed into place, so a failure
// never leaves a half-written file under that name.
namespace ReportFiles {

// Where a page goes on the sheet it is printed on: the sheet (design pixels, as it lies) and the page
// drawn at scale with its top-left corner at offset. By default the page's own paper at its own place.
struct Placement {
    QSizeF sheet;
    bool landscape = false;
    double scale = 1;
    QPointF offset;
};
using Placing = std::function<Placement(const ReportPage&)>;

// One PDF document holding every page of every document, in order, each page in its own size and
// orientation with no margins of the writer's own. Replaces an existing file.
void writePdf(const std::vector<const ReportDocument*>& docs, const QString& hostPath,
              const Placing& place = {});
// The same document written to out (a print job's data); name is what a failure names. place, when
// given, puts each page on its sheet.
void writePdf(const std::vector<const ReportDocument*>& docs, QIODevice& out, const QString& name,
              const Placing& place = {});
// One page as a picture at dpi pixels per inch, white paper.
QImage renderImage(const ReportDocument& doc, int page, double dpi);
void writePng(const ReportDocument& doc, int page, const QString& hostPath, double dpi = 150);

// The next numbered file "0001.pdf", "0002.pdf"... in folder (one more than the highest there).
QString nextNumberedPdf(const QString& folder);
// Writes the documents as writePdf does under the next numbered name, or the first free one after
// it: never through a link or over anything standing under its name, also when another program
// writes a job into the folder meanwhile. Returns the file's path.
QString writeNumberedPdf(const std::vector<const ReportDocument*>& docs, const QString& folder,
                         const Placing& place = {});

} // namespace ReportFiles
