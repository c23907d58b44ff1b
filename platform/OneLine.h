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

// Lines are laid out left to right, as the forms are. A value that holds right-to-left letters
// (Arabic, Hebrew) or Arabic-Indic digits is put between Unicode isolates (FSI ... PDI) before it is joined to fixed
// texts or other values: it then reads in its own direction inside its place, and what stands
// around it keeps its order ("Bred By: " before the name, ADDRESS1 before ADDRESS2). Other values
// come back unchanged, so texts that need no isolating compare as they always did.
bool hasRightToLeft(const QString& text);
QString isolated(const QString& value);
// The value as a one-line text of a window or a form shows it: flattened, then isolated.
QString shown(const QString& value);

} // namespace OneLine
