#pragma once
#include <QString>

namespace Utf8Text {

// UTF-8 to a text exactly as it was stored: a leading U+FEFF stays (QString::fromUtf8 drops it as
// a byte order mark).
QString decode(const char* data, qsizetype size);

} // namespace Utf8Text
