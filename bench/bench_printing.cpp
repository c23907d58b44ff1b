// CORVANES printing a 200-entry sheet (STD: eight pages, one job each) to a print queue of a
// scheduler of its own against the PDF folder: the wall time of a whole run and the program's own
// processor time (user and system), per run. The queue's driver passes the PDF on to a file device.
#include "../tests/support/EntrySheetLoft.h"
#include "CupsScheduler.h"
#include "Transaction.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

// Creates the loft where the program will look for it once CORVANE_ROOT names the root folder, and
// returns the race number that run() passes on the command line.
int makeLoft(const QTemporaryDir& root, int entries) {
    const QString folder = root.filePath("c/halvik/corvane");
    QDir().mkpath(folder);
    const QString loft = folder + "/corvan0.mdb";
    EntrySheetLoft::create(loft);
    Connection c;
    c.Open(loft);
    EntrySheetLoft::setFlyer(c, "J Smith", "Sky Loft", "12 High St", "Townsville", "Townsville RPC");
    const int race = EntrySheetLoft::addRace(c, "Penrith", "2007-03-05");
    Transaction t(c);
    for (int i = 0; i < entries; ++i) {
        // 37 shares no factor with 5000, so the 200 rings are all different, yet not in rising
        // order: entry 135 gets 5995 and entry 136 gets 1000 + 5032 % 5000 = 1032.
        const QString ring = QString::number(1000 + (i * 37) % 5000);
        EntrySheetLoft::addEntry(c, race, "NSW", "2006", ring, i % 2 ? "C" : "H", "BLUE CHEQUER", {{"POOL1", "50"}});
    }
    t.Commit();
    return race;
}

// The system counts a child here only once it has ended and been waited for, and the sum keeps
// growing. One run's share is therefore the difference between a reading before the start and one
// after waitForFinished().
double childCpuMs() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

void run(benchmark::State& state, bool queue) {
    QTemporaryDir root;
    const int race = makeLoft(root, 200);
    CupsScheduler cups;
    // Without a queue the first test ends the condition, so the PDF run needs no working
    // scheduler. The queue has to exist before it can become the default.
    if (queue && (!cups.ok() || !cups.addQueue("Plain", cups.writePpd("Plain", 0, 0, 0, 0)) || !cups.setDefault("Plain"))) {
        state.SkipWithError(("no print system: " + cups.why()).toStdString().c_str());
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("CORVANE_ROOT", root.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("CORVANE_DIALOGS_LOG", root.filePath("dialogs.log"));
    if (queue) {
        env.insert("CUPS_SERVER", cups.socket());
        // A value inherited from the caller's environment would otherwise reach the child along
        // with the queue settings.
        env.remove("CORVANE_PRINT_TO");
    } else {
        env.insert("CORVANE_PRINT_TO", root.filePath("printed"));
    }
    double cpu = 0;
    for (auto _ : state) {
        // Each run starts without the PDFs of the one before.
        QDir(root.filePath("printed")).removeRecursively();
        const double before = childCpuMs();
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(CORVANE_BINARY_DIR "/esheet/CORVANES"), {"STD", QString::number(race), "0", "0"});
        p.waitForFinished(60000);
        cpu += childCpuMs() - before;
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            state.SkipWithError("CORVANES failed");
    }
    // The library divides this sum by the number of runs; the job count below is divided by hand,
    // so 80 jobs in 10 runs show as 8.
    state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    if (queue)
        state.counters["jobs"] = double(cups.jobs("Plain").size()) / double(state.iterations());
}

void BM_Std200ToPdfFolder(benchmark::State& state) { run(state, false); }
// The work happens in a child process, which the benchmark's own processor time leaves out, so
// wall time is the measure.
BENCHMARK(BM_Std200ToPdfFolder)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void BM_Std200ToQueue(benchmark::State& state) { run(state, true); }
BENCHMARK(BM_Std200ToQueue)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
