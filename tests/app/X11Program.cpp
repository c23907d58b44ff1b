/*
 * Prepares a program with real windows for a test, lends its main window to the caller's steps and
 * clears the application once they return; the modal variant nests that same setup around a modal
 * run.
 */
#include "X11Program.h"
#include "Application.h"
#include "Connection.h"
#include "Paths.h"
#include "StartedWindows.h"
#include "TAboutBox.h"
#include "TempRoot.h"
#include "UiSession.h"
#include "XSession.h"
#include <QWindow>

void onXServer(const std::function<void(TForm& main, UiSession& ui)>& steps) {
    UiSession ui;
    TForm::setModalHook({});
    Dialogs::install(nullptr);
    TempRoot root;
    makeWindowsOverFourLofts(root, [&] {
        Connection c;
        c.Open(root.host(Paths::loftFile(QStringLiteral("0"))));
        c.ExecSQL("insert into birds (prefix, ringyear, number, color, sex, status) "
                  "values ('NSW', '2024', '123', 'BB', 'C', '1')");
    });
    TForm* main = app().MainForm();
    main->show();
    // The handle is null until the native window exists, so it is tested first. A failed assertion
    // returns from here, so steps never meet an unexposed window.
    ASSERT_TRUE(
        XSession::pollUntil([&] { return main->windowHandle() && main->windowHandle()->isExposed(); }));
    steps(*main, ui);
    app().clear();
}

void inModalRun(const char* window,
                const std::function<void(TForm& main, TForm& modal, UiSession& ui)>& steps) {
    onXServer([&](TForm& main, UiSession& ui) {
        TForm* modal = app().form(QString::fromLatin1(window));
        XSession::duringModalRun(*modal, [&] { steps(main, *modal, ui); });
    });
}
