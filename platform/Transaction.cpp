/*
 * Runs a guard as BEGIN and COMMIT, or as a savepoint when a transaction is already open. Guards
 * on one connection share its savepointDepth, which makes them finish innermost first, and compare
 * its generation to notice that it was closed meanwhile.
 */
#include "Transaction.h"
#include "Connection.h"
#include "Connection_p.h"
#include "CorvaneError.h"

namespace {
QString savepointName(int depth) {
    return QStringLiteral("corvane_sp%1").arg(depth);
}
} // namespace

Transaction::Transaction(Connection& connection) : m_conn(connection) {
    ConnectionPrivate& d = m_conn.d();
    d.requireOpen(QStringLiteral("BEGIN"));
    m_depth = d.savepointDepth + 1;
    // Even a first guard becomes a savepoint when a transaction was begun without one, as SQLite
    // refuses a BEGIN inside another.
    m_savepoint = m_depth > 1 || !sqlite3_get_autocommit(d.db);
    if (!m_savepoint)
        m_conn.ExecScript(QStringLiteral("BEGIN IMMEDIATE"));
    else
        m_conn.ExecScript(QStringLiteral("SAVEPOINT ") + savepointName(m_depth));
    // Counted only once the statement has succeeded, so a throwing constructor leaves the depth as
    // it was.
    d.savepointDepth = m_depth;
    m_generation = d.generation;
}

Transaction::~Transaction() {
    if (m_done)
        return;
    try {
        Rollback();
    } catch (...) {
        // Nothing can be reported from a destructor; closing the file undoes the change anyway.
    }
}

void Transaction::Commit() {
    if (m_done)
        throw CorvaneError(QStringLiteral("The transaction is already finished."));
    ConnectionPrivate& d = m_conn.d();
    if (d.generation != m_generation || !d.db)
        throw CorvaneError(QStringLiteral("The database was closed before the changes were saved."));
    if (d.savepointDepth != m_depth)
        throw CorvaneError(QStringLiteral("An inner transaction is still open."));
    if (!m_savepoint)
        m_conn.ExecScript(QStringLiteral("COMMIT"));
    else
        m_conn.ExecScript(QStringLiteral("RELEASE ") + savepointName(m_depth));
    d.savepointDepth = m_depth - 1;
    // Set last: if COMMIT throws, the destructor still rolls back.
    m_done = true;
}

void Transaction::Rollback() {
    if (m_done)
        return;
    m_done = true;
    ConnectionPrivate& d = m_conn.d();
    if (d.generation != m_generation || !d.db)
        return; // closing the connection already undid it
    d.savepointDepth = m_depth - 1;
    if (!m_savepoint) {
        // ROLLBACK fails only when SQLite already rolled back (for instance after a full disk).
        if (!sqlite3_get_autocommit(d.db))
            m_conn.ExecScript(QStringLiteral("ROLLBACK"));
    } else if (!sqlite3_get_autocommit(d.db)) {
        // ROLLBACK TO undoes the changes but keeps the savepoint on SQLite's stack; RELEASE
        // removes it.
        m_conn.ExecScript(QStringLiteral("ROLLBACK TO ") + savepointName(m_depth) + QStringLiteral("; RELEASE ") +
                          savepointName(m_depth));
    }
}
