#pragma once
#include "Application.h"
#include "Query.h"
#include "QueryModel.h"
#include "RacingLoft.h"
#include "Regional.h"
#include "TEditAlign.h"
#include "TRaceResults.h"
#include "UiSession.h"
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>

// The results window on a test loft with helpers to enter birds and drive the window as the flyer
// does: show it, click a season and a race, tick birds, choose the clocks. Today is 10/06/2024.
class RaceResultsTest : public UiTest {
protected:
    void SetUp() override {
        Clock::setNow(QDateTime(QDate(2024, 6, 10), QTime(10, 0)));
        results = app().CreateForm<TRaceResults>("RaceResults", loft.db);
    }
    void TearDown() override {
        UiTest::TearDown();
        Clock::setNow({});
    }

    struct Entry {
        QString prefix = "GB", ringyear = "24", ringno;
        QString sex = "C", color = "BLUE";
        QString status = "Not Yet Home";
        QVariant result, sect, fed, points, velocity;
    };
    // An entry of race (copying its season, racepoint, date and distance); returns its key.
    qint64 enter(qint64 race, const Entry& e) {
        loft.db.ExecSQL("insert into raceentry (season, racepoint, racedate, distance, raceno, prefix, "
                        "ringyear, ringno, sex, "
                        "color, status, result, sect, fed, points, velocity) "
                        "select season, substr(racepoint, 1, 35), racedate, distance, xkey, ?, ?, ?, ?, ?, "
                        "?, ?, ?, ?, ?, ? "
                        "from races where xkey=?",
                        {e.prefix, e.ringyear, e.ringno, e.sex, e.color, e.status, e.result, e.sect, e.fed,
                         e.points, e.velocity, race});
        return loft.db.lastInsertRowid();
    }

    // Shows the window (as a modal showing does) and loads race: its season clicked, then its row.
    void load(const QString& season, qint64 race) {
        results->FormShow();
        chooseSeason(season);
        clickRace(race);
    }
    void chooseSeason(const QString& season) {
        const auto found = results->DBLookupListBox1->findItems(season, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << season.toStdString();
        results->DBLookupListBox1->setCurrentItem(found.first());
        emit results->DBLookupListBox1->itemClicked(found.first());
    }
    // A click on the race's row in the grid.
    void clickRace(qint64 race) {
        QTableView* grid = results->DBGrid1;
        Query& q = *results->ADOQuery2;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            if (q.valueAt(r, q.FieldByName("xkey").index()).toLongLong() == race) {
                const QModelIndex cell = grid->model()->index(r, 1);
                grid->setCurrentIndex(cell);
                emit grid->clicked(cell);
                return;
            }
        FAIL() << "race " << race << " is not listed";
    }
    // The check list's item of an entry text; nullptr when none.
    QListWidgetItem* item(const QString& text) const {
        const auto found = results->CheckListBox1->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    // Ticks or unticks as a click on the box does (the window writes the statuses at once).
    void tick(const QString& text, bool home = true) {
        QListWidgetItem* i = item(text);
        ASSERT_NE(i, nullptr) << text.toStdString();
        i->setCheckState(home ? Qt::Checked : Qt::Unchecked);
    }
    // Chooses an entry in a clock list (or types a text that names none).
    static void choose(QComboBox* clock, const QString& text) {
        const int at = clock->findText(text, Qt::MatchExactly);
        clock->setCurrentIndex(at);
        clock->setEditText(text);
    }
    QStringList checkList() const {
        QStringList out;
        for (int i = 0; i < results->CheckListBox1->count(); ++i) {
            const QListWidgetItem* it = results->CheckListBox1->item(i);
            out << (it->checkState() == Qt::Checked ? "[x] " : "[ ] ") + it->text();
        }
        return out;
    }
    // The nine counters, cocks, hens and total, each Sent/Home/Lost.
    QStringList counters() const {
        QStringList out;
        for (TEditAlign* e : {results->CSENT, results->CHOME, results->CLOST, results->HSENT, results->HHOME,
                              results->HLOST, results->TSENT, results->THOME, results->TLOST})
            out << e->text();
        return out;
    }

    RacingLoft loft;
    TRaceResults* results = nullptr;
};
