// The bird register on a loft of 20,000 birds with spreadsheet rows in ten seasons: the window
// shown (colour and strain lists, the list opened), Find, Apply, and Save of an edited racing
// bird with its requery. Windows run without a screen; their questions are answered Yes.
#include "Application.h"
#include "BenchDialogs.h"
#include "BenchLoft.h"
#include "BenchMain.h"
#include "Query.h"
#include "TEditPigeon.h"
#include "TNewColor.h"
#include "Tbirdlist.h"
#include "Tfilter.h"
#include "Transaction.h"

#include <QComboBox>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

constexpr int Birds = 20000;
constexpr int Seasons = 10;

struct Loft : BenchLoft {
    TEditPigeon* reg = nullptr;

    Loft() {
        Transaction t(db);
        const QStringList colours{"BB", "BC", "RC", "MEA", "DC"};
        for (int i = 0; i < Birds; ++i) {
            const QString year = QString::number(2000 + i % 25);
            const QString number = QString::number(100000 + i);
            const bool racing = i % 2 == 0;
            db.ExecSQL(
                "insert into birds (prefix, ringyear, number, color, sex, strain, sire, dam, status, "
                "breeder, "
                "lostfrom, ringnoNum, notesped, picture1, eyepicture3, eyepicture4, picture4, picture5) "
                "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', ?, 'notes', 'c:\\', 'c:\\', 'c:\\', 'c:\\', "
                "'c:\\')",
                {QString("GB"), year, number, colours[i % 5], i % 3 ? "C" : "H",
                 QString("STRAIN%1").arg(i % 40), "GB-1999-1", "GB-1999-2", racing ? "1" : "2",
                 QString("Breeder %1").arg(i % 200), 100000 + i});
            if (racing && i % 4 == 0) {
                const QString ring = "GB-" + year + "-" + number;
                for (int s = 0; s < Seasons; ++s) {
                    const QString season = QString::number(2015 + s);
                    db.ExecSQL("insert into racessheet (bird, season, color, sex) values (?, ?, ?, ?)",
                               {ring, season, colours[i % 5], "C"});
                    db.ExecSQL("insert into rssheet2 (bird, season, color, sex) values (?, ?, ?, ?)",
                               {ring, season, colours[i % 5], "C"});
                }
            }
        }
        t.Commit();
        // Yes to every question, OK to every box; the default of every input box.
        BenchDialogs::install({.inputConfirmed = true});
        BenchDialogs::playModalsWithOk();
        reg = app().CreateForm<TEditPigeon>("EditPigeon", db);
        app().CreateForm<TNewColor>("NewColor", db);
        app().CreateForm<Tfilter>("filter", db);
        app().CreateForm<Tbirdlist>("birdlist", db);
    }
};

Loft& loft() {
    static Loft l;
    return l;
}

void find(TEditPigeon& f, const QString& year, const QString& number) {
    f.Edit2->setText("GB");
    f.Edit2Exit();
    f.Edit3->setText(year);
    f.Edit3Exit();
    f.Edit4->setText(number);
    f.Edit4Exit();
}

void BM_RegisterShown(benchmark::State& state) {
    auto& l = loft();
    for (auto _ : state)
        l.reg->ShowModal();
}
BENCHMARK(BM_RegisterShown)->Unit(benchmark::kMillisecond);

void BM_Find(benchmark::State& state) {
    auto& l = loft();
    l.reg->FormShow(); // shown, and stays so (a modal run would close the list at its end)
    int i = 0;
    for (auto _ : state) {
        const int n = (i++ * 7919) % Birds;
        find(*l.reg, QString::number(2000 + n % 25), QString::number(100000 + n));
        if (l.reg->RingNo->text() != QString::number(100000 + n))
            state.SkipWithError("find missed the bird");
    }
}
BENCHMARK(BM_Find)->Unit(benchmark::kMillisecond);

void BM_Apply(benchmark::State& state) {
    auto& l = loft();
    l.reg->FormShow(); // shown, and stays so (a modal run would close the list at its end)
    int i = 0;
    for (auto _ : state) {
        l.reg->ComboBox1->setCurrentIndex(i++ % 2 ? 2 : 0); // RACING, ALL
        l.reg->PDJButton8Click();
    }
}
BENCHMARK(BM_Apply)->Unit(benchmark::kMillisecond);

void BM_SaveEditedRacingBird(benchmark::State& state) {
    auto& l = loft();
    l.reg->FormShow(); // shown, and stays so (a modal run would close the list at its end)
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int n = ((i++ * 4) * 7) % Birds / 4 * 4; // a racing bird with sheet rows
        find(*l.reg, QString::number(2000 + n % 25), QString::number(100000 + n));
        l.reg->BirdName->setText(QString("Name %1").arg(i));
        state.ResumeTiming();
        l.reg->NotesExit();
        if (l.reg->EditMode != 1 || !l.reg->Prefix->text().isEmpty())
            state.SkipWithError("the save did not run");
    }
}
BENCHMARK(BM_SaveEditedRacingBird)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv);
}
