#pragma once
#include <QString>

// A one-line value (a name, a colour, an address line) holds no line breaks or tabs: a break would
// drop the rest of it below its row, a tab would open a gap into the next column. A value pasted
// with them, or stored with them by an old loft or another program, keeps its words with one blank
// in place of each run of them. Memos keep their breaks and never come here.
//
// Nor does a value steer the direction of what prints around it: the embedding, override and
// isolate controls and the marks that only steer direction (pasted from a web page or another
// program) would reverse a ring number beside a colour, or a racepoint's own year. Invisible
// characters (byte order mark, zero-width space, word joiner) take no place either. The zero-width
// joiner and non-joiner stay: some scripts need them to write a word.
namespace OneLine {

// True for a line break (LF, CR, VT, FF, NEL, U+2028, U+2029) or a tab.
bool breaksLine(QChar c);
// True for U+202A..U+202E, U+2066..U+2069, LRM, RLM and the Arabic letter mark.
bool steersDirection(char32_t c);
// True for the byte order mark, the zero-width space and the word joiner.
bool invisible(char32_t c);
// Either of the two: a character a value prints and counts without.
inline bool ignored(char32_t c) {
    return c >= 0x061C && (c == 0x061C || (c >= 0x200B && c <= 0x2069) || c == 0xFEFF) &&
           (steersDirection(c) || invisible(c));
}

// text with each run of line breaks and tabs turned into one blank (text itself when it has none),
// without direction controls or invisible characters. A first strong isolate closed by its pop
// directional isolate stays: that is how a value is set apart (isolated()), and it changes the
// order of nothing around it.
QString flatten(const QString& text);
// The value as it is saved: flattened, every direction control and invisible character gone, in
// composed form (NFC), so that a ring typed or pasted in either form is one text.
QString stored(const QString& text);
// text in composed form (NFC): a letter with its accent as one code point where Unicode has one.
QString composed(const QString& text);

// Lines are laid out left to right, as the forms are. A value that holds right-to-left letters
// (Arabic, Hebrew) or Arabic-Indic digits is put between Unicode isolates (FSI ... PDI) before it is joined to fixed
// texts or other values: it then reads in its own direction inside its place, and what stands
// around it keeps its order ("Bred By: " before the name, ADDRESS1 before ADDRESS2). Other values
// come back unchanged, so texts that need no isolating compare as they always did.
bool hasRightToLeft(const QString& text);
QString isolated(const QString& value);
// The value as a one-line text of a window or a form shows it: flattened without any direction
// control of its own, then isolated.
QString shown(const QString& value);

} // namespace OneLine
