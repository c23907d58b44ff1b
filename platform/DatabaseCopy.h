#pragma once
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

// Copies and checks of database files that another program may be writing at the same moment. A
// copy is taken inside one read transaction of the engine, which keeps every save out while it
// reads, so it holds the database exactly as the last committed save left it: never half a save,
// never a page from before a save beside one from after it. It is the file byte for byte, read
// through the engine's own handle (a database kept with a write-ahead log goes through the engine's
// online backup instead). Paths may be Windows or host paths.
namespace DatabaseCopy {

// The rows of each table, by its name as the schema spells it.
using RowCounts = QMap<QString, qint64>;

enum class Outcome {
    Copied,
    NotADatabase // the engine cannot open the file or does not take it for a database: nothing written
};

// Copies the database at from into the file to (new, or empty). While another program holds the
// database for a save past the busy timeout (Connection::busyTimeout), or when the copy cannot be
// written, throws CorvaneError with the reason (detail: the file), and to is removed.
Outcome take(const QString& from, const QString& to);

// Row counts of a database no other program writes (a copy); empty when it does not open.
RowCounts rowCounts(const QString& path);

struct Check {
    bool opened = false; // the engine read the file as a database
    QString problem;     // empty when whole; else what the engine found, in its words
    RowCounts rows;      // of a whole database
    bool whole() const { return opened && problem.isEmpty(); }
};
// Opens the file read-only, runs the engine's full integrity check and, when it passes, counts the
// rows of each table. Never throws.
Check check(const QString& path);
// A file's bytes summed up (SHA-1): equal digests, equal files. Empty when it cannot be read.
QByteArray digest(const QString& path);

// A copy checked while it was packed, and the digest of the bytes checked.
struct Checked {
    Check check;
    QByteArray digest;
};
// Checks a copy and sums it up, as the copy is when this returns.
Checked checkCopy(const QString& path);

// The same as check of several files at once, side by side (each on a thread of its own), in their
// order. Where known holds the copy a file was made from (null: none), a file with that copy's
// bytes takes its verdict and rows without being checked again.
std::vector<Check> checkAll(const QStringList& paths, const std::vector<const Checked*>& known = {});

} // namespace DatabaseCopy
