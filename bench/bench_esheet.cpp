// CORVANES from start to PDF: one run of the program for a race of 200 entries in ring-number order
// (raceorder rebuilt), printing to a PDF folder. Reports the wall time of a whole run.
#include "../tests/support/EntrySheetLoft.h"
#include "Transaction.h"
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_CorvanesPlainList200(benchmark::State& state) {
    QTemporaryDir root;
    const QString folder = root.filePath("c/halvik/corvane");
    QDir().mkpath(folder);
    const QString loft = folder + "/corvan0.mdb";
    EntrySheetLoft::create(loft);
    int race = 0;
    {
        Connection c;
        c.Open(loft);
        EntrySheetLoft::setFlyer(c, "J Smith", "Sky Loft", "12 High St", "Townsville", "Townsville RPC");
        race = EntrySheetLoft::addRace(c, "Penrith", "2007-03-05");
        Transaction t(c);
        for (int i = 0; i < 200; ++i) {
            const QString ring = QString::number(1000 + (i * 37) % 5000);
            EntrySheetLoft::addBird(c, "NSW", "2006", ring, "Breeder " + ring);
            EntrySheetLoft::addEntry(c, race, "NSW", "2006", ring, i % 2 ? "C" : "H", "BLUE CHEQUER", {{"POOL1", "50"}});
        }
        t.Commit();
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("CORVANE_ROOT", root.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("CORVANE_PRINT_TO", root.filePath("printed"));
    env.insert("CORVANE_DIALOGS_LOG", root.filePath("dialogs.log"));
    const QString program = QStringLiteral(CORVANE_BINARY_DIR "/esheet/CORVANES");
    for (auto _ : state) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program, {"", QString::number(race), "1", "0"});
        p.waitForFinished(60000);
        if (p.exitCode() != 0)
            state.SkipWithError("CORVANES failed");
    }
    state.counters["pdfs"] = double(QDir(root.filePath("printed")).entryList({"*.pdf"}).size());
}
BENCHMARK(BM_CorvanesPlainList200)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
