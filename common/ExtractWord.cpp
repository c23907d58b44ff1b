/*
 * Finds the word in one scan from the left, counting words as they start and copying only the one
 * asked for.
 */
#include "ExtractWord.h"

QString ExtractWord(int n, const QString& s, const CharSet& delims) {
    if (n < 1)
        return {};
    const qsizetype len = s.size();
    int count = 0;
    qsizetype i = 0;
    while (i < len) {
        while (i < len && delims.contains(s[i]))
            ++i;
        // Trailing delimiters leave i at len, so they add no empty word.
        if (i < len)
            ++count;
        qsizetype j = i;
        while (j < len && !delims.contains(s[j]))
            ++j;
        if (count == n)
            return s.mid(i, j - i);
        i = j;
    }
    return {};
}
