/*
 * Reads a PDF's words and boxes through pdftotext and checks how they lie on the page. read()
 * turns the tool's output into a list of words, and the other checks work on that list alone.
 * Looking for unmarked cuts is a search: from each place where a value's first word stands, it
 * follows the words printed beside or below until the value ends, a mark closes it or no way on is
 * left.
 */
#include "PdfWords.h"
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>

namespace PdfWords {

QString raw(const QString& pdfPath) {
    QProcess p;
    // When the tool can't be started the output is empty, and read() then returns no words.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

static QString unescape(QString s) {
    s.replace(QLatin1String("&lt;"), QLatin1String("<"));
    s.replace(QLatin1String("&gt;"), QLatin1String(">"));
    s.replace(QLatin1String("&quot;"), QLatin1String("\""));
    s.replace(QLatin1String("&apos;"), QLatin1String("'"));
    s.replace(QLatin1String("&#39;"), QLatin1String("'"));
    // Must come last: done first, it would turn "&amp;lt;" into "&lt;" and then into "<", where
    // the text really is "&lt;".
    s.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return s;
}

std::vector<PdfWord> read(const QString& pdfPath) {
    const QString html = raw(pdfPath);
    static const QRegularExpression page(QStringLiteral("<page "));
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> out;
    // The first page tag raises this to 0.
    int pageNo = -1;
    qsizetype pos = 0;
    // PDF points, 72 to the inch: 144 become 50.8 mm.
    const auto mm = [](const QString& s) { return s.toDouble() * 25.4 / 72.0; };
    while (true) {
        const auto nextPage = page.match(html, pos);
        const auto nextWord = word.match(html, pos);
        if (!nextWord.hasMatch())
            break;
        // Whichever stands first in the output is taken next, so a word gets the number of the
        // last page tag before it, and a page without words still counts.
        if (nextPage.hasMatch() && nextPage.capturedStart() < nextWord.capturedStart()) {
            ++pageNo;
            pos = nextPage.capturedEnd();
            continue;
        }
        out.push_back({unescape(nextWord.captured(5)), mm(nextWord.captured(1)), mm(nextWord.captured(2)),
                       mm(nextWord.captured(3)), mm(nextWord.captured(4)), pageNo});
        pos = nextWord.capturedEnd();
    }
    return out;
}

// The pointer leads into words and holds only while that vector is unchanged.
const PdfWord* find(const std::vector<PdfWord>& words, const QString& text, int page) {
    for (const PdfWord& w : words)
        if (w.text == text && (page < 0 || w.page == page))
            return &w;
    return nullptr;
}

int count(const std::vector<PdfWord>& words, const QString& text, int page) {
    int n = 0;
    for (const PdfWord& w : words)
        if (w.text == text && (page < 0 || w.page == page))
            ++n;
    return n;
}

static QString describe(const PdfWord& w) {
    return QStringLiteral("'%1' page %2, %3-%4 x %5-%6 mm")
        .arg(w.text)
        .arg(w.page)
        .arg(w.xMinMm, 0, 'f', 1)
        .arg(w.xMaxMm, 0, 'f', 1)
        .arg(w.yMinMm, 0, 'f', 1)
        .arg(w.yMaxMm, 0, 'f', 1);
}

QStringList crowding(const std::vector<PdfWord>& words, const std::function<QSizeF(int page)>& pageMm) {
    QStringList out;
    for (size_t i = 0; i < words.size(); ++i) {
        const PdfWord& a = words[i];
        const QSizeF page = pageMm(a.page);
        if (a.xMinMm < 0 || a.yMinMm < 0 || a.xMaxMm > page.width() || a.yMaxMm > page.height())
            out << QStringLiteral("off the page: ") + describe(a);
        for (size_t j = i + 1; j < words.size(); ++j) {
            const PdfWord& b = words[j];
            if (b.page != a.page)
                continue;
            // The shared width and height, negative when the boxes stand apart: 10-30 and 28-50
            // share 2 mm. Down is weighed against the lower of the two boxes, so for boxes 4 and 6
            // mm high more than 1.6 mm must overlap.
            const double across = std::min(a.xMaxMm, b.xMaxMm) - std::max(a.xMinMm, b.xMinMm);
            const double down = std::min(a.yMaxMm, b.yMaxMm) - std::max(a.yMinMm, b.yMinMm);
            const double line = std::min(a.yMaxMm - a.yMinMm, b.yMaxMm - b.yMinMm);
            if (across > 0.1 && down > 0.4 * line)
                out << QStringLiteral("over each other: ") + describe(a) + QStringLiteral(" and ") + describe(b);
        }
    }
    return out;
}

QStringList unmarkedCuts(const std::vector<PdfWord>& words, const QString& value,
                         const QStringList& shortForms) {
    const QString mark = QString(QChar(0x2026));
    const QStringList parts = value.split(' ', Qt::SkipEmptyParts);
    // A printed word reads a part when it equals it or is its beginning plus the mark: "Rott…"
    // reads "Rotterdam", and a lone mark reads any part.
    const auto reads = [&mark](const QString& printed, const QString& part) {
        return printed == part || (printed.endsWith(mark) && part.startsWith(printed.chopped(1)));
    };
    // A word space grows with the letters: 2.5 mm allows for 10 pt and less. A word from another face
    // (Thai's stands taller for its marks) is on the line when each word's middle is within the other.
    const auto sameLine = [](const PdfWord& a, const PdfWord& b) {
        const double ma = (a.yMinMm + a.yMaxMm) / 2, mb = (b.yMinMm + b.yMaxMm) / 2;
        return std::abs(b.yMinMm - a.yMinMm) < 0.5 ||
               (ma > b.yMinMm && ma < b.yMaxMm && mb > a.yMinMm && mb < a.yMaxMm);
    };
    // The gap may be slightly negative, for boxes that just touch, and grows for large type: after
    // a word 10 mm high it may be up to 4 mm.
    const auto after = [&sameLine](const PdfWord& at, const PdfWord& w) {
        return w.page == at.page && sameLine(at, w) && w.xMinMm > at.xMaxMm - 0.05 &&
               w.xMinMm - at.xMaxMm < std::max(2.5, 0.4 * (at.yMaxMm - at.yMinMm));
    };
    // Whether the k words read, up to at, are a short form, or a short form's words but its last, which
    // follows at.
    const auto shortened = [&](int k, const PdfWord& at) {
        for (const QString& form : shortForms) {
            const QStringList formParts = form.split(' ', Qt::SkipEmptyParts);
            if (formParts.mid(0, k) != parts.mid(0, k))
                continue;
            if (formParts.size() == k)
                return true;
            // For the value "Van den Berg" and the short form "Van Berg", one word is read at
            // "Van" and the form has one more, so "Berg" must follow on the same line.
            if (formParts.size() == k + 1 && std::any_of(words.begin(), words.end(), [&](const PdfWord& w) {
                    return w.text == formParts[k] && after(at, w);
                }))
                return true;
        }
        return false;
    };
    // Whether the value reads on from at to its end, to a mark or to a short form, its k-th word next
    // (or that word's rest, where at holds its first letters and a line break split it); where it does
    // not, stop is the word it reads furthest to. Every way on is tried: words of other values may
    // stand near.
    const PdfWord* stop = nullptr;
    int stopAt = 0;
    // Here k counts the words begun so far and rest is what is left of the last one. With "Jan
    // Rotterdam" printed as "Jan Rotter" and "dam" below, "Jan" goes on to "Rotter" with k 2 and
    // rest "dam"; "dam" then leaves no rest, and k equals the number of parts.
    std::function<bool(const PdfWord&, int, const QString&)> readsOn = [&](const PdfWord& at, int k,
                                                                           const QString& rest) {
        if ((k == parts.size() && rest.isEmpty()) || at.text.endsWith(mark))
            return true;
        const QString part = rest.isEmpty() ? parts[k] : rest;
        const int nextK = rest.isEmpty() ? k + 1 : k;
        const double line = at.yMaxMm - at.yMinMm;
        for (const PdfWord& w : words) {
            // An empty word has to be passed over, as every part starts with it and it would use
            // up nothing.
            if (w.page != at.page || w.text.isEmpty() || !(reads(w.text, part) || part.startsWith(w.text)))
                continue;
            const double down = w.yMinMm - at.yMinMm;
            // The next line starts 0.5 to 1.6 line heights lower, 2 to 6.4 mm for a 4 mm line, and
            // left of where this word ends. The rest of a split word is looked for only there.
            const bool nextLine = down > 0.5 * line && down < 1.6 * line && w.xMinMm < at.xMaxMm;
            if (!(rest.isEmpty() ? after(at, w) || nextLine : nextLine))
                continue;
            const bool whole = reads(w.text, part);
            if (readsOn(w, nextK, whole ? QString() : part.mid(w.text.size())))
                return true;
        }
        if (rest.isEmpty() && shortened(k, at))
            return true;
        // k is at least 1 and stopAt starts at 0, so the first dead end always sets stop; the
        // report below relies on that. It points into words, so it outlives the recursion.
        if (k >= stopAt) {
            stop = &at;
            stopAt = k;
        }
        return false;
    };
    QStringList out;
    // Each place where the first word stands is judged on its own, hence the reset of stopAt. The
    // value must hold at least one word; one that is not printed at all gives no line.
    for (const PdfWord& first : words)
        if (first.text == parts[0] && (stopAt = 0, !readsOn(first, 1, QString())))
            out << QStringLiteral("'%1' ends at %2 unmarked").arg(value, describe(*stop));
    return out;
}

} // namespace PdfWords
