#include "ReportOutput.h"
#include "CorvaneError.h"
#include "CupsScheduler.h"
#include "FullDisk.h"
#include "PdfWords.h"
#include "PrinterSettings.h"
#include "Report.h"
#include "ReportLabel.h"
#include "ReportLayout.h"
#include "ReportPreview.h"
#include "ReportUnits.h"
#include "UiSession.h"
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Two pages of a list report.
void build(Report& r, int records) {
    r.title = "Bird List";
    auto& d = r.addBand(ReportBandType::Detail, 100, "detail");
    auto& row = d.addLabel("row", 10, 10);
    r.addBand(ReportBandType::PageFooter, 20, "footer").addLabel("page", 0, 0, "Page ").sysData =
        ReportSysData::PageNumber;
    r.bindRecordCount(records, [&row](int i) { row.caption = QStringLiteral("Bird %1").arg(i + 1); });
}

class ReportOutputTest : public UiTest {
protected:
    void SetUp() override {
        qunsetenv("CORVANE_PRINT_TO");
        ReportOutput::setPrintHook([this](const ReportDocument& d) { jobs.push_back(d); });
    }
    void TearDown() override {
        ReportOutput::setPrintHook(nullptr);
        ReportOutput::setPreviewHook(nullptr);
        qunsetenv("CORVANE_PRINT_TO");
        UiTest::TearDown();
    }
    std::vector<ReportDocument> jobs;
};

TEST_F(ReportOutputTest, CancelInThePrinterSetUpPrintsNothing) {
    Report r;
    build(r, 3);
    dialogs->expectPrinterSetup(false);
    EXPECT_FALSE(ReportOutput::print(r));
    EXPECT_TRUE(jobs.empty());

    dialogs->expectPrinterSetup(true);
    EXPECT_TRUE(ReportOutput::print(r));
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].title, "Bird List");
    EXPECT_EQ(jobs[0].pageCount(), 1);
}

TEST_F(ReportOutputTest, DirectPrintAsksNothingAndIsOneJob) {
    Report r;
    build(r, 12); // ten details of 100 px fit a page
    ReportOutput::printDirect(r);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].pageCount(), 2);
}

TEST_F(ReportOutputTest, PrintToFolderWritesNumberedPdfs) {
    ReportOutput::setPrintHook(nullptr);
    QTemporaryDir dir;
    const QString folder = dir.filePath("jobs"); // made on the first job
    qputenv("CORVANE_PRINT_TO", folder.toLocal8Bit());
    Report r;
    build(r, 2);
    ReportOutput::printDirect(r);
    dialogs->expectPrinterSetup(true);
    ReportOutput::print(r);
    dialogs->expectPrinterSetup(false);
    ReportOutput::print(r);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), (QStringList{"0001.pdf", "0002.pdf"}));
}

// What stands in the folder under a job's number, a link that leads out of it included, is left as
// it is: the job takes the next free number.
TEST_F(ReportOutputTest, PrintToFolderNeverWritesThroughALinkOrOverAnEntry) {
    ReportOutput::setPrintHook(nullptr);
    QTemporaryDir dir;
    const QString folder = dir.filePath("jobs");
    ASSERT_TRUE(QDir().mkpath(folder + "/0002.pdf"));
    ASSERT_TRUE(QFile::link(dir.filePath("escaped.pdf"), folder + "/0001.pdf")); // leads nowhere yet
    qputenv("CORVANE_PRINT_TO", folder.toLocal8Bit());
    Report r;
    build(r, 2);
    ReportOutput::printDirect(r);
    ReportOutput::printDirect(r);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("escaped.pdf"))) << "written through the link";
    EXPECT_TRUE(QFileInfo(folder + "/0001.pdf").isSymLink());
    EXPECT_TRUE(QFileInfo(folder + "/0002.pdf").isDir());
    EXPECT_TRUE(QFileInfo(folder + "/0003.pdf").size() > 500);
    EXPECT_TRUE(QFileInfo(folder + "/0004.pdf").size() > 500);
}

// A job the disk has no room for is an error, and leaves no file (not an empty one) behind.
TEST_F(ReportOutputTest, PrintToAFullFolderFailsAndLeavesNoFile) {
    ReportOutput::setPrintHook(nullptr);
    QTemporaryDir dir;
    qputenv("CORVANE_PRINT_TO", dir.path().toLocal8Bit());
    Report r;
    build(r, 2);
    ReportOutput::printDirect(r);
    for (const std::int64_t left : {std::int64_t(0), std::int64_t(1000)}) {
        FullDisk full(left);
        EXPECT_THROW(ReportOutput::printDirect(r), CorvaneError);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"0001.pdf"});
}

TEST_F(ReportOutputTest, NoPrintSystemIsAnError) {
    // No scheduler listens on the socket named: the message says so, in the flyer's words.
    QTemporaryDir dir;
    const CupsServerScope server(dir.filePath("no-scheduler.sock"));
    ReportOutput::setPrintHook(nullptr);
    Report r;
    build(r, 1);
    QString message;
    try {
        ReportOutput::printDirect(r);
    } catch (const CorvaneError& e) {
        message = e.message();
    }
    EXPECT_EQ(message, "The print system is not running.");
}

TEST_F(ReportOutputTest, PreviewPagesThroughTheReportAndPrintsIt) {
    Report r;
    build(r, 25);
    ReportPreview preview(ReportLayout::run(r));
    preview.resize(700, 900);
    preview.show();
    EXPECT_EQ(preview.PageLabel->text(), "Page 1 of 3");
    EXPECT_FALSE(preview.PriorButton->isEnabled());
    preview.NextButton->click();
    preview.NextButton->click();
    EXPECT_EQ(preview.PageLabel->text(), "Page 3 of 3");
    EXPECT_FALSE(preview.NextButton->isEnabled());
    preview.FirstButton->click();
    EXPECT_EQ(preview.currentPage(), 0);
    if (const QString out = qEnvironmentVariable("CORVANE_GRAB_DIR"); !out.isEmpty())
        preview.grab().save(out + "/report-preview.png");

    // The window tells whether it printed: not after a cancelled set-up dialog.
    dialogs->expectPrinterSetup(false);
    preview.PrintButton->click();
    EXPECT_FALSE(preview.printed());
    dialogs->expectPrinterSetup(true);
    preview.PrintButton->click();
    EXPECT_TRUE(preview.printed());
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].pageCount(), 3);
}

TEST_F(ReportOutputTest, PreviewFitsTheWholePageToTheWindowWhenFirstShown) {
    Report r;
    build(r, 3);
    for (const QSize window : {QSize(700, 900), QSize(900, 600)}) {
        ReportPreview preview(ReportLayout::run(r));
        preview.resize(window);
        preview.show();
        QCoreApplication::processEvents();
        const auto* area = preview.findChild<QScrollArea*>("PageArea");
        ASSERT_TRUE(area);
        const QSize room = area->viewport()->size();
        const QSize page = static_cast<QLabel*>(area->widget())->pixmap().deviceIndependentSize().toSize();
        SCOPED_TRACE(QStringLiteral("room %1x%2 page %3x%4")
                         .arg(room.width())
                         .arg(room.height())
                         .arg(page.width())
                         .arg(page.height())
                         .toStdString());
        EXPECT_LE(page.width(), room.width());
        EXPECT_LE(page.height(), room.height());
        EXPECT_GE(qMax(page.width() + 20 - room.width(), page.height() + 20 - room.height()), 0)
            << "the whole page fills the area on one side";

        // At page width the page takes the width beside the vertical scroll bar, never a horizontal one.
        preview.setZoom(ReportPreview::Zoom::PageWidth);
        QCoreApplication::processEvents();
        const QSize wide = static_cast<QLabel*>(area->widget())->pixmap().deviceIndependentSize().toSize();
        EXPECT_LE(wide.width(), area->viewport()->width());
        EXPECT_GT(wide.width(), area->viewport()->width() - 40);
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    }
}

// Laid-out pages printed to a file on a smaller paper than their own: a page whose ink reaches past
// that paper is scaled onto it, centred; one whose ink lies on it keeps its places.
TEST_F(ReportOutputTest, PagesOnASmallerPaperChosenAreScaledOnlyWhereTheirInkWouldBeCut) {
    ReportOutput::setPrintHook(nullptr);
    QTemporaryDir dir;
    const struct {
        double omegaLeft; // px from the page's left
        bool scaled;
    } cases[] = {{650, true}, {300, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.omegaLeft);
        Report r;
        r.title = "Corners";
        auto& band = r.addBand(ReportBandType::Title, 900, "band");
        band.addLabel("alpha", 0, 0, "Alpha");
        band.addLabel("omega", c.omegaLeft, 500, "Omega");
        const ReportDocument doc = ReportLayout::run(r);
        const QString file = dir.filePath(QStringLiteral("corners-%1.pdf").arg(c.omegaLeft));
        dialogs->expectPrinterChoice([&](PrinterChoice& p) {
            p.file = file;
            p.paperMm = QSizeF(148, 210);
        });
        ASSERT_TRUE(ReportOutput::print(doc));
        const auto words = PdfWords::read(file);
        const PdfWord* alpha = PdfWords::find(words, "Alpha");
        const PdfWord* omega = PdfWords::find(words, "Omega");
        ASSERT_TRUE(alpha && omega);
        EXPECT_LE(omega->xMaxMm, 148);
        const double left = ReportUnits::toMm(r.margins.left());
        if (c.scaled) {
            EXPECT_NEAR(alpha->xMinMm, 148 - omega->xMaxMm, 0.3) << "centred across";
            EXPECT_LT(omega->xMinMm - alpha->xMinMm, ReportUnits::toMm(c.omegaLeft) - 5) << "scaled down";
        } else {
            EXPECT_NEAR(alpha->xMinMm, left, 0.3) << "in its place";
        }
    }
}

// A list of three columns across A4 landscape, under its title, with a running page number; its
// rows show value.
void threeColumns(Report& r, int records, const QString& value) {
    r.title = "Columns";
    r.landscape = true;
    auto& header = r.addBand(ReportBandType::ColumnHeader, ReportUnits::mm(14), "header");
    const double column = ReportUnits::mm(92);
    auto caption = [&](const QString& name, double left, double top, const QString& text, double size) {
        auto& l = header.addLabel(name, left, top, text);
        l.setFixed(column, ReportUnits::mm(6), false);
        l.fit = true;
        l.fixedText = true;
        l.setFont(ReportFont::arial(size, true));
    };
    caption("title", 0, 0, "Columns", 14);
    for (int c = 0; c < 3; ++c)
        caption(QStringLiteral("caption%1").arg(c), c * column, ReportUnits::mm(8), QStringLiteral("Column%1").arg(c), 10);
    auto& detail = r.addBand(ReportBandType::Detail, ReportUnits::mm(5), "detail");
    for (int c = 0; c < 3; ++c) {
        auto& l = detail.addLabel(QStringLiteral("value%1").arg(c), c * column, 0);
        l.setFixed(column - ReportUnits::mm(2), ReportUnits::mm(5), false);
        l.fit = true;
        l.dataText = [value, c] { return QStringLiteral("%1%2").arg(value).arg(c); };
    }
    auto& footer = r.addBand(ReportBandType::PageFooter, ReportUnits::mm(8), "footer");
    footer.addLabel("page", 0, 0, "Page ").sysData = ReportSysData::PageNumber;
    r.bindRecordCount(records);
}

// A list printed on a smaller paper than its own keeps every column and its title: laid out on that
// paper's width where its texts still fit there whole (the rule narrows and shrinks them), else
// laid out at its own width and scaled as a whole onto the paper, every page alike.
TEST_F(ReportOutputTest, AListOnASmallerPaperKeepsEveryColumn) {
    ReportOutput::setPrintHook(nullptr);
    QTemporaryDir dir;
    const struct {
        const char* name;
        QSizeF paperMm;
        QString value; // whole in its column at 10 pt; the longer one even at 6 pt and 60 % not on A6
        bool scaled;
    } cases[] = {
        {"short values on A5", {148, 210}, "Van den Bulcke-Verhoeven", false},
        {"short values on A6", {105, 148}, "Van den Bulcke-Verhoeven", false},
        {"long values on A6", {105, 148}, "Van den Bulcke-Verhoeven Brothers of Oostende-Mariakerke", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrinterSettings::reset();
        Report r;
        threeColumns(r, 100, c.value);
        const QString own = dir.filePath(QStringLiteral("own-%1.pdf").arg(c.name));
        dialogs->expectPrinterChoice([&](PrinterChoice& p) { p.file = own; });
        ASSERT_TRUE(ReportOutput::print(r));
        const QString file = dir.filePath(QStringLiteral("%1.pdf").arg(c.name));
        dialogs->expectPrinterChoice([&](PrinterChoice& p) {
            p.file = file;
            p.paperMm = c.paperMm;
            p.landscape = false;
        });
        ASSERT_TRUE(ReportOutput::print(r));
        EXPECT_TRUE(r.landscape) << "the report's own settings are back";
        EXPECT_DOUBLE_EQ(r.band("detail")->controls()[2]->left, ReportUnits::mm(184));
        // Every word its own pages print but their numbers, and every row: the pages' own texts
        // repeat as often as there are pages.
        const auto before = PdfWords::read(own), words = PdfWords::read(file);
        for (const PdfWord& w : before)
            EXPECT_TRUE(PdfWords::find(words, w.text) || w.text.toInt() > 0)
                << "\"" << w.text.toStdString() << "\" is missing";
        EXPECT_EQ(PdfWords::count(words, "Van"), 300);
        EXPECT_EQ(PdfWords::crowding(words, [&](int) { return c.paperMm; }).join('\n').toStdString(), "");
        ASSERT_TRUE(PdfWords::find(words, "Columns", 0)) << "the title";
        const PdfWord* ownCaption = PdfWords::find(before, "Column2", 0);
        const PdfWord* caption = PdfWords::find(words, "Column2", 0);
        ASSERT_TRUE(ownCaption && caption);
        const double height = caption->yMaxMm - caption->yMinMm, ownHeight = ownCaption->yMaxMm - ownCaption->yMinMm;
        const int pages = words.back().page + 1;
        ASSERT_GT(pages, 1);
        if (!c.scaled) {
            EXPECT_NEAR(height, ownHeight, 0.1) << "a caption keeps its size";
            continue;
        }
        // Scaled by the paper's printable width over the list's own.
        EXPECT_NEAR(height / ownHeight, (105.0 - 20) / (297 - 20), 0.01);
        for (int p = 1; p < pages; ++p) {
            const PdfWord* again = PdfWords::find(words, "Column2", p);
            ASSERT_TRUE(again);
            EXPECT_NEAR(again->xMinMm, caption->xMinMm, 0.05) << "page " << p + 1;
            EXPECT_NEAR(again->yMaxMm - again->yMinMm, height, 0.05);
        }
    }
}

TEST_F(ReportOutputTest, PreviewGoesToTheHookInTests) {
    std::vector<int> previews;
    ReportOutput::setPreviewHook([&](const ReportDocument& d) { previews.push_back(d.pageCount()); });
    Report r;
    build(r, 0);
    ReportOutput::preview(r);
    EXPECT_EQ(previews, std::vector<int>{1});
}

} // namespace
