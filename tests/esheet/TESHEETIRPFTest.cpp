// The 25-row federation forms: TESHEETIRPF, TESHEETPRF, TESHEETMNCPF, TESHEETSCRPA, TeSheetStd (STD, NEP,
// CCF) and TeSheetSAHPA.
#include "EntrySheetLayoutTables.h"
#include "ReportTextMetrics.h"
#include "SheetPageProbe.h"

using namespace SheetPageProbe;

namespace {

// The count climbs from RowRule1 and stops at the first missing number, so a gap in the names
// shortens it and an extra rule lengthens it; either fails. The same call goes through every
// member printing on the layout, so a header cell that just one of them leaves unwritten is caught
// too.
TEST(FederationForms, RuleSeriesAndHeaderCells) {
    expectRuleSeries({{"TESHEETIRPF", "RowRule", 28},
                      {"TESHEETPRF", "RowRule", 28},
                      {"TESHEETMNCPF", "RowRule", 28},
                      {"TESHEETSCRPA", "RowRule", 28},
                      {"TeSheetStd", "RowRule", 26},
                      {"TeSheetSAHPA", "RowRule", 27}});
}

// Only the first and last rows are measured, which is enough to hold the pitch: with 25 rows the
// last stands at 58.7 + 24 x 6.35 = 211.1 mm, so a pitch wrong by 0.02 mm is already 0.48 mm out
// there, past the 0.35 mm allowed.
TEST(FederationForms, RowsAndRowNumbersStandByTheFormula) {
    for (const char* code : {"IRPF", "PRF", "MNCPF", "SCRPA", "STD", "NEP", "CCF"})
        expectRowPlaces({code, 58.7, 6.35, 2.1, 2.1, ""});
    // Here two-digit numbers start 0.8 mm further left than one-digit ones; the forms above start
    // both at 2.1.
    expectRowPlaces({"SAHPA", 54.2, 6.09, 2.1, 1.3, ""});
}

// Entry i carries only the i-th stake listed, so the order of each list decides the row in which
// its mark is sought. IRPF's "1000" must put an X in row 1 between 122.8 and 131.2 mm, with the
// middle of a "$10" heading between the same bounds. Each column ends where the next begins, so a
// mark straddling a boundary fails.
TEST(FederationForms, EachStakeIsMarkedUnderItsOwnHeading) {
    expectMarksUnderTheirHeadings("IRPF", {{"POOL9", "1000", "$10", 122.8, 131.2},
                                           {"POOL8", "500", "$5", 131.2, 139.7},
                                           {"POOL3", "200", "$2", 139.7, 148.2},
                                           {"POOL2", "100", "$1", 148.2, 156.6},
                                           {"POOL1", "50", "50c", 156.6, 165.1}});
    // SCRPA's narrower columns from 121.7: each mark still under its own stake.
    expectMarksUnderTheirHeadings("SCRPA", {{"POOL9", "1000", "$10", 121.7, 130.2},
                                            {"POOL8", "500", "$5", 130.2, 138.1},
                                            {"POOL3", "200", "$2", 138.1, 146.1},
                                            {"POOL2", "100", "$1", 146.1, 154.0},
                                            {"POOL1", "50", "50c", 154.0, 161.9}});
    expectMarksUnderTheirHeadings("STD", {{"POOL7", "30", "30c", 16.9, 23.3},
                                          {"POOL1", "50", "50c", 23.3, 29.6},
                                          {"POOL2", "100", "$1", 29.6, 36.0},
                                          {"POOL3", "200", "$2", 36.0, 42.3},
                                          {"POOL8", "500", "$5", 42.3, 48.7},
                                          {"POOL9", "1000", "$10", 48.7, 55.0},
                                          {"POOL10", "2000", "$20", 55.0, 61.4}});
    // Headings are matched as whole texts, so "$1.00" can't be written "$1" here. Columns follow
    // the stake and not the field's number: POOL11 stands between POOL2 and POOL3.
    expectMarksUnderTheirHeadings("SAHPA", {{"POOL1", "50", "50c", 131.2, 139.7},
                                            {"POOL2", "100", "$1.00", 139.7, 148.2},
                                            {"POOL11", "150", "$1.50", 148.2, 156.6},
                                            {"POOL3", "200", "$2.00", 156.6, 165.1},
                                            {"POOL8", "500", "$5.00", 165.1, 173.6}});
}

// IRPF, PRF and MNCPF: the same page but for the title line and the left of "BKT".
TEST(FederationForms, IrpfPrfAndMncpfDifferOnlyInTitleLineAndBkt) {
    // All three members get the same full page, so whatever differs comes from the form or its
    // title and not from the entries.
    const auto rows = entries(25);
    const ReportRecorder irpf = record(member("IRPF"), rows);
    const struct {
        const char* code;
        const char* title;
        double titleLeft, bktLeft;
    } others[] = {{"PRF", "RERIZE VOZEZA ROVUDOVAZI ze VA INC.", 39.2, 104.2},
                  {"MNCPF", "DOZ IVOZE DEDOD PIGEON FEDERATION", 41.3, 104.2}};
    for (const auto& o : others) {
        SCOPED_TRACE(o.code);
        const ReportRecorder rec = record(member(o.code), rows);
        // The loop below pairs the two recordings by index, so they must be equally long before it
        // starts.
        ASSERT_EQ(rec.entries().size(), irpf.entries().size());
        QStringList differing;
        for (size_t i = 0; i < rec.entries().size(); ++i) {
            const ReportItem &a = irpf.entries()[i].item, &b = rec.entries()[i].item;
            if (a.text == b.text && a.rect == b.rect && a.p1 == b.p1 && a.p2 == b.p2)
                continue;
            differing << b.text;
            // Taking off 12.7 mm turns the place on the page into the measure the expected lefts
            // are given in.
            const double left = toMm(b.rect.left()) - 12.7;
            if (b.text == "BKT") {
                EXPECT_NEAR(toMm(a.rect.left()) - 12.7, 105.3, 0.05);
                EXPECT_NEAR(left, o.bktLeft, 0.05);
            } else {
                // Anything that differs and isn't "BKT" has to be the title line, so a third
                // difference fails here as well as in the list below.
                EXPECT_EQ(a.text, "ZAVIDORAVED ORURAZ EZIDOD ERIDODODUD INC.");
                EXPECT_NEAR(left, o.titleLeft, 0.05);
                EXPECT_DOUBLE_EQ(b.font.size, 14);
            }
        }
        // Differences are gathered in recording order: the title comes first, then "BKT", each
        // exactly once.
        EXPECT_EQ(differing, (QStringList{o.title, "BKT"}));
    }
}

TEST(FederationForms, StdPrintsItsOwnLineNepAndCcfTheirTitles) {
    const EntrySheetLayout l = TeSheetStd();
    for (const char* code : {"STD", "NEP", "CCF"}) {
        SCOPED_TRACE(code);
        const ReportRecorder rec = record(member(code), entries(2));
        const auto* t = rec.text("QRLabel1");
        ASSERT_TRUE(t);
        const EntrySheetMember& m = member(code);
        // A member without a title leaves the cell out of the fill, and the layout's own caption
        // then prints.
        EXPECT_EQ(t->item.text, m.title ? *m.title : "_______________________RACING PIGEON ASSOCIATION");
        EXPECT_NEAR(inBand(l.form, "detail", *t).left(), 20.1, 0.05)
            << "the blanks print from the cell's left";
        EXPECT_DOUBLE_EQ(t->item.font.size, 14);
    }
}

TEST(FederationForms, CellsAsTheFormsPlaceThem) {
    // IRPF's pool totals cells are cleared and never filled, whatever the page holds.
    {
        std::map<int, EntryRow> pools;
        // Every entry has a stake in all five pools, so a total, if one were filled in, would have
        // something to count.
        for (int k = 1; k <= 25; ++k)
            pools[k] = {
                {"pool1", "50"}, {"pool2", "100"}, {"pool3", "200"}, {"pool8", "500"}, {"pool9", "1000"}};
        const EntrySheetLayout l = TESHEETIRPF();
        const auto page = EntrySheetFill::page(member("IRPF"), l.cells, header(), entries(25, pools));
        // at() throws for a missing name, so each cell must be in the fill with an empty text;
        // left out, it would keep the layout's caption.
        for (int n = 326; n <= 330; ++n)
            EXPECT_EQ(page.at(QStringLiteral("QRLabel%1").arg(n)), "") << n;
        const ReportRecorder rec = record(member("IRPF"), entries(25, pools));
        for (int n = 326; n <= 330; ++n)
            EXPECT_FALSE(rec.text(QStringLiteral("QRLabel%1").arg(n)));
    }
    // SAHPA: the joined cells; the secretary's line right-aligned to 114.0 and kept inside the band's
    // frame, whole; the letter wrapped in 180.2 with all its words; the option key with its quotes.
    const EntrySheetLayout l = TeSheetSAHPA();
    // Only sex and colour are changed; the ring keeps the defaults of entry 1, hence 1001, NSW and
    // 2006 below.
    const ReportRecorder rec =
        record(member("SAHPA"), entries(1, {{1, {{"sex", "H"}, {"color", "RED CHEQUER"}}}}));
    const auto* ring = rec.text("QRLabel79");
    const auto* colourAndSex = rec.text("QRLabel76");
    ASSERT_TRUE(ring && colourAndSex);
    EXPECT_EQ(ring->item.text, "1001-NSW-2006");
    EXPECT_EQ(colourAndSex->item.text, "RED CHEQUER H");
    EXPECT_NEAR(inBand(l.form, "detail", *ring).left(), 6.9, 0.05);
    EXPECT_NEAR(inBand(l.form, "detail", *colourAndSex).left(), 47.6, 0.05);

    // The search compares whole texts, so a line that was cut or wrapped would not be found.
    const auto secretary =
        fixedTexts(rec, "TO THE SECRETARY OF THE RUZOR UZURADOVOV HOMING PIGEON ASSOCIATION");
    ASSERT_EQ(secretary.size(), 1u);
    const QRectF s = inBand(l.form, "detail", secretary[0]);
    EXPECT_NEAR(s.right(), 114.0, 0.05);
    EXPECT_GT(s.left(), 0.26) << "it starts inside the band's frame";
    // A stretch below 1 shows the line was narrowed to fit between the frame and 114.0 mm, and the
    // null clip that nothing was cut off to do it.
    EXPECT_LT(secretary[0].item.stretch, 1);
    EXPECT_TRUE(secretary[0].item.clip.isNull());

    QStringList letter;
    // Each wrapped line is recorded as its own text, so the letter is gathered by height, from
    // 215.8 to 231.0 mm, leaving out named controls. Its first and last lines then show that both
    // ends were printed.
    for (const auto& e : rec.texts())
        if (const double top = inBand(l.form, "detail", e).top();
            e.item.control.isEmpty() && top > 215.8 && top < 215.9 + 15.1) {
            EXPECT_LE(inBand(l.form, "detail", e).right(), 2.1 + 180.2 + 0.05);
            letter << e.item.text;
        }
    ASSERT_FALSE(letter.isEmpty());
    EXPECT_EQ(letter.first(), "Dear Sir,");
    EXPECT_TRUE(letter.last().endsWith("final in any case of dispute.")) << letter.join('|').toStdString();
    EXPECT_EQ(
        fixedTexts(rec, "\"G\" GROUP ONLY; \"A\" ASSOCIATION ONLY; \"G/A\" GROUP AND ASSOCIATION").size(),
        1u);
    // The blank after the colon belongs to the recorded text; without it the exact comparison
    // finds nothing.
    const auto club = fixedTexts(rec, "NAME OF CLUB OF WHICH YOU ARE A MEMBER: ");
    ASSERT_EQ(club.size(), 1u);
    EXPECT_NEAR(inBand(l.form, "detail", club[0]).right(), 70.1, 0.05);
}

} // namespace
