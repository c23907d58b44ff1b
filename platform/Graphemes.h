#pragma once
#include <QList>
#include <QString>

// User-perceived characters: a letter with its combining marks, an emoji with its modifiers and
// joiners, a flag. Every cut of a name and every length the flyer types against counts these, so
// that no cut keeps half of one ("NGUYỄN" written with combining marks never loses its accent).
// Offsets are in UTF-16 units (QString indices).
namespace Graphemes {

// Where each character starts, then text.size(): {0} for an empty text.
QList<qsizetype> boundaries(const QString& text);
// How many characters text holds. A direction control or an invisible character (OneLine::ignored)
// prints as nothing and is not counted.
qsizetype count(const QString& text);
// The first n characters of text (all of it when it holds fewer), counted as count() does.
QString left(const QString& text, qsizetype n);
// The last character boundary at or before pos (0 <= pos <= text.size()): where a cut meant for
// pos goes so that it keeps whole characters.
qsizetype floor(const QString& text, qsizetype pos);

// Code points, as SQLite's length() counts a text and a text(n) column's check limits it.
qsizetype codePoints(const QString& text);
// The longest start of text made of whole characters that holds at most n code points: what a
// text(n) column can store of it without splitting a character.
QString leftCodePoints(const QString& text, qsizetype n);
// The same from the end: the longest end of text made of whole characters within n code points.
QString rightCodePoints(const QString& text, qsizetype n);

} // namespace Graphemes
