// Pedigree printing on a loft of 20,000 birds whose pedigrees are full for five generations: the
// style window's show with its fill of "5 Generation Painting A", and each painting's fill followed by
// its PDF. The first output of each painting after start (its picture recorded then) is reported
// apart, with the PDF's size and what the four first outputs leave in the process's memory.
#include "Application.h"
#include "BenchDialogs.h"
#include "BenchLoft.h"
#include "BenchMain.h"
#include "NoShell.h"
#include "PedigreeLayouts.h"
#include "PedigreeRing.h"
#include "TEditPigeon.h"
#include "TPDJButton.h"
#include "TPedPrint.h"
#include "TPedigree.h"
#include "TPicViewer.h"
#include "Transaction.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Birds = 20000;

double residentMb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    return 0;
}

struct Loft : BenchLoft {
    TEditPigeon* reg = nullptr;
    TPedigree* ped = nullptr;
    TPedPrint* pp = nullptr;
    QTemporaryDir out;

    Loft() {
        Transaction t(db);
        for (int i = 0; i < Birds; ++i)
            addBirdOfFullPedigrees(i, Birds);
        t.Commit();
        BenchDialogs::install({.yesToQuestions = false});
        NoShell::install();
        reg = app().CreateForm<TEditPigeon>("EditPigeon", db);
        app().CreateForm<TPicViewer>("PicViewer");
        ped = app().CreateForm<TPedigree>("Pedigree", db);
        app().CreateForm<TPrintPed5GenNew>("PrintPed5GenNew");
        app().CreateForm<TPrintPed5GenBNew>("PrintPed5GenBNew");
        app().CreateForm<TPrintPed5GenCNew>("PrintPed5GenCNew");
        app().CreateForm<TPrintPed5GenDNew>("PrintPed5GenDNew");
        pp = app().CreateForm<TPedPrint>("PedPrint", db);
        show(0);
    }
    void show(int i) {
        reg->CurrentRing = serialRing((i * 7919) % Birds);
        ped->FormShow();
    }
    QString formVariable(int style) const {
        return QStringList{"PrintPed5GenNew", "PrintPed5GenBNew", "PrintPed5GenCNew", "PrintPed5GenDNew"}.at(style - 11);
    }
    // The style's fill, then its PDF; the file's size in KB.
    double fillAndPdf(int style) {
        pp->styleButton(style)->click();
        const QString pdf = TPedPrint::exportLayouts({formVariable(style)}, out.filePath(QStringLiteral("p%1").arg(style)));
        return QFileInfo(pdf).size() / 1024.0;
    }
};

Loft& loft() {
    static Loft l;
    return l;
}

// Runs once, before anything else has drawn a painting.
void BM_FirstOutputOfEachPainting(benchmark::State& state) {
    auto& l = loft();
    for (auto _ : state) {
        const double before = residentMb();
        for (int style = 11; style <= 14; ++style) {
            QElapsedTimer t;
            t.start();
            const double kb = l.fillAndPdf(style);
            state.counters[QStringLiteral("first_ms_%1").arg(style).toStdString()] = double(t.nsecsElapsed()) / 1e6;
            state.counters[QStringLiteral("pdf_KB_%1").arg(style).toStdString()] = kb;
        }
        state.counters["rss_growth_MB"] = residentMb() - before;
    }
}
BENCHMARK(BM_FirstOutputOfEachPainting)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ShowWithItsFill(benchmark::State& state) {
    auto& l = loft();
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        l.show(++i);
        state.ResumeTiming();
        l.pp->FormShow();
    }
}
BENCHMARK(BM_ShowWithItsFill)->Unit(benchmark::kMillisecond);

void BM_PaintingFillAndPdf(benchmark::State& state) {
    auto& l = loft();
    const int style = int(state.range(0));
    double kb = 0;
    for (auto _ : state)
        kb = l.fillAndPdf(style);
    state.counters["pdf_KB"] = kb;
}
BENCHMARK(BM_PaintingFillAndPdf)->DenseRange(11, 14)->Unit(benchmark::kMillisecond);

// All four in turn, many times: what stays in memory afterwards.
void BM_AllFourInTurnMemory(benchmark::State& state) {
    auto& l = loft();
    for (auto _ : state) {
        const double before = residentMb();
        for (int round = 0; round < 5; ++round)
            for (int style = 11; style <= 14; ++style)
                l.fillAndPdf(style);
        state.counters["rss_growth_MB"] = residentMb() - before;
    }
}
BENCHMARK(BM_AllFourInTurnMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv);
}
