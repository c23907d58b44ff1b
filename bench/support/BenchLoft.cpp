/*
 * Builds a throwaway loft under a temporary root and fills it with birds made by formula, so that
 * runs of one size hold the same data. The constructor leaves the database open and upgraded; the
 * filling and query methods then share that one connection. The plan methods go through planOf and
 * differ only in where they print.
 */
#include "BenchLoft.h"
#include "LoftTemplate.h"
#include "LoftUpgrade.h"
#include "Query.h"
#include "Transaction.h"
#include "UpgradeProgress.h"

#include <QDir>
#include <cstdio>

BenchLoft::BenchLoft() {
    qputenv("CORVANE_ROOT", dir.path().toUtf8());
    QDir().mkpath(dir.path() + "/c/halvik/corvane");
    const QString file = dir.path() + "/c/halvik/corvane/corvan0.mdb";
    LoftTemplate::create(file);
    db.Open(file);
    SilentProgress progress;
    LoftUpgrade(db, progress).run();
}

void BenchLoft::printToFolder() {
    // A second call drops the earlier folder with its files, since the old QTemporaryDir is
    // destroyed here.
    m_printed = std::make_unique<QTemporaryDir>();
    qputenv("CORVANE_PRINT_TO", m_printed->path().toUtf8());
}

QString BenchLoft::printFolder() const {
    return m_printed ? m_printed->path() : QString();
}

// The statement must return at least one row, as the first field is read without a test for Eof.
qint64 BenchLoft::count(const QString& sql, const QVariantList& params) {
    Query q(db);
    q.setSQL(sql);
    q.setParams(params);
    q.Open();
    return q.Fields(0).AsLargeInt();
}

QStringList BenchLoft::planOf(const QString& sql, const QVariantList& params) {
    Query q(db);
    // With this prefix SQLite describes the statement instead of running it, so an insert or
    // delete can be examined without changing the loft.
    q.setSQL("EXPLAIN QUERY PLAN " + sql);
    q.setParams(params);
    q.Open();
    QStringList steps;
    for (; !q.Eof(); q.Next())
        steps << q.FieldByName("detail").AsString();
    return steps;
}

void BenchLoft::printPlan(int width, const char* what, const QString& sql, const QVariantList& params) {
    std::fprintf(stderr, "%-*s %s\n", width, what, qPrintable(planOf(sql, params).join("; ")));
}

void BenchLoft::printPlans(std::initializer_list<std::pair<const char*, QVariantList>> statements) {
    for (const auto& [sql, params] : statements)
        std::printf("%s\n    -> %s\n", sql, qPrintable(planOf(sql, params).join("; ")));
}

// With 2,000 birds, bird 1500 gets sire 3001 % 2000 = 1001 (GB-2001-101001) and dam 1002. An even
// number of birds keeps sires odd, hence cocks, and dams even, hence hens. The number must not be
// zero, being the divisor.
void BenchLoft::addBirdOfFullPedigrees(int i, int birds) {
    static const QStringList colours{"BB", "BC", "RC", "MEA", "DC"};
    const bool racing = i % 2;
    db.ExecSQL("insert into birds (prefix, ringyear, number, color, sex, strain, sire, dam, status, "
               "breeder, birdname, notesped, picture1) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'c:\\')",
               {QString("GB"), QString::number(2000 + i % 25), QString::number(100000 + i), colours[i % 5],
                racing ? "C" : "H", QString("STRAIN%1").arg(i % 40), serialRing((2 * i + 1) % birds),
                serialRing((2 * i + 2) % birds), racing ? "1" : "2", QString("Breeder %1").arg(i % 200),
                QString("NAME %1").arg(i), QString("Winner of %1 races\r\nSon of champions").arg(i % 9)});
}

void BenchLoft::addBirdsOfFullPedigrees(int birds) {
    Transaction t(db);
    for (int i = 0; i < birds; ++i)
        addBirdOfFullPedigrees(i, birds);
    t.Commit();
}

void BenchLoft::addSheetRows(const QString& ring, const QStringList& seasons) {
    for (const QString& s : seasons)
        for (const char* table : {"racessheet", "rssheet2"})
            db.ExecSQL(QString("insert into %1 (bird, season) values (?, ?)").arg(table), {ring, s});
}

// Must build the same year and number as addBirdOfFullPedigrees stores, or parents no longer match
// their birds: 27 gives GB-2002-100027 in both.
QString serialRing(int i) {
    return QStringLiteral("GB-%1-%2").arg(2000 + i % 25).arg(100000 + i);
}
