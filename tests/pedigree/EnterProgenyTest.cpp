/*
 * Drives the progeny window through its handlers and widgets, then reads the loft database back to
 * see what was written. Typically a test shows the form, clicks a row of the pairs grid so that
 * PairShown holds that pair's row id, fills in a youngster, queues the dialog answers and only
 * then calls SaveClick or PDJButton6Click, since the dialogs open inside those calls. Save has two
 * paths: with a number in Number1 it asks and inserts birds, without one it writes box and dates
 * to the pair. The parameterised suites repeat one sequence over cursor moves, field choices,
 * existing spreadsheet rows and dates.
 */
#include "BreedingFixture.h"

#include <QFocusEvent>
#include <QTest>

namespace {

const QString NoPair = QStringLiteral("You must select a pair of pigeons before their progeny can be saved!");

} // namespace

// FormShow fills the pairs grid but leaves the choice to the flyer: Edit1 is empty, PairShown is
// unset and the youngsters' query stays closed until a row is clicked.
TEST_F(BreedingTest, ShowingListsTheSeasonWithoutChoosingAPair) {
    progeny->FormShow();
    EXPECT_EQ(progeny->season->text(), "2026");
    EXPECT_EQ(progeny->ADOQuery2->RecordCount(), 4);
    EXPECT_EQ(progeny->Edit1->text(), "");
    EXPECT_FALSE(progeny->PairShown());
    EXPECT_FALSE(progeny->ADOQuery5->Active());
    EXPECT_EQ(progeny->Status1->currentText(), "RACING");
    EXPECT_EQ(progeny->Sex1->currentIndex(), -1);
    // A second showing gives the same lists, without repeats.
    const QStringList colours = rows("SELECT COLOR FROM COLOR");
    progeny->FormShow();
    // The expected colours were read before the second FormShow, so a list that was appended to
    // instead of refilled would come out longer than the table and fail here.
    EXPECT_EQ(BirdWidgets::items(progeny->Color1), colours);
    EXPECT_EQ(BirdWidgets::items(progeny->color2), colours);
    EXPECT_EQ(BirdWidgets::items(progeny->Strain), QStringList({"JANSSEN", "WOODS"}));

    // Save before any pair was shown warns and writes nothing.
    const QStringList before = dump();
    typeYoungster1("NSW", "26", "1");
    // The warning has to be queued before SaveClick, which raises it while running. Comparing
    // whole dumps afterwards covers the tables a save could touch, not just the birds.
    dialogs->expectMessage(NoPair, MsgType::Warning, mbOK, mrOk);
    progeny->SaveClick();
    EXPECT_EQ(dump(), before);
}

TEST_F(BreedingTest, ClickShowsThePairItsBoxDatesAndYoungsters) {
    // The dates go into the table before FormShow so that the form's query already sees them. Box
    // 2 is the pair listed at row 1, the row clicked below.
    loft.db.ExecSQL("UPDATE PAIRS SET layed = '01/05/2026', hatched = '21/05/2026' WHERE boxno = '2'");
    progeny->FormShow();
    clickPair(1);
    EXPECT_EQ(progeny->Edit1->text(), "NSW-24-1  --  NSW-24-2");
    EXPECT_EQ(progeny->boxno->text(), "2");
    EXPECT_EQ(progeny->Layed->text(), "01/05/2026");
    EXPECT_EQ(progeny->Hatched->text(), "21/05/2026");
    // The pair's one youngster is NSW-25-100, a ring the duplicate test relies on being taken.
    ASSERT_EQ(progeny->ADOQuery5->RecordCount(), 1);
    EXPECT_EQ(progeny->ADOQuery5->FieldByName("number").AsString(), "100");
    EXPECT_EQ(progeny->DBGrid2->model()->headerData(5, Qt::Horizontal).toString(), "Status");
}

// Whatever moves the grid's cursor after a pair was shown, Save writes the youngster of the pair
// shown and the grid comes back to that pair's row.
struct CursorMover {
    const char* name;
    // Receives the fixture as well as the form, because a mover may need to type a youngster or
    // queue a dialog. It must leave the cursor off the shown pair's row.
    std::function<void(BreedingTest&, TEnterProgeny&)> move;
};

class CursorMoverTest : public BreedingTest, public ::testing::WithParamInterface<CursorMover> {};

// Runs once for each mover. The youngster's parents must come from PairShown and not from the
// record the query's cursor is on, which by now is a different pair.
TEST_P(CursorMoverTest, SaveActsOnThePairShown) {
    progeny->FormShow();
    clickPair(1); // NSW-24-1 x NSW-24-2
    GetParam().move(*this, *progeny);
    // Guards the test itself. RecNo counts from 1, so the clicked row 1 is record 2; a mover that
    // left the cursor there would let a save based on the cursor pass unnoticed.
    EXPECT_NE(progeny->ADOQuery2->RecNo(), 2) << "the mover did not move the cursor";

    typeYoungster1("NSW", "26", "7");
    expectSaveQuestion(mrYes);
    progeny->SaveClick();
    EXPECT_EQ(birdColumns("NSW-26-7", "sire, dam"), "NSW-24-1|NSW-24-2");
    // Grid rows count from 0 and RecNo from 1, hence the minus one. The row is not compared with a
    // fixed 1 because the requery mover puts a new pair on top, which pushes the shown pair from
    // row 1 to row 2.
    EXPECT_EQ(pairsGridRow(), progeny->ADOQuery2->RecNo() - 1);
    // Row ids settle which pair is current even when two rows carry the same rings.
    EXPECT_EQ(progeny->ADOQuery2->RowId(), progeny->PairShown()->rowId);
    EXPECT_EQ(progeny->Edit1->text(), "NSW-24-1  --  NSW-24-2");
}

// The same movers against deletion, where following the cursor would remove the wrong pair.
TEST_P(CursorMoverTest, DeleteActsOnThePairShown) {
    progeny->FormShow();
    clickPair(1);
    GetParam().move(*this, *progeny);
    dialogs->expectMessage("Are you sure you want to delete this pair?", MsgType::Information, mbYesNo,
                           mrYes);
    progeny->PDJButton6Click();
    EXPECT_EQ(rows("select count(*) from pairs where cock = 'NSW-24-1'"), QStringList({"0"}));
    // The three survivors are the one pair in box 1 and the two equal pairs in box 3.
    EXPECT_EQ(rows("select count(*) from pairs where boxno in ('1', '3')"), QStringList({"3"}));
}

INSTANTIATE_TEST_SUITE_P(
    Movers, CursorMoverTest,
    ::testing::Values(CursorMover{"ArrowKeys",
                                  [](BreedingTest&, TEnterProgeny& f) {
                                      // Two steps down from row 1 end on row 3, the last of the
                                      // four pairs.
                                      QTest::keyClick(f.DBGrid1, Qt::Key_Down);
                                      QTest::keyClick(f.DBGrid1, Qt::Key_Down);
                                  }},
                      CursorMover{"NoToTheSaveQuestion",
                                  [](BreedingTest& t, TEnterProgeny& f) {
                                      // Moves the cursor to row 3 first, so that answering No also
                                      // has to bring it back to the pair shown.
                                      f.DBGrid1->setCurrentIndex(f.DBGrid1->model()->index(3, 0));
                                      t.typeYoungster1("NSW", "26", "8");
                                      t.expectSaveQuestion(mrNo);
                                      f.SaveClick();
                                      // No writes nothing and the grid is back on the pair shown; move away
                                      // again.
                                      EXPECT_EQ(t.birdColumns("NSW-26-8", "number"), "<none>");
                                      // Row 0 is record 1. Without this second move the cursor
                                      // would be back on record 2 and the guard in the tests would
                                      // fail.
                                      f.DBGrid1->setCurrentIndex(f.DBGrid1->model()->index(0, 0));
                                  }},
                      CursorMover{"RequeryAfterANewMating",
                                  [](BreedingTest& t, TEnterProgeny& f) {
                                      // The handler is queued before OutlookButton6Click because
                                      // it runs while the matings window is open inside that
                                      // click. It adds the pair and the pairs are read again once
                                      // the window closes.
                                      t.dialogs->expectForm<TEnterMatings>([](TEnterMatings& m) {
                                          m.Edit1->setText("NSW-24-30");
                                          m.Edit2->setText("NSW-24-2");
                                          m.boxno->setText("0");
                                          m.OutlookButton1Click();
                                      });
                                      f.OutlookButton6Click();
                                      // The new pair (box "0") is listed first; the grid follows the pair
                                      // shown.
                                      EXPECT_EQ(f.ADOQuery2->RecordCount(), 5);
                                      f.DBGrid1->setCurrentIndex(f.DBGrid1->model()->index(0, 0));
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// Finding the row again by a partial ring match would stop at row 0, since NSW-24-12 starts with
// NSW-24-1. Row 1 is the right answer on both save paths.
TEST_F(BreedingTest, SaveReturnsToThePairNotTheFirstWhoseRingsBeginAlike) {
    progeny->FormShow();
    clickPair(1); // NSW-24-1: row 0's cock NSW-24-12 begins with it
    typeYoungster1("NSW", "26", "9");
    expectSaveQuestion(mrYes);
    progeny->SaveClick();
    EXPECT_EQ(pairsGridRow(), 1);
    // The dates-only path comes back the same way.
    progeny->boxno->setText("2B");
    // The first save emptied Number1, so this one takes the path that only updates the pair. That
    // path asks nothing, which is why no question is queued.
    progeny->SaveClick();
    EXPECT_EQ(pairsGridRow(), 1);
}

// The columns a youngster is saved with, by what the flyer chose.
struct YoungsterCase {
    const char* name;
    // Runs after the pair is clicked and the ring typed, so it overrides the defaults that
    // FormShow set.
    std::function<void(TEnterProgeny&)> choose;
    // A comma-separated select list; its order has to match the values in expected.
    const char* columns;  // of BIRDS
    const char* expected; // joined by "|"
};

class YoungsterColumnsTest : public BreedingTest, public ::testing::WithParamInterface<YoungsterCase> {};

// One youngster per case, always NSW-26-21 of the pair NSW-24-1 and NSW-24-2, so a case differs
// only in the fields its choose function touches. Status is stored as the item's index, except
// that item 6 is stored as 12, and a sex left unchosen is stored as U.
TEST_P(YoungsterColumnsTest, SavedAsChosen) {
    progeny->FormShow();
    clickPair(1);
    typeYoungster1("NSW", "26", "21");
    GetParam().choose(*progeny);
    expectSaveQuestion(mrYes);
    progeny->SaveClick();
    EXPECT_EQ(birdColumns("NSW-26-21", GetParam().columns), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, YoungsterColumnsTest,
    ::testing::Values(YoungsterCase{"UnallocatedIsTwelve",
                                    [](TEnterProgeny& f) { f.Status1->setCurrentIndex(6); }, "status", "12"},
                      YoungsterCase{"EveryOtherItemItsPlace",
                                    [](TEnterProgeny& f) { f.Status1->setCurrentIndex(5); }, "status", "5"},
                      YoungsterCase{"NoSexIsU", [](TEnterProgeny&) {}, "sex, status", "U|1"},
                      YoungsterCase{"Hen", [](TEnterProgeny& f) { f.Sex1->setCurrentIndex(1); }, "sex", "H"},
                      YoungsterCase{"BreederIsTheFlyerAndParentsThePair", [](TEnterProgeny&) {},
                                    "breeder, sire, dam", "J SMITH|NSW-24-1|NSW-24-2"},
                      YoungsterCase{"TypedColourStrainDatesAndNotes",
                                    [](TEnterProgeny& f) {
                                        f.Color1->setEditText("MEALY");
                                        f.Strain->setEditText("NEW STRAIN");
                                        f.Layed->setText("01/10/2026");
                                        f.Hatched->setText("21/10/2026");
                                        // Quotes, a semicolon and a double dash all mean something
                                        // in SQL, so the note survives unchanged only if it
                                        // reaches the database as a value and not as part of the
                                        // statement.
                                        f.Notes->setText("a \"quoted\" note; --");
                                    },
                                    "color, strain, Layed, Hatched, notes",
                                    "MEALY|NEW STRAIN|01/10/2026|21/10/2026|a \"quoted\" note; --"},
                      YoungsterCase{"RingNumberAsWholeNumber", [](TEnterProgeny&) {},
                                    "ringnoNum, lostfrom, picture1", "21|<null>|<null>"}),
    [](const auto& info) { return std::string(info.param.name); });

// ringnoNum is filled only when the number can be held as an integer; otherwise it stays null and
// the bird is still saved under its ring.
TEST_F(BreedingTest, RingThatIsNoWholeNumberSavesWithoutRingnoNum) {
    progeny->FormShow();
    clickPair(1);
    typeYoungster1("NSW", "26", "7A");
    // All digits, but 99999999999 is beyond a 32-bit integer, so it counts as no whole number just
    // like 7A. The quote in the prefix must also come through as typed.
    typeYoungster2("GB\"26", "26", "99999999999");
    expectSaveQuestion(mrYes);
    progeny->SaveClick();
    EXPECT_EQ(birdColumns("NSW-26-7A", "ringnoNum"), "<null>");
    EXPECT_EQ(birdColumns("GB\"26-26-99999999999", "ringnoNum"), "<null>");
}

// Sex, status and colour belong to one youngster, while the laid and hatched dates are shared by
// both. Youngster 1 is given sex item 0 and status item 2 here so that a mix-up would show in
// youngster 2.
TEST_F(BreedingTest, AfterSaveTheFieldsAreReadyForTheNextYoungsters) {
    progeny->FormShow();
    clickPair(1);
    typeYoungster1("NSW", "26", "31");
    typeYoungster2("NSW", "26", "32");
    progeny->Sex1->setCurrentIndex(0);
    progeny->Status1->setCurrentIndex(2);
    progeny->Color1->setCurrentIndex(1);
    progeny->Layed->setText("01/10/2026");
    expectSaveQuestion(mrYes);
    progeny->SaveClick();
    EXPECT_EQ(birdColumns("NSW-26-32", "sex, status"), "U|1");  // its own fields
    EXPECT_EQ(birdColumns("NSW-26-32", "Layed"), "01/10/2026"); // the shared ones
    // One youngster bred earlier plus the two just saved, so the list was read again after the
    // save.
    EXPECT_EQ(progeny->ADOQuery5->RecordCount(), 3);
    EXPECT_EQ(progeny->Number1->text(), "");
    EXPECT_EQ(progeny->number2->text(), "");
    EXPECT_EQ(progeny->Layed->text(), "");
    // Prefix and year stay because the next ring usually differs only in its number. With Number1
    // empty, pressing Save again would only update the pair.
    EXPECT_EQ(progeny->Prefix1->text(), "NSW");
    EXPECT_EQ(progeny->ringyear2->text(), "26");
    EXPECT_EQ(progeny->Status1->currentText(), "RACING");
    EXPECT_EQ(progeny->Sex1->currentIndex(), -1);
    EXPECT_EQ(progeny->Color1->currentText(), "");
}

// The spreadsheet rows a racing youngster gets, by the rows its ring already has.
struct SheetCase {
    const char* name;
    // Index into Status1: 1 is racing, 2 is stock.
    int statusItem;
    QStringList existing; // statements run before the save
    // The rows expected afterwards for the ring in each table, in order of insertion, including
    // those that existed before.
    QStringList racessheet, rssheet2;
};

class SheetRowsTest : public BreedingTest, public ::testing::WithParamInterface<SheetCase> {};

// The cases show the rule for a racing bird: racessheet gets a row unless the ring has one for
// this season. Only when that row is added is rssheet2 considered, and it gets one unless the ring
// is there already, whatever the season. Stock birds get neither.
TEST_P(SheetRowsTest, RowsByTheRule) {
    // The earlier rows must be in place before the save, as it decides by looking them up.
    for (const QString& sql : GetParam().existing)
        loft.db.ExecSQL(sql);
    progeny->FormShow();
    clickPair(1);
    typeYoungster1("NSW", "26", "5");
    progeny->Status1->setCurrentIndex(GetParam().statusItem);
    progeny->Sex1->setCurrentIndex(0);
    progeny->Color1->setCurrentIndex(0);
    expectSaveQuestion(mrYes);
    progeny->SaveClick();
    const char* cols = "season, color, sex, sire, dam, Lost";
    EXPECT_EQ(
        rows(QStringLiteral("select %1 from racessheet where bird = 'NSW-26-5' order by rowid").arg(cols)),
        GetParam().racessheet);
    EXPECT_EQ(
        rows(QStringLiteral("select %1 from rssheet2 where bird = 'NSW-26-5' order by rowid").arg(cols)),
        GetParam().rssheet2);
}

// Follows the column order of cols in the test: season, colour item 0, sex item 0, sire, dam, and
// Lost left null.
const QString NewRow = "2026|BB|C|NSW-24-1|NSW-24-2|<null>";

INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetRowsTest,
    ::testing::Values(SheetCase{"RacingWithoutRows", 1, {}, {NewRow}, {NewRow}},
                      SheetCase{"RacingWithARowThisSeason",
                                1,
                                {"insert into racessheet (bird, season) values ('NSW-26-5', '2026')"},
                                {"2026|<null>|<null>|<null>|<null>|<null>"},
                                {}},
                      SheetCase{"RacingWithARowOfAnotherSeason",
                                1,
                                {"insert into racessheet (bird, season) values ('NSW-26-5', '2025')"},
                                {"2025|<null>|<null>|<null>|<null>|<null>", NewRow},
                                {NewRow}},
                      SheetCase{"RacingWithAnArrivalRowOfAnotherSeason",
                                1,
                                {"insert into rssheet2 (bird, season) values ('NSW-26-5', '2024')"},
                                {NewRow},
                                {"2024|<null>|<null>|<null>|<null>|<null>"}},
                      SheetCase{"Stock", 2, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty Number1 decides the path even if youngster 2 has a number. The update goes by row id,
// because the two pairs in box 3 have the same rings and matching on rings would change both.
TEST_F(BreedingTest, EmptyNumberWritesThePairShownDatesAndBoxOnly) {
    progeny->FormShow();
    clickPair(2); // the first of the two equal pairs
    progeny->boxno->setText("3\"A");
    progeny->Layed->setText("02/03/2026");
    // A cleared date is written as an empty string, not as null: rows would print null as <null>,
    // while the expected text ends in a bare separator.
    progeny->Hatched->clear();
    typeYoungster2("NSW", "26", "77"); // not looked at on this path
    progeny->SaveClick();              // no question
    // The save keeps PairShown, so its row id can still be read here to tell the pair from its
    // twin.
    const qint64 shown = progeny->PairShown()->rowId;
    EXPECT_EQ(rows("select boxno, layed, hatched from pairs where rowid = ?", {shown}),
              QStringList({"3\"A|02/03/2026|"}));
    // Its twin keeps its values.
    EXPECT_EQ(
        rows("select boxno, layed, hatched from pairs where cock = 'NSW-24-30' and rowid <> ?", {shown}),
        QStringList({"3||"}));
    EXPECT_EQ(birdColumns("NSW-26-77", "number"), "<none>");
    EXPECT_EQ(progeny->ADOQuery2->RowId(), progeny->PairShown()->rowId);
}

// A ring may clash with a bird in the loft or with the other youngster of the same save. In either
// case neither youngster is written, even when only the second ring is at fault.
TEST_F(BreedingTest, DuplicateRingsAreRefusedAndNothingIsWritten) {
    progeny->FormShow();
    clickPair(1);
    const QStringList before = dump();

    typeYoungster1("NSW", "26", "40");
    typeYoungster2("NSW", "25", "100"); // held by the youngster already bred
    // The refusal follows the Yes to the save question, so both dialogs are queued.
    expectSaveQuestion(mrYes);
    dialogs->expectMessage("Another bird already has the ring NSW-25-100", MsgType::Warning, mbOK, mrOk);
    progeny->SaveClick();
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(progeny->Number1->text(), "40"); // kept to be corrected

    // Number1 still holds 40 from the refused save, so changing youngster 2 alone is enough to
    // make the two rings equal.
    typeYoungster2("NSW", "26", "40"); // repeats youngster 1
    expectSaveQuestion(mrYes);
    dialogs->expectMessage("Another bird already has the ring NSW-26-40", MsgType::Warning, mbOK, mrOk);
    progeny->SaveClick();
    EXPECT_EQ(dump(), before);
}

// The trigger fires on the second youngster's arrival row, by which time the first may already
// have been inserted. Nothing of either may remain, so the whole save has to be undone as one
// unit. Both youngsters keep the default status RACING, without which no spreadsheet row would be
// tried and the trigger would not fire.
TEST_F(BreedingTest, FailureInTheSecondYoungsterLeavesEveryTableAsItWas) {
    loft.db.ExecSQL("CREATE TRIGGER fail_second BEFORE INSERT ON rssheet2 WHEN NEW.bird = 'NSW-26-52' "
                    "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    progeny->FormShow();
    clickPair(1);
    const QStringList before = dump();
    typeYoungster1("NSW", "26", "51");
    typeYoungster2("NSW", "26", "52");
    expectSaveQuestion(mrYes);
    dialogs->expectMessage("disk full", MsgType::Error, mbOK, mrOk);
    // guarded returns false because the database error leaves SaveClick, and the error is then
    // shown as the queued message. The typed number stays for another try.
    EXPECT_FALSE(guarded([&] { progeny->SaveClick(); }));
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(progeny->Number1->text(), "51");
}

struct HatchCase {
    const char* name;
    QString laid, hatched, expected;
    const char* error; // the message shown, or nullptr
};

class HatchTest : public BreedingTest, public ::testing::WithParamInterface<HatchCase> {};

// Calls the handler directly without showing the form, as the result depends only on the two date
// fields. For example, 20/12/2026 has 11 days left in December, and the remaining 9 give
// 09/01/2027. A hatched date already entered is kept, and an empty laid date gives nothing.
TEST_P(HatchTest, TwentyDaysAfterLaid) {
    progeny->Layed->setText(GetParam().laid);
    progeny->Hatched->setText(GetParam().hatched);
    if (GetParam().error)
        dialogs->expectMessage(GetParam().error, MsgType::Error, mbOK, mrOk);
    // The result of guarded is ignored because the cases with and without an error share this
    // line; the queued message tells them apart.
    guarded([&] { progeny->HatchedEnter(); });
    EXPECT_EQ(progeny->Hatched->text(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, HatchTest,
    ::testing::Values(HatchCase{"WithinTheMonth", "01/10/2026", "", "21/10/2026", nullptr},
                      HatchCase{"AcrossTheYear", "20/12/2026", "", "09/01/2027", nullptr},
                      HatchCase{"HatchedFilled", "01/10/2026", "05/10/2026", "05/10/2026", nullptr},
                      HatchCase{"LaidEmpty", "", "", "", nullptr},
                      HatchCase{"NoSuchDay", "31/02/2026", "", "", "'31/02/2026' is not a valid date"}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers the link between the widget and the handler that the cases above bypass. The focus event
// is sent straight to the field, so the test does not depend on a window really being active.
TEST_F(BreedingTest, HatchDateComesWhenHatchedTakesTheFocus) {
    progeny->Layed->setText("20/12/2026");
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(progeny->Hatched, &in);
    EXPECT_EQ(progeny->Hatched->text(), "09/01/2027");
}

// Edit1 and boxno keep showing the old pair, so only PairShown tells that there is nothing to act
// on. Code that took the pair from the visible text would write to a pair of another season.
TEST_F(BreedingTest, SeasonWithoutPairsLeavesNothingToActOn) {
    progeny->FormShow();
    clickPair(1);
    progeny->SpeedButton1Click(); // 2027: no pairs
    EXPECT_EQ(progeny->season->text(), "2027");
    EXPECT_EQ(progeny->ADOQuery2->RecordCount(), 0);
    EXPECT_FALSE(progeny->ADOQuery5->Active());
    EXPECT_EQ(progeny->Edit1->text(), "NSW-24-1  --  NSW-24-2"); // the display keeps it
    EXPECT_EQ(progeny->boxno->text(), "2");
    EXPECT_FALSE(progeny->PairShown());

    const QStringList before = dump();
    typeYoungster1("NSW", "26", "60");
    // One message for two clicks: Save warns, while deleting without a pair returns silently.
    dialogs->expectMessage(NoPair, MsgType::Warning, mbOK, mrOk);
    progeny->SaveClick();
    progeny->PDJButton6Click(); // no question: nothing to delete
    EXPECT_EQ(dump(), before);

    // Back to a season with pairs: its first pair is shown, the youngsters in ring order.
    progeny->SpeedButton2Click();
    // Changing the season selects row 0, unlike FormShow, which selects nothing. The pair clicked
    // before, NSW-24-1 with NSW-24-2, is not restored.
    EXPECT_EQ(progeny->Edit1->text(), "NSW-24-12  --  NSW-24-2");
    EXPECT_EQ(progeny->boxno->text(), "1");
    EXPECT_TRUE(progeny->ADOQuery5->SQL().endsWith("order by prefix,ringyear,number"));
}

TEST_F(BreedingTest, DeleteTakesBothRowsOfAPairAndKeepsTheYoungsters) {
    // A youngster of the pair about to go, added so that the test can prove deletion leaves BIRDS
    // alone.
    loft.addBird("NSW", "26", "70", {{"sire", "NSW-24-30"}, {"dam", "NSW-24-3"}});
    progeny->FormShow();
    // Row 3 is the second of the two equal pairs. Answering Yes removes row 2 as well, so deletion
    // goes by the pair and not by the single row id that the dates-only save uses.
    clickPair(3);
    dialogs->expectMessage("Are you sure you want to delete this pair?", MsgType::Information, mbYesNo, mrNo);
    progeny->PDJButton6Click();
    EXPECT_EQ(progeny->ADOQuery2->RecordCount(), 4);
    dialogs->expectMessage("Are you sure you want to delete this pair?", MsgType::Information, mbYesNo,
                           mrYes);
    progeny->PDJButton6Click();
    EXPECT_EQ(rows("select boxno from pairs where season = '2026' order by boxno"), QStringList({"1", "2"}));
    // The pair of the other season must survive.
    EXPECT_EQ(rows("select count(*) from pairs where season = '2025'"), QStringList({"1"}));
    EXPECT_EQ(birdColumns("NSW-26-70", "number"), "70");
    // The first remaining pair is shown.
    EXPECT_EQ(progeny->Edit1->text(), "NSW-24-12  --  NSW-24-2");
}

TEST_F(BreedingTest, AddNewMatingRequeriesUnlessCancelled) {
    progeny->FormShow();
    // OKButtonClick is the way out that counts as cancelling: it leaves MatingCancelled true.
    dialogs->expectForm<TEnterMatings>([](TEnterMatings& m) { m.OKButtonClick(); });
    progeny->OutlookButton6Click();
    EXPECT_TRUE(progeny->MatingCancelled);
    // Closed by its close box: not cancelled, the pairs are read again.
    loft.db.ExecSQL("INSERT INTO PAIRS (season, boxno, COCK, HEN) VALUES ('2026', '8', 'A-1-1', 'B-1-1')");
    // The row in box 8 was inserted behind the form's back, so the count can rise from 4 to 5 only
    // if the pairs are read again. MatingCancelled must also be reset, or the earlier cancel would
    // still hold.
    dialogs->expectForm<TEnterMatings>([](TEnterMatings& m) { m.Close(); });
    progeny->OutlookButton6Click();
    EXPECT_FALSE(progeny->MatingCancelled);
    EXPECT_EQ(progeny->ADOQuery2->RecordCount(), 5);
}
