#include "FileOps.h"
#include "Paths.h"
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// Mapping a Windows path runs for every file access of the windows; it must stay far below a
// microsecond so that listing or checking many files never shows.
namespace {

void BM_MapInstallFile(benchmark::State& state) {
    qputenv("CORVANE_ROOT", "/tmp/corvane-bench");
    const QString p = QStringLiteral("C:\\Halvik\\Corvane\\CORVAN0.mdb");
    for (auto _ : state)
        benchmark::DoNotOptimize(Paths::host(p));
}
BENCHMARK(BM_MapInstallFile);

void BM_MapShortNameWithDots(benchmark::State& state) {
    qputenv("CORVANE_ROOT", "/tmp/corvane-bench");
    const QString p = QStringLiteral("c:\\progra~1\\Halvik\\Corvane\\..\\Corvane\\testbup\\corvan3.mdb");
    for (auto _ : state)
        benchmark::DoNotOptimize(Paths::host(p));
}
BENCHMARK(BM_MapShortNameWithDots);

void BM_MapHostPath(benchmark::State& state) {
    const QString p = QStringLiteral("/home/flyer/Pictures/bird.jpg");
    for (auto _ : state)
        benchmark::DoNotOptimize(Paths::host(p));
}
BENCHMARK(BM_MapHostPath);

void BM_ExistsInstallFile(benchmark::State& state) {
    QTemporaryDir dir;
    qputenv("CORVANE_ROOT", dir.path().toLocal8Bit());
    FileOps::forceDirectories("c:\\halvik\\corvane");
    const QString p = QStringLiteral("C:\\Halvik\\Corvane\\CORVAN0.mdb");
    for (auto _ : state)
        benchmark::DoNotOptimize(FileOps::exists(p));
}
BENCHMARK(BM_ExistsInstallFile);

} // namespace

BENCHMARK_MAIN();
