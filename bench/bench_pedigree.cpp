// The pedigree window on a loft of 20,000 birds whose pedigrees are full for five generations:
// the fill (15 lookups), the show with every bird in the ring list, and one typed character in
// the ring box (completion from the list, then the fill). No screen; boxes answered OK.
#include "Application.h"
#include "BenchDialogs.h"
#include "BenchLoft.h"
#include "BenchMain.h"
#include "PedigreeEdit.h"
#include "PedigreeMemo.h"
#include "PedigreeRing.h"
#include "TEditPigeon.h"
#include "TPedigree.h"
#include "Transaction.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

constexpr int Birds = 20000;

struct Loft : BenchLoft {
    TEditPigeon* reg = nullptr;
    TPedigree* ped = nullptr;

    // One transaction holds all the inserts, which spares a commit per bird, and it is committed
    // before the windows are created on the same connection.
    Loft() {
        Transaction t(db);
        for (int i = 0; i < Birds; ++i)
            addBirdOfFullPedigrees(i, Birds);
        t.Commit();
        BenchDialogs::install({.yesToQuestions = false});
        reg = app().CreateForm<TEditPigeon>("EditPigeon", db);
        ped = app().CreateForm<TPedigree>("Pedigree", db);
    }
};

// Built on the first call, not at program start, and then shared by all benchmarks. Each calls it
// ahead of its loop, so the setup is not timed, and each sets the ring it needs itself.
Loft& loft() {
    static Loft l;
    return l;
}

// A sample of three boxes, not a check of the whole window; it runs while the clock is going, so
// it has to stay cheap.
bool fullPedigree(TPedigree& p) {
    return p.RichEdit5->LineBold(1) && !p.Edit16->text().isEmpty() && !p.Memo1->Text().isEmpty();
}

void BM_Fill(benchmark::State& state) {
    auto& l = loft();
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // 7919 shares no factor with 20000, so every bird comes up once before one repeats: 0,
        // 7919, 15838, then 23757 % 20000 = 3757.
        l.ped->Ring->setRingText(serialRing((i++ * 7919) % Birds));
        state.ResumeTiming();
        l.ped->RingChange();
        if (!fullPedigree(*l.ped))
            state.SkipWithError("the pedigree is not full");
    }
}
BENCHMARK(BM_Fill)->Unit(benchmark::kMillisecond);

void BM_ShowWithEveryRingListed(benchmark::State& state) {
    auto& l = loft();
    int i = 0;
    for (auto _ : state) {
        l.reg->CurrentRing = serialRing((i++ * 7919) % Birds);
        l.ped->FormShow();
        // The count must match exactly, so a show that added to the previous list instead of
        // replacing it would fail on the second pass.
        if (l.ped->Ring->count() != Birds || !fullPedigree(*l.ped))
            state.SkipWithError("the show did not list and fill");
    }
}
BENCHMARK(BM_ShowWithEveryRingListed)->Unit(benchmark::kMillisecond);

void BM_TypedCharacter(benchmark::State& state) {
    auto& l = loft();
    l.reg->CurrentRing.clear();
    // One show before the loop puts the rings in the list that the completion draws on.
    l.ped->FormShow();
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString r = serialRing((i++ * 7919) % Birds);
        l.ped->Ring->setRingText(r.left(r.size() - 1));
        // Puts the cursor at the end with nothing selected, so the key adds to the text instead of
        // replacing part of it.
        l.ped->Ring->lineEdit()->end(false);
        state.ResumeTiming();
        // The ring must end in a digit: for a 7, Key_0 + 7 gives Key_7. sendEvent returns only
        // after the key has been handled, so the result can be checked at once.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + r.back().digitValue(), Qt::NoModifier, QString(r.back()));
        QApplication::sendEvent(l.ped->Ring->lineEdit(), &key);
        if (l.ped->Ring->currentText() != r || !fullPedigree(*l.ped))
            state.SkipWithError("the typed ring was not completed and filled");
    }
}
BENCHMARK(BM_TypedCharacter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv);
}
