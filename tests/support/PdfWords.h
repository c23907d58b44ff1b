#pragma once
#include <QString>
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
} // namespace PdfWords
