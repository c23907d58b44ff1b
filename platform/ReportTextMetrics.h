#pragma once
#include "ReportFont.h"
#include <QString>
#include <QStringList>

// Text measured in design pixels, the same at every output resolution (see ReportFont::FontScale).
// Widths include leading and trailing blanks.
namespace ReportTextMetrics {

double width(const ReportFont& font, const QString& text);
// The width of one blank.
double blank(const ReportFont& font);
double ascent(const ReportFont& font);
double descent(const ReportFont& font);
// Height of one line of text (ascent + descent).
double height(const ReportFont& font);
// Distance from one line to the next in a block of lines.
double lineSpacing(const ReportFont& font);

// Breaks one paragraph into lines no wider than maxWidth, at blanks; a word wider than maxWidth is
// broken between whole characters. The blanks at a break are dropped. An empty paragraph is one
// empty line.
QStringList wrap(const ReportFont& font, const QString& paragraph, double maxWidth);
// Splits each text at its line breaks and wraps every part (the lines of a memo or rich-text box).
QStringList wrapLines(const ReportFont& font, const QStringList& texts, double maxWidth);
// The parts of a text between its line breaks (CR LF, LF or CR).
QStringList splitLines(const QString& text);

} // namespace ReportTextMetrics
