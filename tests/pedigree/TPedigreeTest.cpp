#include "PedigreeFixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString NotFound = QStringLiteral("The ring you entered could not be found");

struct CellCase {
    const char* cell;
    QString text; // CR LF lines as the cell offers them
    bool bold;    // line 1
};

// The family of PedigreeFixture.h rooted at GB-20-1, cell by cell.
const CellCase FamilyCells[] = {
    {"Ring", "GB-20-1", false},
    {"Edit17", "", false}, // sex "U": no colour and sex word
    {"Edit18", "WOODS", false},
    {"Memo1", "ROOT BIRD\r\nroot note\r\n", false},
    // The sex word follows the place, not the bird's own sex ("H").
    {"memo2", "GB-18-10\r\nBIG SIRE\r\nBC COCK\r\nBred By:O'Neill\r\nJANSSEN\r\nline a\r\nline b\r\n", true},
    // Empty colour: the sex word keeps its blank; the empty note is an empty line.
    {"memo3", "GB-18-11\r\n HEN\r\n\r\n", true},
    // A quote in the ring is looked up like any other character.
    {"memo4", "GB\"24-16-20\r\nRC COCK\r\nq note\r\n", true},
    {"memo5", "GB-16-21\r\nMEA HEN\r\n\r\n", true},
    // Never entered: shown as stored, not looked up (the stray row with an empty ring stays out).
    {"memo6", "--\r\n", false},
    {"memo7", "NL-15-7\r\n", false},
    // Generation 4 shows no colour or strain line.
    {"memo8", "NL-14-40\r\nOLD NL\r\nBred By:Smit\r\n\r\n", true},
    // Not in BIRDS: bold, with one empty line below.
    {"memo9", "XX-99-99\r\n\r\n", true},
    {"memo10", "GB-15-50\r\nn50\r\n", true},
    // A NULL dam: the cell holds an empty first line and nothing is looked up.
    {"memo11", "\r\n", false},
    {"RichEdit2", "", false},
    {"RichEdit3", "", false},
    {"RichEdit4", "", false},
    {"RichEdit5", "", false},
    {"Edit1", "NL-12-1", false},
    {"Edit2", "NL-12-2", false},
    {"Edit3", "", false},
    {"Edit4", "", false},
    {"Edit5", "--", false},
    {"Edit6", "", false},
    {"Edit7", "", false},
    {"Edit8", "", false},
    {"Edit9", "", false},
    {"Edit10", "", false},
    {"Edit11", "", false},
    {"Edit12", "", false},
    {"Edit13", "", false},
    {"Edit14", "", false},
    {"Edit15", "", false},
    {"Edit16", "", false},
};

void focusOut(QWidget* w, Qt::FocusReason reason) {
    QFocusEvent e(QEvent::FocusOut, reason);
    QApplication::sendEvent(w, &e);
}

void focusIn(QWidget* w, Qt::FocusReason reason) {
    QFocusEvent e(QEvent::FocusIn, reason);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST_F(PedigreeTest, FillsEveryCellOfTheFamily) {
    showWith("GB-20-1");
    for (const CellCase& c : FamilyCells) {
        SCOPED_TRACE(c.cell);
        PedigreeCell* cell = cellNamed(c.cell);
        EXPECT_EQ(cell->Text(), c.text);
        EXPECT_EQ(cell->LineBold(1), c.bold);
        // Only line 1 is ever bold.
        for (int line = 2; line <= cell->Lines().size(); ++line)
            EXPECT_FALSE(cell->LineBold(line)) << line;
    }
    const std::array<QString, 7> paths{
        "C:\\pics\\root.png", "c:\\", "C:\\pics\\missing.jpg", "C:\\pics\\gsire.png", "", "", ""};
    const std::array<bool, 7> shown{true, false, false, true, false, false, false};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(ped->PicturePath[i], paths[i]) << i;
        EXPECT_EQ(!ped->pictureButton(i)->isHidden(), shown[i]) << i;
    }
    EXPECT_TRUE(ped->pictureButton(0) == ped->SpeedButton7);
    EXPECT_EQ(dialogs->shown().size(), 0u);
}

TEST_F(PedigreeTest, ParentNotInBirdsStandsAloneAndNothingBeyondIt) {
    showWith("GB-20-2");
    EXPECT_EQ(ped->memo2->Text(), "ZZ-1-1\r\n");
    EXPECT_FALSE(ped->memo2->LineBold(1));
    EXPECT_EQ(ped->memo4->Text(), "");
    EXPECT_EQ(ped->memo5->Text(), "");
    EXPECT_EQ(ped->PicturePath[1], "");
    EXPECT_EQ(ped->memo3->Line(1), "GB-18-11");
    EXPECT_EQ(ped->Edit17->text(), " COCK");
    // Nothing of a bird that is named nowhere.
    EXPECT_EQ(ped->Memo1->Text(), "\r\n");
}

TEST_F(PedigreeTest, BirdThatIsItsOwnSireEndsAfterFiveGenerations) {
    showWith("SELF-1-1");
    EXPECT_EQ(ped->memo2->Line(1), "SELF-1-1");
    EXPECT_EQ(ped->memo3->Line(2), " HEN");
    EXPECT_EQ(ped->RichEdit5->Line(1), "SELF-1-1");
    EXPECT_EQ(ped->Edit1->text(), "SELF-1-1");
    EXPECT_EQ(ped->Edit16->text(), "SELF-1-1");
}

TEST_F(PedigreeTest, RingAndLookupsRoundTripQuotesAndApostrophes) {
    loft.addBird("O'NEILL", "24", "1", {{"sire", "GB\"24-16-20"}, {"status", "1"}});
    showWith("O'NEILL-24-1");
    EXPECT_EQ(ped->memo2->Text(), "GB\"24-16-20\r\nRC COCK\r\nq note\r\n");
    EXPECT_EQ(ped->memo4->Line(1), "NL-14-40");
}

// An older loft stored rings with a pasted mark and an accent apart, as keys in the child's row
// and in the parent's own: the cells show them as they read, and every lookup still finds them.
TEST_F(PedigreeTest, RingsAnOlderLoftStoredWithControlsAreShownCleanAndStillFound) {
    const QString marked = QString::fromUtf8("NSW\u200E"), apart = QString::fromUtf8("THA\u0301P");
    loft.addBird("GB", "24", "9", {{"sire", marked + "-20-1"}, {"dam", "\u202EGB-18-11"}, {"status", "1"}});
    loft.addBird(marked, "20", "1", {{"sire", apart + "-19-2"}, {"color", "BB"}, {"sex", "C"}, {"status", "1"}});
    loft.addBird(apart, "19", "2", {{"color", "RC"}, {"sex", "C"}, {"status", "1"}});
    showWith("GB-24-9");
    EXPECT_EQ(ped->memo2->Text(), "NSW-20-1\r\nBB COCK\r\n\r\n");
    EXPECT_TRUE(ped->memo2->LineBold(1));
    EXPECT_EQ(ped->memo2->Ring(), marked + "-20-1");
    EXPECT_EQ(ped->memo4->Line(1), apart + "-19-2");
    EXPECT_EQ(ped->memo4->Line(2), "RC COCK");
    // The stored key finds nothing; shown, it is a ring that is not in the register.
    EXPECT_EQ(ped->memo3->Text(), "GB-18-11\r\n");
    EXPECT_EQ(ped->memo3->Ring(), QString::fromUtf8("\u202EGB-18-11"));

    ped->SireDblClick();
    EXPECT_EQ(ped->Edit17->text(), "BB COCK");
    EXPECT_EQ(ped->memo2->Line(1), apart + "-19-2");

    // The ring typed as the flyer reads it: composed, without the mark.
    ped->Ring->setRingText(QString::fromUtf8("TH\u00C1P-19-2"));
    ped->RingChange();
    EXPECT_EQ(ped->Edit17->text(), "RC COCK");
    EXPECT_TRUE(dialogs->shown().empty());
}

// ---- the ring box ---------------------------------------------------------------------------

TEST_F(PedigreeTest, ShowListsRacingAndStockBirdsSortedAndLeavesTheTextEmpty) {
    showWith("");
    EXPECT_EQ(ped->Ring->rings(), (QStringList{"--", "GB-18-10", "GB-20-1", "GB-20-2", "SELF-1-1"}));
    EXPECT_EQ(ped->Ring->count(), 5);
    EXPECT_EQ(ped->Ring->currentText(), "");
    EXPECT_EQ(ped->Ring->currentIndex(), -1);
}

// A ring too long for the box, selected whole as the box takes the focus (the window opening on it,
// or a Tab into it): the box shows the ring's start, and the next key still replaces it all.
TEST_F(PedigreeTest, FocusedSelectedLongRingShowsItsStart) {
    const QString ring = "QUEENSLANDN-2024-1234567890";
    loft.addBird("QUEENSLANDN", "2024", "1234567890", {{"status", "1"}});
    reg->CurrentRing = ring;
    ped->show();
    ped->activateWindow();
    QApplication::processEvents();
    QLineEdit* edit = ped->Ring->lineEdit();
    ASSERT_EQ(edit->text(), ring);
    ASSERT_GT(edit->fontMetrics().horizontalAdvance(ring), edit->width()) << "the ring is wider than its box";
    const auto expectStartInView = [&] {
        ASSERT_TRUE(ped->Ring->hasFocus());
        EXPECT_EQ(edit->selectedText(), ring);
        EXPECT_EQ(edit->cursorPosition(), 0);
        EXPECT_LT(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), edit->fontMetrics().horizontalAdvance("Q"));
    };
    expectStartInView();
    for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason}) {
        SCOPED_TRACE(int(reason));
        ped->Memo1->setFocus();
        edit->deselect();
        ped->Ring->setFocus(reason);
        expectStartInView();
    }
    QTest::keyClick(edit, Qt::Key_G);
    EXPECT_EQ(edit->text().left(1), "G") << "the key replaced the selected ring";
    ped->hide();
}

TEST_F(PedigreeTest, TypedStartOfAListedRingCompletesWithoutWarning) {
    showWith("");
    QTest::keyClicks(ped->Ring->lineEdit(), "gb-20-");
    EXPECT_EQ(ped->Ring->currentText(), "GB-20-1");
    EXPECT_EQ(ped->Ring->lineEdit()->selectedText(), "1");
    EXPECT_EQ(ped->Memo1->Text(), "ROOT BIRD\r\nroot note\r\n");
    EXPECT_EQ(ped->memo2->Line(1), "GB-18-10");
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(PedigreeTest, UnknownRingWarnsAtEachCharacterAndOnLeaving) {
    showWith("");
    dialogs->expectMessage(NotFound, MsgType::Warning, mbOK, mrOk)
        .expectMessage(NotFound, MsgType::Warning, mbOK, mrOk)
        .expectMessage(NotFound, MsgType::Warning, mbOK, mrOk);
    QTest::keyClicks(ped->Ring->lineEdit(), "qz");
    EXPECT_EQ(ped->Ring->currentText(), "QZ");
    EXPECT_EQ(dialogs->shown().size(), 2u);
    focusOut(ped->Ring, Qt::TabFocusReason);
    EXPECT_EQ(dialogs->shown().size(), 3u);
    EXPECT_EQ(ped->memo2->Text(), "");
}

TEST_F(PedigreeTest, MessageBoxesAndPopupsAreNotLeavingTheRing) {
    showWith("GB-20-1");
    ped->Ring->setRingText("QQ-1-1");
    focusOut(ped->Ring, Qt::ActiveWindowFocusReason);
    focusOut(ped->Ring, Qt::PopupFocusReason);
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_EQ(ped->memo2->Line(1), "GB-18-10");
    dialogs->expectMessage(NotFound, mrOk);
    focusOut(ped->Ring, Qt::MouseFocusReason);
    EXPECT_EQ(ped->memo2->Text(), "");
}

TEST_F(PedigreeTest, AnotherWindowTakingTheFocusFromAListedRingKeepsTheHighlights) {
    // A listed ring as the show sets it, and as typed and completed.
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed" : "shown");
        showWith(typed ? "" : "GB-20-1");
        if (typed)
            QTest::keyClicks(ped->Ring->lineEdit(), "GB-20-1");
        ASSERT_EQ(ped->Ring->currentText(), "GB-20-1");
        ped->memo4->setColor(clRed);
        // The viewer, the highlight dialog, the style window or a message box coming up.
        focusOut(ped->Ring, Qt::ActiveWindowFocusReason);
        focusOut(ped->Ring, Qt::PopupFocusReason);
        EXPECT_EQ(ped->memo4->Color(), clRed);
        EXPECT_EQ(ped->memo2->Line(1), "GB-18-10");
    }
    EXPECT_TRUE(dialogs->shown().empty());
    // The arrow keys pick the next listed ring: an edit, so the fill runs.
    QTest::keyClick(ped->Ring, Qt::Key_Down);
    EXPECT_EQ(ped->Ring->currentText(), "GB-20-2");
    EXPECT_EQ(ped->memo2->Line(1), "ZZ-1-1");
    EXPECT_EQ(ped->memo4->Color(), clWindow);
}

TEST_F(PedigreeTest, EmptiedRingClearsEveryCellSilently) {
    showWith("GB-20-1");
    ped->Ring->lineEdit()->selectAll();
    QTest::keyClick(ped->Ring->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(ped->Ring->currentText(), "");
    for (const CellCase& c : FamilyCells)
        if (QString(c.cell) != "Ring")
            EXPECT_EQ(cellNamed(c.cell)->Text(), "") << c.cell;
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(ped->PicturePath[i], "");
        EXPECT_TRUE(ped->pictureButton(i)->isHidden());
    }
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(PedigreeTest, DeletingACharacterDoesNotCompleteItBack) {
    showWith("");
    QTest::keyClicks(ped->Ring->lineEdit(), "SELF-1-1");
    EXPECT_EQ(ped->Ring->currentText(), "SELF-1-1");
    dialogs->expectMessage(NotFound, mrOk);
    QTest::keyClick(ped->Ring->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(ped->Ring->currentText(), "SELF-1-");
}

TEST_F(PedigreeTest, RingPickedFromTheListFills) {
    showWith("");
    const int i = ped->Ring->findText("GB-20-2");
    ped->Ring->setCurrentIndex(i);
    emit ped->Ring->activated(i);
    EXPECT_EQ(ped->memo2->Line(1), "ZZ-1-1");
}

// ---- showing --------------------------------------------------------------------------------

TEST_F(PedigreeTest, ShowWithAnUnknownParentRingWarnsOnce) {
    dialogs->expectMessage(NotFound, MsgType::Warning, mbOK, mrOk);
    showWith("--");
    EXPECT_EQ(ped->Ring->currentText(), "--");
    EXPECT_EQ(ped->Memo1->Text(), "");
    EXPECT_EQ(ped->memo2->Text(), "");
}

TEST_F(PedigreeTest, ShowWithoutCurrentRingKeepsTheCellsAndWhitensThem) {
    showWith("GB-20-1");
    ped->memo4->setColor(clRed);
    ped->BlankPedigree = true;
    showWith("");
    EXPECT_EQ(ped->Ring->currentText(), "");
    EXPECT_EQ(ped->memo2->Line(1), "GB-18-10");
    EXPECT_EQ(ped->Edit1->text(), "NL-12-1");
    EXPECT_EQ(ped->PicturePath[0], "C:\\pics\\root.png");
    EXPECT_FALSE(ped->BlankPedigree);
    for (const QString& name : colouredCells())
        EXPECT_EQ(cellNamed(name)->Color(), clWhite) << name.toStdString();
}

TEST_F(PedigreeTest, CloseButtonEmptiesTheCellsAndTheFrameKeepsThem) {
    reg->CurrentRing = "GB-20-1";
    dialogs->expectForm<TPedigree>([](TPedigree&) {});
    ped->ShowModal();
    EXPECT_EQ(ped->memo2->Line(1), "GB-18-10");
    dialogs->expectForm<TPedigree>([](TPedigree& p) {
        EXPECT_EQ(p.memo2->Line(1), "GB-18-10");
        p.OKButtonClick();
    });
    ped->ShowModal();
    EXPECT_EQ(ped->memo2->Text(), "");
    EXPECT_EQ(ped->Memo1->Text(), "");
    EXPECT_EQ(ped->Ring->currentText(), "GB-20-1");
}

// ---- re-rooting -----------------------------------------------------------------------------

TEST_F(PedigreeTest, ReRootsOnTheParentsAndGrandparents) {
    showWith("GB-20-1");
    ped->SireDblClick();
    EXPECT_EQ(ped->Ring->currentText(), "GB-18-10");
    EXPECT_EQ(ped->Edit17->text(), "BC HEN");
    EXPECT_EQ(ped->memo2->Line(1), "GB\"24-16-20");
    EXPECT_EQ(ped->memo4->Line(1), "NL-14-40");
    // Generation 4 never entered: bold, with the empty line of a bird not found.
    EXPECT_EQ(ped->RichEdit2->Text(), "--\r\n\r\n");
    EXPECT_TRUE(ped->RichEdit2->LineBold(1));

    // A double click on the label does the same.
    QTest::mouseDClick(ped->Label1, Qt::LeftButton);
    EXPECT_EQ(ped->Ring->currentText(), "GB\"24-16-20");
    EXPECT_EQ(ped->memo2->Text(), "NL-14-40\r\nOLD NL\r\nBB COCK\r\nBred By:Smit\r\nNOT SHOWN\r\n\r\n");
    EXPECT_EQ(ped->Memo1->Text(), "q note\r\n");
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(PedigreeTest, ReRootOverAnEmptyCellEmptiesTheWindow) {
    showWith("GB-20-2");
    ped->gsire1DblClick();
    EXPECT_EQ(ped->Ring->currentText(), "");
    EXPECT_EQ(ped->memo3->Text(), "");
    EXPECT_EQ(ped->Edit17->text(), "");
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(PedigreeTest, ReRootOnAParentNeverEnteredWarns) {
    showWith("GB-20-1");
    dialogs->expectMessage(NotFound, mrOk);
    ped->GSire2DblClick();
    EXPECT_EQ(ped->Ring->currentText(), "--");
    EXPECT_EQ(ped->memo2->Text(), "");
}

// ---- colours, buttons, fonts ------------------------------------------------------------------

TEST_F(PedigreeTest, ClearGivesTheWindowColourButRingKeepsItsOwn) {
    showWith("GB-20-1");
    for (const QString& name : colouredCells())
        cellNamed(name)->setColor(clRed);
    ped->CLEAR();
    for (const QString& name : colouredCells())
        EXPECT_EQ(cellNamed(name)->Color(), name == "Ring" ? clRed : clWindow) << name.toStdString();
    EXPECT_EQ(ped->Ring->currentText(), "GB-20-1");
    EXPECT_EQ(ped->Ring->count(), 5);

    ped->PDJButton5Click();
    for (const QString& name : colouredCells())
        EXPECT_EQ(cellNamed(name)->Color(), clWhite) << name.toStdString();
    // Colours as whole values: the window colour is not white.
    EXPECT_NE(clWindow, clWhite);
}

TEST_F(PedigreeTest, PrintAndBlankRestUntilTheStyleWindowExists) {
    showWith("GB-20-1");
    EXPECT_FALSE(ped->PDJButton3->isEnabled());
    EXPECT_FALSE(ped->PDJButton6->isEnabled());

    app().CreateForm<TForm>("PedPrint");
    showWith("GB-20-1");
    EXPECT_TRUE(ped->PDJButton3->isEnabled());
    EXPECT_TRUE(ped->PDJButton6->isEnabled());
    dialogs->expectForm("PedPrint", [&](TForm&) { EXPECT_TRUE(ped->BlankPedigree); })
        .expectForm("PedPrint", [&](TForm&) { EXPECT_FALSE(ped->BlankPedigree); });
    ped->PDJButton6->click();
    ped->PDJButton3->click();
    EXPECT_EQ(ped->memo2->Line(1), "GB-18-10");
    // No command button takes the focus from Ring, so pressing one never runs the fill.
    for (QWidget* b : std::initializer_list<QWidget*>{ped->PDJButton1, ped->PDJButton3, ped->PDJButton4,
                                                      ped->PDJButton5, ped->PDJButton6, ped->SpeedButton7})
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << b->objectName().toStdString();
}

TEST_F(PedigreeTest, AncestorCellsAskForEditingOnEnteringAndOnEachClick) {
    showWith("GB-20-1");
    QSignalSpy asked(ped, &TPedigree::ancestorCellRequested);
    focusIn(ped->memo4, Qt::TabFocusReason);
    focusIn(ped->RichEdit5, Qt::MouseFocusReason);
    // Coming back from another window is not entering the cell.
    focusIn(ped->memo4, Qt::ActiveWindowFocusReason);
    QTest::mouseClick(ped->Edit1, Qt::LeftButton);
    QTest::mouseClick(ped->Edit1, Qt::LeftButton);
    QTest::mouseClick(ped->Edit16, Qt::LeftButton);
    QList<int> positions;
    for (const auto& args : asked)
        positions << args.at(0).toInt();
    EXPECT_EQ(positions, (QList<int>{4, 15, 16, 16, 31}));
    // The bird's own cells have none.
    focusIn(ped->Memo1, Qt::TabFocusReason);
    QTest::mouseClick(ped->Edit17, Qt::LeftButton);
    EXPECT_EQ(asked.size(), 5);
}

// Screen width; the font of the 15 multi-line cells; that of the other cells.
class PedigreeFontTest : public UiTest, public ::testing::WithParamInterface<std::tuple<int, int, int>> {};

TEST_P(PedigreeFontTest, CellFontsBecomeTenPointAbove700Pixels) {
    const auto [width, expected, design] = GetParam();
    dialogs->setScreen(width, 525);
    PedigreeLoft loft;
    auto p = newForm<TPedigree>(loft.db);
    EXPECT_EQ(p->Memo1->font().pointSize(), expected);
    for (int k = 2; k <= 15; ++k)
        EXPECT_EQ(p->memo(k)->font().pointSize(), expected) << k;
    // The other cells keep their scaled design font.
    EXPECT_EQ(p->Edit1->font().pointSize(), design);
    EXPECT_EQ(p->Edit17->font().pointSize(), design);
    EXPECT_EQ(p->Ring->font().pointSize(), design);
    EXPECT_TRUE(p->Ring->font().bold());
}

INSTANTIATE_TEST_SUITE_P(Screens, PedigreeFontTest,
                         ::testing::Values(std::make_tuple(640, 8, 8), std::make_tuple(700, 9, 9),
                                           std::make_tuple(701, 10, 9)),
                         [](const auto& info) { return "Width" + std::to_string(std::get<0>(info.param)); });
