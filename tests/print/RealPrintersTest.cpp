// What the program spools and what the drivers make of it, compared word by word with the PDF
// folder's page; failures of the print system.
#include "RealPrinters.h"
#include "Connection.h"
#include "CorvaneError.h"
#include "CupsScheduler.h"
#include "EntrySheetLayouts.h"
#include "EntrySheetLoft.h"
#include "LoftTemplate.h"
#include "PdfWords.h"
#include "PedigreeLayouts.h"
#include "PrintSystem.h"
#include "PrinterSettings.h"
#include "QtDialogs.h"
#include "Query.h"
#include "Report.h"
#include "ReportFormBuilder.h"
#include "ReportLabel.h"
#include "ReportOutput.h"
#include "TBirdRpt.h"
#include "TbirdrptRing.h"
#include "UiSession.h"
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST_F(RealPrinters, EveryFormPrintsWholeOnEveryDriver) {
    // The Bird List over a loft with a few birds of long names.
    makeLoft();
    for (int i = 1; i <= 12; ++i)
        db.ExecSQL(QStringLiteral("INSERT INTO BIRDS (prefix, ringyear, number, sex, color, sire, dam, strain, breeder) "
                                  "VALUES ('GB', '2024', '%1', 'C', 'BLUE CHEQUER PIED', 'GB-2020-4417', "
                                  "'NL-2019-1234567', 'Janssen Brothers', 'Van den Bulcke-Verhoeven')")
                       .arg(1000 + i));
    TBirdRpt birds(db);
    openAll(birds);
    const auto painted = painting();
    const auto std = sheet("TeSheetStd");
    const auto vha = sheet("TEntrySheet");
    const std::pair<const char*, const Report*> docs[] = {
        {"STD", std.get()}, {"VHA", vha.get()}, {"painting A", painted.get()}, {"Bird List", &birds.QuickRep1}};
    QStringList queues{"Plain", "Margins"};
    for (const QString& q : {QStringLiteral("ColourLaser"), QStringLiteral("Generic")})
        if (!cups->jobs(q).empty() || QFileInfo::exists(q == "Generic" ? GenericPpd : ColourLaserPpd))
            queues << q;
    for (const auto& [name, report] : docs) {
        const QString reference = folderPage(*report);
        const QSizeF size = pageSizeMm(reference);
        for (const QString& queue : queues) {
            SCOPED_TRACE(std::string(name) + " on " + queue.toStdString());
            const CupsScheduler::Job job = printOn(*report, queue);
            ASSERT_TRUE(job.id);
            EXPECT_EQ(job.name, report->title);
            ASSERT_TRUE(cups->waitDone(queue, job.id)) << "the job did not complete";
            // What the program spooled is the PDF folder's page: as it is where the driver has no
            // margins, else at most scaled down as a whole.
            EXPECT_EQ(pageSizeMm(job.document), size);
            const WordPlacement at =
                queue == "Plain" ? WordPlacement{} : placementOf(reference, job.document);
            EXPECT_LE(at.scale, 1.0);
            expectSameWords(reference, job.document, at);
            // What the driver made of it: every word on the page, at its place where the paper
            // stands as the form's does (a driver may turn a landscape page onto upright paper).
            const QString out = cups->outputOf(queue);
            const QSizeF printed = pageSizeMm(out);
            EXPECT_NEAR(printed.width(), size.width(), 0.2);
            EXPECT_NEAR(printed.height(), size.height(), 0.2);
            EXPECT_EQ(sortedTexts(out), sortedTexts(reference));
            expectSameWords(reference, out, at);
            if (queue == "Margins")
                expectWithin(out, MarginsMm);
            if (const QString grab = qEnvironmentVariable("CORVANE_GRAB_DIR"); !grab.isEmpty())
                QFile::copy(
                    out,
                    QStringLiteral("%1/printed-%2-%3.pdf").arg(grab, QString(name).replace(' ', '-'), queue));
        }
    }
}

TEST_F(RealPrinters, ARefusedJobIsAFailureNamedAsTheFlyerKnowsTheReport) {
    const auto painted = painting();
    ui.dialogs->expectPrinterChoice([](PrinterChoice& c) { c.printer = "Refusing"; });
    const QString message = failure([&] { ReportOutput::print(*painted); });
    EXPECT_TRUE(message.startsWith("\"Pedigree\" was not printed: the printer Refusing did not take the job"))
        << message.toStdString();
    EXPECT_TRUE(cups->jobs("Refusing").empty());
}

TEST_F(RealPrinters, SetUpChoicesArePrintedAndKeptForTheReport) {
    const auto std = sheet("TeSheetStd");
    std->title = "Entry Sheet";
    // A list of three pages: the sheet's page three times.
    ReportDocument doc;
    {
        qputenv("CORVANE_PRINT_TO", tmp.filePath("x").toLocal8Bit());
        ReportOutput::setPrintHook([&](const ReportDocument& d) { doc = d; });
        ReportOutput::printDirect(*std);
        ReportOutput::setPrintHook(nullptr);
        qunsetenv("CORVANE_PRINT_TO");
        doc.pages = {doc.pages[0], doc.pages[0], doc.pages[0]};
    }
    const QString key = doc.printerKey;
    ui.dialogs->expectPrinterChoice([](PrinterChoice& c) {
        EXPECT_EQ(c.paperMm, QSizeF(210, 297)) << "the dialog shows the form's paper";
        EXPECT_FALSE(c.landscape);
        c.printer = "Plain";
        c.paperMm = QSizeF(148, 210);
        c.landscape = true;
        c.copies = 2;
        c.fromPage = c.toPage = 2;
    });
    ASSERT_TRUE(ReportOutput::print(doc));
    auto jobs = cups->jobs("Plain");
    ASSERT_FALSE(jobs.empty());
    const CupsScheduler::Job job = jobs.back();
    EXPECT_EQ(job.name, "Entry Sheet");
    EXPECT_EQ(job.media, "A5");
    EXPECT_EQ(job.orientation, 4) << "landscape";
    EXPECT_EQ(job.copies, 2);
    EXPECT_EQ(job.pageRanges, "2-2");

    // The next dialog of that report shows the choice; the report prints with it.
    ui.dialogs->expectPrinterChoice([](PrinterChoice& c) {
        EXPECT_EQ(c.printer, "Plain");
        EXPECT_EQ(c.paperMm, QSizeF(148, 210));
        EXPECT_TRUE(c.landscape);
        EXPECT_EQ(c.copies, 2);
        EXPECT_EQ(c.fromPage, 2);
    });
    ASSERT_TRUE(ReportOutput::print(doc));
    jobs = cups->jobs("Plain");
    EXPECT_EQ(jobs.back().media, "A5");
    EXPECT_EQ(jobs.back().pageRanges, "2-2");

    // Pages past the report's print nothing and say so.
    const size_t before = cups->jobs("Plain").size();
    ui.dialogs->expectPrinterChoice([](PrinterChoice& c) { c.fromPage = c.toPage = 4; });
    const QString message = failure([&] { ReportOutput::print(doc); });
    EXPECT_EQ(message.toStdString(), "\"Entry Sheet\" was not printed: it has 3 page(s), none of them in the pages 4 "
                                     "to 4 chosen in the printer set-up.");
    EXPECT_EQ(cups->jobs("Plain").size(), before);
}

TEST_F(RealPrinters, AReportLaidOutOnThePaperChosen) {
    // A list flows onto the paper chosen, as its own page settings would: A5 upright for the Bird List.
    makeLoft();
    TBirdRpt birds(db);
    openAll(birds);
    const CupsScheduler::Job job = printOn(birds.QuickRep1, "Plain", [](PrinterChoice& c) {
        c.paperMm = QSizeF(148, 210);
        c.landscape = false;
    });
    ASSERT_TRUE(job.id);
    const QSizeF size = pageSizeMm(job.document);
    EXPECT_NEAR(size.width(), 148, 0.5);
    EXPECT_NEAR(size.height(), 210, 0.5);
    EXPECT_TRUE(birds.QuickRep1.landscape) << "the report's own settings are back";
    EXPECT_EQ(birds.QuickRep1.paperMm, QSizeF(210, 297));
}

TEST_F(RealPrinters, TwoListReportsKeepTheirOwnPrinters) {
    makeLoft();
    TBirdRpt birds(db);
    TbirdrptRing rings(db);
    openAll(birds);
    openAll(rings);
    ASSERT_TRUE(printOn(birds.QuickRep1, "Margins", [](PrinterChoice& c) { c.copies = 3; }).id);
    // The Ring List's dialog shows its own choice, not the Bird List's, and prints on the default.
    const size_t plainJobs = cups->jobs("Plain").size(), marginJobs = cups->jobs("Margins").size();
    ui.dialogs->expectPrinterChoice([](PrinterChoice& c) {
        EXPECT_TRUE(c.printer.isEmpty());
        EXPECT_EQ(c.copies, 1);
        EXPECT_EQ(c.title, "Ring List");
    });
    ASSERT_TRUE(rings.Print());
    EXPECT_EQ(cups->jobs("Plain").size(), plainJobs + 1);
    EXPECT_EQ(cups->jobs("Plain").back().name, "Ring List");
    EXPECT_EQ(cups->jobs("Margins").size(), marginJobs);
    // And the Bird List keeps its printer.
    ui.dialogs->expectPrinterSetup(true);
    ASSERT_TRUE(birds.Print());
    EXPECT_EQ(cups->jobs("Margins").size(), marginJobs + 1);
    EXPECT_EQ(cups->jobs("Margins").back().copies, 3);
    EXPECT_EQ(ui.dialogs->printerKeys(), (QStringList{"Bird List", "Ring List", "Bird List"}));
}

// The real set-up dialog, confirmed as it opens: it shows the report's paper and orientation on a
// driver whose own paper is Letter, and what it keeps is what it showed.
TEST_F(RealPrinters, TheSetUpDialogKeepsThePaperItShows) {
    if (!QFileInfo::exists(GenericPpd))
        GTEST_SKIP() << "no stock PPD with Letter paper: " << GenericPpd.toStdString();
    PrinterChoice offered;
    offered.printer = "Generic";
    PrinterSettings::setChoice("Bird List", offered);
    PrinterSettings::offer("Bird List", "Bird List", QSizeF(210, 297), true);
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->accept();
    });
    ASSERT_TRUE(QtDialogs().printerSetup("Bird List"));
    const PrinterChoice kept = PrinterSettings::choice("Bird List");
    EXPECT_EQ(kept.printer, "Generic");
    EXPECT_NEAR(kept.paperMm.width(), 210, 0.5);
    EXPECT_NEAR(kept.paperMm.height(), 297, 0.5);
    EXPECT_TRUE(kept.landscape);
    EXPECT_EQ(kept.title, "Bird List");
}

// CORVANES prints one job per page on the default printer: a refused page ends the run with its
// message and exit code 1, and no later page is sent.
TEST_F(RealPrinters, CorvanesStopsAtARefusedPage) {
    const int race = corvanesLoft(tmp.filePath("root"), 30); // two pages of 25 rows
    auto run = [&](const QString& defaultQueue) {
        EXPECT_TRUE(cups->setDefault(defaultQueue)) << cups->why().toStdString();
        return runCorvanes(tmp.filePath("root"), "STD", race, cups->socket());
    };
    const auto [refusedCode, refusedLog] = run("Refusing");
    EXPECT_EQ(refusedCode, 1);
    ASSERT_EQ(refusedLog.size(), 1) << refusedLog.join('\n').toStdString();
    EXPECT_TRUE(refusedLog[0].startsWith(
        "Error: \"Entry Sheet STD - Penrith 05/03/2007\" was not printed: the printer "
        "Refusing did not take"))
        << refusedLog[0].toStdString();

    const size_t before = cups->jobs("Plain").size();
    const auto [code, log] = run("Plain");
    EXPECT_EQ(code, 0) << log.join('\n').toStdString();
    const auto jobs = cups->jobs("Plain");
    ASSERT_EQ(jobs.size(), before + 2) << "one job per page";
    EXPECT_EQ(jobs.back().name, "Entry Sheet STD - Penrith 05/03/2007");
    EXPECT_TRUE(cups->setDefault("Plain"));
}

// Where nothing can print, the message says what is true and what to do; Print to File still writes.
TEST(PrintSystemDown, NoPrinterAndNoPrintSystemSayWhatIsTrue) {
    UiSession ui;
    PrinterSettings::reset();
    qunsetenv("CORVANE_PRINT_TO");
    QTemporaryDir tmp;
    const auto painting = ReportFormBuilder::build(TPrintPed5GenNew::table());
    {
        CupsScheduler empty;
        if (!empty.ok())
            GTEST_SKIP() << "No print system for this test: " << empty.why().toStdString();
        ui.dialogs->expectPrinterSetup(true);
        EXPECT_EQ(failure([&] { ReportOutput::print(*painting); }), PrintSystem::NoPrinter);
        EXPECT_EQ(failure([&] { ReportOutput::printDirect(*painting); }), PrintSystem::NoPrinter);
        const QString file = tmp.filePath("Pedigree.pdf");
        ui.dialogs->expectPrinterChoice([&](PrinterChoice& c) { c.file = file; });
        EXPECT_TRUE(ReportOutput::print(*painting));
        EXPECT_FALSE(PdfWords::read(file).empty()) << "Print to File writes its file";
    }
    const CupsServerScope none(tmp.filePath("no-scheduler.sock"));
    PrinterSettings::reset();
    ui.dialogs->expectPrinterSetup(true);
    EXPECT_EQ(failure([&] { ReportOutput::print(*painting); }), PrintSystem::NotRunning);
    ui.finish();
}

} // namespace
