#pragma once
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QVector>
#include <memory>
#include <string>
#include <vector>

struct sqlite3_stmt;

// The cells of a Query's buffered rows, kept compactly: a cell is a tag and eight bytes (a number,
// or where its text lies in one block of UTF-16 the result shares), and a QVariant is made only
// when a cell is read. A list of 100,000 birds held a QVariant and a text of its own for every
// cell, a kilobyte a row, and made and freed an allocation for each.
//
// A row is a run of cells; rows are appended and never change, so a row that is changed or
// dropped leaves its old cells behind until the store is cleared.
class RowStore {
public:
    void clear(int columns);
    // Appends the current row of a stepped statement (its first columns() columns), reading the
    // values as they are stored; returns where the row's cells begin.
    size_t append(sqlite3_stmt* stmt);
    // Appends a row of values exactly as given (one per column); returns where its cells begin.
    size_t append(const QVector<QVariant>& values);

    QVariant value(size_t row, int column) const;
    QVector<QVariant> values(size_t row) const;
    // The cell's text when it is a non-empty text, else an empty view.
    QStringView text(size_t row, int column) const;

    // True when the two rows' cells in column hold the same value (as a text kept once does),
    // false where that is not known without comparing the values.
    bool sameCell(size_t a, size_t b, int column) const {
        const size_t x = a + size_t(column), y = b + size_t(column);
        return tag(x) == tag(y) && tag(x) != Other && bits(x) == bits(y);
    }
    int columns() const { return m_columns; }

private:
    enum Tag : quint8 { Null, Integer, Float, Text, EmptyText, Other };
    // Cells lie in chunks that are never moved (a list read row by row grows without copying what
    // it holds); a row's cells lie in one chunk. A row is known by its chunk (above ChunkBits) and
    // its first cell's place in it.
    static constexpr int ChunkBits = 16; // above SQLite's most columns a result can have
    struct Chunk {
        std::unique_ptr<quint8[]> tags;
        std::unique_ptr<quint64[]> cells; // a number's bits, a text's place, or an Other's index
        size_t capacity = 0;
    };
    size_t newRow();
    quint8& tag(size_t cell) { return m_chunks[cell >> ChunkBits].tags[cell & ((1u << ChunkBits) - 1)]; }
    quint64& bits(size_t cell) { return m_chunks[cell >> ChunkBits].cells[cell & ((1u << ChunkBits) - 1)]; }
    quint8 tag(size_t cell) const { return m_chunks[cell >> ChunkBits].tags[cell & ((1u << ChunkBits) - 1)]; }
    quint64 bits(size_t cell) const { return m_chunks[cell >> ChunkBits].cells[cell & ((1u << ChunkBits) - 1)]; }
    void putText(size_t cell, const QString& s);
    void putOther(size_t cell, const QVariant& v);

    int m_columns = 0;
    std::vector<Chunk> m_chunks;
    size_t m_used = 0; // cells taken in the last chunk
    std::vector<char16_t> m_text;
    std::vector<QVariant> m_other; // what has no compact form (blobs, values an edit put there)
    // A column's text in the row above, as SQLite gave it, and its cell: lists repeat colours,
    // strains and paths row after row, and such a text is kept once.
    std::vector<std::string> m_lastText;
    std::vector<quint64> m_lastCell;
};
