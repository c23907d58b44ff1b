// The pedigree window on a loft of 20,000 birds whose pedigrees are full for five generations:
// the fill (15 lookups), the show with every bird in the ring list, and one typed character in
// the ring box (completion from the list, then the fill). No screen; boxes answered OK.
#include "Application.h"
#include "Connection.h"
#include "Dialogs.h"
#include "LoftTemplate.h"
#include "LoftUpgrade.h"
#include "PedigreeEdit.h"
#include "PedigreeMemo.h"
#include "PedigreeRing.h"
#include "TEditPigeon.h"
#include "TPedigree.h"
#include "Transaction.h"
#include "UpgradeProgress.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Birds = 20000;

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
        // Bird i has the parents 2i + 1 and 2i + 2 (modulo the loft): every lookup finds a bird.
        for (int i = 0; i < Birds; ++i) {
            const QString year = QString::number(2000 + i % 25);
            db.ExecSQL(
                "insert into birds (prefix, ringyear, number, color, sex, strain, sire, dam, status, "
                "breeder, birdname, notesped, picture1) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'c:\\')",
                {QString("GB"), year, QString::number(100000 + i), colours[i % 5], i % 2 ? "C" : "H",
                 QString("STRAIN%1").arg(i % 40), ring((2 * i + 1) % Birds), ring((2 * i + 2) % Birds),
                 i % 2 ? "1" : "2", QString("Breeder %1").arg(i % 200), QString("NAME %1").arg(i),
                 QString("Winner of %1 races\r\nSon of champions").arg(i % 9)});
        }
        t.Commit();
        Dialogs::install(std::make_shared<OkDialogs>());
        reg = app().CreateForm<TEditPigeon>("EditPigeon", db);
        ped = app().CreateForm<TPedigree>("Pedigree", db);
    }
};

Loft& loft() {
    static Loft l;
    return l;
}

bool fullPedigree(TPedigree& p) {
    return p.RichEdit5->LineBold(1) && !p.Edit16->text().isEmpty() && !p.Memo1->Text().isEmpty();
}

void BM_Fill(benchmark::State& state) {
    auto& l = loft();
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        l.ped->Ring->setRingText(ring((i++ * 7919) % Birds));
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
        l.reg->CurrentRing = ring((i++ * 7919) % Birds);
        l.ped->FormShow();
        if (l.ped->Ring->count() != Birds || !fullPedigree(*l.ped))
            state.SkipWithError("the show did not list and fill");
    }
}
BENCHMARK(BM_ShowWithEveryRingListed)->Unit(benchmark::kMillisecond);

void BM_TypedCharacter(benchmark::State& state) {
    auto& l = loft();
    l.reg->CurrentRing.clear();
    l.ped->FormShow();
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString r = ring((i++ * 7919) % Birds);
        l.ped->Ring->setRingText(r.left(r.size() - 1));
        l.ped->Ring->lineEdit()->end(false);
        state.ResumeTiming();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + r.back().digitValue(), Qt::NoModifier, QString(r.back()));
        QApplication::sendEvent(l.ped->Ring->lineEdit(), &key);
        if (l.ped->Ring->currentText() != r || !fullPedigree(*l.ped))
            state.SkipWithError("the typed ring was not completed and filled");
    }
}
BENCHMARK(BM_TypedCharacter)->Unit(benchmark::kMillisecond);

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
