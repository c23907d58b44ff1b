/*
 * Drives the print selector's three buttons against the fixture's loft and checks what comes out:
 * a matings list, a progeny list and a pedigree window. The tests first run the progeny form's
 * FormShow, and those needing a chosen pair then click a row of its grid, because the selector
 * works from that form's state. Answers to dialogs are queued before the button that raises them.
 * Printed jobs are read back from the capture as recorded texts, or as PDF text in the last test.
 */
#include "BreedingFixture.h"

#include "PrintCapture.h"
#include "ReportRecorder.h"

namespace {

// The texts of a recorded job, in drawing order, page footers included.
QStringList texts(const ReportRecorder& r, int page = -1) {
    QStringList out;
    for (const auto& e : r.texts(page))
        out << e.item.text;
    return out;
}

} // namespace

class BreedingReportsTest : public BreedingTest {
protected:
    PrintCapture capture;
};

// The fixture's pairs of 2026 give four rows of four texts after the title and four headings, so
// with the footer 1 + 4 + 16 + 1 = 22 texts. Box 3 appears twice because a duplicate pair is kept,
// and box 9 of 2025 must not appear.
TEST_F(BreedingReportsTest, MatingsOfTheSeasonInBoxOrder) {
    progeny->FormShow();
    dialogs->expectPrinterSetup(true);
    prt->PDJButton5Click();
    ASSERT_EQ(capture.jobs.size(), 1u);
    const ReportRecorder job = capture.lastJob();
    EXPECT_EQ(job.pageCount(), 1);
    EXPECT_EQ(texts(job), QStringList({"Matings for season 2026",
                                       "Box No",
                                       "Cock",
                                       "Hen",
                                       "Notes",
                                       "1",
                                       "NSW-24-12",
                                       "NSW-24-2",
                                       "first",
                                       "2",
                                       "NSW-24-1",
                                       "NSW-24-2",
                                       "say \"hi\"",
                                       "3",
                                       "NSW-24-30",
                                       "NSW-24-3",
                                       "twice",
                                       "3",
                                       "NSW-24-30",
                                       "NSW-24-3",
                                       "twice",
                                       "Page 1"}));
    const auto* title = job.text("QRLabel5");
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->item.font.bold);
    // The box number stands right-aligned under its title.
    EXPECT_NEAR(job.text("boxno")->item.rect.right(), job.text("Titleboxno")->item.rect.right(), 0.5);
}

TEST_F(BreedingReportsTest, ProgenyOfThePairShownTitledByIt) {
    loft.addBird("NSW", "26", "3",
                 {{"sire", "NSW-24-1"}, {"dam", "NSW-24-2"}, {"color", "RC"}, {"sex", "C"}});
    progeny->FormShow();
    // Before a pair is shown there is nothing to print, and no report titled "Progeny of " alone.
    prt->PDJButton4Click();
    prt->PDJButton6Click();
    EXPECT_TRUE(capture.jobs.empty());

    clickPair(1);
    // Only the current index changes here; DBGrid1CellClick is not called, so row 1 stays the pair
    // shown. A title naming NSW-24-12 would mean the report followed the cursor.
    progeny->DBGrid1->setCurrentIndex(progeny->DBGrid1->model()->index(0, 0)); // the cursor moves on
    dialogs->expectPrinterSetup(true);
    prt->PDJButton4Click();
    ASSERT_EQ(capture.jobs.size(), 1u);
    const ReportRecorder job = capture.lastJob();
    // Five texts per youngster: NSW-25-100 comes from the fixture, NSW-26-3 was added above.
    EXPECT_EQ(texts(job), QStringList({"Progeny of NSW-24-1  --  NSW-24-2", "NSW", "25", "100", "BB", "H",
                                       "NSW", "26", "3", "RC", "C", "Page 1"}));
    EXPECT_TRUE(job.text("QRLabel1")->item.font.bold);
    EXPECT_EQ(job.text("QRLabel1")->item.font.size, 10);
}

TEST_F(BreedingReportsTest, CancelInThePrinterSetUpPrintsNothing) {
    progeny->FormShow();
    clickPair(1);
    dialogs->expectPrinterSetup(false).expectPrinterSetup(false);
    prt->PDJButton5Click();
    prt->PDJButton4Click();
    EXPECT_TRUE(capture.jobs.empty());
    // Cancelling must also leave the progeny query closed.
    EXPECT_FALSE(progenyPrint->ADOQuery1->Active());
}

TEST_F(BreedingReportsTest, PedigreeOfThePairShown) {
    progeny->FormShow();
    // Row 0's cock NSW-24-12 begins with the whole of NSW-24-1, so a lookup by prefix could
    // confuse the two.
    clickPair(0);
    // These checks run while the button's handler has the pedigree open.
    dialogs->expectForm<TPedigree>([](TPedigree& p) {
        EXPECT_EQ(p.memo2->Line(1), "NSW-24-12");
        EXPECT_EQ(p.memo3->Line(1), "NSW-24-2");
    });
    prt->PDJButton6Click();
    EXPECT_EQ(matings->Edit1->text(), "NSW-24-12");
}

TEST_F(BreedingReportsTest, BothReportsAsPdf) {
    // Numbers 200 to 259, which with the fixture's NSW-25-100 make 61.
    for (int i = 0; i < 60; ++i)
        loft.addBird("NSW", "26", QString::number(200 + i), {{"sire", "NSW-24-1"}, {"dam", "NSW-24-2"}});
    capture.printToFolder();
    progeny->FormShow();
    clickPair(1);
    dialogs->expectPrinterSetup(true).expectPrinterSetup(true);
    prt->PDJButton5Click();
    // Read before the second report is printed, as the same call later has to return the progeny
    // text.
    const QString matingsText = capture.pdfText();
    EXPECT_TRUE(matingsText.contains("Matings for season 2026")) << matingsText.toStdString();
    EXPECT_TRUE(matingsText.contains("say \"hi\"")) << matingsText.toStdString();
    prt->PDJButton4Click();
    ASSERT_EQ(capture.pdfFiles().size(), 2);
    const QString progenyText = capture.pdfText();
    // Text extracted from a PDF may not keep a double space, so either spacing passes.
    EXPECT_TRUE(progenyText.contains("Progeny of NSW-24-1 -- NSW-24-2") ||
                progenyText.contains("Progeny of NSW-24-1  --  NSW-24-2"))
        << progenyText.toStdString();
    // 61 youngsters run onto a second page, headed again.
    EXPECT_EQ(progenyText.count("Progeny of"), 2) << progenyText.toStdString();
    EXPECT_TRUE(progenyText.contains("Page 2"));
}
