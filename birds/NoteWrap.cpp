#include "NoteWrap.h"

#include <vector>

namespace {

bool isBlank(QChar c) {
    return c == u' ';
}

// Breaks one line of text (no line breaks in it). right[i] is the width of the first i characters.
void wrapLine(const QString& line, double width, const std::function<double(QChar)>& advance, QStringList& out) {
    const qsizetype n = line.size();
    if (n == 0) {
        out << QString();
        return;
    }
    std::vector<double> right(n + 1, 0.0);
    for (qsizetype i = 0; i < n; ++i)
        right[i + 1] = right[i] + advance(line.at(i));
    auto fits = [&](qsizetype from, qsizetype to) { return right[to] - right[from] <= width; };

    qsizetype start = 0;
    while (start < n) {
        if (fits(start, n)) {
            out << line.mid(start);
            return;
        }
        // The last word end from start whose line still fits.
        qsizetype best = -1;
        for (qsizetype i = start; i < n; ++i) {
            if (isBlank(line.at(i)) || (i + 1 < n && !isBlank(line.at(i + 1))))
                continue;
            if (!fits(start, i + 1))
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
        while (start + take < n && fits(start, start + take + 1))
            ++take;
        out << line.mid(start, take);
        start += take;
    }
}

} // namespace

QStringList WrapNoteLines(const QString& text, double width, const std::function<double(QChar)>& advance) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList out;
    if (t.isEmpty())
        return out;
    for (const QString& line : t.split(QLatin1Char('\n')))
        wrapLine(line, width, advance, out);
    return out;
}

CharAdvances::CharAdvances(const QFont& font) : m_metrics(font) {
    m_latin1.fill(-1.0);
}

double CharAdvances::operator()(QChar c) {
    const char16_t u = c.unicode();
    if (u < 256) {
        double& a = m_latin1[u];
        if (a < 0)
            a = m_metrics.horizontalAdvance(c);
        return a;
    }
    auto it = m_other.find(u);
    if (it == m_other.end())
        it = m_other.insert(u, m_metrics.horizontalAdvance(c));
    return *it;
}
