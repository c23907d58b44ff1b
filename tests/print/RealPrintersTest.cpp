// Printing through a real print system: a scheduler of the test's own with queues on drivers with and
// without margins and custom sizes; what the program spools and what the drivers make of it are
// compared word by word with the PDF folder's page.
#include "Connection.h"
#include "EntrySheetLoft.h"
#include "CupsScheduler.h"
#include "EntrySheetLayouts.h"
#include "LoftTemplate.h"
#include "PdfWords.h"
#include "PedigreeLayouts.h"
#include "PrinterSettings.h"
#include "PrintSystem.h"
#include "Query.h"
#include "QtDialogs.h"
#include "Report.h"
#include "ReportFormBuilder.h"
#include "ReportLabel.h"
#include "ReportOutput.h"
#include "TBirdRpt.h"
#include "TbirdrptRing.h"
#include "CorvaneError.h"
#include "UiSession.h"
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString GenericPpd = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";
const QString ColourLaserPpd = "/usr/share/ppd/cupsfilters/Fuji_Xerox-DocuPrint_CM305_df-PDF.ppd";

// The first page's size in millimetres, as pdfinfo reads it.
QSizeF pageSizeMm(const QString& pdf) {
    QProcess p;
    p.start("pdfinfo", {"-f", "1", "-l", "1", pdf});
    p.waitForFinished(30000);
    const auto m = QRegularExpression(R"(Page\s+1 size:\s+([\d.]+) x ([\d.]+) pts)")
                       .match(QString::fromUtf8(p.readAllStandardOutput()));
    if (!m.hasMatch())
        return {};
    return QSizeF(m.captured(1).toDouble() * 25.4 / 72, m.captured(2).toDouble() * 25.4 / 72);
}

// The first page's turn as pdfinfo reads it (0, 90, 180, 270).
int pageRotation(const QString& pdf) {
    QProcess p;
    p.start("pdfinfo", {pdf});
    p.waitForFinished(30000);
    const auto m = QRegularExpression(R"(Page rot:\s+(\d+))").match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Every word of expected at its place on its page (within 0.2 mm) in actual, and no other word. A
// driver that puts a landscape page on upright paper and turns the sheet (/Rotate 270) keeps the
// words in the upright paper's measures; they are turned back before they are compared.
void expectSameWords(const QString& expected, const QString& actual) {
    const auto a = PdfWords::read(expected);
    auto b = PdfWords::read(actual);
    ASSERT_FALSE(a.empty()) << expected.toStdString();
    ASSERT_EQ(a.size(), b.size()) << PdfWords::raw(actual).left(3000).toStdString();
    if (pageRotation(actual) == 270) {
        const double height = std::max(pageSizeMm(actual).width(), pageSizeMm(actual).height());
        for (PdfWord& w : b)
            w = PdfWord{w.text, height - w.yMaxMm, w.xMinMm, height - w.yMinMm, w.xMaxMm, w.page};
    }
    std::vector<bool> used(b.size());
    int missing = 0;
    for (const PdfWord& w : a) {
        bool found = false;
        for (size_t i = 0; i < b.size() && !found; ++i) {
            const PdfWord& v = b[i];
            found = !used[i] && v.text == w.text && v.page == w.page && std::abs(v.xMinMm - w.xMinMm) <= 0.2 &&
                    std::abs(v.yMinMm - w.yMinMm) <= 0.2 && std::abs(v.xMaxMm - w.xMaxMm) <= 0.2 &&
                    std::abs(v.yMaxMm - w.yMaxMm) <= 0.2;
            if (found)
                used[i] = true;
        }
        if (!found && ++missing <= 5)
            ADD_FAILURE() << "\"" << w.text.toStdString() << "\" at " << w.xMinMm << ", " << w.yMinMm
                          << " mm on page " << w.page + 1 << " is not in its place in " << actual.toStdString();
    }
    EXPECT_EQ(missing, 0);
}

QStringList sortedTexts(const QString& pdf) {
    QStringList out;
    for (const PdfWord& w : PdfWords::read(pdf))
        out << w.text;
    out.sort();
    return out;
}

// One scheduler for the suite: starting it is the slow part.
class RealPrinters : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        cups = new CupsScheduler;
        if (!cups->ok())
            return;
        const bool made = cups->addQueue("Plain", cups->writePpd("Plain", 0, 0, 0, 0)) &&
                          cups->addQueue("Margins", cups->writePpd("Margins", 18, 24, 10, 30)) &&
                          (!QFileInfo::exists(ColourLaserPpd) || cups->addQueue("ColourLaser", ColourLaserPpd)) &&
                          (!QFileInfo::exists(GenericPpd) || cups->addQueue("Generic", GenericPpd)) &&
                          cups->addQueue("Refusing", cups->writePpd("Refusing", 0, 0, 0, 0)) &&
                          cups->reject("Refusing") && cups->setDefault("Plain");
        if (!made)
            failed = cups->why();
    }
    static void TearDownTestSuite() {
        delete cups;
        cups = nullptr;
    }

    void SetUp() override {
        if (!cups->ok())
            GTEST_SKIP() << "No print system for this test: " << cups->why().toStdString();
        ASSERT_TRUE(failed.isEmpty()) << failed.toStdString();
        CupsScheduler::pointAt(cups->socket());
        PrinterSettings::reset();
        qunsetenv("CORVANE_PRINT_TO");
    }
    void TearDown() override {
        qunsetenv("CORVANE_PRINT_TO");
        ui.finish();
    }

    // The report as the PDF folder prints it.
    QString folderPage(const Report& report) {
        const QString folder = tmp.filePath(QStringLiteral("folder-%1").arg(++folders));
        qputenv("CORVANE_PRINT_TO", folder.toLocal8Bit());
        ReportOutput::printDirect(report);
        qunsetenv("CORVANE_PRINT_TO");
        return folder + "/0001.pdf";
    }

    // Prints the report on queue through its set-up dialog; the job the queue got.
    CupsScheduler::Job printOn(const Report& report, const QString& queue,
                               std::function<void(PrinterChoice&)> choose = {}) {
        const size_t before = cups->jobs(queue).size();
        ui.dialogs->expectPrinterChoice([&](PrinterChoice& c) {
            c.printer = queue;
            if (choose)
                choose(c);
        });
        EXPECT_TRUE(ReportOutput::print(report));
        const auto after = cups->jobs(queue);
        if (after.size() != before + 1) {
            ADD_FAILURE() << "the queue " << queue.toStdString() << " got no job";
            return {};
        }
        return after.back();
    }

    static std::unique_ptr<Report> sheet(const char* layoutClass) {
        const EntrySheetLayout l = EntrySheetLayouts::find(layoutClass)();
        auto r = ReportFormBuilder::build(l.form);
        for (const QString& n : l.cells.allNames())
            r->control<ReportLabel>(n).caption = "BLUE CHEQUER PIED";
        r->title = "Entry Sheet";
        return r;
    }

    // A pedigree painting with every empty label filled with a long ring text.
    static std::unique_ptr<Report> painting() {
        auto r = ReportFormBuilder::build(TPrintPed5GenNew::table());
        for (const auto& band : r->bands())
            for (const auto& c : band->controls())
                if (auto* l = dynamic_cast<ReportLabel*>(c.get()); l && l->caption.isEmpty())
                    l->caption = "NL-2019-1234567";
        return r;
    }

    // Opens db on a loft of the entry-sheet layout (birds with breeders).
    void makeLoft() {
        EntrySheetLoft::create(tmp.filePath("corvan0.mdb"));
        db.Open(tmp.filePath("corvan0.mdb"));
    }
    // The list report's rows: every bird.
    static void openAll(BirdReportForm& report) {
        report.ADOQuery1->setSQL("select * from birds order by prefix, ringyear, number");
        report.ADOQuery1->Open();
    }

    static inline CupsScheduler* cups = nullptr;
    static inline QString failed;
    UiSession ui;
    QTemporaryDir tmp;
    Connection db;
    int folders = 0;
};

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
            // What the program spooled is the PDF folder's page.
            EXPECT_EQ(pageSizeMm(job.document), size);
            expectSameWords(reference, job.document);
            // What the driver made of it: every word on the page, at its place where the paper
            // stands as the form's does (a driver may turn a landscape page onto upright paper).
            const QString out = cups->outputOf(queue);
            const QSizeF printed = pageSizeMm(out);
            EXPECT_NEAR(printed.width(), size.width(), 0.2);
            EXPECT_NEAR(printed.height(), size.height(), 0.2);
            EXPECT_EQ(sortedTexts(out), sortedTexts(reference));
            expectSameWords(reference, out);
        }
    }
}

// What the message of a failed print says; empty when it printed.
QString failure(const std::function<void()>& print) {
    try {
        print();
    } catch (const CorvaneError& e) {
        return e.message();
    }
    return {};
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
    const QString install = tmp.filePath("root/c/halvik/corvane");
    ASSERT_TRUE(QDir().mkpath(install));
    EntrySheetLoft::create(install + "/corvan0.mdb");
    int race = 0;
    {
        Connection c;
        c.Open(install + "/corvan0.mdb");
        EntrySheetLoft::setFlyer(c, "J Smith", "Sky Loft", "12 High St", "Townsville", "Townsville RPC");
        race = EntrySheetLoft::addRace(c, "Penrith", "2007-03-05");
        for (int i = 1; i <= 30; ++i) // two pages of 25 rows
            EntrySheetLoft::addEntry(c, race, "NSW", "2006", QString::number(100 + i), "C", "BLUE BAR");
    }
    auto run = [&](const QString& defaultQueue) {
        EXPECT_TRUE(cups->setDefault(defaultQueue)) << cups->why().toStdString();
        const QString log = tmp.filePath("dialogs.log");
        QFile::remove(log);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("CORVANE_ROOT", tmp.filePath("root"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("CORVANE_DIALOGS_LOG", log);
        env.insert("CUPS_SERVER", cups->socket());
        env.remove("CORVANE_PRINT_TO");
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(CORVANE_BINARY_DIR "/esheet/CORVANES"), {"STD", QString::number(race), "0", "0"});
        EXPECT_TRUE(p.waitForFinished(60000));
        QFile f(log);
        f.open(QIODevice::ReadOnly);
        return std::make_pair(p.exitCode(), QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts));
    };
    const auto [refusedCode, refusedLog] = run("Refusing");
    EXPECT_EQ(refusedCode, 1);
    ASSERT_EQ(refusedLog.size(), 1) << refusedLog.join('\n').toStdString();
    EXPECT_TRUE(refusedLog[0].startsWith("Error: \"Entry Sheet\" was not printed: the printer Refusing did not take"))
        << refusedLog[0].toStdString();

    const size_t before = cups->jobs("Plain").size();
    const auto [code, log] = run("Plain");
    EXPECT_EQ(code, 0) << log.join('\n').toStdString();
    EXPECT_EQ(cups->jobs("Plain").size(), before + 2) << "one job per page";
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
