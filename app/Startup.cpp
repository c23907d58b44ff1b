#include "Startup.h"
#include "Application.h"
#include "FirstRunMigration.h"
#include "TAboutBox.h"
#include "TSelectLoft.h"
#include "WindowOrder.h"
#include <QProgressBar>

namespace Startup {

void createWindows(const RowObserver& observer) {
    TAboutBox* splash = nullptr;
    for (const WindowOrder::Row& row : WindowOrder::rows()) {
        if (row.splash) {
            splash = qobject_cast<TAboutBox*>(app().findForm(QStringLiteral("AboutBox")));
            if (splash)
                splash->ShowNow();
        } else if (row.make) {
            row.make(row.formVariable);
        }
        if (splash) {
            for (int i = 0; i < row.progressSteps; ++i) {
                // Past the end of its range the bar stays full.
                splash->ProgressBar1->setValue(splash->ProgressBar1->value() + 1);
                splash->ProgressBar1->repaint();
            }
        }
        if (observer)
            observer(row, splash);
    }
    if (splash) {
        splash->hide();
        app().FreeForm(splash);
    }
    if (auto* select = qobject_cast<TSelectLoft*>(app().findForm(QStringLiteral("SelectLoft"))))
        select->ShowLoftsOnActivate = true;
}

int run() {
    FirstRunMigration::run();
    createWindows();
    return app().Run();
}

} // namespace Startup
