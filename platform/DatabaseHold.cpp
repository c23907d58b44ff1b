/*
 * Keeps a database file to this process by opening an SQLite connection, switching it out of
 * write-ahead logging and beginning an exclusive transaction that stays open until release(). A
 * new take() first drops whatever an earlier one held, and its failure paths release the
 * connection before they return. The separate read descriptor is opened after the lock is won, and
 * fingerprint() reads through it while it is open.
 */
#include "DatabaseHold.h"
#include "Connection.h"
#include "Paths.h"

#include <QCryptographicHash>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// pread takes its own offset, so the descriptor's position does not matter and repeated calls each
// start at byte 0. A read error gives an empty result, while an empty file still gives size 0 and
// a digest.
QByteArray fingerprintOfFd(int fd) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    char buf[65536];
    qint64 size = 0;
    for (;;) {
        const ssize_t r = ::pread(fd, buf, sizeof buf, size);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return {};
        if (r == 0)
            break;
        hash.addData(QByteArrayView(buf, r));
        size += r;
    }
    return QByteArray::number(size) + ' ' + hash.result().toHex();
}

// The low byte is the primary result code; extended codes add their detail above it.
bool isBusy(int rc) {
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

} // namespace

DatabaseHold::DatabaseHold(const QString& path) : m_path(Paths::host(path)) {}

DatabaseHold::~DatabaseHold() {
    release();
}

DatabaseHold::Outcome DatabaseHold::take() {
    release();
    const QByteArray path = QFile::encodeName(m_path);
    if (m_path.isEmpty() ||
        sqlite3_open_v2(path.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK) {
        // SQLite usually hands back a handle even when the open fails, and that handle has to be
        // closed too.
        release();
        return Outcome::NotADatabase;
    }
    sqlite3_busy_timeout(m_db, Connection::busyTimeout());
    // The mode a loft is kept in; from a write-ahead log this folds the log into the file. The
    // mode read back says whether that happened: another program in the log keeps it.
    sqlite3_stmt* mode = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "PRAGMA journal_mode=DELETE", -1, &mode, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(mode);
    // Comparing 7 characters takes in the ending null, so a longer word that starts with "delete"
    // does not match. The text belongs to the statement and must be read before the finalize.
    const bool rollbackMode =
        rc == SQLITE_ROW &&
        sqlite3_strnicmp(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "delete", 7) == 0;
    sqlite3_finalize(mode);
    // Taking the lock plays back a hot journal first.
    if (rollbackMode)
        rc = sqlite3_exec(m_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    if (!rollbackMode || rc != SQLITE_OK) {
        // A row naming another mode is no error code, yet it means the log could not be left, so
        // it counts as InUse.
        const bool busy = isBusy(rc) || (rc == SQLITE_ROW && !rollbackMode);
        release();
        return busy ? Outcome::InUse : Outcome::NotADatabase;
    }
    m_fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    return Outcome::Held;
}

void DatabaseHold::release() {
    if (m_db) {
        sqlite3_close_v2(m_db); // ends the transaction, which wrote nothing
        m_db = nullptr;
    }
    // Closed after the connection, because closing a descriptor of the file earlier would drop the
    // lock.
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

QByteArray DatabaseHold::fingerprint() {
    return m_fd >= 0 ? fingerprintOfFd(m_fd) : fingerprintOf(m_path);
}

QByteArray DatabaseHold::fingerprintOf(const QString& path) {
    // With O_NOFOLLOW a path whose last part is a symbolic link does not open, and the result is
    // empty.
    const int fd =
        ::open(QFile::encodeName(Paths::host(path)).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return {};
    const QByteArray f = fingerprintOfFd(fd);
    ::close(fd);
    return f;
}
