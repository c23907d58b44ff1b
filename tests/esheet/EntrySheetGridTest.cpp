// The sheet generators on small fixture tables, built and recorded.
#include "EntrySheetGrid.h"
#include "Report.h"
#include "ReportFit.h"
#include "ReportFormBuilder.h"
#include "ReportLabel.h"
#include "ReportRecorder.h"
#include "ReportUnits.h"
#include <gtest/gtest.h>

using ReportUnits::mm;
using ReportUnits::toMm;

namespace {

// A portrait form in millimetres with one band 100 mm high; the band's corner is at (10, 10).
EntrySheetLayout fixture() {
    // Starts without cells or rows; each test adds its own, so positions can be worked out from
    // the numbers in that test alone.
    EntrySheetLayout l(QStringLiteral("TFixture"));
    l.form.unit = FormUnit::Mm;
    l.form.band("detail", ReportBandType::Detail, 100);
    return l;
}

// Left and top of a control's text in mm from the band's corner.
QPointF placeOf(const ReportRecorder& rec, const QString& control) {
    const auto* e = rec.text(control);
    // A control that printed nothing yields a point outside the band, which fails the position
    // checks instead of reading a null entry.
    if (!e)
        return {-1, -1};
    return {toMm(e->item.rect.left()) - 10, toMm(e->item.rect.top()) - 10};
}

TEST(EntrySheetGrid, TwoHalvesWithRowExceptionsAndLabelsByFormulaAndList) {
    using namespace EntrySheetGrid;
    EntrySheetLayout l = fixture();
    SheetGrid g;
    g.rows.band = "detail";
    g.rows.count = 3;
    g.rows.first = 5;
    g.rows.pitch = 10;
    g.rows.top[2] = 14; // the left half's row 2 a little higher
    // The right half copies the left half's rows and then drops the exception, so its row 2 is
    // back at 5 + 10 = 15 while the left one stays at 14. The copy has to come after the exception
    // for the clear to matter.
    FormRows right = g.rows;
    right.top.clear();
    g.rightRows = right;
    // Labels count from 10 in steps of 5, except that row 1 is 99: the left half holds 99, 15 and
    // 20. The exception replaces one number and does not shift the ones after it.
    FormRowCell colour = labels(growing(20, 9), 10, 5, {{1, 99}});
    // Moves row 3 of this column alone to 22 mm; the other rows stay at 20.
    colour.left[3] = 22;
    // A column is its role, its left half and its right half. Where the numbers follow no step, as
    // for the pool, they are listed row by row; a column without a right half passes nullopt.
    g.columns = {{{SheetRowCell::Colour, {}}, colour, labels(growing(120, 9), 50, 5)},
                 {poolCell("50"), labelList(growing(60, 10), {7, 3, 8}), labelList(growing(160, 10), {1, 2, 4})},
                 {{SheetRowCell::Sex, {}}, labels(growing(80, 9), 200, 1), std::nullopt}};
    add(l, g);

    // Two halves of 3 rows count as 6: rows 1 to 3 are on the left, and row 4 is the first on the
    // right.
    ASSERT_EQ(l.cells.rows, 6);
    const RowCellKey c{SheetRowCell::Colour, {}}, s{SheetRowCell::Sex, {}};
    EXPECT_EQ(l.cells.name(1, c), "QRLabel99");
    EXPECT_EQ(l.cells.name(2, c), "QRLabel15");
    EXPECT_EQ(l.cells.name(4, c), "QRLabel50");
    // Row 6 is the third row of the right half, so its label is 50 + 2 * 5 = 60.
    EXPECT_EQ(l.cells.name(6, c), "QRLabel60");
    EXPECT_EQ(l.cells.name(2, poolCell("50")), "QRLabel3");
    EXPECT_EQ(l.cells.name(5, poolCell("50")), "QRLabel2");
    EXPECT_EQ(l.cells.name(3, s), "QRLabel202");
    EXPECT_EQ(l.cells.name(4, s), "") << "a column of the left half only";

    auto report = ReportFormBuilder::build(l.form);
    // Each label prints its own name, since a label needs text to be found in the recording.
    for (const QString& n : l.cells.allNames())
        report->control<ReportLabel>(n).caption = n;
    const ReportRecorder rec = ReportRecorder::record(*report);
    // The tops follow 5 + 10 * (row - 1), so row 3 is at 25. The exception at 14 holds for the
    // whole left row, which is why QRLabel201 in another column has it too.
    const struct {
        const char* control;
        double left, top;
    } places[] = {{"QRLabel99", 20, 5},  {"QRLabel15", 20, 14}, {"QRLabel20", 22, 25}, {"QRLabel50", 120, 5},
                  {"QRLabel55", 120, 15}, {"QRLabel60", 120, 25}, {"QRLabel7", 60, 5},  {"QRLabel4", 160, 25},
                  {"QRLabel201", 80, 14}};
    for (const auto& p : places) {
        SCOPED_TRACE(p.control);
        const QPointF at = placeOf(rec, p.control);
        EXPECT_NEAR(at.x(), p.left, 0.05);
        EXPECT_NEAR(at.y(), p.top, 0.05);
    }
}

TEST(EntrySheetGrid, RowNumbersLineUpTheirUnits) {
    EntrySheetLayout l = fixture();
    FormRows rows;
    rows.band = "detail";
    rows.count = 12;
    rows.first = 1.6;
    rows.pitch = 6.35;
    // Rows 1 to 9 start at 2.4 and rows 10 to 12 at 1.6; the extra digit takes up the 0.8 mm
    // between them, so the units stand under one another.
    EntrySheetGrid::rowNumbers(l.form, rows, 2.4, 1.6, ".");
    EXPECT_TRUE(l.form.names().isEmpty()) << "row numbers are fixed texts";
    const ReportRecorder rec = ReportRecorder::record(*ReportFormBuilder::build(l.form));
    const auto texts = rec.texts();
    // Must stop on a wrong count, because the loop indexes the texts by row number.
    ASSERT_EQ(texts.size(), 12u);
    for (int k = 1; k <= 12; ++k) {
        const auto& t = texts[size_t(k - 1)].item;
        EXPECT_EQ(t.text, QString::number(k) + ".");
        EXPECT_NEAR(toMm(t.rect.left()) - 10, k < 10 ? 2.4 : 1.6, 0.05) << k;
        EXPECT_NEAR(toMm(t.rect.top()) - 10, 1.6 + 6.35 * (k - 1), 0.05) << k;
        // The size is not passed to rowNumbers, so this holds it to its default.
        EXPECT_DOUBLE_EQ(t.font.size, 10);
    }
}

TEST(EntrySheetGrid, CellKindsGrowBreakCentreAndAlignRight) {
    using namespace EntrySheetGrid;
    EntrySheetLayout l = fixture();
    SheetGrid g;
    g.rows.band = "detail";
    g.rows.count = 1;
    // The cells take their sideways place from different edges: the first from its left, the
    // second from its left and a width of 12, the third from the middle of a 20 mm box, the fourth
    // from its right edge at 120.
    g.columns = {{{SheetRowCell::Colour, {}}, labels(growing(5, 8), 1, 1)},
                 {{SheetRowCell::Breeder, {}}, labels(fixedWidth(40, 12, 8), 2, 1)},
                 {{SheetRowCell::Sex, {}}, labels(centredIn(60, 20, 8), 3, 1)},
                 {{SheetRowCell::Number, {}}, labels(rightAligned(120, 8), 4, 1)}};
    EntrySheetGrid::add(l, g);
    auto report = ReportFormBuilder::build(l.form);
    // Has no blank, so a narrow cell can break it only between letters; a text of several words
    // would not test that.
    const QString longWord = "BLUECHEQUERPIEDWHITEFLIGHTS";
    report->control<ReportLabel>("QRLabel1").caption = longWord;
    report->control<ReportLabel>("QRLabel2").caption = longWord;
    report->control<ReportLabel>("QRLabel3").caption = "C";
    report->control<ReportLabel>("QRLabel4").caption = "1234567";
    const ReportRecorder rec = ReportRecorder::record(*report);

    const auto* grown = rec.text("QRLabel1");
    ASSERT_TRUE(grown);
    EXPECT_EQ(grown->item.text, longWord) << "a growing cell is never cut";
    EXPECT_GT(toMm(grown->item.rect.width()), 30);

    const auto* first = rec.text("QRLabel2");
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->item.text.endsWith(ReportFit::Mark)) << first->item.text.toStdString();
    // Without the mark, the rest must be a true beginning of the word: letters may be lost at the
    // end but not changed.
    const QString head = first->item.text.chopped(ReportFit::Mark.size());
    EXPECT_TRUE(longWord.startsWith(head));
    EXPECT_LT(head.size(), longWord.size()) << "the word breaks between letters";
    EXPECT_LE(toMm(first->item.rect.width()), 12.05);
    // Counts the texts drawn for the control, as a second line would be another entry under the
    // same name.
    int drawn = 0;
    for (const auto& e : rec.texts())
        drawn += e.item.control == "QRLabel2";
    EXPECT_EQ(drawn, 1) << "only the first line prints";

    const auto* centred = rec.text("QRLabel3");
    ASSERT_TRUE(centred);
    // The box runs from 60 to 80, so the middle of the text belongs at 70 whatever its width.
    EXPECT_NEAR(toMm(centred->item.rect.center().x()) - 10, 70, 0.05);
    const auto* right = rec.text("QRLabel4");
    ASSERT_TRUE(right);
    EXPECT_NEAR(toMm(right->item.rect.right()) - 10, 120, 0.05);
}

} // namespace
