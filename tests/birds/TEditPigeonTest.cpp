/*
 * Runs a TEditPigeon window against a loft database and checks both what the window shows and what
 * reaches the tables. The usual path is to seed birds, open the window through showRegister, fill
 * fields or call handlers, and then read values back with birdValue, sheetRows, count or a
 * before-and-after dump. Replies to dialogs are queued before the handler that raises them runs,
 * in the order they will appear. The list position (Query1) and the loaded record (the edit
 * fields) are separate state, and many checks here depend on telling them apart. EditMode reads 2
 * once a listed bird is loaded and 1 when the window holds a new or emptied entry.
 */
#include "RegisterFixture.h"

#include "BirdPicture.h"
#include "BirdWidgets.h"
#include "Query.h"
#include "Regional.h"
#include "TEditAlign.h"
#include "TPDJButton.h"
#include "TRadioGroup.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

// Reads the row Query1 stands on, not the edit fields, so it shows where the list is even when the
// fields hold another bird. A bird B of year 20 and number 2 gives "B-20-2".
QString currentRing(TEditPigeon& f) {
    return f.Query1->FieldByName("prefix").AsString() + "-" + f.Query1->FieldByName("ringyear").AsString() +
           "-" + f.Query1->FieldByName("number").AsString();
}

// ---- a save writes the bird it loaded, whatever moved the list since ----

struct Mover {
    // Becomes the suffix of the generated test name, so it must be unique and made of plain
    // letters and digits.
    const char* name;
    // Gets the dialogs as well as the form because some movers must queue a reply before they act.
    std::function<void(TEditPigeon&, ScriptedDialogs&)> move;
};

class SaveAfterCursorMove : public RegisterTest, public ::testing::WithParamInterface<Mover> {};

// Loads B, changes its status, lets the mover shift the list away, then saves. The write has to go
// to the bird that was loaded, not to the row the list has since reached.
TEST_P(SaveAfterCursorMove, ChangesOnlyTheLoadedBird) {
    const qint64 a = loft.addBird("A", "20", "1", {{"status", "1"}, {"sex", "C"}});
    const qint64 b = loft.addBird("B", "20", "2", {{"status", "1"}, {"sex", "C"}});
    const qint64 c = loft.addBird("C", "20", "3", {{"status", "1"}, {"sex", "H"}});
    // Sections count from 0, so this takes the second line of the dump. It is compared again after
    // the save.
    const QString before_a = loft.dump().section("\n", 1, 1);
    showRegister([&](TEditPigeon& f) {
        find(f, "B", "20", "2");
        ASSERT_EQ(f.Prefix->text(), "B");
        f.Status->setCurrentIndex(0);
        GetParam().move(f, *dialogs);
        // Without this guard a mover that did nothing would let the test pass for the wrong
        // reason. A failed ASSERT leaves just this lambda, so the checks after showRegister still
        // run.
        ASSERT_NE(currentRing(f), "B-20-2") << "the mover left the list where it was";
        dialogs->expectMessage("Save this entry?", MsgType::Information, mbYesNo, mrYes);
        f.NotesExit();
    });
    EXPECT_EQ(loft.birdValue(b, "status").toString(), "0");
    // Index 0 also fills lostfrom with a default text, whose leading space is part of the stored
    // value.
    EXPECT_EQ(loft.birdValue(b, "lostfrom").toString(), " Lost Toss");
    EXPECT_EQ(loft.dump().section("\n", 1, 1), before_a);
    EXPECT_EQ(loft.birdValue(a, "prefix").toString(), "A");
    EXPECT_EQ(loft.birdValue(c, "status").toString(), "1");
    // Still three birds: the save updated B's row instead of inserting a new one.
    EXPECT_EQ(loft.count("select count(*) from birds"), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaveAfterCursorMove,
    ::testing::Values(
        Mover{"FindPrefix",
              [](TEditPigeon& f, ScriptedDialogs&) {
                  f.Edit2->setText("C");
                  f.Edit2Exit();
              }},
        Mover{"FindYear",
              [](TEditPigeon& f, ScriptedDialogs&) {
                  f.Edit2->setText("A");
                  // Just the first digit of the year 20 is typed. The row reached merely has to
                  // differ from B-20-2.
                  f.Edit3->setText("2");
                  f.Edit3Exit();
              }},
        Mover{"Apply", [](TEditPigeon& f, ScriptedDialogs&) { f.PDJButton8Click(); }},
        Mover{"SexClick", [](TEditPigeon& f, ScriptedDialogs&) { f.RadioGroup1->button(2)->click(); }},
        Mover{"More",
              [](TEditPigeon& f, ScriptedDialogs& d) {
                  // The reply must be queued before PDJButton9Click, which opens the filter form.
                  d.expectForm<Tfilter>([](Tfilter& t) { t.PDJButton1Click(); });
                  f.PDJButton9Click();
              }},
        Mover{"ArrowKey", [](TEditPigeon& f, ScriptedDialogs&) { QTest::keyClick(f.dbGrid1, Qt::Key_Down); }},
        Mover{"NoToTheSaveQuestion",
              [](TEditPigeon& f, ScriptedDialogs& d) {
                  // Answers No to a first save, which moves the list. The test body then queues a
                  // Yes and saves again, so the status chosen earlier must have survived the No.
                  d.expectMessage("Save this entry?", mrNo);
                  f.NotesExit();
              }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- saving through the window ----

TEST_F(RegisterTest, NewRacingBirdAsksTheSeasonOnceAndChecksIt) {
    // The clock is pinned to 2024 while the accepted answer is 2023, so the sheet rows below show
    // that the typed season wins over the current year.
    Clock::setNow(QDateTime(QDate(2024, 5, 1), QTime(12, 0)));
    showRegister([&](TEditPigeon& f) {
        f.OutlookButton2Click();
        // The double quote in the prefix and the apostrophe in the breeder check that such
        // characters reach the tables unchanged.
        f.Prefix->setText("GB\"24");
        f.RingYear->setText("24");
        f.RingNo->setText("101");
        f.Status->setCurrentIndex(1);
        f.Sex->setCurrentIndex(1);
        f.breeder->setText("O'Neill");
        // "20x5" is not a number from 1900 to 2100, so the warning appears and the question comes
        // again. The accepted 2023 then serves both sheets without a second question.
        dialogs->expectMessage("\r\nSave this entry? ", MsgType::Information, mbYesNo, mrYes)
            .expectInput("Enter a four digit season:", "20x5")
            .expectMessage("Season must be between 1900 and 2100", MsgType::Warning, mbOK, mrOk)
            .expectInput("Enter a four digit season:", "2023");
        f.NotesExit();
        // After a new bird is saved the window is ready for the next one: mode 1 and empty fields,
        // while the list stands on the bird just added.
        EXPECT_EQ(f.EditMode, 1);
        EXPECT_EQ(f.Prefix->text(), "");
        EXPECT_EQ(f.Edit1->text(), "1");
        EXPECT_EQ(currentRing(f), "GB\"24-24-101");
    });
    // The pinned time is set through a static call and would outlast this test if it were not
    // reset.
    Clock::setNow({});
    EXPECT_EQ(dialogs->shown()[2].caption, "Which season should this pigeon be added to.");
    // A sheet row reads season first and sex last. Sex index 1 was chosen above, hence the H.
    EXPECT_EQ(loft.sheetRows("racessheet", "GB\"24-24-101"), QStringList{"2023|<null>||H"});
    EXPECT_EQ(loft.sheetRows("rssheet2", "GB\"24-24-101"), QStringList{"2023|<null>||H"});
    // Binary collation makes the comparison case-sensitive, so a breeder stored as "O'NEILL" would
    // not count.
    EXPECT_EQ(loft.count("select count(*) from birds where breeder = ? collate binary", {"O'Neill"}), 1);
}

// Cancelling the season question does not cancel the save. The bird still gets its sheet row with
// season 2025, which matches both the pinned clock and ring year 25. The sex was left alone and is
// stored as U.
TEST_F(RegisterTest, CancelledSeasonGivesTheDefault) {
    Clock::setNow(QDateTime(QDate(2025, 5, 1), QTime(12, 0)));
    showRegister([&](TEditPigeon& f) {
        f.Prefix->setText("NL");
        f.RingYear->setText("25");
        f.RingNo->setText("9");
        f.Status->setCurrentIndex(1);
        dialogs->expectMessage("Save this entry?", mrYes).expectInputCancel("Enter a four digit season:");
        f.NotesExit();
    });
    Clock::setNow({});
    EXPECT_EQ(loft.sheetRows("racessheet", "NL-25-9"), QStringList{"2025|<null>||U"});
}

TEST_F(RegisterTest, EditedRacingBirdWithoutAnArrivalRowIsAskedOnce) {
    loft.addBird("NL", "21", "5", {{"status", "1"}, {"sex", "H"}});
    // Seeds a row in racessheet but none in rssheet2, so one sheet still lacks a season when the
    // bird is saved.
    loft.addSheetRow("racessheet", "NL-21-5", "2021");
    showRegister([&](TEditPigeon& f) {
        find(f, "NL", "21", "5");
        dialogs->expectMessage("Save this entry?", mrYes).expectInput("Enter a four digit season:", "2022");
        f.NotesExit();
        // Both sheets hold a row now: the next save asks nothing.
        find(f, "NL", "21", "5");
        dialogs->expectMessage("Save this entry?", mrYes);
        f.NotesExit();
    });
    // The answer 2022 fills just the sheet that had no row; the existing 2021 is not overwritten.
    EXPECT_EQ(loft.sheetRows("racessheet", "NL-21-5"), QStringList{"2021|<null>||H"});
    EXPECT_EQ(loft.sheetRows("rssheet2", "NL-21-5"), QStringList{"2022|<null>||H"});
}

// Status index 2 writes no race sheet row, so no season is asked. A prefix alone is enough to
// save, and an unchosen sex is stored as U.
TEST_F(RegisterTest, StockBirdAsksNothingMore) {
    showRegister([&](TEditPigeon& f) {
        f.Prefix->setText("NL");
        f.Status->setCurrentIndex(2);
        dialogs->expectMessage("Save this entry?", mrYes);
        f.NotesExit();
    });
    EXPECT_EQ(loft.count("select count(*) from racessheet"), 0);
    EXPECT_EQ(loft.count("select count(*) from birds where status = '2' and sex = 'U'"), 1);
}

// The prefix decides whether there is anything to save: with a number but no prefix, leaving the
// notes ends without a question.
TEST_F(RegisterTest, EmptyPrefixSavesNothingAndAsksNothing) {
    showRegister([&](TEditPigeon& f) {
        f.RingNo->setText("5");
        f.NotesExit();
    });
    EXPECT_EQ(loft.count("select count(*) from birds"), 0);
}

TEST_F(RegisterTest, RingOfAnotherBirdIsRefused) {
    loft.addBird("GB", "20", "7", {{"status", "2"}});
    const qint64 other = loft.addBird("GB", "20", "8", {{"status", "2"}});
    const QString before = loft.dump();
    showRegister([&](TEditPigeon& f) {
        find(f, "GB", "20", "8");
        // Turns GB-20-8 into GB-20-7, which belongs to the first bird, so the save must be
        // refused.
        f.RingNo->setText("7");
        dialogs->expectMessage("Save this entry?", mrYes)
            .expectMessage("Another bird already has the ring GB-20-7", MsgType::Warning, mbOK, mrOk);
        f.NotesExit();
        // After the refusal the typed number and mode 2 remain, so correcting 7 to 9 saves the
        // same bird rather than adding one.
        EXPECT_EQ(f.RingNo->text(), "7");
        EXPECT_EQ(f.EditMode, 2);
        EXPECT_EQ(loft.dump(), before);
        f.RingNo->setText("9");
        dialogs->expectMessage("Save this entry?", mrYes);
        f.NotesExit();
    });
    EXPECT_EQ(loft.birdValue(other, "number").toString(), "9");
}

// An older loft stored the ring with its accent apart: typed today it is the same ring.
TEST_F(RegisterTest, RingStoredDecomposedIsRefusedAsTyped) {
    // Here the accented letter is two code points, A followed by U+0301; the prefix typed below
    // has the single code point U+00E1, in lower case. A plain text comparison would see two
    // different rings, so both case and composition must be evened out before comparing.
    loft.addBird(QString::fromUtf8("THA\u0301P"), "20", "6", {{"status", "2"}});
    const QString before = loft.dump();
    showRegister([&](TEditPigeon& f) {
        f.Prefix->setText(QString::fromUtf8("th\u00E1p"));
        f.RingYear->setText("20");
        f.RingNo->setText("6");
        f.Status->setCurrentIndex(2);
        dialogs->expectMessage("Save this entry?", mrYes)
            .expectMessage(QString::fromUtf8("Another bird already has the ring TH\u00C1P-20-6"), MsgType::Warning,
                           mbOK, mrOk);
        f.NotesExit();
    });
    EXPECT_EQ(loft.dump(), before);
}

TEST_F(RegisterTest, FailedSaveKeepsTheRecordAsTyped) {
    const qint64 id = loft.addBird("GB", "20", "7", {{"status", "1"}});
    loft.addSheetRow("racessheet", "GB-20-7", "2020");
    loft.addSheetRow("rssheet2", "GB-20-7", "2020");
    // In SQLite, raise(abort) undoes the failing statement but leaves an open transaction and its
    // earlier writes in place. The save itself must roll those back for the dump to come out
    // unchanged.
    loft.db.ExecSQL(
        "create trigger fail before update on rssheet2 begin select raise(abort, 'disk trouble'); end");
    const QString before = loft.dump();
    showRegister([&](TEditPigeon& f) {
        find(f, "GB", "20", "7");
        f.Status->setCurrentIndex(0);
        f.BirdName->setText("Flyer");
        dialogs->expectMessage("Save this entry?", mrYes)
            .expectMessage("disk trouble", MsgType::Error, mbOK, mrOk);
        // Saves through the Save button instead of NotesExit, so this path has to report the error
        // and keep the typed fields too.
        f.PDJButton5->click();
        EXPECT_EQ(f.BirdName->text(), "Flyer");
        EXPECT_EQ(f.Status->currentIndex(), 0);
        EXPECT_EQ(f.EditMode, 2);
    });
    EXPECT_EQ(loft.dump(), before);
    EXPECT_EQ(loft.birdValue(id, "status").toString(), "1");
}

TEST_F(RegisterTest, CountFollowsTheRequeriedList) {
    loft.addBird("A", "20", "1", {{"status", "1"}});
    loft.addBird("B", "20", "2", {{"status", "1"}});
    showRegister([&](TEditPigeon& f) {
        f.ComboBox1->setCurrentIndex(2); // RACING
        f.PDJButton8Click();
        EXPECT_EQ(f.Edit1->text(), "2");
        f.OutlookButton2Click();
        // S gets status index 2 and so falls outside the RACING filter. The count stays at 2
        // although the table now holds three birds, and the list goes to its first row, A-20-1.
        f.Prefix->setText("S");
        f.Status->setCurrentIndex(2);
        dialogs->expectMessage("Save this entry?", mrYes);
        f.NotesExit();
        EXPECT_EQ(f.Edit1->text(), "2");
        EXPECT_EQ(currentRing(f), "A-20-1");

        find(f, "B", "20", "2");
        dialogs->expectMessage("Are you sure you want to delete B-20-2", MsgType::Confirmation, mbYesNo,
                               mrYes);
        f.Button33Click();
        // Deleting B leaves A alone in the filtered list, while the table still holds A and S, as
        // the last check confirms.
        EXPECT_EQ(f.Edit1->text(), "1");
        EXPECT_EQ(f.EditMode, 1);
        EXPECT_EQ(f.Prefix->text(), "");
    });
    EXPECT_EQ(loft.count("select count(*) from birds"), 2);
}

TEST_F(RegisterTest, NoToDeleteRemovesNothing) {
    loft.addBird("A", "20", "1", {{"status", "1"}});
    loft.addSheetRow("racessheet", "A-20-1", "2020");
    const QString before = loft.dump();
    showRegister([&](TEditPigeon& f) {
        find(f, "A", "20", "1");
        dialogs->expectMessage("Are you sure you want to delete A-20-1", mrNo);
        f.Button33Click();
        // Declining puts EditMode at 1 but leaves the bird's fields filled, whereas a completed
        // delete empties them.
        EXPECT_EQ(f.EditMode, 1);
        EXPECT_EQ(f.Prefix->text(), "A");
    });
    EXPECT_EQ(loft.dump(), before);
}

// ---- loading ----

TEST_F(RegisterTest, LoadingNeverStopsHalfWay) {
    // Values that do not fit the current form: a status given as letters, a sire without a year, a
    // dam of separators alone and an unknown sex. Each must give a usable field instead of ending
    // the load early.
    loft.addBird("A", "20", "1", {{"status", "Lo"}, {"sire", "NL--7"}, {"dam", "--"}, {"sex", "X"}});
    loft.addBird("B", "20", "2", {{"status", "abc"}, {"notesped", "kept"}});
    loft.addBird("C", "20", "3", {{"status", "13"}});
    showRegister([&](TEditPigeon& f) {
        find(f, "A", "", "");
        EXPECT_EQ(f.EditMode, 2);
        EXPECT_EQ(f.Status->currentText(), "LOST");
        EXPECT_EQ(f.Sex->currentText(), "UNKNOWN");
        EXPECT_EQ(f.sire1->text(), "NL");
        // Empty parts of a ring are skipped, not kept as gaps. "NL--7" yields NL and 7, so the 7
        // lands in the second box and the third stays empty.
        EXPECT_EQ(f.sire2->text(), "7");
        EXPECT_EQ(f.sire3->text(), "");
        EXPECT_EQ(f.dam1->text(), "");
        find(f, "B", "", "");
        // A status that cannot be matched leaves the box with no selection. The notes checked next
        // show that loading went on past it.
        EXPECT_EQ(f.Status->currentIndex(), -1);
        EXPECT_EQ(f.notesPed->toPlainText(), "kept");
        find(f, "C", "", "");
        // "13" is a number but matches no entry, so it ends the same way as "abc".
        EXPECT_EQ(f.Status->currentIndex(), -1);
        EXPECT_EQ(f.Prefix->text(), "C");
    });
}

TEST_F(RegisterTest, EmptyListLoadsNothing) {
    showRegister([&](TEditPigeon& f) {
        f.Prefix->setText("TYPED");
        // Changing the page normally reloads the list's bird. With an empty list there is nothing
        // to load, so the typed text must stay.
        f.PageControl1->setCurrentIndex(4);
        EXPECT_EQ(f.Prefix->text(), "TYPED");
        EXPECT_EQ(f.EditMode, 1);
        find(f, "X", "", "");
        EXPECT_EQ(f.EditMode, 1);
    });
}

TEST_F(RegisterTest, PageChangeReloadsTheListBird) {
    loft.addBird("A", "20", "1", {{"status", "2"}});
    showRegister([&](TEditPigeon& f) {
        f.OutlookButton2Click();
        f.Prefix->setText("NEW");
        // The reload replaces the unsaved new entry with the bird the list stands on and switches
        // back to mode 2.
        f.PageControl1->setCurrentWidget(f.TabSheet2);
        EXPECT_EQ(f.Prefix->text(), "A");
        EXPECT_EQ(f.EditMode, 2);
    });
}

TEST_F(RegisterTest, GotoFieldsSelectTheBirdAndCloseClearsThem) {
    loft.addBird("A", "20", "1");
    loft.addBird("B", "21", "22", {{"birdname", "Bolt"}});
    // These fields are set before the window opens and pick the bird it starts on. Closing empties
    // them, so the next opening does not jump to the same bird.
    reg->GotoPrefix = "B";
    reg->GotoRingYear = "21";
    reg->GotoNumber = "22";
    reg->CurrentRing = "X-1-2";
    showRegister([&](TEditPigeon& f) {
        EXPECT_EQ(f.BirdName->text(), "Bolt");
        EXPECT_EQ(f.CurrentRing, "");
        EXPECT_EQ(f.EditMode, 2);
    });
    EXPECT_EQ(reg->GotoPrefix + reg->GotoRingYear + reg->GotoNumber, "");
}

TEST_F(RegisterTest, SexChoiceIsKeptBetweenShowings) {
    loft.addBird("A", "20", "1", {{"sex", "C"}});
    loft.addBird("B", "20", "2", {{"sex", "H"}});
    showRegister([&](TEditPigeon& f) {
        f.RadioGroup1->button(2)->click();
        EXPECT_EQ(f.Edit1->text(), "1");
        // Changed but not applied, to show that this box goes back to its first entry on the next
        // opening while the sex choice is kept.
        f.ComboBox1->setCurrentIndex(3);
    });
    showRegister([&](TEditPigeon& f) {
        EXPECT_EQ(f.RadioGroup1->ItemIndex(), 2);
        EXPECT_EQ(f.ComboBox1->currentIndex(), 0);
        // The kept sex is applied as well as displayed: one of the two birds is listed.
        EXPECT_EQ(f.Edit1->text(), "1");
        EXPECT_EQ(currentRing(f), "B-20-2");
    });
}

TEST_F(RegisterTest, AllStaysFirstInTheColourFilter) {
    // AGATE sorts before ALL, so a list sorted as a whole would push ALL out of first place.
    loft.db.ExecSQL("insert into COLOR (COLOR) values ('AGATE')");
    loft.addBird("A", "20", "1", {{"color", "AGATE"}});
    loft.addBird("B", "20", "2", {{"color", "BB"}});
    showRegister([&](TEditPigeon& f) {
        EXPECT_EQ(f.ComboBox3->itemText(0), "ALL");
        EXPECT_EQ(f.ComboBox3->itemText(1), "AGATE");
        EXPECT_EQ(f.Color->count(), 5);
        f.ComboBox3->setCurrentIndex(1);
        f.PDJButton8Click();
        EXPECT_EQ(f.Edit1->text(), "1");
        EXPECT_EQ(currentRing(f), "A-20-1");
        dialogs->expectForm<Tfilter>([](Tfilter& t) {
            EXPECT_EQ(t.ComboBox3->itemText(0), "ALL");
            t.ComboBox3->setCurrentIndex(1);
            t.PDJButton1Click();
        });
        f.PDJButton9Click();
        EXPECT_EQ(f.Edit1->text(), "1");
    });
}

TEST_F(RegisterTest, MoreFiltersByTheDialogAndCancelChangesNothing) {
    loft.addBird("A", "20", "1", {{"breeder", "O'Neill"}, {"strain", "JANSSEN"}, {"sex", "H"}});
    loft.addBird("B", "20", "2", {{"breeder", "Smith"}, {"strain", "JANSSEN"}});
    loft.addBird("C", "20", "3", {{"breeder", ""}});
    showRegister([&](TEditPigeon& f) {
        dialogs->expectForm<Tfilter>([](Tfilter& t) {
            // C was stored with an empty breeder, which gives a blank entry after ALL. That puts
            // O'Neill at index 2 and Smith at 3. C was given no strain, and the strain list shows
            // no blank.
            EXPECT_EQ(BirdWidgets::items(t.ComboBox4), (QStringList{"ALL", "", "O'Neill", "Smith"}));
            EXPECT_EQ(BirdWidgets::items(t.ComboBox5), (QStringList{"ALL", "JANSSEN"}));
            t.ComboBox4->setCurrentIndex(2);
            t.PDJButton1Click();
        });
        f.PDJButton9Click();
        EXPECT_EQ(f.Edit1->text(), "1");
        dialogs->expectForm<Tfilter>([](Tfilter& t) {
            // The dialog opens on ALL again instead of remembering the previous choice.
            EXPECT_EQ(t.ComboBox4->currentIndex(), 0);
            t.ComboBox4->setCurrentIndex(3);
            // Leaves through the cancelling button with Smith selected; the list must stay on
            // O'Neill's bird.
            t.PDJButton2Click();
        });
        f.PDJButton9Click();
        EXPECT_EQ(f.Edit1->text(), "1");
        EXPECT_EQ(currentRing(f), "A-20-1");
    });
}

// ---- pictures ----

class RegisterPictures : public RegisterTest {
protected:
    QString makeJpeg(const QString& name, QColor colour = Qt::red) {
        const QString path = loft.rootPath() + "/" + name;
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(colour);
        EXPECT_TRUE(img.save(path, "JPG"));
        return path;
    }
    // Writes plain text under a picture's file name, so the failure comes from the content and not
    // from a missing file.
    QString makeJunk(const QString& name) {
        const QString path = loft.rootPath() + "/" + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
        return path;
    }
};

TEST_F(RegisterPictures, StoredPathsLoadOrAreClearedForTheNextSave) {
    const QString good = makeJpeg("good.jpg");
    const QString junk = makeJunk("junk.jpg");
    // The stored path "C:\Pics\Wing.jpg" is found as c/pics/wing.jpg below the loft's root: the
    // drive becomes a folder and the names are lower case.
    QDir().mkpath(loft.rootPath() + "/c/pics");
    makeJpeg("c/pics/wing.jpg");
    const qint64 id = loft.addBird("A", "20", "1",
                                   {{"status", "2"},
                                    {"picture1", good},
                                    {"eyepicture3", "c:\\"},
                                    {"eyepicture4", loft.rootPath() + "/missing.jpg"},
                                    {"picture4", "C:\\Pics\\Wing.jpg"},
                                    {"picture5", junk}});
    showRegister([&](TEditPigeon& f) {
        find(f, "A", "20", "1");
        EXPECT_FALSE(f.Image1->IsEmpty());
        EXPECT_EQ(f.Picture1Path, good);
        EXPECT_TRUE(f.Image2->IsEmpty());
        // A bare "c:\" stands for no picture and loads as an empty path. Image2 belongs to
        // eyepicture3 and Image3 to eyepicture4, so image and column numbers differ.
        EXPECT_EQ(f.EyePicture3Path, "");
        EXPECT_TRUE(f.Image3->IsEmpty());
        EXPECT_EQ(f.EyePicture4Path, "");
        EXPECT_FALSE(f.Image4->IsEmpty());
        // The path keeps its stored spelling although the file was found under another one, so a
        // save does not rewrite it.
        EXPECT_EQ(f.Picture4Path, "C:\\Pics\\Wing.jpg");
        EXPECT_TRUE(f.Image5->IsEmpty());
        EXPECT_EQ(f.Picture5Path, "");
        dialogs->expectMessage("Save this entry?", mrYes);
        f.NotesExit();
    });
    EXPECT_EQ(loft.birdValue(id, "picture1").toString(), good);
    EXPECT_EQ(loft.birdValue(id, "eyepicture3").toString(), "c:\\");
    // A path whose file is missing or unreadable was emptied on loading, and an empty path is
    // saved as "c:\".
    EXPECT_EQ(loft.birdValue(id, "eyepicture4").toString(), "c:\\");
    EXPECT_EQ(loft.birdValue(id, "picture4").toString(), "C:\\Pics\\Wing.jpg");
    EXPECT_EQ(loft.birdValue(id, "picture5").toString(), "c:\\");
    EXPECT_TRUE(QFile::exists(junk)); // only the reference goes
}

TEST_F(RegisterPictures, InsertShowsThePickedFileAndAFailedInsertChangesNothing) {
    const QString body = makeJpeg("body.jpg");
    const QString junk = makeJunk("wing.png");
    const qint64 id = loft.addBird("A", "20", "1", {{"status", "2"}});
    showRegister([&](TEditPigeon& f) {
        find(f, "A", "20", "1");
        dialogs->expectOpenFile(body);
        f.Button5Click();
        EXPECT_FALSE(f.Image1->IsEmpty());
        EXPECT_EQ(f.Picture1Path, body);
        // Tries the unreadable file on three insert handlers. Image1 already holds a picture, so
        // its pass shows that an existing one survives; the other two start empty. The tuple keeps
        // a pointer to the form's path, so reading it after the call gives the current value.
        for (auto [insert, img, path] :
             {std::tuple{&TEditPigeon::Button5Click, f.Image1, &f.Picture1Path},
              std::tuple{&TEditPigeon::Button1Click, f.Image4, &f.Picture4Path},
              std::tuple{&TEditPigeon::Button6Click, f.Image2, &f.EyePicture3Path}}) {
            const QImage shown = img->picture();
            const QString was = *path;
            dialogs->expectOpenFile(junk).expectMessage("cannot be read as a picture", MsgType::Error, mbOK,
                                                        mrOk);
            (f.*insert)();
            EXPECT_EQ(*path, was);
            EXPECT_EQ(img->picture(), shown);
        }
        dialogs->expectOpenFileCancel();
        f.Button3Click();
        EXPECT_EQ(f.Picture5Path, "");
        dialogs->expectOpenFile(body);
        // Button8Click inserts a picture and Button9Click takes it out again, so eyepicture4 is
        // saved as "c:\".
        f.Button8Click();
        f.Button9Click();
        EXPECT_TRUE(f.Image3->IsEmpty());
        EXPECT_EQ(f.EyePicture4Path, "");
        dialogs->expectMessage("Save this entry?", mrYes);
        f.NotesExit();
    });
    EXPECT_EQ(loft.birdValue(id, "picture1").toString(), body);
    EXPECT_EQ(loft.birdValue(id, "picture4").toString(), "c:\\");
    EXPECT_EQ(loft.birdValue(id, "eyepicture4").toString(), "c:\\");
}

// ---- parents through the picker ----

TEST_F(RegisterTest, ParentsComeFromThePicker) {
    loft.addBird("S", "19", "1", {{"sex", "C"}});
    loft.addBird("D", "19", "2", {{"sex", "H"}});
    loft.addBird("D", "19", "3", {{"sex", "H"}});
    showRegister([&](TEditPigeon& f) {
        // A leftover true must not make the window ignore the bird picked next.
        picker->Cancelled = true; // left over from an earlier caller
        dialogs->expectForm<Tbirdlist>([](Tbirdlist& p) {
            // One record out of three birds: the sire picker lists cocks and leaves out the two
            // hens.
            EXPECT_EQ(p.Query1->RecordCount(), 1);
            p.PDJButton6Click();
        });
        f.SpeedButton2Click();
        EXPECT_EQ(f.sire1->text() + f.sire2->text() + f.sire3->text(), "S191");
        EXPECT_EQ(f.PickSex, "C");

        dialogs->expectForm<Tbirdlist>([](Tbirdlist& p) {
            p.Edit2->setText("D");
            // The three find steps run in order, as they would when each box is left. D-19-2 and
            // D-19-3 share prefix and year, so the number decides.
            p.Edit2Exit();
            p.Edit3->setText("19");
            p.Edit3Exit();
            p.Edit4->setText("3");
            p.Edit4Exit();
            p.Close(); // the close box counts as Continue
        });
        f.SpeedButton3Click();
        EXPECT_EQ(f.dam1->text() + "-" + f.dam2->text() + "-" + f.dam3->text(), "D-19-3");
        EXPECT_EQ(f.PickSex, "C");

        // Cancelling leaves the dam from the previous pick in place, and the picker's query is
        // closed afterwards.
        dialogs->expectForm<Tbirdlist>([](Tbirdlist& p) { p.PDJButton7Click(); });
        f.SpeedButton3Click();
        EXPECT_EQ(f.dam3->text(), "3");
        EXPECT_TRUE(picker->Cancelled);
        EXPECT_EQ(f.PickSex, "C");
        EXPECT_FALSE(picker->Query1->Active());
    });
}

TEST_F(RegisterTest, PictureLooksRightAt1024x768) {
    // The screen size is set before the forms are created again, and reg must be reassigned
    // because the old forms were cleared.
    dialogs->setScreen(1024, 768);
    app().clear();
    reg = app().CreateForm<TEditPigeon>("EditPigeon", loft.db);
    app().CreateForm<Tfilter>("filter", loft.db);
    for (int i = 1; i <= 30; ++i)
        loft.addBird("GB", "2024", QString::number(1000 + i),
                     {{"color", i % 2 ? "BB" : "BC"},
                      {"sex", i % 3 ? "C" : "H"},
                      {"status", "1"},
                      {"strain", "JANSSEN"}});
    showRegister([&](TEditPigeon& f) {
        f.show(); // showing runs FormShow again
        find(f, "GB", "2024", "1005");
        const QImage shot = f.grab().toImage();
        // The width is the one thing checked about the look; the two saved images are there to be
        // viewed by eye.
        EXPECT_GE(shot.width(), 1000);
        shot.save(QString(CORVANE_BINARY_DIR) + "/birds_register.png");
        f.PageControl1->setCurrentWidget(f.TabSheet2);
        f.Image1->setPicture([] {
            QImage i(300, 200, QImage::Format_RGB32);
            i.fill(Qt::darkCyan);
            return i;
        }());
        f.grab().save(QString(CORVANE_BINARY_DIR) + "/birds_register_pictures.png");
        f.hide();
    });
}

// The list's columns grow with the window's scale, so a ring reads whole; the strain column is
// hidden (the grid is narrower than 258 design pixels at every scale) and the other five fill the
// grid without a sideways scroll bar. A requery (after Save and Delete) keeps that layout.
TEST_F(RegisterTest, ListColumnsShowTheRingWhole) {
    for (int i = 1; i <= 40; ++i)
        loft.addBird("GB\"24", "2024", QString::number(10000 + i), {{"color", "BLUE CHEQUER"}, {"sex", "C"}});
    for (const QSize screen : {QSize(640, 480), QSize(1024, 768)}) {
        SCOPED_TRACE(screen.width());
        dialogs->setScreen(screen.width(), screen.height());
        app().clear();
        reg = app().CreateForm<TEditPigeon>("EditPigeon", loft.db);
        app().CreateForm<Tfilter>("filter", loft.db);
        showRegister([&](TEditPigeon& f) {
            f.show();
            // Lets pending layout and resize events run, since column widths are measured right
            // after.
            QApplication::processEvents();
            QTableView* g = f.dbGrid1;
            const QFontMetricsF fm(g->font());
            auto expectLayout = [&](const char* when) {
                SCOPED_TRACE(when);
                for (int c : {0, 1, 2}) {
                    const QString text = g->model()->index(0, c).data().toString();
                    // The column must hold the text as drawn in the grid's own font plus 7 pixels,
                    // so the check follows the font at both scales.
                    EXPECT_GE(g->columnWidth(c), fm.horizontalAdvance(text) + 7) << text.toStdString();
                }
                EXPECT_TRUE(g->isColumnHidden(5));
                int shown = 0;
                for (int c = 0; c < 5; ++c)
                    shown += g->columnWidth(c);
                // Measured against the viewport, which leaves out the vertical scroll bar that 40
                // birds may bring up.
                EXPECT_EQ(shown, g->viewport()->width()) << "the five columns fill the grid";
                EXPECT_EQ(g->horizontalScrollBar()->maximum(), 0);
            };
            expectLayout("shown");
            find(f, "GB\"24", "2024", "10005");
            dialogs->expectMessage("Save this entry?", mrYes);
            f.NotesExit();
            QApplication::processEvents();
            expectLayout("after Save");
            // Gives just the start of the question, so the check does not depend on which bird is
            // current after the save. The deleted bird is gone for the second screen size, which
            // starts with 39.
            dialogs->expectMessage("Are you sure you want to delete", mrYes);
            f.Button33Click();
            QApplication::processEvents();
            expectLayout("after Delete");
            f.hide();
        });
    }
}

} // namespace

namespace {

// Typing the prefix, Enter, the year, Enter, the number and Enter runs the three Find steps.
TEST_F(RegisterTest, FindByTypingWithEnter) {
    loft.addBird("AB", "20", "1");
    // Two birds share the prefix NL, so the prefix step stops at the first, NL-19-5, and the year
    // has to move the list on to NL-21-7.
    loft.addBird("NL", "19", "5");
    loft.addBird("NL", "21", "7", {{"birdname", "Seven"}});
    reg->show();
    // Qt reports a focus widget just for the active window, so the focus checks below need this.
    QApplication::setActiveWindow(reg);
    reg->Edit2->setFocus();
    QTest::keyClicks(reg->Edit2, "nl");
    EXPECT_EQ(reg->Edit2->text(), "NL");
    QTest::keyClick(reg->Edit2, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), reg->Edit3);
    EXPECT_EQ(currentRing(*reg), "NL-19-5");
    QTest::keyClicks(reg->Edit3, "21");
    QTest::keyClick(reg->Edit3, Qt::Key_Return);
    EXPECT_EQ(currentRing(*reg), "NL-21-7");
    // The number box is left empty: Enter there still loads the bird the list stands on and then
    // empties the three find boxes.
    QTest::keyClick(reg->Edit4, Qt::Key_Return);
    EXPECT_EQ(reg->BirdName->text(), "Seven");
    EXPECT_EQ(reg->Edit2->text() + reg->Edit3->text() + reg->Edit4->text(), "");
    reg->hide();
}

} // namespace

namespace {

// Tab runs through the new-bird page, Pedigree Notes included, and ends on Save; in the notes it
// moves on instead of typing a tab character, and Shift+Tab moves back through them.
TEST_F(RegisterTest, TabRunsThroughTheNewBirdPageToSave) {
    showRegister([&](TEditPigeon& f) {
        f.show();
        QApplication::setActiveWindow(&f);
        f.OutlookButton2Click();
        f.Prefix->setFocus();
        QList<QWidget*> visited;
        // The limit of 60 steps ends the loop if the tab order circles without reaching Save; the
        // assertion after it then fails instead of the test hanging.
        for (int step = 0; step < 60 && QApplication::focusWidget() != f.PDJButton5; ++step) {
            QWidget* at = QApplication::focusWidget();
            ASSERT_TRUE(at);
            // Recorded before Tab is pressed, so the last entry is the field from which focus
            // moved to Save.
            visited << at;
            QTest::keyClick(at, Qt::Key_Tab);
        }
        ASSERT_EQ(QApplication::focusWidget(), f.PDJButton5);
        ASSERT_FALSE(visited.isEmpty());
        EXPECT_EQ(visited.last(), f.notesPed) << "Save follows the notes";
        QTest::keyClick(f.PDJButton5, Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), f.notesPed);
        QTest::keyClick(f.notesPed, Qt::Key_Backtab);
        EXPECT_NE(QApplication::focusWidget(), f.notesPed);
        EXPECT_FALSE(f.notesPed->toPlainText().contains('\t'));
        f.hide();
    });
}

} // namespace
