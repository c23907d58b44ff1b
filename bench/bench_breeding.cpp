// The breeding season on a loft of 20,000 birds (fixed seed) whose racing birds have rows in both
// racing spreadsheets in ten seasons, with 100 current birds in 20 pairs of this year: the progeny
// report of a pair with 40 youngsters printed to a PDF file (the CORVANE_PRINT_TO folder, as a
// machine without a printer prints), and Save of two racing youngsters in the progeny form (ring
// checks, both birds, ringnoNum and four spreadsheet rows in one transaction, the grids read
// again). No screen; boxes answered Yes/OK. Query plans are printed first.
#include "Application.h"
#include "BenchDialogs.h"
#include "BenchLoft.h"
#include "BenchMain.h"
#include "Regional.h"
#include "TEnterProgeny.h"
#include "TProgenyPrint.h"
#include "Transaction.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int Birds = 20000;
constexpr int Pairs = 20;
constexpr int YoungstersOfFirstPair = 40;
const QStringList Seasons{"2017", "2018", "2019", "2020", "2021", "2022", "2023", "2024", "2025", "2026"};

struct Loft : BenchLoft {
    TEnterProgeny* progeny = nullptr;
    TProgenyPrint* report = nullptr;
    Breeding::Pair firstPair;

    Loft() {
        printToFolder();
        std::mt19937 random(13);
        Transaction t(db);
        db.ExecSQL("update params set NAME = 'J SMITH'");
        const QStringList colours{"BB", "BC", "RC", "MEA", "DC"};
        // The first 100 birds are the current breeders (50 cocks, 50 hens); of the rest a random
        // half race and have rows in both spreadsheets in each of ten seasons.
        for (int i = 0; i < Birds; ++i) {
            const QString year = QString::number(2000 + i % 25);
            const bool breeder = i < 100;
            const bool racing = !breeder && random() % 2;
            const QString status = breeder ? "2" : racing ? "1" : QString::number(random() % 8 == 0 ? 6 : 3);
            db.ExecSQL("insert into birds (prefix, ringyear, number, color, sex, strain, sire, dam, status, "
                       "breeder, ringnoNum) values ('GB', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       {year, QString::number(100000 + i), colours[int(random() % 5)], i % 2 ? "H" : "C",
                        QString("STRAIN%1").arg(random() % 40), serialRing(int(random() % Birds)),
                        serialRing(int(random() % Birds)), status, QString("Breeder %1").arg(random() % 200),
                        100000 + i});
            if (racing)
                addSheetRows(serialRing(i), Seasons);
        }
        for (int p = 0; p < Pairs; ++p)
            db.ExecSQL(
                "insert into PAIRS (season, boxno, COCK, HEN, NOTES) values ('2026', ?, ?, ?, 'bench')",
                {QString::number(p + 1), serialRing(2 * p), serialRing(2 * p + 1)});
        for (int y = 0; y < YoungstersOfFirstPair; ++y)
            db.ExecSQL("insert into birds (prefix, ringyear, number, color, sex, sire, dam, status) "
                       "values ('GB', '2026', ?, 'BB', 'C', ?, ?, '1')",
                       {QString::number(500 + y), serialRing(0), serialRing(1)});
        t.Commit();
        Clock::setNow(QDateTime(QDate(2026, 6, 15), QTime(12, 0)));
        BenchDialogs::install({.printerSetupConfirmed = true, .echoMessages = true});
        progeny = app().CreateForm<TEnterProgeny>("EnterProgeny", db);
        report = app().CreateForm<TProgenyPrint>("ProgenyPrint", db);
        progeny->FormShow();
        const QModelIndex first = progeny->DBGrid1->model()->index(0, 0);
        progeny->DBGrid1->setCurrentIndex(first);
        progeny->DBGrid1CellClick(first);
        firstPair = *progeny->PairShown();
        printPlans({
            {"select * from birds where sire=? and dam=? order by ringyear, prefix, number",
             {serialRing(0), serialRing(1)}},
            {"select 1 from birds where prefix = ? and ifnull(prefix,'') || '-' || ifnull(ringyear,'') || "
             "'-' || "
             "ifnull(number,'') = ? collate binary and rowid <> ? limit 1",
             {"GB", serialRing(5), -1}},
            {"select 1 from racessheet where bird = ? and bird = ? collate binary and season = ? limit 1",
             {serialRing(5), serialRing(5), "2026"}},
            {"select 1 from rssheet2 where bird = ? and bird = ? collate binary limit 1",
             {serialRing(5), serialRing(5)}},
        });
    }
};

Loft& loft() {
    static Loft l;
    return l;
}

// The progeny report of the pair with 40 youngsters: query, layout, PDF file.
void BM_ProgenyReportOf40ToPdf(benchmark::State& state) {
    auto& l = loft();
    for (auto _ : state) {
        if (!l.report->PrintPair(l.firstPair))
            state.SkipWithError("nothing was printed");
    }
    if (QDir(l.printFolder()).entryList({"*.pdf"}).isEmpty())
        state.SkipWithError("no PDF file");
}
BENCHMARK(BM_ProgenyReportOf40ToPdf)->Unit(benchmark::kMillisecond);

// Save of two racing youngsters of the pair shown.
void BM_SaveTwoRacingYoungsters(benchmark::State& state) {
    auto& l = loft();
    static int n = 0; // the benchmark runs this function more than once: rings stay new
    for (auto _ : state) {
        state.PauseTiming();
        l.progeny->Prefix1->setText("GB");
        l.progeny->RingYear1->setText("2026");
        l.progeny->Number1->setText(QString::number(900000 + n));
        l.progeny->Prefix2->setText("GB");
        l.progeny->ringyear2->setText("2026");
        l.progeny->number2->setText(QString::number(900001 + n));
        l.progeny->Sex1->setCurrentIndex(0);
        l.progeny->sex2->setCurrentIndex(1);
        n += 2;
        state.ResumeTiming();
        l.progeny->SaveClick();
        if (!l.progeny->Number1->text().isEmpty())
            state.SkipWithError("the youngsters were not saved");
    }
}
BENCHMARK(BM_SaveTwoRacingYoungsters)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv);
}
