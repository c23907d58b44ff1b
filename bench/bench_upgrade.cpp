// Open and upgrade of a loft: the empty template, and a loft of the oldest layout with 20,000 birds
// and 200,000 packed race entries. Each iteration upgrades a fresh copy of the file.
#include "Connection.h"
#include "LoftTemplate.h"
#include "LoftUpgrade.h"
#include "Transaction.h"
#include "UpgradeProgress.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

QTemporaryDir& workDir() {
    static QTemporaryDir dir;
    static const bool rooted = [] {
        qputenv("CORVANE_ROOT", QFile::encodeName(dir.path()));
        return true;
    }();
    (void)rooted;
    return dir;
}

QString templateFile() {
    static const QString path = [] {
        const QString p = workDir().path() + "/template.mdb";
        LoftTemplate::create(p);
        return p;
    }();
    return path;
}

// The oldest layout with a large loft's data.
QString largeOldLoft() {
    static const QString path = [] {
        const QString p = workDir().path() + "/large.mdb";
        LoftTemplate::create(p);
        Connection db;
        db.Open(p);
        Transaction t(db);
        const char* colours[] = {"BLUE BAR", "BLUE CHEQUER", "RED CHEQUER", "MEALY", "DARK CHEQUER", "GRIZZLE"};
        const char* statuses[] = {"1", "1", "Lo", "2", "0", "6", "3", "7"};
        int bird = 0;
        for (int year = 2000; year < 2010; ++year)
            for (int number = 1; number <= 2000; ++number, ++bird)
                db.ExecSQL("INSERT INTO BIRDS (prefix, ringyear, number, color, sex, status, sire, dam, notes) "
                           "VALUES ('NSW', ?, ?, ?, ?, ?, 'NSW-1999-1', 'NSW-1999-2', 'notes')",
                           {QString::number(year), QString::number(number), colours[bird % 6],
                            bird % 2 ? "C" : "H", statuses[bird % 8]});
        // Ten entries per bird in the season of its ring year and the next: twenty races a season.
        const char* points[] = {"Albury", "Tamworth", "Dubbo", "Narrandera", "Hay", "Balranald", "Mildura",
                                "Ivanhoe", "Hillston", "Griffith"};
        for (int b = 0; b < 20000; ++b) {
            const int ringYear = 2000 + b / 2000;
            const QString number = QString::number(1 + b % 2000);
            const QString entry = QString("%1-%2-NSW-%3-%4")
                                      .arg(b % 6 == 3 ? "MLY" : "BB", b % 2 ? "C" : "H")
                                      .arg(ringYear)
                                      .arg(number);
            for (int e = 0; e < 10; ++e) {
                const int season = ringYear + (e < 6 ? 0 : 1);
                const int race = (b + 3 * e) % 20;
                // Lost entries only for birds whose note has no status words, so that every note
                // fits its 30 characters.
                const bool lost = e == 9 && b % 8 < 3 && b % 3 == 0;
                db.ExecSQL("INSERT INTO RACEENTRY (entry, season, racepoint, racedate, status, points, result, distance) "
                           "VALUES (?, ?, ?, ?, ?, '', '', ?)",
                           {entry, QString::number(season), points[race % 10],
                            QString("%1-%2-%3").arg(season).arg(4 + race / 5, 2, 10, QChar('0')).arg(1 + race, 2, 10, QChar('0')),
                            lost ? "Lost" : "Home", QString::number(100 + 50 * (race % 10))});
            }
        }
        t.Commit();
        return p;
    }();
    return path;
}

void upgradeCopies(benchmark::State& state, const QString& source) {
    const QString copy = workDir().path() + "/c/halvik/corvane/corvan0.mdb";
    QDir().mkpath(workDir().path() + "/c/halvik/corvane");
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(copy);
        QDir(workDir().path() + "/c/halvik/corvane/backup").removeRecursively();
        QFile::copy(source, copy);
        state.ResumeTiming();
        Connection db;
        db.Open(copy);
        SilentProgress progress;
        LoftUpgrade upgrade(db, progress);
        // CORVANE_BENCH_STEPS=1 prints the milliseconds of each step as it ends.
        QElapsedTimer stepTimer;
        stepTimer.start();
        if (qEnvironmentVariableIsSet("CORVANE_BENCH_STEPS"))
            upgrade.setCheckpoint([&stepTimer](const QString& where) {
                std::fprintf(stderr, "%s %lld\n", qPrintable(where), stepTimer.restart());
            });
        const LoftUpgrade::Outcome outcome = upgrade.run();
        if (!outcome.finished)
            state.SkipWithError(qPrintable(outcome.error));
    }
}

void BM_UpgradeTemplate(benchmark::State& state) {
    upgradeCopies(state, templateFile());
}
BENCHMARK(BM_UpgradeTemplate)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_UpgradeLargeOldLoft(benchmark::State& state) {
    upgradeCopies(state, largeOldLoft());
}
BENCHMARK(BM_UpgradeLargeOldLoft)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
