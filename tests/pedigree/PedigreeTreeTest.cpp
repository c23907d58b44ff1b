/*
 * Checks the PedigreeTree functions directly, with no window or database. A table drives the
 * splitting of rings, and plain tests cover the numbering of positions and the lines that a bird's
 * fields turn into.
 */
#include "PedigreeTree.h"

#include "QtGtestPrinters.h"
#include <gtest/gtest.h>

using namespace PedigreeTree;

namespace {

// One row of the table. The name becomes part of the test's name, so it must be unique and use
// only letters, digits or underscores.
struct RingCase {
    const char* name;
    QString ring;
    QString prefix, ringYear, number;
    bool blank;
};

class SplitRing : public ::testing::TestWithParam<RingCase> {};

TEST_P(SplitRing, GivesThePartsAndTellsANeverEnteredParent) {
    const auto& c = GetParam();
    const RingParts p = splitRing(c.ring);
    EXPECT_EQ(p.prefix, c.prefix);
    EXPECT_EQ(p.ringYear, c.ringYear);
    EXPECT_EQ(p.number, c.number);
    // Blank means that no part is left at all: "GB--7" ends with an empty number but still counts
    // as entered.
    EXPECT_EQ(p.blank(), c.blank);
}

INSTANTIATE_TEST_SUITE_P(Table, SplitRing,
                         ::testing::Values(RingCase{"Plain", "GB-24-101", "GB", "24", "101", false},
                                           RingCase{"QuoteKept", "GB\"24-24-1", "GB\"24", "24", "1", false},
                                           RingCase{"NeverEntered", "--", "", "", "", true},
                                           RingCase{"Empty", "", "", "", "", true},
                                           // An empty year moves the number up, as the lookup always did.
                                           RingCase{"EmptyYear", "GB--7", "GB", "7", "", false},
                                           RingCase{"FourParts", "A-B-C-D", "A", "B", "C", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The sire of position k is 2k and the dam 2k + 1, so sires are even and the root is 1. The dam of
// 15 is 31, the last cell of generation 5. Pictures exist for positions 1 to 7 at index k - 1, and
// -1 means none.
TEST(PedigreeTree, PositionsFollowTheCellsOfTheWindow) {
    EXPECT_EQ(cellName(1), "Ring");
    EXPECT_EQ(cellName(sireOf(2)), "memo4");
    EXPECT_EQ(cellName(damOf(7)), "RichEdit5");
    EXPECT_EQ(cellName(sireOf(8)), "Edit1");
    EXPECT_EQ(cellName(damOf(15)), "Edit16");
    EXPECT_EQ(generation(1), 1);
    EXPECT_EQ(generation(7), 3);
    EXPECT_EQ(generation(31), 5);
    EXPECT_EQ(pictureIndex(1), 0);
    EXPECT_EQ(pictureIndex(7), 6);
    EXPECT_EQ(pictureIndex(8), -1);
    EXPECT_FALSE(isSirePosition(1));
    EXPECT_TRUE(isSirePosition(14));
    EXPECT_FALSE(isSirePosition(15));
}

// "\r\n" counts as one break, not two. Name and breeder take a line only when filled, whereas the
// note always gives at least one, so a default Bird still yields a single empty line.
TEST(PedigreeTree, NotesKeepTheirLinesAndAnEmptyNoteIsOneLine) {
    EXPECT_EQ(noteLines(""), QStringList{""});
    EXPECT_EQ(noteLines("a\r\nb\nc\rd"), (QStringList{"a", "b", "c", "d"}));
    Bird b;
    b.notesped = "x\r\ny";
    b.breeder = "O'Neill";
    EXPECT_EQ(shortLines(b), (QStringList{"Bred By:O'Neill", "x", "y"}));
    EXPECT_EQ(shortLines(Bird{}), QStringList{""});
}

// Values an older loft stored with pasted direction controls and invisible characters: the cells
// show them as they read, the ancestor's colour never reversed into its sex.
TEST(PedigreeTree, StoredControlsChangeNothingACellShows) {
    // U+202E would make the text after it display right to left, including the sex appended to the
    // colour. No sex is set here, yet passing true yields COCK. The last empty line is the empty
    // note.
    Bird b;
    b.birdname = QString::fromUtf8("\uFEFFSTORM");
    b.color = QString::fromUtf8("BLUE\u202E BAR");
    b.breeder = QString::fromUtf8("J\u200BONES\u2066");
    b.strain = QString::fromUtf8("\u200FJANSSEN\u2069");
    EXPECT_EQ(detailedLines(b, true), (QStringList{"STORM", "BLUE BAR COCK", "Bred By:JONES", "JANSSEN", ""}));
    EXPECT_EQ(shortLines(b), (QStringList{"STORM", "Bred By:JONES", ""}));
}

} // namespace
