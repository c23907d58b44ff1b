#pragma once
#include "UpgradeContext.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <vector>

class Connection;
class UpgradeProgress;

// Brings the open loft to the current layout ("4.05") in place: the pre-step that every open runs
// (the version column, the row key of BIRDS, the removal of duplicate rings), then each step of the
// version ladder whose threshold lies above the stored version. Used by TSelectLoft::convert; runs
// without a window, so tests and the benchmark call it directly.
//
// Failures: the guarded places (column and table probes that lead to a creation, steps 3.00012,
// 3.00013, 3.00020, 3.00027, the ring-number and colour rows, the race distances and the status
// notes) ignore their failure as the loft always has. Any other failing statement ends the run;
// its step is rolled back, the version stays at the last one written, and the next open resumes
// from there.
class LoftUpgrade {
public:
    struct Outcome {
        bool finished = false; // the ladder ran to its end
        QString error;         // the failure that ended the run; empty when none
        QString statement;     // the statement or object that failed
        CorvaneError::Cause cause = CorvaneError::Cause::Other;
    };

    LoftUpgrade(Connection& db, UpgradeProgress& progress);

    // Runs the upgrade; never throws a database error.
    Outcome run();

    // Tests: see UpgradeContext::finalLayoutsAtOnce.
    void setFinalLayoutsAtOnce(bool atOnce) { m_ctx.finalLayoutsAtOnce = atOnce; }

    // Tests: see UpgradeContext::checkpoint.
    void setCheckpoint(std::function<void(const QString& where)> checkpoint) {
        m_ctx.checkpoint = std::move(checkpoint);
    }

private:
    void preStep();
    // The birds to list in duplicateNo: prefix, ring year, number and xkey of each.
    std::vector<QVariantList> duplicateRings();
    void removeDuplicateRings();
    double storedVersion();

    void step300011();
    void step300012();
    void step300013();
    void step300020();
    void step300021();
    void step300027();
    void step405();
    void copyBirdData(const std::function<const QHash<QString, QStringList>&()>& birds, const QString& sheet);

    UpgradeContext m_ctx;
};
