#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

// Reads back the paragraphs of an RTF document, for tests: the text of each \par with whether all
// of it is bold. Understands groups, \b and \b0, \plain, \par, \tab, \line, \uN with its fallback
// character, \'hh, escaped "\", "{" and "}", and skips the font and colour tables.
struct RtfParagraph {
    QString text;
    bool bold = false;
    bool operator==(const RtfParagraph&) const = default;
};

std::vector<RtfParagraph> readRtf(const QByteArray& rtf);
// The paragraphs as lines, headlines marked "**...**", for readable comparisons.
QStringList rtfLines(const std::vector<RtfParagraph>& paragraphs);
