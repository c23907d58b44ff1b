/*
 * Lets SQL statements call four functions by wrapping plain C++ code in SQLite callbacks. A
 * callback turns its sqlite3_value into a QVariant or QString, passes it to val, intOf, Graphemes
 * or OneLine, and writes the answer into the context; a null first argument comes back as null.
 * Nothing is remembered between calls, which is what allows registerAll to declare the functions
 * deterministic. registerAll must have run on a connection before a statement that names one of
 * them is prepared there.
 */
#include "AccessFunctions.h"
#include "Graphemes.h"
#include "OneLine.h"
#include "Utf8Text.h"
#include <cmath>
#include <limits>
#include <sqlite3.h>

namespace AccessFunctions {

// Scans once from the left over a copy without blanks: sign, digits, point, exponent. The variable
// end marks the longest prefix accepted so far while i or k looks ahead, so "-3.5x" stops with end
// at 4 and gives -3.5.
QVariant val(const QString& text) {
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            s += c;
    int i = 0;
    const int n = s.size();
    auto digit = [&](int k) { return k < n && s[k] >= QLatin1Char('0') && s[k] <= QLatin1Char('9'); };
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        ++i;
    const int intStart = i;
    while (digit(i))
        ++i;
    bool fractional = false;
    int end = i;
    if (i < n && s[i] == QLatin1Char('.')) {
        ++i;
        while (digit(i))
            ++i;
        // The count includes the point itself, so both "5." and ".5" reach 2 and are accepted as
        // doubles.
        if (i - intStart > 1) { // "." alone is no number
            fractional = true;
            end = i;
        }
    }
    // No digit was accepted: "abc", "-" and "-." all give the integer 0.
    if (end == intStart)
        return QVariant(qint64(0));
    // An exponent counts only when digits follow it (Val also reads "D" as an exponent).
    if (end < n && (s[end] == QLatin1Char('e') || s[end] == QLatin1Char('E') || s[end] == QLatin1Char('d') ||
                    s[end] == QLatin1Char('D'))) {
        int k = end + 1;
        if (k < n && (s[k] == QLatin1Char('+') || s[k] == QLatin1Char('-')))
            ++k;
        // Without a digit here end stays put, so "2e" and "2e+" remain the integer 2.
        if (digit(k)) {
            while (digit(k))
                ++k;
            fractional = true;
            end = k;
        }
    }
    QString number = s.left(end);
    number.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
    if (!fractional) {
        bool ok = false;
        // Twenty digits do not fit a qint64; ok is then false and the same text is read as a
        // double below.
        const qint64 v = number.toLongLong(&ok);
        if (ok)
            return QVariant(v);
    }
    return QVariant(number.toDouble());
}

// Stricter than val with a text: all of it but the outer blanks must be a number, so "12abc" gives
// null here and 12 there.
QVariant intOf(const QVariant& value) {
    double d = 0;
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        // Integers skip the double, which cannot hold each whole number above 2^53 exactly.
        return QVariant(value.toLongLong());
    case QMetaType::Double:
        d = value.toDouble();
        break;
    case QMetaType::QString: {
        bool ok = false;
        d = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            return {};
        break;
    }
    default:
        return {};
    }
    // A text such as "inf" parses as a double but has no whole number below it.
    if (!std::isfinite(d))
        return {};
    d = std::floor(d);
    if (d < double(std::numeric_limits<qint64>::min()) || d > double(std::numeric_limits<qint64>::max()))
        return QVariant(d);
    return QVariant(qint64(d));
}

namespace {

QVariant argument(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(v));
    case SQLITE_NULL:
        return {};
    default:
        // Texts and blobs both come here; a blob's bytes are read as UTF-8.
        return QVariant(Utf8Text::decode(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                                          sqlite3_value_bytes(v)));
    }
}

// Knows only the two number types val and intOf return; anything else, a QString included, becomes
// null.
void result(sqlite3_context* ctx, const QVariant& v) {
    if (v.typeId() == QMetaType::LongLong)
        sqlite3_result_int64(ctx, v.toLongLong());
    else if (v.typeId() == QMetaType::Double)
        sqlite3_result_double(ctx, v.toDouble());
    else
        sqlite3_result_null(ctx);
}

// A number passes through unchanged, so Val(2.5) stays 2.5 and never takes the way through text.
void valFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const QVariant a = argument(argv[0]);
    if (a.isNull())
        sqlite3_result_null(ctx);
    else if (a.typeId() == QMetaType::QString)
        result(ctx, val(a.toString()));
    else
        result(ctx, a);
}

void intFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    result(ctx, intOf(argument(argv[0])));
}

void wholeCharsFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString text = Utf8Text::decode(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])),
                                          sqlite3_value_bytes(argv[0]));
    const QByteArray kept = Graphemes::leftCodePoints(text, sqlite3_value_int64(argv[1])).toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, as kept is freed on return.
    sqlite3_result_text(ctx, kept.constData(), int(kept.size()), SQLITE_TRANSIENT);
}

// Plain printable ASCII is stored as it stands: most rings of a loft, passed back without a copy.
bool plainAscii(const unsigned char* text, int bytes) {
    // An empty text passes as plain; tabs, line breaks and DEL (0x7F) do not.
    for (int i = 0; i < bytes; ++i)
        if (text[i] < 0x20 || text[i] > 0x7E)
            return false;
    return true;
}

void storedFormFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* text = sqlite3_value_text(argv[0]);
    // Asked for after the text, so that it counts the bytes of the UTF-8 form just fetched.
    const int bytes = sqlite3_value_bytes(argv[0]);
    if (plainAscii(text, bytes)) {
        sqlite3_result_value(ctx, argv[0]);
        return;
    }
    const QByteArray kept =
        OneLine::stored(Utf8Text::decode(reinterpret_cast<const char*>(text), bytes)).toUtf8();
    sqlite3_result_text(ctx, kept.constData(), int(kept.size()), SQLITE_TRANSIENT);
}

} // namespace

void registerAll(sqlite3* db) {
    // SQLITE_DETERMINISTIC lets SQLite reuse a result for equal arguments, so a function
    // registered with these flags must depend on nothing else.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function_v2(db, "Val", 1, flags, nullptr, valFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "Int", 1, flags, nullptr, intFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "wholechars", 2, flags, nullptr, wholeCharsFunction, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(db, "storedform", 1, flags, nullptr, storedFormFunction, nullptr, nullptr,
                               nullptr);
}

} // namespace AccessFunctions
