/*
 * Checks that a change to the race tables is undone as a whole when one of its statements fails.
 * The fixture fills a loft; the test dumps it, plants an SQLite trigger that aborts the chosen
 * statement, runs one Change and compares a second dump with the first. The changes go through
 * RaceCalendar, RaceEntries and RaceGroups on the loft's own connection, so trigger, change and
 * dumps work on the same database. A new case needs seeded rows that its failing statement really
 * touches.
 */
#include "CorvaneError.h"
#include "QtGtestPrinters.h"
#include "RaceCalendar.h"
#include "RaceEntries.h"
#include "RaceGroups.h"
#include "RacingLoft.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

// A loft with a race of two entered birds, their sheet rows and a group; every change below ends on
// a statement that a trigger makes fail, and every table must stay as it was.
struct Change {
    const char* name;
    // Pasted after the trigger's name, so it must be valid SQLite trigger text. SQLite fires
    // triggers per row: a statement that matches no row does not fail.
    const char* failingStatement; // the trigger's event: "<BEFORE/AFTER> <op> ON <table>"
    std::function<void(RacingLoft&, qint64 race)> run;
};

void PrintTo(const Change& c, std::ostream* os) {
    *os << c.name;
}

class AllOrNothing : public ::testing::TestWithParam<Change> {
protected:
    void SetUp() override {
        race = loft.addRace("2024", "Bourges", 2, "2024-06-01", 500);
        loft.addRace("2024", "Tours", 1, "2024-06-15", 400);
        for (const char* number : {"1", "2"}) {
            loft.addBird("GB", "24", number, {{"sex", "C"}, {"team", "A"}});
            loft.db.ExecSQL("insert into raceentry (prefix, ringyear, ringno, raceno, season, sex) "
                            "values ('GB', '24', ?, ?, '2024', 'C')",
                            {number, race});
            for (const char* sheet : {"racessheet", "rssheet2"})
                loft.addSheetRow(
                    sheet, QString("GB-24-%1").arg(number), "2024",
                    {{"race1", "X"}, {"race2", "1"}, {"race3", "L"}, {"Lost", "L"}, {"team", "A"}});
        }
        loft.db.ExecSQL("insert into raceteams (team, status) values ('A', '0'), ('B', '0')");
        // A race moved into 2023 finds its column taken there.
        loft.addRace("2023", "Holder", 2);
        loft.addSheetRow("rssheet2", "GB-23-9", "2023", {{"race1", "X"}});
    }

    RacingLoft loft;
    qint64 race = 0;
};

// Just the season varies: "2024" serves both the new race and the edit in place, while "2023"
// moves the race to the season where Holder already has column 2.
RaceCalendar::Fields fields(const QString& season) {
    RaceCalendar::Fields f;
    f.season = season;
    f.racepoint = "Orleans";
    f.racedate = "2024-07-01";
    f.distance = 350;
    return f;
}

TEST_P(AllOrNothing, AFailingLastStatementLeavesEveryTableAsItWas) {
    const Change& c = GetParam();
    // Taken before the trigger is created and compared while it still exists, so the test relies
    // on dump() not listing triggers.
    const QString before = loft.dump();
    // RAISE(ABORT) undoes the statement that fired the trigger and leaves an open transaction
    // open. What the change wrote before that statement disappears only through a rollback.
    loft.db.ExecSQL(QString("CREATE TRIGGER injected %1 BEGIN SELECT RAISE(ABORT, 'injected failure'); END")
                        .arg(c.failingStatement));
    try {
        c.run(loft, race);
        // Reached when the trigger did not fire, for instance because the statement matched no
        // row. The dump comparison alone would not tell that cause.
        ADD_FAILURE() << "the injected failure did not happen";
    } catch (const CorvaneError& e) {
        EXPECT_TRUE(e.message().contains("injected failure")) << e.message().toStdString();
    }
    // A transaction left open would take in the next changes on this connection, even where the
    // dump looks right.
    EXPECT_FALSE(loft.db.inTransaction());
    EXPECT_EQ(loft.dump(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, AllOrNothing,
    ::testing::Values(Change{"NewRace", "BEFORE UPDATE ON rssheet2",
                             [](RacingLoft& l, qint64) { RaceCalendar(l.db).insert(fields("2024")); }},
                      Change{"EditedRace", "BEFORE UPDATE ON raceentry",
                             [](RacingLoft& l, qint64 r) { RaceCalendar(l.db).update(r, fields("2024")); }},
                      Change{"RaceMovedToATakenColumn", "BEFORE UPDATE ON raceentry",
                             [](RacingLoft& l, qint64 r) { RaceCalendar(l.db).update(r, fields("2023")); }},
                      Change{"DeletedRace", "BEFORE DELETE ON races",
                             [](RacingLoft& l, qint64 r) { RaceCalendar(l.db).remove(r); }},
                      Change{"RaceDeletedFromTheEntries", "BEFORE DELETE ON races",
                             [](RacingLoft& l, qint64 r) { RaceEntries(l.db).deleteRace(r); }},
                      Change{"LastEntryOfABirdRemoved", "BEFORE UPDATE ON rssheet2",
                             [](RacingLoft& l, qint64) {
                                 // The key is looked up when the case runs, because no loft exists
                                 // yet when the suite is instantiated.
                                 RaceEntries(l.db).remove(
                                     l.value("select xkey from raceentry where ringno='1'").toLongLong());
                             }},
                      Change{"BirdIntoAGroup", "BEFORE UPDATE ON rssheet2",
                             [](RacingLoft& l, qint64) {
                                 RaceGroups(l.db).putIn(l.value("select xkey from birds where number='1'"),
                                                        "B");
                             }},
                      Change{"BirdOutOfItsGroup", "BEFORE UPDATE ON rssheet2",
                             [](RacingLoft& l, qint64) {
                                 RaceGroups(l.db).takeOut(l.value("select xkey from birds where number='1'"));
                             }},
                      Change{"GroupDeleted", "BEFORE DELETE ON raceteams",
                             [](RacingLoft& l, qint64) { RaceGroups(l.db).remove("A"); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
