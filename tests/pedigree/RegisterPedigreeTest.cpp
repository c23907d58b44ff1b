/*
 * Plays a user who opens the pedigree from the register with PDJButton4. Each handler passed to
 * expectForm runs when its window is shown, so it must be queued before the ShowModal or click
 * that opens that window. The pedigree's handler is therefore queued inside the register's.
 */
#include "PedigreeFixture.h"

#include "Query.h"
#include "TEditAlign.h"

#include <QLineEdit>

namespace {

// Reads the ring from the list query's current row, which can differ from the ring in the record's
// edit fields.
QString currentListRing(TEditPigeon& f) {
    return f.Query1->FieldByName("prefix").AsString() + "-" + f.Query1->FieldByName("ringyear").AsString() +
           "-" + f.Query1->FieldByName("number").AsString();
}

// Setting text from code moves no focus, so each exit handler is called by hand, in the order a
// user would leave the fields.
void find(TEditPigeon& f, const QString& prefix, const QString& year, const QString& number) {
    f.Edit2->setText(prefix);
    f.Edit2Exit();
    f.Edit3->setText(year);
    f.Edit3Exit();
    f.Edit4->setText(number);
    f.Edit4Exit();
}

} // namespace

TEST_F(PedigreeTest, RegisterShowsThePedigreeOfTheRecordThenRequeriesAndLocates) {
    dialogs->expectForm<TEditPigeon>([&](TEditPigeon& f) {
        EXPECT_TRUE(f.PDJButton4->isEnabled());
        find(f, "GB", "18", "10");
        ASSERT_EQ(currentListRing(f), "GB-18-10");
        // Counted before the click, so that the bird added inside the pedigree handler shows up as
        // exactly one more row if the list was queried again.
        const int before = f.Query1->RecordCount();
        // The record's edits count, not the list's row: the flyer changed the number unsaved.
        f.RingNo->setText("11");
        dialogs->expectForm<TPedigree>([&](TPedigree& p) {
            EXPECT_EQ(p.Ring->currentText(), "GB-18-11");
            EXPECT_EQ(p.memo3->Line(1), "NL-15-7");
            // A bird added while the pedigree is shown (as its ancestor editing will) reaches the list.
            loft.addBird("AA", "01", "1", {{"status", "1"}});
        });
        f.PDJButton4->click();
        EXPECT_EQ(f.CurrentRing, "GB-18-11");
        EXPECT_EQ(f.GotoNumber, "11");
        EXPECT_EQ(f.Query1->RecordCount(), before + 1);
        EXPECT_EQ(f.Edit1->Text(), QString::number(before + 1));
        // The list stood on GB-18-10 before the click, so this row proves that it was moved to the
        // ring typed in the record.
        EXPECT_EQ(currentListRing(f), "GB-18-11");
        // The record is not reloaded.
        EXPECT_EQ(f.RingNo->text(), "11");
    });
    reg->ShowModal();
}

// A new record has an empty prefix, year and number, which join to "--". The pedigree window still
// opens, and the warning is expected along with it.
TEST_F(PedigreeTest, RegisterOnAnEmptyRecordAsksForTheNeverEnteredRing) {
    dialogs->expectForm<TEditPigeon>([&](TEditPigeon& f) {
        f.OutlookButton2Click(); // New
        dialogs->expectForm<TPedigree>([](TPedigree&) {})
            .expectMessage("The ring you entered could not be found", MsgType::Warning, mbOK, mrOk);
        f.PDJButton4->click();
        EXPECT_EQ(ped->Ring->currentText(), "--");
    });
    reg->ShowModal();
}
