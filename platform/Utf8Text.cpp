/*
 * Counts the leading byte order marks, decodes what follows them, and puts the same number of
 * U+FEFF back in front.
 */
#include "Utf8Text.h"
#include <cstring>

namespace Utf8Text {

QString decode(const char* data, qsizetype size) {
    static constexpr char Bom[] = "\xEF\xBB\xBF";
    qsizetype marks = 0;
    while (size - 3 * marks >= 3 && std::memcmp(data + 3 * marks, Bom, 3) == 0)
        ++marks;
    if (marks == 0)
        return QString::fromUtf8(data, size);
    return QString(marks, QChar(0xFEFF)) + QString::fromUtf8(data + 3 * marks, size - 3 * marks);
}

} // namespace Utf8Text
