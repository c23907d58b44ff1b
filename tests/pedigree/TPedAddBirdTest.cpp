/*
 * Drives the Add/Edit Pigeon dialog against a scratch loft: a case stores birds, opens the dialog
 * on one ring through showDialog, acts on it inside the callback and then reads the tables back.
 * The dialog object outlives each showing, so Cancelled, the status list and the queries can be
 * inspected after it closes, and leftovers from one showing would reach the next. Message boxes,
 * season questions and the bird picker are scripted, and a script has to be queued before the
 * click that raises its box. Where nothing may be written, dump() taken beforehand is compared
 * with the loft afterwards.
 */
#include "PedEditFixture.h"

#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

// Keeps the box's own order, because an item's position doubles as the stored status code: "2"
// loads as STOCK, the third item.
QStringList statusItems(const TPedAddBird& d) {
    QStringList items;
    for (int i = 0; i < d.Status->count(); ++i)
        items << d.Status->itemText(i);
    return items;
}

TEST_F(PedEditTest, BirdDialogIsCreatedAsTheStartUpMakesIt) {
    EXPECT_EQ(dlg->Caption(), "Add/Edit Pigeon");
    // Inserting or reordering an item here would change the meaning of statuses already stored,
    // for instance INJURED at position 7.
    EXPECT_EQ(statusItems(*dlg),
              (QStringList{"LOST", "RACING", "STOCK", "SOLD", "N/A", "BORROWED", "DEAD", "INJURED"}));
    QStringList pages;
    for (int i = 0; i < dlg->PageControl1->count(); ++i)
        pages << dlg->PageControl1->tabText(i);
    EXPECT_EQ(pages, (QStringList{"Pedigree Notes", "Short Pedigree Notes(5th Gen)", "General Notes"}));
}

TEST_F(PedEditTest, EmptyCellOpensEmptyThenATypedRingLoadsEveryField) {
    // Added before the dialog is shown, so finding it as the last item proves the colour list
    // comes from the table and not from a fixed list.
    loft.db.ExecSQL("insert into COLOR (COLOR) values ('ZZ NEW')");
    // The double quote in the prefix and the apostrophe in the breeder would break a lookup or
    // load that pasted values into SQL unescaped.
    loft.addBird("GB\"24", "16", "20",
                 {{"color", "RC"},
                  {"sex", "H"},
                  {"strain", "WOODS"},
                  {"status", "2"},
                  {"breeder", "O'Neill"},
                  {"birdname", "QUEEN"},
                  {"notes", "n"},
                  {"notesped", "p"},
                  {"shortpednotes", "s"},
                  {"sire", "NL-14-40"},
                  {"dam", "X--9"},
                  {"Layed", "01/04/2016"},
                  {"Hatched", "19/04/2016"}});
    // A stray row with an empty ring must not stand for the empty cell.
    loft.addBird("", "", "", {{"birdname", "STRAY"}, {"status", "1"}});
    showDialog("", "", "", [&](TPedAddBird& d) {
        // Mode 1 means that no stored bird is loaded, mode 2 that the fields show a row of BIRDS.
        // Continue depends on this when the ring has been changed.
        EXPECT_EQ(d.AddBirdMode, 1);
        EXPECT_EQ(d.Sex->currentText(), "UNKNOWN");
        EXPECT_EQ(d.Status->currentText(), "N/A");
        EXPECT_EQ(d.birdname->text(), "");
        EXPECT_EQ(d.Color->count(), count("select count(*) from COLOR"));
        EXPECT_EQ(d.Color->itemText(d.Color->count() - 1), "ZZ NEW"); // in table order
        EXPECT_EQ(d.Strain->itemText(0), "WOODS");

        // Typed in lower case to show that case does not prevent the match. Setting the boxes
        // looks nothing up by itself; the lookup comes with RingNoExit.
        d.Prefix->setText("gb\"24");
        d.RingYear->setText("16");
        d.RingNo->setText("20");
        d.RingNoExit();
        EXPECT_EQ(d.AddBirdMode, 2);
        EXPECT_EQ(d.Prefix->text(), "GB\"24"); // the stored ring
        EXPECT_EQ(d.Color->currentText(), "RC");
        EXPECT_EQ(d.Sex->currentText(), "HEN");
        EXPECT_EQ(d.Status->currentText(), "STOCK");
        EXPECT_EQ(d.Strain->currentText(), "WOODS");
        EXPECT_EQ(d.breeder->text(), "O'Neill");
        EXPECT_EQ(d.birdname->text(), "QUEEN");
        EXPECT_EQ(d.Notes->toPlainText(), "n");
        EXPECT_EQ(d.notesPed->toPlainText(), "p");
        EXPECT_EQ(d.shortpednotes->text(), "s");
        EXPECT_EQ(QStringList({d.sire1->text(), d.sire2->text(), d.sire3->text()}),
                  (QStringList{"NL", "14", "40"}));
        // An empty middle part is not kept: "X--9" yields X and 9, so the 9 lands in the second
        // box and the third stays empty.
        EXPECT_EQ(QStringList({d.dam1->text(), d.dam2->text(), d.dam3->text()}), (QStringList{"X", "9", ""}));
        EXPECT_EQ(d.Layed->text(), "01/04/2016");
        EXPECT_EQ(d.Hatched->text(), "19/04/2016");

        // A ring not in BIRDS empties the details again; the typed ring stays.
        d.RingNo->setText("21");
        d.RingNoExit();
        EXPECT_EQ(d.AddBirdMode, 1);
        EXPECT_EQ(d.Prefix->text(), "GB\"24");
        EXPECT_EQ(d.birdname->text(), "");
        EXPECT_EQ(d.Status->currentText(), "N/A");
        d.PDJButton7Click();
    });
}

TEST_F(PedEditTest, ContinueSavesTheBirdShownUnderItsOwnRing) {
    // Both birds share year and number, so the prefix alone decides which one is meant.
    loft.addBird("GB", "18", "10", {{"status", "2"}, {"birdname", "OLD"}});
    loft.addBird("NL", "18", "10", {{"status", "2"}, {"birdname", "OTHER"}});
    const QString before = dump();
    showDialog("GB", "18", "10", [&](TPedAddBird& d) {
        d.birdname->setText("RENAMED");
        // The prefix changed without leaving the number: the ring names another bird, which is
        // shown rather than written over.
        d.Prefix->setText("NL");
        // Continue compares the ring in the boxes with the one loaded. On a mismatch with a bird
        // loaded it only performs the lookup, discarding the edited name, and stays open.
        d.PDJButton6Click();
        EXPECT_EQ(d.ModalResult(), mrNone);
        EXPECT_EQ(d.birdname->text(), "OTHER");
        EXPECT_EQ(d.AddBirdMode, 2);
        EXPECT_EQ(dump(), before);
        // Changed to a ring no bird has: an existing bird is not renamed here; the new ring is
        // looked up and shown empty.
        d.Prefix->setText("BE");
        d.birdname->setText("KEPT?");
        d.PDJButton6Click();
        EXPECT_EQ(d.ModalResult(), mrNone);
        EXPECT_EQ(d.AddBirdMode, 1);
        EXPECT_EQ(d.birdname->text(), "");
        EXPECT_EQ(dump(), before);
        // A new bird whose ring changed to another new ring saves as typed.
        d.birdname->setText("FRESH");
        // The last lookup left mode 1, so there is no stored bird that a changed ring could
        // rename, and BE-19-10 is inserted directly.
        d.RingYear->setText("19");
        d.PDJButton6Click();
        EXPECT_EQ(d.ModalResult(), mrOk);
    });
    EXPECT_EQ(birdValue("BE", "19", "10", "birdname"), "FRESH");
    // Code 4 is N/A, the status an unsuccessful lookup puts in the box; nobody picked it here.
    EXPECT_EQ(birdValue("BE", "19", "10", "status"), "4");
    EXPECT_EQ(birdValue("GB", "18", "10", "birdname"), "OLD");
    EXPECT_EQ(birdValue("NL", "18", "10", "birdname"), "OTHER");
    EXPECT_EQ(count("select count(*) from birds"), 3);
    EXPECT_FALSE(dlg->Cancelled);
}

TEST_F(PedEditTest, ContinueWritesTheLoadedRowByItsKey) {
    // Two rows of one ring (an old loft): the one shown is the one written.
    loft.addBird("GB", "18", "10", {{"status", "2"}, {"birdname", "FIRST"}});
    // The ring is not unique in BIRDS, so an update that matched on the ring would rename both
    // rows and the EDITED count would be 2.
    loft.addBird("GB", "18", "10", {{"status", "2"}, {"birdname", "SECOND"}});
    showDialog("GB", "18", "10", [&](TPedAddBird& d) {
        EXPECT_EQ(d.birdname->text(), "FIRST");
        d.birdname->setText("EDITED");
        d.PDJButton6Click();
    });
    EXPECT_EQ(count("select count(*) from birds where birdname = 'EDITED'"), 1);
    EXPECT_EQ(count("select count(*) from birds where birdname = 'SECOND'"), 1);
    EXPECT_EQ(count("select count(*) from birds"), 2);
}

struct StatusCase {
    const char* name;
    QString stored;
    QString shown; // "" for no item
    // -1 when the stored text matches no item.
    int code;      // StatusCode() and the status saved unless the flyer picks another
};

class StoredStatus : public PedEditTest, public ::testing::WithParamInterface<StatusCase> {};

// Continue is pressed without touching the status, so the stored text is replaced by the code
// shown: "Lo" becomes "0", while "abc" and an empty status become "-1".
TEST_P(StoredStatus, LoadsWholeAndSavesTheCodeShown) {
    const auto& c = GetParam();
    loft.addBird("GB", "20", "1", {{"status", c.stored}, {"birdname", "B"}});
    showDialog("GB", "20", "1", [&](TPedAddBird& d) {
        EXPECT_EQ(d.birdname->text(), "B"); // the load went on past the status
        EXPECT_EQ(d.Status->currentText(), c.shown);
        EXPECT_EQ(d.StatusCode(), c.code);
        d.PDJButton6Click();
    });
    EXPECT_EQ(birdValue("GB", "20", "1", "status"), QString::number(c.code));
    // Codes 0 to 7 have fixed items. A higher one such as 12 gets a ninth item of its own, still
    // in the list after the dialog closes.
    EXPECT_EQ(dlg->Status->count(), c.code >= 8 ? 9 : 8);
}

INSTANTIATE_TEST_SUITE_P(Table, StoredStatus,
                         ::testing::Values(StatusCase{"OldTextLo", "Lo", "LOST", 0},
                                           StatusCase{"Empty", "", "", -1},
                                           StatusCase{"NotANumber", "abc", "", -1},
                                           StatusCase{"Injured", "7", "INJURED", 7},
                                           StatusCase{"OnLoanToKept", "9", "ON LOAN TO", 9},
                                           StatusCase{"UnallocatedKept", "12", "UNALLOCATED", 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PedEditTest, AKeptCodeGivesWayToAnotherStatusAndLeavesWithTheNextLookup) {
    loft.addBird("GB", "20", "1", {{"status", "11"}});
    loft.addBird("GB", "20", "2", {{"status", "1"}});
    showDialog("GB", "20", "1", [&](TPedAddBird& d) {
        EXPECT_EQ(d.Status->currentText(), "REFERENCE");
        // Once a fixed item is picked, StatusCode() must follow the selection and not the 11 that
        // was loaded.
        d.Status->setCurrentIndex(2);
        EXPECT_EQ(d.StatusCode(), 2);
        d.PDJButton6Click();
    });
    EXPECT_EQ(birdValue("GB", "20", "1", "status"), "2");
    showDialog("GB", "20", "2", [&](TPedAddBird& d) {
        // Back to eight: REFERENCE belonged to the previous bird and must not be offered for this
        // one.
        EXPECT_EQ(d.Status->count(), 8);
        EXPECT_EQ(d.Status->currentText(), "RACING");
        d.PDJButton7Click();
    });
}

TEST_F(PedEditTest, SeasonAnswerIsCheckedAsInTheRegister) {
    showDialog("GB", "24", "9", [&](TPedAddBird& d) {
        d.Status->setCurrentIndex(1);
        // The answer "24" is taken as the number 24, below 1900, so the warning appears and the
        // question is asked again. Only the accepted 2023 reaches the sheets.
        dialogs->expectInput("Enter a four digit season:", "24")
            .expectMessage("Season must be between 1900 and 2100", MsgType::Warning, mbOK, mrOk)
            .expectInput("Enter a four digit season:", "2023");
        d.PDJButton6Click();
    });
    EXPECT_EQ(sheetRows("racessheet", "GB-24-9"), QStringList{"2023|<null>|<null>|<null>|<null>|<null>"});
    EXPECT_EQ(sheetRows("rssheet2", "GB-24-9"), QStringList{"2023|<null>|<null>|<null>|<null>|<null>"});
}

TEST_F(PedEditTest, EmptyPrefixCancelAndCloseBoxWriteNothing) {
    loft.addBird("GB", "20", "1", {{"status", "2"}, {"birdname", "B"}});
    const QString before = dump();
    // Continue with an empty prefix closes without saving and without setting Cancelled.
    showDialog("GB", "20", "1", [&](TPedAddBird& d) {
        d.birdname->setText("CHANGED");
        d.Prefix->clear();
        d.PDJButton6Click();
        // The result is mrOk although nothing was saved, so a caller cannot take mrOk as proof of
        // a write.
        EXPECT_EQ(d.ModalResult(), mrOk);
    });
    EXPECT_FALSE(dlg->Cancelled);
    // Cancel sets Cancelled.
    showDialog("GB", "20", "1", [&](TPedAddBird& d) {
        d.birdname->setText("CHANGED");
        d.PDJButton7Click();
    });
    EXPECT_TRUE(dlg->Cancelled);
    // The close box saves nothing and leaves Cancelled false.
    showDialog("GB", "20", "1", [&](TPedAddBird& d) {
        d.birdname->setText("CHANGED");
        d.Close();
    });
    // The showing before left Cancelled true, so false here also proves that the flag does not
    // carry over.
    EXPECT_FALSE(dlg->Cancelled);
    // One comparison covers the three ways out, since each of them had a changed name to lose.
    EXPECT_EQ(dump(), before);
    EXPECT_FALSE(dlg->Query1->Active());
    EXPECT_FALSE(dlg->ADOQuery1->Active());
}

TEST_F(PedEditTest, ListButtonsPickParentsByThePickersProtocol) {
    // One cock and two hens: an unfiltered list would give the sire's picker three records instead
    // of one.
    loft.addBird("GB", "10", "1", {{"sex", "C"}});
    loft.addBird("GB", "10", "2", {{"sex", "H"}});
    loft.addBird("GB", "10", "3", {{"sex", "H"}});
    showDialog("NEW", "1", "1", [&](TPedAddBird& d) {
        dialogs->expectForm<Tbirdlist>([&](Tbirdlist& p) {
            // PickSex is already set when the picker opens, which is how the picker knows which
            // sex to list.
            EXPECT_EQ(reg->PickSex, "C");
            EXPECT_EQ(p.Query1->RecordCount(), 1);
            p.PDJButton6Click();
        });
        d.SpeedButton2Click();
        EXPECT_EQ(QStringList({d.sire1->text(), d.sire2->text(), d.sire3->text()}),
                  (QStringList{"GB", "10", "1"}));
        dialogs->expectForm<Tbirdlist>([&](Tbirdlist& p) {
            EXPECT_EQ(reg->PickSex, "H");
            // Moves off the first hen, so that a dam number of 3 shows the current record was
            // taken and not simply the first, GB-10-2.
            p.Query1->Last();
            p.PDJButton6Click();
        });
        d.SpeedButton3Click();
        EXPECT_EQ(d.dam3->text(), "3");
        // A cancelled pick leaves the parent as it was.
        dialogs->expectForm<Tbirdlist>([&](Tbirdlist& p) { p.PDJButton7Click(); });
        d.SpeedButton3Click();
        EXPECT_EQ(d.dam3->text(), "3");
        d.PDJButton6Click();
    });
    EXPECT_EQ(reg->PickSex, "H"); // stays after the dam's pick
    EXPECT_FALSE(picker->Query1->Active());
    // The three boxes of a parent are joined with hyphens into one column, and only when Continue
    // saves the new bird.
    EXPECT_EQ(birdValue("NEW", "1", "1", "sire"), "GB-10-1");
    EXPECT_EQ(birdValue("NEW", "1", "1", "dam"), "GB-10-3");
}

} // namespace
