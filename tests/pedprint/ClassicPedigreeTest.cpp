/*
 * Checks the classic pedigree layouts from text to paper, on the seven-generation family of the
 * fixture. A fill takes a snapshot of the pedigree window and a source of birds and returns
 * PedigreeTexts, which applyTo then writes into a report. Some tests read those texts directly;
 * others press the style buttons and look at the layouts, a recording or a PDF. The fixture's
 * lookups counter is shared by the sources countedLoft makes, so a test that compares counts has
 * to save or reset it. Layouts keep their contents between fills, hence the tests that fill twice.
 */
#include "BareBonesFill.h"
#include "ClassicFill.h"
#include "ClassicPedigreeFixture.h"
#include "CorvaneError.h"
#include "ReportFormBuilder.h"
#include "Paths.h"
#include "PdfWords.h"
#include "ReportImage.h"
#include "ReportMemo.h"
#include "ReportRecorder.h"
#include "ReportRenderer.h"
#include "ReportShape.h"
#include "ReportUnits.h"

#include <QDir>
#include <QImage>
#include <QPainter>

using PedigreeTree::Bird;

namespace {

// An empty list and a list with one empty line are different expectations: the first is a memo
// with no lines at all, the second a memo with a blank one.
struct Expected {
    QString control;
    QStringList lines; // a caption: one entry
};

// Each row's caption (QRLabel...) or lines (QRMemo...) as written, and every one of the layout's
// labels or memos prefix1 to prefixN written.
void expectWritten(const PedigreeTexts& t, const std::vector<Expected>& rows, const QString& prefix, int count) {
    for (const Expected& e : rows) {
        if (e.control.startsWith("QRLabel"))
            EXPECT_EQ(QStringList{t.captionOf(e.control)}, e.lines) << e.control.toStdString();
        else
            EXPECT_EQ(t.linesOf(e.control), e.lines) << e.control.toStdString();
    }
    // Catches a control the fill passed over, which could keep the text of the previous pedigree.
    // An empty text counts as written.
    for (int n = 1; n <= count; ++n)
        EXPECT_TRUE(t.has(prefix + QString::number(n))) << n;
}

QStringList memoLines(PedigreeLayout* l, const QString& memo) {
    return l->report().control<ReportMemo>(memo).lines;
}

// The captions of every label of a layout.
QStringList allCaptions(PedigreeLayout* l) {
    // Reads what the built report holds now, not what a fill returned, so leftovers of an earlier
    // fill show up. Memos add one entry for each line, labels one each.
    QStringList out;
    for (const auto& band : l->report().bands())
        for (const auto& c : band->controls())
            if (auto* label = dynamic_cast<const ReportLabel*>(c.get()))
                out << label->caption;
            else if (auto* memo = dynamic_cast<const ReportMemo*>(c.get()))
                out << memo->lines;
    return out;
}

// The page rendered at design resolution (1 px a design pixel).
QImage rendered(const Report& report) {
    // A page size in design pixels and 96 dots an inch go together: a control's left and top serve
    // as pixel coordinates once the margin is added. With black beneath, a white pixel must really
    // have been painted.
    QImage page(report.pageSize().toSize(), QImage::Format_RGB32);
    page.fill(Qt::black);
    QPainter p(&page);
    ReportRenderer::render(report, p, 96.0);
    return page;
}

} // namespace

TEST(ClassicFill, AncestorLinesTakeRingAndNameFromTheCellAndTheRestFromTheRow) {
    auto cell = [](const QString& text) {
        PedigreeSnapshot s;
        s.setCell(2, text);
        return s.cell(2);
    };
    // This cell holds the name MAX, yet the case whose row has no birdname prints none: the row
    // decides whether the name line appears.
    const auto named = cell("NL-1-1\r\nMAX\r\nBB COCK");
    const auto bare = cell("NL-1-1");
    struct Case {
        const char* what;
        PedigreeSnapshot::Cell cell;
        int generation;
        Bird bird;
        QStringList ring, detail;
    };
    auto bird = [](QString sex, QString name, QString breeder, QString notes, QString colour = "BB") {
        Bird b;
        b.sex = sex, b.birdname = name, b.breeder = breeder, b.notesped = notes, b.color = colour;
        return b;
    };
    // In generation 2 colour and sex open the detail lines; from generation 3 the colour moves
    // behind the ring and the sex goes. The breeder line appears only with a breeder, while the
    // notes line stays even when empty. For a bird not found the joined colour is empty, which
    // leaves NL-1-1 with a trailing space.
    const std::vector<Case> cases{
        {"a cock", named, 2, bird("C", "MAX", "Smit", "n"), {"NL-1-1", "MAX"}, {"BB COCK", "Bred By: Smit", "n"}},
        {"a hen", named, 2, bird("H", "MAX", "", "n"), {"NL-1-1", "MAX"}, {"BB HEN", "n"}},
        {"sex U", named, 2, bird("U", "MAX", "", "n"), {"NL-1-1", "MAX"}, {"BB", "n"}},
        {"no sex", named, 2, bird("", "MAX", "", "n"), {"NL-1-1", "MAX"}, {"BB", "n"}},
        {"a lower-case c", named, 2, bird("c", "MAX", "", "n"), {"NL-1-1", "MAX"}, {"BB", "n"}},
        {"no name: the cell's name line stays out", named, 2, bird("C", "", "", ""), {"NL-1-1"}, {"BB COCK", ""}},
        {"a bird not found", bare, 2, Bird{}, {"NL-1-1"}, {"", ""}},
        {"generation 3 joins the colour", named, 3, bird("H", "MAX", "Smit", "n"), {"NL-1-1 BB", "MAX"},
         {"Bred By: Smit", "n"}},
        {"generation 4, empty notes still a line", bare, 4, bird("C", "", "", ""), {"NL-1-1 BB"}, {""}},
        {"generation 3 not found", bare, 3, Bird{}, {"NL-1-1 "}, {""}},
        {"notes of several lines are one entry", named, 4, bird("C", "MAX", "", "a\r\nb"), {"NL-1-1 BB", "MAX"},
         {"a\r\nb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ClassicFill::AncestorLines lines = ClassicFill::ancestorLines(c.cell, c.generation, c.bird);
        EXPECT_EQ(lines.ring, c.ring);
        EXPECT_EQ(lines.detail, c.detail);
    }
}

TEST_F(ClassicPedigreeTest, EachFillWritesItsLayoutsControlsOfTheirKind) {
    struct Row {
        ReportForm table;
        PedigreeTexts texts;
    };
    PedigreeSource source = countedLoft();
    // seven[0] is the five-generation page in the layout of style 2, seven[1] the second page with
    // generations 6 and 7.
    const std::vector<PedigreeTexts> seven = ClassicFill::fillSevenGenerations(snapshot(), source);
    const std::vector<Row> rows{{TPrintPedigree2A::table(), seven[0]},
                                {TPrintPedigree3A::table(), ClassicFill::fillWithPictures(snapshot(), source)},
                                {TPrintPed7A::table(), seven[1]},
                                {TPedBBonesA::table(), BareBonesFill::fill(snapshot(), source)}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.table.name.toStdString());
        auto report = ReportFormBuilder::build(r.table);
        // The report is built fresh from the table, so this tests that the controls the fill
        // writes to exist there and are of the right kind.
        EXPECT_NO_THROW(r.texts.applyTo(*report));
    }
    // The pictures variant is the plain one with three pictures and three memos shortened.
    const ReportForm a = TPrintPedigree2A::table(), b = TPrintPedigree3A::table();
    QStringList added = b.names();
    for (const QString& n : a.names())
        added.removeOne(n);
    EXPECT_EQ(added, (QStringList{"Image2", "Image1", "Image3"}));
    EXPECT_EQ(b.find("QRMemo1")->height, 289);
    EXPECT_EQ(b.find("QRMemo30")->height, 289);
    EXPECT_EQ(b.find("QRMemo31")->width, 577);
    // Position in the list is part of the layout: the dam's picture comes directly after the dam's
    // box, and the bird's directly after the bird's.
    EXPECT_EQ(b.names().indexOf("Image2"), b.names().indexOf("QRShape1") + 1);
    EXPECT_EQ(b.names().indexOf("Image3"), b.names().indexOf("QRShape31") + 1);
}

TEST(ClassicLayouts, PrintInTheOrderTheLayoutsStore) {
    QStringList order{"QRLabel1", "QRShape1", "QRMemo30"};
    // Box and memo alternate here: the pair {2, 28} appends QRShape2 and then QRMemo28. The memo's
    // number can't be worked out from the box's, so the pairs are spelled out.
    for (auto [box, memo] : std::vector<std::pair<int, int>>{{2, 28},  {3, 29},  {4, 17},  {5, 21},  {6, 22},
                                                             {7, 26},  {8, 27},  {9, 25},  {10, 24}, {11, 23},
                                                             {12, 20}, {13, 19}, {14, 18}, {15, 16}})
        order << QStringLiteral("QRShape%1").arg(box) << QStringLiteral("QRMemo%1").arg(memo);
    for (int n = 16; n <= 23; ++n)
        order << QStringLiteral("QRShape%1").arg(n);
    for (int n : {6, 7, 8, 9, 12, 13, 14, 15})
        order << QStringLiteral("QRMemo%1").arg(n);
    for (auto [box, memo] : std::vector<std::pair<int, int>>{{24, 4}, {25, 5}, {26, 11}, {27, 10}, {28, 3}, {29, 2}})
        order << QStringLiteral("QRShape%1").arg(box) << QStringLiteral("QRMemo%1").arg(memo);
    order << "QRShape30" << "QRShape31";
    for (int n = 32; n <= 45; ++n)
        order << QStringLiteral("QRMemo%1").arg(n);
    order << "QRMemo1" << "QRMemo31";
    const ReportForm plain = TPrintPedigree2A::table();
    EXPECT_EQ(plain.names(), order);
    EXPECT_FALSE(plain.boxesFirst);

    // Bare Bones: the labels in their stacking order, then the 31 rules.
    const QStringList bones = TPedBBonesA::table().names();
    // One label for each bird over seven generations makes 1 + 2 + 4 + 8 + 16 + 32 + 64 = 127. The
    // labels take indexes 0 to 126 and the first rule follows at 127; a shorter list must stop the
    // test before it is indexed.
    ASSERT_EQ(bones.size(), 127 + 31);
    EXPECT_EQ(bones.mid(0, 6), (QStringList{"QRLabel1", "QRLabel2", "QRLabel4", "QRLabel5", "QRLabel12", "QRLabel13"}));
    EXPECT_EQ(bones.mid(64, 3), (QStringList{"QRLabel3", "QRLabel6", "QRLabel7"}));
    EXPECT_EQ(bones[126], "QRLabel127");
    EXPECT_EQ(bones[127], "QRShape1");
}

TEST_F(ClassicPedigreeTest, FiveGenerationsAsTheCellsAndTheRowsGiveThem) {
    PedigreeSource source = countedLoft();
    const PedigreeTexts t = ClassicFill::fill(snapshot(), source);
    // Ring and colour are joined by a space, so a trailing space means a missing colour. In
    // generation 5 the colour is cut to five characters (CHEQUER gives CHEQU, BLUE BAR gives BLUE
    // and its space) and the short notes stand where earlier generations have the notes. An empty
    // list is an empty cell; a last line that is empty belongs to a ring whose bird gave no notes.
    const std::vector<Expected> expected{
        {"QRLabel1", {"Ann Top Loft One St Town"}},
        {"QRMemo31", {"NL-24-1 - BB COCK - WOODS root note"}},
        {"QRMemo32", {"NL-24-2", "SIRE"}},
        {"QRMemo1", {"BB COCK", "Bred By: Smit", "sire note"}},
        {"QRMemo42", {"NL-24-3"}},
        {"QRMemo30", {"BB HEN", ""}},
        {"QRMemo33", {"NL-24-4 BB"}},
        {"QRMemo2", {"Bred By: Jones", "note 4"}},
        {"QRMemo36", {"NL-24-5 ", "N5"}},
        {"QRMemo3", {"note 5"}},
        {"QRMemo34", {"NL-24-8 BB", "N8"}},
        {"QRMemo4", {"Bred By: Brown", "note 8"}},
        {"QRMemo37", {"NL\"24-24-10 BB", "O'Neill"}},
        {"QRMemo40", {"NL-95-13 "}}, // not in BIRDS
        {"QRMemo22", {""}},
        {"QRMemo44", {"-- "}}, // a sire never entered
        {"QRMemo21", {""}},
        {"QRMemo6", {"NL-24-16 CHEQU", "N16", "short 16"}},
        {"QRMemo7", {"NL-24-17 BLUE ", "N17", "short 17"}},
        {"QRMemo8", {"NL-24-18 RED", "N18", "short 18"}},
        {"QRMemo9", {"NL-24-19 ", "short 19"}},
        {"QRMemo12", {"NL-24-20 BB", "N20", "short 20"}},
        {"QRMemo14", {"NL-94-22 ", ""}},
        {"QRMemo24", {}}, // empty cells: nothing looked up
        {"QRMemo23", {}},
        {"QRMemo20", {}},
        {"QRMemo16", {"NL-92-31 ", ""}},
    };
    // For the count that follows: the four generation-5 cells without a ring are 26 to 29, the
    // parents of 13 (not in BIRDS) and of 14 (--). Cells 13 and 14 hold text and are asked for
    // themselves, so the sum is 1 + 14 + 12 = 27.
    expectWritten(t, expected, "QRMemo", 45);
    // The bird, 14 cells of generations 2 to 4 and 12 of the 16 generation-5 cells.
    EXPECT_EQ(lookups, 27);
}

TEST_F(ClassicPedigreeTest, AnEmptyRingAndParamsWithoutARow) {
    loft.db.ExecSQL("delete from params");
    PedigreeSnapshot s;
    s.edit17 = "BB COCK";
    s.edit18 = "WOODS";
    PedigreeSource source = countedLoft();
    const PedigreeTexts t = ClassicFill::fill(s, source);
    EXPECT_EQ(t.captionOf("QRLabel1"), "   ");
    // Ring and notes are empty, yet the separators around them stay, as do the three spaces of the
    // heading.
    EXPECT_EQ(t.linesOf("QRMemo31"), QStringList{" - BB COCK - WOODS "});
    EXPECT_EQ(lookups, 1) << "only the bird";
}

TEST_F(ClassicPedigreeTest, OneHighlightedCellPerGenerationColoursExactlyItsBox) {
    PedigreeSnapshot s = snapshot();
    // One highlighted cell per generation: the bird (Memo1), D, DS, SDD, DSDD (an empty cell); one box
    // left in the system window colour.
    s.memo1Color = clYellow;
    s.cell(3).color = TColor(0x80FF80);
    s.cell(6).color = clAqua;
    s.cell(11).color = clLime;
    s.cell(27).color = TColor(0x8080FF);
    s.cell(16).color = clWindow;
    PedigreeSource source = countedLoft();
    ClassicFill::fill(s, source).applyTo(layout2A->report());
    // Box numbers don't follow tree positions: cell 3 is QRShape1, cell 11 is QRShape27 and cell
    // 27 is QRShape11. A fill that used the position as the box number would colour the wrong
    // ones.
    const std::map<QString, TColor> coloured{
        {"QRShape31", clYellow}, {"QRShape1", TColor(0x80FF80)}, {"QRShape2", clAqua}, {"QRShape27", clLime}, {"QRShape11", TColor(0x8080FF)}};
    const QImage page = rendered(layout2A->report());
    // All 31 boxes are sampled, so a colour that spills into another box fails too. The 38 added
    // below is the page margin: 10 mm at 96 dots an inch is 37.8 pixels.
    for (int n = 1; n <= 31; ++n) {
        const QString box = QStringLiteral("QRShape%1").arg(n);
        const auto& shape = layout2A->report().control<ReportShape>(box);
        auto it = coloured.find(box);
        // A point inside the box's border, below and beside its memos: the brush shows there.
        const QPoint inside(int(38 + shape.left + 4), int(38 + shape.top + shape.height - 5));
        const QColor want = it == coloured.end() ? QColor(Qt::white) : it->second.toQColor();
        EXPECT_EQ(page.pixelColor(inside), want) << box.toStdString();
    }
    // The loop above expected this box, the one of position 16, to be white on the page; the
    // system colour turns white in the painting, not in the fill.
    EXPECT_EQ(layout2A->report().control<ReportShape>("QRShape16").brush, clWindow) << "as the cell holds it";
}

TEST_F(ClassicPedigreeTest, BlankLooksNothingUpAndLeavesNothingOfAnEarlierPedigree) {
    // Fills layout3A with a pedigree first, so that the blank texts have something to clear. The
    // sire's picture is added afterwards, and the blank fill has to pass it over.
    pp->PDJButton6Click();
    ped->PicturePath[1] = loft.addPicture("c:\\pics\\sire.png");
    ped->BlankPedigree = true;
    PedigreeSource source = countedLoft();
    const PedigreeSnapshot s = snapshot();
    std::vector<PedigreeTexts> all = ClassicFill::fillSevenGenerations(s, source);
    // Goes to the end and becomes all[2]; 0 and 1 are the two pages of the seven generations.
    all.push_back(ClassicFill::fillWithPictures(s, source));
    EXPECT_EQ(lookups, 0);
    for (const PedigreeTexts& t : all) {
        EXPECT_EQ(t.captionOf("QRLabel1"), "");
        for (int n = 1; n <= 45; ++n)
            EXPECT_TRUE(t.linesOf(QStringLiteral("QRMemo%1").arg(n)).isEmpty());
    }
    for (int n = 1; n <= 96; ++n)
        EXPECT_EQ(all[1].captionOf(QStringLiteral("QRLabel%1").arg(n)), "") << n;
    all[2].applyTo(layout3A->report());
    for (int n = 1; n <= 31; ++n)
        EXPECT_EQ(layout3A->report().control<ReportShape>(QStringLiteral("QRShape%1").arg(n)).brush, clWhite);
    for (const char* image : {"Image1", "Image2", "Image3"})
        EXPECT_TRUE(layout3A->report().control<ReportImage>(image).picture.isNull()) << image;

    // Bare Bones prints the pedigree after Blank as after Print.
    const PedigreeTexts bones = BareBonesFill::fill(s, source);
    EXPECT_EQ(bones.captionOf("QRLabel1"), "NL-24-1");
    EXPECT_EQ(bones.captionOf("QRLabel16"), "NL-24-16 N16 short 16");
}

TEST_F(ClassicPedigreeTest, PageTwoAndBareBonesWalkTwoGenerationsAboveTheFifth) {
    PedigreeSource source = countedLoft();
    const std::vector<PedigreeTexts> seven = ClassicFill::fillSevenGenerations(snapshot(), source);
    const int sevenLookups = lookups;
    const PedigreeTexts& page2 = seven[1];
    // Label n belongs to tree position n + 31. The k-th generation-5 cell is position 15 + k, its
    // parents are labels 2k - 1 and 2k, its grandparents labels 4k + 29 to 4k + 32. For k = 8 that
    // is position 23, with labels 15 and 16 (positions 46 and 47) and labels 61 to 64 (positions
    // 92 to 95).
    const std::vector<Expected> pageTwo{
        // k = 1: generation 6 through a ring with a double quote
        {"QRLabel1", {"NL\"24-24-32"}}, {"QRLabel2", {"NL-24-33"}}, {"QRLabel33", {"NL-24-64"}},
        {"QRLabel34", {"NL-24-65"}},    {"QRLabel35", {"NL-24-66"}}, {"QRLabel36", {"NL-24-67"}},
        // k = 7: a generation-5 ring not in BIRDS
        {"QRLabel13", {""}}, {"QRLabel14", {""}}, {"QRLabel57", {""}}, {"QRLabel60", {""}},
        // k = 8: a sire never entered is printed as stored and not looked up (the stray row stays out)
        {"QRLabel15", {"--"}}, {"QRLabel16", {"NL-24-47"}}, {"QRLabel61", {""}}, {"QRLabel62", {""}},
        {"QRLabel63", {"NL-24-94"}}, {"QRLabel64", {"NL-24-95"}},
        // k = 9: a generation-6 ring not in BIRDS
        {"QRLabel17", {"NL-93-48"}}, {"QRLabel18", {"NL-24-49"}}, {"QRLabel65", {""}}, {"QRLabel66", {""}},
        {"QRLabel67", {"NL-24-98"}}, {"QRLabel68", {"NL-24-99"}},
        // k = 12: an empty cell
        {"QRLabel23", {""}}, {"QRLabel80", {""}},
        // k = 16: the generation-5 ring not in BIRDS
        {"QRLabel31", {""}}, {"QRLabel32", {""}}, {"QRLabel93", {""}}, {"QRLabel96", {""}},
    };
    expectWritten(page2, pageTwo, "QRLabel", 96);
    // The loft has a row with an empty ring and STRAY parents; looking up an empty cell would find
    // that row and print them.
    for (int n = 1; n <= 96; ++n)
        EXPECT_FALSE(page2.captionOf(QStringLiteral("QRLabel%1").arg(n)).contains("STRAY")) << "an empty ring is no bird";
    // Page 1 as style 2 writes it: one lookup per generation-5 cell serves both pages.
    PedigreeSource again = countedLoft();
    // From here the five-generation fill is counted alone: 27 lookups, against 47 for both pages.
    // Of the twelve generation-5 rings, those of positions 22 and 31 aren't in BIRDS, which leaves
    // ten birds.
    lookups = 0;
    const PedigreeTexts five = ClassicFill::fill(snapshot(), again);
    for (int n = 1; n <= 45; ++n)
        EXPECT_EQ(seven[0].linesOf(QStringLiteral("QRMemo%1").arg(n)), five.linesOf(QStringLiteral("QRMemo%1").arg(n)));
    // The five-generation lookups, plus two for each of the ten generation-5 birds found.
    EXPECT_EQ(sevenLookups, lookups + 20);

    const PedigreeTexts bones = BareBonesFill::fill(snapshot(), source);
    // Generations 5 and 6 join ring, name and short notes; the others show the ring alone, as
    // QRLabel12 does for a bird named O'Neill. Both joining spaces stay, so a missing name leaves
    // two in a row and a bird not in BIRDS two at the end. Label numbers aren't tree positions:
    // QRLabel24 is position 32.
    const std::vector<Expected> bareBones{
        {"QRLabel1", {"NL-24-1"}},
        {"QRLabel12", {"NL\"24-24-10"}},
        {"QRLabel76", {"NL-95-13"}},
        {"QRLabel94", {"--"}},
        {"QRLabel16", {"NL-24-16 N16 short 16"}}, // k = 1
        {"QRLabel24", {"NL\"24-24-32 O'Neill short 32"}},
        {"QRLabel25", {"NL-24-33 N33 short 33"}},
        {"QRLabel40", {"NL-24-64"}},
        {"QRLabel43", {"NL-24-67"}},
        {"QRLabel19", {"NL-24-19  short 19"}}, // no name
        {"QRLabel22", {"NL-94-22  "}},         // k = 7, not in BIRDS
        {"QRLabel36", {""}},
        {"QRLabel64", {""}},
        {"QRLabel23", {"NL-24-23 N23 short 23"}}, // k = 8
        {"QRLabel38", {"--  "}},
        {"QRLabel39", {"NL-24-47 N47 short 47"}},
        {"QRLabel68", {""}},
        {"QRLabel69", {""}},
        {"QRLabel70", {"NL-24-94"}},
        {"QRLabel8", {"NL-24-24 N24 short 24"}}, // k = 9
        {"QRLabel9", {"NL-93-48  "}},
        {"QRLabel10", {"NL-24-49 N49 short 49"}},
        {"QRLabel96", {""}},
        {"QRLabel98", {"NL-24-98"}},
        {"QRLabel77", {""}}, // k = 12, an empty cell
        {"QRLabel79", {""}},
        {"QRLabel89", {"NL-92-31  "}}, // k = 16
        {"QRLabel87", {""}},
        {"QRLabel127", {""}},
    };
    expectWritten(bones, bareBones, "QRLabel", 127);
    for (int n = 1; n <= 127; ++n)
        EXPECT_FALSE(bones.captionOf(QStringLiteral("QRLabel%1").arg(n)).contains("STRAY")) << n;
}

TEST_F(ClassicPedigreeTest, ASecondPedigreeLeavesNothingOfTheFirst) {
    pp->PDJButton9Click();
    pp->PDJButton4Click();
    EXPECT_TRUE(allCaptions(layout7A).join('|').contains("NL-24-64"));
    EXPECT_TRUE(allCaptions(bareBones).join('|').contains("NL-24-64"));
    showPedigree("GB-20-1");
    pp->PDJButton9Click();
    pp->PDJButton4Click();
    // The second pedigree has gaps where the first had birds, so a control skipped for want of a
    // bird would still show an NL ring.
    for (PedigreeLayout* l : {layout2A, layout7A, bareBones})
        EXPECT_FALSE(allCaptions(l).join('|').contains("NL")) << l->objectName().toStdString();
    EXPECT_EQ(allCaptions(layout7A).join(""), "") << "GB-12-1 has no parents";
    EXPECT_EQ(caption(bareBones, "QRLabel16"), "GB-12-1  fifth");
}

TEST_F(ClassicPedigreeTest, ALookupFailingAtTheFortiethCallChangesNeitherPage) {
    showPedigree("GB-20-1");
    pp->PDJButton9Click();
    const QStringList first = allCaptions(layout2A), second = allCaptions(layout7A);
    // Installed only after GB-20-1 is filled through the real loft, so the count starts with the
    // second pedigree. That fill would take 47 lookups: at the fortieth it breaks off with part of
    // its texts ready, and none of them may have reached a report.
    pp->loftOf = [this](Query&) { return countedLoft(40); };
    showPedigree("NL-24-1");
    dialogs->expectMessage("disk I/O error", MsgType::Error, mbOK, mrOk);
    pp->styleButton(9)->click();
    EXPECT_EQ(lookups, 40);
    EXPECT_EQ(allCaptions(layout2A), first);
    EXPECT_EQ(allCaptions(layout7A), second);
    // The failure is remembered: printing gives its reason and starts no job, rather than print
    // the earlier pedigree still in the layouts.
    dialogs->expectMessage("The pedigree could not be prepared: disk I/O error", MsgType::Error, mbOK, mrOk);
    pp->PDJButton18->click();
    EXPECT_TRUE(capture.jobs.empty());
}

TEST_F(ClassicPedigreeTest, PicturesOfStyleSixOnlyFromFilesThatAreThere) {
    const QString sire = loft.addPicture("c:\\pics\\sire.png", 80, 40);
    const QString dam = loft.addPicture("c:\\pics\\dam.jpg", 30, 60);
    const QString bird = loft.addPicture("c:\\pics\\bird.png", 50, 50);
    const QString broken = loft.addFile("c:\\pics\\broken.jpg", "not a picture");
    QDir().mkpath(Paths::host("c:\\pics\\folder.jpg"));
    auto pictureOf = [&](const char* image) { return layout3A->report().control<ReportImage>(image).picture; };

    // The paths run bird, sire, dam, but the images don't: Image1 takes the sire, Image2 the dam
    // and Image3 the bird. Three different sizes show any mix-up.
    ped->PicturePath = {bird, sire, dam};
    pp->PDJButton6Click();
    EXPECT_EQ(pictureOf("Image1").size(), QSize(80, 40)) << "the sire's in the sire's box";
    EXPECT_EQ(pictureOf("Image2").size(), QSize(30, 60));
    EXPECT_EQ(pictureOf("Image3").size(), QSize(50, 50));

    // Missing, "c:\", a folder: an empty frame, nothing of the earlier pedigree.
    ped->PicturePath = {"c:\\", "c:\\pics\\missing.png", "c:\\pics\\folder.jpg"};
    pp->PDJButton6Click();
    for (const char* image : {"Image1", "Image2", "Image3"})
        EXPECT_TRUE(pictureOf(image).isNull()) << image;

    // A file that is no picture: its frame stays empty, the others load, the fill completes.
    ped->PicturePath = {bird, broken, dam};
    dialogs->expectMessage("broken.jpg", MsgType::Error, mbOK, mrOk);
    pp->PDJButton6Click();
    EXPECT_TRUE(pictureOf("Image1").isNull());
    EXPECT_FALSE(pictureOf("Image2").isNull());
    EXPECT_FALSE(pictureOf("Image3").isNull());
    EXPECT_EQ(memoLines(layout3A, "QRMemo32"), (QStringList{"NL-24-2", "SIRE"}));
    dialogs->expectPrinterSetup(true);
    pp->PDJButton18->click();
    EXPECT_EQ(capture.jobs.size(), 1u) << "not a failed fill";

    // A pedigree without pictures leaves none of the earlier ones.
    ped->PicturePath = {};
    pp->PDJButton6Click();
    for (const char* image : {"Image1", "Image2", "Image3"})
        EXPECT_TRUE(pictureOf(image).isNull()) << image;
}

TEST_F(ClassicPedigreeTest, TextIsCutAtItsBoxAndEveryLayoutKeepsToItsPages) {
    loft.db.ExecSQL("update BIRDS set notesped = ? where prefix = 'NL' and number = '2'",
                    {QString("word ").repeated(400)});
    // The reference in the bird's row and the row added below must carry the same ring, or the
    // sire wouldn't be found and its long note wouldn't print.
    loft.db.ExecSQL("update BIRDS set sire = ? where prefix = 'NL' and number = '1'",
                    {"NL-24-2222222222222222222222"});
    loft.addBird("NL", "24", "2222222222222222222222", {{"color", "BB"}, {"sex", "C"}, {"notesped", QString("word ").repeated(400)}});
    showPedigree("NL-24-1");
    pp->PDJButton2Click();
    const ReportRecorder rec = ReportRecorder::record(layout2A->report());
    EXPECT_EQ(rec.pageCount(), 1);
    const auto& ringMemo = layout2A->report().control<ReportMemo>("QRMemo32");
    const auto& detail = layout2A->report().control<ReportMemo>("QRMemo1");
    int ringTexts = 0, detailTexts = 0;
    for (const auto& e : rec.entries()) {
        if (e.item.kind != ReportItem::Kind::Text)
            continue;
        if (e.item.control == "QRMemo32") {
            ++ringTexts;
            // The ring is recorded whole and cut by its clip, so the clip's right edge is what
            // keeps it in the box; the 0.01 allows for floating-point error.
            ASSERT_FALSE(e.item.clip.isNull());
            EXPECT_LE(e.item.clip.right(), 38 + ringMemo.left + ringMemo.width + 0.01) << "a long ring is cut";
            EXPECT_EQ(e.item.text, "NL-24-2222222222222222222222") << "and not wrapped";
        }
        if (e.item.control == "QRMemo1") {
            ++detailTexts;
            EXPECT_LE(e.item.rect.top(), 38 + detail.top + detail.height) << "a long note stays in its box";
        }
    }
    EXPECT_EQ(ringTexts, 1);
    // 400 words can't fit, so the number of recorded pieces is bounded from both sides: the note
    // is there, and the rest is dropped at the bottom of the box.
    EXPECT_GT(detailTexts, 10);
    EXPECT_LT(detailTexts, 30);

    pp->PDJButton4Click();
    EXPECT_EQ(ReportRecorder::record(bareBones->report()).pageCount(), 1);
    pp->PDJButton9Click();
    EXPECT_EQ(ReportRecorder::record(layout7A->report()).pageCount(), 1);
}

TEST_F(ClassicPedigreeTest, SevenGenerationsPrintTwoJobsAndOneTwoPagePdf) {
    capture.printToFolder();
    // Only queued here: the lambda runs inside Button1Click below, and the answers it queues in
    // turn are for the dialogs its own clicks open.
    dialogs->expectForm("PedPrint", [&](TForm&) {
        pp->styleButton(9)->click();
        EXPECT_EQ(PedigreeStyle, 9);
        EXPECT_EQ(visiblePreviews(), QStringList{"Image9"});
        dialogs->expectPrinterSetup(true).expectPrinterSetup(true);
        pp->PDJButton18->click();
    });
    ped->Button1Click();
    EXPECT_EQ(capture.pdfFiles().size(), 2u);
    EXPECT_EQ(dialogs->printerKeys(), (QStringList{"TPrintPedigree2A", "TPrintPed7A"}));

    // Cancel in the second set-up dialog: the first page alone, and the window closes as after a print.
    dialogs->expectForm("PedPrint", [&](TForm&) {
        pp->styleButton(9)->click();
        dialogs->expectPrinterSetup(true).expectPrinterSetup(false);
        pp->PDJButton18->click();
        EXPECT_NE(pp->ModalResult(), 0);
    });
    ped->Button1Click();
    // Two files from the first run and one from this: the cancelled second page adds none.
    EXPECT_EQ(capture.pdfFiles().size(), 3u);

    const QString folder = Paths::host(Paths::installFolder());
    dialogs->expectForm("PedPrint", [&](TForm&) {
        pp->styleButton(9)->click();
        // The chosen name has no extension; the export adds .pdf, and both pages go into that one
        // file.
        dialogs->expectSaveFile(folder + "seven");
        pp->PDJButton17->click();
    });
    ped->Button1Click();
    ASSERT_EQ(shell->documents, QStringList{folder + "seven.pdf"});
    const auto words = PdfWords::read(folder + "seven.pdf");
    // Page 1: the ring memo of generation-5 box 16 (QRMemo16) at its place; page 2: label 1 (k = 1).
    const PdfWord* memo = PdfWords::find(words, "NL-92-31", 0);
    ASSERT_TRUE(memo) << PdfWords::raw(folder + "seven.pdf").toStdString();
    // The 10 is the page margin in millimetres. For the height on the next line, box 16 lies 15
    // steps of 56 below the first: 112 + 840 + 8 = 960 design pixels. A text in the wrong box
    // would be off by a whole step, far more than the 0.5 allowed.
    EXPECT_NEAR(memo->xMinMm, 10 + ReportUnits::toMm(520), 0.5);
    EXPECT_NEAR(memo->yMinMm, 10 + ReportUnits::toMm(112 + 15 * 56 + 8), 0.5);
    const PdfWord* label = PdfWords::find(words, "NL-24-33", 1);
    ASSERT_TRUE(label);
    EXPECT_NEAR(label->xMinMm, 10 + ReportUnits::toMm(16), 0.5);
    EXPECT_NEAR(label->yMinMm, 10 + ReportUnits::toMm(144), 0.5);
    EXPECT_EQ(PdfWords::count(words, "NL-24-64", 1), 1);
}

TEST_F(ClassicPedigreeTest, EachLayoutPrintsToPdfWhereItsTableSays) {
    const QString folder = Paths::host(Paths::installFolder());
    struct Case {
        int style;
        QString layout;
        QString word;
        double left, top; // design px from the band
    };
    // left and top are where the ring's text starts; the checks convert them to millimetres and
    // add the 10 mm margin. NL-24-24 is slot 9 because generation 5 begins at position 16.
    const std::vector<Case> cases{
        {2, "QuickReport62", "NL-24-8", 352, 117},  // ring memo of SSS
        {6, "PrintPedigree3A", "NL-24-5", 184, 344}, // ring memo of SD
        {4, "PedBBonesA", "NL-24-24", 216, 552},    // generation-5 slot 9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout.toStdString());
        // The click fills the layout, and the export then writes what the layout holds, so the
        // order matters.
        pp->styleButton(c.style)->click();
        const QString pdf = TPedPrint::exportLayouts({c.layout}, folder + c.layout);
        const auto words = PdfWords::read(pdf);
        const PdfWord* w = PdfWords::find(words, c.word, 0);
        ASSERT_TRUE(w) << PdfWords::raw(pdf).toStdString();
        EXPECT_NEAR(w->xMinMm, 10 + ReportUnits::toMm(c.left), 0.5);
        EXPECT_NEAR(w->yMinMm, 10 + ReportUnits::toMm(c.top), 0.5);
        // Bare Bones: O'Neill of generation 6 and the ring of generation 4; the others its ring memo.
        EXPECT_EQ(PdfWords::count(words, "O'Neill") + PdfWords::count(words, "NL\"24-24-10"), 2);
    }
}
