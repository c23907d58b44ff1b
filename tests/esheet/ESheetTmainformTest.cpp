#include "ESheetTmainform.h"
#include "Application.h"
#include "EntrySheetLoft.h"
#include "FullDisk.h"
#include "Query.h"
#include "ReportOutput.h"
#include "ReportRecorder.h"
#include "TempRoot.h"
#include "UiSession.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QShowEvent>
#include <gtest/gtest.h>

namespace {

class ESheetTmainformTest : public UiTest {
protected:
    void SetUp() override {
        loft = root.host("C:\\Halvik\\Corvane\\corvan0.mdb");
        QDir().mkpath(QFileInfo(loft).absolutePath());
        EntrySheetLoft::create(loft);
        Connection c;
        c.Open(loft);
        race = EntrySheetLoft::addRace(c, "Penrith", "2007-03-05");
        EntrySheetLoft::addEntry(c, race, "NSW", "2006", "100", "C", "BLUE BAR");
        EntrySheetLoft::addEntry(c, race, "NSW", "2006", "101", "H", "RED CHEQUER");
        ReportOutput::setPrintHook([this](const ReportDocument& d) { jobs.push_back(d); });
    }
    void TearDown() override {
        ReportOutput::setPrintHook(nullptr);
        UiTest::TearDown();
    }

    TempRoot root;
    QString loft;
    int race = 0;
    std::vector<ReportDocument> jobs;
};

TEST_F(ESheetTmainformTest, WindowKeepsItsStoredSettings) {
    auto form = newForm<ESheet::Tmainform>(QStringList{});
    EXPECT_EQ(form->Caption(), "Corvane ESheet V1.07 - Halvik Solutions");
    EXPECT_EQ(form->size(), QSize(350, 232));
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(Qt::white));
    if (const QString out = qEnvironmentVariable("CORVANE_GRAB_DIR"); !out.isEmpty())
        form->grab().save(out + "/corvanes-window.png");
}

TEST_F(ESheetTmainformTest, JobRunsOncePerStartAndEndsTheProgram) {
    dialogs->expectPreview("Entry Sheet");
    auto form = newForm<ESheet::Tmainform>(QStringList{"", QString::number(race), "1", "0"});
    form->FormActivate();
    form->FormActivate(); // the window comes back to the front after printing: nothing more happens
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].title, "Entry Sheet - Penrith 05/03/2007");
    EXPECT_EQ(form->Cocks(), 1);
    EXPECT_EQ(form->Hens(), 1);
    EXPECT_EQ(form->ExitCode(), 0);
    EXPECT_TRUE(app().Terminated());
    EXPECT_FALSE(form->ADOQuery10.Active());
    EXPECT_FALSE(form->Query1.Active());
}

TEST_F(ESheetTmainformTest, JobRunsWhenShownThoughTheWindowIsNeverActivated) {
    dialogs->expectPreview("Entry Sheet");
    auto form = newForm<ESheet::Tmainform>(QStringList{"", QString::number(race), "0", "0"});
    QShowEvent shown; // on the screen, but the window manager keeps the focus elsewhere
    QCoreApplication::sendEvent(form.get(), &shown);
    QCoreApplication::processEvents();
    ASSERT_EQ(jobs.size(), 1u);
    form->FormActivate(); // a late activation runs nothing more
    EXPECT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(app().Terminated());
}

// The plain list is shown in the preview first, then printed: the same pages, one job.
TEST_F(ESheetTmainformTest, PlainListIsPreviewedThenPrinted) {
    std::vector<ReportDocument> previewed;
    dialogs->expectPreview("Entry Sheet", [&](const ReportDocument& d) {
        EXPECT_TRUE(jobs.empty()) << "the preview comes before the print";
        previewed.push_back(d);
    });
    auto form = newForm<ESheet::Tmainform>(QStringList{"", QString::number(race), "0", "0"});
    form->FormActivate();
    ASSERT_EQ(previewed.size(), 1u);
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(previewed[0].pageCount(), jobs[0].pageCount());
    EXPECT_EQ(ReportRecorder::record(previewed[0]).dump(), ReportRecorder::record(jobs[0]).dump());
    EXPECT_EQ(form->ExitCode(), 0);
}

// However the flyer leaves the preview, the plain list is printed once: by its Print button (then not
// again on closing), or on closing it, also after the Print button's set-up dialog was cancelled.
TEST_F(ESheetTmainformTest, PlainListIsPrintedOnceHoweverThePreviewIsLeft) {
    const struct {
        const char* way;
        std::function<void(ScriptedDialogs&)> script;
    } ways[] = {
        {"closed", [](ScriptedDialogs& d) { d.expectPreview("Entry Sheet"); }},
        {"printed from it",
         [](ScriptedDialogs& d) { d.expectPreviewPrinted("Entry Sheet").expectPrinterSetup(true); }},
        {"its printing cancelled",
         [](ScriptedDialogs& d) { d.expectPreviewPrinted("Entry Sheet").expectPrinterSetup(false); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        jobs.clear();
        w.script(*dialogs);
        auto form = newForm<ESheet::Tmainform>(QStringList{"", QString::number(race), "0", "0"});
        form->FormActivate();
        dialogs->verifyAllUsed();
        EXPECT_EQ(jobs.size(), 1u);
        EXPECT_EQ(form->ExitCode(), 0);
    }
}

// Each job reads as itself in a shared queue: the sheet's code, or the title its member writes, and
// the race; a race without its row gives the sheet alone.
TEST_F(ESheetTmainformTest, JobsAreNamedAfterTheSheetAndTheRace) {
    const struct {
        QString code;
        bool raceKnown;
        const char* name;
    } cases[] = {
        {"", true, "Entry Sheet - Penrith 05/03/2007"},
        {"STD", true, "Entry Sheet STD - Penrith 05/03/2007"},
        {"BEN", true, "ZIZADER HOMING PIGEON CLUB - Penrith 05/03/2007"},
        {"STD", false, "Entry Sheet STD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        jobs.clear();
        if (c.code.isEmpty())
            dialogs->expectPreview(c.name);
        const int key = c.raceKnown ? race : race + 100;
        auto form = newForm<ESheet::Tmainform>(QStringList{c.code, QString::number(key), "0", "0"});
        form->FormActivate();
        ASSERT_FALSE(jobs.empty());
        EXPECT_EQ(jobs[0].title, c.name);
    }
}

// raceorder takes what its columns hold: an entry's sex of four characters never stops the run.
TEST_F(ESheetTmainformTest, RingNumberOrderTakesWhatRaceorderHolds) {
    {
        Connection c;
        c.Open(loft);
        EntrySheetLoft::addEntry(c, race, "NSW", "2006", "102", "COCK", "BLUE BAR");
    }
    dialogs->expectPreview("Entry Sheet");
    auto form = newForm<ESheet::Tmainform>(QStringList{"", QString::number(race), "1", "0"});
    form->FormActivate();
    EXPECT_EQ(form->ExitCode(), 0);
    ASSERT_EQ(jobs.size(), 1u);
    Connection c;
    c.Open(loft);
    Query q(c);
    q.setSQL("select ringno || ' ' || sex from raceorder order by ringno");
    q.Open();
    QStringList rows;
    for (; !q.Eof(); q.Next())
        rows << q.Fields(0).AsString();
    EXPECT_EQ(rows, (QStringList{"100 C", "101 H", "102 CO"}));
}

// A print job the disk has no room for is an error: shown, exit code 1, no file left in the folder.
TEST_F(ESheetTmainformTest, AFullDiskIsShownAndEndsWithExitCodeOne) {
    ReportOutput::setPrintHook(nullptr);
    const QString folder = root.host("C:\\printed");
    qputenv("CORVANE_PRINT_TO", folder.toLocal8Bit());
    dialogs->expectPreview("Entry Sheet").expectMessage("No space left on device", MsgType::Error, mbOK, mrOk);
    {
        FullDisk full(0);
        auto form = newForm<ESheet::Tmainform>(QStringList{"", QString::number(race), "0", "0"});
        form->FormActivate();
        EXPECT_EQ(form->ExitCode(), 1);
        EXPECT_TRUE(app().Terminated());
    }
    qunsetenv("CORVANE_PRINT_TO");
    EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(ESheetTmainformTest, AnErrorIsShownOnceAndEndsTheProgramWithExitCodeOne) {
    dialogs->expectMessage("\"12x\"", MsgType::Error, mbOK, mrOk);
    auto form = newForm<ESheet::Tmainform>(QStringList{"", "12x", "1", "0"});
    form->FormActivate();
    form->FormActivate();
    EXPECT_EQ(form->ExitCode(), 1);
    EXPECT_TRUE(app().Terminated()) << "the program ends after the message, never waits on an empty window";
    EXPECT_FALSE(form->database1.Connected());
    EXPECT_TRUE(jobs.empty());
}

TEST_F(ESheetTmainformTest, NoWordsWarnEndWithExitCodeOneAndLeaveTheConnectionClosed) {
    dialogs->expectMessage("Insufficient parameters passed. Unable to print entry sheet.", MsgType::Warning,
                           mbOK, mrOk);
    auto form = newForm<ESheet::Tmainform>(QStringList{"   "});
    form->FormActivate();
    EXPECT_EQ(form->ExitCode(), 1);
    EXPECT_FALSE(form->database1.Connected());
    EXPECT_TRUE(app().Terminated());
}

// Both programs on one loft: the main program holds it past the busy timeout. The run shows the
// cause in the flyer's words, prints nothing and writes nothing; in ring-number order it wants to
// write raceorder, in entry order only to read, which fails only while the other one commits.
TEST_F(ESheetTmainformTest, LoftInUseByTheMainProgramSaysSoAndWritesNothing) {
    const QString busy = "The loft is in use by another program. Try again when it has finished.";
    const int previous = Connection::busyTimeout();
    Connection::setBusyTimeout(0); // past the timeout at once, without waiting in the test
    Connection mainProgram;
    mainProgram.Open(loft);
    const struct {
        const char* order;
        const char* lock;
    } cases[] = {{"1", "BEGIN IMMEDIATE"}, {"0", "BEGIN EXCLUSIVE"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        mainProgram.ExecScript(c.lock);
        mainProgram.ExecSQL("INSERT INTO raceorder (prefix, ringyear, ringno) VALUES ('MAIN', '2005', 1)");
        dialogs->expectMessage(busy, MsgType::Error, mbOK, mrOk);
        auto form = newForm<ESheet::Tmainform>(QStringList{"", QString::number(race), c.order, "0"});
        form->FormActivate();
        dialogs->verifyAllUsed();
        EXPECT_EQ(form->ExitCode(), 1);
        EXPECT_TRUE(jobs.empty());
        EXPECT_FALSE(form->database1.inTransaction());
        form.reset();
        mainProgram.ExecScript("ROLLBACK");
        Query q(mainProgram);
        q.setSQL("select count(*) as n from raceorder");
        q.Open();
        EXPECT_EQ(q.FieldByName("n").AsInteger(), 0);
    }
    Connection::setBusyTimeout(previous);
}

} // namespace
