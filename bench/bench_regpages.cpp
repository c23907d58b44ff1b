// The register's record pages and bird reports on a loft of 20,000 birds in 10 generations of
// 2,000, each bird's parents drawn (fixed seed) from 50 cocks and 50 hens of the generation before,
// five race entries per bird from generation 3, and spreadsheet rows of the racing birds. Measures
// the stock statistics of the bird with the most children, each Breeding Record sub-page and the
// Racing Record for it, the descendants tree of a first-generation cock (nine generations), the
// full Bird List as a PDF file, and the Bird List and Ring List printed to a file on A5. Windows run without a screen; the generations box answers "9".
#include "Application.h"
#include "BenchDialogs.h"
#include "BenchLoft.h"
#include "BenchMain.h"
#include "NoShell.h"
#include "Paths.h"
#include "PrinterSettings.h"
#include "Query.h"
#include "ReportOutput.h"
#include "RtfDocument.h"
#include "StockStatistics.h"
#include "TBirdRpt.h"
#include "TEditPigeon.h"
#include "TMainFormBase.h"
#include "TbirdRacingPrt.h"
#include "TbirdrptRing.h"
#include "Transaction.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTabWidget>
#include <benchmark/benchmark.h>

namespace {

constexpr int Generations = 10;
constexpr int PerGeneration = 2000;
constexpr int Breeders = 50; // cocks, and as many hens, per generation

QString ring(int generation, int index) {
    return QString("G%1-%2-%3").arg(generation).arg(2000 + generation).arg(index);
}

struct Loft : BenchLoft {
    TEditPigeon* reg = nullptr;
    TBirdRpt* birdRpt = nullptr;
    QString mostChildren; // the bird with the most children
    QString firstGenCock; // a breeding cock of generation 1

    Loft() {
        QRandomGenerator random(20240701);
        const QStringList colours{"BB", "BC", "RC", "MEA", "DC"};
        const QStringList points{"Dover", "Lille", "Ypres", "Troyes", "Bourges", "Tours", "Pau", "Agen"};
        Transaction t(db);
        for (int s = 0; s < 20; ++s)
            db.ExecSQL(
                "insert into races (season, racepoint, racedate, ssno, distance) values ('2024', ?, ?, ?, ?)",
                {points[s % points.size()], QDate(2024, 4, 1).addDays(7 * s).toString(Qt::ISODate), s + 1,
                 100 + 50 * s});
        QStringList cocks, hens; // breeders of the generation before
        for (int g = 1; g <= Generations; ++g) {
            QStringList genCocks, genHens;
            for (int i = 0; i < PerGeneration; ++i) {
                const QString r = ring(g, i);
                const bool cock = i % 2 == 0;
                const QString sire = g == 1 ? "--" : cocks[random.bounded(int(cocks.size()))];
                const QString dam = g == 1 ? "--" : hens[random.bounded(int(hens.size()))];
                const QStringList p = r.split('-');
                db.ExecSQL(
                    "insert into birds (prefix, ringyear, number, color, sex, strain, sire, dam, status, "
                    "notesped, lostfrom) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')",
                    {p[0], p[1], p[2], colours[i % 5], cock ? "C" : "H", QString("STRAIN%1").arg(i % 40),
                     sire, dam, i % 3 == 0 ? "2" : "1",
                     QString("Bred from %1 x %2, a consistent racer at the middle distances and a good "
                             "breeder of young birds.")
                         .arg(sire, dam)});
                (cock ? genCocks : genHens) << r;
                if (g >= 3) {
                    for (int e = 0; e < 5; ++e) {
                        const bool home = random.bounded(4) != 0;
                        const bool clocked = home && random.bounded(3) == 0;
                        db.ExecSQL(
                            "insert into raceentry (season, racepoint, status, result, distance, ringno, "
                            "prefix, ringyear, racedate, sect, fed) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                            {QString::number(2000 + g + e % 2), points[e], home ? "Home" : "Lost",
                             clocked ? QVariant("1-" + QString::number(e + 1)) : QVariant(),
                             QString::number(100 + random.bounded(1100)), p[2], p[0], p[1],
                             QDate(2000 + g, 5, 1 + e).toString(Qt::ISODate),
                             clocked && e % 2 ? QVariant("4") : QVariant(),
                             clocked && e % 3 ? QVariant("7") : QVariant()});
                    }
                    if (i % 3 != 0)
                        db.ExecSQL("insert into racessheet (bird, season, sire, dam, race1, race2) values "
                                   "(?, '2024', ?, ?, 'X', '1')",
                                   {r, sire, dam});
                }
            }
            // The breeders of this generation: 50 cocks and 50 hens drawn from it.
            cocks.clear();
            hens.clear();
            for (int b = 0; b < Breeders; ++b) {
                cocks << genCocks[random.bounded(int(genCocks.size()))];
                hens << genHens[random.bounded(int(genHens.size()))];
            }
            if (g == 1)
                firstGenCock = cocks.front();
        }
        t.Commit();

        Query q(db);
        q.setSQL(
            "select sire, count(*) n from birds where sire <> '--' group by sire order by n desc limit 1");
        q.Open();
        mostChildren = q.Fields(0).AsString();

        BenchDialogs::install({.input = "9", .printerSetupConfirmed = true});
        NoShell::install();
        BenchDialogs::playModalsWithOk();
        app().CreateForm<TMainFormBase>("mainform");
        birdRpt = app().CreateForm<TBirdRpt>("BirdRpt", db);
        reg = app().CreateForm<TEditPigeon>("EditPigeon", db);
        app().CreateForm<TbirdrptRing>("birdrptRing", db);
        app().CreateForm<TbirdRacingPrt>("birdRacingPrt", db);
        reg->FormShow();
    }

    void select(const QString& r) {
        const QStringList p = r.split('-');
        if (!reg->Query1->Locate("prefix;ringyear;number", {p[0], p[1], p[2]}, false))
            throw std::runtime_error("bird not found");
    }
};

Loft& loft() {
    static Loft l;
    return l;
}

// The page made current without its change handler: the timed call loads it.
void turnTo(QTabWidget* pages, QWidget* page) {
    pages->blockSignals(true);
    pages->setCurrentWidget(page);
    pages->blockSignals(false);
}

BirdRing parts(const QString& r) {
    const QStringList p = r.split('-');
    return {p[0], p[1], p[2]};
}

void BM_StockStatisticsOfTheBirdWithMostChildren(benchmark::State& state) {
    auto& l = loft();
    const qint64 children =
        l.count("select count(*) from birds where sire=? or dam=?", {l.mostChildren, l.mostChildren});
    StockStatistics s;
    for (auto _ : state)
        s = ComputeStockStatistics(l.db, parts(l.mostChildren), "ALL", StockStats::NearestHundred);
    state.counters["children"] = children;
    state.counters["progeny"] = s.progeny;
    state.counters["gClockb"] = s.gClockb;
}
BENCHMARK(BM_StockStatisticsOfTheBirdWithMostChildren)->Unit(benchmark::kMillisecond);

// The page as the flyer sees it: the bird loaded with the page showing.
void BM_StatisticsPage(benchmark::State& state) {
    auto& l = loft();
    l.select(l.mostChildren);
    turnTo(l.reg->PageControl1, l.reg->TabSheet7);
    for (auto _ : state)
        l.reg->LoadCurrentBird();
}
BENCHMARK(BM_StatisticsPage)->Unit(benchmark::kMillisecond);

void BM_RacingRecordPage(benchmark::State& state) {
    auto& l = loft();
    l.select(ring(5, 10));
    turnTo(l.reg->PageControl1, l.reg->TabSheet4);
    for (auto _ : state)
        l.reg->LoadCurrentBird();
}
BENCHMARK(BM_RacingRecordPage)->Unit(benchmark::kMillisecond);

// Each Breeding Record sub-page chosen, for the bird with the most children.
void BM_BreedingSubPage(benchmark::State& state) {
    auto& l = loft();
    l.select(l.mostChildren);
    turnTo(l.reg->PageControl1, l.reg->TabSheet5);
    QWidget* subs[] = {l.reg->TabSheet3, l.reg->TabSheet12, l.reg->TabSheet13, l.reg->TabSheet14};
    turnTo(l.reg->PageControl3, subs[state.range(0)]);
    for (auto _ : state)
        l.reg->PageControl3Change();
}
BENCHMARK(BM_BreedingSubPage)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->ArgNames({"sub"})
    ->Unit(benchmark::kMillisecond);

// Print on the Progeny sub-page: the tree written, saved as RTF and handed to the shell.
void BM_DescendantsTreeOfAFirstGenerationCock(benchmark::State& state) {
    auto& l = loft();
    l.select(l.firstGenCock);
    turnTo(l.reg->PageControl1, l.reg->TabSheet5);
    turnTo(l.reg->PageControl3, l.reg->TabSheet3);
    for (auto _ : state)
        l.reg->PDJButton3Click();
    int headlines = 0;
    for (const auto& p : l.reg->RichEdit1.paragraphs())
        headlines += p.bold;
    const int descendants = headlines - 1; // less the root's own headline
    state.counters["descendants"] = descendants;
    state.counters["paragraphs"] = double(l.reg->RichEdit1.paragraphs().size());
    state.counters["rtf_bytes"] = double(QFile(Paths::host("c:\\Halvik\\Corvane\\descend.rtf")).size());
    state.counters["descendants_per_s"] =
        benchmark::Counter(descendants, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_DescendantsTreeOfAFirstGenerationCock)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BirdListToPdf(benchmark::State& state) {
    auto& l = loft();
    const QString pdf = l.dir.path() + "/birdlist.pdf";
    for (auto _ : state) {
        l.birdRpt->ADOQuery1->Close();
        l.birdRpt->ADOQuery1->setSQL("select * from birds\norder by prefix, ringyear, number");
        l.birdRpt->ADOQuery1->Open();
        ReportOutput::exportPdf({&l.birdRpt->QuickRep1}, pdf);
        l.birdRpt->ADOQuery1->Close();
    }
    state.counters["pdf_bytes"] = double(QFile(pdf).size());
}
BENCHMARK(BM_BirdListToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

// The full Bird List (0) or Ring List (1) printed to a PDF file on A5 upright, a paper other than its
// own, through the set-up dialog confirmed at once.
void BM_ListOnA5ToPdf(benchmark::State& state) {
    auto& l = loft();
    BirdReportForm* list = state.range(0) == 0 ? static_cast<BirdReportForm*>(l.birdRpt)
                                               : app().form<TbirdrptRing>();
    const QString pdf = l.dir.path() + "/list-a5.pdf";
    PrinterChoice onA5;
    onA5.file = pdf;
    onA5.paperMm = QSizeF(148, 210);
    PrinterSettings::setChoice(list->QuickRep1.title, onA5);
    for (auto _ : state) {
        list->ADOQuery1->Close();
        list->ADOQuery1->setSQL("select * from birds\norder by prefix, ringyear, number");
        list->ADOQuery1->Open();
        ReportOutput::print(list->QuickRep1);
        list->ADOQuery1->Close();
    }
    state.counters["pdf_bytes"] = double(QFile(pdf).size());
}
BENCHMARK(BM_ListOnA5ToPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv);
}
