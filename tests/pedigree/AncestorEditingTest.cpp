/*
 * Drives the editing of ancestors in the pedigree window, from a click on a cell to the rows
 * written in the register. Positions number the tree from the bird at 1: the child of position k
 * is k / 2, and even positions are sires, odd ones dams. A test adds birds to the loft, shows a
 * pedigree, queues the dialogs it expects and only then opens a cell, since the queued steps run
 * while the cell's editing is under way. Afterwards it compares the birds rows, the whole dump or
 * the text of the cells. Rings are mostly named after their positions, so a wrong link shows its
 * place.
 */
#include "AncestorEditing.h"
#include "PedEditFixture.h"
#include "PedigreeEdit.h"
#include "PedigreeMemo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QTest>

namespace {

using PedigreeTree::generation;
using PedigreeTree::isSirePosition;

// Expected from any cell when the ring box is empty, and from the two parent cells when the box
// holds an unknown ring.
const QString NoBird = "You must select a bird before you can enter its pedigree";
// Comes from looking up the ring in the box, before any cell is opened.
const QString NotFound = "The ring you entered could not be found";

// The ring the tests give the bird at a position: "P-<position>-1".
QString ringAt(int position) {
    // Position 6 gives "P-6-1": the ring year carries the position, and buildLine adds its birds
    // by the same scheme.
    return QString("P-%1-1").arg(position);
}

// Sends the event straight to the widget, so its handler runs before this returns and the window
// need not be active. The reason matters, as the cells react differently to the window coming back
// to the front.
void focusIn(QWidget* w, Qt::FocusReason reason) {
    QFocusEvent e(QEvent::FocusIn, reason);
    QApplication::sendEvent(w, &e);
}

void focusOut(QWidget* w, Qt::FocusReason reason) {
    QFocusEvent e(QEvent::FocusOut, reason);
    QApplication::sendEvent(w, &e);
}

TEST(AncestorMembers, GuardsNameTheChildAndTheCellByTheirPlaces) {
    // The name of a position: its generation's word and the sire or dam it is.
    auto name = [](int k) {
        // Indexed by generation, where the bird is 1 and its parents are 2, so the first three
        // words are empty. Position 9 is in generation 4 and gives "Great-Grand-Dam"; its child,
        // position 4, gives "Grand-Sire".
        static const char* grand[] = {"", "", "", "Grand-", "Great-Grand-", "Great-Great-Grand-"};
        return QString(grand[generation(k)]) + (isSirePosition(k) ? "Sire" : "Dam");
    };
    // Members must be listed from position 2 upward without a gap; the counter fails at the first
    // one out of place.
    int position = 2;
    for (const auto& m : AncestorEditing::members()) {
        SCOPED_TRACE(m.handler);
        EXPECT_EQ(m.position, position++);
        EXPECT_EQ(m.child, m.position / 2);
        EXPECT_EQ(QString(m.column), isSirePosition(m.position) ? "sire" : "dam");
        // The child of a parent cell is the bird itself. It has to be on show already, so there is
        // no guard text and it is never created.
        if (m.child == 1) {
            EXPECT_EQ(QString(m.guard), "");
            EXPECT_EQ(m.childStatus, AncestorEditing::ChildStatus::NeverCreated);
            continue;
        }
        EXPECT_EQ(QString(m.guard),
                  "You must enter the " + name(m.child) + " before you can enter the " + name(m.position));
        // The sex a missing child is created with, which follows from its own place in the tree
        // and not from the ancestor being entered.
        EXPECT_EQ(QString(m.childSex), isSirePosition(m.child) ? "C" : "H");
        // Only the bird's sire, the child of cells 4 and 5, is created as not applicable. Other
        // missing children take the status chosen in the dialog.
        EXPECT_EQ(m.childStatus, m.child == 2 ? AncestorEditing::ChildStatus::NotApplicable
                                              : AncestorEditing::ChildStatus::DialogStatus);
    }
}

// The child of the cell edited, as the case leaves it.
enum class Child { Found, Missing, NeverEntered, RingEmpty, RingUnknown };

// One run of a cell test: the position edited and the state its child is in beforehand.
struct CellCase {
    const char* name;
    int position; // the member
    Child child;
};

class CellEditing : public PedEditTest, public ::testing::WithParamInterface<CellCase> {
protected:
    // The line of ancestors from the bird (position 1) down to the child of position: each found,
    // each the parent of the next; the child itself as the case says.
    void buildLine(int position, Child child) {
        // For position 26 the halving gives 13, 6, 3, 1, and prepending turns it into 1, 3, 6, 13,
        // so that each bird can name the next as its parent.
        QList<int> line;
        for (int k = position / 2; k >= 1; k /= 2)
            line.prepend(k);
        for (int i = 0; i < line.size(); ++i) {
            const int k = line[i];
            // The last of the line gets no row unless it is to be found. Position 1 is kept in any
            // case, because the pedigree is shown from it.
            if (i == line.size() - 1 && k != 1 && child != Child::Found)
                break;
            QMap<QString, QVariant> cols{{"status", "2"}, {"sex", isSirePosition(k) ? "C" : "H"}};
            if (i + 1 < line.size()) {
                const int next = line[i + 1];
                const bool last = i + 1 == line.size() - 1;
                // "--" is a link that names no ring. With Missing the link names a ring that has
                // no row, which is the difference between a child that cannot be created and one
                // that can.
                cols[isSirePosition(next) ? "sire" : "dam"] =
                    last && child == Child::NeverEntered ? QString("--") : ringAt(next);
            }
            loft.addBird("P", QString::number(k), "1", cols);
        }
    }
};

TEST_P(CellEditing, LinksTheRingIntoItsChild) {
    const auto& c = GetParam();
    const AncestorEditing::Member& m = AncestorEditing::member(c.position);
    const int k = c.position;
    buildLine(k, c.child);
    if (c.child == Child::RingEmpty) {
        showPedigree("");
    } else if (c.child == Child::RingUnknown) {
        showPedigree(ringAt(1));
        dialogs->expectMessage(NotFound, MsgType::Warning, mbOK, mrOk);
        // P-1-1 was shown first, so the failed lookup happens in a window that had its cells
        // filled.
        ped->Ring->setRingText("Q-9-9");
        ped->RingChange();
    } else {
        showPedigree(ringAt(1));
    }
    // Taken after the ring lookup, so a difference later can only come from editing the cell.
    const QString before = dump();

    // The edit is refused when the child has no ring to go by. A missing child further up does
    // have one in its cell, so it is no obstacle: it gets created. An unknown ring under a parent
    // cell is refused too, with the other message chosen below.
    const bool guarded = c.child == Child::RingEmpty || c.child == Child::NeverEntered ||
                         (c.child == Child::RingUnknown && m.child != 1) ||
                         (c.child == Child::Missing && m.child == 1);
    if (c.child == Child::RingEmpty || (c.child == Child::RingUnknown && m.child == 1)) {
        dialogs->expectMessage(NoBird, MsgType::Warning, mbOK, mrOk);
    } else if (guarded) {
        dialogs->expectMessage(m.guard, MsgType::Warning, mbOK, mrOk);
    } else {
        // A new ancestor entered in the dialog, status STOCK.
        dialogs->expectForm<TPedAddBird>([&](TPedAddBird& d) {
            // The cell is empty, so the dialog opens blank and in mode 1; a ring already in the
            // register gives mode 2.
            EXPECT_EQ(d.Prefix->text(), "");
            EXPECT_EQ(d.AddBirdMode, 1);
            d.Prefix->setText("N");
            d.RingYear->setText("1");
            d.RingNo->setText("1");
            d.Status->setCurrentIndex(2);
            d.PDJButton6Click();
        });
    }
    // Opens the dialog and returns after it has closed, with the link written and the cells filled
    // again.
    ped->editAncestor(k);
    if (guarded || c.child == Child::RingEmpty || c.child == Child::RingUnknown) {
        // A refusal must leave the loft as it was.
        EXPECT_EQ(dump(), before);
        return;
    }

    const QString childRing = ringAt(m.child);
    EXPECT_EQ(birdValue("N-1-1", "status"), "2");
    EXPECT_EQ(birdValue(childRing, m.column), "N-1-1");
    if (c.child == Child::Missing) {
        EXPECT_EQ(birdValue(childRing, "sex"), isSirePosition(m.child) ? "C" : "H");
        // Cell 4 creates child 2 with code 4 although the dialog said 2. Cells 13 and 26 create
        // children 6 and 13, which take the dialog's 2.
        EXPECT_EQ(birdValue(childRing, "status"), m.child == 2 ? "4" : "2");
    } else {
        EXPECT_EQ(birdValue(childRing, "status"), "2"); // a found child keeps its own
    }
    // The ring year is the child's position, so this counts the child's rows: linking must neither
    // add a second one nor drop it.
    EXPECT_EQ(
        count("select count(*) from birds where prefix = 'P' and ringyear = ?", {QString::number(m.child)}),
        1);
    // Filled again: the cell shows the ancestor.
    EXPECT_EQ(ped->cell(k)->Ring(), "N-1-1");
}

// The positions are chosen by their child: 3 has the bird itself, 4 has the sire with its fixed
// status, 13 and 26 have the ordinary children 6 and 13. They also cover the different kinds of
// cell.
INSTANTIATE_TEST_SUITE_P(Shapes, CellEditing,
                         ::testing::Values(CellCase{"ParentChildFound", 3, Child::Found},
                                           CellCase{"ParentRingEmpty", 3, Child::RingEmpty},
                                           CellCase{"ParentRingUnknown", 3, Child::RingUnknown},
                                           CellCase{"SireSideGrandparentChildFound", 4, Child::Found},
                                           CellCase{"SireSideGrandparentChildMissing", 4, Child::Missing},
                                           CellCase{"SireSideGrandparentChildNeverEntered", 4,
                                                    Child::NeverEntered},
                                           CellCase{"SireSideGrandparentRingEmpty", 4, Child::RingEmpty},
                                           CellCase{"SireSideGrandparentRingUnknown", 4, Child::RingUnknown},
                                           CellCase{"RichEditChildFound", 13, Child::Found},
                                           CellCase{"RichEditChildMissing", 13, Child::Missing},
                                           CellCase{"RichEditChildNeverEntered", 13, Child::NeverEntered},
                                           CellCase{"RichEditRingUnknown", 13, Child::RingUnknown},
                                           CellCase{"Generation5ChildFound", 26, Child::Found},
                                           CellCase{"Generation5ChildMissing", 26, Child::Missing},
                                           CellCase{"Generation5ChildNeverEntered", 26, Child::NeverEntered},
                                           CellCase{"Generation5RingEmpty", 26, Child::RingEmpty}),
                         [](const auto& info) { return std::string(info.param.name); });

// Continue on a new ancestor saves the bird and links it into its child (creating a missing child)
// as one: a link that fails keeps nothing of the save, neither a stray ancestor in the register
// nor its racing-sheet rows.
class LinkWithTheSave : public CellEditing {};

TEST_P(LinkWithTheSave, AFailedLinkKeepsNothingOfTheSave) {
    const auto& c = GetParam();
    buildLine(c.position, c.child);
    showPedigree(ringAt(1));
    // Saving N-1-1 itself passes, as its own sire and dam are other than N-1-1. Writing it into
    // the child is refused, whether the child is updated or, when missing, inserted.
    for (const char* when : {"INSERT", "UPDATE"})
        loft.db.ExecSQL(QString("CREATE TRIGGER refuse_link_%1 BEFORE %1 ON birds WHEN new.sire = 'N-1-1' "
                                "OR new.dam = 'N-1-1' BEGIN SELECT RAISE(ABORT, 'link refused'); END")
                            .arg(when));
    const QString before = dump();
    dialogs->expectForm<TPedAddBird>([&](TPedAddBird& d) {
        d.Prefix->setText("N");
        d.RingYear->setText("1");
        d.RingNo->setText("1");
        d.Status->setCurrentIndex(1); // RACING: sheet rows too
        // A racing bird is also entered in a spreadsheet, and the save asks for the season. The
        // answer is queued here because the question comes up inside the click below.
        dialogs->expectInput("Which racing spreadsheet", "2024");
        // The error reaches the caller and the dialog stays open, so the rollback can be checked
        // before anything else is done.
        EXPECT_THROW(d.PDJButton6Click(), CorvaneError);
        EXPECT_EQ(dump(), before);
        // Left as it came (an empty cell), the dialog links nothing when it closes.
        for (QLineEdit* e : {d.Prefix, d.RingYear, d.RingNo})
            e->clear();
        d.PDJButton7Click();
    });
    ped->editAncestor(c.position);
    EXPECT_EQ(dump(), before);
}

// Cells 2 and 26 update a child that exists (1 and 13), cells 5 and 31 have to create theirs (2
// and 15), so both triggers are needed.
INSTANTIATE_TEST_SUITE_P(Shapes, LinkWithTheSave,
                         ::testing::Values(CellCase{"Parent", 2, Child::Found},
                                           CellCase{"SireSideGrandparentChildMissing", 5, Child::Missing},
                                           CellCase{"Generation5ChildFound", 26, Child::Found},
                                           CellCase{"Generation5ChildMissing", 31, Child::Missing}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PedEditTest, UnchangedRingWritesNothingButRefillsAfterContinue) {
    loft.addBird("P", "1", "1", {{"sire", "P-2-1"}});
    loft.addBird("P", "2", "1", {{"birdname", "OLD"}, {"status", "2"}});
    showPedigree("P-1-1");
    // The cell holds P-2-1, so the dialog opens with that bird loaded. Its ring is left alone and
    // only the name changes.
    dialogs->expectForm<TPedAddBird>([&](TPedAddBird& d) {
        EXPECT_EQ(d.birdname->text(), "OLD");
        d.birdname->setText("NEW NAME");
        d.PDJButton6Click();
    });
    ped->Memo2Click();
    EXPECT_EQ(birdValue("P-1-1", "sire"), "P-2-1");
    EXPECT_EQ(ped->memo2->Line(2), "NEW NAME"); // the dialog saved it, the fill shows it
}

TEST_F(PedEditTest, CreatedChildTakesTheStatusCodeTheDialogShows) {
    // The dam's dam is missing; its new dam comes in with a kept code, ON LOAN FROM (10).
    loft.addBird("P", "1", "1", {{"dam", "P-3-1"}});
    // The cell opened below is position 15, whose line runs 15, 7, 3, 1. Position 7 is named here
    // as a dam but has no row.
    loft.addBird("P", "3", "1", {{"dam", "P-7-1"}});
    loft.addBird("P", "15", "1", {{"status", "10"}});
    showPedigree("P-1-1");
    dialogs->expectForm<TPedAddBird>([&](TPedAddBird& d) {
        d.Prefix->setText("P");
        d.RingYear->setText("15");
        d.RingNo->setText("1");
        // Leaving the ring number looks the ring up and loads the bird, which puts its code 10 in
        // the status box.
        d.RingNoExit();
        EXPECT_EQ(d.Status->currentText(), "ON LOAN FROM");
        d.PDJButton6Click();
    });
    ped->richedit5Click();
    // The created child copies the status shown, which here was loaded and not picked by hand.
    EXPECT_EQ(birdValue("P-7-1", "status"), "10");
    EXPECT_EQ(birdValue("P-7-1", "sex"), "H");
    EXPECT_EQ(birdValue("P-7-1", "dam"), "P-15-1");
    EXPECT_EQ(birdValue("P-15-1", "status"), "10");
}

TEST_F(PedEditTest, CancelAfterAChangedRingLinksWithoutRefilling) {
    loft.addBird("P", "1", "1", {{"sire", "P-2-1"}});
    loft.addBird("P", "2", "1");
    showPedigree("P-1-1");
    dialogs->expectForm<TPedAddBird>([&](TPedAddBird& d) {
        // Only the prefix is changed; year 2 and number 1 stay from the loaded bird, which makes
        // the ring Z-2-1.
        d.Prefix->setText("Z");
        d.PDJButton7Click();
    });
    ped->Memo2Click();
    // The link follows the ring left in the dialog, although no bird of that ring exists.
    EXPECT_EQ(birdValue("P-1-1", "sire"), "Z-2-1");
    EXPECT_EQ(birdValue("Z-2-1", "status"), "<no bird>"); // Cancel saved nothing
    EXPECT_EQ(ped->memo2->Line(1), "P-2-1");              // not filled again
}

TEST_F(PedEditTest, CloseBoxLinksAndRefillsAsContinueWithoutSaving) {
    loft.addBird("P", "1", "1", {{"sire", "P-2-1"}});
    showPedigree("P-1-1");
    // The grand-sire's child P-2-1 is not in BIRDS; the close box still links and so creates it.
    dialogs->expectForm<TPedAddBird>([&](TPedAddBird& d) {
        d.Prefix->setText("Z");
        d.RingYear->setText("4");
        d.RingNo->setText("1");
        d.Close();
    });
    ped->Memo4Click();
    EXPECT_EQ(birdValue("P-2-1", "sire"), "Z-4-1");
    // P-2-1 is the child at position 2, so it is created with code 4.
    EXPECT_EQ(birdValue("P-2-1", "status"), "4");
    EXPECT_EQ(birdValue("Z-4-1", "status"), "<no bird>");
    // The cell shows the linked ring even without a bird behind it.
    EXPECT_EQ(ped->memo4->Line(1), "Z-4-1");
}

TEST_F(PedEditTest, EmptyCellClosedWithoutARingStaysEmpty) {
    loft.addBird("P", "1", "1", {{"sire", "P-2-1"}});
    showPedigree("P-1-1");
    const QString before = dump();
    // Continue and the close box take different paths. P-2-1 has no row, so a link made by either
    // would have to create one, and the dump would show it.
    for (bool viaContinue : {true, false}) {
        dialogs->expectForm<TPedAddBird>([&](TPedAddBird& d) {
            EXPECT_EQ(d.Prefix->text(), "");
            if (viaContinue)
                d.PDJButton6Click();
            else
                d.Close();
        });
        ped->Memo4Click();
        EXPECT_EQ(dump(), before); // no placeholder child, no "--" link
    }
}

TEST_F(PedEditTest, QuotedRingLoadsSavesAndLinks) {
    // The link joins prefix, year and number with dashes, and the quote sits in the prefix. It has
    // to survive the split into three key columns, the lookup and the text of the cell.
    loft.addBird("GB", "20", "1", {{"sire", "GB\"24-16-20"}});
    loft.addBird("GB\"24", "16", "20", {{"birdname", "QUOTED"}, {"status", "2"}});
    showPedigree("GB-20-1");
    dialogs->expectForm<TPedAddBird>([&](TPedAddBird& d) {
        EXPECT_EQ(d.birdname->text(), "QUOTED");
        EXPECT_EQ(d.AddBirdMode, 2);
        d.birdname->setText("STILL QUOTED");
        d.PDJButton6Click();
    });
    ped->Memo2Click();
    // The key is given in its three parts, so the check does not depend on splitting the ring.
    EXPECT_EQ(birdValue("GB\"24", "16", "20", "birdname"), "STILL QUOTED");
    dialogs->expectForm<TPedAddBird>([&](TPedAddBird& d) {
        d.Prefix->setText("NL\"1");
        d.RingYear->setText("10");
        d.RingNo->setText("5");
        d.PDJButton6Click();
    });
    // Position 4 has the quoted bird as its child, so the new quoted ring is written into a row
    // that is itself found by a quoted key.
    ped->Memo4Click();
    EXPECT_EQ(birdValue("GB\"24", "16", "20", "sire"), "NL\"1-10-5");
    // No status was chosen, so 4 is the code the dialog saved by itself.
    EXPECT_EQ(birdValue("NL\"1", "10", "5", "status"), "4");
    EXPECT_EQ(ped->memo4->Line(1), "NL\"1-10-5");
}

// A parent whose ring an older loft stored with its accent apart and a pasted mark, in its own row
// and in the child's link: the dialog shows and saves that bird, and the link, left as it was, is
// not written again.
TEST_F(PedEditTest, RingStoredWithControlsLoadsSavesAndKeepsItsLink) {
    // A plain A followed by a combining accent, and a left-to-right mark at the end. On screen it
    // looks like the composed spelling, but as text it is a different key.
    const QString apart = QString::fromUtf8("THA\u0301P\u200E");
    const QString link = apart + "-16-20";
    loft.addBird("GB", "20", "1", {{"sire", link}});
    loft.addBird(apart, "16", "20", {{"birdname", "OLD"}, {"status", "2"}});
    showPedigree("GB-20-1");
    EXPECT_EQ(ped->memo2->Line(2), "OLD") << "found by its stored key";
    dialogs->expectForm<TPedAddBird>([&](TPedAddBird& d) {
        // The dialog shows the accent composed and the mark removed, so what it displays is not
        // equal to the stored key.
        EXPECT_EQ(d.Prefix->text(), QString::fromUtf8("TH\u00C1P"));
        EXPECT_EQ(d.AddBirdMode, 2);
        EXPECT_EQ(d.birdname->text(), "OLD");
        d.birdname->setText("RENAMED");
        d.PDJButton6Click();
    });
    ped->Memo2Click();
    // The save has to reach the row by its stored key; going by the displayed spelling would miss
    // it.
    EXPECT_EQ(birdValue(apart, "16", "20", "birdname"), "RENAMED");
    EXPECT_EQ(birdValue("GB-20-1", "sire"), link);
    // No second bird was added under the displayed spelling.
    EXPECT_EQ(count("select count(*) from birds"), 2);
}

TEST_F(PedEditTest, ABirdMadeItsOwnGrandSireRefillsInBoundedTime) {
    loft.addBird("P", "1", "1", {{"sire", "P-2-1"}, {"status", "2"}});
    loft.addBird("P", "2", "1", {{"status", "2"}});
    showPedigree("P-1-1");
    dialogs->expectForm<TPedAddBird>([&](TPedAddBird& d) {
        d.Prefix->setText("P");
        d.RingYear->setText("1");
        d.RingNo->setText("1");
        // The first click only loads the known bird, which turns the mode to 2. It takes the
        // second click to save and link.
        d.PDJButton6Click(); // a changed ring of a known bird: shown first
        EXPECT_EQ(d.AddBirdMode, 2);
        d.PDJButton6Click();
    });
    QElapsedTimer t;
    t.start();
    ped->Memo4Click();
    EXPECT_LT(t.elapsed(), 5000);
    // From here the sire line never ends: P-1-1, P-2-1, P-1-1 and so on. Positions 1, 2, 4, 8 and
    // 16 show them in turn, and the fill has to stop at the last generation of the window.
    EXPECT_EQ(birdValue("P-2-1", "sire"), "P-1-1");
    // The loop shows as far as the window goes.
    EXPECT_EQ(ped->memo4->Line(1), "P-1-1");
    EXPECT_EQ(ped->memo8->Line(1), "P-2-1");
    EXPECT_EQ(ped->Edit1->text(), "P-1-1");
}

TEST_F(PedEditTest, RichCellsOpenOnEnteringNotOnComingBack) {
    loft.addBird("P", "1", "1", {{"sire", "P-2-1"}});
    loft.addBird("P", "2", "1");
    showPedigree("P-1-1");
    ped->show();
    // Tab and the clicks below move the focus only in an active window, so the test stops here if
    // it is not.
    QApplication::setActiveWindow(ped);
    ASSERT_TRUE(ped->isActiveWindow());

    // Tab onto a rich cell: the dialog once.
    ped->Edit17->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(ped->Edit17->hasFocus());
    dialogs->expectForm<TPedAddBird>([](TPedAddBird& d) { d.PDJButton6Click(); });
    QTest::keyClick(ped->Edit17, Qt::Key_Tab);
    ASSERT_TRUE(ped->memo2->hasFocus());
    // The one queued dialog was used. A further one would be unexpected from here on, which is
    // what the next steps rely on.
    EXPECT_EQ(dialogs->pending(), 0);
    // Clicked again while it has the focus: nothing.
    QTest::mouseClick(ped->memo2->viewport(), Qt::LeftButton);
    // The window coming back to the front after the dialog: nothing.
    focusOut(ped->memo2, Qt::ActiveWindowFocusReason);
    focusIn(ped->memo2, Qt::ActiveWindowFocusReason);

    // A guard warning is shown once; its closing does not bring it back.
    dialogs->expectMessage("You must enter the Grand-Sire before you can enter the Great-Grand-Dam", mrOk);
    QTest::mouseClick(ped->memo9->viewport(), Qt::LeftButton);
    ASSERT_TRUE(ped->memo9->hasFocus());
    focusOut(ped->memo9, Qt::ActiveWindowFocusReason);
    focusIn(ped->memo9, Qt::ActiveWindowFocusReason);
    // Backtab onto the cell before it: entering again.
    dialogs->expectMessage("You must enter the Grand-Sire before you can enter the Great-Grand-Sire", mrOk);
    QTest::keyClick(ped->memo9, Qt::Key_Backtab);
    EXPECT_TRUE(ped->memo8->hasFocus());
    // Generation 5 opens on every click.
    dialogs
        ->expectMessage("You must enter the Great-Grand-Sire before you can enter the Great-Great-Grand-Sire",
                        mrOk)
        .expectMessage("You must enter the Great-Grand-Sire before you can enter the Great-Great-Grand-Sire",
                       mrOk);
    // Position 16, with the empty position 8 as its child. Two clicks use up both warnings,
    // although the second comes while the cell already has the focus.
    QTest::mouseClick(ped->Edit1, Qt::LeftButton);
    QTest::mouseClick(ped->Edit1, Qt::LeftButton);
    ped->hide();
}

// From one bird to a full five-generation pedigree, cell by cell, each ancestor entered new.
TEST_F(PedEditTest, PedigreeBuiltFromEmptyToGenerationFive) {
    loft.addBird("P", "1", "1", {{"status", "1"}});
    showPedigree("P-1-1");
    // Going upward by position means that the child k / 2 was entered before k, so no guard
    // warning is expected.
    for (int k = 2; k <= PedigreeTree::LastPosition; ++k) {
        dialogs->expectForm<TPedAddBird>([&, k](TPedAddBird& d) {
            d.Prefix->setText("P");
            d.RingYear->setText(QString::number(k));
            d.RingNo->setText("1");
            // Comes before sex and status are set, because the lookup may fill the status box
            // itself.
            d.RingNoExit();
            d.Sex->setCurrentIndex(isSirePosition(k) ? 0 : 1);
            d.Status->setCurrentIndex(2);
            d.PDJButton6Click();
        });
        // Positions 2 to 15 open when the focus enters them, those from 16 on when they are
        // clicked.
        if (k <= 15)
            focusIn(ped->memo(k), Qt::MouseFocusReason);
        else
            QTest::mouseClick(ped->cell(k)->widget(), Qt::LeftButton);
    }
    // The first bird and the 30 ancestors of positions 2 to 31, with none entered twice.
    EXPECT_EQ(count("select count(*) from birds"), 31);
    for (int k = 2; k <= PedigreeTree::LastPosition; ++k) {
        EXPECT_EQ(ped->cell(k)->Ring(), ringAt(k)) << k;
        // Checks the link from the child's side as well: for k = 31, bird P-15-1 must name P-31-1
        // as its dam.
        EXPECT_EQ(birdValue(ringAt(k / 2), isSirePosition(k) ? "sire" : "dam"), ringAt(k)) << k;
    }
    EXPECT_EQ(birdValue(ringAt(31), "sex"), "H");
    EXPECT_EQ(birdValue(ringAt(16), "status"), "2");
}

} // namespace
