/*
 * Drives the descendants tree from the register's Progeny sub-page through to the RTF file on
 * disk. A test selects a ring, queues the answers to the coming dialogs, presses the button and
 * then reads the file back as lines, in which headlines are wrapped in double asterisks. Three
 * effects are checked together: the file's text, the request to the shell to open it, and the
 * minimized main window. Rows come from the shared loft or are added before the register is shown,
 * and the expected texts depend on both.
 */
#include "RecordPagesFixture.h"

#include "Paths.h"
#include "QtGtestPrinters.h"
#include "RtfReader.h"
#include "TPDJButton.h"
#include "TRadioGroup.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>

namespace {

// The path as the program names it; Paths::host turns it into the one the test opens. The "Cannot
// create file" message quotes this form, while the "saved as" message quotes the host form.
const QString DescendFile = "c:\\Halvik\\Corvane\\descend.rtf";

// Helpers shared by the tree tests. Birds must be added before printTree, which shows the
// register, answers the box and returns with the file written; document() then reads whatever was
// written last.
class Descendants : public RecordPagesTest {
protected:
    // Prints the descendants tree of ring from the Progeny sub-page; answer is typed into the
    // generations box (nullopt: Cancel).
    void printTree(const QString& ring, const std::optional<QString>& answer) {
        // The answer has to be queued before the button is pressed, because the generations box is
        // modal and is served from the queue. An ASSERT that fails in here leaves only this
        // lambda, so the test body still goes on to its own checks.
        showRegister([&](TEditPigeon& f) {
            select(f, ring);
            f.PageControl1->setCurrentWidget(f.TabSheet5);
            ASSERT_EQ(f.PageControl3->currentWidget(), f.TabSheet3);
            if (answer)
                dialogs->expectInput("Number of Generations 1-9", *answer);
            else
                dialogs->expectInputCancel("Number of Generations 1-9");
            // Calls the handler directly. Tests that expect an error message use
            // PDJButton3->click() instead, so that the error passes through the handler wrapper.
            f.PDJButton3Click();
        });
    }
    // Reads the file afresh on each call, so after a second printTree it gives the second tree. A
    // file that cannot be opened yields one marker line, which makes a comparison fail with a
    // readable difference.
    QStringList document() {
        QFile f(Paths::host(DescendFile));
        if (!f.open(QIODevice::ReadOnly))
            return {"<no file>"};
        return rtfLines(readRtf(f.readAll()));
    }
    bool minimized() const { return main->windowState() & Qt::WindowMinimized; }
    // Adds the birds in one transaction. A ring must split at its dashes into prefix, year and
    // number, since the three parts are taken by index. A parent is plain ring text and may name a
    // bird that comes later in the list or is the bird itself.
    void addBirds(const QList<std::pair<QString, QMap<QString, QVariant>>>& birds) {
        Transaction t(loft.db);
        for (const auto& [ring, cols] : birds) {
            const QStringList p = ring.split('-');
            loft.addBird(p[0], p[1], p[2], cols);
        }
        t.Commit();
    }
};

// The whole document, line by line. The daughter's youngster appears although its sire X-21-9 is
// outside the family, because a hen's young are found through the dam column. Status 2 reads as
// STOCK, 1 as RACING and 0 as LOST, and a bird without notes simply has no notes line under its
// parents.
TEST_F(Descendants, TwoGenerationsOfACock) {
    printTree(Cock, "2");
    EXPECT_EQ(document(), (QStringList{
                              "**Descendants of: GB\"24-2020-1 BB C**",
                              "",
                              "Foundation cock",
                              "",
                              "",
                              "**Daughter AB-21-5 RC H STOCK**",
                              "  Sire:GB\"24-2020-1  Dam:NL-2019-7",
                              "",
                              "",
                              "**      |--G/Daughter AB-23-1 MEA H LOST**",
                              "      Sire:X-21-9  Dam:AB-21-5",
                              "",
                              "",
                              "**Son GB\"24-2022-10 BC C RACING**",
                              "  Sire:GB\"24-2020-1  Dam:NL-2019-7",
                              "Good son",
                              "",
                              "",
                              "**Son GB\"24-2022-11 BB C LOST**",
                              "  Sire:GB\"24-2020-1  Dam:NL-2019-7",
                              "",
                              "",
                          }));
    EXPECT_EQ(shell->documents, QStringList{Paths::host(DescendFile)});
    EXPECT_TRUE(minimized());
}

// The hen is the dam of the same three children, so finding them shows that the root's sex decides
// which parent column is searched.
TEST_F(Descendants, HenIsLookedUpAsDam) {
    printTree(Hen, "1");
    const QStringList doc = document();
    EXPECT_TRUE(doc.contains("**Daughter AB-21-5 RC H STOCK**")) << doc.join('\n').toStdString();
    EXPECT_TRUE(doc.contains("**Son GB\"24-2022-10 BC C RACING**"));
    EXPECT_FALSE(doc.join('\n').contains("|--")) << "one generation only";
}

// One answer to the box and the depth it must give. The name becomes part of the test's name, so
// it has to be unique and made of letters, digits and underscores.
struct AnswerCase {
    const char* name;
    std::optional<QString> answer; // nullopt: Cancel
    int generations;               // deepest generation written
};

// The parameter comes in through WithParamInterface because Descendants already brings the test
// base class; TestWithParam would add a second one.
class GenerationsAnswer : public Descendants, public ::testing::WithParamInterface<AnswerCase> {};

// A line of ten birds, each the sire of the next, below the cock's son.
TEST_P(GenerationsAnswer, DecidesHowDeepTheTreeGoes) {
    QList<std::pair<QString, QMap<QString, QVariant>>> line;
    // Son1 is generation 1, so the number in each new ring equals its generation: L-2-1 is his son
    // and L-11-1 the last. The line runs two birds past the limit of nine, so a missing limit
    // would show.
    QString sire = Son1;
    for (int g = 2; g <= 11; ++g) {
        const QString ring = QString("L-%1-1").arg(g);
        line.push_back({ring, {{"sex", "C"}, {"status", "1"}, {"sire", sire}, {"dam", "--"}}});
        sire = ring;
    }
    addBirds(line);
    printTree(Cock, GetParam().answer);
    const QString doc = document().join('\n');
    // Generation 1 has no branch mark, so its headline starts right after the asterisks.
    int deepest = doc.contains("**Son ") ? 1 : 0;
    // A generation is known by its count of G: 2 is "|--G/Son", 3 is "|--GG/Son". The leading
    // "|--" matters, since "G/Son" alone would also match inside "GG/Son". Looking as far as 10
    // lets a tenth generation be seen and fail the cases that expect 9.
    for (int g = 2; g <= 10; ++g)
        if (doc.contains("|--" + QString(g - 1, 'G') + "/Son L-"))
            deepest = g;
    EXPECT_EQ(deepest, GetParam().generations) << doc.toStdString();
}

// Cancel still prints, with nine generations. Numbers outside 1 to 9 end at the nearer bound: 0
// writes the children only, 12 writes nine generations.
INSTANTIATE_TEST_SUITE_P(Cases, GenerationsAnswer,
                         ::testing::Values(AnswerCase{"cancel_keeps_9", std::nullopt, 9},
                                           AnswerCase{"nine", QString("9"), 9}, AnswerCase{"three", QString("3"), 3},
                                           AnswerCase{"zero_gives_children", QString("0"), 1},
                                           AnswerCase{"twelve_gives_nine", QString("12"), 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Descendants, AnswerThatIsNoWholeNumberWritesNothing) {
    showRegister([&](TEditPigeon& f) {
        select(f, Cock);
        f.PageControl1->setCurrentWidget(f.TabSheet5);
        dialogs->expectInput("Number of Generations 1-9", "abc")
            .expectMessage("'abc' is not a valid integer value", MsgType::Error, mbOK, mrOk);
        f.PDJButton3->click(); // through the handler wrapper, as the flyer clicks
    });
    // The answer is rejected before the file is created. A file left over from another test would
    // make this check fail.
    EXPECT_FALSE(QFile::exists(Paths::host(DescendFile)));
    EXPECT_TRUE(shell->documents.isEmpty());
    EXPECT_FALSE(minimized());
}

TEST_F(Descendants, UnwritableFileIsReportedAndNothingOpened) {
    // A folder of the same name makes opening the file for writing fail whatever the user's rights
    // are.
    ASSERT_TRUE(QDir().mkpath(Paths::host(DescendFile))); // a folder stands where the file goes
    showRegister([&](TEditPigeon& f) {
        select(f, Cock);
        f.PageControl1->setCurrentWidget(f.TabSheet5);
        dialogs->expectInput("Number of Generations 1-9", "2")
            .expectMessage("Cannot create file \"c:\\Halvik\\Corvane\\descend.rtf\"", MsgType::Error, mbOK, mrOk);
        f.PDJButton3->click(); // through the handler wrapper, as the flyer clicks
    });
    EXPECT_TRUE(shell->documents.isEmpty());
    EXPECT_FALSE(minimized());
}

// With no program set up for RTF the flyer learns where the tree went, and the program stays.
TEST_F(Descendants, NoProgramForTheTreeSaysWhereItWasSavedAndStays) {
    shell->documentsOpen = false;
    showRegister([&](TEditPigeon& f) {
        select(f, Cock);
        f.PageControl1->setCurrentWidget(f.TabSheet5);
        dialogs->expectInput("Number of Generations 1-9", "2")
            .expectMessage("The descendants tree was saved as " + Paths::host(DescendFile) +
                               ". No program is set up to open it.",
                           MsgType::Information, mbOK, mrOk);
        f.PDJButton3->click();
    });
    // The shell records the request even though it opens nothing, so the one entry shows that
    // opening was tried after the file had been saved.
    EXPECT_EQ(shell->documents, QStringList{Paths::host(DescendFile)});
    EXPECT_TRUE(QFile::exists(Paths::host(DescendFile)));
    EXPECT_FALSE(minimized());
}

// A bird its own sire, and two birds each the other's sire: each bird on the line from the root is
// written once more but not descended into.
TEST_F(Descendants, CycleInParentageEndsAtTheBirdAlreadyOnTheLine) {
    addBirds({{"Z-20-1", {{"sex", "C"}, {"status", "1"}, {"sire", "Z-20-1"}, {"dam", "--"}}},
              {"P-20-1", {{"sex", "C"}, {"status", "1"}, {"sire", "Q-20-1"}, {"dam", "--"}}},
              {"Q-20-1", {{"sex", "C"}, {"status", "1"}, {"sire", "P-20-1"}, {"dam", "--"}}}});
    // Z is its own child, so it is listed once as a son and the tree stops there. The filter keeps
    // the headlines only. The two blanks before C enclose the colour, which these birds lack.
    printTree("Z-20-1", "9");
    EXPECT_EQ(document().filter("**").join('|'), "**Descendants of: Z-20-1  C**|**Son Z-20-1  C RACING**");
    // Q is P's son and P is Q's son: P, then Q, then P again as a grandson, where the tree stops
    // because P is already on the line.
    printTree("P-20-1", "9");
    EXPECT_EQ(document().filter("**").join('|'),
              "**Descendants of: P-20-1  C**|**Son Q-20-1  C RACING**|**      |--G/Son P-20-1  C RACING**");
}

// A status without a name is listed with an empty one, with its own descendants; a status that is
// no number never reads as LOST. A grandchild without a sex has no headline.
TEST_F(Descendants, StatusWithoutANameAndSexWithoutAHeadline) {
    // "Lo" is the telling case: a failed conversion to a number gives 0, which is the LOST status,
    // yet the name must stay empty.
    addBirds({{"K-20-1", {{"sex", "C"}, {"status", "2"}, {"sire", "--"}, {"dam", "--"}}},
              {"K-21-1", {{"sex", "C"}, {"status", "-1"}, {"sire", "K-20-1"}, {"dam", "--"}}},
              {"K-21-2", {{"sex", "H"}, {"status", "Lo"}, {"sire", "K-20-1"}, {"dam", "--"}}},
              {"K-22-1", {{"sex", "U"}, {"status", "13"}, {"sire", "K-21-1"}, {"dam", "--"}}},
              {"K-22-2", {{"sex", ""}, {"status", "1"}, {"sire", "K-21-1"}, {"dam", "--"}, {"notesped", "quiet"}}}});
    printTree("K-20-1", "9");
    // The root keeps its notes line even when it has no notes, so the first child's headline is at
    // index 5 here just as in the cock's tree. K-22-2 has no headline, so its parents follow
    // straight after the empty line that closes K-22-1. One more empty line ends the group of
    // grandchildren.
    EXPECT_EQ(document().mid(4), (QStringList{
                                     "",
                                     "**Son K-21-1  C **",
                                     "  Sire:K-20-1  Dam:--",
                                     "",
                                     "",
                                     "**      |--Unk G/Child K-22-1  U **",
                                     "      Sire:K-21-1  Dam:--",
                                     "",
                                     "      Sire:K-21-1  Dam:--",
                                     "      quiet",
                                     "",
                                     "",
                                     "**Daughter K-21-2  H **",
                                     "  Sire:K-20-1  Dam:--",
                                     "",
                                     "",
                                 }));
}

TEST_F(Descendants, NotesBelowTheChildrenAreWrappedAndIndented) {
    const QString note = "Won the Federation from Bourges in a hard race, then the Combine from Tours the next "
                         "season against the best lofts of the district.\n\nA fine breeder.";
    // One line of descent with the same note on each generation. W-23-1 hangs on its dam W-22-1,
    // so the last step goes through the dam column.
    addBirds({{"W-20-1", {{"sex", "C"}, {"status", "2"}, {"sire", "--"}, {"dam", "--"}}},
              {"W-21-1", {{"sex", "C"}, {"status", "2"}, {"sire", "W-20-1"}, {"dam", "--"}, {"notesped", note}}},
              {"W-22-1", {{"sex", "H"}, {"status", "2"}, {"sire", "W-21-1"}, {"dam", "--"}, {"notesped", note}}},
              {"W-23-1", {{"sex", "H"}, {"status", "2"}, {"dam", "W-22-1"}, {"sire", "--"}, {"notesped", note}}}});
    printTree("W-20-1", "9");
    const QStringList doc = document();
    // Generation 1 keeps its notes as they are.
    EXPECT_EQ(doc.mid(7, 3), (QStringList{note.section('\n', 0, 0), "", "A fine breeder."}));
    // Generations 2 and 3 break them at their own, narrower widths, each line indented.
    for (int g : {2, 3}) {
        // The expected breaks come from the register's own wrapping, so this checks where the
        // lines are placed and how they are indented, not where they break.
        const QStringList wrapped = reg->WrapDescendantNotes(g, note);
        // Six blanks for each generation after the first: 6 for generation 2 and 12 for generation
        // 3. The difference also keeps the search below from finding the other generation's note.
        const QString indent(6 * (g - 1), ' ');
        QStringList expected;
        // The note's empty line is left out from generation 2 on, whereas generation 1 keeps it.
        for (const QString& l : wrapped)
            if (!l.isEmpty())
                expected << indent + l;
        // The two paragraphs alone give two lines, so more than two proves that the first one was
        // broken.
        ASSERT_GT(expected.size(), 2) << "the note is long enough to wrap";
        const qsizetype at = doc.indexOf(expected.first());
        ASSERT_GE(at, 0) << doc.join('\n').toStdString();
        EXPECT_EQ(doc.mid(at, expected.size()), expected);
        EXPECT_EQ(doc.value(at + expected.size()), "") << "then the closing empty line";
    }
    EXPECT_GE(reg->WrapDescendantNotes(3, note).size(), reg->WrapDescendantNotes(2, note).size());
}

TEST_F(Descendants, TextsWithBracesBackslashesAndAccentsReadBackUnchanged) {
    // Braces and backslashes are RTF syntax. Written raw, the "\par" in this note would turn into
    // a paragraph break and the braces into a group.
    addBirds({{"E-20-1", {{"sex", "C"}, {"status", "2"}, {"color", "{é}"}, {"sire", "--"}, {"dam", "--"},
                          {"notesped", "c:\\old {notes} \\par café"}}},
              {"E-21-1", {{"sex", "H"}, {"status", "2"}, {"sire", "E-20-1"}, {"dam", "--"}, {"notesped", "naïve {x}"}}},
              {"E-22-1", {{"sex", "C"}, {"status", "2"}, {"dam", "E-21-1"}, {"sire", "--"}, {"notesped", "über \\"}}}});
    printTree("E-20-1", "9");
    const QStringList doc = document();
    EXPECT_EQ(doc.value(0), QStringLiteral("**Descendants of: E-20-1 {é} C**"));
    EXPECT_EQ(doc.value(2), QStringLiteral("c:\\old {notes} \\par café"));
    EXPECT_TRUE(doc.contains(QStringLiteral("naïve {x}")));
    // A backslash at the very end of a note must not swallow the RTF that follows it. The six
    // blanks are the indent of generation 2.
    EXPECT_TRUE(doc.contains(QStringLiteral("      über \\")));
}

// Pins the exact widths: 16 less from the first memo to the second, then 24 less at each step.
TEST_F(Descendants, MemosNarrowByGeneration) {
    QList<int> widths;
    for (QPlainTextEdit* m : {reg->Memo1, reg->Memo2, reg->Memo3, reg->Memo4, reg->Memo5, reg->Memo6, reg->Memo7,
                              reg->Memo8})
        widths << m->width();
    EXPECT_EQ(widths, (QList<int>{353, 337, 313, 289, 265, 241, 217, 193}));
}

} // namespace
