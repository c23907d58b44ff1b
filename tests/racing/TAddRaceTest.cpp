/*
 * Drives the race entry window as the flyer does: pick a race, click racing birds to enter them,
 * click entries to remove them or to choose their pools. The tests seed birds, races and sheet
 * rows through the loft, act on the shown window, and then compare its header and counters as well
 * as the stored rows. Messages and further windows are queued before the step that brings them up.
 * The print tests look at the program starts recorded in shell.
 */
#include "FileOps.h"
#include "Paths.h"
#include "RacingWindowTest.h"
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>

namespace {

class TAddRaceTest : public RacingWindowTest {
protected:
    void SetUp() override {
        RacingWindowTest::SetUp();
        // Spreadsheet number 3 puts this race's cells in column race3, which the tests of the two
        // sheets rely on. The date and the distance of 512 are what entries copy.
        race = loft.addRace("2024", "Bourges", 3, "2024-06-01", 512);
    }
    // Adds a racing bird with ring GB-24-number. Values in more replace the defaults or add to
    // them, so {"status", "2"} makes a bird that is not racing. Returns the bird's rowid.
    qint64 bird(const QString& number, const QString& sex, const QMap<QString, QVariant>& more = {}) {
        QMap<QString, QVariant> columns{{"sex", sex}, {"color", "BB"}, {"breeder", "Own"}};
        for (auto it = more.begin(); it != more.end(); ++it)
            columns[it.key()] = it.value();
        return loft.addBird("GB", "24", number, columns);
    }
    // Writes the same cell to both sheets, because removing an entry or a race has to clear both.
    // Lost starts as "L" unless given, so a test can see whether it was cleared along with the
    // cell.
    void sheetRow(const QString& ring, const QString& cell, const QString& code, const QVariant& lost = "L") {
        for (const char* sheet : {"racessheet", "rssheet2"})
            loft.addSheetRow(sheet, ring, "2024", {{cell, code}, {"Lost", lost}});
    }
    // Each row reads as ring, cell and Lost, for example "GB-24-7|1|L". The order by xkey keeps
    // the rows in the order they were added, which the expected lists depend on.
    QStringList sheet(const QString& table, const QString& cell) {
        return loft.rows(QString("select bird, %1, Lost from %2 order by xkey").arg(cell, table));
    }
    static QStringList counters(TAddRace& f) { return {f.Cocks->text(), f.Hens->text(), f.Total->text()}; }
    // Clicks the bird of that ring number in the racing birds.
    void enter(TAddRace& f, const QString& number) {
        // rowOf gives -1 for a bird that is not listed; the ASSERT then leaves this helper before
        // the click, but the calling test goes on.
        const int row = rowOf(f.DBGrid2, "number", number);
        ASSERT_GE(row, 0) << number.toStdString();
        click(f.DBGrid2, row, 0);
    }

    qint64 race = 0;
};

TEST_F(TAddRaceTest, PickingARaceCountsCocksAndEveryOtherSexAsHens) {
    // The entries go straight into the table, so the counters have to come from stored rows when
    // the race is picked. C, C, H and U give 2 cocks, 2 hens (the U counts as one) and 4 in total.
    for (const auto& [number, sex] : {std::pair{"1", "C"}, {"2", "C"}, {"3", "H"}, {"4", "U"}}) {
        bird(number, sex);
        loft.db.ExecSQL("insert into raceentry (prefix, ringyear, ringno, sex, raceno, season) values "
                        "('GB', '24', ?, ?, ?, '2024')",
                        {number, sex, race});
    }
    play<TAddRace>(addRace, [](TAddRace& f) {
        EXPECT_EQ(counters(f), (QStringList{"0", "0", "0"}));
        // -1 stands for no race picked; the click on the race list below is what sets the key.
        EXPECT_EQ(f.SelectedRaceKey, -1);
        click(f.DBGrid1, 0, 0);
        EXPECT_EQ(counters(f), (QStringList{"2", "2", "4"}));
        EXPECT_EQ(f.RacePoint->text(), "Bourges");
        EXPECT_EQ(f.RaceDate->text(), "01/06/2024");
        EXPECT_EQ(f.SEASON->text(), "2024");
        EXPECT_EQ(f.Distance->text(), "512");
        EXPECT_EQ(f.DBGrid3->model()->rowCount(), 4);
    });
}

TEST_F(TAddRaceTest, EnteringCopiesRaceAndBirdAndAllowsRepeats) {
    // Forty letters, five more than an entry keeps: the copy in raceentry is expected to hold the
    // first 35.
    loft.db.ExecSQL("update races set racepoint=? where xkey=?", {QString(40, 'P'), race});
    bird("7", "C");
    bird("8", "H", {{"status", "2"}}); // stock: never listed
    play<TAddRace>(addRace, [&](TAddRace& f) {
        EXPECT_EQ(f.DBGrid2->model()->rowCount(), 1);
        click(f.DBGrid1, 0, 0);
        enter(f, "7");
        enter(f, "7");
        EXPECT_EQ(counters(f), (QStringList{"2", "0", "2"}));
        EXPECT_EQ(f.Query1->RecNo(), 2) << "on the last entry";
    });
    // Both clicks on bird 7 gave a full row, so the same line is expected twice. The race supplies
    // the season, point, date, distance and key, the bird its ring, sex, color and breeder. Result
    // and the pools stay NULL until they are filled in.
    EXPECT_EQ(
        loft.rows("select season, racepoint, racedate||'', color, sex, prefix, ringyear, ringno, breeder, "
                  "status, result, distance, raceno, POOL, POOL1 from raceentry"),
        QStringList(2, QString("2024|%1|2024-06-01|BB|C|GB|24|7|Own|Not Yet Home|<null>|512|%2|<null>|<null>")
                           .arg(QString(35, 'P'))
                           .arg(race)));
    EXPECT_EQ(loft.count("select count(*) from racessheet"), 0) << "entering writes no spreadsheet row";
}

TEST_F(TAddRaceTest, RemovingOneOfTwoEntriesKeepsTheCellsTheSecondClearsThem) {
    bird("7", "C");
    sheetRow("GB-24-7", "race3", "1");
    // This bird is not entered in the race, so its cell and its Lost mark must outlast both
    // removals.
    sheetRow("GB-24-9", "race3", "X");
    play<TAddRace>(addRace, [&](TAddRace& f) {
        click(f.DBGrid1, 0, 0);
        enter(f, "7");
        enter(f, "7");
        dialogs->expectMessage("Are you sure you want to remove GB-24-7 from this race?",
                               MsgType::Confirmation, mbYesNo, mrYes);
        // The clicks in this test use columns 2, 0 and 4, and each one asks about removal. Here
        // the bird still has a second entry afterwards, so the cells in both sheets stay.
        click(f.DBGrid3, 0, 2);
        EXPECT_EQ(counters(f), (QStringList{"1", "0", "1"}));
        for (const char* table : {"racessheet", "rssheet2"})
            EXPECT_EQ(sheet(table, "race3"), (QStringList{"GB-24-7|1|L", "GB-24-9|X|L"})) << table;

        // Answering No must leave the entry and the counters as they were.
        dialogs->expectMessage("Are you sure you want to remove GB-24-7", mrNo);
        click(f.DBGrid3, 0, 0);
        EXPECT_EQ(counters(f), (QStringList{"1", "0", "1"}));

        dialogs->expectMessage("Are you sure you want to remove GB-24-7", mrYes);
        // This removes the bird's last entry in the race; now race3 and Lost turn NULL for GB-24-7
        // in both sheets.
        click(f.DBGrid3, 0, 4);
        EXPECT_EQ(counters(f), (QStringList{"0", "0", "0"}));
    });
    EXPECT_EQ(loft.count("select count(*) from raceentry"), 0);
    for (const char* table : {"racessheet", "rssheet2"})
        EXPECT_EQ(sheet(table, "race3"), (QStringList{"GB-24-7|<null>|<null>", "GB-24-9|X|L"})) << table;
}

TEST_F(TAddRaceTest, PoolsDialogHasOneBoxPerPoolAndStartsUnticked) {
    for (int i = 0; i < PoolStake::Count; ++i) {
        QCheckBox* box = pools->boxes[i];
        EXPECT_EQ(box->objectName(), PoolStake::Pools[i].box);
        EXPECT_EQ(box->text(), PoolStake::Pools[i].caption);
        // Ticks the boxes first, so that the check after FormShow proves they were cleared and not
        // just never set.
        box->setChecked(true);
    }
    EXPECT_EQ(pools->CheckBox(11)->text(), "$1.50");
    pools->FormShow();
    for (QCheckBox* box : pools->boxes)
        EXPECT_FALSE(box->isChecked());
}

TEST_F(TAddRaceTest, PoolsClickWritesTheTickedStakesAndContinueWithNoneClearsThem) {
    bird("7", "C");
    bird("8", "H");
    play<TAddRace>(addRace, [&](TAddRace& f) {
        click(f.DBGrid1, 0, 0);
        enter(f, "7");
        enter(f, "8");
        // The pools dialog opens from the click further down, so its answer has to be queued
        // first.
        dialogs->expectForm<TracepoolSel>(
            [](TracepoolSel& p) {
                EXPECT_EQ(p.Caption(), "Select Pools");
                EXPECT_EQ(p.Label1->text(), "Select pools for this pigeon");
                p.CheckBox(4)->setChecked(true);  // 5c
                p.CheckBox(10)->setChecked(true); // $20.00
                p.PDJButton1Click();
            },
            mrNone);
        click(f.DBGrid3, rowOf(f.DBGrid3, "Number", "7"), TAddRace::PoolColumn);
        // After the dialog the current cell is back in column 0, while the row's pool column now
        // shows the X.
        EXPECT_EQ(f.DBGrid3->currentIndex().column(), 0);
        EXPECT_EQ(f.DBGrid3->model()->index(rowOf(f.DBGrid3, "Number", "7"), TAddRace::PoolColumn).data(),
                  "X");
    });
    // Stakes are stored in cents under the box's number: box 4 (5c) gives POOL4 = 5 and box 10
    // ($20.00) gives POOL10 = 2000. POOL holds the X that marks a bird with stakes. Unticked pools
    // are empty texts, not NULL, which would read as "<null>".
    EXPECT_EQ(loft.rows("select POOL, POOL1, POOL2, POOL3, POOL4, POOL5, POOL6, POOL7, POOL8, POOL9, POOL10, "
                        "POOL11 from raceentry where ringno='7'"),
              QStringList{"X||||5||||||2000|"});

    // Bird 8 gets stakes directly in the table, so the second showing has something to clear.
    loft.db.ExecSQL("update raceentry set POOL='X', POOL1='50', POOL3='200' where ringno='8'");
    play<TAddRace>(addRace, [&](TAddRace& f) {
        click(f.DBGrid1, 0, 0);
        // The dialog's close box counts as Continue: nothing ticked clears every pool.
        dialogs->expectForm<TracepoolSel>([](TracepoolSel& p) { EXPECT_FALSE(p.CheckBox(1)->isChecked()); },
                                          mrCancel);
        click(f.DBGrid3, rowOf(f.DBGrid3, "Number", "8"), TAddRace::PoolColumn);
    });
    // Twelve empty texts joined by eleven bars: the X in POOL goes together with the stakes.
    EXPECT_EQ(loft.rows("select POOL, POOL1, POOL2, POOL3, POOL4, POOL5, POOL6, POOL7, POOL8, POOL9, POOL10, "
                        "POOL11 from raceentry where ringno='8'"),
              QStringList{"|||||||||||"});
}

TEST_F(TAddRaceTest, GroupFilterListsOnlyRacingBirdsOfTheGroupAndAllIsExact) {
    // One group is named all, to set it against the built-in choice All, and Young has status 0
    // yet is still offered in the list.
    loft.db.ExecSQL("insert into raceteams (team, status) values ('Young', '0'), ('all', '1')");
    bird("1", "C", {{"team", "Young"}});
    bird("2", "C", {{"team", "all"}});
    bird("3", "H");
    // In the group Young but with status 0, so choosing Young must list bird 1 alone.
    bird("4", "H", {{"team", "Young"}, {"status", "0"}});
    play<TAddRace>(addRace, [](TAddRace& f) {
        QStringList items;
        for (int i = 0; i < f.ComboBox1->count(); ++i)
            items << f.ComboBox1->itemText(i);
        EXPECT_EQ(items, (QStringList{"all", "All", "Young"}));
        EXPECT_EQ(f.ComboBox1->currentText(), "All");
        auto choose = [&f](const QString& text) {
            // The match respects case because the list holds both "all" and "All". Setting the
            // index stands for the choice and ComboBox1Exit for leaving the box, after which the
            // birds listed are counted.
            f.ComboBox1->setCurrentIndex(
                f.ComboBox1->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
            f.ComboBox1Exit();
            return f.DBGrid2->model()->rowCount();
        };
        EXPECT_EQ(choose("Young"), 1);
        EXPECT_EQ(choose("all"), 1) << "a group named all is a group";
        // All lists birds 1, 2 and 3, including the one without a group; bird 4 is left out by its
        // status.
        EXPECT_EQ(choose("All"), 3);
    });
}

class TAddRacePrint : public TAddRaceTest {
protected:
    void SetUp() override {
        TAddRaceTest::SetUp();
        // The key is set to 57 by hand so that the program's second word is known beforehand.
        loft.db.ExecSQL("insert into races (xkey, season, racepoint, ssno) values (57, '2024', 'Tours', 4)");
        main->CurrentLoft = "2";
    }
    // Puts an empty file where the window looks for the entry sheet program. Tests that leave this
    // out get the message about the missing package instead of a start.
    void installProgram() {
        const QString exe = Paths::host(TAddRace::EntrySheetProgram);
        QDir().mkpath(QFileInfo(exe).path());
        QFile f(exe);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    void printRace(const QString& racepoint) {
        play<TAddRace>(addRace, [&](TAddRace& f) {
            // Locate moves the race list without a click, so no race is picked; printing has to go
            // by the list's current row.
            f.ADOQuery2->Locate("racepoint", {racepoint}, false);
            f.PrintClick();
        });
    }
};

TEST_F(TAddRacePrint, StartsTheEntrySheetProgramWithItsFourWords) {
    installProgram();
    // The order of the words is esheet, race key, esheetorder and loft: "STD", "57", "0", "2".
    loft.db.ExecSQL("update params set esheet='STD', esheetorder='0'");
    printRace("Tours");
    loft.db.ExecSQL("update params set esheet=NULL");
    printRace("Tours");
    ASSERT_EQ(shell->programs.size(), 2u);
    EXPECT_EQ(shell->programs[0].program, Paths::host("C:\\program files\\Halvik\\Corvane\\corvaneS.exe"));
    EXPECT_EQ(shell->programs[0].arguments, (QStringList{"STD", "57", "0", "2"}));
    // A NULL esheet is passed as an empty first word; if it were dropped, the race key would move
    // into its place.
    EXPECT_EQ(shell->programs[1].arguments, (QStringList{"", "57", "0", "2"}))
        << "an empty code stays a word";
}

TEST_F(TAddRacePrint, MissingProgramIsReportedAndNothingStarts) {
    // The program is not installed here. The window is queued before the message because it comes
    // up first and the message appears from within it.
    dialogs->expectForm<TAddRace>([](TAddRace& f) { f.PrintClick(); }, mrOk);
    dialogs->expectMessage("\r\nYou must install the Corvane Loft Race Entry Sheet Package is missing.",
                           MsgType::Warning, mbOK, mrOk);
    addRace->ShowModal();
    EXPECT_TRUE(shell->programs.empty());
}

TEST_F(TAddRacePrint, PrintLeavesTheRaceTheHeaderShows) {
    installProgram();
    bird("7", "C");
    play<TAddRace>(addRace, [&](TAddRace& f) {
        click(f.DBGrid1, rowOf(f.DBGrid1, "racepoint", "Bourges"), 0);
        // The list now stands on Tours while the header still shows Bourges. Printing takes Tours
        // (57), but the bird entered afterwards must go to the picked race, Bourges.
        f.ADOQuery2->Locate("racepoint", {"Tours"}, false);
        f.PrintClick();
        EXPECT_EQ(f.SelectedRaceKey, race);
        enter(f, "7");
    });
    EXPECT_EQ(shell->programs.at(0).arguments.at(1), "57");
    EXPECT_EQ(loft.rows("select raceno, racepoint from raceentry"),
              QStringList{QString("%1|Bourges").arg(race)});
}

TEST_F(TAddRaceTest, NoBirdIsEnteredWithoutARaceOrFromAnEmptyList) {
    bird("7", "C");
    dialogs->expectForm<TAddRace>(
        [&](TAddRace& f) {
            // No race is picked yet, so this click brings the first of the two messages queued
            // below.
            enter(f, "7");
            // A season step forgets the race picked.
            click(f.DBGrid1, 0, 0);
            f.SpeedButton1Click();
            EXPECT_EQ(f.RacePoint->text(), "");
            EXPECT_EQ(counters(f), (QStringList{"0", "0", "0"}));
            // The season step dropped the race, so a click on a bird brings the second message.
            f.DBGrid2CellClick({});
            f.SpeedButton2Click();
            click(f.DBGrid1, 0, 0);
            // A group without birds gives an empty bird list. A race is picked again by then, so
            // the last click enters nothing and shows no message; none is queued for it.
            f.ComboBox1->addItem("Nobody");
            f.ComboBox1->setCurrentText("Nobody");
            f.ComboBox1Exit();
            f.DBGrid2CellClick({});
        },
        mrOk);
    dialogs->expectMessage("You must select a season and racepoint before you can select birds for the race.",
                           MsgType::Warning, mbOK, mrOk);
    dialogs->expectMessage("You must select a season and racepoint", mrOk);
    addRace->ShowModal();
    EXPECT_EQ(loft.count("select count(*) from raceentry"), 0);
}

TEST_F(TAddRaceTest, RacesWindowReturningReadsTheHeaderRaceAgain) {
    bird("7", "C");
    play<TAddRace>(addRace, [&](TAddRace& f) {
        click(f.DBGrid1, 0, 0);
        // Renames the race and moves its date in the races window, then saves. On return the
        // header must show the stored values, with the race still picked under the same key.
        dialogs->expectForm<TRaces>([](TRaces& r) {
            click(r.DBGrid1, 0, 0);
            r.RacePoint->setText("Orleans");
            r.RaceDate->setText("02/06/2024");
            r.PDJButton3Click();
        });
        f.OutlookButton2Click();
        EXPECT_EQ(f.RacePoint->text(), "Orleans");
        EXPECT_EQ(f.RaceDate->text(), "02/06/2024");
        EXPECT_EQ(f.ADOQuery2->FieldByName("xkey").AsLargeInt(), race) << "the list is on the race";
        // Gives the race an entry, so the count of 0 at the end also shows that deleting the race
        // took its entries along.
        enter(f, "7");

        dialogs->expectForm<TRaces>([](TRaces& r) {
            click(r.DBGrid1, 0, 0);
            r.PDJButton6Click();
        });
        // Comes up inside the races window, when its delete button is pressed, and so is queued
        // after that window.
        dialogs->expectMessage("Are you sure you want to delete Orleans-02/06/2024", mrYes);
        f.OutlookButton2Click();
        EXPECT_EQ(f.RacePoint->text(), "");
        // With its race gone the window is back to no pick, and the next click on a bird must be
        // refused.
        EXPECT_EQ(f.SelectedRaceKey, -1);
        EXPECT_EQ(counters(f), (QStringList{"0", "0", "0"}));
        dialogs->expectMessage("You must select a season and racepoint", mrOk);
        f.DBGrid2CellClick({});
    });
    EXPECT_EQ(loft.count("select count(*) from raceentry"), 0);
}

TEST_F(TAddRaceTest, EntryCopiesFollowTheRaceAfterAnEdit) {
    bird("7", "C");
    play<TAddRace>(addRace, [&](TAddRace& f) {
        click(f.DBGrid1, 0, 0);
        dialogs->expectForm<TRaces>([](TRaces& r) {
            click(r.DBGrid1, 0, 0);
            // Emptied boxes are saved as NULL. The bird entered afterwards must copy those NULLs
            // and not the date and the 512 that the window showed when the race was picked.
            r.RaceDate->clear();
            r.Distance->clear();
            r.PDJButton3Click();
        });
        f.OutlookButton2Click();
        enter(f, "7");
    });
    EXPECT_EQ(loft.rows("select racedate, distance, racepoint from raceentry"),
              QStringList{"<null>|<null>|Bourges"});
}

TEST_F(TAddRaceTest, DeleteWithoutAPickClearsTheEnteredBirdsOfTheCurrentRace) {
    const qint64 later = loft.addRace("2024", "Tours", 4, "2024-07-01");
    // Birds 1 and 2 are in Bourges and bird 3 is in Tours, so only the first two belong to the
    // race that will be deleted.
    for (const auto& [number, r] : {std::pair{"1", race}, {"2", race}, {"3", later}})
        loft.db.ExecSQL("insert into raceentry (prefix, ringyear, ringno, raceno, season) values ('GB', "
                        "'24', ?, ?, '2024')",
                        {number, r});
    sheetRow("GB-24-1", "race3", "1");
    // Bird 3 has a mark in race3 without being entered in Bourges; it must survive the deletion.
    sheetRow("GB-24-3", "race3", "X");
    sheetRow("GB-24-2", "race4", "2");
    play<TAddRace>(addRace, [&](TAddRace& f) {
        click(f.DBGrid1, rowOf(f.DBGrid1, "racepoint", "Tours"), 0);
        // Moves the current row without a click: Tours stays picked, but the deletion asks about
        // Bourges and removes it.
        f.DBGrid1->setCurrentIndex(f.DBGrid1->model()->index(rowOf(f.DBGrid1, "racepoint", "Bourges"), 0));
        dialogs->expectMessage("Are you sure you want to delete Bourges-01/06/2024", MsgType::Confirmation,
                               mbYesNo, mrYes);
        f.Button33Click();
        EXPECT_EQ(f.RacePoint->text(), "");
        EXPECT_EQ(counters(f), (QStringList{"0", "0", "0"}));
        EXPECT_EQ(f.ADOQuery2->RecordCount(), 1);
    });
    EXPECT_EQ(loft.rows("select ringno from raceentry"), QStringList{"3"});
    EXPECT_EQ(loft.count("select count(*) from races"), 1);
    for (const char* table : {"racessheet", "rssheet2"}) {
        // Bird 1 loses its race3 cell and its Lost mark. Bird 2 had no race3 cell but still loses
        // Lost, while its race4 cell stays, as the next check shows.
        EXPECT_EQ(sheet(table, "race3"),
                  (QStringList{"GB-24-1|<null>|<null>", "GB-24-3|X|L", "GB-24-2|<null>|<null>"}))
            << "entered birds only, in the race's column";
        EXPECT_EQ(sheet(table, "race4"),
                  (QStringList{"GB-24-1|<null>|<null>", "GB-24-3|<null>|L", "GB-24-2|2|<null>"}));
    }
}

TEST_F(TAddRaceTest, EmptySeasonOffersTheRacesWindow) {
    play<TAddRace>(addRace, [&](TAddRace& f) {
        // Steps to the next season, which has no races, so a click on the race list and a print
        // both offer to create one.
        f.SpeedButton1Click();
        dialogs->expectMessage(
            "You have not created any races in this season yet. Do you want to create a race now?",
            MsgType::Confirmation, mbYesNo, mrNo);
        // Answering No ends it here: no races window is queued for this click.
        f.DBGrid1CellClick({});
        dialogs->expectMessage("You have not created any races in this season yet", mrYes);
        dialogs->expectForm<TRaces>([](TRaces& r) {
            r.RacePoint->setText("First of 2025");
            r.PDJButton3Click();
        });
        f.PrintClick();
        EXPECT_EQ(f.ADOQuery2->RecordCount(), 0) << "the race was saved in the races window's own season";
    });
    // The print click went to the races windows instead, so no program was started.
    EXPECT_TRUE(shell->programs.empty());
}

} // namespace

namespace {

// The race's date stands inside the header's frame, clear of its line, and reads whole, at every
// screen size.
TEST_F(TAddRaceTest, DateStaysInsideItsFrame) {
    for (const QSize screen : {QSize(640, 480), QSize(1024, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(screen.width());
        dialogs->setScreen(screen.width(), screen.height());
        // The screen size is set before the window is made, so each size needs a window of its
        // own.
        auto f = newForm<TAddRace>(loft.db);
        f->show();
        auto* frame = f->findChild<QFrame*>("Panel1");
        ASSERT_TRUE(frame);
        // geometry() is in the parent's coordinates, so this comparison holds as long as RaceDate
        // sits directly in Panel1. contentsRect() leaves out the frame's line.
        EXPECT_TRUE(frame->contentsRect().contains(f->RaceDate->geometry()))
            << f->RaceDate->geometry().right() << " past " << frame->contentsRect().right();
        const int room = f->RaceDate->width() - 8; // the edit's frame and text margins
        EXPECT_LE(f->RaceDate->fontMetrics().horizontalAdvance("20/12/2006"), room);
        f->hide();
    }
}

} // namespace
