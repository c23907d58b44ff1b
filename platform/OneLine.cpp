#include "OneLine.h"

namespace OneLine {

bool breaksLine(QChar c) {
    switch (c.unicode()) {
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

QString flatten(const QString& text) {
    qsizetype first = 0;
    while (first < text.size() && !breaksLine(text[first]))
        ++first;
    if (first == text.size())
        return text;
    QString result = text.left(first);
    result.reserve(text.size());
    bool inRun = false;
    for (qsizetype i = first; i < text.size(); ++i) {
        if (breaksLine(text[i])) {
            if (!inRun)
                result.append(u' ');
            inRun = true;
        } else {
            result.append(text[i]);
            inRun = false;
        }
    }
    return result;
}

bool hasRightToLeft(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (c < 0x590) // Latin, Greek, Cyrillic and Armenian: the common case, never right to left
            continue;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(text[i].unicode(), text[++i].unicode());
        const QChar::Direction d = QChar::direction(c);
        // Arabic-Indic digits too: beside a right-to-left value they would join its run.
        if (d == QChar::DirR || d == QChar::DirAL || d == QChar::DirAN || d == QChar::DirRLE ||
            d == QChar::DirRLO || d == QChar::DirRLI)
            return true;
    }
    return false;
}

QString isolated(const QString& value) {
    if (!hasRightToLeft(value))
        return value;
    return QChar(0x2068) + value + QChar(0x2069);
}

QString shown(const QString& value) {
    return isolated(flatten(value));
}

} // namespace OneLine
