/*
 * Prints the standard entry sheet from a temporary loft database into a recorder and checks the
 * recorded items instead of a drawn page. The fixture gives each test a new loft with one race. A
 * test then stores its entries, sets the captions it needs on the sheet, calls openEntries for the
 * race and records QuickRep1. Items are looked up by control name, with a page index counted from
 * 0 where the page matters. The tests cover positions and frames, the flow over several pages, and
 * long texts beside captions.
 */
#include "TStdESheet.h"
#include "EntrySheetLoft.h"
#include "FittedTexts.h"
#include "ReportFit.h"
#include "ReportLabel.h"
#include "ReportRecorder.h"
#include "ReportUnits.h"
#include "TempRoot.h"
#include "Transaction.h"
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using ReportUnits::toMm;

namespace {

class TStdESheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The Windows path is mapped to a place under the temporary root, and its folder has to
        // exist before the loft file is created there.
        const QString loft = root.host("C:\\Halvik\\Corvane\\corvan0.mdb");
        QDir().mkpath(QFileInfo(loft).absolutePath());
        EntrySheetLoft::create(loft);
        db.Open(loft);
        race = EntrySheetLoft::addRace(db, "Penrith", "2007-03-05");
    }

    // Members are destroyed in reverse order, so the connection goes before the folder that holds
    // its database; keep root declared first.
    TempRoot root;
    Connection db;
    int race = 0;
};

// Where an item stands, in millimetres from the page's top-left corner (margins 10 mm).
struct Place {
    const char* control;
    double left, top;
};

TEST_F(TStdESheetTest, ItemsStandWhereTheLayoutPutsThem) {
    for (int i = 0; i < 2; ++i)
        EntrySheetLoft::addEntry(db, race, "NSW", "2006", QString::number(10 + i), "C", "BLUE BAR");
    TStdESheet sheet(db);
    sheet.QRLabel6->caption = "J Smith Sky Loft";
    sheet.openEntries(race);
    const auto rec = ReportRecorder::record(sheet.QuickRep1);
    ASSERT_EQ(rec.pageCount(), 1);

    // Title band from 10 mm; details of 9.26 mm below its 21.96 mm; summary after the second detail.
    const double detail1 = 10 + 21.96, detail2 = detail1 + 9.26, summary = detail2 + 9.26;
    // With two details the bands start at 31.96, 41.22 and 50.48, so QRExpr1 is due at 34.08,
    // QRMemo1 at 52.60 and QRLabel11 at 61.06. A third entry would move the last two down by 9.26.
    const Place places[] = {{"QRLabel2", 12.12, 12.12},         {"QRLabel6", 24.82, 12.12},
                            {"QRLabel8", 69.27, 12.12},         {"QRLabel3", 145.47, 12.12},
                            {"QRLabel4", 12.12, 18.47},         {"QRLabel5", 79.85, 18.47},
                            {"QRLabel1", 12.12, 24.82},         {"QRLabel12", 31.17, 24.82},
                            {"QRLabel13", 67.15, 24.82},        {"QRLabel14", 103.13, 24.82},
                            {"QRLabel9", 84.08, 12.12},         {"QRLabel7", 153.93, 12.12},
                            {"QRLabel10", 31.17, 18.47},        {"QRLabel18", 90.43, 18.47},
                            {"QRLabel15", 43.87, 24.82},        {"QRLabel16", 77.73, 24.82},
                            {"QRLabel17", 113.72, 24.82},       {"QRExpr1", 12.12, detail1 + 2.12},
                            {"QRMemo1", 12.12, summary + 2.12}, {"QRLabel11", 12.12, summary + 10.58}};
    for (const Place& p : places) {
        SCOPED_TRACE(p.control);
        // QRExpr1 prints once for each entry, and this lookup is expected to give the first one,
        // on detail1.
        const auto* e = rec.text(p.control);
        ASSERT_TRUE(e) << rec.dump().toStdString();
        EXPECT_NEAR(toMm(e->item.rect.left()), p.left, 0.01);
        EXPECT_NEAR(toMm(e->item.rect.top()), p.top, 0.01);
    }
    EXPECT_TRUE(rec.text("QRLabel2")->item.font.bold);
    EXPECT_FALSE(rec.text("QRLabel6")->item.font.bold);
    EXPECT_EQ(rec.text("QRExpr1")->item.text, "NSW-2006-10 C BLUE BAR");

    // Every band framed on its four sides: 4 lines each for title, two details, summary.
    int frames = 0;
    // Neighbouring bands each record their own edges, so the edge between two bands counts twice.
    for (const auto& e : rec.entries())
        if (e.kind() == "line" && e.item.control.startsWith("QRBand"))
            ++frames;
    EXPECT_EQ(frames, 16);
}

TEST_F(TStdESheetTest, ManyEntriesRunOnToFurtherPagesWithTheDeclarationAtTheEnd) {
    // The 60 inserts are committed together, before the sheet opens the entries.
    Transaction t(db);
    for (int i = 0; i < 60; ++i)
        EntrySheetLoft::addEntry(db, race, "NSW", "2006", QString::number(1000 + i), "H", "MEALY");
    t.Commit();
    TStdESheet sheet(db);
    sheet.openEntries(race);
    const auto rec = ReportRecorder::record(sheet.QuickRep1);
    // 277 mm between the margins: 27 details under the title, 29 on a page after it.
    ASSERT_EQ(rec.pageCount(), 3);
    // The details fill the pages as 27 + 29 + 4 = 60: (277 - 21.96) / 9.26 is 27.5 and 277 / 9.26
    // is 29.9, each rounded down. The last page therefore has room for the summary after its four.
    int lines = 0;
    for (const auto& e : rec.texts())
        if (e.item.control == "QRExpr1")
            ++lines;
    EXPECT_EQ(lines, 60);
    EXPECT_FALSE(rec.text("QRLabel2", 1)) << "the title prints on the first page only";
    // Index 2 is the third and last page, where the summary follows the final detail.
    EXPECT_TRUE(rec.text("QRLabel11", 2));
}

} // namespace

namespace {

// Long details in the title band keep to their room: a value stops before the caption beside it,
// whole where narrowing holds it, else cut and marked; the captions stay whole.
TEST_F(TStdESheetTest, LongDetailsKeepClearOfTheCaptions) {
    // The stored parts must join to exactly the last string in values, since the fit check is
    // given that string as the full text.
    EntrySheetLoft::addEntry(db, race, "MWMWMW", "2014", "6018888", "C",
                             "DARK CHEQUER WHITEFLIGHT PIED SPLASH");
    TStdESheet sheet(db);
    const QStringList values{"Bartholomew Fitzgerald-Morrison", "1427 Wollombi Valley Road North Cessnock",
                             "Cessnock & District Racing Pigeon Club",
                             "Broken Hill Showground via Wilcannia Menindee and the Barrier Highway 1234567",
                             "MWMWMW-2014-6018888 C DARK CHEQUER WHITEFLIGHT PIED SPLASH"};
    // By the positions tested above, QRLabel6 has 44.45 mm before the caption at 69.27, QRLabel9
    // has 61.39 before the one at 145.47 and QRLabel10 has 48.68 before the one at 79.85. QRLabel7
    // has no caption to its right.
    sheet.QRLabel6->caption = values[0];
    sheet.QRLabel9->caption = values[1];
    sheet.QRLabel7->caption = values[2];
    sheet.QRLabel10->caption = values[3];
    sheet.QRLabel18->caption = "05/03/2007";
    sheet.openEntries(race);
    const auto rec = ReportRecorder::record(sheet.QuickRep1);
    const QStringList problems = FittedTexts::problems(rec, sheet.QuickRep1.printableRect(), values);
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    for (const char* caption : {"QRLabel2", "QRLabel8", "QRLabel3", "QRLabel5"}) {
        SCOPED_TRACE(caption);
        ASSERT_TRUE(rec.text(caption));
        // A shortened text ends in the mark, so its absence shows that the caption was not cut to
        // make room for a value.
        EXPECT_FALSE(rec.text(caption)->item.text.endsWith(ReportFit::Mark));
    }
}

} // namespace
