// Race entry on a loft of 20,000 birds (fixed seed) of which 300 are racing, with 30 races of one
// season each holding all 300 as entries and the racing birds' spreadsheet rows: the race entry
// window shown, a race picked, a bird entered, a pools update, a race edit saved with its entries and
// a race deleted with its entries and cells. Windows run without a screen; questions are answered
// Yes. The query plans of the statements behind them are printed first.
#include "Application.h"
#include "BenchDialogs.h"
#include "BenchLoft.h"
#include "BenchMain.h"
#include "Query.h"
#include "RaceColumns.h"
#include "Regional.h"
#include "TAddRace.h"
#include "TEditAlign.h"
#include "TRaces.h"
#include "TracepoolSel.h"
#include "Transaction.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <random>

namespace {

// Drives the race entry and race windows through their own handlers and times what a click or a
// save costs. One static Loft holds the database and both windows, and main fills it by printing
// the query plans. The benchmarks share its rows, so those that add or delete entries put the
// counts back outside the timed part, and most check that the action really took place. Dialogs
// never wait for a user: the hooks set in Loft's constructor answer them.
constexpr int Birds = 20000;
constexpr int Racing = 300;
constexpr int Races = 30;
const QString Season = QStringLiteral("2024");

struct Loft : BenchLoft {
    TAddRace* addRace = nullptr;
    TRaces* races = nullptr;
    QStringList racingRings; // prefix, year, number joined by "-"

    // The order matters: the clock is set before the windows exist, birds and sheet rows are
    // stored before makeRace selects them, and the data is committed and the dialog hooks are in
    // place before the windows are made.
    Loft() {
        // The windows open on the season of today.
        Clock::setNow(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));

        // The fixed seed repeats the same loft on each run. Another standard library may shuffle
        // differently and so pick other racing birds, but still 300 of them.
        std::mt19937 random(20240601);
        std::vector<int> order(Birds);
        for (int i = 0; i < Birds; ++i)
            order[i] = i;
        // The first 300 of the shuffled indexes are the racing birds. Drawing from a shuffle
        // cannot pick a bird twice, so the count is exact, and the benchmarks rely on it.
        std::shuffle(order.begin(), order.end(), random);
        std::vector<bool> racing(Birds, false);
        for (int i = 0; i < Racing; ++i)
            racing[order[i]] = true;

        Transaction t(db);
        const QStringList colours{"BB", "BC", "RC", "MEA", "DC"};
        for (int i = 0; i < Birds; ++i) {
            const QString year = QString::number(2000 + int(random() % 25));
            // Years are drawn and repeat, but the number is unique, so no two birds share a ring.
            // Bird 5 has number 100005, stored as text and again as an integer in ringnoNum.
            const QString number = QString::number(100000 + i);
            const QString sex = random() % 2 ? "C" : "H";
            // Status '1' marks a racing bird, and makeRace enters birds by it. The others draw a
            // status from 2 to 6, so none of them slips into a race.
            db.ExecSQL("insert into birds (prefix, ringyear, number, color, sex, strain, sire, dam, status, "
                       "breeder, "
                       "ringnoNum) values ('GB', ?, ?, ?, ?, ?, 'GB-1999-1', 'GB-1999-2', ?, ?, ?)",
                       {year, number, colours[i % 5], sex, QString("STRAIN%1").arg(i % 40),
                        racing[i] ? "1" : QString::number(2 + int(random() % 5)),
                        QString("Breeder %1").arg(i % 200), 100000 + i});
            if (!racing[i])
                continue;
            // The same prefix-year-number form that the sheet statements in plans() build from an
            // entry's fields.
            const QString ring = "GB-" + year + "-" + number;
            racingRings << ring;
            for (const char* sheet : {"racessheet", "rssheet2"})
                db.ExecSQL(
                    QString("insert into %1 (bird, season, color, sex) values (?, ?, ?, ?)").arg(sheet),
                    {ring, Season, colours[i % 5], sex});
        }
        for (int r = 1; r <= Races; ++r)
            makeRace(r);
        t.Commit();

        BenchDialogs::install({.inputConfirmed = true});
        // Modal windows are shown, adjusted if need be and closed with OK at once, so a handler
        // that opens one carries on without a user.
        TForm::setModalHook([](TForm& f) {
            f.PlayShow();
            if (auto* pools = qobject_cast<TracepoolSel*>(&f)) {
                // Other pools each time, so every update writes.
                static int shown = 0;
                ++shown;
                // Set after PlayShow, so the show handler cannot overwrite them. Box 4 flips on
                // each showing, so two showings in a row always differ: on/on, off/on, on/off,
                // off/on.
                pools->CheckBox(4)->setChecked(shown % 2);
                pools->CheckBox(10)->setChecked(shown % 3);
            }
            return mrOk;
        });
        app().CreateForm<TracepoolSel>("racepoolSel");
        addRace = app().CreateForm<TAddRace>("AddRace", db);
        races = app().CreateForm<TRaces>("Races", db);
    }

    // A race in column n with every racing bird entered and a cell set for each.
    void makeRace(int n) {
        // Days stay within 1 to 28, so each date is valid, and dates rise with n. Race 7 falls on
        // 2024-04-08 at distance 240, race 28 on 2024-05-01.
        db.ExecSQL(
            "insert into races (season, racepoint, racedate, distance, ssno) values (?, ?, ?, ?, ?)",
            {Season, QString("Racepoint %1").arg(n),
             QString("2024-%1-%2").arg(4 + n / 28, 2, 10, QChar('0')).arg(1 + n % 28, 2, 10, QChar('0')),
             100 + 20 * n, n});
        // Read before the next insert on this connection replaces it; the entries refer to their
        // race by this key.
        const qint64 key = db.lastInsertRowid();
        // The join pairs the one race of this key with each bird of status '1', giving 300 entries
        // in a single statement.
        db.ExecSQL(
            "insert into raceentry (season, racepoint, racedate, distance, color, sex, prefix, ringyear, "
            "ringno, breeder, status, raceno) select ?, racepoint, racedate, distance, color, sex, prefix, "
            "ringyear, number, breeder, 'Not Yet Home', ? from races, birds where races.xkey=? and "
            "birds.status='1'",
            {Season, key, key});
        // Table and column names cannot be bound as parameters, so they are put into the text.
        // Only racing birds have sheet rows, so the season alone selects the right ones.
        for (const char* sheet : {"racessheet", "rssheet2"})
            db.ExecSQL(QString("update %1 set %2='X' where season=?").arg(sheet, RaceColumns::name(n)),
                       {Season});
    }

    void plan(const char* what, const QString& sql, const QVariantList& params) {
        printPlan(34, what, sql, params);
    }

    // The statements are spelled out here, not taken from the windows, so a change to a window's
    // SQL shows in the plans only when it is repeated here.
    void plans() {
        plan("racing birds",
             "SELECT * FROM BIRDS WHERE STATUS='1' ORDER BY RINGYEAR, PREFIX, RINGNONUM, NUMBER", {});
        plan("races of the season", "SELECT * FROM races WHERE season=? order by racedate", {Season});
        plan("entries of a race", "SELECT * FROM RACEENTRY WHERE raceno=? order by ringyear,prefix,ringno",
             {1});
        plan("bird's other entries",
             "select count(*) from raceentry where prefix=? and ringyear=? and ringno=? and raceno=?",
             {"GB", "24", "1", 1});
        plan("sheet row of a bird", "update racessheet set Lost=NULL, race1=NULL where bird=? and season=?",
             {"GB-24-1", Season});
        // In SQL, joining a NULL gives NULL, so ifnull keeps an entry with an empty ring part
        // comparable with the sheet's bird column.
        plan("entered birds' cells",
             "update racessheet set Lost=NULL, race1=NULL where season=? and bird in (select "
             "ifnull(prefix,'') || '-' "
             "|| ifnull(ringyear,'') || '-' || ifnull(ringno,'') from raceentry where raceno=?)",
             {Season, 1});
        plan("column of a season", "update racessheet set race1=NULL where season=?", {Season});
        plan("entries of an edited race",
             "update raceentry set racedate=?, racepoint=?, season=?, distance=? where raceno=?",
             {"2024-06-01", "x", Season, "1", 1});
        plan("pools of an entry", "update raceentry set POOL=? where xkey=?", {"X", 1});
    }
};

Loft& loft() {
    static Loft l;
    return l;
}

// Finds the column by its header in any case, then the first row with exactly this text, so
// "Racepoint 7" does not match "Racepoint 17". Returns -1 if there is no such column or row.
int rowOfRace(QTableView* grid, const QString& racepoint) {
    auto* m = grid->model();
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString().compare("racepoint", Qt::CaseInsensitive) == 0)
            for (int r = 0; r < m->rowCount(); ++r)
                if (m->index(r, c).data().toString() == racepoint)
                    return r;
    return -1;
}

// What one committed change costs on this disk by itself: the floor of every write below.
void BM_CommitFloor(benchmark::State& state) {
    auto& l = loft();
    int i = 0;
    // Runs outside any transaction, so each update is a commit of its own; the counter gives it a
    // new value to write.
    for (auto _ : state)
        if (l.db.ExecSQL("update races set ssgo=? where xkey=1", {i++}) != 1)
            state.SkipWithError("nothing changed");
}
BENCHMARK(BM_CommitFloor)->Unit(benchmark::kMillisecond);

void BM_AddRaceShown(benchmark::State& state) {
    auto& l = loft();
    for (auto _ : state)
        l.addRace->ShowModal();
}
BENCHMARK(BM_AddRaceShown)->Unit(benchmark::kMillisecond);

void BM_RacePicked(benchmark::State& state) {
    auto& l = loft();
    l.addRace->FormShow(); // shown, and stays so (a modal run would close the lists at its end)
    int i = 0;
    for (auto _ : state) {
        const QModelIndex cell = l.addRace->DBGrid1->model()->index(i++ % Races, 0);
        l.addRace->DBGrid1CellClick(cell);
        // Each race holds 300 entries, so another total means the click did not load the race, and
        // its time would be worthless.
        if (l.addRace->Total->text() != QString::number(Racing)) {
            state.SkipWithError("the race did not show its entries");
            break;
        }
    }
}
BENCHMARK(BM_RacePicked)->Unit(benchmark::kMillisecond);

void BM_BirdEntered(benchmark::State& state) {
    auto& l = loft();
    l.addRace->FormShow();
    l.addRace->DBGrid1CellClick(l.addRace->DBGrid1->model()->index(0, 0));
    int i = 0;
    for (auto _ : state) {
        // Steps through the racing birds. They are all in the race already, so a click adds a
        // further entry and the total goes from 300 to 301.
        const QModelIndex cell = l.addRace->DBGrid2->model()->index(i++ % Racing, 0);
        l.addRace->DBGrid2CellClick(cell);
        state.PauseTiming();
        if (l.addRace->Total->text() != QString::number(Racing + 1))
            state.SkipWithError("the bird was not entered");
        // Back to 300 entries: every run enters into the same race.
        l.db.ExecSQL("delete from raceentry where xkey=(select max(xkey) from raceentry)");
        // The entry was deleted behind the window's back; picking the race again brings its lists
        // and total back to 300.
        l.addRace->DBGrid1CellClick(l.addRace->DBGrid1->model()->index(0, 0));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BirdEntered)->Unit(benchmark::kMillisecond);

void BM_PoolsUpdated(benchmark::State& state) {
    auto& l = loft();
    l.addRace->FormShow();
    l.addRace->DBGrid1CellClick(l.addRace->DBGrid1->model()->index(1, 0));
    int i = 0;
    for (auto _ : state) {
        const QModelIndex cell = l.addRace->DBGrid3->model()->index(i++ % Racing, TAddRace::PoolColumn);
        l.addRace->DBGrid3CellClick(cell);
    }
    // Asked once after the loop, so the query costs no measured time. It proves that some pools
    // were written, not that each click wrote.
    if (l.count("select count(*) from raceentry where POOL is not null") == 0)
        state.SkipWithError("the pools were not written");
}
BENCHMARK(BM_PoolsUpdated)->Unit(benchmark::kMillisecond);

void BM_RaceEditSaved(benchmark::State& state) {
    auto& l = loft();
    TRaces& f = *l.races;
    f.FormShow();
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Uses i before the increment two lines down, while the date uses it after: round 0 edits
        // row 0 with "Conditions 0" and 02/06/2024.
        const int row = i % Races;
        f.DBGrid1CellClick(f.DBGrid1->model()->index(row, 0));
        f.Edit2->setText(QString("Conditions %1").arg(i++));
        f.RaceDate->setText(QString("%1/06/2024").arg(1 + i % 28));
        state.ResumeTiming();
        // Only the save is timed; picking the race and filling in the fields happen while the
        // clock is stopped.
        f.PDJButton3Click();
    }
    if (f.RaceMode != 1)
        state.SkipWithError("the save did not run");
}
BENCHMARK(BM_RaceEditSaved)->Unit(benchmark::kMillisecond);

void BM_RaceDeleted(benchmark::State& state) {
    auto& l = loft();
    TRaces& f = *l.races;
    f.FormShow();
    for (auto _ : state) {
        state.PauseTiming();
        // Looked up afresh each round, as the race is deleted and made again and its row may move.
        const int row = rowOfRace(f.DBGrid1, "Racepoint 7");
        if (row < 0) {
            state.SkipWithError("no race to delete");
            break;
        }
        f.DBGrid1->setCurrentIndex(f.DBGrid1->model()->index(row, 0));
        state.ResumeTiming();
        f.PDJButton6Click();
        state.PauseTiming();
        {
            // The block ends the transaction before the window reads again. makeRace(7) restores
            // the name, entries and cells, under a new insert.
            Transaction t(l.db);
            l.makeRace(7);
            t.Commit();
        }
        // Without this the window would not know of the remade race, and the next round could not
        // find its row.
        f.ADOQuery2->Requery();
        // The next round opens with a pause, which needs a running timer.
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RaceDeleted)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Calling loft() here builds the whole loft, so the fill falls on the plans and not on the
    // first benchmark.
    return runWindowBenchmarks(argc, argv, [] { loft().plans(); });
}
