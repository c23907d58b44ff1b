/*
 * Drives the dialog that colours birds in the pedigree window, opened over GB-20-1. Clicks mark or
 * unmark the dialog's own cells; Continue (PDJButton1) carries the colours to the pedigree window
 * and cancel (PDJButton4) drops them. Opening asks for a colour first, so two answers are queued
 * before the button is clicked. The cells of both windows share names for different birds, which
 * the table of cases ties together.
 */
#include "PedigreeFixture.h"

#include "TPDJButton.h"

#include <QTest>

namespace {

// The same name can mean different birds on the two sides: the dialog's Edit17 is the bird of
// memo6, while the pedigree window's Edit17 belongs to the bird that Edit31 stands for. The 31
// rows reach 34 window cells, since the first row names four.
struct MarkCase {
    const char* dialogCell;
    QStringList pedigreeCells; // the cells Continue colours
};

// The dialog's tree against the pedigree window's cells.
const MarkCase MarkCases[] = {
    {"Edit31", {"Ring", "Edit17", "Edit18", "Memo1"}},
    {"Edit1", {"memo2"}},
    {"Edit16", {"memo3"}},
    {"Edit3", {"memo4"}},
    {"Edit4", {"memo5"}},
    {"Edit17", {"memo6"}},
    {"Edit18", {"memo7"}},
    {"Edit7", {"memo8"}},
    {"Edit8", {"memo9"}},
    {"Edit9", {"memo10"}},
    {"Edit10", {"memo11"}},
    {"Edit22", {"RichEdit2"}},
    {"Edit21", {"RichEdit3"}},
    {"Edit20", {"RichEdit4"}},
    {"Edit19", {"RichEdit5"}},
    {"Edit2", {"Edit1"}},
    {"Edit5", {"Edit2"}},
    {"Edit6", {"Edit3"}},
    {"Edit11", {"Edit4"}},
    {"Edit12", {"Edit5"}},
    {"Edit13", {"Edit6"}},
    {"Edit14", {"Edit7"}},
    {"Edit15", {"Edit8"}},
    {"Edit23", {"Edit9"}},
    {"Edit24", {"Edit10"}},
    {"Edit25", {"Edit11"}},
    {"Edit26", {"Edit12"}},
    {"Edit27", {"Edit13"}},
    {"Edit28", {"Edit14"}},
    {"Edit29", {"Edit15"}},
    {"Edit30", {"Edit16"}},
};

PedigreeEdit* dialogCell(TselHighlight& h, const QString& name) {
    return h.findChild<PedigreeEdit*>(name);
}

} // namespace

class HighlightTest : public PedigreeTest {
protected:
    HighlightTest() { showWith("GB-20-1"); }

    // Shows the dialog from the Highlight button: its colour dialog answered with colour (none:
    // cancelled), then user plays the flyer.
    void highlight(std::optional<TColor> colour, const std::function<void(TselHighlight&)>& user) {
        // Both answers must be waiting before the click, which runs the dialog to its end; user
        // therefore has to finish with a button that closes it.
        dialogs->expectForm<TselHighlight>(user);
        if (colour)
            dialogs->expectColor(*colour);
        else
            dialogs->expectColorCancel();
        ped->PDJButton4->click();
    }

    // Holds values, not cells, so a map taken before the dialog can be compared with the window
    // after it.
    std::map<QString, TColor> colours() {
        std::map<QString, TColor> out;
        for (const QString& name : colouredCells())
            out[name] = cellNamed(name)->Color();
        return out;
    }
};

TEST_F(HighlightTest, OpeningShowsTheRingsAndColoursOfTheCells) {
    // Set after the constructor's show, so that fill can't overwrite it; memo3 is position 3 in
    // the loop below.
    ped->memo3->setColor(clBlue);
    highlight(clRed, [&](TselHighlight& h) {
        for (int k = PedigreeTree::FirstPosition; k <= PedigreeTree::LastPosition; ++k) {
            EXPECT_EQ(h.cellAt(k)->text(), ped->cell(k)->Ring()) << k;
            // The show whitened every cell, then its fill gave all but Ring the window colour.
            EXPECT_EQ(h.cellAt(k)->Color(), k == 3 ? clBlue : k == 1 ? clWhite : clWindow) << k;
        }
        EXPECT_EQ(dialogCell(h, "Edit31")->text(), "GB-20-1");
        EXPECT_EQ(dialogCell(h, "Edit4")->text(), "GB-16-21");
        EXPECT_EQ(dialogCell(h, "Edit2")->text(), "NL-12-1");
        EXPECT_EQ(h.ColorDialog1.Color, clRed);
        h.PDJButton4->click();
    });
}

TEST_F(HighlightTest, ContinueColoursExactlyTheCellsOfTheMarkedBird) {
    for (const MarkCase& c : MarkCases) {
        SCOPED_TRACE(c.dialogCell);
        ped->PDJButton5Click();
        const auto before = colours();
        highlight(clRed, [&](TselHighlight& h) {
            QTest::mouseClick(dialogCell(h, c.dialogCell), Qt::LeftButton);
            h.PDJButton1->click();
        });
        // Walks all the coloured cells rather than the expected ones, so a colour that lands on
        // another bird fails as well.
        for (const auto& [name, colour] : colours())
            EXPECT_EQ(colour, c.pedigreeCells.contains(name) ? clRed : before.at(name)) << name.toStdString();
    }
    EXPECT_EQ(dialogs->pending(), 0);
}

TEST_F(HighlightTest, ClicksMarkUnmarkAndReMark) {
    highlight(clRed, [&](TselHighlight& h) {
        PedigreeEdit* e = dialogCell(h, "Edit3");
        // EditClick takes the number in the cell's name, not the tree position: 3 is Edit3, whose
        // bird is memo4 in the pedigree window.
        h.EditClick(3);
        EXPECT_EQ(e->Color(), clRed);
        h.EditClick(3);
        EXPECT_EQ(e->Color(), clWhite);
        h.EditClick(3);
        dialogs->expectColor(clGreen);
        h.PDJButton3->click();
        EXPECT_EQ(e->Color(), clRed); // marked cells keep their colour
        // The cell is red and the current colour now green, so this click recolours it; a click
        // unmarks only a cell that already has the current colour.
        h.EditClick(3);
        EXPECT_EQ(e->Color(), clGreen);
        h.PDJButton1->click();
    });
    EXPECT_EQ(ped->memo4->Color(), clGreen);
}

TEST_F(HighlightTest, CancelledFirstColourGivesBlackAndColourIsKeptBetweenOpenings) {
    highlight(std::nullopt, [&](TselHighlight& h) {
        EXPECT_EQ(h.ColorDialog1.Color, clBlack);
        h.EditClick(1);
        h.PDJButton1->click();
    });
    EXPECT_EQ(ped->memo2->Color(), clBlack);

    // Leaving by cancel still keeps fuchsia: the next opening has it although its own colour
    // dialog is cancelled.
    highlight(clFuchsia, [&](TselHighlight& h) { h.PDJButton4->click(); });
    highlight(std::nullopt, [&](TselHighlight& h) {
        EXPECT_EQ(h.ColorDialog1.Color, clFuchsia);
        h.PDJButton4->click();
    });
}

TEST_F(HighlightTest, WhiteMarksNothing) {
    ped->PDJButton5Click();
    highlight(clWhite, [&](TselHighlight& h) {
        h.EditClick(31);
        h.EditClick(5);
        EXPECT_EQ(dialogCell(h, "Edit31")->Color(), clWhite);
        h.PDJButton1->click();
    });
    for (const auto& [name, colour] : colours())
        EXPECT_EQ(colour, clWhite) << name.toStdString();
}

TEST_F(HighlightTest, CellsOfANewFillAreMarkedByTheFirstClick) {
    ped->RingChange(); // every cell but Ring in the window colour
    highlight(clWhite, [&](TselHighlight& h) {
        // clWindow and clWhite are different values, so with white as the colour the first click
        // still marks the cell. cellAt counts tree positions, so cellAt(2) is the Edit1 that
        // EditClick(1) hits.
        EXPECT_EQ(h.cellAt(2)->Color(), clWindow);
        h.EditClick(1);
        EXPECT_EQ(h.cellAt(2)->Color(), clWhite);
        h.PDJButton4->click();
    });
}

TEST_F(HighlightTest, ClearThenContinueWhitensAll34) {
    ped->RingChange();
    ped->Ring->setColor(clRed);
    highlight(clRed, [&](TselHighlight& h) {
        h.PDJButton2->click();
        // Nothing reaches the pedigree window before Continue.
        EXPECT_EQ(ped->memo2->Color(), clWindow);
        h.PDJButton1->click();
    });
    for (const auto& [name, colour] : colours())
        EXPECT_EQ(colour, clWhite) << name.toStdString();
}

TEST_F(HighlightTest, CancelChangesNothing) {
    ped->memo5->setColor(clBlue);
    const auto before = colours();
    highlight(clRed, [&](TselHighlight& h) {
        h.EditClick(31);
        h.PDJButton2->click();
        h.PDJButton4->click();
    });
    EXPECT_EQ(colours(), before);
}
