// Race results and ratings on a loft of 20,000 birds (fixed seed) with 200,000 entries over ten
// seasons (2015 to 2024): each season 2,000 racing birds with their spreadsheet rows and 50 races of
// 400 entries, and in 2024 one race of 300 entries whose results are entered. Timed: the results
// window shown, that race loaded, its Save (2 clocked, 150 home, 148 lost, with every effect on the
// birds and both sheets), a tick, and the rating of 500 birds over a season and over their careers.
// Windows run without a screen; messages are answered OK. The query plans are printed first.
#include "Application.h"
#include "BenchDialogs.h"
#include "BenchLoft.h"
#include "BenchMain.h"
#include "Query.h"
#include "RaceColumns.h"
#include "Regional.h"
#include "TEditAlign.h"
#include "TRaceResults.h"
#include "TRateRacefrm.h"
#include "Transaction.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>

namespace {

// Builds one loft on the first call of loft() and gives that same loft to every benchmark, so what
// one benchmark writes is still in the tables for the next. The constructor fills the tables in
// one transaction, remembers the key of the race to be measured and creates the two windows after
// the commit. Apart from BM_CommitFloor, the benchmarks then work the windows by setting widgets
// and calling their click handlers. FormShow has to run before loadMeasured(), which looks the
// season up in the window's list. Where a benchmark checks its outcome, it does so after the timed
// loop and reports an error if the result is wrong.
constexpr int Birds = 20000;
constexpr int Seasons = 10;
constexpr int FirstSeason = 2015;
constexpr int RacingPerSeason = 2000;
constexpr int RacesPerSeason = 50;
constexpr int EntriesPerRace = 400;
constexpr int MeasuredEntries = 300;
constexpr int Rated = 500;

struct Bird {
    QString year, number, sex, colour;
    // Gives the key that the bird column of both sheets is filled with, for example
    // GB-2000-100000. Entries hold the same three parts in separate columns, so the two forms have
    // to agree.
    QString ring() const { return "GB-" + year + "-" + number; }
};

struct Loft : BenchLoft {
    std::vector<Bird> birds;
    qint64 measured = 0; // the 300-entry race of 2024
    TRaceResults* results = nullptr;
    TRateRacefrm* rate = nullptr;

    Loft() {
        Clock::setNow(QDateTime(QDate(2024, 10, 1), QTime(12, 0)));

        std::mt19937 random(20241001);
        Transaction t(db);
        const QStringList colours{"BB", "BC", "RC", "MEA", "DC"};
        for (int i = 0; i < Birds; ++i) {
            // A braced list is evaluated from left to right, so the year is drawn before the sex
            // and the seed gives the same birds each time. Years run from 2000 to 2024, and the
            // number 100000 + i makes each ring unique whatever the year.
            Bird b{QString::number(2000 + int(random() % 25)), QString::number(100000 + i),
                   random() % 2 ? "C" : "H", colours[i % 5]};
            db.ExecSQL("insert into birds (prefix, ringyear, number, color, sex, sire, dam, status, "
                       "notesped, ringnoNum) "
                       "values ('GB', ?, ?, ?, ?, 'GB-1999-1', 'GB-1999-2', ?, ?, ?)",
                       {b.year, b.number, b.colour, b.sex, QString::number(int(random() % 3)),
                        i % 7 ? QVariant() : QVariant("Good hen line"), 100000 + i});
            birds.push_back(b);
        }
        // Holds indexes into birds. Shuffling it and taking the first 2,000 picks a season's birds
        // without a duplicate, while a bird can still race in several seasons or in none.
        std::vector<int> order(Birds);
        for (int i = 0; i < Birds; ++i)
            order[size_t(i)] = i;
        for (int s = 0; s < Seasons; ++s) {
            const QString season = QString::number(FirstSeason + s);
            std::shuffle(order.begin(), order.end(), random);
            const std::vector<int> racing(order.begin(), order.begin() + RacingPerSeason);
            // Both sheets get a row per racing bird and season, 40,000 rows in all. The race cells
            // are left null, so the codes counted in BM_ResultsSaved can only come from a save.
            for (int i : racing)
                for (const char* sheet : {"racessheet", "rssheet2"})
                    db.ExecSQL(
                        QString("insert into %1 (bird, season, color, sex) values (?, ?, ?, ?)").arg(sheet),
                        {birds[size_t(i)].ring(), season, birds[size_t(i)].colour, birds[size_t(i)].sex});
            for (int r = 1; r <= RacesPerSeason; ++r) {
                // Season index 9 is 2024 and r is also the race's ssno, so the measured race
                // belongs to the column race25 that the save check reads. With 100 entries fewer
                // in this race the loft holds 199,900 entries.
                const bool isMeasured = s == Seasons - 1 && r == 25;
                const int entries = isMeasured ? MeasuredEntries : EntriesPerRace;
                // The date follows from r: race 25 falls on 2024-06-11, as 4 + 25 / 10 is month 6
                // and 1 + 5 * 2 is day 11. Dates rise with r from April 3 to September 1, so no
                // two races of a season share a day and all lie before the clock's date.
                db.ExecSQL(
                    "insert into races (season, racepoint, racedate, distance, ssno) values (?, ?, ?, ?, ?)",
                    {season, QString("Racepoint %1").arg(r),
                     QString("%1-%2-%3")
                         .arg(season)
                         .arg(4 + r / 10, 2, 10, QChar('0'))
                         .arg(1 + r % 10 * 2, 2, 10, QChar('0')),
                     100 + 20 * r, r});
                // Has to be read before the entries go in, because each of their inserts changes
                // the last rowid.
                const qint64 key = db.lastInsertRowid();
                if (isMeasured)
                    measured = key;
                // A shuffled copy leaves the season's list as it is, and taking birds from its
                // front means none is entered twice in the race.
                std::vector<int> pool = racing;
                std::shuffle(pool.begin(), pool.end(), random);
                for (int e = 0; e < entries; ++e) {
                    const Bird& b = birds[size_t(pool[size_t(e)])];
                    // Values 0 to 6 make about 70 percent of the entries Home. The first two
                    // entries also get a result and points from the roll: with a roll of 4 the
                    // first has result 1-4 and 4 points. The others keep null in both columns.
                    const int roll = int(random() % 10);
                    // Season, racepoint, date and distance are copied from the race row by the
                    // select, so an entry can't disagree with its race, and raceno takes the
                    // race's xkey.
                    db.ExecSQL(
                        "insert into raceentry (season, racepoint, racedate, distance, color, sex, prefix, "
                        "ringyear, ringno, status, result, points, raceno) select season, racepoint, "
                        "racedate, "
                        "distance, ?, ?, 'GB', ?, ?, ?, ?, ?, xkey from races where xkey=?",
                        {b.colour, b.sex, b.year, b.number, roll < 7 ? "Home" : "Lost",
                         e < 2 ? QVariant(QString("%1-%2").arg(e + 1).arg(roll)) : QVariant(),
                         e < 2 ? QVariant(QString::number(roll)) : QVariant(), key});
                }
            }
        }
        // The measured race: 152 home (two of them to be clocked), 148 not.
        db.ExecSQL(
            "update raceentry set status=case when rowid % 2 = 0 or rowid in (select rowid from raceentry "
            "where raceno=?1 order by rowid limit 4) then 'Home' else 'Lost' end where raceno=?1",
            {measured});
        t.Commit();

        // Installed before the windows are created, so that a dialog is answered from the start;
        // with nobody at the screen an open one would hold up the run.
        BenchDialogs::install({.inputConfirmed = true});
        BenchDialogs::playModalsWithOk();
        results = app().CreateForm<TRaceResults>("RaceResults", db);
        rate = app().CreateForm<TRateRacefrm>("RateRacefrm", db);
    }

    void plan(const char* what, const QString& sql, const QVariantList& params) {
        printPlan(28, what, sql, params);
    }

    void plans() {
        // Written to stderr, which keeps these lines out of the benchmark report on stdout.
        std::fprintf(stderr, "%d entries in %d races\n", int(count("select count(*) from raceentry")),
                     int(count("select count(*) from races")));
        plan("seasons", "SELECT DISTINCT SEASON FROM RACEENTRY", {});
        plan("races of a season", "SELECT * FROM RACEs WHERE season=? order by racedate, racepoint",
             {"2024"});
        plan("entries of a race", "SELECT * FROM RACEENTRY WHERE raceno=? order by ringno, rowid",
             {measured});
        plan("results cleared", "UPDATE raceentry SET result=NULL WHERE raceno=?", {measured});
        plan("status of an entry", "update raceentry set status=? where xkey=?", {"Home", 1});
        plan("bird by ring",
             "select rowid from birds where prefix=? and ringyear=? and number=? order by rowid limit 1",
             {"GB", "2000", "100000"});
        plan("sheet row", "select 1 from racessheet where bird=? and season=? limit 1",
             {"GB-2000-100000", "2024"});
        // The function around racedate keeps a plain index on that column from serving the
        // comparison, so the search has to be narrowed by the three ring columns.
        plan("later race",
             "select 1 from raceentry where prefix=? and ringyear=? and ringno=? and date(racedate) > "
             "date(?) limit 1",
             {"GB", "2000", "100000", "2024-06-01"});
        plan("home distances",
             "select distance from raceentry where prefix=? and ringyear=? and ringno=? and status='Home'",
             {"GB", "2000", "100000"});
        plan("cell", "update racessheet set Lost=NULL, race25=? where bird=? and season=?",
             {"X", "GB-2000-100000", "2024"});
        plan("career entries", "SELECT * FROM RACEENTRY WHERE prefix=? and ringyear=? and ringno=?",
             {"GB", "2000", "100000"});
        plan("season entries",
             "SELECT * FROM RACEENTRY WHERE season=? and prefix=? and ringyear=? and ringno=?",
             {"2024", "GB", "2000", "100000"});
        // A comparison with null is not true, so this condition drops null results as well as
        // empty ones. As generated, that leaves two entries per race, or 100 for the 50 races of
        // 2024.
        plan("season results",
             "SELECT raceentry.*, birds.sire, birds.dam FROM raceentry, birds WHERE "
             "raceentry.prefix=birds.prefix and "
             "raceentry.ringyear=birds.ringyear and raceentry.ringno=birds.number and raceentry.season=? and "
             "raceentry.result <> '' ORDER BY raceentry.racedate, raceentry.rowid",
             {"2024"});
    }

    // Shows the results window on the measured race's season and loads the race.
    void loadMeasured() {
        TRaceResults& w = *results;
        // value(0) yields a null pointer when the list has no 2024, which is the case until
        // FormShow has filled it.
        QListWidgetItem* season = w.DBLookupListBox1->findItems("2024", Qt::MatchExactly).value(0);
        w.DBLookupListBox1->setCurrentItem(season);
        // Setting the current item from code doesn't count as a click, so the handler is called by
        // hand.
        w.DBLookupListBox1Click();
        Query& races = *w.ADOQuery2;
        // Finds the race by its key, since its row depends on the order of the query. The row
        // number is then used in the grid's model, which relies on both having the same order. If
        // no row matches, nothing is loaded and the checks in the callers notice it.
        for (int r = 0; r < races.RecordCount(); ++r)
            if (races.valueAt(r, races.FieldByName("xkey").index()).toLongLong() == measured) {
                w.DBGrid1CellClick(w.DBGrid1->model()->index(r, 0));
                return;
            }
    }
};

// The loft is a local static because its windows need a QApplication, which doesn't exist yet
// while globals are initialised.
Loft& loft() {
    static Loft l;
    return l;
}

// Updates a single row by its key with a new value each time and no Transaction around it, so
// every pass pays for a commit of its own. The other writing benchmarks can be read against this
// time.
void BM_CommitFloor(benchmark::State& state) {
    auto& l = loft();
    int i = 0;
    for (auto _ : state)
        l.db.ExecSQL("update races set ssgo=? where xkey=1", {i++});
}
BENCHMARK(BM_CommitFloor)->Unit(benchmark::kMillisecond);

void BM_ResultsShown(benchmark::State& state) {
    auto& l = loft();
    for (auto _ : state)
        l.results->FormShow();
    // Also catches a list that grows with each show, as FormShow has run many times by now and ten
    // seasons must still be ten lines.
    if (l.results->DBLookupListBox1->count() != Seasons)
        state.SkipWithError("the seasons are not listed");
}
BENCHMARK(BM_ResultsShown)->Unit(benchmark::kMillisecond);

void BM_RaceLoaded(benchmark::State& state) {
    auto& l = loft();
    l.results->FormShow();
    for (auto _ : state)
        l.loadMeasured();
    // The 300 entries have consecutive rowids, of which 150 are even. The first four rowids are
    // set to Home too and two of them are odd, which makes 152.
    if (l.results->CheckListBox1->count() != MeasuredEntries || l.results->THOME->text() != "152")
        state.SkipWithError("the race did not load its entries");
}
BENCHMARK(BM_RaceLoaded)->Unit(benchmark::kMillisecond);

void BM_ResultsSaved(benchmark::State& state) {
    auto& l = loft();
    l.results->FormShow();
    l.loadMeasured();
    TRaceResults& w = *l.results;
    // Two of the home birds clocked.
    QStringList home;
    // After loading, a checked item stands for a bird that is home, so this collects 152 names, of
    // which the first two are used.
    for (int i = 0; i < w.CheckListBox1->count(); ++i)
        if (w.CheckListBox1->item(i)->checkState() == Qt::Checked)
            home << w.CheckListBox1->item(i)->text();
    // findText gives -1 for a text that is not in the box, and the box would then have no
    // selection, so the names are taken from the list exactly as shown.
    w.Clock1->setCurrentIndex(w.Clock1->findText(home[0]));
    w.Result1->setText("3");
    w.Agg1->setText("5");
    w.Clock2->setCurrentIndex(w.Clock2->findText(home[1]));
    w.Result2->setText("17");
    for (auto _ : state)
        w.Office97Button3Click();
    const qint64 lost =
        l.count(QString("select count(*) from racessheet where season='2024' and race25='L'"));
    const qint64 cells =
        l.count(QString("select count(*) from racessheet where season='2024' and race25 in ('1','2','X')"));
    // The 300 entries must be covered exactly: 148 cells with L, and 152 made up of two clocked
    // birds and 150 that are only home.
    if (lost != 148 || cells != 152)
        state.SkipWithError("the save did not write every cell");
    state.counters["lost"] = double(lost);
    state.counters["home"] = double(cells);
}
BENCHMARK(BM_ResultsSaved)->Unit(benchmark::kMillisecond);

void BM_TickWritten(benchmark::State& state) {
    auto& l = loft();
    l.results->FormShow();
    l.loadMeasured();
    QListWidgetItem* item = l.results->CheckListBox1->item(5);
    // The state is flipped each time because a list item reports a change only when its value
    // differs; setting the same state again would time nothing.
    for (auto _ : state)
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}
BENCHMARK(BM_TickWritten)->Unit(benchmark::kMillisecond);

// The rating of one bird, averaged over 500 birds of the list.
void rateBirds(benchmark::State& state, bool career) {
    auto& l = loft();
    TRateRacefrm& w = *l.rate;
    w.FormShow();
    w.Button1Click(); // every bird
    (career ? w.RadioButton2 : w.RadioButton1)->setChecked(true);
    w.year->setText("2024");
    int i = 0;
    qint64 races = 0;
    for (auto _ : state) {
        // As 37 and 500 have no common factor, 500 passes visit each of the first 500 rows once,
        // in the order 0, 37, 74 and on to 481, 18. Neighbouring rows are thus not rated one after
        // the other.
        w.DBGrid1CellClick(w.DBGrid1->model()->index((i++ * 37) % Rated, 0));
        races += w.races->text().toLongLong();
    }
    // kAvgIterations divides the sum by the number of passes, so the counter shows the average
    // number of races per rated bird.
    state.counters["races"] = benchmark::Counter(double(races), benchmark::Counter::kAvgIterations);
}
void BM_RatingSeason(benchmark::State& state) {
    rateBirds(state, false);
}
void BM_RatingCareer(benchmark::State& state) {
    rateBirds(state, true);
}
// The fixed count makes one full round of the 500 rows, so the season and career figures are
// averages over the same birds.
BENCHMARK(BM_RatingSeason)->Unit(benchmark::kMillisecond)->Iterations(Rated);
BENCHMARK(BM_RatingCareer)->Unit(benchmark::kMillisecond)->Iterations(Rated);

} // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv, [] { loft().plans(); });
}
