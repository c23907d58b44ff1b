#pragma once
#include "Connection.h"
#include "JetSchema.h"
#include "LoftUpgrade.h"
#include "Paths.h"
#include "Query.h"
#include "TempRoot.h"
#include "Transaction.h"
#include "UiSession.h"
#include "UpgradeProgress.h"
#include <QFile>
#include <QStringList>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

// A template loft open on db in a fresh root, with scripted dialogs (an unexpected message box
// fails the test), and the helpers the upgrade tests share.
class UpgradeTest : public UiTest {
protected:
    void SetUp() override { db.Open(loft); }

    void exec(const QString& sql, const QVariantList& params = {}) { db.ExecSQL(sql, params); }

    // The first column of the first row; "<no row>" when there is none, "<null>" for NULL.
    QString value(const QString& sql, const QVariantList& params = {}) {
        Query q(db);
        q.setSQL(sql);
        q.setParams(params);
        q.Open();
        if (q.IsEmpty())
            return QStringLiteral("<no row>");
        return q.Fields(0).IsNull() ? QStringLiteral("<null>") : q.Fields(0).AsString();
    }

    // The first column of every row, NULL as "<null>".
    QStringList values(const QString& sql, const QVariantList& params = {}) {
        Query q(db);
        q.setSQL(sql);
        q.setParams(params);
        q.Open();
        QStringList out;
        for (; !q.Eof(); q.Next())
            out << (q.Fields(0).IsNull() ? QStringLiteral("<null>") : q.Fields(0).AsString());
        return out;
    }

    QString version() { return value(QStringLiteral("SELECT ver FROM params")); }

    // Runs the upgrade without a window. checkpoint, when given, sees each step as it commits;
    // the names of the steps committed are kept in steps.
    LoftUpgrade::Outcome upgrade(std::function<void(const QString&)> checkpoint = {}) {
        steps.clear();
        SilentProgress progress;
        LoftUpgrade up(db, progress);
        up.setFinalLayoutsAtOnce(finalLayoutsAtOnce);
        up.setCheckpoint([&](const QString& where) {
            if (checkpoint)
                checkpoint(where);
            steps << where;
        });
        return up.run();
    }

    // The upgrade of the loft run by another process that is killed at the checkpoint killAt; the
    // loft is then open again on db (its hot journal undone by the open).
    void killAndReopen(const QString& killAt) {
        db.Close();
        const pid_t child = fork();
        if (child == 0) {
            Connection c;
            c.Open(loft);
            SilentProgress progress;
            LoftUpgrade up(c, progress);
            up.setCheckpoint([&](const QString& where) {
                if (where == killAt)
                    _exit(0);
            });
            up.run();
            _exit(1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run did not reach " << killAt.toStdString();
        EXPECT_TRUE(QFile::exists(Paths::host(loft) + "-journal"));
        db.Open(loft);
    }

    // The top-level steps committed by the last upgrade (sub-steps of 3.00 shown as "3.00").
    QStringList ladderSteps() const {
        QStringList out;
        for (const QString& s : steps) {
            const QString step = s.section(QLatin1Char('/'), 0, 0);
            if (step != QLatin1String("pre-step") && !out.contains(step))
                out << step;
        }
        return out;
    }

    // Every table, index and row of the loft as text, to compare two states.
    QString dump() {
        QStringList out;
        Query objects(db);
        objects.setSQL(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"));
        objects.Open();
        QStringList tables;
        for (; !objects.Eof(); objects.Next()) {
            out << objects.Fields(0).AsString() + " " + objects.Fields(1).AsString() + ": " + objects.Fields(2).AsString();
            if (objects.Fields(0).AsString() == QLatin1String("table"))
                tables << objects.Fields(1).AsString();
        }
        for (const QString& table : tables) {
            Query rows(db);
            rows.setSQL(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
            rows.Open();
            for (; !rows.Eof(); rows.Next()) {
                QStringList fields;
                for (int i = 0; i < rows.FieldCount(); ++i) {
                    const QVariant v = rows.Fields(i).AsVariant();
                    fields << (v.isNull() ? QStringLiteral("<null>") : QString::fromLatin1(v.typeName()) + ":" + v.toString());
                }
                out << table + " | " + fields.join(QStringLiteral(" | "));
            }
        }
        return out.join(QLatin1Char('\n'));
    }

    // Fails with the lines that differ between two dumps.
    static void expectSameDump(const QString& actual, const QString& expected) {
        const QStringList a = actual.split(QLatin1Char('\n')), e = expected.split(QLatin1Char('\n'));
        QStringList diff;
        for (const QString& line : a)
            if (!e.contains(line))
                diff << "+ " + line;
        for (const QString& line : e)
            if (!a.contains(line))
                diff << "- " + line;
        EXPECT_TRUE(diff.isEmpty() && a.size() == e.size()) << diff.join(QLatin1Char('\n')).toStdString();
    }

    // The template taken to the current layout once.
    void upgradeFully() {
        const LoftUpgrade::Outcome outcome = upgrade();
        ASSERT_TRUE(outcome.finished) << outcome.error.toStdString() << " in " << outcome.statement.toStdString();
        ASSERT_EQ(version(), "4.05");
    }

    // A loft of the oldest layout with data: birds with a legacy "Lo" status, notes and pictures,
    // race entries packed as colour-sex-prefix-ringyear-number, medication rows.
    void fillOldLoft() {
        Transaction t(db);
        exec("UPDATE params SET NAME='J. Flyer', LOFTNAME='Hilltop'");
        const char* birds[][7] = {
            // prefix, ringyear, number, color, sex, status, notes
            {"ABC", "2005", "123", "BLUE BAR", "C", "Lo", "lost at Albury"},
            {"ABC", "2005", "124", "BLUE CHEQUER", "H", "2", nullptr},
            {"ABC", "2005", "125", "Blue Bar", "C", "0", nullptr},
            {"ABC", "2005", "12A", "MEALY", "C", "1", nullptr},
            {"ABC", "2005", "126", "GRIZZLE", "H", "1", nullptr},
        };
        for (const auto& b : birds)
            exec("INSERT INTO BIRDS (prefix, ringyear, number, color, sex, status, notes, sire, dam, picture) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, 'ABC-2001-1', 'ABC-2001-2', 'c:\\')",
                 {b[0], b[1], b[2], b[3], b[4], b[5], b[6] ? QVariant(QString(b[6])) : QVariant()});
        const char* entries[][6] = {
            // entry, season, racepoint, racedate, status, distance
            {"BB-C-ABC-2005-123", "2005", "Albury", "2005-04-02", "Lost", "300"},
            {"BC-H-ABC-2005-124", "2005", "Albury", "2005-04-02", "Home", "300"},
            {"BC-H-ABC-2005-124", "2005", "Tamworth", "2005-04-16", "Home", "500"},
            {"MLY-C-ABC-2005-12A", "2006", "Dubbo", "2006-05-01", "Home", "250"},
        };
        for (const auto& e : entries)
            exec("INSERT INTO RACEENTRY (entry, season, racepoint, racedate, status, points, result, distance) "
                 "VALUES (?, ?, ?, ?, ?, '', '', ?)",
                 {e[0], e[1], e[2], e[3], e[4], e[5]});
        exec("INSERT INTO medication (season, medication, meddate, notes) VALUES "
             "('2005', 'Canker tablets', '2005-03-01', 'all birds'), ('2005', 'Worming', '2005-06-10', NULL)");
        t.Commit();
    }

    TempRoot root;
    QString loft = root.templateLoft();
    Connection db;
    QStringList steps;
    // false: a loft of the oldest layout goes through each sub-step's own table change.
    bool finalLayoutsAtOnce = true;
};
