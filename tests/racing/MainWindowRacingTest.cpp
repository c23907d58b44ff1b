#include "Application.h"
#include "Query.h"
#include "RacingLoft.h"
#include "TAddRace.h"
#include "TEditAlign.h"
#include "TOffice97Button.h"
#include "TPDJButton.h"
#include "TRaceTeams.h"
#include "TRaces.h"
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
        for (const WindowOrder::Row& row : WindowOrder::rows()) {
            const QString name = QString::fromLatin1(row.formVariable ? row.formVariable : "");
            if (row.make &&
                QStringList{"mainform", "RaceTeams", "racepoolSel", "AddRace", "Races"}.contains(name))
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

    dialogs->expectForm<TAddRace>([](TAddRace&) {});
    main->Button10Click();
    dialogs->expectForm<TRaceTeams>([](TRaceTeams&) {});
    main->Button2Click();
}

} // namespace
