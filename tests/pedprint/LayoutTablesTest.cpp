/*
 * Tests the pedigree layout tables in two ways: each table is compared with the control names its
 * fill writes, and reports built from some of the tables are recorded so that their printed items
 * can be measured. The name helpers supply the expected names, and the two row functions pair them
 * with each class's table function for the tests to loop over. A printing test must build the
 * report first, then write its captions, then record it, because the assertions read the recording
 * and not the controls.
 */
#include "FivePaintingBlocks.h"
#include "FourGenerationBlocks.h"
#include "FormTableCheck.h"
#include "PedigreeLayouts.h"
#include "PedigreeTexts.h"
#include "QtGtestPrinters.h"
#include "Report.h"
#include "ReportFormBuilder.h"
#include "ReportLabel.h"
#include "ReportRecorder.h"
#include "ReportUnits.h"

#include <gtest/gtest.h>

namespace {

// Every name the painting fill writes.
QStringList paintingFillNames() {
    QStringList names{"QRLabel19"};
    // The loop runs by index because labelNames takes the row's index while holderName takes the
    // row itself.
    for (size_t i = 0; i < FivePaintingBlocks::rows().size(); ++i) {
        names << FivePaintingBlocks::holderName(FivePaintingBlocks::rows()[i]);
        names << FivePaintingBlocks::labelNames(i);
    }
    return names;
}

QStringList numbered(const QString& prefix, int count) {
    QStringList names;
    // Counting starts at 1 and includes count: a count of 3 gives the suffixes 1, 2 and 3, and a
    // count of 0 gives an empty list.
    for (int n = 1; n <= count; ++n)
        names << prefix + QString::number(n);
    return names;
}

// The classic five-generation fill: the header, 45 memos, 31 boxes.
QStringList classicFillNames() {
    // That makes 1 + 45 + 31 = 77 names; TPrintPedigree3A adds its three images to these for 80.
    return QStringList{"QRLabel1"} + numbered("QRMemo", 45) + numbered("QRShape", 31);
}

// The four-generation painting's fill: header, the bird's three labels, every holder and block label.
QStringList fourPaintingFillNames() {
    QStringList names{"QRLabel19", "QRLabel42", "QRLabel21", "QRLabel43"};
    for (const FourGenerationBlocks::Block& b : FourGenerationBlocks::blocks())
        names << b.holder << b.labels;
    return names;
}

// The table is held as a function, so each test builds its own form from it. The name has to match
// both the form's name and its printer key.
struct Layout {
    const char* name;
    ReportForm (*table)();
    QStringList filled;
};

// Kept apart from layouts() because the page geometry test holds for these four only; they share
// one fill and so one list of names.
std::vector<Layout> paintings() {
    return {{"TPrintPed5GenNew", &TPrintPed5GenNew::table, paintingFillNames()},
            {"TPrintPed5GenBNew", &TPrintPed5GenBNew::table, paintingFillNames()},
            {"TPrintPed5GenCNew", &TPrintPed5GenCNew::table, paintingFillNames()},
            {"TPrintPed5GenDNew", &TPrintPed5GenDNew::table, paintingFillNames()}};
}

// One row per layout class; a layout that lands adds its row.
std::vector<Layout> layouts() {
    // Starting from the paintings means that a row added there also gets the table check.
    std::vector<Layout> all = paintings();
    all.insert(all.end(),
               {{"TPrintPedigree2A", &TPrintPedigree2A::table, classicFillNames()},
                {"TPrintPedigree3A", &TPrintPedigree3A::table, classicFillNames() + QStringList{"Image1", "Image2", "Image3"}},
                {"TPrintPed7A", &TPrintPed7A::table, numbered("QRLabel", 96)},
                {"TPedBBonesA", &TPedBBonesA::table, numbered("QRLabel", 127)},
                {"TPrintPedigree", &TPrintPedigree::table,
                 QStringList{"QRLabel19", "QRLabel17", "QRImage1", "QRImage2"} + numbered("QRRichText", 15)},
                {"TprintPed4GenNew", &TprintPed4GenNew::table, fourPaintingFillNames()},
                {"TprintPed4GenBNew", &TprintPed4GenBNew::table,
                 {"QRLabel19", "QRLabel42", "QRLabel43", "QRLabel21", "QRMemo1", "QRMemo14", "QRMemo30", "QRmemo2",
                  "QRMemo3", "QRmemo28", "QRmemo29"}},
                {"TPrintPedSippetsA", &TPrintPedSippetsA::table,
                 {"QRLabel18", "QRLabel19", "QRLabel14", "QRLabel15", "QRLabel20", "QRLabel21", "QRLabel17",
                  "QRLabel22", "QRLabel23", "QRRichText15", "QRRichText14", "QRRichText13", "QRRichText9",
                  "QRRichText10", "QRRichText11", "QRRichText12"}}});
    return all;
}

// Every block label and the header written with a text of its own name, every holder with lines.
std::unique_ptr<Report> filledPainting(ReportForm (*table)()) {
    auto report = ReportFormBuilder::build(table());
    PedigreeTexts t;
    // Each label gets its own name as text because an empty caption prints nothing, and the
    // recording could then not be asked for that label.
    for (const QString& name : paintingFillNames())
        if (name.startsWith("QRRichText"))
            t.lines(name, {"holder " + name});
        else
            t.caption(name, name);
    // Nothing reaches the report before this call. It throws when a name has no control, so a
    // painting that lacks one fails here, before any measuring.
    t.applyTo(*report);
    return report;
}

} // namespace

TEST(PedigreeLayoutTables, EveryTableIsSoundAndHoldsWhatItsFillWrites) {
    for (const Layout& l : layouts()) {
        const ReportForm form = l.table();
        EXPECT_EQ(form.name, l.name);
        EXPECT_EQ(form.printerKey, l.name) << "one printer choice per layout class";
        // Comparing with an empty list makes a failure show the problems themselves, and EXPECT
        // lets the remaining layouts be checked too.
        EXPECT_EQ(FormTableCheck::problems(form, l.filled), QStringList{}) << l.name;
    }
}

TEST(PedigreeLayoutTables, APaintingPrintsOnePageOverItsPicture) {
    using ReportUnits::mm;
    for (const Layout& l : paintings()) {
        SCOPED_TRACE(l.name);
        const auto report = filledPainting(l.table);
        const ReportRecorder rec = ReportRecorder::record(*report);
        ASSERT_EQ(rec.pageCount(), 1) << "the band is taller than the page's printable height";
        // The picture lies under everything, 721 x 1049 px from the band's corner.
        std::vector<ReportRecorder::Entry> drawn;
        // Fills are left out, so the first entry that remains must be the picture; any text
        // recorded ahead of it would fail the next check.
        for (const auto& e : rec.entries())
            if (e.item.kind != ReportItem::Kind::Fill)
                drawn.push_back(e);
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn.front().item.kind, ReportItem::Kind::Art);
        EXPECT_NEAR(drawn.front().item.rect.left(), mm(10), 0.01);
        EXPECT_NEAR(drawn.front().item.rect.width(), 721, 0.01);
        EXPECT_NEAR(drawn.front().item.rect.height(), 1049, 0.01);
        for (const auto& e : rec.entries())
            EXPECT_FALSE(e.item.control.startsWith("QRRichText")) << "a holder never prints";

        const auto* header = rec.text("QRLabel19");
        ASSERT_TRUE(header);
        EXPECT_NEAR(header->item.rect.center().x(), mm(10) + 353, 0.5);
        // The same centre in millimetres: 353 px at 96 to the inch is 93.40 mm, plus the 10 mm
        // offset gives 103.40. The tolerance of 0.05 mm is about 0.19 px, tighter than the half
        // pixel above.
        EXPECT_NEAR(ReportUnits::toMm(header->item.rect.center().x()), 103.40, 0.05);
        EXPECT_TRUE(header->item.font.bold && header->item.font.italic);

        // Each block is a stack of labels 16 px apart; headings bold 10 pt.
        for (size_t i = 0; i < FivePaintingBlocks::rows().size(); ++i) {
            // Each block needs at least two labels: the first is its heading, and the second shows
            // the step down to the next line.
            const QStringList labels = FivePaintingBlocks::labelNames(i);
            const auto* first = rec.text(labels[0]);
            const auto* second = rec.text(labels[1]);
            ASSERT_TRUE(first && second) << labels[0].toStdString();
            EXPECT_NEAR(second->item.rect.top() - first->item.rect.top(), 16, 0.01);
            // A row's left is counted from the band's edge, so the 10 mm offset is added before
            // comparing.
            EXPECT_NEAR(first->item.rect.left(), mm(10) + FivePaintingBlocks::rows()[i].left, 0.01);
            EXPECT_TRUE(first->item.font.bold);
            EXPECT_EQ(first->item.font.size, 10);
        }
        // Further lines: the dam's 10 pt, the bird's 9 pt on style B only, all others 9 pt.
        const bool styleB = QString(l.name) == "TPrintPed5GenBNew";
        // TPrintPed5GenBNew expects 9 for these two labels and the other three paintings 10; the
        // sizes checked after them are the same on all four.
        EXPECT_EQ(rec.text("QRLabel3")->item.font.size, styleB ? 9 : 10);
        EXPECT_EQ(rec.text("QRLabel7")->item.font.size, styleB ? 9 : 10);
        EXPECT_EQ(rec.text("QRLabel21")->item.font.size, 10);
        EXPECT_EQ(rec.text("QRLabel31")->item.font.size, 10);
        for (const char* nine : {"QRLabel9", "QRLabel33", "QRLabel77", "QRLabel125", "QRLabel171"})
            EXPECT_EQ(rec.text(nine)->item.font.size, 9) << nine;
        const auto* footer = rec.text("QRLabel1");
        ASSERT_TRUE(footer);
        // A filled label would hold its own name, so this text shows that the footer keeps the
        // caption from its table.
        EXPECT_EQ(footer->item.text, "Pedigree Printed using Corvane Loft - Available from The Skyvane");
    }
}

TEST(PedigreeLayoutTables, ALabelNeverWrapsAndAnEmptyOnePrintsNothing) {
    auto report = ReportFormBuilder::build(TPrintPed5GenNew::table());
    const QString wide = "A VERY LONG LINE THAT RUNS WELL PAST ITS COLUMN ON THE PAGE";
    report->control<ReportLabel>("QRLabel21").caption = wide;
    const ReportRecorder rec = ReportRecorder::record(*report);
    const auto* line = rec.text("QRLabel21");
    ASSERT_TRUE(line);
    // The whole caption in one entry shows that it was neither broken nor shortened; the width
    // check then shows that the line runs on past 160 px.
    EXPECT_EQ(line->item.text, wide);
    EXPECT_GT(line->item.rect.width(), 160);
    EXPECT_FALSE(rec.text("QRLabel22")) << "an empty caption prints nothing";
}

TEST(PedigreeTexts, AMissingControlChangesNothing) {
    auto report = ReportFormBuilder::build(TPrintPed5GenNew::table());
    PedigreeTexts t;
    // The valid name is queued ahead of the missing one on purpose. If applyTo wrote each text as
    // it went, "written" would already be in QRLabel2 when the throw came, and the last check
    // would fail.
    t.caption("QRLabel2", "written");
    t.caption("QRLabel25", "there is no such label");
    EXPECT_THROW(t.applyTo(*report), CorvaneError);
    EXPECT_EQ(report->control<ReportLabel>("QRLabel2").caption, "");
}

namespace {

// A long value in a wrapped header or ring cell prints whole where the fitting rule's steps hold it,
// on its one line: the seven-generation page's ring a hair wider than its cell, the Sippets loft name.
TEST(LayoutTables, WrappedCellsKeepTheirValuesWhole) {
    const struct {
        ReportForm form;
        const char* cell;
        QString value;
    } cases[] = {
        {TPrintPed7A::table(), "QRLabel1", "MWMWMW-2014-6018888"},
        {TPrintPedSippetsA::table(), "QRLabel18",
         QString::fromUtf8("Müller-Lüdenscheidt's Wawrzyńców Lofts")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        auto r = ReportFormBuilder::build(c.form);
        r->control<ReportLabel>(c.cell).caption = c.value;
        const ReportRecorder rec = ReportRecorder::record(*r);
        QStringList lines;
        // All entries of the cell are gathered, since a wrapped value would give one entry for
        // each line. Control names are matched without regard to case.
        for (const auto& e : rec.texts())
            if (e.item.control.compare(QLatin1String(c.cell), Qt::CaseInsensitive) == 0)
                lines << e.item.text;
        // One entry equal to the value is the only pass: a wrapped value gives two or more
        // entries, a shortened one gives other text, and a cell that printed nothing gives an
        // empty list.
        EXPECT_EQ(lines, QStringList{c.value});
    }
}

} // namespace
