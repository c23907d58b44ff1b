/*
 * Prepares values for printed lines: of() marks a value, join() does so for each value in a list,
 * left() shortens a value without losing its marks, and inBox() adds none.
 */
#include "PrintedValue.h"
#include "Graphemes.h"
#include "OneLine.h"

namespace PrintedValue {

QString of(const QString& text) {
    return OneLine::shown(text);
}

QString left(const QString& value, qsizetype n) {
    // The marks come off before the cut and go back on after it, so n counts only the value's own
    // characters and the run stays closed.
    if (value.size() >= 2 && value.front() == QChar(Isolate) && value.back() == QChar(PopIsolate))
        return QChar(Isolate) + Graphemes::left(value.mid(1, value.size() - 2), n) + QChar(PopIsolate);
    return Graphemes::left(value, n);
}

QString join(const QStringList& values, const QString& separator) {
    QString out;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            out += separator;
        out += of(values[i]);
    }
    return out;
}

QString inBox(const QString& text) {
    if (!text.contains(u'\t'))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\t')
            out += text[i];
        else if (i == 0 || text[i - 1] != u'\t')
            out += u' ';
    }
    return out;
}

} // namespace PrintedValue
