// The titled 30-row sheets: TESheetQRPF (QRPF, NBRPA), TEsheetSBRPF (SBRPF) and TESheetToow (TOOW).
#include "EntrySheetLayoutTables.h"
#include "SheetPageProbe.h"

using namespace SheetPageProbe;

namespace {

TEST(TitledSheets, RuleSeriesAndHeaderCells) {
    // Thirty rows have 29 rules between them. TOOW names only 20 and 8 of these, and the
    // full-width rule at 133.3 makes up the 29th.
    expectRuleSeries({{"TESheetQRPF", "RowRule", 29},
                      {"TEsheetSBRPF", "RowRule", 29},
                      {"TESheetToow", "UpperRowRule", 20},
                      {"TESheetToow", "LowerRowRule", 8}});
    // TOOW's row rules stop at the Lofts column; only those at 133.3 and 190.5 cross the whole band.
    const EntrySheetLayout toow = TESheetToow();
    // No entries are passed, so the lines found belong to the blank form.
    const ReportRecorder rec = record(member("TOOW"), {});
    std::vector<double> across;
    for (const auto& e : rec.entries()) {
        // Heights count from the detail band's corner: a line in a band above comes out negative
        // and one on the top edge as 0, and y > 0 drops both.
        const double y = toMm(e.item.p1.y()) - bandCorner(toow.form, "detail").y();
        // The empty control name leaves out lines recorded under a band's name, such as its frame.
        // Taking the min and max of the ends makes the direction of drawing irrelevant; a rule
        // counts if it starts at the 12.7 mm margin and ends more than 184 mm from it.
        if (e.item.kind == ReportItem::Kind::Line && e.item.control.isEmpty() &&
            e.item.p1.y() == e.item.p2.y() && y > 0 &&
            toMm(std::min(e.item.p1.x(), e.item.p2.x())) - 12.7 < 0.05 &&
            toMm(std::max(e.item.p1.x(), e.item.p2.x())) - 12.7 > 184)
            across.push_back(y);
    }
    // The elements are read by index next, so a wrong count has to stop the test here. The upper
    // rule must also be recorded first.
    ASSERT_EQ(across.size(), 2u);
    EXPECT_NEAR(across[0], 133.3, 0.05);
    EXPECT_NEAR(across[1], 190.5, 0.05);
}

TEST(TitledSheets, RowsAndRowNumbersStandByTheFormula) {
    for (const RowPlaces& p :
         {RowPlaces{"QRPF", 1.6, 6.35, 2.4, 1.6, "."}, RowPlaces{"NBRPA", 1.6, 6.35, 2.4, 1.6, "."},
          RowPlaces{"SBRPF", 1.6, 6.35, 2.9, 2.1, "."}, RowPlaces{"TOOW", 1.6, 6.35, 4.0, 2.1, "."}})
        expectRowPlaces(p);
}

TEST(TitledSheets, EachStakeIsMarkedUnderItsOwnHeading) {
    // Each line gives a pool field, the cents stored in it, the heading they belong under and the
    // column's left and right edges in mm. The columns need not touch: 50c ends at 131.2 and 1.00
    // starts at 139.7.
    expectMarksUnderTheirHeadings("QRPF", {{"POOL1", "50", "50c", 122.8, 131.2},
                                           {"POOL2", "100", "1.00", 139.7, 148.2},
                                           {"POOL3", "200", "2.00", 148.2, 156.6},
                                           {"POOL8", "500", "5.00", 156.6, 165.1},
                                           {"POOL9", "1000", "10.00", 165.1, 173.6},
                                           {"POOL10", "2000", "20.00", 173.6, 184.7}});
    // The same stakes stand about 10.5 mm further right than on QRPF, so the edges can't be shared
    // between the two tables.
    expectMarksUnderTheirHeadings("SBRPF", {{"POOL1", "50", "50c", 133.3, 141.8},
                                            {"POOL2", "100", "1.00", 150.3, 158.8},
                                            {"POOL3", "200", "2.00", 158.8, 167.2},
                                            {"POOL8", "500", "5.00", 167.2, 175.7}});
    // These columns match QRPF's first four; the 10.00 and 20.00 stakes are not expected here.
    expectMarksUnderTheirHeadings("TOOW", {{"POOL1", "50", "50c", 122.8, 131.2},
                                           {"POOL2", "100", "1.00", 139.7, 148.2},
                                           {"POOL3", "200", "2.00", 148.2, 156.6},
                                           {"POOL8", "500", "5.00", 156.6, 165.1}});
}

// QRPF and NBRPA print the same form but for the title, centred in 180.2 from 2.1.
TEST(TitledSheets, QrpfAndNbrpaDifferOnlyInTheirCentredTitle) {
    const auto rows = entries(3);
    const ReportRecorder qrpf = record(member("QRPF"), rows), nbrpa = record(member("NBRPA"), rows);
    // The loop pairs items by index, so both forms must record the same number in the same order.
    ASSERT_EQ(qrpf.entries().size(), nbrpa.entries().size());
    const EntrySheetLayout l = TESheetQRPF();
    for (size_t i = 0; i < qrpf.entries().size(); ++i) {
        const ReportItem &a = qrpf.entries()[i].item, &b = nbrpa.entries()[i].item;
        // The title is kept out of the equality checks below, because its text differs and a
        // centred text's left edge moves with its width.
        if (a.control == "QRLabel3") {
            EXPECT_EQ(a.text, *member("QRPF").title);
            EXPECT_EQ(b.text, *member("NBRPA").title) << "the whole title prints";
            for (const ReportItem* t : {&a, &b}) {
                // The centre is due at 2.1 + 90.1 = 92.2 mm from the left margin, whatever the
                // title's length.
                EXPECT_NEAR(toMm(t->rect.center().x()) - 12.7, 2.1 + 180.2 / 2, 0.05);
                EXPECT_NEAR(toMm(t->rect.top()) - 12.7, 2.1, 0.05);
                EXPECT_TRUE(t->font.bold);
                EXPECT_DOUBLE_EQ(t->font.size, 18);
            }
            continue;
        }
        EXPECT_EQ(a.text, b.text) << i;
        EXPECT_EQ(a.rect, b.rect) << i;
        EXPECT_EQ(a.p1, b.p1) << i;
    }
}

TEST(TitledSheets, CellsAsTheFormsPlaceThem) {
    // QRPF's 6 pt breeder keeps to its column: at its floor already, narrower, then cut at a blank and
    // marked.
    const QString breeder = "Montgomery-Fitzwilliam Brothers Lofts";
    const EntrySheetLayout qrpf = TESheetQRPF();
    const ReportRecorder rec = record(member("QRPF"), entries(1, {{1, {{"breeder", breeder}}}}));
    const auto* b = rec.text("QRLabel402");
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->item.text.endsWith(ReportFit::Mark)) << b->item.text.toStdString();
    // The added blank proves where the cut fell: "Montgomery-Fitzwilliam Brothers" passes, while
    // "Montgomery-Fitzwilliam Broth" fails because the full name has no blank after it.
    EXPECT_TRUE(breeder.startsWith(shownOf(b->item.text) + " ")) << b->item.text.toStdString();
    EXPECT_DOUBLE_EQ(b->item.font.size, 6);
    const QRectF r = inBand(qrpf.form, "detail", *b);
    EXPECT_NEAR(r.left(), 106.9, 0.05);
    // 122.8 is where the 50c column starts, which leaves the breeder 15.9 mm from 106.9.
    EXPECT_LT(r.right(), 122.8);

    // TOOW's year moves right from row 20.
    const EntrySheetLayout toow = TESheetToow();
    const ReportRecorder full = record(member("TOOW"), entries(30));
    // Rows 19 and 20 stand on either side of the 1 mm step, and row 30 shows that it holds to the
    // last row.
    for (const auto& [k, left] : {std::pair{19, 81.5}, {20, 82.5}, {30, 82.5}}) {
        const auto* y = full.text(toow.cells.name(k, {SheetRowCell::Year, {}}));
        ASSERT_TRUE(y) << k;
        EXPECT_NEAR(inBand(toow.form, "detail", *y).left(), left, 0.05) << k;
    }

    // SBRPF's race date stands alone at the end of the request line, without a caption.
    const EntrySheetLayout sbrpf = TEsheetSBRPF();
    const ReportRecorder s = record(member("SBRPF"), {});
    const auto* date = s.text("QRLabel221");
    ASSERT_TRUE(date);
    EXPECT_EQ(date->item.text, "05/03/2007");
    EXPECT_NEAR(inBand(sbrpf.form, "title", *date).left(), 158.8, 0.05);
    EXPECT_DOUBLE_EQ(date->item.font.size, 12);
    // The whole report is searched, so a caption in another band would fail too.
    EXPECT_TRUE(fixedTexts(s, "DATE").empty());
    // The loft pools sit in the page footer, on the bottom margin.
    const auto pools = fixedTexts(s, "LOFT POOLS");
    ASSERT_EQ(pools.size(), 1u);
    // Measured from the top of the A4 page: 297 less the 12.7 margin and the 52.9 footer puts the
    // footer's top at 231.4, and the text 4.2 lower at 235.6.
    EXPECT_NEAR(toMm(pools[0].item.rect.top()), 297 - 12.7 - 52.9 + 4.2, 0.05);
}

} // namespace
