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

} // namespace OneLine
