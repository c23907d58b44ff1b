#pragma once
#include <QFont>
#include <QString>

class QPaintDevice;

// A caption wrapped into a box breaks only between words when each word fits the box's width on a
// line of its own. Where a word is wider, the caption's font is narrowed, a step at a time, until
// every word fits, but to no less than two thirds of its size: a word too long even then is split
// as before. The font is returned unchanged when every word fits.
QFont fontFittingWords(const QFont& font, const QString& caption, int width, const QPaintDevice* device = nullptr);

// A one-line text (a ring, a name, a colour) in a room too narrow for it: its font narrowed as a
// caption's, to two thirds at least, until the whole text fits; where even that is too wide, the
// text at that size is cut at its end, which shows "…". It is never cut at its start or middle.
struct FittedLine {
    QFont font;
    QString text;
};
// A line's advance in whole pixels, rounded up: a fraction more than the room is cut.
int lineAdvance(const QFont& font, const QString& text, const QPaintDevice* device = nullptr);
FittedLine fitLine(const QFont& font, const QString& text, int width, const QPaintDevice* device = nullptr);
