/*
 * Runs the main window's racing buttons against a test loft and checks which windows open and what
 * lands in the database. The fixture makes the needed windows from the start-up table and then
 * enables the entries. The tests queue the expected messages and forms first, since a button's
 * click handler runs the dialogs before it returns.
 */
#include "Application.h"
#include "Query.h"
#include "RacingLoft.h"
#include "Regional.h"
#include "TAddRace.h"
#include "TEditAlign.h"
#include "TOffice97Button.h"
#include "TPDJButton.h"
#include "TRaceTeams.h"
#include "TRaces.h"
#include "TSSheet.h"
#include "TYearPlanner.h"
#include "Tmainform.h"
#include "UiSession.h"
#include "WindowOrder.h"
#include <QLineEdit>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// The main window and the racing windows as the start-up makes them, on loft 0.
class MainWindowRacing : public UiTest {
protected:
    void SetUp() override {
        // Walking the table, not the list of names, makes the windows in start-up order. Rows
        // without a maker are skipped, and a null form variable becomes an empty name that matches
        // nothing.
        for (const WindowOrder::Row& row : WindowOrder::rows()) {
            const QString name = QString::fromLatin1(row.formVariable ? row.formVariable : "");
            if (row.make &&
                QStringList{"mainform", "RaceTeams", "racepoolSel", "AddRace", "Races", "SSheet", "SSHEETPRT"}
                    .contains(name))
                row.make(row.formVariable);
        }
        main = app().form<Tmainform>();
        main->enableEntries();
    }

    RacingLoft loft;
    Tmainform* main = nullptr;
};

TEST_F(MainWindowRacing, RaceEntriesInALoftWithoutRacesCreatesOneAndEntersBirds) {
    EXPECT_TRUE(main->Off97Button5->isEnabled());
    EXPECT_TRUE(main->Off97Button7->isEnabled());
    loft.addBird("GB", "24", "7", {{"sex", "C"}});
    // With a bird but no race in the loft, one click leads through three steps: the question, the
    // race form, then the entry form with the new race.
    dialogs->expectMessage("Do you want to create a race now?", mrYes);
    dialogs->expectForm<TRaces>([](TRaces& r) {
        r.RacePoint->setText("Bourges");
        r.PDJButton3Click();
    });
    dialogs->expectForm<TAddRace>([](TAddRace& f) {
        EXPECT_EQ(f.ADOQuery2->RecordCount(), 1);
        f.DBGrid1CellClick(f.DBGrid1->model()->index(0, 0));
        f.DBGrid2CellClick(f.DBGrid2->model()->index(0, 0));
        EXPECT_EQ(f.Total->text(), "1");
    });
    main->Button10Click();
    EXPECT_EQ(loft.rows("select racepoint, prefix, ringno from raceentry"), QStringList{"Bourges|GB|7"});

    // Now that a race exists, the same button goes straight to the entry form.
    dialogs->expectForm<TAddRace>([](TAddRace&) {});
    main->Button10Click();
    dialogs->expectForm<TRaceTeams>([](TRaceTeams&) {});
    main->Button2Click();
}

TEST_F(MainWindowRacing, RacingSpreadsheetEntryShowsTheSheet) {
    EXPECT_TRUE(main->Off97Button4->isEnabled());
    loft.addRace("2026", "Bourges", 1, "2026-06-01");
    loft.addSheetRow("racessheet", "GB-24-7", "2026");
    // The fixed date puts the sheet in 2026, the season of the race and the sheet row added above;
    // the race of 1 June then colours month 6, day 1.
    Clock::setNow(QDateTime(QDate(2026, 5, 9), QTime(9, 0)));
    dialogs->expectForm<TSSheet>([](TSSheet& s) {
        EXPECT_EQ(s.Edit1->text(), "2026");
        EXPECT_EQ(s.ADOQuery1->RecordCount(), 1);
        EXPECT_EQ(s.YearPlanner1->dayColor(6, 1), clRed);
    });
    main->Button1Click();
    // The fixed time is cleared so that it does not outlast this test.
    Clock::setNow({});
}

} // namespace
