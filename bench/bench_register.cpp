// The bird register on lofts of 2,000, 20,000 and 100,000 birds with spreadsheet rows in ten
// seasons: the window shown (colour and strain lists, the list opened), Find, Apply, and Save of an
// edited racing bird with its requery, and of a new bird. Windows run without a screen; their questions are answered
// Yes. Each loft is filled once; the windows are made afresh on the loft of the benchmark's size.
#include "Application.h"
#include "BenchDialogs.h"
#include "BenchLoft.h"
#include "BenchMain.h"
#include "LoftSizes.h"
#include "Query.h"
#include "TEditPigeon.h"
#include "TNewColor.h"
#include "Tbirdlist.h"
#include "Tfilter.h"
#include "Transaction.h"

#include <QComboBox>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

constexpr int Seasons = 10;

struct Loft : BenchLoft {
    explicit Loft(int birds) {
        Transaction t(db);
        const QStringList colours{"BB", "BC", "RC", "MEA", "DC"};
        for (int i = 0; i < birds; ++i) {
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
    }
};

// The register and the windows it opens, on the loft of the size asked for (the windows of the size
// before freed first).
TEditPigeon& registerOf(int birds) {
    static std::map<int, std::unique_ptr<Loft>> lofts;
    static int shown = 0;
    static std::vector<TForm*> windows;
    static TEditPigeon* reg = nullptr;
    if (shown == birds)
        return *reg;
    if (windows.empty()) {
        // Yes to every question, OK to every box; the default of every input box.
        BenchDialogs::install({.inputConfirmed = true});
        BenchDialogs::playModalsWithOk();
    }
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        app().FreeForm(*it);
    std::unique_ptr<Loft>& loft = lofts[birds];
    if (!loft)
        loft = std::make_unique<Loft>(birds);
    qputenv("CORVANE_ROOT", loft->dir.path().toUtf8());
    reg = app().CreateForm<TEditPigeon>("EditPigeon", loft->db);
    windows = {reg, app().CreateForm<TNewColor>("NewColor", loft->db),
               app().CreateForm<Tfilter>("filter", loft->db),
               app().CreateForm<Tbirdlist>("birdlist", loft->db)};
    shown = birds;
    return *reg;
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
    TEditPigeon& reg = registerOf(int(state.range(0)));
    for (auto _ : state)
        reg.ShowModal();
}
BENCHMARK(BM_RegisterShown)->Apply(loftSizes)->Unit(benchmark::kMillisecond);

void BM_Find(benchmark::State& state) {
    const int birds = int(state.range(0));
    TEditPigeon& reg = registerOf(birds);
    reg.FormShow(); // shown, and stays so (a modal run would close the list at its end)
    int i = 0;
    for (auto _ : state) {
        const int n = (i++ * 7919) % birds;
        find(reg, QString::number(2000 + n % 25), QString::number(100000 + n));
        if (reg.RingNo->text() != QString::number(100000 + n))
            state.SkipWithError("find missed the bird");
    }
}
BENCHMARK(BM_Find)->Apply(loftSizes)->Unit(benchmark::kMillisecond);

void BM_Apply(benchmark::State& state) {
    TEditPigeon& reg = registerOf(int(state.range(0)));
    reg.FormShow(); // shown, and stays so (a modal run would close the list at its end)
    int i = 0;
    for (auto _ : state) {
        reg.ComboBox1->setCurrentIndex(i++ % 2 ? 2 : 0); // RACING, ALL
        reg.PDJButton8Click();
    }
}
BENCHMARK(BM_Apply)->Apply(loftSizes)->Unit(benchmark::kMillisecond);

void BM_SaveEditedRacingBird(benchmark::State& state) {
    const int birds = int(state.range(0));
    TEditPigeon& reg = registerOf(birds);
    reg.FormShow(); // shown, and stays so (a modal run would close the list at its end)
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int n = ((i++ * 4) * 7) % birds / 4 * 4; // a racing bird with sheet rows
        find(reg, QString::number(2000 + n % 25), QString::number(100000 + n));
        reg.BirdName->setText(QString("Name %1").arg(i));
        state.ResumeTiming();
        reg.NotesExit();
        if (reg.EditMode != 1 || !reg.Prefix->text().isEmpty())
            state.SkipWithError("the save did not run");
    }
}
BENCHMARK(BM_SaveEditedRacingBird)->Apply(loftSizes)->Unit(benchmark::kMillisecond);

// A new stock bird: its ring is looked for among every stored ring as a field stores it now (an
// older loft's ring kept with pasted controls, or decomposed) once the ring index has not found it.
void BM_SaveNewBird(benchmark::State& state) {
    const int birds = int(state.range(0));
    TEditPigeon& reg = registerOf(birds);
    reg.FormShow();
    static int i = 0; // rings stay new over the benchmark's runs
    for (auto _ : state) {
        state.PauseTiming();
        reg.OutlookButton2Click();
        reg.Prefix->setText("NEW");
        reg.RingYear->setText(QString::number(birds));
        reg.RingNo->setText(QString::number(i++));
        reg.Status->setCurrentIndex(2);
        state.ResumeTiming();
        reg.NotesExit();
        if (reg.EditMode != 1 || !reg.Prefix->text().isEmpty()) {
            state.SkipWithError("the save did not run");
            break;
        }
    }
}
BENCHMARK(BM_SaveNewBird)->Apply(loftSizes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv);
}
