// Open and upgrade of a loft: the empty template, and lofts of the oldest layout with 2,000, 20,000
// and 100,000 birds and ten packed race entries per bird. Each iteration upgrades a fresh copy of
// the file. CORVANE_BENCH_STEPS=1 prints the milliseconds of each step as it ends;
// CORVANE_BENCH_KEEP=<folder> keeps the upgraded copy of each size there (upgraded-<birds>.mdb),
// to compare the lofts two builds leave. BM_OpenCurrentLoft opens a loft of the current layout as a
// loft button does (the upgrade's pre-step while the file is checked, then the check's verdict) and
// reports what the check adds; it keeps its loft there too (current-<birds>.mdb).
#include "BenchLoft.h"
#include "Connection.h"
#include "FileCheck.h"
#include "LoftSizes.h"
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
#include <map>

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

// The oldest layout with a loft's data: birds of ten ring years, each with ten entries in the season
// of its ring year and the next, twenty races a season.
QString oldLoft(int birds) {
    static std::map<int, QString> made;
    if (const auto it = made.find(birds); it != made.end())
        return it->second;
    const QString p = workDir().path() + QStringLiteral("/old-%1.mdb").arg(birds);
    LoftTemplate::create(p);
    Connection db;
    db.Open(p);
    Transaction t(db);
    const int perYear = birds / 10;
    const char* colours[] = {"BLUE BAR", "BLUE CHEQUER", "RED CHEQUER", "MEALY", "DARK CHEQUER", "GRIZZLE"};
    const char* statuses[] = {"1", "1", "Lo", "2", "0", "6", "3", "7"};
    for (int b = 0; b < birds; ++b)
        db.ExecSQL("INSERT INTO BIRDS (prefix, ringyear, number, color, sex, status, sire, dam, notes) "
                   "VALUES ('NSW', ?, ?, ?, ?, ?, 'NSW-1999-1', 'NSW-1999-2', 'notes')",
                   {QString::number(2000 + b / perYear), QString::number(1 + b % perYear), colours[b % 6],
                    b % 2 ? "C" : "H", statuses[b % 8]});
    const char* points[] = {"Albury",    "Tamworth", "Dubbo",   "Narrandera", "Hay",
                            "Balranald", "Mildura",  "Ivanhoe", "Hillston",   "Griffith"};
    for (int b = 0; b < birds; ++b) {
        const int ringYear = 2000 + b / perYear;
        const QString number = QString::number(1 + b % perYear);
        const QString entry = QString("%1-%2-NSW-%3-%4")
                                  .arg(b % 6 == 3 ? "MLY" : "BB", b % 2 ? "C" : "H")
                                  .arg(ringYear)
                                  .arg(number);
        for (int e = 0; e < 10; ++e) {
            const int season = ringYear + (e < 6 ? 0 : 1);
            const int race = (b + 3 * e) % 20;
            // Lost entries only for birds whose note has no status words, so that every note fits
            // its 30 characters.
            const bool lost = e == 9 && b % 8 < 3 && b % 3 == 0;
            db.ExecSQL("INSERT INTO RACEENTRY (entry, season, racepoint, racedate, status, points, result, "
                       "distance) "
                       "VALUES (?, ?, ?, ?, ?, '', '', ?)",
                       {entry, QString::number(season), points[race % 10],
                        QString("%1-%2-%3")
                            .arg(season)
                            .arg(4 + race / 5, 2, 10, QChar('0'))
                            .arg(1 + race, 2, 10, QChar('0')),
                        lost ? "Lost" : "Home", QString::number(100 + 50 * (race % 10))});
        }
    }
    t.Commit();
    made[birds] = p;
    return p;
}

void upgradeCopies(benchmark::State& state, const QString& source, const QString& keptAs) {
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
    const QString keep = qEnvironmentVariable("CORVANE_BENCH_KEEP");
    if (!keep.isEmpty() && !keptAs.isEmpty()) {
        QDir().mkpath(keep);
        QFile::remove(keep + "/" + keptAs);
        QFile::copy(copy, keep + "/" + keptAs);
    }
}

void BM_UpgradeTemplate(benchmark::State& state) {
    upgradeCopies(state, templateFile(), {});
}
BENCHMARK(BM_UpgradeTemplate)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_UpgradeOldLoft(benchmark::State& state) {
    const int birds = int(state.range(0));
    upgradeCopies(state, oldLoft(birds), QStringLiteral("upgraded-%1.mdb").arg(birds));
    state.counters["entries"] = birds * 10;
}
BENCHMARK(BM_UpgradeOldLoft)->Apply(loftSizes)->Unit(benchmark::kMillisecond)->Iterations(3);

// A loft of the current layout with birds of full pedigrees, made once per size.
QString currentLoft(int birds) {
    static std::map<int, QString> made;
    if (const auto it = made.find(birds); it != made.end())
        return it->second;
    const QString path = workDir().path() + QStringLiteral("/current-%1.mdb").arg(birds);
    {
        BenchLoft loft;
        loft.addBirdsOfFullPedigrees(birds);
        loft.db.Close();
        QFile::copy(loft.dir.path() + "/c/halvik/corvane/corvan0.mdb", path);
    }
    qputenv("CORVANE_ROOT", QFile::encodeName(workDir().path()));
    const QString keep = qEnvironmentVariable("CORVANE_BENCH_KEEP");
    if (!keep.isEmpty()) {
        QDir().mkpath(keep);
        QFile::remove(keep + QStringLiteral("/current-%1.mdb").arg(birds));
        QFile::copy(path, keep + QStringLiteral("/current-%1.mdb").arg(birds));
    }
    return made[birds] = path;
}

// Each iteration opens the loft twice, with and without the check of its file, so that both run
// alike under the machine's load; the time reported is the open with the check. The check alone
// (on its threads, nothing else running) is timed as well.
void BM_OpenCurrentLoft(benchmark::State& state) {
    const QString loft = currentLoft(int(state.range(0)));
    const auto open = [&loft, &state](bool checked) {
        QElapsedTimer total;
        total.start();
        Connection db;
        db.Open(loft);
        if (checked)
            db.startCheck();
        SilentProgress progress;
        if (!LoftUpgrade(db, progress).run().finished)
            state.SkipWithError("the upgrade stopped");
        if (checked)
            db.awaitCheck();
        db.Close();
        return total.nsecsElapsed() / 1e6;
    };
    double with = 0, without = 0, alone = 0;
    for (auto _ : state) {
        with += open(true);
        state.PauseTiming();
        without += open(false);
        QElapsedTimer check;
        check.start();
        if (!FileCheck(loft).problems().isEmpty())
            state.SkipWithError("the loft is damaged");
        alone += check.nsecsElapsed() / 1e6;
        state.ResumeTiming();
    }
    const double runs = double(state.iterations());
    state.counters["without_check_ms"] = without / runs;
    state.counters["with_check_ms"] = with / runs;
    state.counters["check_share"] = with / without - 1;
    state.counters["check_alone_ms"] = alone / runs;
}
BENCHMARK(BM_OpenCurrentLoft)->Apply(loftSizes)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    return benchmarkMainWithGrowth(argc, argv);
}
