/*
 * Opens the picture viewer from the pedigree window's picture buttons, with the loft's rows and
 * files prepared first, and presses the viewer's own print button. Answers are queued in dialogs
 * before the click, because the click itself runs the dialog and the queued lambda. What the
 * viewer shows has to be read inside that lambda: once it is closed, its image is empty again.
 */
#include "PedigreeFixture.h"

#include "BirdPicture.h"
#include "TPDJButton.h"

TEST_F(PedigreeTest, PictureButtonShowsThePictureAndEmptiesTheViewerAfter) {
    showWith("GB-20-1");
    dialogs->expectForm<TPicViewer>([](TPicViewer& v) {
        ASSERT_FALSE(v.Image1->IsEmpty());
        EXPECT_EQ(v.Image1->picture().size(), QSize(40, 30));
        v.PDJButton1->click();
    });
    ped->SpeedButton3->click(); // the sire's sire, GB"24-16-20
    EXPECT_TRUE(viewer->Image1->IsEmpty());
}

TEST_F(PedigreeTest, UnreadablePictureShowsAnErrorAndNoViewer) {
    loft.addFile("C:\\pics\\bad.png", "not a picture at all");
    loft.db.ExecSQL("update BIRDS set picture1 = 'C:\\pics\\bad.png' where number = '1' and ringyear = '20'");
    showWith("GB-20-1");
    // Whether the button shows depends on the file being there; that it can't be read as a picture
    // only comes out at the click.
    ASSERT_FALSE(ped->SpeedButton7->isHidden()); // the file exists
    dialogs->expectMessage("C:\\pics\\bad.png", MsgType::Error, mbOK, mrOk);
    ped->SpeedButton7->click();
    EXPECT_TRUE(viewer->Image1->IsEmpty());
}

TEST_F(PedigreeTest, ViewerPrintIsNotThereYet) {
    dialogs->expectMessage("This function has not yet been implemented", MsgType::Warning, mbOK, mrOk);
    viewer->PDJButton3->click();
    EXPECT_EQ(viewer->Caption(), "PicViewer");
}

TEST_F(PedigreeTest, ViewerShrinksALargerPictureKeepingItsProportions) {
    loft.addPicture("C:\\pics\\big.png", 2000, 1000);
    loft.db.ExecSQL("update BIRDS set picture1 = 'C:\\pics\\big.png' where number = '1' and ringyear = '20'");
    showWith("GB-20-1");
    QSize shown;
    const QSize area = viewer->Image1->size();
    dialogs->expectForm<TPicViewer>([&](TPicViewer& v) { shown = v.Image1->pixmap().size(); });
    ped->SpeedButton7->click();
    EXPECT_EQ(shown.width(), area.width());
    // 2000 by 1000 is two to one, so the height has to be half the width; the 1 allows for
    // rounding.
    EXPECT_NEAR(shown.height(), area.width() / 2, 1);
    EXPECT_LE(shown.height(), area.height());
}

TEST_F(PedigreeTest, ViewerShowsASmallerPictureAtItsOwnSize) {
    showWith("GB-20-1");
    QSize shown;
    dialogs->expectForm<TPicViewer>([&](TPicViewer& v) { shown = v.Image1->pixmap().size(); });
    ped->SpeedButton7->click();
    EXPECT_EQ(shown, QSize(40, 30));
}

TEST_F(PedigreeTest, PictureButtonNeedsAFileNotAFolder) {
    loft.db.ExecSQL("update BIRDS set picture1 = 'C:\\pics' where number = '1' and ringyear = '20'");
    showWith("GB-20-1");
    // The path is taken from the row all the same; a folder only keeps the button hidden.
    EXPECT_EQ(ped->PicturePath[0], "C:\\pics");
    EXPECT_TRUE(ped->SpeedButton7->isHidden());
}
