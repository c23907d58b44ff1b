/*
 * Opens a loft file through SQLite, vets it and runs statements on it, keeping prepared ones for
 * reuse. openFile makes a handle the connection's own only after the file has been marked as open,
 * hardened and, as a rule, searched for triggers and views. ExecSQL takes a statement from
 * acquire, binds and steps it and gives it back through release, while ExecScript prepares its
 * statements one by one. Both pass beforeChange, where a change waits for a running file check and
 * is refused once damage is known. Close takes things down in a fixed order: queries, check,
 * cached statements, handle, mark.
 */
#include "Connection.h"
#include "AccessFunctions.h"
#include "Connection_p.h"
#include "CorvaneError.h"
#include "DbDateText.h"
#include "Paths.h"
#include "Query.h"
#include "SqlText.h"
#include "Transaction.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>
#include <algorithm>

namespace {

// Shared by all connections but read only when one opens, so a new value does not reach those
// already open.
int g_busyTimeoutMs = 5000;
constexpr int CacheLimit = 200;

// The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, masks to 5,
// SQLITE_BUSY.
bool isBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

// The folder of the loft open on db, as the flyer finds it.
QString folderOf(sqlite3* db) {
    // A database without a file of its own has no name here, hence the general words as a
    // fallback.
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    return file && *file ? QDir::toNativeSeparators(QFileInfo(QString::fromUtf8(file)).absolutePath())
                         : QStringLiteral("the loft folder");
}

// What the disk or its folder did, in the flyer's words: what was not done, why, and what to do.
// Empty for every other failure. A failed statement changes nothing: a transaction is undone whole.
QString storageWords(sqlite3* db, int rc) {
    switch (rc & 0xff) {
    case SQLITE_FULL:
        return QStringLiteral("The disk holding the loft (%1) is full, so the change was not saved. Make room on "
                              "that disk by removing files you no longer need, then make the change again. Your "
                              "records are as they were before the change.")
            .arg(folderOf(db));
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return QStringLiteral("Corvane may not write in the loft folder (%1): the folder or the loft file is "
                              "read-only, so the change was not saved. Allow changes to that folder and its "
                              "files (or ask whoever looks after this computer), then make the change again. "
                              "Your records are as they were before the change.")
            .arg(folderOf(db));
    case SQLITE_IOERR:
        return QStringLiteral("The disk holding the loft (%1) could not be read or written, so the change was not "
                              "saved. Check that the disk is connected and working, then make the change again. "
                              "Your records are as they were before the change.")
            .arg(folderOf(db));
    default:
        return {};
    }
}

CorvaneError::Cause causeOf(int rc) {
    switch (rc & 0xff) {
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_IOERR:
        // Needs the full code: SQLITE_READONLY_DBMOVED is 1032 and masks to 8, plain
        // SQLITE_READONLY, yet a replaced file is no fault of the disk or folder.
        return rc == SQLITE_READONLY_DBMOVED ? CorvaneError::Cause::Other : CorvaneError::Cause::Storage;
    default:
        return CorvaneError::Cause::Other;
    }
}

// A clearer message for the errors the flyer can cause.
QString messageFor(sqlite3* db, int rc) {
    // The handle keeps only the text of its latest error, so this must run before another call on
    // db can overwrite it.
    const QString raw = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    // Compares the full extended code, which the handle reports only because openFile switches
    // extended codes on.
    if (rc == SQLITE_CONSTRAINT_CHECK) {
        // Reads field and limit out of the constraint's own text: length("Colour") <= 20 yields
        // Colour and 20. A check of another shape falls through to the engine's message.
        static const QRegularExpression lengthCheck(
            QStringLiteral("length\\(\\s*[\"`\\[]?([^\"`\\])\\s]+)[\"`\\]]?\\s*\\)\\s*<=\\s*(\\d+)"));
        const auto m = lengthCheck.match(raw);
        if (m.hasMatch())
            return QStringLiteral("The text is too long for the field '%1' (at most %2 characters).")
                .arg(m.captured(1), m.captured(2));
    }
    // The other program holds the loft past the busy timeout: said in the flyer's words.
    if (isBusy(rc))
        return QStringLiteral("The loft is in use by another program. Try again when it has finished.");
    // The engine refuses to write once the file it opened no longer has the name (a restore, or a
    // copy by hand, put another file there): the edit must not go into a file nobody will open.
    if (rc == SQLITE_READONLY_DBMOVED)
        return Connection::replacedMessage();
    // Comes after the test for a moved file, whose code would otherwise be worded as a read-only
    // folder.
    if (const QString words = storageWords(db, rc); !words.isEmpty())
        return words;
    return raw;
}

// One row of the schema table. For a trigger, table is what it is attached to; for a view it
// repeats the view's own name.
struct SchemaObject {
    QString type;
    QString name;
    QString table;
};

// The triggers and views of the file. The program makes none, so each one came from elsewhere.
// Empty when the schema cannot be read (not a database): the first statement says so. A loft the
// other program holds past the busy timeout throws: it is never let through unchecked.
std::vector<SchemaObject> foreignCode(sqlite3* db) {
    std::vector<SchemaObject> found;
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db,
                                "SELECT type, name, tbl_name FROM main.sqlite_master "
                                "WHERE type IN ('trigger', 'view') ORDER BY type, name",
                                -1, &stmt, nullptr);
    const auto text = [&stmt](int i) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)));
    };
    if (rc == SQLITE_OK) {
        // rc is reused so that a lock met while stepping, and not just while preparing, reaches
        // the busy test below.
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            found.push_back({text(0), text(1), text(2)});
    }
    // Finalized before the throw, so the caller can close the handle with no statement left on it.
    sqlite3_finalize(stmt);
    if (isBusy(rc))
        throw CorvaneError(messageFor(db, rc));
    return found;
}

QString foreignCodeMessage(const QString& path, const std::vector<SchemaObject>& objects) {
    QStringList named;
    for (const SchemaObject& o : objects)
        named << (o.type == QLatin1String("trigger") ? QStringLiteral("trigger \"%1\" on %2").arg(o.name, o.table)
                                                     : QStringLiteral("view \"%1\"").arg(o.name));
    return QStringLiteral("The loft %1 holds program code that Corvane did not make (%2). Such code could change "
                          "or delete your records, so the loft was not opened.")
        .arg(path, named.join(QStringLiteral(", ")));
}

// Doubles inner quotes, so a name taken from the file stays one identifier: a"b becomes "a""b".
QString quotedName(QString name) {
    name.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + name + QLatin1Char('"');
}

} // namespace

// Statements go first: sqlite3_close_v2 keeps a handle alive in the background for as long as one
// of its statements exists.
ConnectionPrivate::~ConnectionPrivate() {
    clearCache();
    if (db)
        sqlite3_close_v2(db);
}

// Finalizes statements whether in use or not, so nobody may still be stepping one. Close closes
// the queries first for this reason.
void ConnectionPrivate::clearCache() {
    for (CachedStatement* s : std::as_const(cache)) {
        sqlite3_finalize(s->stmt);
        delete s;
    }
    cache.clear();
}

void ConnectionPrivate::requireOpen(const QString& sql) const {
    if (!db)
        throw CorvaneError(QStringLiteral("The database is not open."), sql);
}

// Call it straight after the failing step, while the handle still holds that error's text.
void ConnectionPrivate::fail(int rc, const QString& sql) const {
    throw CorvaneError(messageFor(db, rc), sql, causeOf(rc));
}

// Hands out a prepared statement marked as in use; each one must go back through release. The
// caller binds and steps it, and must not finalize it.
CachedStatement* ConnectionPrivate::acquire(const QString& sql, bool wantRowid) {
    requireOpen(sql);
    // With and without the added rowid the same SQL compiles to different statements, so the
    // prefix keeps them apart in the cache.
    const QString key = (wantRowid ? QLatin1Char('R') : QLatin1Char('X')) + sql;
    CachedStatement* cached = cache.value(key);
    if (cached && !cached->inUse) {
        // Called before the statement is marked: if it throws, the statement stays free for the
        // next caller.
        beforeChange(cached->stmt);
        cached->inUse = true;
        return cached;
    }
    // A statement already running (re-entered) gets a private copy, finalized at release.
    const bool keep = cached == nullptr;
    // A full cache loses all its idle statements at once. Those in use stay, since their holders
    // still have the pointer, so the cache can remain at its limit afterwards.
    if (keep && cache.size() >= CacheLimit) {
        for (auto it = cache.begin(); it != cache.end();) {
            if (!it.value()->inUse) {
                sqlite3_finalize(it.value()->stmt);
                delete it.value();
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Borrows two SQLite codes as marks for an empty text and for several statements; acquire
    // turns them into its own messages. Text after the first statement counts only if skipBlanks
    // does not reach its end.
    auto prepare = [&](const QString& text, sqlite3_stmt** out) {
        const QByteArray utf8 = text.toUtf8();
        const char* tail = nullptr;
        const int rc = sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()),
                                          keep ? SQLITE_PREPARE_PERSISTENT : 0, out, &tail);
        if (rc == SQLITE_OK && *out == nullptr)
            return SQLITE_MISUSE; // only blanks or comments
        if (rc == SQLITE_OK && tail && SqlText::skipBlanks(QString::fromUtf8(tail), 0) < QString::fromUtf8(tail).size()) {
            // The first statement did compile, so it is freed, and the pointer is cleared because
            // acquire takes a null stmt to mean that nothing was prepared.
            sqlite3_finalize(*out);
            *out = nullptr;
            return SQLITE_TOOBIG; // marks "several statements"
        }
        return rc;
    };

    auto* s = new CachedStatement;
    int rc = SQLITE_ERROR;
    // The rewritten text is only an attempt. If it does not compile, the caller's own SQL is
    // prepared instead, so a reported error is about the text the caller wrote.
    if (wantRowid) {
        const QString withRowid = SqlText::appendRowidToSelect(sql);
        if (!withRowid.isEmpty() && prepare(withRowid, &s->stmt) == SQLITE_OK)
            s->rowidAppended = true;
    }
    if (!s->stmt) {
        rc = prepare(sql, &s->stmt);
        if (rc != SQLITE_OK) {
            // Not in the cache yet, so nothing else would free it when the error is thrown.
            delete s;
            if (rc == SQLITE_TOOBIG)
                throw CorvaneError(QStringLiteral("Only one statement can be run at a time."), sql);
            if (rc == SQLITE_MISUSE)
                throw CorvaneError(QStringLiteral("The statement is empty."), sql);
            fail(rc, sql);
        }
    }
    s->cached = keep;
    if (keep)
        cache.insert(key, s);
    beforeChange(s->stmt);
    s->inUse = true;
    return s;
}

// Lets reading go on while the file is still being checked and holds back only what could alter
// it. With no check pending and no damage known it costs two tests.
void ConnectionPrivate::beforeChange(sqlite3_stmt* stmt) {
    if (!check && damage.isEmpty())
        return;
    // Taking the write lock (BEGIN IMMEDIATE) changes nothing in the file.
    const char* sql = sqlite3_sql(stmt);
    // Leading blanks are passed over so that an indented BEGIN is still recognised by its first
    // five letters.
    while (sql && (*sql == ' ' || *sql == '\n' || *sql == '\r' || *sql == '\t'))
        ++sql;
    if (sqlite3_stmt_readonly(stmt) || (sql && sqlite3_strnicmp(sql, "BEGIN", 5) == 0))
        return;
    awaitCheck();
}

// The check is used up by the first caller, but what it found stays in damage until Close. Later
// changes are therefore refused at once, with the same message, while reads still work.
void ConnectionPrivate::awaitCheck() {
    if (check) {
        const QString found = check->problems();
        check.reset();
        if (!found.isEmpty())
            damage = found;
    }
    if (!damage.isEmpty())
        throw CorvaneError(QStringLiteral("The loft %1 is damaged: its file no longer holds together (%2). Corvane "
                                          "has not changed it.")
                               .arg(fileName, damage),
                           fileName, CorvaneError::Cause::Damaged);
}

// Makes a statement ready for its next user; a null pointer is ignored. The reset ends its hold on
// the file, and clearing the bindings keeps old values from leaking into the next run. The caller
// must drop its pointer, as a private copy is deleted here.
void ConnectionPrivate::release(CachedStatement* s) {
    if (!s)
        return;
    sqlite3_reset(s->stmt);
    sqlite3_clear_bindings(s->stmt);
    s->inUse = false;
    if (!s->cached) {
        sqlite3_finalize(s->stmt);
        delete s;
    }
}

// Describes the result columns once per compiled form. SQLite recompiles a statement by itself
// after a schema change, which can alter its columns, so a changed count makes the description
// stale. Holders of the earlier description keep it alive through their shared pointer.
std::shared_ptr<const ResultMeta> ConnectionPrivate::metaOf(CachedStatement* s) {
    const int reprepares = sqlite3_stmt_status(s->stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (s->meta && s->reprepares == reprepares)
        return s->meta;
    auto meta = std::make_shared<ResultMeta>();
    const int total = sqlite3_column_count(s->stmt);
    // The added rowid is the last column and is left out of what callers see.
    const int visible = s->rowidAppended ? total - 1 : total;
    QString table;
    bool oneTable = true;
    for (int i = 0; i < visible; ++i) {
        ColumnInfo c;
        c.name = QString::fromUtf8(sqlite3_column_name(s->stmt, i));
        c.declType = QString::fromUtf8(sqlite3_column_decltype(s->stmt, i));
        c.table = QString::fromUtf8(sqlite3_column_table_name(s->stmt, i));
        c.origin = QString::fromUtf8(sqlite3_column_origin_name(s->stmt, i));
        c.kind = columnKindOf(c.declType);
        // A computed column has no table and does not count against oneTable: a name and a sum
        // selected from one table still belong to that table.
        if (!c.table.isEmpty()) {
            if (table.isEmpty())
                table = c.table;
            else if (table.compare(c.table, Qt::CaseInsensitive) != 0)
                oneTable = false;
        }
        const QString lower = c.name.toLower();
        // The first of several equal names wins: with "Ring" at columns 0 and 3, a lookup by name
        // finds 0.
        if (!meta->byName.contains(lower))
            meta->byName.insert(lower, i);
        meta->columns.push_back(c);
    }
    if (s->rowidAppended) {
        const QString rowidTable = QString::fromUtf8(sqlite3_column_table_name(s->stmt, total - 1));
        // The rowid identifies a row only when it comes from the one table behind the visible
        // columns. If they are all computed, table is empty and there is no usable rowid.
        meta->hasRowid = oneTable && !table.isEmpty() && rowidTable.compare(table, Qt::CaseInsensitive) == 0;
    }
    meta->table = oneTable ? table : QString();
    s->meta = meta;
    s->reprepares = reprepares;
    return meta;
}

void ConnectionPrivate::bindValue(sqlite3_stmt* stmt, int index, const QVariant& v, const QString& sql) {
    int rc = SQLITE_OK;
    auto text = [&](const QString& t) {
        const QByteArray utf8 = t.toUtf8();
        return sqlite3_bind_text64(stmt, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    };
    // A null variant becomes NULL unless it is typed as a QString: a null string goes in as empty
    // text.
    if (v.isNull() && v.typeId() != QMetaType::QString) {
        rc = sqlite3_bind_null(stmt, index);
    } else {
        switch (v.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            rc = sqlite3_bind_int64(stmt, index, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt, index, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            // The engine copies the bytes, as b is gone before the statement runs. The text helper
            // above does the same.
            rc = sqlite3_bind_blob64(stmt, index, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
            break;
        }
        // SQLite has no date type, so dates and times are stored as text; a time such as five past
        // nine is bound as 09:05:00.
        case QMetaType::QDate:
            rc = text(DbDateText::toIso(v.toDate()));
            break;
        case QMetaType::QDateTime:
            rc = text(DbDateText::toIso(v.toDateTime()));
            break;
        case QMetaType::QTime:
            rc = text(v.toTime().toString(QStringLiteral("HH:mm:ss")));
            break;
        default:
            rc = text(v.toString());
            break;
        }
    }
    // A static function without the connection's handle, so it takes the general text for the
    // code.
    if (rc != SQLITE_OK)
        throw CorvaneError(QString::fromUtf8(sqlite3_errstr(rc)), sql);
}

// Gives each parameter a value or throws. A named value goes before a positional one, and keys in
// named must be in lower case because the statement's names are lowered before the lookup.
void ConnectionPrivate::bind(sqlite3_stmt* stmt, const QString& sql, const QVariantList& positional,
                             const QHash<QString, QVariant>& named) {
    const int count = sqlite3_bind_parameter_count(stmt);
    if (positional.size() > count)
        throw CorvaneError(QStringLiteral("The statement has %1 parameters but %2 values were given.")
                               .arg(count)
                               .arg(positional.size()),
                           sql);
    int namedUsed = 0;
    for (int i = 1; i <= count; ++i) {
        const char* rawName = sqlite3_bind_parameter_name(stmt, i);
        // Drops the leading sign, so :Ring, @Ring and $Ring all look up "ring".
        QString name = rawName ? QString::fromUtf8(rawName + 1).toLower() : QString();
        if (rawName && rawName[0] == '?')
            name.clear(); // "?NNN" is positional
        if (!name.isEmpty() && named.contains(name)) {
            bindValue(stmt, i, named.value(name), sql);
            // Counted so that the search for unknown names runs only when some given name may have
            // gone unused.
            ++namedUsed;
        } else if (i <= positional.size()) {
            // Positions count all parameters, named ones too: in "a = :x AND b = ?" the question
            // mark is number 2 and takes the second value of the list.
            bindValue(stmt, i, positional.at(i - 1), sql);
        } else {
            const QString shown = rawName ? QString::fromUtf8(rawName) : QStringLiteral("?%1").arg(i);
            throw CorvaneError(QStringLiteral("No value given for parameter '%1'.").arg(shown), sql);
        }
    }
    if (namedUsed < named.size()) {
        for (auto it = named.begin(); it != named.end(); ++it) {
            bool found = false;
            for (int i = 1; i <= count && !found; ++i) {
                const char* rawName = sqlite3_bind_parameter_name(stmt, i);
                found = rawName && QString::fromUtf8(rawName + 1).compare(it.key(), Qt::CaseInsensitive) == 0;
            }
            // A name the statement lacks is an error, so a misspelt key does not pass unnoticed.
            if (!found)
                throw CorvaneError(QStringLiteral("Parameter '%1' not found").arg(it.key()), sql);
        }
    }
}

Connection::Connection() : m_d(std::make_unique<ConnectionPrivate>()) {}

Connection::~Connection() {
    // Returns at once when nothing is open, so the queries, which may outlive the connection, are
    // still detached separately below.
    Close();
    for (Query* q : m_d->queries)
        q->detach();
}

void Connection::Open(const QString& path) {
    openFile(path, false);
}

// Works on local variables until the very end, so a failure leaves the connection closed and the
// mark is dropped with its pointer. Only removeForeignCode passes true, since it has to open a
// file that is otherwise refused.
void Connection::openFile(const QString& path, bool foreignCodeAllowed) {
    Close();
    const QString host = Paths::host(path);
    // Marked before the file is looked for: while another program restores it (the file set aside
    // meanwhile), that waits a few seconds, then says so.
    auto mark = std::make_unique<OpenMark::Mark>(path, m_d->holder);
    if (mark->restoreRunning())
        throw CorvaneError(OpenMark::restoreRunningMessage(), path);
    if (host.isEmpty() || !QFileInfo(host).isFile())
        throw CorvaneError(QStringLiteral("Could not find file '%1'.").arg(path), path);
    sqlite3* db = nullptr;
    // A connection lives on one thread: no lock around every call (reading a list makes several
    // calls per value).
    const int rc = sqlite3_open_v2(QFile::encodeName(host).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    // SQLite may hand back a handle even when opening fails: its message is read first, then it is
    // closed. As SQLITE_OPEN_CREATE is not given, a file that vanished meanwhile is an error and
    // not a new empty loft.
    if (rc != SQLITE_OK) {
        const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw CorvaneError(QStringLiteral("Could not open file '%1': %2").arg(path, msg), path);
    }
    // messageFor and causeOf compare some codes in full and would miss a failed length check or a
    // replaced file without this.
    sqlite3_extended_result_codes(db, 1);
    // Set before the first read, because looking through the schema may already have to wait for
    // another program.
    sqlite3_busy_timeout(db, g_busyTimeoutMs);
    Connection::harden(db);
    if (!foreignCodeAllowed) {
        std::vector<SchemaObject> foreign;
        try {
            foreign = foreignCode(db);
        } catch (const CorvaneError& e) {
            // The handle is not in m_d yet, so nobody else would close it. The error is thrown
            // anew to carry the path.
            sqlite3_close_v2(db);
            throw CorvaneError(e.message(), path);
        }
        if (!foreign.empty()) {
            sqlite3_close_v2(db);
            throw CorvaneError(foreignCodeMessage(path, foreign), path, CorvaneError::Cause::ForeignCode);
        }
    }
    AccessFunctions::registerAll(db);
    // A loft stays one self-contained file that a backup can copy: rollback journal, never WAL.
    // A file that is not a database refuses this; its first statement reports it.
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    // Room for a whole large loft in memory (pages are taken only as needed), so lists and lookups
    // do not read the file again while no other program has changed it.
    sqlite3_exec(db, "PRAGMA cache_size=-32768", nullptr, nullptr, nullptr);
    // From here m_d owns the handle and the mark. The generation moves on at each open and close,
    // so a number noted in one opening differs from that of the next.
    m_d->db = db;
    m_d->fileName = path;
    m_d->mark = std::move(mark);
    ++m_d->generation;
}

void Connection::Close() {
    if (!m_d->db)
        return;
    // Runs over a copy, so the loop holds even if a query leaves the list as it closes. Queries
    // must let go of their statements before clearCache finalizes them.
    for (Query* q : std::vector<Query*>(m_d->queries))
        q->Close();
    // Check and damage belong to this file and must not hold up changes in the next one opened.
    m_d->check.reset();
    m_d->damage.clear();
    m_d->clearCache();
    // SQLite rolls back a transaction still open at this point.
    sqlite3_close_v2(m_d->db);
    m_d->db = nullptr;
    m_d->mark.reset(); // only once the engine has let go of the file
    m_d->fileName.clear();
    m_d->savepointDepth = 0;
    ++m_d->generation;
}

bool Connection::Connected() const {
    return m_d->db != nullptr;
}

QString Connection::fileName() const {
    return m_d->fileName;
}

void Connection::markOpenAs(OpenMark::Holder holder) {
    // Read when openFile makes the mark, so it has to be set before Open and does not alter a mark
    // already made.
    m_d->holder = holder;
}

QString Connection::replacedMessage() {
    return QStringLiteral(
        "This loft was replaced or removed since it was opened (by a restore or by hand), so the change "
        "was not saved. Choose the loft again with Change Lofts, then make the change again.");
}

// Returns without waiting for the outcome: reading can go on, and the first change or awaitCheck
// collects it. The name comes from the engine, because fileName holds the path as the caller gave
// it.
void Connection::startCheck() {
    m_d->requireOpen(QStringLiteral("check"));
    m_d->check = std::make_unique<FileCheck>(QString::fromUtf8(sqlite3_db_filename(m_d->db, "main")));
}

// Returns quietly when no check was started and no damage is known; throws when the check finds or
// has found damage.
void Connection::awaitCheck() {
    m_d->requireOpen(QStringLiteral("check"));
    m_d->awaitCheck();
}

// Works through a connection of its own that accepts the foreign code, and drops all of it in one
// transaction, so a failure does not leave half of it gone.
void Connection::removeForeignCode(const QString& path) {
    Connection c;
    c.openFile(path, true);
    // While they are dropped, none of them may run.
    sqlite3_db_config(c.m_d->db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(c.m_d->db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    Transaction t(c);
    // The list is complete before the first DROP runs, so the schema is not being read while it
    // changes. A trigger named old gives DROP TRIGGER IF EXISTS "old".
    for (const SchemaObject& o : foreignCode(c.m_d->db))
        c.ExecScript(QStringLiteral("DROP %1 IF EXISTS %2").arg(o.type.toUpper(), quotedName(o.name)));
    t.Commit();
    c.Close();
}

// Runs one statement to its end, discards rows it returns and gives the number of rows changed.
int Connection::ExecSQL(const QString& sql, const QVariantList& params) {
    CachedStatement* s = m_d->acquire(sql, false);
    // Returns the statement on each way out, also when bind or fail throws. fail builds its
    // message before this runs, so the reset cannot disturb the error text.
    struct Releaser {
        ConnectionPrivate* d;
        CachedStatement* s;
        ~Releaser() { d->release(s); }
    } releaser{m_d.get(), s};
    ConnectionPrivate::bind(s->stmt, sql, params, {});
    int rc;
    // A statement that returns rows has done all its work only when stepping reports SQLITE_DONE.
    while ((rc = sqlite3_step(s->stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        m_d->fail(rc, sql);
    // sqlite3_changes keeps the count of an earlier change after a read, so a statement that only
    // reads answers 0 itself.
    return sqlite3_stmt_readonly(s->stmt) ? 0 : sqlite3_changes(m_d->db);
}

// Opens no transaction: when a statement fails, those before it stay in force unless the caller
// began one. An empty script is accepted, where ExecSQL throws.
void Connection::ExecScript(const QString& script) {
    m_d->requireOpen(script);
    // One statement after the other, so that a change waits for the file's check like any other.
    const QByteArray utf8 = script.toUtf8();
    const char* next = utf8.constData();
    int rc = SQLITE_OK;
    while (rc == SQLITE_OK && next && *next) {
        sqlite3_stmt* stmt = nullptr;
        // Moves next on to the text after this statement, which points into utf8, so that array
        // must outlive the loop.
        rc = sqlite3_prepare_v2(m_d->db, next, -1, &stmt, &next);
        if (rc != SQLITE_OK || !stmt)
            break; // a failure, or only blanks and comments left
        try {
            m_d->beforeChange(stmt);
        } catch (...) {
            // The statement belongs to this loop and not to the cache, so it is freed before the
            // refusal travels on.
            sqlite3_finalize(stmt);
            throw;
        }
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
        // Finalizing after a failed step repeats that failure on the handle, so the message read
        // below still describes it.
        sqlite3_finalize(stmt);
    }
    if (rc != SQLITE_OK) {
        // Locks, a replaced file and storage trouble get the flyer's words; other failures,
        // constraints among them, keep the engine's text.
        const bool ownWords = isBusy(rc) || rc == SQLITE_READONLY_DBMOVED || causeOf(rc) != CorvaneError::Cause::Other;
        const QString msg = ownWords ? messageFor(m_d->db, rc) : QString::fromUtf8(sqlite3_errmsg(m_d->db));
        throw CorvaneError(msg, script, causeOf(rc));
    }
}

void Connection::setBusyTimeout(int ms) { g_busyTimeoutMs = ms; }
int Connection::busyTimeout() { return g_busyTimeoutMs; }

// Must run before the schema is first read. Defensive mode bars SQL from damaging the file's inner
// structure. With the trusted schema off, a CHECK, default or index in the file cannot call the
// functions AccessFunctions registers, as they are not marked innocuous.
void Connection::harden(sqlite3* db) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
}

// Gives 0 when the connection is closed or has inserted nothing yet.
qint64 Connection::lastInsertRowid() const {
    return m_d->db ? sqlite3_last_insert_rowid(m_d->db) : 0;
}

// Asks the engine itself, so a transaction SQLite has rolled back on its own, as it may on a full
// disk, no longer counts.
bool Connection::inTransaction() const {
    return m_d->db && !sqlite3_get_autocommit(m_d->db);
}

// Builds the file under a temporary name and renames it when complete, so hostPath never shows a
// half-made loft. Nothing is left open afterwards; use Open to work with it.
void Connection::createDatabase(const QString& hostPath, const QString& script) {
    if (QFileInfo::exists(hostPath))
        throw CorvaneError(QStringLiteral("The file '%1' already exists.").arg(hostPath), hostPath);
    // Beside the target, so the rename stays within one folder; the random part keeps two runs
    // apart.
    const QString temp = hostPath + QStringLiteral(".new-") + QUuid::createUuid().toString(QUuid::Id128);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(temp).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    QString error;
    if (rc == SQLITE_OK) {
        // The journal mode is set first, since it cannot change inside a transaction. The script
        // must end its last statement with a semicolon and hold no BEGIN or COMMIT of its own. The
        // line break before COMMIT keeps a closing comment from swallowing it.
        const QByteArray sql = ("PRAGMA journal_mode=DELETE;\nBEGIN;\n" + script + "\nCOMMIT;").toUtf8();
        char* err = nullptr;
        rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &err);
        if (rc != SQLITE_OK)
            error = err ? QString::fromUtf8(err) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_free(err);
    } else {
        error = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    }
    // Plain sqlite3_close reports a handle it cannot close, where the v2 form would put that off.
    // The file must be closed before it is renamed, and an earlier error keeps its place.
    if (sqlite3_close(db) != SQLITE_OK && error.isEmpty())
        error = QStringLiteral("The new database could not be closed.");
    // QFile::rename does not overwrite, so a file that has appeared at hostPath since the first
    // test is kept and reported as a failure.
    if (error.isEmpty() && !QFile::rename(temp, hostPath))
        error = QStringLiteral("The new database could not be moved into place.");
    if (!error.isEmpty()) {
        // Whatever step failed, the temporary file and its journal go; removing one that does not
        // exist does nothing.
        QFile::remove(temp);
        QFile::remove(temp + QStringLiteral("-journal"));
        throw CorvaneError(QStringLiteral("Could not create '%1': %2").arg(hostPath, error), hostPath);
    }
}
