#include "Application.h"
#include "UiSession.h"
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Records the order of creation across windows.
QStringList g_created;

class TMainWindow : public TForm {
    Q_OBJECT
public:
    void FormCreate() override { g_created << objectName(); }
    int exitClicks = 0;
};

class TSecond : public TForm {
    Q_OBJECT
public:
    void FormCreate() override {
        g_created << objectName();
        // Creation may reach the windows made before it.
        mainSeen = app().form<TMainWindow>() != nullptr;
    }
    bool mainSeen = false;
};

class TBroken : public TForm {
    Q_OBJECT
public:
    void FormCreate() override { throw CorvaneError("no such table: BIRDS"); }
};

class ApplicationTest : public UiTest {
protected:
    void SetUp() override { g_created.clear(); }
};

TEST_F(ApplicationTest, WindowsAreCreatedInOrderAndReachedByTypeOrName) {
    auto* main = app().CreateForm<TMainWindow>("mainform");
    auto* second = app().CreateForm<TSecond>("EditPigeon");
    EXPECT_EQ(g_created, (QStringList{"mainform", "EditPigeon"}));
    EXPECT_TRUE(second->mainSeen);
    EXPECT_EQ(app().MainForm(), main);
    EXPECT_EQ(app().form<TSecond>(), second);
    EXPECT_EQ(app().form("EditPigeon"), second);
    EXPECT_EQ(app().findForm("Pedigree"), nullptr);
    EXPECT_THROW(app().form("Pedigree"), CorvaneError);
    EXPECT_THROW(app().form<TBroken>(), CorvaneError);
}

TEST_F(ApplicationTest, AWindowMadeForEachUseIsFreedAfterIt) {
    app().CreateForm<TMainWindow>("mainform");
    auto* box = app().CreateForm<TSecond>("AboutBox");
    dialogs->expectForm("AboutBox", mrOk);
    box->ShowModal();
    app().FreeForm(box);
    EXPECT_EQ(app().findForm("AboutBox"), nullptr);
    EXPECT_EQ(app().FormCount(), 1);
}

TEST_F(ApplicationTest, ErrorWhileCreatingReachesTheCreatorAndFreesTheWindow) {
    app().CreateForm<TMainWindow>("mainform");
    EXPECT_THROW(app().CreateForm<TBroken>("Broken"), CorvaneError);
    EXPECT_EQ(app().findForm("Broken"), nullptr);
    EXPECT_EQ(app().FormCount(), 1);
}

// Runs the main loop with handler posted into it; returns the loop's exit code, or -1 when
// the loop did not end by itself (the guard against a hang fires only on a fault).
int runLoopWith(const std::function<void()>& handler) {
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    guard.start(10000);
    QMetaObject::invokeMethod(qApp, handler, Qt::QueuedConnection);
    return QCoreApplication::exec();
}

TEST_F(ApplicationTest, TerminateEndsTheLoopAfterTheHandlerAndItsMessageBoxes) {
    dialogs->expectMessage("Backup data before exiting?", MsgType::Warning, mbYesNo, mrNo)
        .expectMessage("Goodbye", mrOk);
    bool handlerFinished = false;
    const int rc = runLoopWith([&] {
        app().Terminate();
        EXPECT_TRUE(app().Terminated());
        Dialogs::instance().messageDlg("Backup data before exiting?", MsgType::Warning, mbYesNo);
        Dialogs::instance().messageDlg("Goodbye", MsgType::Information, mbOK);
        handlerFinished = true;
    });
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(handlerFinished);
}

// The end waits for a modal window the handler opens after Terminate, even one running a real
// nested loop that takes the posted quit.
TEST_F(ApplicationTest, TerminateWaitsForAModalRunToEnd) {
    TForm::setModalHook({});
    TForm modal;
    bool modalEndedByUser = false;
    const int rc = runLoopWith([&] {
        app().Terminate();
        QMetaObject::invokeMethod(
            &modal,
            [&] {
                // The quit posted by Terminate has been taken by this loop by now.
                QMetaObject::invokeMethod(
                    &modal,
                    [&] {
                        modalEndedByUser = true;
                        modal.setModalResult(mrOk);
                    },
                    Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
        EXPECT_EQ(modal.ShowModal(), mrOk);
    });
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(modalEndedByUser);
}

TEST_F(ApplicationTest, ClosingTheMainWindowEndsTheProgram) {
    auto* main = app().CreateForm<TMainWindow>("mainform");
    auto* second = app().CreateForm<TSecond>("EditPigeon");
    second->show();
    second->Close();
    EXPECT_FALSE(app().Terminated()) << "another window only hides";
    main->show();
    const int rc = runLoopWith([&] { main->close(); });
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(app().Terminated());
}

// The loft selection opens from the main window's first activation, once the loop runs.
class TActivatedMain : public TForm {
    Q_OBJECT
public:
    void FormActivate() override {
        if (++activations == 1)
            app().Terminate();
    }
    int activations = 0;
};

TEST_F(ApplicationTest, RunShowsTheMainWindowAndFreesEveryWindowAtTheEnd) {
    auto* main = app().CreateForm<TActivatedMain>("mainform");
    QPointer<TForm> watch = main;
    app().CreateForm<TForm>("EditPigeon");
    EXPECT_EQ(app().Run(), 0);
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(app().FormCount(), 0);
}

TEST_F(ApplicationTest, ClearForgetsTerminate) {
    app().Terminate();
    app().clear();
    EXPECT_FALSE(app().Terminated());
    // A quit still posted from before finds nothing to end.
    EXPECT_EQ(runLoopWith([] { QCoreApplication::exit(7); }), 7);
}

} // namespace

#include "ApplicationTest.moc"
