// CORVANES from start to PDF: one run of the program for a race of 200 entries in ring-number order
// (raceorder rebuilt), printing to a PDF folder, as the plain list and as VHA's sheet (four pages).
// Reports the wall time of a whole run, and for the sheet one page's fill and layout alone. The titled,
// federation and short sheets: each code on a race of 100 entries in entry order. STD on 200 entries
// (eight pages, one job each) to a print queue of a scheduler of its own against the PDF folder: the
// wall time of a run and the program's own processor time (user and system). STD on 200 entries
// again with Thai colours and breeders, to set beside the Latin figure.
#include "../tests/support/EntrySheetLoft.h"
#include "CupsScheduler.h"
#include "EntrySheetFill.h"
#include "EntrySheetForm.h"
#include "EntrySheetLayoutTables.h"
#include "EntrySheetMembers.h"
#include "ReportLayout.h"
#include "Transaction.h"
#include <QGuiApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

// The birds' colours and breeders: Latin, or Thai as a loft in Thailand writes them.
struct Names {
    QString colour, breeder;
};
const Names Latin{"BLUE CHEQUER", "Breeder "};
const Names Thai{QString::fromUtf8("\u0E2A\u0E35\u0E1F\u0E49\u0E32\u0E01\u0E23\u0E30"), // สีฟ้ากระ
                 QString::fromUtf8("\u0E2A\u0E21\u0E0A\u0E32\u0E22 \u0E43\u0E08\u0E14\u0E35 ")}; // สมชาย ใจดี

// A root folder with loft 0 holding a race of that many entries; returns the race's key.
int makeLoft(const QTemporaryDir& root, int entries = 200, const Names& names = Latin) {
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
        const QString ring = QString::number(1000 + (i * 37) % 5000);
        EntrySheetLoft::addBird(c, "NSW", "2006", ring, names.breeder + ring);
        // The Latin entries keep no breeder of their own, as the figures measured before.
        EntrySheetLoft::addEntry(c, race, "NSW", "2006", ring, i % 2 ? "C" : "H", names.colour, {{"POOL1", "50"}},
                                 &names == &Latin ? QString() : names.breeder + ring);
    }
    t.Commit();
    return race;
}

// The processor time of the ended child processes, in milliseconds.
double childCpuMs() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// Runs CORVANES on a race of that many entries; it prints to the PDF folder, or, with a scheduler, to
// that scheduler's default queue.
void runCorvanes(benchmark::State& state, const QString& code, int entries = 200, const QString& order = "1",
                 const CupsScheduler* queue = nullptr, const Names& names = Latin) {
    QTemporaryDir root;
    const int race = makeLoft(root, entries, names);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("CORVANE_ROOT", root.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    if (queue) {
        env.insert("CUPS_SERVER", queue->socket());
        env.remove("CORVANE_PRINT_TO");
    } else {
        env.insert("CORVANE_PRINT_TO", root.filePath("printed"));
    }
    env.insert("CORVANE_DIALOGS_LOG", root.filePath("dialogs.log"));
    const QString program = QStringLiteral(CORVANE_BINARY_DIR "/esheet/CORVANES");
    double cpu = 0;
    for (auto _ : state) {
        QDir(root.filePath("printed")).removeRecursively();
        const double before = childCpuMs();
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program, {code, QString::number(race), order, "0"});
        p.waitForFinished(60000);
        cpu += childCpuMs() - before;
        if (p.exitCode() != 0)
            state.SkipWithError("CORVANES failed");
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    const QFileInfoList pdfs = QDir(root.filePath("printed")).entryInfoList({"*.pdf"});
    qint64 bytes = 0;
    for (const QFileInfo& f : pdfs)
        bytes += f.size();
    state.counters["pdfs"] = double(pdfs.size());
    state.counters["bytes_per_pdf"] = pdfs.isEmpty() ? 0.0 : double(bytes) / pdfs.size();
}

void BM_CorvanesPlainList200(benchmark::State& state) { runCorvanes(state, ""); }
BENCHMARK(BM_CorvanesPlainList200)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_CorvanesStd200ToPdfFolder(benchmark::State& state) { runCorvanes(state, "STD", 200, "0"); }
BENCHMARK(BM_CorvanesStd200ToPdfFolder)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

void BM_CorvanesStd200ThaiToPdfFolder(benchmark::State& state) { runCorvanes(state, "STD", 200, "0", nullptr, Thai); }
BENCHMARK(BM_CorvanesStd200ThaiToPdfFolder)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

void BM_CorvanesStd200ToQueue(benchmark::State& state) {
    CupsScheduler cups;
    if (!cups.ok() || !cups.addQueue("Plain", cups.writePpd("Plain", 0, 0, 0, 0)) || !cups.setDefault("Plain")) {
        state.SkipWithError(("no print system: " + cups.why()).toStdString().c_str());
        return;
    }
    runCorvanes(state, "STD", 200, "0", &cups);
    state.counters["jobs"] = double(cups.jobs("Plain").size()) / double(state.iterations());
}
BENCHMARK(BM_CorvanesStd200ToQueue)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

void BM_CorvanesVha200(benchmark::State& state) { runCorvanes(state, "VHA"); }
BENCHMARK(BM_CorvanesVha200)->Unit(benchmark::kMillisecond)->Iterations(10);

// The club form with the most per page: DAZ's seven pages, each with its counts, in entry order.
void BM_CorvanesDaz200(benchmark::State& state) { runCorvanes(state, "DAZ", 200, "0"); }
BENCHMARK(BM_CorvanesDaz200)->Unit(benchmark::kMillisecond)->Iterations(10);

// One page of the form with the emblem: its file's size.
void BM_CorvanesRazuzOnePage(benchmark::State& state) { runCorvanes(state, "RAZUZ", 30, "0"); }
BENCHMARK(BM_CorvanesRazuzOnePage)->Unit(benchmark::kMillisecond)->Iterations(10);

// Every club-form code on a 100-entry race, to find the slowest.
void BM_CorvanesClubForm100(benchmark::State& state, const char* code) { runCorvanes(state, code, 100, "0"); }
BENCHMARK_CAPTURE(BM_CorvanesClubForm100, BRPF, "BRPF")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_CorvanesClubForm100, COL, "COL")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_CorvanesClubForm100, CIPC, "CIPC")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_CorvanesClubForm100, GPF, "GPF")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_CorvanesClubForm100, CAS, "CAS")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_CorvanesClubForm100, HSHAM, "HSHAM")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_CorvanesClubForm100, WBOL, "WBOL")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_CorvanesClubForm100, CHPC, "CHPC")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_CorvanesClubForm100, ZOD, "ZOD")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_CorvanesClubForm100, GMPF, "GMPF")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_CorvanesClubForm100, RAZUZ, "RAZUZ")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_CorvanesClubForm100, DAZ, "DAZ")->Unit(benchmark::kMillisecond)->Iterations(5);

// One full VHA page: the fill worked out, written into the form, and the page laid out.
void BM_VhaPageFillAndLayout(benchmark::State& state) {
    const EntrySheetMember& vha = *EntrySheetMembers::find("VHA");
    const EntrySheetLayout layout = TEntrySheet();
    EntrySheetForm form(layout);
    SheetHeaderValues header;
    header.club = "Townsville RPC";
    form.write(EntrySheetFill::header(vha, layout.cells, header));
    std::vector<EntryRow> entries;
    for (int i = 0; i < 50; ++i)
        entries.push_back({{"color", "BLUE CHEQUER PIED"}, {"sex", "C"}, {"prefix", "NSW"}, {"ringyear", "2006"},
                           {"ringno", QString::number(1000 + i)}});
    for (auto _ : state) {
        form.write(EntrySheetFill::page(vha, layout.cells, header, entries));
        benchmark::DoNotOptimize(ReportLayout::run(form.report()));
    }
}
BENCHMARK(BM_VhaPageFillAndLayout)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The page benchmark measures text with the fonts of a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const char* code : {"QRPF", "NBRPA", "SBRPF", "TOOW", "IRPF", "PRF", "MNCPF", "SCRPA", "STD", "NEP", "CCF",
                             "SAHPA", "STHF", "PAUG", "FLHC", "ZAREZ"})
        benchmark::RegisterBenchmark((std::string("BM_Corvanes100/") + code).c_str(),
                                     [code](benchmark::State& state) { runCorvanes(state, code, 100, "0"); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
