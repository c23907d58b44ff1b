#include "FivePaintingBlocks.h"
#include "FivePaintingFill.h"
#include "PedigreeLoft.h"
#include "PedigreeParagraphs.h"
#include "PedigreeSnapshot.h"
#include "PedigreeSource.h"
#include "Query.h"
#include "QtGtestPrinters.h"
#include "ReportTextMetrics.h"

#include <QMap>
#include <gtest/gtest.h>

using PedigreeTree::Bird;

namespace {

// The labels of the block of a position, heading first.
QStringList labelsOf(int position) {
    const auto& rows = FivePaintingBlocks::rows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].position == position)
            return FivePaintingBlocks::labelNames(i);
    return {};
}

QStringList captions(const PedigreeTexts& t, int position) {
    QStringList out;
    for (const QString& label : labelsOf(position))
        out << t.captionOf(label);
    return out;
}

// What the block shows: its captions up to the last non-empty one.
QStringList shown(const PedigreeTexts& t, int position) {
    QStringList c = captions(t, position);
    while (!c.isEmpty() && c.back().isEmpty())
        c.removeLast();
    return c;
}

Bird bird(const QString& color, const QString& sex, const QString& name, const QString& breeder,
          const QString& notes = {}, const QString& shortNotes = {}) {
    Bird b;
    b.color = color;
    b.sex = sex;
    b.birdname = name;
    b.breeder = breeder;
    b.notesped = notes;
    b.shortpednotes = shortNotes;
    return b;
}

// One pedigree covering the rules: the cells hold rings (memos a ring line and a name line), the
// loft answers from a map; every lookup is counted.
struct Fixture {
    PedigreeSnapshot pedigree;
    QMap<QString, Bird> birds;
    QStringList looked;
    QString header = QStringLiteral("Ann Loft One Street Town");

    PedigreeSource source() {
        return {[this] { return header; },
                [this](const QString& ring) -> std::optional<Bird> {
                    if (PedigreeTree::splitRing(ring).blank())
                        return std::nullopt;
                    looked << ring;
                    if (!birds.contains(ring))
                        return std::nullopt;
                    return birds.value(ring);
                }};
    }
    PedigreeTexts fill() {
        PedigreeSource s = source();
        return FivePaintingFill::fill(pedigree, s);
    }
};

} // namespace

TEST(FivePaintingFill, BlocksFollowTheTextRulesOfTheirGeneration) {
    Fixture f;
    const QString longNote = QStringLiteral("one two three four five six seven eight nine ten eleven twelve "
                                            "thirteen fourteen fifteen sixteen seventeen eighteen");
    f.pedigree.setCell(1, "GB-20-1");
    f.pedigree.edit17 = ""; // sex "U": no sex word in the pedigree window
    f.pedigree.edit18 = "WOODS";
    f.birds["GB-20-1"] = bird("BB", "U", "ROOT", "", "root note");
    struct Case {
        int position;
        QString cell; // the cell's whole text
        std::optional<Bird> row;
        QStringList expected;
    };
    const std::vector<Case> cases{
        // generations 2 and 3: ring, colour and sex letter; name joined with breeder
        {2, "GB-18-10\r\nBIG SIRE\r\n", bird("BC", "H", "BIG SIRE", "O'Neill", "line a\r\nline b"),
         {"GB-18-10 BC H", "BIG SIRE Bred By: O'Neill", "line a", "line b"}},
        {3, "GB-18-11\r\n", bird("", "H", "", "Smit", ""), {"GB-18-11", "Bred By: Smit"}},
        {4, "GB-16-20\r\n", bird("RC", "C", "NAMED", "", "q"), {"GB-16-20 RC C", "NAMED", "q"}},
        {5, "GB-16-21\r\n", bird("MEA", "", "", "", "n"), {"GB-16-21 MEA ", "n"}}, // neither: notes move up
        {6, "--\r\n", std::nullopt, {"--"}},                                         // never entered
        {7, "NL-15-7\r\n", std::nullopt, {"NL-15-7"}},                               // not in BIRDS
        // generation 4: name and breeder on lines of their own
        {8, "NL-14-40\r\nOLD NL\r\n", bird("BB", "C", "OLD NL", "Smit", "g4"), {"NL-14-40 BB C", "OLD NL", "Bred By: Smit", "g4"}},
        {9, "", std::nullopt, {}}, // empty cell: no lookup, empty block
        {10, "GB-15-50\r\n", bird("", "", "", "Jones", "n50"), {"GB-15-50", "Bred By: Jones", "n50"}},
        // generation 5: colour cut to five characters, no sex, short notes
        {16, "GB-10-1", bird("CHEQUER", "C", "FIVE", "Nobody", "not shown", "short"), {"GB-10-1 CHEQU", "FIVE", "short"}},
        {17, "GB-10-2", bird("BLUE BAR", "H", "", "", "", "s2"), {"GB-10-2 BLUE ", "s2"}},
        {18, "GB-10-3", bird("RED", "C", "", "", ""), {"GB-10-3 RED"}},
        {19, "GB-10-4", bird("", "", "N4", "", ""), {"GB-10-4 ", "N4"}},
        {20, "GB-10-5", bird(QStringLiteral("GRISÉ"), "H", "", "", ""), {QStringLiteral("GB-10-5 GRISÉ")}},
        {21, "NL-9-9", std::nullopt, {"NL-9-9 "}},
        {22, "--", std::nullopt, {"-- "}},
        {23, "", std::nullopt, {}},
        // a note longer than its block: the lines past the third label are dropped
        {24, "GB-10-6", bird("", "", "", "", "", longNote), {}},
    };
    for (const Case& c : cases) {
        f.pedigree.setCell(c.position, c.cell);
        if (c.row)
            f.birds[PedigreeTree::generation(c.position) == 5 ? c.cell : c.cell.section("\r\n", 0, 0)] = *c.row;
    }
    const PedigreeTexts t = f.fill();

    EXPECT_EQ(t.captionOf("QRLabel19"), f.header);
    EXPECT_EQ(shown(t, 1), (QStringList{" GB-20-1 WOODS", "ROOT", "root note"}));
    for (const Case& c : cases) {
        if (c.position == 24)
            continue;
        EXPECT_EQ(shown(t, c.position), c.expected) << "position " << c.position;
    }
    const QStringList holder = t.linesOf("QRRichText24");
    ASSERT_GT(holder.size(), 4) << holder.join('|').toStdString();
    // The lines past the block are dropped; the last one kept says so.
    EXPECT_EQ(captions(t, 24), (holder.mid(0, 2) << holder[2] + QChar(0x2026)));
    for (const QString& line : holder)
        EXPECT_LE(ReportTextMetrics::width(ReportFont::arial(9), line), 158.0) << line.toStdString();

    // The bird is looked up once, every non-empty cell once, "--" and empty cells never.
    EXPECT_EQ(f.looked.count("GB-20-1"), 1);
    EXPECT_FALSE(f.looked.contains("--"));
    EXPECT_EQ(f.looked.size(), 1 + int(cases.size()) - 4);
    // Every block label is written, also the empty ones.
    for (size_t i = 0; i < FivePaintingBlocks::rows().size(); ++i)
        for (const QString& label : FivePaintingBlocks::labelNames(i))
            EXPECT_TRUE(t.has(label)) << label.toStdString();
}

TEST(FivePaintingFill, BirdHeadingAndNameLineOfTheBird) {
    struct Case {
        QString edit17, ring, edit18;
        std::optional<Bird> row;
        QStringList expected;
    };
    const std::vector<Case> cases{
        {"BB COCK", "GB-20-1", "WOODS", bird("BB", "C", "ACE", "Smit", "n"), {"BB COCK GB-20-1 WOODS", "ACE Bred By: Smit", "n"}},
        {"BB HEN", "GB-20-1", "", bird("BB", "H", "", "Smit", ""), {"BB HEN GB-20-1 ", " Bred By: Smit"}},
        {"", "", "", std::nullopt, {"  "}}, // no bird in the window
    };
    for (const Case& c : cases) {
        Fixture f;
        f.pedigree.setCell(1, c.ring);
        f.pedigree.edit17 = c.edit17;
        f.pedigree.edit18 = c.edit18;
        if (c.row)
            f.birds[c.ring] = *c.row;
        const PedigreeTexts t = f.fill();
        EXPECT_EQ(shown(t, 1), c.expected) << c.ring.toStdString();
    }
}

TEST(FivePaintingFill, BlocksAreDealtQRLabel2To171WithoutTheHeaderAndTwentyFive) {
    QStringList all;
    for (size_t i = 0; i < FivePaintingBlocks::rows().size(); ++i) {
        EXPECT_EQ(FivePaintingBlocks::labelNames(i).size(), FivePaintingBlocks::rows()[i].labels);
        all << FivePaintingBlocks::labelNames(i);
    }
    EXPECT_EQ(all.size(), 168);
    EXPECT_EQ(all.front(), "QRLabel2");
    EXPECT_EQ(all.back(), "QRLabel171");
    EXPECT_FALSE(all.contains("QRLabel19"));
    EXPECT_FALSE(all.contains("QRLabel25"));
    EXPECT_EQ(labelsOf(3), (QStringList{"QRLabel20", "QRLabel21", "QRLabel22", "QRLabel23", "QRLabel24", "QRLabel26",
                                        "QRLabel27", "QRLabel28", "QRLabel29", "QRLabel30", "QRLabel31"}));
    EXPECT_EQ(labelsOf(31), (QStringList{"QRLabel169", "QRLabel170", "QRLabel171"}));
}

TEST(PedigreeParagraphs, HolderLinesBreakAtTheInnerWidth) {
    const ReportFont font = ReportFont::arial(9);
    const double pair = ReportTextMetrics::width(font, "alpha beta");
    const double alpha = ReportTextMetrics::width(font, "alpha");
    struct Case {
        const char* what;
        QStringList paragraphs;
        double width; // the holder's, 2 px wider than its text
        QStringList expected;
    };
    const std::vector<Case> cases{
        {"a word ending at the edge stays", {"alpha beta"}, pair + 2, {"alpha beta"}},
        {"a word past the edge moves down", {"alpha beta"}, pair + 1.5, {"alpha", "beta"}},
        {"blanks at a break are dropped", {"alpha   beta"}, alpha + 2, {"alpha", "beta"}},
        {"leading blanks stay", {"  alpha"}, 400, {"  alpha"}},
        {"empty paragraphs are empty lines", {"", "alpha", ""}, 400, {"", "alpha", ""}},
        {"line breaks start paragraphs", {"alpha\r\nbeta"}, 400, {"alpha", "beta"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PedigreeParagraphs::holderLines(font, c.paragraphs, c.width), c.expected) << c.what;

    // A word wider than the holder is broken between letters, each piece within the width.
    const QStringList broken = PedigreeParagraphs::holderLines(font, {"Supercalifragilisticexpialidocious"}, 60);
    ASSERT_GT(broken.size(), 1);
    EXPECT_EQ(broken.join(""), "Supercalifragilisticexpialidocious");
    for (const QString& l : broken)
        EXPECT_LE(ReportTextMetrics::width(font, l), 58.0);
}

// On the loft: the ring's parts are bound, so a quote in a ring is no error; params without a row
// give three blanks.
TEST(PedigreeSourceOnLoft, QuotesAreBoundAndAnEmptyParamsGivesThreeBlanks) {
    PedigreeLoft loft;
    loft.addBird("GB\"24", "24", "1", {{"color", "BB"}, {"shortpednotes", "quoted"}});
    loft.db.ExecSQL("delete from params");
    Query q(loft.db);
    PedigreeSource source = PedigreeSource::of(q);
    EXPECT_EQ(source.loftHeaderLine(), "   ");
    const auto found = source.bird("GB\"24-24-1");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->shortpednotes, "quoted");
    EXPECT_FALSE(source.bird("--"));
    EXPECT_FALSE(q.Active());

    loft.db.ExecSQL("insert into params (NAME, LOFTNAME, ADDRESS1, ADDRESS2) values ('Ann', NULL, 'One St', 'Town')");
    EXPECT_EQ(source.loftHeaderLine(), "Ann  One St Town");
}
