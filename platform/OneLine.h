#pragma once
#include <QString>

// A one-line value (a name, a colour, an address line) holds no line breaks or tabs: a break would
// drop the rest of it below its row, a tab would open a gap into the next column. A value pasted
// with them, or stored with them by an old loft or another program, keeps its words with one blank
// in place of each run of them. Memos keep their breaks and never come here.
namespace OneLine {

// True for a line break (LF, CR, VT, FF, NEL, U+2028, U+2029) or a tab.
bool breaksLine(QChar c);
// text with each run of line breaks and tabs turned into one blank (text itself when it has none).
QString flatten(const QString& text);

} // namespace OneLine
