/*
 * Checks how the spreadsheet window starts the separate race entry sheet program.
 * PrintRaceEntrySheet1Click asks for a race in TSelRace, then passes the sheet code, race key,
 * order and loft as four arguments. The shell recorder notes each start and nothing real is run.
 * The outcome depends on three things the tests vary: how the race dialog ends, whether the
 * program file exists, and whether the start succeeds.
 */
#include "Application.h"
#include "Connection.h"
#include "EntrySheetLoft.h"
#include "FileOps.h"
#include "Paths.h"
#include "Query.h"
#include "ShellRecorder.h"
#include "TMainFormBase.h"
#include "TSSheet.h"
#include "TSelRace.h"
#include "TempRoot.h"
#include "UiSession.h"
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// Two races of season 2007 (keys 57 and 58), sheet STD, order 0, loft 2.
class EntrySheetLaunchTest : public UiTest {
protected:
    void SetUp() override {
        const QString loft = root.host("C:\\Halvik\\Corvane\\corvan2.mdb");
        QDir().mkpath(QFileInfo(loft).absolutePath());
        EntrySheetLoft::create(loft);
        db.Open(loft);
        db.ExecSQL("INSERT INTO races (xkey, racepoint, racedate, season) VALUES "
                   "(57, 'Sydney', '2007-03-02', '2007'), (58, 'Wagga', '2007-05-05', '2007')");
        // These two settings become the first and third arguments; the loft set below becomes the
        // fourth.
        db.ExecSQL("UPDATE params SET esheet='STD', esheetorder='0'");
        main = app().CreateForm<TMainFormBase>("mainform");
        main->CurrentLoft = "2";
        sheet = app().CreateForm<TSSheet>("SSheet", db);
        app().CreateForm<TSelRace>("SelRace", db);
        sheet->Edit1->setText("2007");
        installProgram();
    }
    // A file with any content is enough, since the program is looked for on disk but never run.
    // MissingProgramIsReported removes it again.
    void installProgram() {
        const QString exe = Paths::host(TSSheet::EntrySheetProgram);
        QDir().mkpath(QFileInfo(exe).absolutePath());
        QFile f(exe);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("program");
    }

    // Members are destroyed in reverse order, so the connection goes before the folder that holds
    // its database file.
    TempRoot root;
    Connection db;
    TMainFormBase* main = nullptr;
    TSSheet* sheet = nullptr;
};

TEST_F(EntrySheetLaunchTest, StartsTheProgramWithFourArguments) {
    struct Case {
        const char* name;
        QString esheet;
        int result; // how the dialog ends: Continue, the close box
        QStringList arguments;
    } cases[] = {
        {"Continue", "STD", mrOk, {"STD", "57", "0", "2"}},
        {"close box counts as Continue", "STD", mrCancel, {"STD", "57", "0", "2"}},
        {"empty sheet code stays an argument", "", mrOk, {"", "57", "0", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty code is stored as NULL. It must still be passed as an empty argument, or the
        // race key would slip into first place.
        db.ExecSQL("UPDATE params SET esheet=?", {c.esheet.isEmpty() ? QVariant() : QVariant(c.esheet)});
        // The recorder keeps the starts of earlier cases, and the check below expects exactly one.
        shell->programs.clear();
        dialogs->expectForm<TSelRace>(
            [](TSelRace& d) {
                EXPECT_EQ(d.ADOQuery1->RecordCount(), 2);
                d.ADOQuery1->First();
                // Saves a picture of the dialog when this variable names a folder; the checks do
                // not depend on it.
                if (qEnvironmentVariableIsSet("CORVANE_GRAB"))
                    d.grab().save(qEnvironmentVariable("CORVANE_GRAB") + "/selrace.png");
            },
            c.result);
        sheet->PrintRaceEntrySheet1Click();
        ASSERT_EQ(shell->programs.size(), 1u);
        EXPECT_EQ(shell->programs[0].program, Paths::host(TSSheet::EntrySheetProgram));
        EXPECT_EQ(shell->programs[0].arguments, c.arguments);
        EXPECT_FALSE(sheet->SelRaceCancelled);
    }
}

TEST_F(EntrySheetLaunchTest, CancelOrNoRaceStartsNothing) {
    // The dialog's own cancel button sets SelRaceCancelled, and that flag stops the start. The
    // close box leaves it unset and so still goes ahead.
    dialogs->expectForm<TSelRace>([](TSelRace& d) { d.PDJButton21Click(); });
    sheet->PrintRaceEntrySheet1Click();
    EXPECT_TRUE(sheet->SelRaceCancelled);

    sheet->Edit1->setText("2008");
    dialogs->expectForm<TSelRace>([](TSelRace& d) { EXPECT_TRUE(d.ADOQuery1->Eof()); }, mrOk);
    sheet->PrintRaceEntrySheet1Click();
    // The flag was true after the first part, so this also shows that a new attempt resets it.
    EXPECT_FALSE(sheet->SelRaceCancelled);
    EXPECT_TRUE(shell->programs.empty());
}

TEST_F(EntrySheetLaunchTest, MissingProgramIsReported) {
    QFile::remove(Paths::host(TSSheet::EntrySheetProgram));
    dialogs->expectForm<TSelRace>({}, mrOk).expectMessage(
        "\r\nYou must install the Corvane Loft Race Entry Sheet Package to use this function.",
        MsgType::Warning, mbOK, mrOk);
    sheet->PrintRaceEntrySheet1Click();
    EXPECT_TRUE(shell->programs.empty());
}

TEST_F(EntrySheetLaunchTest, ProgramThatDoesNotStartIsReported) {
    shell->programsStart = false;
    dialogs->expectForm<TSelRace>({}, mrOk).expectMessage("could not be started", MsgType::Warning, mbOK,
                                                          mrOk);
    sheet->PrintRaceEntrySheet1Click();
    // The attempt is recorded even though it fails, which tells this case from the missing file,
    // where no start is tried.
    EXPECT_EQ(shell->programs.size(), 1u);
}

TEST_F(EntrySheetLaunchTest, SeasonIsBoundNotPasted) {
    // Pasted between double quotes, this text would make the condition true and list both races.
    // As a bound value it is a season that no race has.
    sheet->Edit1->setText("2007\" or \"1\"=\"1");
    dialogs->expectForm<TSelRace>([](TSelRace& d) { EXPECT_TRUE(d.ADOQuery1->Eof()); }, mrOk);
    sheet->PrintRaceEntrySheet1Click();
    EXPECT_TRUE(shell->programs.empty());
}

} // namespace
