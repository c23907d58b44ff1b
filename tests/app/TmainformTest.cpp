/*
 * Exercises the main window on a temporary install root, with scripted dialogs in place of real
 * ones. A test lays down the loft files first, because the window connects to loft 0 while it is
 * being made, then calls makeMain() for a chosen screen size. Windows that the menu opens are
 * mostly plain forms registered under the expected name, and enableEntries() is called after they
 * exist so that their entries can be clicked. Expected dialogs are queued in the order they will
 * appear, before the action that opens them.
 */
#include "Tmainform.h"
#include "Application.h"
#include "BackupWindowFields.h"
#include "JetSchema.h"
#include "Paths.h"
#include "TAboutBox.h"
#include "TBorder.h"
#include "TOffice97Button.h"
#include "TPDJButton.h"
#include "TSelectLoft.h"
#include "TempRoot.h"
#include "UiSession.h"
#include <QEnterEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

namespace {

// The backup window as the main window sees it; the real one comes with backup and restore.
class StandInBackup : public TForm, public BackupWindowFields {};

// Holds the temporary root and the helpers that work the menu as a user would. The root starts
// without a loft, so a test that needs a connected window calls root.templateLoft() before
// makeMain().
class TmainformTest : public UiTest {
protected:
    // The screen is set before the form is created, since the window has its final size and scale
    // as soon as it is made.
    Tmainform* makeMain(int screenWidth = 640, int screenHeight = 480) {
        dialogs->setScreen(screenWidth, screenHeight);
        return app().CreateForm<Tmainform>("mainform");
    }
    // Sends the enter event straight to the widget, so it works without moving the pointer and on
    // a window that was never shown.
    static void hover(QWidget* w) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(w, &enter);
    }
    // Joins the names of the panels not hidden, so a result of "Panel2" also proves that the other
    // three are hidden. isHidden() is asked rather than isVisible(), which would be false for
    // every panel while the main window itself is not on the screen.
    static QString shownPanels(Tmainform* m) {
        QString s;
        for (TBorder* p : {m->Panel2, m->Panel3, m->Panel4, m->Panel5})
            if (!p->isHidden())
                s += p->objectName();
        return s;
    }
    // As the flyer does it: the group's panel is shown by hovering its button, then the entry is clicked.
    static void clickEntry(Tmainform* m, TOffice97Button* entry) {
        m->show();
        // An entry on Panel4 is reached through rButton3 and any other through rButton4, so this
        // helper serves entries on Panel4 and Panel5 only.
        hover(entry->parentWidget() == m->Panel4 ? m->rButton3 : m->rButton4);
        QTest::mouseMove(entry);
        QTest::mouseClick(entry, Qt::LeftButton);
    }
    // The template loft has no races table, so tests of the race entries add it through the
    // window's own connection, after makeMain().
    void makeRacesTable(Connection& db) {
        JetSchema::createTable(db, "races", "xkey autoincrement primary key, season text(4)");
    }

    TempRoot root;
};

TEST_F(TmainformTest, GroupRowAtScreenWidth1024) {
    root.templateLoft();
    Tmainform* m = makeMain(1024, 768);
    EXPECT_EQ(m->width(), 1024);
    const std::array<TPDJButton*, 5> row{m->rButton1, m->rButton2, m->rButton3, m->rButton4, m->rbutton5};
    const int widths[] = {142, 143, 142, 142, 143};
    // The same widths and positions as in the MainLayout test for 1024, here read from the real
    // buttons.
    const int lefts[] = {136, 288, 441, 593, 746};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(row[i]->width(), widths[i]) << row[i]->text().toStdString();
        EXPECT_EQ(row[i]->x(), lefts[i]) << row[i]->text().toStdString();
    }
    // The panels are centred in the window.
    EXPECT_EQ(m->Panel2->x() + m->Panel2->width() / 2, 512);
}

TEST_F(TmainformTest, ScalesByThePercentageOfItsScreen) {
    root.templateLoft();
    struct Case {
        int w, h, percent, buttonWidth;
    };
    // The Racing button is 89 wide at design size, its edges scaled one by one.
    for (const Case c :
         {Case{640, 480, 100, 89}, {800, 600, 125, 111}, {1024, 768, 160, 142}, {1280, 1024, 200, 178}}) {
        // The percentage follows the width: 1280 of 640 is 200, although 1024 of 480 would be 213.
        // The button widths are rounded from it, so 89 at 160 percent is 142.4 and becomes 142.
        Tmainform* m = makeMain(c.w, c.h);
        EXPECT_EQ(m->size(), QSize(c.w, c.h)) << c.w;
        EXPECT_EQ(m->pos(), QPoint(0, 0)) << c.w;
        EXPECT_EQ(m->rButton3->width(), c.buttonWidth) << c.w;
        EXPECT_EQ(m->Panel4->height(), 329 * c.percent / 100) << c.w;
        // Centres the button with its half rounded to even. Adding 1 before halving rounds up,
        // which is one too many when the width leaves 1 on division by 4: for 89 it gives 320 - 45
        // + 1 = 276. A width of 111 leaves 3 and needs no correction: 400 - 56 = 344.
        EXPECT_EQ(m->rButton3->x(),
                  (c.w + 1) / 2 - (c.buttonWidth + 1) / 2 + ((c.buttonWidth % 4 == 1) ? 1 : 0))
            << c.w;
        // Each screen size gets a main window of its own, so this one goes before the next is
        // made.
        app().FreeForm(m);
    }
}

TEST_F(TmainformTest, HoverAndClickShowTheGroupsPanel) {
    root.templateLoft();
    Tmainform* m = makeMain();
    EXPECT_EQ(shownPanels(m), "");
    hover(m->rButton1);
    EXPECT_EQ(shownPanels(m), "Panel2");
    hover(m->rButton2);
    EXPECT_EQ(shownPanels(m), "Panel3");
    hover(m->rButton3);
    EXPECT_EQ(shownPanels(m), "Panel4");
    // Exit has no panel, so pointing at it hides the one that was showing.
    hover(m->rbutton5);
    EXPECT_EQ(shownPanels(m), "");
    QTest::mouseClick(m->rButton4, Qt::LeftButton);
    EXPECT_EQ(shownPanels(m), "Panel5");
    QTest::mouseClick(m->rButton3, Qt::LeftButton);
    EXPECT_EQ(shownPanels(m), "Panel4");
    hover(m->rButton4);
    EXPECT_EQ(shownPanels(m), "Panel5");
}

// A group's picture is there, drawn at the window's scale, whenever its panel shows.
TEST_F(TmainformTest, EachGroupPanelShowsItsPicture) {
    root.templateLoft();
    Tmainform* m = makeMain(800, 600);
    m->FormShow();
    const std::pair<TPDJButton*, QLabel*> groups[] = {
        {m->rButton1, m->Image1}, {m->rButton2, m->Image2}, {m->rButton3, m->Image3}};
    for (const auto& [button, image] : groups) {
        hover(button);
        // The main window is not on the screen here, so the question is whether the picture would
        // be visible if it were.
        EXPECT_TRUE(image->isVisibleTo(m)) << image->objectName().toStdString();
        EXPECT_EQ(image->pixmap().size(), image->size()) << image->objectName().toStdString();
    }
}

TEST_F(TmainformTest, EntriesOfWindowsNotBuiltAreDisabled) {
    root.templateLoft();
    Tmainform* m = makeMain();
    // A plain form is enough, because the entry is enabled by the form's name and not by its
    // class.
    app().CreateForm<TForm>("ContactDBfrm");
    m->enableEntries();
    EXPECT_TRUE(m->Off97Button13->isEnabled());
    EXPECT_FALSE(m->Off97Button12->isEnabled()); // no LoftDetailsfrm here
    EXPECT_FALSE(m->rButton1->isEnabled());      // no bird register yet
    EXPECT_TRUE(m->Off97Button11->isEnabled());  // the version window is always there
    EXPECT_TRUE(m->rbutton5->isEnabled());
}

TEST_F(TmainformTest, MenuEntryShowsItsWindow) {
    root.templateLoft();
    Tmainform* m = makeMain();
    app().CreateForm<TForm>("ContactDBfrm");
    app().CreateForm<TForm>("LoftDetailsfrm");
    m->enableEntries();
    dialogs->expectForm("ContactDBfrm", mrOk).expectForm("LoftDetailsfrm", mrOk);
    clickEntry(m, m->Off97Button13);
    clickEntry(m, m->Off97Button12);
}

TEST_F(TmainformTest, RacingEntriesStoreCancelAndNeverCloseTheMainWindow) {
    root.templateLoft();
    Tmainform* m = makeMain();
    // These entries carry a result that normally ends a modal window. The click on Off97Button3
    // below checks that the main window does not take it as a request to close.
    for (TOffice97Button* b : {m->Off97Button5, m->Off97Button3, m->Off97Button4, m->Off97Button7})
        EXPECT_EQ(b->ModalResult(), mrCancel);
    EXPECT_EQ(m->Off97Button13->ModalResult(), mrNone);
    m->show();
    app().CreateForm<TForm>("RaceResults");
    m->enableEntries();
    dialogs->expectForm("RaceResults", mrOk);
    clickEntry(m, m->Off97Button3);
    EXPECT_TRUE(m->isVisible());
    EXPECT_FALSE(app().Terminated());
}

TEST_F(TmainformTest, RaceEntriesWithoutAnyRaceAsksFirst) {
    root.templateLoft();
    Tmainform* m = makeMain();
    makeRacesTable(m->database1);
    app().CreateForm<TForm>("Races");
    app().CreateForm<TForm>("AddRace");
    m->enableEntries();
    const QString question =
        "You have not created any races in this season yet. Do you want to create a race now?";

    // After No neither Races nor AddRace may open, so no form is queued.
    dialogs->expectMessage(question, MsgType::Confirmation, mbYesNo, mrNo);
    clickEntry(m, m->Off97Button5);
    // Comparing the whole list shows that the question came once, in exactly these words, with no
    // other message.
    EXPECT_EQ(dialogs->messages(), QStringList{question});

    // Yes: the races, then the entries, whether or not a race was made meanwhile.
    dialogs->expectMessage(question, mrYes).expectForm("Races", mrCancel).expectForm("AddRace", mrOk);
    clickEntry(m, m->Off97Button5);
}

TEST_F(TmainformTest, RaceEntriesWithARaceOfAnySeasonGoesStraightToTheEntries) {
    root.templateLoft();
    Tmainform* m = makeMain();
    makeRacesTable(m->database1);
    // The question speaks of this season, yet a single race from 1999 is enough to skip it.
    m->database1.ExecSQL("insert into races (season) values ('1999')");
    app().CreateForm<TForm>("AddRace");
    dialogs->expectForm("AddRace", mrOk);
    // Calling the handler directly does not depend on the entry being enabled, so enableEntries()
    // is not needed.
    m->Button10Click();
}

TEST_F(TmainformTest, RaceEntriesRunsItsCheckBeforeItsWindowsExist) {
    root.templateLoft();
    Tmainform* m = makeMain();
    makeRacesTable(m->database1);
    // Yes is answered with neither Races nor AddRace made, so the handler has nothing to open and
    // no form is queued after the question.
    dialogs->expectMessage("Do you want to create a race now?", mrYes);
    m->Off97Button5->Click();
}

TEST_F(TmainformTest, RaceEntriesInALoftWithoutRacesTableReportsTheError) {
    root.templateLoft();
    Tmainform* m = makeMain();
    // Without the table the check for races fails, and the error shown must name it. The
    // connection has to survive the failure.
    dialogs->expectMessage("races", MsgType::Error, mbOK, mrOk);
    m->Off97Button5->Click();
    EXPECT_TRUE(m->database1.Connected());
}

TEST_F(TmainformTest, ExitAnsweredNoLeavesEverythingAsItWas) {
    root.templateLoft();
    Tmainform* m = makeMain();
    // No ends the matter here, so the question about a backup is not queued.
    dialogs->expectMessage("Are you sure you want to exit?", MsgType::Confirmation, mbYesNo, mrNo);
    QTest::mouseClick(m->rbutton5, Qt::LeftButton);
    EXPECT_FALSE(app().Terminated());
    EXPECT_TRUE(m->database1.Connected());
}

TEST_F(TmainformTest, ExitWithoutBackupClosesTheConnectionAndEnds) {
    root.templateLoft();
    Tmainform* m = makeMain();
    app().CreateForm<StandInBackup>("Backupfrm");
    dialogs->expectMessage("Are you sure you want to exit?", mrYes)
        .expectMessage("Backup data before exiting?", MsgType::Warning, mbYesNo, mrNo);
    QTest::mouseClick(m->rbutton5, Qt::LeftButton);
    EXPECT_TRUE(app().Terminated());
    EXPECT_FALSE(m->database1.Connected());
}

TEST_F(TmainformTest, ExitWithBackupShowsTheBackupWindowFirst) {
    root.templateLoft();
    Tmainform* m = makeMain();
    auto* backup = app().CreateForm<StandInBackup>("Backupfrm");
    // Set beforehand so that the check inside the dialog proves that the exit path clears it
    // before showing the window.
    backup->StartupRecovery = true;
    dialogs->expectMessage("Are you sure you want to exit?", mrYes)
        .expectMessage("Backup data before exiting?", mrYes)
        .expectForm<StandInBackup>([](StandInBackup& b) { EXPECT_FALSE(b.StartupRecovery); }, mrOk);
    m->rbutton5Click();
    EXPECT_TRUE(app().Terminated());
    EXPECT_FALSE(m->database1.Connected());
}

TEST_F(TmainformTest, ClosingTheWindowEndsWithoutQuestions) {
    root.templateLoft();
    Tmainform* m = makeMain();
    m->show();
    m->close();
    EXPECT_TRUE(app().Terminated());
    // The list of everything shown is empty, so neither the exit question nor the backup question
    // appeared.
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(TmainformTest, BackupWithoutRestoreReturnsToTheSameLoft) {
    root.templateLoft();
    root.templateLoft("C:\\Halvik\\Corvane\\corvan2.mdb");
    Tmainform* m = makeMain();
    // Loft 2 rather than loft 0, so that coming back to the same loft can be told from falling
    // back to the first one.
    m->database1.Open(Paths::loftFile("2"));
    app().CreateForm<StandInBackup>("Backupfrm");
    // A value left from an earlier restore: BackupClick() must clear it before the window shows,
    // or it would lead to the loft selection.
    m->RestoreDone = true;
    dialogs->expectForm<StandInBackup>(
        [m](StandInBackup& b) {
            EXPECT_FALSE(b.StartupRecovery);
            // The loft is closed for as long as the backup window is up and opened again
            // afterwards.
            EXPECT_FALSE(m->database1.Connected());
            EXPECT_FALSE(m->RestoreDone);
        },
        mrOk);
    m->BackupClick();
    EXPECT_TRUE(m->database1.Connected());
    EXPECT_EQ(m->database1.fileName(), Paths::loftFile("2"));
}

TEST_F(TmainformTest, BackupWithRestoreShowsTheLoftSelection) {
    root.templateLoft();
    Tmainform* m = makeMain();
    app().CreateForm<StandInBackup>("Backupfrm");
    app().CreateForm<TForm>("SelectLoft");
    // The flag is set from inside the backup window, because a value set before BackupClick()
    // would be cleared.
    dialogs->expectForm<StandInBackup>([m](StandInBackup&) { m->RestoreDone = true; }, mrOk)
        .expectForm("SelectLoft", mrOk);
    m->BackupClick();
}

TEST_F(TmainformTest, LoftSelectionOpensByItselfOnceAndOnDemand) {
    root.templateLoft();
    Tmainform* m = makeMain();
    auto* select = app().CreateForm<TSelectLoft>("SelectLoft", m->database1);
    select->ShowLoftsOnActivate = true;
    // The flag is already down while the selection is showing, so the activation that follows its
    // closing cannot open it again.
    dialogs->expectForm<TSelectLoft>([](TSelectLoft& s) { EXPECT_FALSE(s.ShowLoftsOnActivate); }, mrOk);
    m->show();
    // The activation arrives through the event loop, so the selection opens here and not in
    // show().
    QApplication::processEvents();
    m->FormActivate(); // later activations (after each modal window) open nothing
    m->enableEntries();
    dialogs->expectForm("SelectLoft", mrOk);
    clickEntry(m, m->Off97Button14);
}

TEST_F(TmainformTest, VersionWindowShowsCloseInsteadOfProgress) {
    root.templateLoft();
    Tmainform* m = makeMain();
    // Counted before the click, so that the same number afterwards shows that the version window
    // was not kept.
    const int before = app().FormCount();
    dialogs->expectForm<TAboutBox>([](TAboutBox& a) {
        EXPECT_TRUE(a.ProgressBar1->isHidden());
        EXPECT_TRUE(a.ProgressBar2->isHidden());
        EXPECT_FALSE(a.Office97Button1->isHidden());
        a.Office97Button1->Click();
        EXPECT_EQ(a.ModalResult(), mrCancel);
    });
    clickEntry(m, m->Off97Button11);
    EXPECT_EQ(app().FormCount(), before); // freed after use
}

TEST_F(TmainformTest, MissingLoftZeroDoesNotStopTheWindow) {
    // No loft file was laid down, so the connection fails while the window is still made.
    Tmainform* m = makeMain();
    EXPECT_FALSE(m->database1.Connected());
    EXPECT_EQ(m->windowTitle(), "Corvane Loft V4.05 - Skyvane - ");
}

TEST_F(TmainformTest, DamagedLoftZeroDoesNotStopTheWindow) {
    // Without templateLoft() the install folder does not exist yet, and the file could not be
    // created.
    QDir().mkpath(root.host("c/halvik/corvane"));
    QFile f(root.host(Paths::loftFile("0")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    Tmainform* m = makeMain();
    EXPECT_NE(m, nullptr);
}

TEST_F(TmainformTest, OpenObjectHandsTheFileToTheShell) {
    root.templateLoft();
    Tmainform* m = makeMain();
    m->OpenObject("C:\\Halvik\\Corvane\\descend.rtf");
    // The shell gets the path as it is on the host, under the test root, and not the Windows path
    // passed in.
    EXPECT_EQ(shell->documents, QStringList{root.host("c/halvik/corvane/descend.rtf")});
}

} // namespace

namespace {

// The entries' captions break between words at every screen size, also in the bold hover font:
// "Racing Spreadsheet and Planner" keeps "Spreadsheet" whole at 640 x 480 and 800 x 600.
TEST_F(TmainformTest, EntryCaptionsBreakOnlyBetweenWords) {
    root.templateLoft();
    // The words of the lines (a line may begin with the blank at which the one before it ended).
    const auto words = [](const QStringList& lines) { return lines.join(' ').split(' ', Qt::SkipEmptyParts); };
    for (const QSize screen : {QSize(640, 480), QSize(800, 600), QSize(1024, 768)}) {
        SCOPED_TRACE(screen.width());
        Tmainform* m = makeMain(screen.width(), screen.height());
        m->show();
        for (TBorder* panel : {m->Panel4, m->Panel5}) {
            hover(panel == m->Panel4 ? m->rButton3 : m->rButton4);
            for (TOffice97Button* entry : panel->findChildren<TOffice97Button*>()) {
                SCOPED_TRACE(entry->Caption().toStdString());
                // The caption goes through the same splitting as the painted lines, so only the
                // words are compared. A word broken as "Spread" and "sheet" would count as two and
                // fail.
                const QStringList caption = words({entry->Caption()});
                // The face is painted before each reading of the lines, so that they belong to the
                // button's present state and font.
                entry->PaintFace();
                EXPECT_EQ(words(entry->CaptionLines()), caption) << entry->CaptionLines().join('|').toStdString();
                QTest::mouseMove(entry);
                // Without the hot state the second comparison would only repeat the first one in
                // the normal font.
                ASSERT_EQ(entry->ButtonState(), bsStateHot);
                entry->PaintFace();
                EXPECT_EQ(words(entry->CaptionLines()), caption) << "under the pointer";
                // Takes the pointer off the entry, so that the next one is first painted in its
                // normal state.
                QTest::mouseMove(m, QPoint(1, 1));
            }
        }
        m->hide();
        // Clears the forms, so that the next screen size begins with a new main window.
        app().clear();
    }
}

} // namespace
