/*
 * Writes laid-out reports to PDF and to an image and checks the result from outside, with pdfinfo
 * and with word positions read back from the PDF. A Report goes through ReportLayout::run, and
 * ReportFiles takes pointers to the resulting documents, so these must outlive the call. When
 * writing fails, a CorvaneError has to name the path, and the folder has to look as it did before.
 * The poppler command line tools must be installed for the PDF checks.
 */
#include "CorvaneError.h"
#include "Report.h"
#include "ReportFiles.h"
#include "ReportLabel.h"
#include "ReportLayout.h"
#include "ReportUnits.h"
#include "FullDisk.h"
#include "PdfWords.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using ReportUnits::mm;

namespace {

// Returns standard output alone. A program that cannot start, or is still running after 30
// seconds, raises no error here: the text is then empty or partial, and the caller's expectations
// fail on it.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}


TEST(ReportFiles, PdfHoldsSeveralReportsWithTextAtItsPlace) {
    Report portrait("Plain list");
    portrait.setMarginsMm(10);
    auto& title = portrait.addBand(ReportBandType::Title, mm(21.96), "QRBand1");
    title.frame = ReportFrame::all();
    title.addLabel("QRLabel2", mm(2.12), mm(2.12), "Name").setFont(ReportFont::arial(10, true));
    title.addLabel("QRLabel4", mm(2.12), mm(8.47), "Racepoint").setFont(ReportFont::arial(10, true));
    auto& right = title.addLabel("QRLabel9", mm(100), mm(14.82), "Total");
    right.width = mm(50);
    right.alignment = ReportAlignment::Right; // right end at 10 + 150 mm

    Report landscape("Sheet");
    landscape.landscape = true;
    landscape.setMarginsMm(12.7);
    // Label places count from the margins, so with 12.7 mm this word belongs at 30 + 12.7 = 42.7
    // mm across and 40 + 12.7 = 52.7 mm down the page.
    landscape.addBand(ReportBandType::Detail, mm(100)).addLabel("QRLabel1", mm(30), mm(40), "Landscape");

    QTemporaryDir dir;
    const QString path = dir.filePath("two.pdf");
    const ReportDocument a = ReportLayout::run(portrait);
    const ReportDocument b = ReportLayout::run(landscape);
    ReportFiles::writePdf({&a, &b}, path);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"two.pdf"}) << "no temporary file left";

    const QString info = run("pdfinfo", {"-f", "1", "-l", "2", path});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2"))) << info.toStdString();
    // A4 is 595.28 by 841.89 points; the pattern takes 841 or 842, with or without decimals, so
    // the rounding pdfinfo uses does not matter. Page 2 must show the sides swapped.
    EXPECT_TRUE(info.contains(QRegularExpression("Page\\s+1 size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page\\s+2 size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts"))) << info.toStdString();

    const auto ws = PdfWords::read(path);
    // Text tops at the label's top and lefts at its left, within half a millimetre.
    const PdfWord* name = PdfWords::find(ws, "Name", 0);
    ASSERT_TRUE(name) << run("pdftotext", {"-bbox", path, "-"}).toStdString();
    EXPECT_NEAR(name->xMinMm, 12.12, 0.5);
    EXPECT_NEAR(name->yMinMm, 12.12, 0.5);
    const PdfWord* racepoint = PdfWords::find(ws, "Racepoint", 0);
    ASSERT_TRUE(racepoint);
    EXPECT_NEAR(racepoint->xMinMm, 12.12, 0.5);
    // 10 mm margin + 8.47 mm label top.
    EXPECT_NEAR(racepoint->yMinMm, 18.47, 0.5);
    const PdfWord* total = PdfWords::find(ws, "Total", 0);
    ASSERT_TRUE(total);
    EXPECT_NEAR(total->xMaxMm, 160.0, 0.5);
    const PdfWord* land = PdfWords::find(ws, "Landscape", 1);
    ASSERT_TRUE(land);
    EXPECT_NEAR(land->xMinMm, 42.7, 0.5);
    EXPECT_NEAR(land->yMinMm, 52.7, 0.5);
}

TEST(ReportFiles, FailureIsReportedAndLeavesNoFile) {
    Report r;
    r.addBand(ReportBandType::Detail, 50).addLabel("x", 0, 0, "x");
    const ReportDocument doc = ReportLayout::run(r);
    QTemporaryDir dir;
    const QString missingFolder = dir.filePath("no/such/folder/out.pdf");
    try {
        ReportFiles::writePdf({&doc}, missingFolder);
        FAIL() << "no error";
    } catch (const CorvaneError& e) {
        EXPECT_TRUE(e.message().contains(missingFolder)) << e.message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(missingFolder));
}

TEST(ReportFiles, NumberedPdfFollowsTheHighest) {
    QTemporaryDir dir;
    EXPECT_EQ(QFileInfo(ReportFiles::nextNumberedPdf(dir.path())).fileName(), "0001.pdf");
    for (const char* n : {"0001.pdf", "0007.pdf", "notes.pdf", "0009.txt"}) {
        QFile f(dir.filePath(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // One above the highest number, 7. The gap from 2 to 6 is not filled, and 0009.txt does not
    // count because it is no PDF.
    EXPECT_EQ(QFileInfo(ReportFiles::nextNumberedPdf(dir.path())).fileName(), "0008.pdf");
}

// A disk that fills while the PDF is written: an error naming the file and the reason, the earlier
// PDF byte for byte, nothing left beside it.
TEST(ReportFiles, AFullDiskKeepsTheEarlierPdf) {
    Report r;
    r.addBand(ReportBandType::Detail, 50).addLabel("x", 0, 0, "A good pedigree");
    const ReportDocument doc = ReportLayout::run(r);
    QTemporaryDir dir;
    const QString path = dir.filePath("GB-20-1.pdf");
    ReportFiles::writePdf({&doc}, path);
    QFile good(path);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray before = good.readAll();
    // No room at all, room for a first part, and one byte less than the good PDF took.
    for (const std::int64_t left : {std::int64_t(0), std::int64_t(4096), std::int64_t(before.size() - 1)}) {
        SCOPED_TRACE(left);
        // Lives until the end of the loop body, so the next pass starts with its own limit.
        FullDisk full(left);
        try {
            ReportFiles::writePdf({&doc}, path);
            FAIL() << "a full disk reported as written";
        } catch (const CorvaneError& e) {
            EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains("No space left on device")) << e.message().toStdString();
        }
        QFile after(path);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"GB-20-1.pdf"});
    }
}

TEST(ReportFiles, PngHasThePageSizeAtItsResolution) {
    Report r;
    r.addBand(ReportBandType::Detail, 50).addLabel("x", 0, 0, "x");
    const QImage img = ReportFiles::renderImage(ReportLayout::run(r), 0, 96);
    // A4 at 96 dpi: 210 / 25.4 * 96 = 793.7 and 297 / 25.4 * 96 = 1122.5, rounded.
    EXPECT_EQ(img.size(), QSize(794, 1123));
}

} // namespace
