// Backup and restore of four 20 MB loft-like files, beside gzip at the same level on the same
// bytes. The archive compresses each 16 KiB block on its own, so it should stay close to gzip's
// throughput (aim: at least 0.9x). Disk sync is off on both sides: gzip does not sync either.
// Then the whole backup the flyer makes through the window, on four real lofts.
#include "Application.h"
#include "BenchDialogs.h"
#include "BenchLoft.h"
#include "FileOps.h"
#include "Paths.h"
#include "TBackupFile.h"
#include "TBackupfrm.h"
#include "TMainFormBase.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <sys/resource.h>

namespace {

constexpr int kFiles = 4;
constexpr int kFileSize = 20 * 1024 * 1024;
constexpr int kPage = 4096;

// Pages like those of a loft database: a page header, rows of ring numbers, names, colours,
// dates and small numbers packed at the page's end, free space zero-filled, some pages empty.
QByteArray loftLikeFile(unsigned seed) {
    static const char* kColours[] = {"BB",    "BC",     "BCWF",     "RC",     "DC",
                                     "MEALY", "SILVER", "BLUE BAR", "GRIZZLE"};
    static const char* kNames[] = {"Halvik Blue", "Silver Queen", "Old Cock", "Red Baron", "Stormy",
                                   "Dark Lady",   "Young Hen 12", "Champion", "Lucky",     "Ace"};
    static const char* kStrains[] = {"Janssen", "Van Loon",    "Busschaert",
                                     "Sion",    "Stichelbaut", "Own strain"};
    std::mt19937 rng(seed);
    QByteArray out;
    out.reserve(kFileSize);
    while (out.size() < kFileSize) {
        QByteArray page(kPage, '\0');
        if (rng() % 10 == 0) { // a free page
            out += page;
            continue;
        }
        page[0] = 0x0D;
        int end = kPage;
        int cells = 0;
        const int fill = 1000 + int(rng() % 2800);
        while (kPage - end < fill) {
            char row[200];
            const int n = std::snprintf(row, sizeof row, "%c%cGB%02u%05u%s|%s|%c|%u|20%02u-%02u-%02u|%s|%u",
                                        char(rng() % 8), char(rng() % 40), unsigned(rng() % 30),
                                        unsigned(rng() % 99999), kColours[rng() % 9], kNames[rng() % 10],
                                        "CHU"[rng() % 3], unsigned(rng() % 13), unsigned(rng() % 25),
                                        unsigned(1 + rng() % 12), unsigned(1 + rng() % 28),
                                        kStrains[rng() % 6], unsigned(rng() % 100000));
            if (end - n < 8 + 2 * (cells + 1))
                break;
            end -= n;
            std::memcpy(page.data() + end, row, size_t(n));
            page[8 + 2 * cells] = char(end >> 8);
            page[9 + 2 * cells] = char(end & 0xFF);
            ++cells;
        }
        page[3] = char(cells >> 8);
        page[4] = char(cells & 0xFF);
        out += page;
    }
    out.truncate(kFileSize);
    return out;
}

struct Fixture {
    QTemporaryDir dir;
    QString gzipOut;
    Fixture() {
        qputenv("CORVANE_ROOT", dir.path().toLocal8Bit());
        FileOps::setSyncToDisk(false);
        FileOps::forceDirectories("c:\\bench");
        FileOps::forceDirectories("e:\\");
        FileOps::forceDirectories("c:\\out");
        for (int i = 0; i < kFiles; ++i) {
            QFile f(Paths::host(QStringLiteral("c:\\bench\\corvan%1.mdb").arg(i)));
            f.open(QIODevice::WriteOnly);
            f.write(loftLikeFile(unsigned(i + 1)));
        }
        gzipOut = dir.path() + "/e/files.gz";
    }
    QString files() const {
        QString s;
        for (int i = 0; i < kFiles; ++i)
            s += " '" + Paths::host(QStringLiteral("c:\\bench\\corvan%1.mdb").arg(i)) + "'";
        return s;
    }
    // gzip of every file into one archive at the level given.
    QByteArray gzipCommand(std::int64_t level) const {
        return QStringLiteral("gzip -%1 -c %2 > '%3'").arg(level).arg(files(), gzipOut).toLocal8Bit();
    }
};

// CPU seconds of this process (self) or of the commands it ran (children): on a busy machine a
// fairer measure than wall time, and the only one that sees gzip's own work.
double cpuSeconds(int who) {
    rusage u{};
    getrusage(who, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The bytes of every run, and their rate over the CPU seconds they took.
void reportThroughput(benchmark::State& state, double seconds) {
    state.SetBytesProcessed(state.iterations() * std::int64_t(kFiles) * kFileSize);
    state.counters["cpu_MB/s"] = double(state.iterations()) * kFiles * kFileSize / 1e6 / seconds;
}

// One run of a shell command per iteration, timed by the CPU of the commands.
void runCommand(benchmark::State& state, const QByteArray& cmd, const char* failure) {
    const double cpu0 = cpuSeconds(RUSAGE_CHILDREN);
    for (auto _ : state) {
        if (std::system(cmd.constData()) != 0)
            state.SkipWithError(failure);
    }
    reportThroughput(state, cpuSeconds(RUSAGE_CHILDREN) - cpu0);
}

Fixture& fixture() {
    static Fixture f;
    return f;
}

TCompressionLevel levelOf(int zlibLevel) {
    return zlibLevel == 1 ? TCompressionLevel::clFastest : TCompressionLevel::clMax;
}

void BM_Backup(benchmark::State& state) {
    fixture();
    TBackupFile b;
    b.setCompressionLevel(levelOf(int(state.range(0))));
    const double cpu0 = cpuSeconds(RUSAGE_SELF);
    for (auto _ : state) {
        if (!b.Backup({"c:\\bench\\*.mdb"}, "e:\\backup.bck"))
            state.SkipWithError("backup failed");
    }
    reportThroughput(state, cpuSeconds(RUSAGE_SELF) - cpu0);
    state.counters["archive_MB"] = double(FileOps::fileSize("e:\\backup.bck")) / 1e6;
}

void BM_Restore(benchmark::State& state) {
    fixture();
    TBackupFile b;
    b.setCompressionLevel(levelOf(int(state.range(0))));
    b.Backup({"c:\\bench\\*.mdb"}, "e:\\backup.bck");
    const double cpu0 = cpuSeconds(RUSAGE_SELF);
    for (auto _ : state) {
        if (!b.Restore("e:\\backup.bck", "c:\\out"))
            state.SkipWithError("restore failed");
    }
    reportThroughput(state, cpuSeconds(RUSAGE_SELF) - cpu0);
}

// The restore test of a backup that finds every file newer: all blocks are skipped by seeking.
void BM_RestoreSkippingAll(benchmark::State& state) {
    fixture();
    TBackupFile b;
    b.Backup({"c:\\bench\\*.mdb"}, "e:\\backup.bck");
    b.setRestoreMode(TRestoreMode::rmExisting);
    for (auto _ : state)
        b.Restore("e:\\backup.bck", "c:\\nowhere");
    state.SetBytesProcessed(state.iterations() * std::int64_t(kFiles) * kFileSize);
}

void BM_Gzip(benchmark::State& state) {
    Fixture& f = fixture();
    runCommand(state, f.gzipCommand(state.range(0)), "gzip failed");
    state.counters["archive_MB"] = double(QFile(f.gzipOut).size()) / 1e6;
}

void BM_Gunzip(benchmark::State& state) {
    Fixture& f = fixture();
    std::system(f.gzipCommand(state.range(0)).constData());
    runCommand(state,
               QStringLiteral("gzip -d -c '%1' > '%2/c/out/all'").arg(f.gzipOut, f.dir.path()).toLocal8Bit(),
               "gunzip failed");
}

// The flyer's Backup on drive E: with four lofts of the size given in birds (the argument): the
// archive written, restored into testbup\ and proved there, and the recovery copies refreshed.
void BM_WindowBackup(benchmark::State& state) {
    const QByteArray previousRoot = qgetenv("CORVANE_ROOT");
    {
        const int birds = int(state.range(0));
        BenchLoft loft;
        loft.addBirdsOfFullPedigrees(birds);
        loft.db.Close();
        for (int n = 1; n < 4; ++n)
            QFile::copy(Paths::host(Paths::loftFile("0")), Paths::host(Paths::loftFile(QString::number(n))));
        FileOps::forceDirectories("e:\\");
        const bool sync = FileOps::syncToDisk();
        FileOps::setSyncToDisk(false);
        BenchDialogs::install({});
        auto* main = app().CreateForm<TMainFormBase>("mainform");
        auto* form = app().CreateForm<TBackupfrm>("Backupfrm", main->database1);
        form->FormShow();
        form->DriveComboBox1->setCurrentIndex(form->DriveComboBox1->findText("e:", Qt::MatchStartsWith));
        for (auto _ : state) {
            FileOps::deleteFile("c:\\halvik\\corvane\\backup\\corvan0.mdb");
            form->Button1Click();
            if (!FileOps::exists("c:\\halvik\\corvane\\backup\\corvan0.mdb"))
                state.SkipWithError("backup failed");
        }
        state.counters["loft_MB"] = double(FileOps::fileSize(Paths::loftFile("0"))) / 1e6;
        state.counters["archive_MB"] = double(FileOps::fileSize("e:\\backup.bck")) / 1e6;
        app().clear();
        FileOps::setSyncToDisk(sync);
    }
    qputenv("CORVANE_ROOT", previousRoot);
}

BENCHMARK(BM_Backup)->Arg(1)->Arg(9)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Gzip)->Arg(1)->Arg(9)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Restore)->Arg(1)->Arg(9)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Gunzip)->Arg(1)->Arg(9)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_RestoreSkippingAll)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_WindowBackup)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

// The window needs an application; the other benchmarks' arguments are levels, not loft sizes.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    app().clear();
    return 0;
}
