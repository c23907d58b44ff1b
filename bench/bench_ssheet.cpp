// The racing spreadsheet on a season of 300 racing birds and 60 races (fixed seed): every race has
// 300 entries and every bird a row in both sheets with its 60 cells filled; 40 tosses and 20
// medications. Timed: the window shown (planner and both lists), an arrival number with its requery,
// Add Bird and Remove Bird with theirs, a race of 300 entries deleted from the planner (Clear / Delete
// Event with its reload), and both prints to PDF. Windows run without a screen; every question is
// answered Yes or OK. The query plans are printed first.
#include "Application.h"
#include "BenchDialogs.h"
#include "BenchLoft.h"
#include "BenchMain.h"
#include "Query.h"
#include "RaceCalendar.h"
#include "Regional.h"
#include "ReportRecorder.h"
#include "SpreadsheetRows.h"
#include "TEditPigeon.h"
#include "TRaces.h"
#include "TSSHEETPRT.h"
#include "TSSheet.h"
#include "TYearPlanner.h"
#include "Tbirdlist.h"
#include "Transaction.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>

namespace {

// Fills one season in a loft that all benchmarks share and then works the spreadsheet window
// through its click handlers. Dialogs are answered by hooks set in the constructor: the input box
// gives 12, and the bird picker moves to the number held in pick. Benchmarks that add or remove a
// bird or a race undo or prepare that change while the timer is paused, so each pass starts from
// the same rows. The 301st bird exists for this purpose and has neither sheet rows nor entries.
// Arrival numbers, by contrast, stay as written.
constexpr int Birds = 300;
constexpr int Races = 60;
const QString Season = QStringLiteral("2024");

// Must match the prefix, ringyear and number inserted for bird i: ring(0) is GB-24-1000 and
// ring(300) is GB-24-1300, the bird without rows. The ring year has two digits, unlike the season.
QString ring(int i) {
    return QStringLiteral("GB-24-%1").arg(1000 + i);
}

// Races are three days apart, so a day identifies one race: race 1 is on 2024-03-04 and race 60 on
// 2024-08-28.
QDate raceDay(int r) {
    return QDate(2024, 3, 1).addDays(3 * r);
}

struct Loft : BenchLoft {
    TSSheet* sheet = nullptr;
    QString pick; // the number the bird picker chooses
    std::mt19937 random{20240301};

    Loft() {
        printToFolder();
        // A date after the last race, so the whole season lies in the past on every run.
        Clock::setNow(QDateTime(QDate(2024, 10, 1), QTime(12, 0)));

        Transaction t(db);
        const char* codes[] = {"1", "2", "X", "X", "X", "L"};
        for (int i = 0; i < Birds + 1; ++i) // the last one has no rows: Add Bird's bird
            db.ExecSQL("insert into birds (prefix, ringyear, number, color, sex, status) "
                       "values ('GB', '24', ?, 'BB', ?, '1')",
                       {QString::number(1000 + i), i % 2 ? "C" : "H"});
        for (int i = 0; i < Birds; ++i)
            for (const char* sheet : {"racessheet", "rssheet2"}) {
                // Names and values grow side by side and must keep the same order, since the
                // statement below pairs them by position. Four fixed columns and 60 races make 64.
                QStringList names{"bird", "season", "color", "sex"};
                QVariantList values{ring(i), Season, "BB", i % 2 ? "C" : "H"};
                for (int r = 1; r <= Races; ++r) {
                    names << QStringLiteral("race%1").arg(r);
                    values << (QLatin1String(sheet) == QLatin1String("racessheet")
                                   ? QString::fromLatin1(codes[random() % 6])
                                   : QString::number(1 + random() % 300));
                }
                // The placeholders are one question mark and 63 more for the 64 columns. Passing
                // the three texts in one arg call puts them in at once, so none is searched for
                // markers again.
                db.ExecSQL(QStringLiteral("insert into %1 (%2) values (?%3)")
                               .arg(QLatin1String(sheet), names.join(", "),
                                    QString(", ?").repeated(names.size() - 1)),
                           values);
            }
        for (int r = 1; r <= Races; ++r)
            addRace(r);
        for (int i = 0; i < 40; ++i)
            db.ExecSQL("insert into TRAINING (season, traindate, point, distance, number, lost) "
                       "values (?, ?, 'Toss', 40, 20, 0)",
                       {Season, QDate(2024, 2, 1).addDays(2 * i + 1).toString(Qt::ISODate)});
        for (int i = 0; i < 20; ++i)
            db.ExecSQL("insert into medication (season, medication, meddate) values (?, 'Canker', ?)",
                       {Season, QDate(2024, 1, 2).addDays(7 * i).toString(Qt::ISODate)});
        t.Commit();

        BenchDialogs::install({.input = "12", .printerSetupConfirmed = true});
        // The lambda reads pick when a window opens, not when the hook is set, so a benchmark can
        // choose the bird just before its click. The picker is positioned after PlayShow, so the
        // show can't move it off the chosen row. Keeping this pointer works because the loft is
        // static and outlives the benchmarks.
        TForm::setModalHook([this](TForm& f) {
            f.PlayShow();
            if (auto* picker = dynamic_cast<Tbirdlist*>(&f))
                picker->Query1->Locate("number", {pick}, false);
            return mrOk;
        });
        app().CreateForm<TEditPigeon>("EditPigeon", db);
        app().CreateForm<Tbirdlist>("birdlist", db);
        app().CreateForm<TRaces>("Races", db);
        app().CreateForm<TSSHEETPRT>("SSHEETPRT", db);
        sheet = app().CreateForm<TSSheet>("SSheet", db);
        sheet->FormShow();
        sheet->Edit1->setText(Season);
        sheet->YearPlanner1->setYear(2024);
        sheet->CheckBox1->setChecked(true);
        sheet->loadssheet();
    }

    // Race r in column r with an entry of every bird.
    qint64 addRace(int r) {
        // Opens no transaction itself: callers wrap it in one, as 301 inserts would otherwise be
        // 301 commits. The race's ssno is r, which ties it to the sheet column race r.
        db.ExecSQL(
            "insert into races (season, racepoint, racedate, distance, ssno) values (?, ?, ?, ?, ?)",
            {Season, QStringLiteral("Point %1").arg(r), raceDay(r).toString(Qt::ISODate), 100 + 5 * r, r});
        // Taken before the entries are inserted, because they change the last rowid; it links them
        // to the race and is returned for deleting it.
        const qint64 key = db.lastInsertRowid();
        // Stops before the 301st bird, so the flown check listed in plans() finds no entry for it
        // and its rows can be removed.
        for (int i = 0; i < Birds; ++i)
            db.ExecSQL(
                "insert into raceentry (season, racepoint, racedate, distance, prefix, ringyear, ringno, "
                "status, raceno) values (?, ?, ?, ?, 'GB', '24', ?, 'Home', ?)",
                {Season, QStringLiteral("Point %1").arg(r), raceDay(r).toString(Qt::ISODate), 100 + 5 * r,
                 QString::number(1000 + i), key});
        return key;
    }

    void plan(const char* what, const QString& sql, const QVariantList& params) {
        printPlan(24, what, sql, params);
    }

    void plans() {
        std::fprintf(stderr, "%d birds, %d races, %d entries\n", sheet->ADOQuery1->RecordCount(),
                     sheet->ADOQuery2->RecordCount(), int(count("select count(*) from raceentry")));
        plan("sheet list", sheet->entriesStatement().sql, sheet->entriesStatement().params);
        plan("races of the season", "select * from races where season=? order by racedate, ssno", {Season});
        plan("sheet row of a bird", "select 1 from racessheet where bird=? and season=? limit 1",
             {ring(1), Season});
        // The ring is put together from three columns, which a plain index on them can't look up,
        // so season is what can narrow the search. Without ifnull a single null part would make
        // the whole text null and the row would never match.
        plan("remove: flown check",
             "select 1 from raceentry where season=? and ifnull(prefix,'') || '-' || ifnull(ringyear,'') || "
             "'-' || ifnull(ringno,'') = ? limit 1",
             {Season, ring(1)});
        plan("remove: rows", "delete from rssheet2 where bird=? and season=?", {ring(1), Season});
        plan("arrival number", "update rssheet2 set race3=? where xkey=?", {"1", 1});
        plan("race delete: cells",
             "update racessheet set Lost=NULL, race5=NULL where season=? and bird in (select "
             "ifnull(prefix,'') "
             "|| '-' || ifnull(ringyear,'') || '-' || ifnull(ringno,'') from raceentry where raceno=?)",
             {Season, 1});
        plan("race delete: entries", "delete from raceentry where raceno=?", {1});
        plan("day's tosses", "select * from training where season=? and date(traindate)=? order by ID",
             {Season, "2024-03-04"});
    }
};

// Built on first use instead of as a global, because the windows can't be created before there is
// a QApplication.
Loft& loft() {
    static Loft l;
    return l;
}

void BM_Shown(benchmark::State& state) {
    auto& l = loft();
    for (auto _ : state)
        l.sheet->FormShow();
    // 300 rows are expected, not 301, as the spare bird has none. The list of columns counts from
    // 0, so index 59 is race 60, the last that has to be filled.
    if (l.sheet->ADOQuery1->RecordCount() != Birds || l.sheet->raceColumns()[Races - 1].field.isEmpty())
        state.SkipWithError("the season is not shown");
}
BENCHMARK(BM_Shown)->Unit(benchmark::kMillisecond);

void BM_ArrivalNumber(benchmark::State& state) {
    auto& l = loft();
    l.sheet->PageControl1->setCurrentIndex(2);
    int i = 0;
    for (auto _ : state) {
        // Rows step by 7, which shares no factor with 300, so all birds are reached before one
        // repeats; columns run from 2 to 61, past the first two. The index is fetched anew in each
        // pass because the requery after a click can leave an old one invalid.
        const QModelIndex cell = l.sheet->DBGrid2->model()->index(i * 7 % Birds, 2 + i % Races);
        l.sheet->DBGrid2CellClick(cell);
        ++i;
    }
    if (l.count("select count(*) from rssheet2 where race2='12'") == 0)
        state.SkipWithError("no arrival number written");
}
BENCHMARK(BM_ArrivalNumber)->Unit(benchmark::kMillisecond);

void BM_AddBird(benchmark::State& state) {
    auto& l = loft();
    // Number 1300 is the bird without sheet rows, which the hook selects when the click opens the
    // picker.
    l.pick = QString::number(1000 + Birds);
    SpreadsheetRows rows(l.db);
    for (auto _ : state) {
        l.sheet->pdjButton21Click();
        state.PauseTiming();
        // Takes the bird out again so that the next pass can add it, and proves at the same time
        // that the click had written its rows.
        if (rows.removeBird(Season, ring(Birds)) != SpreadsheetRows::Removed::Rows)
            state.SkipWithError("the bird was not added");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddBird)->Unit(benchmark::kMillisecond);

void BM_RemoveBird(benchmark::State& state) {
    auto& l = loft();
    SpreadsheetRows rows(l.db);
    l.sheet->PageControl1->setCurrentIndex(1);
    const SpreadsheetRows::BirdKey bird{"GB", "24", QString::number(1000 + Birds)};
    for (auto _ : state) {
        state.PauseTiming();
        rows.addBird(Season, bird);
        // The bird was added behind the window's back, so the query has to be run again before
        // Locate can find it. The click is given no bird and goes by the window's current record.
        l.sheet->ADOQuery1->Requery();
        l.sheet->ADOQuery1->Locate("bird", {ring(Birds)}, false);
        state.ResumeTiming();
        l.sheet->PDJButton3Click();
    }
    if (l.count("select count(*) from racessheet") != Birds)
        state.SkipWithError("the bird was not removed");
}
BENCHMARK(BM_RemoveBird)->Unit(benchmark::kMillisecond);

// The race of column 60 (300 entries, its cells filled) deleted from the planner, then made again.
void BM_RaceDeleted(benchmark::State& state) {
    auto& l = loft();
    l.sheet->PageControl1->setCurrentIndex(0);
    for (auto _ : state) {
        // August 28, a day with no other race, so clearing it concerns race 60 alone.
        l.sheet->PlannerDay = raceDay(Races);
        l.sheet->Clear1Click();
        state.PauseTiming();
        // The race's entries must be gone with it: 59 races of 300 leave 17,700.
        if (l.count("select count(*) from raceentry") != (Races - 1) * Birds)
            state.SkipWithError("the race was not deleted");
        // One transaction for the race, its 300 entries and the cells keeps the untimed part
        // short.
        Transaction t(l.db);
        l.addRace(Races);
        // Fills the column again for all birds, so that the next delete has 300 cells to clear and
        // not an empty column.
        l.db.ExecSQL("update racessheet set race60='X'");
        t.Commit();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RaceDeleted)->Unit(benchmark::kMillisecond);

// The delete alone, as the races window makes it.
void BM_RaceDeleteOnly(benchmark::State& state) {
    auto& l = loft();
    for (auto _ : state) {
        state.PauseTiming();
        Transaction t(l.db);
        const qint64 key = l.addRace(Races + 1);
        // addRace gave the extra race column 61; it is moved to column 60, whose cells the next
        // statement fills. It shares that column with race 60 but is deleted by its own key.
        l.db.ExecSQL("update races set ssno=60 where xkey=?", {key});
        l.db.ExecSQL("update racessheet set race60='X'");
        // Has to come before remove(), because t is still in scope there and its writes must
        // neither be open nor be counted in the timed delete.
        t.Commit();
        state.ResumeTiming();
        RaceCalendar(l.db).remove(key);
    }
}
BENCHMARK(BM_RaceDeleteOnly)->Unit(benchmark::kMillisecond);

void BM_SpreadsheetPdf(benchmark::State& state) {
    auto& l = loft();
    // Earlier benchmarks may have left the window in another state, so the season is set and
    // loaded again before the timing.
    l.sheet->FormShow();
    l.sheet->CheckBox1->setChecked(true);
    l.sheet->Edit1->setText(Season);
    l.sheet->loadssheet();
    l.sheet->PageControl1->setCurrentIndex(1);
    for (auto _ : state)
        l.sheet->Spreadsheet1Click();
    // Counts the pages outside the timing, by recording the same report over the rows that the
    // sheet's own statement selects.
    auto* layout = app().form<TSSHEETPRT>();
    layout->openRows(l.sheet->entriesStatement());
    state.counters["pages"] = ReportRecorder::record(layout->QuickRep1).pageCount();
}
BENCHMARK(BM_SpreadsheetPdf)->Unit(benchmark::kMillisecond);

void BM_PlannerPdf(benchmark::State& state) {
    auto& l = loft();
    for (auto _ : state)
        l.sheet->PrintYearPlanner1Click();
}
BENCHMARK(BM_PlannerPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(
        argc, argv, [] { loft().plans(); },
        [] {
            // Shows that the prints did end up as files in the loft's print folder. The cast
            // matches the size to %lld on every platform.
            std::fprintf(stderr, "PDF files: %lld\n",
                         (long long)QDir(loft().printFolder()).entryList({"*.pdf"}).size());
        });
}
