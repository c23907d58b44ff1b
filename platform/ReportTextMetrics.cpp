#include "ReportTextMetrics.h"
#include "Graphemes.h"
#include "PrintedValue.h"
#include "ScriptFaces.h"
#include <QFontMetricsF>
#include <QHash>
#include <QRegularExpression>
#include <memory>
#include <vector>

namespace {

// A form uses a handful of fonts: a short list compared field by field is cheaper than building a
// key text for every measurement. Colour does not change the metrics.
const QFontMetricsF& metrics(const ReportFont& font) {
    struct Entry {
        ReportFont font;
        std::unique_ptr<QFontMetricsF> metrics;
    };
    static std::vector<Entry> cache;
    static size_t last = 0;
    const auto same = [&font](const ReportFont& f) {
        return f.size == font.size && f.bold == font.bold && f.italic == font.italic &&
               f.underline == font.underline && f.family.compare(font.family, Qt::CaseInsensitive) == 0 &&
               f.scriptFace == font.scriptFace;
    };
    if (last < cache.size() && same(cache[last].font))
        return *cache[last].metrics;
    for (size_t i = 0; i < cache.size(); ++i)
        if (same(cache[i].font)) {
            last = i;
            return *cache[i].metrics;
        }
    cache.push_back({font, std::make_unique<QFontMetricsF>(font.toQFont())});
    last = cache.size() - 1;
    return *cache.back().metrics;
}

constexpr double S = ReportFont::FontScale;

// Longest prefix of word (at least one whole character) no wider than maxWidth.
qsizetype fittingChars(const ReportFont& font, const QString& word, double maxWidth) {
    const QList<qsizetype> at = Graphemes::boundaries(word);
    qsizetype i = 1;
    while (i + 1 < at.size() && ReportTextMetrics::width(font, word.left(at[i + 1])) <= maxWidth)
        ++i;
    return at.size() > 1 ? at[i] : word.size();
}

// A value set apart by isolate marks (OneLine::shown) and wrapped over several lines is set apart
// on each of them: a line that goes on with it closes it at its end and the next opens it again,
// so that every line holds whole pairs (a line's isolate left open would not print as one).
void reopenIsolates(QStringList& lines) {
    int open = 0;
    for (QString& line : lines) {
        if (open > 0)
            line.prepend(QString(open, QChar(PrintedValue::Isolate)));
        for (const QChar c : line) {
            if (c == QChar(PrintedValue::Isolate))
                ++open;
            else if (c == QChar(PrintedValue::PopIsolate) && open > 0)
                --open;
        }
        if (open > 0)
            line.append(QString(open, QChar(PrintedValue::PopIsolate)));
    }
}

} // namespace

namespace ReportTextMetrics {

double width(const ReportFont& font, const QString& text) {
    if (text.isEmpty())
        return 0.0;
    const ReportFont& f = font.forText(text);
    if (!ScriptFaces::needsShapingFace(text))
        return metrics(f).horizontalAdvance(text) / S;
    // Drawn in runs (ReportPainterCanvas), measured so.
    ReportFont run = f;
    double w = 0;
    for (const ScriptFaces::Run& r : ScriptFaces::shapingRuns(text)) {
        run.scriptFace = r.face;
        w += metrics(run).horizontalAdvance(text.mid(r.start, r.length));
    }
    return w / S;
}
double blank(const ReportFont& font) { return metrics(font).horizontalAdvance(QLatin1Char(' ')) / S; }
double ascent(const ReportFont& font) { return metrics(font).ascent() / S; }
double descent(const ReportFont& font) { return metrics(font).descent() / S; }
double height(const ReportFont& font) { return metrics(font).height() / S; }
double lineSpacing(const ReportFont& font) { return metrics(font).lineSpacing() / S; }

QStringList splitLines(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    return text.split(breaks);
}

QStringList wrap(const ReportFont& font, const QString& paragraph, double maxWidth) {
    QStringList lines;
    QString line;
    int i = 0;
    const int n = paragraph.size();
    while (i < n) {
        int j = i;
        while (j < n && paragraph[j] == ' ')
            ++j;
        const QString blanks = paragraph.mid(i, j - i);
        int k = j;
        while (k < n && paragraph[k] != ' ')
            ++k;
        QString word = paragraph.mid(j, k - j);
        i = k;
        if (word.isEmpty()) { // trailing blanks stay on the line while they fit
            if (width(font, line + blanks) <= maxWidth)
                line += blanks;
            break;
        }
        if (width(font, line + blanks + word) <= maxWidth) {
            line += blanks + word;
            continue;
        }
        // The word starts a new line; the blanks before it go with the break.
        if (!line.isEmpty())
            lines << line;
        while (Graphemes::count(word) > 1 && width(font, word) > maxWidth) {
            const qsizetype fit = fittingChars(font, word, maxWidth);
            lines << word.left(fit);
            word = word.mid(fit);
        }
        line = word;
    }
    lines << line;
    if (lines.size() > 1 && paragraph.contains(QChar(PrintedValue::Isolate)))
        reopenIsolates(lines);
    return lines;
}

QStringList wrapLines(const ReportFont& font, const QStringList& texts, double maxWidth) {
    QStringList out;
    for (const QString& t : texts)
        for (const QString& p : splitLines(t))
            out << wrap(font, p, maxWidth);
    return out;
}

} // namespace ReportTextMetrics
