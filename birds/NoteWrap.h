#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// Notes broken into lines the way a word-wrapping multi-line edit breaks them: each line of the
// text (CR LF, LF or CR ends one) is filled word by word up to width; a break falls at a blank,
// which goes with the break; a word wider than the whole width is cut where it stops fitting.
// An empty line of the text stays one empty line. measure gives the width of a text in the same
// unit as width (pixels of the edit's font).
QStringList WrapNoteLines(const QString& text, double width, const std::function<double(const QString&)>& measure);
