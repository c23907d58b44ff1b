#include "NoteWrap.h"

namespace {

bool isBlank(QChar c) {
    return c == u' ';
}

// Breaks one line of text (no line breaks in it). Measures once per word, so long notes stay fast.
void wrapLine(const QString& line, double width, const std::function<double(const QString&)>& measure,
              QStringList& out) {
    const qsizetype n = line.size();
    if (n == 0) {
        out << QString();
        return;
    }
    qsizetype start = 0;
    while (start < n) {
        if (measure(line.mid(start)) <= width) {
            out << line.mid(start);
            return;
        }
        // The last word end from start whose line still fits.
        qsizetype best = -1;
        for (qsizetype i = start; i < n; ++i) {
            if (isBlank(line.at(i)) || (i + 1 < n && !isBlank(line.at(i + 1))))
                continue;
            if (measure(line.mid(start, i + 1 - start)) > width)
                break;
            best = i + 1;
        }
        if (best > start) {
            out << line.mid(start, best - start);
            start = best;
            // The blanks at the break go with it.
            while (start < n && isBlank(line.at(start)))
                ++start;
            continue;
        }
        // A word wider than the whole line is cut where it stops fitting, one character at least.
        qsizetype take = 1;
        while (start + take < n && measure(line.mid(start, take + 1)) <= width)
            ++take;
        out << line.mid(start, take);
        start += take;
    }
}

} // namespace

QStringList WrapNoteLines(const QString& text, double width, const std::function<double(const QString&)>& measure) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList out;
    if (t.isEmpty())
        return out;
    for (const QString& line : t.split(QLatin1Char('\n')))
        wrapLine(line, width, measure, out);
    return out;
}
