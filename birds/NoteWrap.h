#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// Notes broken into lines the way a word-wrapping multi-line edit breaks them: each line of the
// text (CR LF, LF or CR ends one) is filled word by word up to width; a break falls at a blank,
// which goes with the break; a word wider than the whole width is cut where it stops fitting.
// An empty line of the text stays one empty line. A line is as wide as the sum of its
// characters' advances (advance gives them in the unit of width), as the edit measures it.
QStringList WrapNoteLines(const QString& text, double width, const std::function<double(QChar)>& advance);

// The advances of characters in a font, each measured once.
class CharAdvances {
public:
    explicit CharAdvances(const QFont& font);
    double operator()(QChar c);

private:
    QFontMetricsF m_metrics;
    std::array<double, 256> m_latin1;
    QHash<char16_t, double> m_other;
};
