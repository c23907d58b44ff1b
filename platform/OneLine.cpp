#include "OneLine.h"
#include <algorithm>
#include <vector>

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

bool steersDirection(char32_t c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F ||
           c == 0x061C;
}

bool invisible(char32_t c) {
    return c == 0xFEFF || c == 0x200B || c == 0x2060;
}

namespace {

constexpr char16_t FirstStrongIsolate = 0x2068;
constexpr char16_t PopIsolate = 0x2069;

bool changes(QChar c) {
    return breaksLine(c) || ignored(c.unicode());
}

// Which first strong isolates and pops from first on are a pair: an isolate opened by another
// control, or never closed, and a pop that closes nothing, go with the other controls.
std::vector<bool> pairedIsolates(const QString& text, qsizetype first) {
    std::vector<bool> kept(size_t(text.size()), false);
    std::vector<qsizetype> open;
    for (qsizetype i = first; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x2066 && c <= FirstStrongIsolate) {
            open.push_back(i);
        } else if (c == PopIsolate && !open.empty()) {
            const qsizetype at = open.back();
            open.pop_back();
            if (text[at] == QChar(FirstStrongIsolate))
                kept[size_t(at)] = kept[size_t(i)] = true;
        }
    }
    return kept;
}

// text one line from first on; the isolate pairs that kept marks stay.
QString rebuilt(const QString& text, qsizetype first, const std::vector<bool>* kept) {
    QString result = text.left(first);
    result.reserve(text.size());
    bool inRun = false;
    for (qsizetype i = first; i < text.size(); ++i) {
        const QChar c = text[i];
        if (breaksLine(c)) {
            if (!inRun)
                result.append(u' ');
            inRun = true;
            continue;
        }
        if (ignored(c.unicode()) && !(kept && (*kept)[size_t(i)]))
            continue;
        result.append(c);
        inRun = false;
    }
    return result;
}

qsizetype firstChange(const QString& text) {
    qsizetype first = 0;
    while (first < text.size() && !changes(text[first]))
        ++first;
    return first;
}

// The first code unit at or above U+0300: below it every text is in composed form already.
bool maybeDecomposed(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x300; });
}

QString withoutControls(const QString& text) {
    const qsizetype first = firstChange(text);
    return first == text.size() ? text : rebuilt(text, first, nullptr);
}

} // namespace

QString flatten(const QString& text) {
    const qsizetype first = firstChange(text);
    if (first == text.size())
        return text;
    const bool isolates = text.indexOf(QChar(PopIsolate), first) >= 0;
    if (!isolates)
        return rebuilt(text, first, nullptr);
    const std::vector<bool> kept = pairedIsolates(text, first);
    return rebuilt(text, first, &kept);
}

QString composed(const QString& text) {
    return maybeDecomposed(text) ? text.normalized(QString::NormalizationForm_C) : text;
}

QString stored(const QString& text) {
    return composed(withoutControls(text));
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
    return isolated(withoutControls(value));
}

} // namespace OneLine
