#pragma once
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The words of a PDF file with their boxes, read back through pdftotext -bbox: what a printed form's
// tests check positions with. Millimetres from the page's top-left corner; pages from 0.
struct PdfWord {
    QString text;
    double xMinMm = 0, yMinMm = 0, xMaxMm = 0, yMaxMm = 0;
    int page = 0;
    double xMidMm() const { return (xMinMm + xMaxMm) / 2; }
};

namespace PdfWords {
std::vector<PdfWord> read(const QString& pdfPath);
// The first word of that text on that page (any page for -1), or nullptr.
const PdfWord* find(const std::vector<PdfWord>& words, const QString& text, int page = -1);
// How many words of that text stand on that page (any page for -1).
int count(const std::vector<PdfWord>& words, const QString& text, int page = -1);
// The raw output of pdftotext -bbox, for failure messages.
QString raw(const QString& pdfPath);
// One line for every two words of a page that cover each other (across by more than a hair and down by
// a good part of a line: lines of a tight grid may touch with their descenders) and for every word not
// wholly on its page, whose size in mm pageMm gives; empty when the words stand clear.
QStringList crowding(const std::vector<PdfWord>& words, const std::function<QSizeF(int page)>& pageMm);
// One line for every place where value prints cut without saying so: it starts with its first word and
// reads on word by word (along its line, or on the next line of its block) but stops short of its end on
// a word that does not end with "…". A stop where the words read so far are one of shortForms (a
// shortening the form makes on purpose) is no cut.
QStringList unmarkedCuts(const std::vector<PdfWord>& words, const QString& value,
                         const QStringList& shortForms = {});
} // namespace PdfWords
