/*
 * Measures and cuts text by the characters a reader sees, so that a letter with its combining
 * marks is not torn apart. boundaries() supplies the cutting positions for most of the work, while
 * plain text takes a shortcut where one code unit is one character. count() and left() pass over
 * characters that print as nothing; the code point functions count those too, and the two that cut
 * still do so only between whole characters.
 */
#include "Graphemes.h"
#include "OneLine.h"
#include <QTextBoundaryFinder>

namespace Graphemes {

namespace {

// Below U+0300 every code unit is a character of its own but for CR LF: most names take this road,
// which spares the boundary finder's allocation in fitting loops.
bool simple(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x300 || c == u'\r')
            return false;
    return true;
}

// A character made only of direction controls and invisible characters prints as nothing and
// counts for nothing.
bool takesPlace(const QString& text, qsizetype from, qsizetype to) {
    for (qsizetype i = from; i < to; ++i)
        if (!OneLine::ignored(text[i].unicode()))
            return true;
    return false;
}

} // namespace

// The list starts with 0 and ends with the text's length; character i lies between entries i - 1
// and i. An empty text gives just 0, so loops starting at 1 do nothing.
QList<qsizetype> boundaries(const QString& text) {
    QList<qsizetype> result;
    result.reserve(text.size() + 1);
    if (simple(text)) {
        for (qsizetype i = 0; i <= text.size(); ++i)
            result.append(i);
        return result;
    }
    result.append(0);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // The finder returns -1 past the end, which stops the loop.
    for (qsizetype p = finder.toNextBoundary(); p > 0; p = finder.toNextBoundary())
        result.append(p);
    if (result.last() != text.size())
        result.append(text.size());
    return result;
}

qsizetype count(const QString& text) {
    if (simple(text))
        return text.size();
    const QList<qsizetype> at = boundaries(text);
    qsizetype n = 0;
    for (qsizetype i = 1; i < at.size(); ++i)
        n += takesPlace(text, at[i - 1], at[i]) ? 1 : 0;
    return n;
}

QString left(const QString& text, qsizetype n) {
    if (n <= 0)
        return {};
    if (simple(text))
        return text.left(n);
    const QList<qsizetype> at = boundaries(text);
    qsizetype counted = 0;
    // Invisible characters before the n-th visible one are kept, those after it cut. With fewer
    // than n visible characters the whole text comes back.
    for (qsizetype i = 1; i < at.size(); ++i)
        if (takesPlace(text, at[i - 1], at[i]) && ++counted == n)
            return text.left(at[i]);
    return text;
}

qsizetype floor(const QString& text, qsizetype pos) {
    if (pos <= 0)
        return 0;
    if (pos >= text.size())
        return text.size();
    if (simple(text))
        return pos;
    // For "e" followed by U+0301, position 1 lies inside the character and moves back to 0.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(pos);
    if (finder.isAtBoundary())
        return pos;
    const qsizetype before = finder.toPreviousBoundary();
    return before < 0 ? 0 : before;
}

// Starts from the code units and takes one off for each surrogate pair; a lone surrogate counts as
// one.
qsizetype codePoints(const QString& text) {
    qsizetype n = text.size();
    for (qsizetype i = 1; i < text.size(); ++i)
        if (text[i].isLowSurrogate() && text[i - 1].isHighSurrogate())
            --n;
    return n;
}

QString leftCodePoints(const QString& text, qsizetype n) {
    if (n <= 0)
        return {};
    if (simple(text))
        return text.left(n);
    const QList<qsizetype> at = boundaries(text);
    qsizetype points = 0;
    qsizetype kept = 0;
    // A character that would pass the limit is left out whole: "e" with U+0301 is two code points,
    // so n = 1 gives an empty text and n = 2 keeps both.
    for (qsizetype i = 1; i < at.size(); ++i) {
        points += codePoints(text.mid(at[i - 1], at[i] - at[i - 1]));
        if (points > n)
            break;
        kept = at[i];
    }
    return text.left(kept);
}

QString rightCodePoints(const QString& text, qsizetype n) {
    if (n <= 0)
        return {};
    if (simple(text))
        return text.right(n);
    const QList<qsizetype> at = boundaries(text);
    qsizetype points = 0;
    qsizetype kept = text.size();
    // The same from the end; kept starts at the text's length, so a last character larger than n
    // gives an empty text.
    for (qsizetype i = at.size() - 1; i > 0; --i) {
        points += codePoints(text.mid(at[i - 1], at[i] - at[i - 1]));
        if (points > n)
            break;
        kept = at[i - 1];
    }
    return text.mid(kept);
}

} // namespace Graphemes
