#pragma once
#include "CorvaneError.h"
#include "Transaction.h"
#include <QString>
#include <QStringList>
#include <functional>

class Connection;
class UpgradeProgress;

// What every step of the schema upgrade shares: the connection, the progress display, the probes,
// the version write and the transaction each step or sub-step runs in.
//
// Failures: a statement that fails throws CorvaneError. Outside a guard that ends the run, and the
// transaction of the step under way is rolled back, so the step is either done or not at all.
class UpgradeContext {
public:
    UpgradeContext(Connection& db, UpgradeProgress& progress) : db(db), progress(progress) {}

    Connection& db;
    UpgradeProgress& progress;

    // Tests: called with the name of each step ("pre-step", "3.00/12", "3.00013", ...) just before
    // its changes are committed. Throwing there stands for a failure at the end of the step, leaving
    // the process there for a kill.
    std::function<void(const QString& where)> checkpoint;

    // The columns of table (any case); throws when the table does not exist.
    QStringList columns(const QString& table);
    bool hasColumn(const QString& table, const QString& column);
    bool tableExists(const QString& table);

    // params.ver as stored (empty for NULL); throws when params has no row.
    QString versionText();
    // Sets params.ver.
    void writeVersion(const QString& version);

    // Runs body in one transaction: all of it is kept, or none of it.
    template <class Body> void atomically(const QString& where, Body&& body) {
        Transaction t(db);
        body();
        if (checkpoint)
            checkpoint(where);
        t.Commit();
    }

    // Runs body; a failing statement inside ends the body and is ignored (what ran before it stays).
    // Returns false when the body failed.
    template <class Body> static bool guarded(Body&& body) {
        try {
            body();
            return true;
        } catch (const CorvaneError&) {
            return false;
        }
    }
};
