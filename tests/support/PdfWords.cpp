#include "PdfWords.h"
#include <QProcess>
#include <QRegularExpression>

namespace PdfWords {

QString raw(const QString& pdfPath) {
    QProcess p;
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
    s.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return s;
}

std::vector<PdfWord> read(const QString& pdfPath) {
    const QString html = raw(pdfPath);
    static const QRegularExpression page(QStringLiteral("<page "));
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> out;
    int pageNo = -1;
    qsizetype pos = 0;
    const auto mm = [](const QString& s) { return s.toDouble() * 25.4 / 72.0; };
    while (true) {
        const auto nextPage = page.match(html, pos);
        const auto nextWord = word.match(html, pos);
        if (!nextWord.hasMatch())
            break;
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
            const double across = std::min(a.xMaxMm, b.xMaxMm) - std::max(a.xMinMm, b.xMinMm);
            const double down = std::min(a.yMaxMm, b.yMaxMm) - std::max(a.yMinMm, b.yMinMm);
            const double line = std::min(a.yMaxMm - a.yMinMm, b.yMaxMm - b.yMinMm);
            if (across > 0.1 && down > 0.4 * line)
                out << QStringLiteral("over each other: ") + describe(a) + QStringLiteral(" and ") + describe(b);
        }
    }
    return out;
}

} // namespace PdfWords
