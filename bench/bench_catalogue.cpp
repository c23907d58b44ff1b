// The sale catalogue on a loft of 20,000 birds (fixed seed): 100 of them current, 20 cocks and 20
// hens paired this year with three current youngsters per pair, each parent's own sire and dam
// drawn from the older birds. Measures Create of All Birds In Loft (the work table made afresh, the
// pairs, the remaining birds, cat1.rtf written) and of Select Birds with all 100 birds ticked, and
// the filling of the selection list. Windows run without a screen.
#include "Application.h"
#include "BenchDialogs.h"
#include "BenchLoft.h"
#include "BenchMain.h"
#include "NoShell.h"
#include "Paths.h"
#include "Regional.h"
#include "SaleCatalogue.h"
#include "TCataloguefrm.h"
#include "TMainFormBase.h"
#include "TRadioGroup.h"
#include "TSelectBirdsCat.h"
#include "Transaction.h"

#include <QFile>
#include <QListWidget>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace {

// Every bird counts towards this total: the pairs take 40, their youngsters 60, and the older
// birds fill the rest.
constexpr int Birds = 20000;
constexpr int Pairs = 20;
constexpr int YoungstersPerPair = 3;

// The loft and the two windows that the benchmarks below share. The rows are committed before the
// windows are made on the same connection.
struct Loft : BenchLoft {
    TCataloguefrm* form = nullptr;
    TSelectBirdsCat* select = nullptr;

    Loft() {
        // The fixed date lies in 2026, the season the pairs below are stored under, so results do
        // not depend on the day of the run.
        Clock::setNow(QDateTime(QDate(2026, 5, 1), QTime(12, 0)));

        QRandomGenerator random(20260501);
        const QStringList colours{"BB", "BC", "RC", "MEA", "DC"};
        const QStringList gone{"0", "3", "6", "11"}; // lost, sold, dead, reference
        // The draws stand in a braced list, which is evaluated left to right: colour, strain, then
        // breeder. With the fixed seed, adding or moving a draw changes every bird inserted after
        // it.
        const auto insert = [&](const QString& prefix, const QString& year, const QString& number,
                                const QString& sex, const QString& status, const QString& sire,
                                const QString& dam) {
            db.ExecSQL(
                "insert into birds (prefix, ringyear, number, color, sex, strain, sire, dam, status, "
                "notesped, "
                "notes, breeder) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {prefix, year, number, colours[random.bounded(5)], sex,
                 QString("STRAIN%1").arg(random.bounded(40)), sire, dam, status,
                 QString("Bred from %1 x %2, a consistent racer at the middle distances.").arg(sire, dam),
                 "Kept for the sale.", random.bounded(2) ? "J SMITH" : "A BREEDER"});
        };
        // One transaction around all the inserts saves a commit for each of the 20,000 rows.
        Transaction t(db);
        db.ExecSQL("update params set NAME='J SMITH'");
        // 20000 - 2 * 20 - 20 * 3 = 19900 older birds.
        const int older = Birds - 2 * Pairs - Pairs * YoungstersPerPair;
        QStringList rings;
        for (int i = 0; i < older; ++i) {
            const QString year = QString::number(2000 + i / 1000);
            const QString number = QString::number(i);
            // The first 200 birds have no parents. Later ones draw theirs from rings already
            // inserted, so no bird is its own ancestor and bounded() is not called on an empty
            // list.
            const QString sire = i < 200 ? "--" : rings[random.bounded(int(rings.size()))];
            const QString dam = i < 200 ? "--" : rings[random.bounded(int(rings.size()))];
            insert("GB", year, number, i % 2 ? "H" : "C", gone[random.bounded(4)], sire, dam);
            // Bird 3500 becomes GB-2003-3500, the prefix-year-number form that sire and dam refer
            // to.
            rings << "GB-" + year + "-" + number;
        }
        // Pair p takes numbers 2p and 2p + 1: pair 3 is NSW-24-6 with NSW-24-7, in box 4.
        for (int p = 0; p < Pairs; ++p) {
            const QString cock = QString("NSW-24-%1").arg(2 * p);
            const QString hen = QString("NSW-24-%1").arg(2 * p + 1);
            insert("NSW", "24", QString::number(2 * p), "C", "2", rings[random.bounded(int(rings.size()))],
                   rings[random.bounded(int(rings.size()))]);
            insert("NSW", "24", QString::number(2 * p + 1), "H", "2",
                   rings[random.bounded(int(rings.size()))], rings[random.bounded(int(rings.size()))]);
            db.ExecSQL("insert into PAIRS (season, boxno, COCK, HEN) values ('2026', ?, ?, ?)",
                       {QString::number(p + 1), cock, hen});
            // Numbers run on across pairs, so pair 3 has youngsters 9, 10 and 11. Year 26 keeps
            // their rings apart from the parents' year 24.
            for (int y = 0; y < YoungstersPerPair; ++y)
                insert("NSW", "26", QString::number(YoungstersPerPair * p + y), y % 2 ? "H" : "C", "1", cock,
                       hen);
        }
        t.Commit();

        BenchDialogs::install({});
        NoShell::install();
        BenchDialogs::playModalsWithOk();
        app().CreateForm<TMainFormBase>("mainform");
        form = app().CreateForm<TCataloguefrm>("Cataloguefrm", db);
        select = app().CreateForm<TSelectBirdsCat>("SelectBirdsCat", db);
    }
};

// Built on the first call and kept for later benchmarks. Each calls it before its timing loop, so
// the building is not measured.
Loft& loft() {
    static Loft l;
    return l;
}

// Both Create benchmarks take the line count from the selection window's editor, and the size from
// the file the last iteration left.
void lines(benchmark::State& state, const Loft& l) {
    state.counters["lines"] = double(l.select->editor.paragraphs().size());
    state.counters["rtf_bytes"] = double(QFile(Paths::host(SaleCatalogue::FileName)).size());
}

void BM_AllBirdsInLoft(benchmark::State& state) {
    auto& l = loft();
    l.form->FormShow();
    l.form->RadioGroup1->setItemIndex(0);
    for (auto _ : state)
        l.form->Button1Click();
    lines(state, l);
}
BENCHMARK(BM_AllBirdsInLoft)->Unit(benchmark::kMillisecond);

void BM_SelectBirdsList(benchmark::State& state) {
    auto& l = loft();
    for (auto _ : state)
        l.select->FormShow();
    state.counters["items"] = l.select->CheckListBox1->count();
}
BENCHMARK(BM_SelectBirdsList)->Unit(benchmark::kMillisecond);

void BM_SelectBirdsAllTicked(benchmark::State& state) {
    auto& l = loft();
    // The list is filled and ticked once, outside the timed loop; filling it again there would add
    // the cost BM_SelectBirdsList measures.
    l.select->FormShow();
    for (int i = 0; i < l.select->CheckListBox1->count(); ++i)
        l.select->CheckListBox1->item(i)->setCheckState(Qt::Checked);
    for (auto _ : state)
        l.select->Button1Click();
    state.counters["ticked"] = l.select->CheckListBox1->count();
    lines(state, l);
}
BENCHMARK(BM_SelectBirdsAllTicked)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv);
}
