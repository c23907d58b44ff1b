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

} // namespace PdfWords
