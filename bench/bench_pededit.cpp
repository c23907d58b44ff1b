// Pedigree editing on a loft of 20,000 birds whose pedigrees are full for five generations, with
// racing-sheet rows of the racing birds in ten seasons: the bird dialog shown for an ancestor;
// Continue on a racing ancestor whose ring changes (save, link, refill); a new generation-5
// ancestor whose missing child is created (save, create, link, refill). No screen; the dialog is
// played by a modal hook; boxes answered OK.
#include "Application.h"
#include "Connection.h"
#include "Dialogs.h"
#include "LoftTemplate.h"
#include "LoftUpgrade.h"
#include "PedigreeEdit.h"
#include "PedigreeMemo.h"
#include "PedigreeRing.h"
#include "Query.h"
#include "TEditPigeon.h"
#include "TPedAddBird.h"
#include "TPedigree.h"
#include "Tbirdlist.h"
#include "Transaction.h"
#include "UpgradeProgress.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int Birds = 20000;
constexpr int BrokenLines = 3000; // roots whose great-grand-sire is missing
const QStringList Seasons{"2015", "2016", "2017", "2018", "2019", "2020", "2021", "2022", "2023", "2024"};

class OkDialogs : public Dialogs {
public:
    int messageDlg(const QString&, MsgType, int) override { return mrOk; }
    void showMessage(const QString&) override {}
    bool inputQuery(const QString&, const QString&, QString&) override { return false; }
    bool openFileName(const QString&, const QString&, const QString&, QString&) override { return false; }
    bool saveFileName(const QString&, const QString&, const QString&, QString&) override { return false; }
    bool chooseColor(TColor&) override { return false; }
    bool printerSetup() override { return false; }
    QSize screenSize() override { return {1024, 768}; }
};

QString ring(int i) {
    return QStringLiteral("GB-%1-%2").arg(2000 + i % 25).arg(100000 + i);
}

struct Loft {
    QTemporaryDir dir;
    Connection db;
    TEditPigeon* reg = nullptr;
    TPedigree* ped = nullptr;
    TPedAddBird* dlg = nullptr;

    Loft() {
        qputenv("CORVANE_ROOT", dir.path().toUtf8());
        QDir().mkpath(dir.path() + "/c/halvik/corvane");
        const QString file = dir.path() + "/c/halvik/corvane/corvan0.mdb";
        LoftTemplate::create(file);
        db.Open(file);
        SilentProgress progress;
        LoftUpgrade(db, progress).run();
        Transaction t(db);
        const QStringList colours{"BB", "BC", "RC", "MEA", "DC"};
        // Bird i has the parents 2i + 1 and 2i + 2 (modulo the loft); the odd ones race and have
        // a row in each spreadsheet in each of ten seasons.
        for (int i = 0; i < Birds; ++i) {
            const QString year = QString::number(2000 + i % 25);
            const bool racing = i % 2;
            db.ExecSQL(
                "insert into birds (prefix, ringyear, number, color, sex, strain, sire, dam, status, "
                "breeder, birdname, notesped, picture1) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'c:\\')",
                {QString("GB"), year, QString::number(100000 + i), colours[i % 5], racing ? "C" : "H",
                 QString("STRAIN%1").arg(i % 40), ring((2 * i + 1) % Birds), ring((2 * i + 2) % Birds),
                 racing ? "1" : "2", QString("Breeder %1").arg(i % 200), QString("NAME %1").arg(i),
                 QString("Winner of %1 races\r\nSon of champions").arg(i % 9)});
            if (racing)
                for (const QString& s : Seasons)
                    for (const char* table : {"racessheet", "rssheet2"})
                        db.ExecSQL(QString("insert into %1 (bird, season) values (?, ?)").arg(table),
                                   {ring(i), s});
        }
        // Lines whose great-grand-sire is not in BIRDS: root, sire, grand-sire, then "MISS".
        for (int j = 0; j < BrokenLines; ++j) {
            const QString n = QString::number(j);
            db.ExecSQL("insert into birds (prefix, ringyear, number, sire, dam, status) values "
                       "('R', '1', ?, ?, ?, '2'), ('S', '1', ?, ?, ?, '2'), ('G', '1', ?, ?, ?, '2')",
                       {n, "S-1-" + n, ring(j), n, "G-1-" + n, ring(j + 1), n, "MISS-1-" + n, ring(j + 2)});
        }
        t.Commit();
        Dialogs::install(std::make_shared<OkDialogs>());
        reg = app().CreateForm<TEditPigeon>("EditPigeon", db);
        app().CreateForm<Tbirdlist>("birdlist", db);
        ped = app().CreateForm<TPedigree>("Pedigree", db);
        dlg = app().CreateForm<TPedAddBird>("PedAddBird", db);
        explain();
    }

    // Whether the lookups and the sheet statements run on indexes.
    void explain() {
        const std::pair<const char*, QVariantList> statements[] = {
            {"SELECT * FROM BIRDS WHERE PREFIX=? AND ringYEAR=? AND NUMBER=?", {"GB", "2001", "100001"}},
            {"select 1 from racessheet where bird = ? and bird = ? collate binary limit 1",
             {ring(1), ring(1)}},
            {"update racessheet set Lost = ? where bird = ? and bird = ? collate binary",
             {"S", ring(1), ring(1)}},
            {"update rssheet2 set Lost = ? where bird = ? and bird = ? collate binary",
             {"S", ring(1), ring(1)}},
            {"update birds set sire = ? where rowid = ?", {"X", 1}},
        };
        for (const auto& [sql, params] : statements) {
            Query q(db);
            q.setSQL(QString("explain query plan ") + sql);
            q.setParams(params);
            q.Open();
            QStringList plan;
            for (; !q.Eof(); q.Next())
                plan << q.FieldByName("detail").AsString();
            std::printf("%s\n    -> %s\n", sql, qPrintable(plan.join("; ")));
        }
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

// The dialog as an ancestor cell shows it: ring preset, lists filled, the ring looked up.
void BM_DialogShownForAncestor(benchmark::State& state) {
    auto& l = loft();
    int i = 0;
    for (auto _ : state) {
        const QString r = ring((i++ * 7919) % Birds);
        const QStringList parts = r.split('-');
        l.dlg->Prefix->setText(parts[0]);
        l.dlg->RingYear->setText(parts[1]);
        l.dlg->RingNo->setText(parts[2]);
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
        showRoot(l, ring(root));
        const int other = (2 * root + 3) % Birds | 1; // a racing bird, not the present sire
        const QStringList parts = ring(other).split('-');
        TForm::setModalHook([&](TForm& f) {
            f.PlayShow();
            l.dlg->Prefix->setText(parts[0]);
            l.dlg->RingYear->setText(parts[1]);
            l.dlg->RingNo->setText(parts[2]);
            l.dlg->RingNoExit();
            state.ResumeTiming();
            l.dlg->PDJButton6Click();
            return mrOk;
        });
        l.ped->Memo2Click();
        if (l.ped->memo2->Line(1) != ring(other) || !l.ped->Edit16->text().size())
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
            l.dlg->Prefix->setText("NEW");
            l.dlg->RingYear->setText("1");
            l.dlg->RingNo->setText(n);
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ::app().clear();
    return 0;
}
