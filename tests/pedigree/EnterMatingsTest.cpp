#include "BreedingFixture.h"

#include "FieldFit.h"
#include "TOffice97Button.h"

#include <QFocusEvent>
#include <QTest>

namespace {

// The rings a grid lists, in order.
QStringList gridRings(Query& q) {
    QStringList out;
    for (q.First(); !q.Eof(); q.Next())
        out << q.FieldByName("prefix").AsString() + '-' + q.FieldByName("ringyear").AsString() + '-' +
                   q.FieldByName("number").AsString();
    return out;
}

int rowOf(Query& q, const QString& ring) {
    return int(gridRings(q).indexOf(ring));
}

} // namespace

class MatingsTest : public BreedingTest {
protected:
    void clickCock(const QString& ring) {
        const QModelIndex cell = matings->DbGrid2->model()->index(rowOf(*matings->Query1, ring), 0);
        matings->DbGrid2->setCurrentIndex(cell);
        matings->DbGrid2CellClick(cell);
    }
    void clickHen(const QString& ring) {
        const QModelIndex cell = matings->DBGrid3->model()->index(rowOf(*matings->ADOQuery3, ring), 0);
        matings->DBGrid3->setCurrentIndex(cell);
        matings->DBGrid3CellClick(cell);
    }
    QStringList side(bool cock) {
        QStringList out;
        for (int p = 1; p <= 15; ++p)
            out << matings->edit(cock, p)->text();
        return out;
    }
};

TEST_F(MatingsTest, FiltersListStockRacingOrEveryBirdAndStayBetweenShowings) {
    // Nothing is read while the window is made.
    EXPECT_FALSE(matings->Query1->Active());
    matings->FormShow();
    EXPECT_EQ(gridRings(*matings->Query1), QStringList({"--", "NSW-22-5", "NSW-24-1", "NSW-24-12"}));
    EXPECT_EQ(gridRings(*matings->ADOQuery3), QStringList({"NSW-22-6", "NSW-22-7", "NSW-24-2"}));
    for (TOffice97Button* b : {matings->bUTTON3, matings->Button2, matings->Button1})
        EXPECT_EQ(b->FontColor(), clRed);

    matings->Button1Click();
    EXPECT_EQ(gridRings(*matings->Query1), QStringList({"NSW-24-30"}));
    EXPECT_EQ(gridRings(*matings->ADOQuery3), QStringList({"NSW-24-3", "NSW-25-100"}));
    EXPECT_EQ(matings->Button1->FontColor(), clRed);
    EXPECT_EQ(matings->Button2->FontColor(), clBlack);
    EXPECT_EQ(matings->bUTTON3->FontColor(), clBlack);

    matings->bUTTON3Click();
    EXPECT_EQ(matings->Query1->RecordCount(), 7); // every cock, the dead ones too
    matings->FormClose();
    matings->FormShow();
    EXPECT_EQ(matings->Query1->RecordCount(), 7);
    EXPECT_EQ(matings->bUTTON3->FontColor(), clRed);
}

TEST_F(MatingsTest, ChoosingACockFillsItsSideOnly) {
    matings->FormShow();
    clickHen("NSW-24-2");
    const QStringList henSide = side(false);
    EXPECT_EQ(henSide.mid(0, 7), QStringList({"NSW-24-2", "NSW-22-5", "NSW-22-7", "NSW-20-1", "NSW-20-2",
                                              "NSW-20-4", "NSW-20-5"}));
    // NSW-20-1 is found: its parents; NSW-20-2 found; NSW-20-4 and -5 are not in the loft.
    EXPECT_EQ(henSide.mid(7), QStringList({"OLD-1-1", "OLD-1-2", "OLD-2-1", "OLD-2-2", "", "", "", ""}));

    clickCock("NSW-24-1");
    EXPECT_EQ(side(true), QStringList({"NSW-24-1", "NSW-22-5", "NSW-22-6", "NSW-20-1", "NSW-20-2", "NSW-20-3",
                                       "--", "OLD-1-1", "OLD-1-2", "OLD-2-1", "OLD-2-2", "", "", "", ""}));
    EXPECT_EQ(side(false), henSide);
    EXPECT_EQ(matings->Edit1->text(), "NSW-24-1");
    EXPECT_EQ(matings->Edit16->text(), "");
    EXPECT_EQ(matings->Edit17->text(), "NSW-22-5");

    // A cock whose sire was never entered: "--" is shown and never looked up (the stray row with
    // an empty ring stays out), so nothing beyond it is filled.
    clickCock("NSW-24-12");
    EXPECT_EQ(side(true).mid(0, 7), QStringList({"NSW-24-12", "--", "NSW-22-6", "", "", "NSW-20-3", "--"}));
    EXPECT_EQ(side(true).mid(7, 4), QStringList({"", "", "", ""}));
}

// A ring too long for its cell, even in the narrowest face, reads from its start and ends in "…"
// while the flyer is not in the cell; in it, the whole ring is there to edit.
TEST_F(MatingsTest, ALongRingInACellEndsInAnEllipsis) {
    const QString ring = QString(50, QLatin1Char('Q')) + "-2024-" + QString(24, QLatin1Char('9'));
    matings->Edit17->setText(ring);
    const std::optional<FittedLine> shown = FieldFit::shown(matings->Edit17);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->text.startsWith("QQQ")) << shown->text.toStdString();
    EXPECT_TRUE(shown->text.endsWith(QChar(0x2026))) << shown->text.toStdString();
    EXPECT_EQ(matings->Edit17->text(), ring);
    // A short ring is drawn as the field draws it.
    matings->Edit17->setText("NSW-24-1");
    EXPECT_FALSE(FieldFit::shown(matings->Edit17));
}

TEST_F(MatingsTest, ContinueAddsThePairToTheProgenySeason) {
    progeny->FormShow();
    progeny->SpeedButton2Click(); // 2025
    matings->FormShow();
    clickCock("NSW-24-1");
    matings->boxno->setText("7\"");
    matings->notes->setText("it's \"new\"");
    // Without a hen nothing happens.
    matings->OutlookButton1Click();
    EXPECT_EQ(rows("select count(*) from pairs"), QStringList({"5"}));
    clickHen("NSW-24-2");
    matings->OutlookButton1Click();
    EXPECT_EQ(rows("select season, boxno, COCK, HEN, NOTES, layed, hatched from pairs where boxno = '7\"'"),
              QStringList({"2025|7\"|NSW-24-1|NSW-24-2|it's \"new\"|<null>|<null>"}));
    // The same pair again: a second row.
    matings->OutlookButton1Click();
    EXPECT_EQ(rows("select count(*) from pairs where boxno = '7\"'"), QStringList({"2"}));

    // Opening again empties the fields.
    matings->FormShow();
    EXPECT_EQ(matings->boxno->text(), "");
    EXPECT_EQ(side(true), QStringList(15, QString()));
    EXPECT_EQ(side(false), QStringList(15, QString()));
}

// ---- the planned youngster's pedigree -----------------------------------------------------------

TEST_F(MatingsTest, PlannedPedigreeFromBothSides) {
    matings->Edit1->setText("NSW-24-1");
    matings->Edit2->setText("NSW-24-2");
    dialogs->expectForm<TPedigree>([](TPedigree& p) {
        EXPECT_TRUE(p.ShowingPlanned());
        EXPECT_EQ(p.Ring->currentText(), "");
        EXPECT_EQ(p.Memo1->Text(), "");
        EXPECT_EQ(p.memo2->Line(1), "NSW-24-1");
        EXPECT_TRUE(p.memo2->LineBold(1));
        EXPECT_EQ(p.memo2->Line(2), "BB COCK");
        EXPECT_EQ(p.memo3->Line(1), "NSW-24-2");
        EXPECT_EQ(p.memo3->Line(2), "BB HEN");
        EXPECT_EQ(p.memo4->Line(1), "NSW-22-5");
        EXPECT_EQ(p.memo7->Line(1), "NSW-22-7");
        EXPECT_EQ(p.memo8->Line(1), "NSW-20-1");
        EXPECT_EQ(p.Edit1->text(), "OLD-1-1");
        // The window's show takes the highlights off: no loft-bird marks.
        EXPECT_EQ(p.memo2->Color(), clWhite);
    });
    matings->EnterProgenyClick();
    EXPECT_FALSE(ped->ShowingPlanned());
    EXPECT_EQ(dialogs->messages(), QStringList());
}

TEST_F(MatingsTest, PlannedPedigreeWithOneSideOrAnUnknownRing) {
    matings->Edit2->setText("NSW-24-2");
    dialogs->expectForm<TPedigree>([](TPedigree& p) {
        EXPECT_EQ(p.memo2->Text(), "\r\n");
        EXPECT_EQ(p.memo4->Text(), "");
        EXPECT_EQ(p.memo3->Line(1), "NSW-24-2");
        EXPECT_EQ(p.memo6->Line(1), "NSW-22-5");
    });
    matings->EnterProgenyClick();

    matings->Edit1->setText("ZZ-99-1");
    dialogs->expectForm<TPedigree>([](TPedigree& p) {
        EXPECT_EQ(p.memo2->Text(), "ZZ-99-1\r\n");
        EXPECT_FALSE(p.memo2->LineBold(1));
        EXPECT_EQ(p.memo4->Text(), "");
        EXPECT_EQ(p.memo5->Text(), "");
    });
    matings->EnterProgenyClick();
    EXPECT_EQ(dialogs->messages(), QStringList()); // no "could not be found"
}

TEST_F(MatingsTest, PlannedPedigreeIsNotReplacedByAStaleCurrentRingNorByLeavingRing) {
    reg->CurrentRing = "NSW-24-30"; // left by the race-rating form
    matings->Edit1->setText("NSW-24-1");
    matings->Edit2->setText("NSW-24-2");
    dialogs->expectForm<TPedigree>([](TPedigree& p) {
        EXPECT_EQ(p.memo2->Line(1), "NSW-24-1");
        // The focus goes from Ring to another control (Print, Highlight, a cell): kept.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(p.Ring, &out);
        EXPECT_EQ(p.memo2->Line(1), "NSW-24-1");
        EXPECT_EQ(p.memo3->Line(1), "NSW-24-2");
        // Typing into Ring shows that bird instead.
        p.Ring->lineEdit()->setFocus();
        QTest::keyClicks(p.Ring->lineEdit(), "NSW-24-30");
        EXPECT_FALSE(p.ShowingPlanned());
        EXPECT_EQ(p.memo2->Line(1), "NSW-22-5");
        EXPECT_EQ(p.memo3->Line(1), "--");
    });
    matings->EnterProgenyClick();

    // Shown from the register afterwards, the window loads CurrentRing again.
    reg->CurrentRing = "NSW-24-12";
    ped->FormShow();
    EXPECT_EQ(ped->memo2->Line(1), "--");
    EXPECT_EQ(ped->memo3->Line(1), "NSW-22-6");
}
