#pragma once
#include "CorvaneError.h"
#include "TableRebuild.h"
#include "Transaction.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class Connection;
class UpgradeProgress;

// What every step of the schema upgrade shares: the connection, the progress display, the probes,
// the version write and the transactions.
//
// A run is one transaction, committed at its end (and before the file copies of step 3.00, which
// must see a loft file with every change written); each step, and each sub-step of step 3.00, is a
// savepoint inside it. A statement that fails throws CorvaneError: outside a guard that ends the
// run, the step under way is rolled back to its start, and what the steps before it did is kept.
// A kill leaves nothing of the changes since the last commit.
class UpgradeContext {
public:
    UpgradeContext(Connection& db, UpgradeProgress& progress) : db(db), progress(progress) {}

    Connection& db;
    UpgradeProgress& progress;

    // A loft of the oldest layout gets its tables made once with their final columns (false: through
    // each sub-step's own change, as a loft met part-way does; for tests).
    bool finalLayoutsAtOnce = true;

    // Tests: called with the name of each step ("pre-step", "3.00/12", "3.00013", ...) just before
    // its changes are committed. Throwing there stands for a failure at the end of the step, leaving
    // the process there for a kill.
    std::function<void(const QString& where)> checkpoint;

    // The columns of table (any case); throws when the table does not exist.
    QStringList columns(const QString& table);
    bool hasColumn(const QString& table, const QString& column);
    bool tableExists(const QString& table);

    // Adds columns of dialect types (JetSchema::addColumn) in the order given, to a table that may
    // hold many rows.
    void addColumn(const QString& table, const QString& column, const QString& jetType);
    void addColumns(const QString& table, const TableRebuild::Columns& columns);
    // The same, with the new columns of every row set to values (that fit them).
    void addColumns(const QString& table, const TableRebuild::Columns& columns, const QVariantList& values);
    // The same, with the new columns (and the existing ones in changed) set to SQL expressions over
    // each row (TableRebuild::addFilledColumns); the texts written are then checked against the sizes
    // of their columns, and one too long fails as its statement would.
    void addFilledColumns(const QString& table, const TableRebuild::Columns& columns,
                          const QStringList& expressions, const QList<QPair<QString, QString>>& changed = {});

    // Whether table declares each of columns (name, dialect type) as JetSchema::columnDefinition
    // does, name and size check included.
    bool declaredAs(const QString& table, const TableRebuild::Columns& columns);
    // Runs a statement whose rows are known to fit the CHECK constraints of their columns without
    // evaluating them (on a large table that is most of a copy's time).
    void execUnchecked(const QString& sql, const QVariantList& params = {});

    // params.ver as stored (empty for NULL); throws when params has no row.
    QString versionText();
    // Sets params.ver.
    void writeVersion(const QString& version);

    // The run's transaction: begun by the driver, committed at the end of the run (also after a
    // failure, keeping the steps finished before it). commitRun does nothing when none is open.
    void beginRun();
    void commitRun();
    void rollbackRun();

    // Messages to show once the run's changes are kept (the bird at which the status notes stopped).
    QStringList notices;

    // A ring as the database compares rings (prefix, ring year, number; ASCII letters without regard
    // to case), for lookups in memory.
    static QString ringKey(const QString& prefix, const QString& ringYear, const QString& number);

    // Runs body as one step: all of it is kept, or none of it.
    template <class Body> void atomically(const QString& where, Body&& body) {
        Transaction t(db);
        body();
        if (checkpoint)
            checkpoint(where);
        t.Commit();
    }

    // Runs body; a failing statement inside ends the body and is ignored (what ran before it stays).
    // Returns false when the body failed. A full or read-only disk, or a damaged file, is never
    // ignored: it ends the run, so that the step is tried again at the next open instead of being
    // passed over for good.
    template <class Body> static bool guarded(Body&& body) {
        try {
            body();
            return true;
        } catch (const CorvaneError& e) {
            rethrowStorageOrDamage(e);
            return false;
        }
    }
    static void rethrowStorageOrDamage(const CorvaneError& e) {
        if (e.cause() == CorvaneError::Cause::Storage || e.cause() == CorvaneError::Cause::Damaged)
            throw e;
    }

private:
    std::unique_ptr<Transaction> m_run;
};
