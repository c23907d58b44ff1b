#include "RowStore.h"
#include <cstring>
#include <sqlite3.h>

namespace {

// A text's place in the block: its offset above, its length in the low 24 bits.
constexpr int LengthBits = 24;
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
    m_tags.clear();
    m_cells.clear();
    m_text.clear();
    m_other.clear();
    m_lastText.assign(size_t(columns), std::string());
    m_lastCell.assign(size_t(columns), NoCell);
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
    m_tags[cell] = Text;
    m_cells[cell] = offset << LengthBits | length;
}

size_t RowStore::putOther(size_t cell, const QVariant& v) {
    m_tags[cell] = Other;
    m_cells[cell] = m_other.size();
    m_other.push_back(v);
    return cell;
}

size_t RowStore::append(sqlite3_stmt* stmt) {
    const size_t first = m_tags.size();
    m_tags.resize(first + size_t(m_columns), Null);
    m_cells.resize(first + size_t(m_columns), 0);
    for (int i = 0; i < m_columns; ++i) {
        const size_t cell = first + size_t(i);
        switch (sqlite3_column_type(stmt, i)) {
        case SQLITE_INTEGER:
            m_tags[cell] = Integer;
            m_cells[cell] = quint64(sqlite3_column_int64(stmt, i));
            break;
        case SQLITE_FLOAT:
            m_tags[cell] = Float;
            m_cells[cell] = bitsOf(sqlite3_column_double(stmt, i));
            break;
        case SQLITE_TEXT: {
            const auto* text = sqlite3_column_text(stmt, i);
            const size_t size = size_t(sqlite3_column_bytes(stmt, i));
            if (size == 0) {
                m_tags[cell] = EmptyText;
                break;
            }
            std::string& last = m_lastText[size_t(i)];
            if (m_lastCell[size_t(i)] != NoCell && last.size() == size &&
                std::memcmp(last.data(), text, size) == 0) {
                m_tags[cell] = Text;
                m_cells[cell] = m_lastCell[size_t(i)];
                break;
            }
            const quint64 offset = m_text.size();
            if (ascii(text, size) && size <= MaxLength && offset <= MaxOffset) {
                m_text.insert(m_text.end(), text, text + size);
                m_tags[cell] = Text;
                m_cells[cell] = offset << LengthBits | size;
            } else {
                putText(cell, QString::fromUtf8(reinterpret_cast<const char*>(text), qsizetype(size)));
            }
            if (m_tags[cell] == Text) {
                last.assign(reinterpret_cast<const char*>(text), size);
                m_lastCell[size_t(i)] = m_cells[cell];
            }
            break;
        }
        case SQLITE_BLOB:
            putOther(cell, QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, i)),
                                      sqlite3_column_bytes(stmt, i)));
            break;
        default:
            break;
        }
    }
    return first;
}

size_t RowStore::append(const QVector<QVariant>& values) {
    const size_t first = m_tags.size();
    m_tags.resize(first + size_t(m_columns), Null);
    m_cells.resize(first + size_t(m_columns), 0);
    for (int i = 0; i < m_columns; ++i) {
        const size_t cell = first + size_t(i);
        const QVariant& v = values.at(i);
        switch (v.typeId()) {
        case QMetaType::UnknownType:
            break;
        case QMetaType::LongLong:
            m_tags[cell] = Integer;
            m_cells[cell] = quint64(v.toLongLong());
            break;
        case QMetaType::Double:
            m_tags[cell] = Float;
            m_cells[cell] = bitsOf(v.toDouble());
            break;
        case QMetaType::QString: {
            const QString s = v.toString();
            if (s.isNull())
                putOther(cell, v);
            else if (s.isEmpty())
                m_tags[cell] = EmptyText;
            else
                putText(cell, s);
            break;
        }
        default:
            putOther(cell, v);
            break;
        }
    }
    return first;
}

QVariant RowStore::value(size_t row, int column) const {
    const size_t cell = row + size_t(column);
    const quint64 bits = m_cells[cell];
    switch (m_tags[cell]) {
    case Integer:
        return QVariant(qint64(bits));
    case Float:
        return QVariant(doubleOf(bits));
    case Text:
        return QVariant(QString(reinterpret_cast<const QChar*>(m_text.data() + (bits >> LengthBits)),
                                qsizetype(bits & MaxLength)));
    case EmptyText:
        return QVariant(QString::fromUtf8("", 0)); // empty, not NULL
    case Other:
        return m_other[bits];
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

QStringView RowStore::text(size_t row, int column) const {
    const size_t cell = row + size_t(column);
    if (m_tags[cell] != Text)
        return {};
    const quint64 bits = m_cells[cell];
    return QStringView(m_text.data() + (bits >> LengthBits), qsizetype(bits & MaxLength));
}
