#pragma once
#include <QString>
#include <QStringList>

// Values as they print among a form's own texts. Every printed line is laid out left to right, as
// the forms are; a value in a right-to-left script reads right to left inside its own place, and it
// changes the order of nothing around it: a name in Arabic before a post code keeps the code after
// it, an address line in Hebrew stays before the next one.
namespace PrintedValue {

// The value on one line and, when it holds right-to-left letters, set apart as a run of its own
// (OneLine::shown: first strong isolate ... pop directional isolate, which neither print nor take
// room).
QString of(const QString& text);
// The first n characters of a value (whole characters: Graphemes), set apart as the value is.
QString left(const QString& value, qsizetype n);
// Values joined by separator, each one as of() makes it.
QString join(const QStringList& values, const QString& separator);
// The text of a box of several lines: its line breaks kept, each run of tabs one blank.
QString inBox(const QString& text);

// The isolate marks of() puts around a value.
inline constexpr char16_t Isolate = 0x2068;
inline constexpr char16_t PopIsolate = 0x2069;

} // namespace PrintedValue
