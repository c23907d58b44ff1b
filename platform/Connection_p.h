#pragma once
// Internal to platform/: the only header that includes sqlite3.h. Never include it outside platform/.
#include "FileCheck.h"
#include "OpenMark.h"
#include "ResultMeta.h"
#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>
#include <sqlite3.h>
#include <vector>

class Query;

// One prepared statement kept by the connection's cache. A SELECT is prepared with the row's rowid
// appended as a hidden last column when SQLite accepts that (so a single-table result can be edited).
struct CachedStatement {
    sqlite3_stmt* stmt = nullptr;
    bool rowidAppended = false;
    bool inUse = false;
    bool cached = true; // false: a private copy for a re-entered statement, finalized at release
    // Column description, rebuilt when SQLite re-prepared the statement after a schema change.
    std::shared_ptr<const ResultMeta> meta;
    int reprepares = -1;
};

struct ConnectionPrivate {
    sqlite3* db = nullptr;
    QString fileName;
    QHash<QString, CachedStatement*> cache;
    std::vector<Query*> queries; // attached queries, closed with the connection
    int savepointDepth = 0;      // open Transaction guards
    quint64 generation = 0;      // changes at every Open and Close
    OpenMark::Holder holder = OpenMark::Holder::Windows;
    std::unique_ptr<OpenMark::Mark> mark; // while a file is open
    std::unique_ptr<FileCheck> check;     // Connection::startCheck's, until its verdict is taken
    QString damage;                       // what the check found, until the file is closed

    ~ConnectionPrivate();
    void clearCache();

    // A statement for sql, from the cache or freshly prepared; release() it after use.
    // Throws CorvaneError naming sql when it cannot be prepared.
    CachedStatement* acquire(const QString& sql, bool wantRowid);
    void release(CachedStatement* s);

    // Binds values by position ("?", "?NNN") or by name (":name", "@name", "$name", matched
    // without regard to case). Throws when a parameter has no value.
    static void bind(sqlite3_stmt* stmt, const QString& sql, const QVariantList& positional,
                     const QHash<QString, QVariant>& named);
    static void bindValue(sqlite3_stmt* stmt, int index, const QVariant& v, const QString& sql);
    // The column description of a stepped statement (meta cached on s).
    std::shared_ptr<const ResultMeta> metaOf(CachedStatement* s);

    // A statement that changes the file waits for the check's verdict first, and is refused when the
    // file is damaged.
    void beforeChange(sqlite3_stmt* stmt);
    void awaitCheck();

    // Throws CorvaneError with SQLite's message for rc and sql as detail.
    [[noreturn]] void fail(int rc, const QString& sql) const;
    void requireOpen(const QString& sql) const;
};
