#include "Startup.h"
#include "Application.h"
#include "Connection.h"
#include "LoftCopies.h"
#include "Paths.h"
#include "Query.h"
#include "TAboutBox.h"
#include "TCataloguefrm.h"
#include "TEnterProgeny.h"
#include "TOffice97Button.h"
#include "TPDJButton.h"
#include "TSelectLoft.h"
#include "TempRoot.h"
#include "Tmainform.h"
#include "UiSession.h"
#include "WindowOrder.h"
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <QWindow>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class StartupTest : public UiTest {
protected:
    void installLofts() {
        for (int n = 0; n < 4; ++n)
            root.templateLoft(Paths::loftFile(QString::number(n)));
    }
    TempRoot root;
};

TEST(WindowOrder, FiftyNineWindowsWithTheSplashAfterTheFourth) {
    const auto& rows = WindowOrder::rows();
    ASSERT_EQ(rows.size(), 60u);
    EXPECT_TRUE(rows[4].splash);
    EXPECT_STREQ(rows[0].formVariable, "mainform");
    EXPECT_STREQ(rows[3].formVariable, "FeedCalc");
    EXPECT_STREQ(rows[53].formVariable, "filter");
    EXPECT_STREQ(rows[54].formVariable, "SelectLoft");
    EXPECT_STREQ(rows.back().formVariable, "birdlist");
    int steps = 0;
    for (const auto& r : rows)
        steps += r.progressSteps;
    EXPECT_EQ(steps, 52); // two more than the bar holds
}

// A restore killed after its new loft 0 went in is rolled back before any window opens a loft.
TEST_F(StartupTest, FilesAreSettledBeforeAnyWindow) {
    installLofts();
    const QString install = Paths::installFolder();
    root.templateLoft(install + "testbup\\corvan0.mdb");
    QFile own(root.host(Paths::loftFile("0")));
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    const QByteArray before = own.readAll();
    own.close();
    {
        Connection c;
        c.Open(install + "testbup\\corvan0.mdb");
        c.ExecSQL("update params set NAME = 'from the archive'");
    }
    fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        SafetyCopies::setStepHook([](const QString& step) {
            if (step == "copied corvan0.mdb")
                _exit(0); // killed
        });
        SafetyCopies s(install);
        s.putIn({"corvan0.mdb"}, install + "testbup\\");
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // The flyer is told how the stopped restore was settled.
    dialogs->expectMessage("A restore was stopped before it had finished, so it has been undone: corvan0.mdb is "
                           "as before the restore.",
                           MsgType::Warning, mbOK, mrOk);
    Startup::prepareFiles();
    dialogs->verifyAllUsed();
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), before);
    EXPECT_FALSE(QFile::exists(root.host(install + SafetyCopies::journalName())));
}

TEST_F(StartupTest, CreatesTheBuiltWindowsBehindTheSplash) {
    installLofts();
    QStringList made;
    QList<int> progress;
    bool splashShown = false;
    Startup::createWindows([&](const WindowOrder::Row& row, TAboutBox* splash) {
        if (row.make)
            made << row.formVariable;
        if (splash) {
            splashShown = splashShown || splash->isVisible();
            progress << splash->ProgressBar1->value();
        }
    });
    // Every built window of the order table, in its order; the start-up windows among them.
    QStringList built;
    for (const auto& row : WindowOrder::rows())
        if (row.make)
            built << row.formVariable;
    EXPECT_EQ(made, built);
    for (const char* name :
         {"mainform", "AboutBox", "Login", "LoftDetailsfrm", "ContactDBfrm", "Backupfrm", "SelectLoft"})
        EXPECT_TRUE(made.contains(name)) << name;
    EXPECT_TRUE(splashShown);
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.first(), 0);
    // Full before the last windows are made, and full it stays.
    const int full = int(progress.indexOf(50));
    ASSERT_GE(full, 0);
    EXPECT_LT(full, progress.size() - 2);
    for (int i = full; i < progress.size(); ++i)
        EXPECT_EQ(progress[i], 50);

    EXPECT_EQ(app().findForm("AboutBox"), nullptr); // the splash is freed
    EXPECT_TRUE(app().form<TSelectLoft>()->ShowLoftsOnActivate);
    EXPECT_EQ(app().MainForm(), app().findForm("mainform"));
    EXPECT_TRUE(mainform()->database1.Connected()); // loft 0, as the main window is made
}

// The splash is on the screen and painted before the next window is made: the windows are made
// without a message loop, so nothing would paint it later.
TEST_F(StartupTest, TheSplashIsPaintedBeforeTheRemainingWindowsAreMade) {
    installLofts();
    // Paints of the about box and its controls.
    struct PaintCount : QObject {
        QWidget* box = nullptr;
        int paints = 0;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint && box && o->isWidgetType() &&
                (o == box || box->isAncestorOf(static_cast<QWidget*>(o))))
                ++paints;
            return false;
        }
    } counter;
    qApp->installEventFilter(&counter);
    bool checked = false;
    bool splashRow = false;
    Startup::createWindows([&](const WindowOrder::Row& row, TAboutBox* splash) {
        if (row.formVariable && QLatin1String(row.formVariable) == QLatin1String("AboutBox"))
            counter.box = app().findForm("AboutBox");
        if (row.splash) {
            splashRow = true;
            return;
        }
        if (!splashRow || checked)
            return;
        checked = true; // the first window made after the splash was shown
        ASSERT_TRUE(splash->windowHandle());
        EXPECT_TRUE(splash->windowHandle()->isExposed());
        EXPECT_GT(counter.paints, 0);
    });
    qApp->removeEventFilter(&counter);
    EXPECT_TRUE(checked);
}

TEST_F(StartupTest, ADamagedLoftZeroIsRepairedByTheLoftSelection) {
    installLofts();
    const QString loft0 = root.host(Paths::loftFile("0"));
    {
        Connection c; // the flyer's birds: an empty copy would not count as a recovery
        c.Open(Paths::loftFile("0"));
        c.ExecSQL("insert into BIRDS (prefix, ringyear, number) values ('GB', '24', '1')");
    }
    QDir().mkpath(root.host("c/halvik/corvane/backup"));
    QFile::copy(loft0, root.host("C:\\Halvik\\Corvane\\backup\\corvan0.mdb"));
    const QDateTime written = QFileInfo(loft0).lastModified(); // a fault of the disk: the date stays
    QFile f(loft0);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(2048, '\x7f'));
    f.flush();
    f.setFileTime(written, QFileDevice::FileModificationTime);
    f.close();

    Startup::createWindows(); // does not stop at the damaged file
    auto* main = app().form<Tmainform>();

    dialogs
        ->expectForm<TSelectLoft>([](TSelectLoft& s) { EXPECT_EQ(s.PDJButton1->text(), "Loft 1"); }, mrCancel)
        .expectMessage("Unable to connect to database 0Attempting automatic recovery", mrOk)
        .expectMessage("Automatic recovery of database0 has been successful.", mrOk);
    main->FormActivate();
    main->FormActivate(); // once only
}

// A window made at start takes its style, and its controls their windows, when it is first shown.
TEST_F(StartupTest, AWindowShownAfterTheStartHasItsControlsCreated) {
    installLofts();
    Startup::createWindows();
    QApplication::processEvents();
    TForm* matings = app().form("EnterMatings");
    matings->show();
    const auto buttons = matings->findChildren<TOffice97Button*>();
    ASSERT_FALSE(buttons.isEmpty());
    for (const TOffice97Button* b : buttons)
        if (!b->hasFocus())
            EXPECT_EQ(b->HideFocusMark(), !b->Default()) << b->objectName().toStdString();
    matings->hide();
}

TEST_F(StartupTest, FromStartToAnOpenLoft) {
    installLofts();
    Startup::createWindows();
    auto* main = app().form<Tmainform>();
    dialogs->expectForm<TSelectLoft>([this](TSelectLoft& s) {
        EXPECT_EQ(s.PDJButton4->text(), "Loft 4");
        dialogs->expectPlainMessage("Your data is about to be converted");
        QTest::mouseClick(s.PDJButton4, Qt::LeftButton);
    });
    main->show();
    QApplication::processEvents(); // the first activation opens the loft selection
    EXPECT_EQ(main->CurrentLoft, "3");
    EXPECT_EQ(main->windowTitle(), "Corvane Loft V4.05 - Halvik Solutions - Lofts of  ");
    EXPECT_TRUE(main->Off97Button12->isEnabled());   // Loft Details
    EXPECT_TRUE(main->Off97Button13->isEnabled());   // Contacts Database
    EXPECT_TRUE(main->Office97Button1->isEnabled()); // Feed Calculator
    EXPECT_TRUE(main->Off97Button10->isEnabled());   // Backup and Restore
    EXPECT_TRUE(main->Off97Button9->isEnabled());    // Sale Catalogue Generator
    dialogs->expectForm<TCataloguefrm>([](TCataloguefrm& f) { f.PDJButton1->click(); });
    main->CatalogueClick();
}

TEST_F(StartupTest, BreedingOpensTheProgenyFormOnTheOpenLoft) {
    installLofts();
    Startup::createWindows();
    auto* main = app().form<Tmainform>();
    dialogs->expectForm<TSelectLoft>([this](TSelectLoft& s) {
        dialogs->expectPlainMessage("Your data is about to be converted");
        QTest::mouseClick(s.PDJButton1, Qt::LeftButton);
    });
    main->show();
    QApplication::processEvents();
    ASSERT_TRUE(main->rButton2->isEnabled());
    dialogs->expectForm<TEnterProgeny>([](TEnterProgeny& f) {
        EXPECT_EQ(f.season->text().size(), 4);
        EXPECT_TRUE(f.ADOQuery2->Active());
        EXPECT_EQ(f.ADOQuery2->RecordCount(), 0);
        f.OKButtonClick();
    });
    QTest::mouseClick(main->rButton2, Qt::LeftButton);
}

} // namespace
