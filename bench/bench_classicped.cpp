// The classic pedigree styles on a loft of 20,000 birds whose pedigrees are full for seven
// generations: "5 Generation", "5 Generation/Pictures" (three 4000 x 3000 JPEG pictures),
// "7 Generation" and "Bare Bones", each its fill and its PDF; the seven-generation fill alone (up to
// 63 lookups). The plan of the lookup statement goes to stderr. No screen.
#include "Application.h"
#include "BenchDialogs.h"
#include "BenchLoft.h"
#include "BenchMain.h"
#include "ClassicFill.h"
#include "PedigreeLayouts.h"
#include "PedigreeSnapshot.h"
#include "PedigreeSource.h"
#include "PedigreeStyles.h"
#include "Query.h"
#include "TEditPigeon.h"
#include "TPDJButton.h"
#include "TPedPrint.h"
#include "TPedigree.h"
#include "TPicViewer.h"
#include "Transaction.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int Birds = 20000;

// One loft, three pictures and the windows, shared by all the benchmarks here. A benchmark that
// changes the birds has to put them back.
struct Loft : BenchLoft {
    TEditPigeon* reg = nullptr;
    TPedigree* ped = nullptr;
    TPedPrint* pp = nullptr;
    QString pictures[3];

    Loft() {
        {
            // The block ends the transaction before any window is created on this connection.
            Transaction t(db);
            for (int i = 0; i < Birds; ++i)
                addBirdOfFullPedigrees(i, Birds);
            // Gives every bird a note of its own, such as "Short notes of 100003", so no bird's
            // note is empty.
            db.ExecSQL("update BIRDS set shortpednotes = 'Short notes of ' || number");
            t.Commit();
        }
        const QString folder = dir.path() + "/pictures/";
        QDir().mkpath(folder);
        for (int i = 0; i < 3; ++i) {
            // A photograph's worth of detail (fixed seed), so that decoding costs what a real one does.
            QImage photo(4000, 3000, QImage::Format_RGB32);
            // Each picture has its own seed, so the three files differ and each run makes the same
            // ones.
            std::mt19937 noise(17 + i);
            for (int y = 0; y < photo.height(); ++y) {
                // Format_RGB32 holds one 32-bit value per pixel, so a scan line can be written as
                // QRgb.
                auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
                // Red and green get noise of 0 to 15 and wrap at 256. Blue is a plain gradient
                // that reaches at most (3999 + 2999) / 28 = 249.
                for (int x = 0; x < photo.width(); ++x)
                    line[x] = qRgb((x / 16 + 40 * i + int(noise() % 16)) % 256, (y / 12 + int(noise() % 16)) % 256,
                                   (x + y) / 28 % 256);
            }
            pictures[i] = folder + QStringLiteral("bird%1.jpg").arg(i);
            photo.save(pictures[i], "JPEG", 90);
        }
        BenchDialogs::install({.yesToQuestions = false});
        reg = app().CreateForm<TEditPigeon>("EditPigeon", db);
        app().CreateForm<TPicViewer>("PicViewer");
        ped = app().CreateForm<TPedigree>("Pedigree", db);
        app().CreateForm<TPrintPedigree2A>("QuickReport62");
        app().CreateForm<TPrintPedigree3A>("PrintPedigree3A");
        app().CreateForm<TPrintPed7A>("PrintPed7A");
        app().CreateForm<TPedBBonesA>("PedBBonesA");
        pp = app().CreateForm<TPedPrint>("PedPrint", db);
        printPlan(28, "pedigree lookup", "SELECT * FROM BIRDS\nWHERE PREFIX=? AND ringYEAR=? AND NUMBER=?;",
                  {QString("GB"), QString("2003"), QString("100003")});
    }

    // The ring is set before FormShow, which shows the pedigree of the current bird. The picture
    // paths come after it, so that these three stand whatever FormShow puts there.
    void showPedigree(int i) {
        reg->CurrentRing = serialRing(i);
        ped->FormShow();
        ped->PicturePath[0] = pictures[0];
        ped->PicturePath[1] = pictures[1];
        ped->PicturePath[2] = pictures[2];
    }
};

Loft& loft() {
    static Loft l;
    return l;
}

// One style: its fill through its button, then its layouts into one PDF.
void fillAndPdf(benchmark::State& state, int code) {
    auto& l = loft();
    // The code must be one that PedigreeStyles knows, since the row is dereferenced below.
    const PedigreeStyleRow* row = PedigreeStyles::find(code);
    const QString pdf = l.dir.path() + QStringLiteral("/style%1").arg(code);
    int i = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // 7919 shares no factor with 20000, so the birds come in a scattered order, 0, 7919,
        // 15838, 3757, and none repeats before all have been shown. Showing the pedigree is left
        // out of the time.
        l.showPedigree((i++ * 7919) % Birds);
        state.ResumeTiming();
        // The click fills the layouts that the export then writes, so the two must stay in this
        // order.
        l.pp->styleButton(code)->click();
        const QString written = TPedPrint::exportLayouts(row->layouts, pdf);
        // The size is read from the path the export returns, as the name passed in has no
        // extension. A missing file gives 0 and fails the check below.
        bytes = QFileInfo(written).size();
        if (bytes < 1000)
            state.SkipWithError("no PDF written");
    }
    state.counters["pdf_kb"] = double(bytes) / 1024.0;
    // For the picture style, the size of one source JPEG is reported to set beside the size of the
    // PDF.
    if (code == 6)
        state.counters["jpeg_kb"] = double(QFileInfo(l.pictures[0]).size()) / 1024.0;
}

// The numbers are style codes, not generations: 9 is the seven-generation style and 4 is Bare
// Bones.
void BM_FiveGeneration(benchmark::State& state) { fillAndPdf(state, 2); }
void BM_FiveGenerationPictures(benchmark::State& state) { fillAndPdf(state, 6); }
void BM_SevenGeneration(benchmark::State& state) { fillAndPdf(state, 9); }
void BM_BareBones(benchmark::State& state) { fillAndPdf(state, 4); }
BENCHMARK(BM_FiveGeneration)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiveGenerationPictures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SevenGeneration)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareBones)->Unit(benchmark::kMillisecond);

// "5 Generation" with every name, strain and breeder in Thai, to set beside the Latin figure.
void BM_FiveGenerationThai(benchmark::State& state) {
    auto& l = loft();
    // 100000 divides evenly by 40 and 200, so strains and breeders fall into the same groups as
    // the Latin ones: number 100245 gets strain 5 and breeder 45 in both.
    l.db.ExecSQL("update BIRDS set birdname = ? || number, strain = ? || (number % 40), breeder = ? || (number % 200)",
                 {QString::fromUtf8("\u0E40\u0E08\u0E49\u0E32\u0E1F\u0E49\u0E32 "),                // เจ้าฟ้า
                  QString::fromUtf8("\u0E2A\u0E32\u0E22\u0E1E\u0E31\u0E19\u0E18\u0E38\u0E4C "), // สายพันธุ์
                  QString::fromUtf8("\u0E2A\u0E21\u0E0A\u0E32\u0E22 ")});                            // สมชาย
    fillAndPdf(state, 2);
    // The loft is shared, so Latin names are written back for the benchmarks that follow: number
    // 100245 becomes NAME 245, STRAIN5 and Breeder 45.
    l.db.ExecSQL("update BIRDS set birdname = 'NAME ' || (number - 100000), strain = 'STRAIN' || ((number - 100000) % 40), "
                 "breeder = 'Breeder ' || ((number - 100000) % 200)");
}
BENCHMARK(BM_FiveGenerationThai)->Unit(benchmark::kMillisecond);

void BM_SevenGenerationFillAlone(benchmark::State& state) {
    auto& l = loft();
    Query q(l.db);
    int i = 0, lookups = 0;
    for (auto _ : state) {
        state.PauseTiming();
        l.showPedigree((i++ * 7919) % Birds);
        // The snapshot and the source are made while the clock is stopped, so only the fill and
        // its lookups are timed.
        const PedigreeSnapshot snapshot = PedigreeSnapshot::of(*l.ped);
        PedigreeSource real = PedigreeSource::of(q);
        PedigreeSource counted = real;
        lookups = 0;
        // The lambda holds its own copy of the real source. Calling counted.bird here instead
        // would call itself without end.
        counted.bird = [&lookups, real](const QString& ring) {
            ++lookups;
            return real.bird(ring);
        };
        state.ResumeTiming();
        const auto pages = ClassicFill::fillSevenGenerations(snapshot, counted);
        benchmark::DoNotOptimize(pages);
    }
    // The count restarts in each iteration, so this is the number of lookups for the last bird,
    // not a sum.
    state.counters["lookups"] = lookups;
}
BENCHMARK(BM_SevenGenerationFillAlone)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv);
}
