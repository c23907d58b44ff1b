// Pedigree editing on a loft of 20,000 birds whose pedigrees are full for five generations, with
// racing-sheet rows of the racing birds in ten seasons: the bird dialog shown for an ancestor;
// Continue on a racing ancestor whose ring changes (save, link, refill); a new generation-5
// ancestor whose missing child is created (save, create, link, refill). No screen; the dialog is
// played by a modal hook; boxes answered OK.
#include "Application.h"
#include "BenchDialogs.h"
#include "BenchLoft.h"
#include "BenchMain.h"
#include "PedigreeEdit.h"
#include "PedigreeMemo.h"
#include "PedigreeRing.h"
#include "TEditPigeon.h"
#include "TPedAddBird.h"
#include "TPedigree.h"
#include "Tbirdlist.h"
#include "Transaction.h"

#include <QComboBox>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

constexpr int Birds = 20000;
constexpr int BrokenLines = 3000; // roots whose great-grand-sire is missing
const QStringList Seasons{"2015", "2016", "2017", "2018", "2019", "2020", "2021", "2022", "2023", "2024"};

struct Loft : BenchLoft {
    TEditPigeon* reg = nullptr;
    TPedigree* ped = nullptr;
    TPedAddBird* dlg = nullptr;

    Loft() {
        Transaction t(db);
        // The odd birds race and have a row in each spreadsheet in each of ten seasons.
        for (int i = 0; i < Birds; ++i) {
            addBirdOfFullPedigrees(i, Birds);
            if (i % 2)
                addSheetRows(serialRing(i), Seasons);
        }
        // Lines whose great-grand-sire is not in BIRDS: root, sire, grand-sire, then "MISS".
        for (int j = 0; j < BrokenLines; ++j) {
            const QString n = QString::number(j);
            db.ExecSQL("insert into birds (prefix, ringyear, number, sire, dam, status) values "
                       "('R', '1', ?, ?, ?, '2'), ('S', '1', ?, ?, ?, '2'), ('G', '1', ?, ?, ?, '2')",
                       {n, "S-1-" + n, serialRing(j), n, "G-1-" + n, serialRing(j + 1), n, "MISS-1-" + n,
                        serialRing(j + 2)});
        }
        t.Commit();
        BenchDialogs::install({.yesToQuestions = false});
        reg = app().CreateForm<TEditPigeon>("EditPigeon", db);
        app().CreateForm<Tbirdlist>("birdlist", db);
        ped = app().CreateForm<TPedigree>("Pedigree", db);
        dlg = app().CreateForm<TPedAddBird>("PedAddBird", db);
        // Whether the lookups and the sheet statements run on indexes.
        printPlans({
            {"SELECT * FROM BIRDS WHERE PREFIX=? AND ringYEAR=? AND NUMBER=?", {"GB", "2001", "100001"}},
            {"select 1 from racessheet where bird = ? and bird = ? collate binary limit 1",
             {serialRing(1), serialRing(1)}},
            {"update racessheet set Lost = ? where bird = ? and bird = ? collate binary",
             {"S", serialRing(1), serialRing(1)}},
            {"update rssheet2 set Lost = ? where bird = ? and bird = ? collate binary",
             {"S", serialRing(1), serialRing(1)}},
            {"update birds set sire = ? where rowid = ?", {"X", 1}},
        });
    }
};

Loft& loft() {
    static Loft l;
    return l;
}

void showRoot(Loft& l, const QString& root) {
    l.ped->Ring->setRingText(root);
    l.ped->RingChange();
}

// The ring typed into the dialog's three boxes.
void typeRing(TPedAddBird& dlg, const QString& ring) {
    const QStringList parts = ring.split('-');
    dlg.Prefix->setText(parts[0]);
    dlg.RingYear->setText(parts[1]);
    dlg.RingNo->setText(parts[2]);
}

// The dialog as an ancestor cell shows it: ring preset, lists filled, the ring looked up.
void BM_DialogShownForAncestor(benchmark::State& state) {
    auto& l = loft();
    int i = 0;
    for (auto _ : state) {
        typeRing(*l.dlg, serialRing((i++ * 7919) % Birds));
        l.dlg->FormShow();
        if (l.dlg->AddBirdMode != 2 || l.dlg->Strain->count() != 40)
            state.SkipWithError("the ancestor was not shown");
    }
}
BENCHMARK(BM_DialogShownForAncestor)->Unit(benchmark::kMillisecond);

// The sire of a shown bird replaced by another racing bird: Continue saves it (flags in both
// sheets, ten seasons each), the root's sire is linked, the window filled again.
void BM_ContinueOnRacingAncestorWithLinkAndRefill(benchmark::State& state) {
    auto& l = loft();
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int root = (i++ * 7919) % Birds;
        showRoot(l, serialRing(root));
        const int other = (2 * root + 3) % Birds | 1; // a racing bird, not the present sire
        TForm::setModalHook([&](TForm& f) {
            f.PlayShow();
            typeRing(*l.dlg, serialRing(other));
            l.dlg->RingNoExit();
            state.ResumeTiming();
            l.dlg->PDJButton6Click();
            return mrOk;
        });
        l.ped->Memo2Click();
        if (l.ped->memo2->Line(1) != serialRing(other) || !l.ped->Edit16->text().size())
            state.SkipWithError("the new sire was not linked and shown");
    }
    TForm::setModalHook({});
}
BENCHMARK(BM_ContinueOnRacingAncestorWithLinkAndRefill)->Unit(benchmark::kMillisecond);

// A new great-great-grand-sire whose child (the great-grand-sire) is missing: Continue adds the
// ancestor, the child is created with its link, the window filled again.
void BM_NewGeneration5AncestorWithChildCreated(benchmark::State& state) {
    auto& l = loft();
    int j = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (j == BrokenLines) {
            state.SkipWithError("out of broken lines");
            break;
        }
        const QString n = QString::number(j++);
        showRoot(l, "R-1-" + n);
        TForm::setModalHook([&](TForm& f) {
            f.PlayShow();
            typeRing(*l.dlg, "NEW-1-" + n);
            l.dlg->Status->setCurrentIndex(2);
            state.ResumeTiming();
            l.dlg->PDJButton6Click();
            return mrOk;
        });
        l.ped->Edit1Click();
        if (l.ped->Edit1->text() != "NEW-1-" + n)
            state.SkipWithError("the new ancestor was not linked and shown");
    }
    TForm::setModalHook({});
}
BENCHMARK(BM_NewGeneration5AncestorWithChildCreated)->Unit(benchmark::kMillisecond)->Iterations(2000);

// For scale: one row written in its own transaction (the disk's share of each save and link).
void BM_OneCommittedWrite(benchmark::State& state) {
    auto& l = loft();
    int i = 0;
    for (auto _ : state) {
        Transaction t(l.db);
        l.db.ExecSQL("update birds set Layed = ? where rowid = 1", {QString::number(i++)});
        t.Commit();
    }
}
BENCHMARK(BM_OneCommittedWrite)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv);
}
