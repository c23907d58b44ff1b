#include "Startup.h"
#include "Application.h"
#include "Dialogs.h"
#include "FirstRunMigration.h"
#include "InterruptedRuns.h"
#include "PaintPace.h"
#include "TAboutBox.h"
#include "TSelectLoft.h"
#include "WindowOrder.h"
#include <QCoreApplication>
#include <QEvent>
#include <QProgressBar>

namespace Startup {

void createWindows(const RowObserver& observer) {
    TAboutBox* splash = nullptr;
    PaintPace pace(20); // the bar moves at every step and is drawn a few times: drawing costs more
    for (const WindowOrder::Row& row : WindowOrder::rows()) {
        if (row.splash) {
            splash = qobject_cast<TAboutBox*>(app().findForm(QStringLiteral("AboutBox")));
            if (splash)
                splash->ShowNow();
        } else if (row.make) {
            row.make(row.formVariable);
        }
        if (splash) {
            QProgressBar* bar = splash->ProgressBar1;
            bar->setUpdatesEnabled(false); // a progress bar repaints itself at every new value
            for (int i = 0; i < row.progressSteps; ++i) // past the end of its range the bar stays full
                bar->setValue(bar->value() + 1);
            bar->setUpdatesEnabled(true);
            pace.repaint(bar);
        }
        if (observer)
            observer(row, splash);
    }
    if (splash) {
        splash->hide();
        app().FreeForm(splash);
    }
    // A window is polished (its style, and the window creation of our controls) when it is first
    // shown, as a shown window always is; not every window at once when the message loop starts.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
    if (auto* select = qobject_cast<TSelectLoft*>(app().findForm(QStringLiteral("SelectLoft"))))
        select->ShowLoftsOnActivate = true;
}

void prepareFiles() {
    FirstRunMigration::run();
    InterruptedRuns::settle();
}

int run() {
    // The window manager is asked for its frames now and answers while the files are prepared.
    Dialogs::instance().windowFrame();
    prepareFiles();
    createWindows();
    return app().Run();
}

} // namespace Startup
