#include "DatabaseCopy.h"
#include "Connection.h"
#include "CorvaneError.h"
#include "Paths.h"
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <sqlite3.h>
#include <algorithm>
#include <thread>

namespace {

// One engine handle, closed however the function ends. A database from elsewhere is only read
// here: its schema's own code (triggers, views) is never trusted.
class Handle {
public:
    Handle(const QString& hostPath, int flags) {
        if (sqlite3_open_v2(QFile::encodeName(hostPath).constData(), &m_db, flags | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            m_error = QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : "out of memory");
            close();
            return;
        }
        sqlite3_extended_result_codes(m_db, 1);
        Connection::harden(m_db);
        sqlite3_busy_timeout(m_db, Connection::busyTimeout());
    }
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    sqlite3* db() const { return m_db; }
    QString error() const { return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : m_error; }
    void close() {
        if (m_db)
            sqlite3_close_v2(m_db);
        m_db = nullptr;
    }

private:
    sqlite3* m_db = nullptr;
    QString m_error;
};

// The text values of a statement's first column; false (with the engine's message) when it fails.
bool column(sqlite3* db, const char* sql, QStringList& out, QString& error) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(s)) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    if (rc == SQLITE_DONE)
        return true;
    error = QString::fromUtf8(sqlite3_errmsg(db));
    return false;
}

bool countRows(sqlite3* db, DatabaseCopy::RowCounts& rows, QString& error) {
    QStringList tables;
    if (!column(db, "select name from sqlite_schema where type = 'table' and name not like 'sqlite\\_%' escape '\\'",
                tables, error))
        return false;
    for (const QString& table : tables) {
        QString quoted = table;
        quoted.replace(u'"', QStringLiteral("\"\""));
        QStringList count;
        if (!column(db, ("select count(*) from \"" + quoted + '"').toUtf8().constData(), count, error))
            return false;
        rows.insert(table, count.value(0).toLongLong());
    }
    return true;
}

void removeCopy(const QString& hostPath) {
    QFile::remove(hostPath);
    QFile::remove(hostPath + QStringLiteral("-journal"));
}

int pollEveryMillisecond(void*, int tries) {
    if (tries >= Connection::busyTimeout())
        return 0;
    sqlite3_sleep(1);
    return 1;
}

// The file's bytes read through the engine's own handle on it, while the caller's read transaction
// keeps every writer out: the copy is the file as the last committed save left it, byte for byte.
// (Opening the file a second time and closing it would drop the engine's locks.)
void copyFile(sqlite3* db, const QString& source, const QString& target, const QString& from) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods)
        throw CorvaneError(QStringLiteral("The database cannot be read."), from);
    // The size as the file system has it (the engine reports a file of one byte as empty).
    const sqlite3_int64 size = QFileInfo(source).size();
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw CorvaneError(out.errorString(), target);
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (sqlite3_int64 at = 0; at < size;) {
        const int n = int(std::min<sqlite3_int64>(buffer.size(), size - at));
        const int rc = file->pMethods->xRead(file, buffer.data(), n, at);
        if (rc != SQLITE_OK || out.write(buffer.constData(), n) != n) {
            out.close();
            QFile::remove(target);
            throw CorvaneError(rc != SQLITE_OK ? QString::fromUtf8(sqlite3_errstr(rc)) : out.errorString(), from);
        }
        at += n;
    }
    if (!out.flush()) {
        out.close();
        QFile::remove(target);
        throw CorvaneError(out.errorString(), target);
    }
}

// A database kept with a write-ahead log is copied through the engine's online backup.
void backUp(sqlite3* db, const QString& target, const QString& from) {
    Handle dst(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    int rc = SQLITE_CANTOPEN;
    if (dst.db()) {
        sqlite3_exec(dst.db(), "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
        if (sqlite3_backup* b = sqlite3_backup_init(dst.db(), "main", db, "main")) {
            rc = sqlite3_backup_step(b, -1);
            sqlite3_backup_finish(b);
            rc = rc == SQLITE_DONE ? sqlite3_errcode(dst.db()) : rc;
        } else {
            rc = sqlite3_errcode(dst.db());
        }
    }
    if (rc == SQLITE_OK || rc == SQLITE_DONE)
        return;
    dst.close();
    removeCopy(target);
    throw CorvaneError(QString::fromUtf8(sqlite3_errstr(rc)), from);
}

} // namespace

namespace DatabaseCopy {

Outcome take(const QString& from, const QString& to) {
    const QString source = Paths::host(from);
    const QString target = Paths::host(to);
    // Read and write: a save a killed program left half-done is played back before the copy.
    // A file the engine cannot open is no database it could be writing: it is read as it is.
    Handle src(source, SQLITE_OPEN_READWRITE);
    if (!src.db())
        return Outcome::NotADatabase;
    // Waits in short steps: between two saves of a program that saves often the file is free only
    // for a moment.
    sqlite3_busy_handler(src.db(), pollEveryMillisecond, nullptr);
    const auto failure = [&](int rc) {
        const int primary = rc & 0xff;
        return primary == SQLITE_BUSY || primary == SQLITE_LOCKED
                   ? QStringLiteral("The loft is in use by another program. Try again when it has finished.")
                   : QString::fromUtf8(sqlite3_errstr(rc));
    };
    // One read transaction: from its first read to its end no save can reach the file. The header
    // alone is read, so a database whose tables are damaged is still copied as it is.
    int rc = sqlite3_exec(src.db(), "BEGIN; PRAGMA schema_version", nullptr, nullptr, nullptr);
    if ((rc & 0xff) == SQLITE_NOTADB)
        return Outcome::NotADatabase;
    if (rc != SQLITE_OK)
        throw CorvaneError(failure(rc), from);
    QStringList mode;
    QString error;
    if (!column(src.db(), "PRAGMA journal_mode", mode, error))
        throw CorvaneError(error, from);
    if (mode.value(0).compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0)
        backUp(src.db(), target, from); // the file alone lacks what the log holds
    else
        copyFile(src.db(), source, target, from);
    sqlite3_exec(src.db(), "COMMIT", nullptr, nullptr, nullptr);
    return Outcome::Copied;
}

RowCounts rowCounts(const QString& path) {
    RowCounts rows;
    QString error;
    Handle h(Paths::host(path), SQLITE_OPEN_READONLY);
    if (!h.db() || !countRows(h.db(), rows, error))
        return {};
    return rows;
}

Check check(const QString& path) {
    Check c;
    const QString host = Paths::host(path);
    if (!QFile::exists(host)) {
        c.problem = QStringLiteral("the file is missing");
        return c;
    }
    Handle h(host, SQLITE_OPEN_READONLY);
    if (!h.db()) {
        c.problem = h.error();
        return c;
    }
    QStringList found;
    QString error;
    if (!column(h.db(), "PRAGMA integrity_check(5)", found, error)) {
        // The engine cannot read it at all ("file is not a database", "malformed").
        c.problem = error;
        return c;
    }
    c.opened = true;
    if (found != QStringList{QStringLiteral("ok")}) {
        c.problem = found.join(QStringLiteral("; "));
        return c;
    }
    if (!countRows(h.db(), c.rows, error))
        c.problem = error;
    return c;
}

QByteArray digest(const QString& path) {
    QFile f(Paths::host(path));
    QCryptographicHash sum(QCryptographicHash::Sha1);
    if (!f.open(QIODevice::ReadOnly) || !sum.addData(&f))
        return {};
    return sum.result();
}

Checked checkCopy(const QString& path) {
    Checked c{check(path), {}};
    c.digest = digest(path);
    return c;
}

std::vector<Check> checkAll(const QStringList& paths, const std::vector<const Checked*>& known) {
    std::vector<Check> checks(size_t(paths.size()));
    std::vector<std::thread> threads;
    for (qsizetype i = 0; i < paths.size(); ++i)
        threads.emplace_back([&checks, i, host = Paths::host(paths[i]),
                              copy = size_t(i) < known.size() ? known[size_t(i)] : nullptr] {
            // The bytes of a copy already checked need no second check: a digest is read far faster.
            if (copy && !copy->digest.isEmpty() && digest(host) == copy->digest)
                checks[size_t(i)] = copy->check;
            else
                checks[size_t(i)] = check(host);
        });
    for (std::thread& t : threads)
        t.join();
    return checks;
}

} // namespace DatabaseCopy
