#pragma once
#include <QString>
#include <QVariant>

struct sqlite3;

// The functions of the older database dialect that statements still call, registered on every
// connection in one place: Val(text) and Int(number). The pure parts are here for tests. Beside
// them our own wholechars(text, n): the start of text that a text(n) column holds, whole characters
// only (Graphemes::leftCodePoints), where substr would split a letter from its marks; and
// storedform(text): the text as a one-line field saves it now (OneLine::stored), so that a value an
// older loft kept with pasted direction controls, or decomposed, compares with what is typed today.
namespace AccessFunctions {

void registerAll(sqlite3* db);

// Val: the number at the start of a text, blanks ignored ("  12 34abc" -> 1234, "1.5e2" -> 150,
// "abc" -> 0). An integer (qint64) when the text has no decimal point or exponent, else a double.
QVariant val(const QString& text);

// Int: the largest whole number not above the value (Int(-8.4) = -9); a text is read as a number
// first. A null QVariant when the value is not a number.
QVariant intOf(const QVariant& value);

} // namespace AccessFunctions
