/*
 * Tests the small windows around the register: the bird picker, the filter, the colour list and
 * the way to the pedigree window. Each window is modal, so a test first queues a lambda with
 * expectForm and then calls ShowModal, which runs the lambda as the user. Message boxes raised
 * inside a window are queued in that lambda just before the click that raises them. What is left
 * after closing, such as the Cancelled flags and the stored colours, is checked once ShowModal has
 * returned.
 */
#include "RegisterFixture.h"

#include "Query.h"
#include "TEditAlign.h"
#include "TPDJButton.h"
#include "TRadioGroup.h"

#include <QTabWidget>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace {

QStringList colourList(QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

// Gives prefix and number without the year, in the order of the query. It walks the query itself,
// so the cursor stands at the end afterwards.
QStringList ringsOf(Query* q) {
    QStringList out;
    for (q->First(); !q->Eof(); q->Next())
        out << q->FieldByName("prefix").AsString() + "-" + q->FieldByName("number").AsString();
    return out;
}

TEST_F(RegisterTest, PickerButtonsListTheRegistersSex) {
    loft.addBird("A", "20", "1", {{"sex", "H"}, {"status", "1"}});
    loft.addBird("B", "20", "2", {{"sex", "H"}, {"status", "2"}});
    loft.addBird("C", "20", "3", {{"sex", "H"}, {"status", "11"}});
    loft.addBird("D", "20", "4", {{"sex", "C"}, {"status", "1"}});
    reg->PickSex = "H";
    // The caller clears the flag and opens the query before the show; the picker does neither by
    // itself.
    picker->Cancelled = false;
    picker->Query1->setSQL("select * from birds where status='1'");
    picker->Query1->Open();
    dialogs->expectForm<Tbirdlist>([](Tbirdlist& p) {
        EXPECT_EQ(p.ComboBox1->currentText(), "ALL");
        // On opening, the caller's own query stands, cock included. PickSex takes effect only once
        // a button runs its own query.
        EXPECT_EQ(ringsOf(p.Query1), (QStringList{"A-1", "D-4"}));
        p.PDJButton2Click();
        EXPECT_EQ(ringsOf(p.Query1), QStringList{"A-1"});
        p.PDJButton1Click();
        EXPECT_EQ(ringsOf(p.Query1), QStringList{"B-2"});
        // ALL holds index 0, so a status sits one place further down than its number: index 12
        // finds the hen with status 11.
        p.ComboBox1->setCurrentIndex(12); // REFERENCE
        p.PDJButton8Click();
        EXPECT_EQ(ringsOf(p.Query1), QStringList{"C-3"});
        // Text that is no entry of the list finds no bird; it does not fall back to ALL.
        p.ComboBox1->setEditText("NOT A STATUS");
        p.PDJButton8Click();
        EXPECT_TRUE(p.Query1->IsEmpty());
        p.ComboBox1->setCurrentIndex(0);
        p.PDJButton8Click();
        // ALL lifts the status condition but not the sex: three of the four birds, without the
        // cock.
        EXPECT_EQ(p.Query1->RecordCount(), 3);
        p.PDJButton6Click();
    });
    picker->ShowModal();
    EXPECT_FALSE(picker->Cancelled);
}

// The same button leaves the flag false in the test above and true here, so it does not touch the
// flag. A caller that forgets to clear it would read a pick as a cancel.
TEST_F(RegisterTest, StaleCancelledReadsAsCancelledUntilTheCallerClearsIt) {
    loft.addBird("A", "20", "1", {{"sex", "C"}});
    picker->Cancelled = true;
    picker->Query1->setSQL("select * from birds");
    picker->Query1->Open();
    dialogs->expectForm<Tbirdlist>([](Tbirdlist& p) { p.PDJButton6Click(); });
    picker->ShowModal();
    EXPECT_TRUE(picker->Cancelled);
}

TEST_F(RegisterTest, FilterClearsItsCancelAtEveryShow) {
    filter->Cancelled = true;
    dialogs->expectForm<Tfilter>([](Tfilter& f) {
        // Unlike the picker, the filter has already reset the flag by the time the user can act.
        EXPECT_FALSE(f.Cancelled);
        // Asks whether the box itself is hidden within the form, which does not depend on the form
        // being on screen.
        EXPECT_FALSE(f.ComboBox2->isVisibleTo(&f));
        EXPECT_EQ(f.ComboBox1->count(), 14);
    });
    filter->ShowModal();
    EXPECT_FALSE(filter->Cancelled);
}

TEST_F(RegisterTest, ColoursAreAddedRenamedAndDeleted) {
    dialogs->expectForm<TNewColor>([&](TNewColor& c) {
        EXPECT_EQ(colourList(c.ListBox1), (QStringList{"BB", "BC", "MEA", "RC"}));
        // Mode 1 saves the text as a new colour, mode 2 renames the picked one.
        EXPECT_EQ(c.ColorMode, 1);
        c.Color->setText("agate");
        dialogs->expectMessage("\r\nSave this entry? ", MsgType::Information, mbYesNo, mrYes);
        c.PDJButton5Click();
        // The list sorts without regard to case; by character code "agate" would come last.
        EXPECT_EQ(colourList(c.ListBox1), (QStringList{"agate", "BB", "BC", "MEA", "RC"}));
        EXPECT_EQ(c.Color->text(), "");

        // Picked, renamed, then No to Delete: the window is back in new-colour mode, so Save adds.
        c.ListBox1->setCurrentRow(3);
        // Selecting the row in code does not run the click handler, so it is called by hand.
        c.ListBox1Click();
        EXPECT_EQ(c.ColorMode, 2);
        EXPECT_EQ(c.Color->text(), "MEA");
        c.Color->setText("MEALY");
        dialogs->expectMessage("Are you sure you want to delete the color MEA", MsgType::Information, mbYesNo,
                               mrNo);
        c.PDJButton6Click();
        EXPECT_EQ(c.ColorMode, 1);
        dialogs->expectMessage("Save this entry?", mrYes);
        c.PDJButton5Click();
        // The text box still held MEALY after the refused delete, so Save added it and left MEA in
        // place.
        EXPECT_EQ(colourList(c.ListBox1), (QStringList{"agate", "BB", "BC", "MEA", "MEALY", "RC"}));

        // Picked and renamed in place.
        c.ListBox1->setCurrentRow(5);
        c.ListBox1Click();
        c.Color->setText("RED CHEQUER");
        dialogs->expectMessage("Save this entry?", mrYes);
        c.PDJButton5Click();
        EXPECT_EQ(c.ListBox1->item(5)->text(), "RED CHEQUER");

        // No duplicate check.
        c.Color->setText("BB");
        dialogs->expectMessage("Save this entry?", mrYes);
        c.PDJButton5Click();

        // BB is now in the list twice, at rows 1 and 2. Deleting one removes both, so the delete
        // goes by name and not by row.
        c.ListBox1->setCurrentRow(1);
        c.ListBox1Click();
        dialogs->expectMessage("Are you sure you want to delete the color BB", mrYes);
        c.PDJButton6Click();
        EXPECT_EQ(colourList(c.ListBox1), (QStringList{"agate", "BC", "MEA", "MEALY", "RED CHEQUER"}));
        c.PDJButton1Click();
    });
    colours->ShowModal();
    EXPECT_FALSE(colours->Query1->Active());
    // The binary collation makes the comparison exact, so only the lower-case spelling that was
    // typed counts.
    EXPECT_EQ(loft.count("select count(*) from COLOR where COLOR = 'agate' collate binary"), 1);
}

TEST_F(RegisterTest, ColourLabelOpensTheColourWindowAndTheListsWaitForTheNextShow) {
    showRegister([&](TEditPigeon& f) {
        dialogs->expectForm<TNewColor>([&](TNewColor& c) {
            c.Color->setText("AGATE");
            dialogs->expectMessage("Save this entry?", mrYes);
            c.PDJButton5Click();
        });
        f.Label3DblClick();
        // The register does not refill its lists when the colour window closes, only at its next
        // show.
        EXPECT_EQ(f.Color->findText("AGATE"), -1);
    });
    showRegister([&](TEditPigeon& f) { EXPECT_EQ(f.ComboBox3->itemText(1), "AGATE"); });
}

} // namespace

namespace {

TEST_F(RegisterTest, JumpToBirdShowsEveryBirdAndLoadsTheRing) {
    loft.addBird("A", "20", "1", {{"sex", "C"}, {"status", "1"}});
    loft.addBird("B", "20", "2", {{"sex", "H"}, {"status", "2"}, {"birdname", "Hen"}});
    showRegister([&](TEditPigeon& f) {
        // Narrows the list and leaves the first page, so that the jump has something to undo; all
        // of it must be back at its default for the ring to be found and shown.
        f.RadioGroup1->setItemIndex(1);
        f.ComboBox1->setCurrentIndex(2);
        f.PDJButton8Click();
        f.PageControl1->setCurrentWidget(f.TabSheet2);
        f.JumpToBird("B-20-2");
        EXPECT_EQ(f.Edit1->text(), "2");
        EXPECT_EQ(f.RadioGroup1->ItemIndex(), 0);
        EXPECT_EQ(f.ComboBox1->currentIndex(), 0);
        EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet1);
        EXPECT_EQ(f.BirdName->text(), "Hen");
        EXPECT_EQ(f.EditMode, 2);
    });
}

TEST_F(RegisterTest, PedigreeButtonWaitsForThePedigreeWindow) {
    loft.addBird("A", "20", "1");
    showRegister([&](TEditPigeon& f) { EXPECT_FALSE(f.PDJButton4->isEnabled()); });
    // The button looks for a form of this name at each show, so a plain form is enough to enable
    // it.
    app().CreateForm<TForm>("Pedigree");
    showRegister([&](TEditPigeon& f) {
        EXPECT_TRUE(f.PDJButton4->isEnabled());
        dialogs->expectForm("Pedigree", mrOk);
        f.OutlookButton6Click();
        // With no ring entered the three empty parts are still joined by their dashes, which gives
        // "--".
        EXPECT_EQ(f.CurrentRing, "--");
        f.Prefix->setText("A");
        f.RingYear->setText("20");
        f.RingNo->setText("1");
        dialogs->expectForm("Pedigree", mrOk);
        f.OutlookButton6Click();
        EXPECT_EQ(f.CurrentRing, "A-20-1");
        EXPECT_EQ(f.GotoPrefix + "|" + f.GotoRingYear + "|" + f.GotoNumber, "A|20|1");
    });
    // The ring is cleared when the register closes, although the lambda left it at A-20-1.
    EXPECT_EQ(reg->CurrentRing, "");
}

TEST_F(RegisterTest, SmallWindowsLookRight) {
    loft.addBird("A", "20", "1",
                 {{"sex", "C"}, {"birdname", "Ace"}, {"strain", "JANSSEN"}, {"breeder", "O'Neill"}});
    // Runs the show handler without showing the register, because the small windows are drawn here
    // on their own.
    reg->FormShow();
    for (TForm* w : std::initializer_list<TForm*>{picker, filter, colours}) {
        if (w == picker) {
            picker->Query1->setSQL("select * from birds");
            picker->Query1->Open();
        }
        w->show();
        const QImage shot = w->grab().toImage();
        EXPECT_FALSE(shot.isNull());
        // The pictures are for looking at; the only automatic check is that something was drawn.
        shot.save(QString(CORVANE_BINARY_DIR) + "/birds_" + w->objectName() + ".png");
        w->hide();
    }
}

} // namespace
