// The short forms: TESheetSthF (STHF), TeSheetZUVIDIVIROR (PAUG, FLHC) and TeSheetZAREZ (ZAREZ).
#include "EntrySheetLayoutTables.h"
#include "ReportTextMetrics.h"
#include "SheetPageProbe.h"

using namespace SheetPageProbe;

namespace {

TEST(ShortForms, RuleSeriesAndHeaderCells) {
    expectRuleSeries({{"TESheetSthF", "RowRule", 16},
                      {"TeSheetZUVIDIVIROR", "RowRule", 22},
                      {"TeSheetZAREZ", "RowRule", 22}});
}

TEST(ShortForms, RowsAndRowNumbersStandByTheFormula) {
    expectRowPlaces({"STHF", 54.2, 6.09, 2.1, 2.1, ""});
    for (const char* code : {"PAUG", "FLHC", "ZAREZ"})
        expectRowPlaces({code, 54.2, 6.09, 4.2, 3.2, ""});
}

TEST(ShortForms, EachStakeIsMarkedUnderItsOwnHeading) {
    expectMarksUnderTheirHeadings("STHF", {{"POOL1", "50", "50c", 120.4, 126.5},
                                           {"POOL2", "100", "$1", 126.5, 132.6},
                                           {"POOL3", "200", "$2", 132.6, 138.6},
                                           {"POOL8", "500", "$5", 138.6, 144.7},
                                           {"POOL9", "1000", "$10", 144.7, 150.8}});
}

// PAUG and FLHC: the same form under their own title, centred in 156.9 from 12.7; texts without a size
// take the band's 10 pt bold, those with one only the style written.
TEST(ShortForms, PaugAndFlhcTitlesCentredAndTheBandFont) {
    const auto rows = entries(2);
    const ReportRecorder paug = record(member("PAUG"), rows), flhc = record(member("FLHC"), rows);
    ASSERT_EQ(paug.entries().size(), flhc.entries().size());
    for (size_t i = 0; i < paug.entries().size(); ++i) {
        const ReportItem &a = paug.entries()[i].item, &b = flhc.entries()[i].item;
        if (a.control == "QRLabel1") {
            EXPECT_EQ(a.text, "DODI ROVARAZ HOMING CLUB");
            EXPECT_EQ(b.text, "ZORIDIZI HOMING CLUB");
            for (const ReportItem* t : {&a, &b}) {
                EXPECT_NEAR(toMm(t->rect.center().x()) - 12.7, 12.7 + 156.9 / 2, 0.05);
                EXPECT_DOUBLE_EQ(t->font.size, 18);
                EXPECT_TRUE(t->font.bold);
            }
        } else {
            EXPECT_EQ(a.text, b.text);
            EXPECT_EQ(a.rect, b.rect);
        }
    }
    const auto entryForm = fixedTexts(paug, "ENTRY FORM");
    ASSERT_EQ(entryForm.size(), 1u);
    EXPECT_FALSE(entryForm[0].item.font.bold);
    EXPECT_DOUBLE_EQ(entryForm[0].item.font.size, 14);
    for (const char* bold :
         {"RACE FROM:", "MEMBER'S SIGNATURE.............................................", "Rubber"}) {
        const auto t = fixedTexts(paug, bold);
        ASSERT_EQ(t.size(), 1u) << bold;
        EXPECT_TRUE(t[0].item.font.bold) << bold;
    }
    EXPECT_FALSE(paug.text("QRLabel76")->item.font.bold) << "row cells take only their size";
}

TEST(ShortForms, FixedWidthCellsPrintTheirFirstLine) {
    // PAUG's name and loft: centred in 95.5 from 44.5, whole, narrower and smaller to fit.
    SheetHeaderValues v = header();
    v.name = "Bartholomew Fitzgerald-Montgomery O'Sullivan";
    v.loftName = "Windy Ridge Racing Lofts of the Upper Valley";
    const EntrySheetLayout zuv = TeSheetZUVIDIVIROR();
    const ReportRecorder paug = record(member("PAUG"), entries(1), v);
    const QString full = v.name + " " + v.loftName;
    const auto* name = paug.text("QRLabel40");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->item.text, full);
    EXPECT_TRUE(name->item.stretch < 1 || name->item.font.size < 10) << "narrower";
    EXPECT_LE(name->item.rect.width(), ReportUnits::mm(95.5) + 0.01);
    EXPECT_NEAR(toMm(name->item.rect.center().x()) - 12.7, 44.5 + 95.5 / 2, 0.05);

    // ZAREZ's name 25.7 wide: whole, narrower; an empty second address line prints nothing.
    v.name = "Seán O'Brien";
    v.loftName = "Sky Loft";
    v.address2.clear();
    const EntrySheetLayout zarez = TeSheetZAREZ();
    const ReportRecorder z = record(member("ZAREZ"), entries(1), v);
    const auto* zname = z.text("QRLabel40");
    ASSERT_TRUE(zname);
    EXPECT_EQ(zname->item.text, "Seán O'Brien Sky Loft");
    EXPECT_LE(inBand(zarez.form, "detail", *zname).width(), 25.7 + 0.01);
    EXPECT_NEAR(inBand(zarez.form, "detail", *zname).left(), 213.8, 0.05);
    EXPECT_TRUE(zname->item.font.bold) << "the band's font";
    EXPECT_EQ(z.text("QRLabel22")->item.text, "12 High St");
    EXPECT_FALSE(z.text("QRLabel16"));
    EXPECT_EQ(z.text("QRLabel17")->item.text, "Townsville RPC");
    EXPECT_EQ(z.text("QRLabel78")->item.text, "NSW-2006-1001") << "the ring joined";

    // STHF: sex, prefix and year cells of fixed width; a long prefix breaks between letters.
    const EntrySheetLayout sthf = TESheetSthF();
    const ReportRecorder s =
        record(member("STHF"), entries(1, {{1, {{"prefix", "ABCDEFGHIJKLMNOP"}, {"sex", "CCCCCC"}}}}));
    const struct {
        const char* cell;
        double left, width;
        const char* text;
    } fixed[] = {{"QRLabel77", 41.3, 5.8, "CCCCCC"},
                 {"QRLabel78", 48.7, 11.1, "ABCDEFGHIJKLMNOP"},
                 {"QRLabel79", 60.9, 8.2, "2006"}};
    for (const auto& f : fixed) {
        SCOPED_TRACE(f.cell);
        const auto* c = s.text(f.cell);
        ASSERT_TRUE(c);
        EXPECT_FALSE(c->item.text.isEmpty());
        EXPECT_TRUE(QString(f.text).startsWith(shownOf(c->item.text)));
        EXPECT_LE(c->item.rect.width(), ReportUnits::mm(f.width) + 0.01);
        EXPECT_NEAR(inBand(sthf.form, "detail", *c).left(), f.left, 0.05);
    }
    EXPECT_NE(s.text("QRLabel78")->item.text, "ABCDEFGHIJKLMNOP") << "cut";
    EXPECT_EQ(s.text("QRLabel79")->item.text, "2006");
}

// ZAREZ's band is taller than its landscape page: it prints scaled to the printable height, one page
// with nothing past the bottom margin, the signature line and the frame's foot included.
TEST(ShortForms, ZarezPrintsWholeOnOnePage) {
    const ReportRecorder rec = record(member("ZAREZ"), entries(20));
    EXPECT_EQ(rec.pageCount(), 1);
    QStringList past;
    double frameFoot = 0;
    for (const auto& e : rec.entries()) {
        const double bottom = toMm(e.item.kind == ReportItem::Kind::Line ? std::max(e.item.p1.y(), e.item.p2.y())
                                                                         : e.item.rect.bottom());
        if (bottom > 210 - 12.7 + 0.01)
            past << e.kind() + ":" + (e.item.text.isEmpty() ? e.item.control : e.item.text);
        if (e.item.kind == ReportItem::Kind::Line && e.item.control == "detail")
            frameFoot = std::max(frameFoot, bottom);
    }
    EXPECT_TRUE(past.isEmpty()) << past.join('|').toStdString();
    EXPECT_NEAR(frameFoot, 210 - 12.7, 0.01);
    EXPECT_EQ(fixedTexts(rec, "MEMBER'S SIGNATURE.............................................").size(), 1u);
}

} // namespace

// The pool headings print whole on every page with ordinary data: "$100" stands 0.8 mm before its
// column's rule and crosses it at its narrowest; "JP" has room up to its rule's stroke and keeps its width.
TEST(ShortForms, SthfPoolHeadingsWholeOnEveryPage) {
    for (int rows : {15, 1}) { // a full page and the last page of a 16th entry
        SCOPED_TRACE(rows);
        const ReportRecorder rec = record(member("STHF"), entries(rows));
        QHash<QString, double> stretch;
        for (const auto& e : rec.texts())
            stretch.insert(e.item.text, e.item.stretch);
        for (const char* heading : {"$50", "$100", "JP"}) {
            SCOPED_TRACE(heading);
            ASSERT_TRUE(stretch.contains(heading));
            EXPECT_GE(stretch.value(heading), ReportFit::MinStretch);
        }
        EXPECT_EQ(stretch.value("JP"), 1);
    }
}
