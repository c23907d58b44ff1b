/*
 * Packs result rows into chunks of one-byte tags and 64-bit cells, and builds a QVariant again
 * only when a cell is read. clear comes first, since it sets the column count and sizes the
 * per-column memory of the last text. Both append overloads reserve cells through newRow and
 * return the row's first cell, which is the handle that value, values and text expect. Non-empty
 * texts share one UTF-16 block, and what fits neither a number nor a place in that block goes to
 * m_other by index.
 */
#include "RowStore.h"
#include "Utf8Text.h"
#include <algorithm>
#include <cstring>
#include <sqlite3.h>

namespace {

// A text's place in the block: its offset above, its length in the low 24 bits.
constexpr int LengthBits = 24;
// A text of 3 units at offset 10 is stored as 10 << 24 | 3; shifting right by 24 gives back 10,
// and masking with MaxLength gives 3.
constexpr quint64 MaxLength = (quint64(1) << LengthBits) - 1;
constexpr quint64 MaxOffset = (quint64(1) << (64 - LengthBits)) - 1;

quint64 bitsOf(double d) {
    quint64 b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

double doubleOf(quint64 b) {
    double d;
    std::memcpy(&d, &b, sizeof d);
    return d;
}

// No text above yet.
constexpr quint64 NoCell = ~quint64(0);

bool ascii(const unsigned char* p, size_t n) {
    unsigned char any = 0;
    for (size_t i = 0; i < n; ++i)
        any |= p[i];
    return any < 0x80;
}

} // namespace

void RowStore::clear(int columns) {
    m_columns = columns;
    // Assigning fresh vectors gives the memory back, which vector::clear would not do. All row
    // handles and views taken before are void.
    m_chunks = std::vector<Chunk>();
    m_used = 0;
    m_text = std::vector<char16_t>();
    m_other = std::vector<QVariant>();
    m_lastText.assign(size_t(columns), std::string());
    m_lastCell.assign(size_t(columns), NoCell);
}

// A short result takes a small chunk; each further chunk is twice the one before, up to 65,536
// cells.
size_t RowStore::newRow() {
    const size_t columns = size_t(m_columns);
    // A row never straddles two chunks: with 10 columns the first chunk of 512 cells takes 51
    // rows, and its last 2 cells stay unused.
    if (m_chunks.empty() || m_used + columns > m_chunks.back().capacity) {
        const size_t capacity = std::max(columns, std::min(size_t(1) << ChunkBits, size_t(512) << std::min<size_t>(m_chunks.size(), 7)));
        // Both arrays start uninitialised, so append must write the tag and bits of every cell it
        // reserved, nulls included.
        m_chunks.push_back({std::make_unique_for_overwrite<quint8[]>(capacity),
                            std::make_unique_for_overwrite<quint64[]>(capacity), capacity});
        m_used = 0;
    }
    const size_t first = (m_chunks.size() - 1) << ChunkBits | m_used;
    m_used += columns;
    return first;
}

void RowStore::putText(size_t cell, const QString& s) {
    const quint64 offset = m_text.size();
    const quint64 length = quint64(s.size());
    if (length > MaxLength || offset > MaxOffset) {
        putOther(cell, s);
        return;
    }
    m_text.insert(m_text.end(), reinterpret_cast<const char16_t*>(s.utf16()),
                  reinterpret_cast<const char16_t*>(s.utf16()) + s.size());
    tag(cell) = Text;
    bits(cell) = offset << LengthBits | length;
}

void RowStore::putOther(size_t cell, const QVariant& v) {
    tag(cell) = Other;
    bits(cell) = m_other.size();
    m_other.push_back(v);
}

// The row's values are read through sqlite3_column_value: one call a cell instead of three. Its
// value is "unprotected" (no mutex held), which matters only on a connection opened with one, and
// ours are opened without (one thread each).
size_t RowStore::append(sqlite3_stmt* stmt) {
    const size_t first = newRow();
    for (int i = 0; i < m_columns; ++i) {
        const size_t cell = first + size_t(i);
        sqlite3_value* v = sqlite3_column_value(stmt, i);
        quint8& t = tag(cell);
        quint64& b = bits(cell);
        switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            t = Integer;
            b = quint64(sqlite3_value_int64(v));
            break;
        case SQLITE_FLOAT:
            t = Float;
            b = bitsOf(sqlite3_value_double(v));
            break;
        case SQLITE_TEXT: {
            const auto* text = sqlite3_value_text(v);
            // Asked after sqlite3_value_text, so that it counts the bytes of the UTF-8 form.
            const size_t size = size_t(sqlite3_value_bytes(v));
            if (size == 0) {
                t = EmptyText;
                b = 0;
                break;
            }
            std::string& last = m_lastText[size_t(i)];
            // A repeat takes over the earlier cell's bits, so sameCell finds the two equal without
            // reading the text.
            if (m_lastCell[size_t(i)] != NoCell && last.size() == size && std::memcmp(last.data(), text, size) == 0) {
                t = Text;
                b = m_lastCell[size_t(i)];
                break;
            }
            const quint64 offset = m_text.size();
            // ASCII bytes widen one to one into UTF-16 units, so the byte size equals the length;
            // other text must be decoded first.
            if (ascii(text, size) && size <= MaxLength && offset <= MaxOffset) {
                m_text.insert(m_text.end(), text, text + size);
                t = Text;
                b = offset << LengthBits | size;
            } else {
                putText(cell, Utf8Text::decode(reinterpret_cast<const char*>(text), qsizetype(size)));
            }
            // putText may have fallen back to m_other, and then b is an index there, not a text
            // place to share.
            if (t == Text) {
                last.assign(reinterpret_cast<const char*>(text), size);
                m_lastCell[size_t(i)] = b;
            }
            break;
        }
        case SQLITE_BLOB:
            // The bytes are copied because SQLite's pointer lasts only until the statement moves
            // on.
            putOther(cell, QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)));
            break;
        default:
            t = Null;
            b = 0;
            break;
        }
    }
    return first;
}

size_t RowStore::append(const QVector<QVariant>& values) {
    const size_t first = newRow();
    for (int i = 0; i < m_columns; ++i) {
        const size_t cell = first + size_t(i);
        const QVariant& v = values.at(i);
        tag(cell) = Null;
        bits(cell) = 0;
        switch (v.typeId()) {
        case QMetaType::UnknownType:
            break;
        case QMetaType::LongLong:
            tag(cell) = Integer;
            bits(cell) = quint64(v.toLongLong());
            break;
        case QMetaType::Double:
            tag(cell) = Float;
            bits(cell) = bitsOf(v.toDouble());
            break;
        case QMetaType::QString: {
            const QString s = v.toString();
            // A null QString is kept whole, so that it does not come back as an empty text.
            if (s.isNull())
                putOther(cell, v);
            else if (s.isEmpty())
                tag(cell) = EmptyText;
            else
                putText(cell, s);
            break;
        }
        default:
            // An int variant also lands here and reads back as an int, not as a qint64.
            putOther(cell, v);
            break;
        }
    }
    return first;
}

QVariant RowStore::value(size_t row, int column) const {
    const size_t cell = row + size_t(column);
    const quint64 b = bits(cell);
    switch (tag(cell)) {
    case Integer:
        return QVariant(qint64(b));
    case Float:
        return QVariant(doubleOf(b));
    case Text:
        return QVariant(QString(reinterpret_cast<const QChar*>(m_text.data() + (b >> LengthBits)), qsizetype(b & MaxLength)));
    case EmptyText:
        return QVariant(QString::fromUtf8("", 0)); // empty, not NULL
    case Other:
        return m_other[b];
    default:
        return {};
    }
}

QVector<QVariant> RowStore::values(size_t row) const {
    QVector<QVariant> v(m_columns);
    for (int i = 0; i < m_columns; ++i)
        v[i] = value(row, i);
    return v;
}

// The view points into m_text, so a later append or clear may leave it dangling.
QStringView RowStore::text(size_t row, int column) const {
    const size_t cell = row + size_t(column);
    if (tag(cell) != Text)
        return {};
    const quint64 b = bits(cell);
    return QStringView(m_text.data() + (b >> LengthBits), qsizetype(b & MaxLength));
}
