/*
 * Lays down lofts 0 to 3, lets the caller change them, then makes the windows.
 */
#include "StartedWindows.h"
#include "Application.h"
#include "Paths.h"
#include "Startup.h"
#include "TAboutBox.h"
#include "TSelectLoft.h"
#include "TempRoot.h"

void makeWindowsOverFourLofts(TempRoot& root, const std::function<void()>& seed) {
    for (int n = 0; n < 4; ++n)
        root.upgradedLoft(Paths::loftFile(QString::number(n)));
    if (seed)
        seed();
    Startup::createWindows();
    // The form exists only after createWindows(), so the flag is cleared last.
    app().form<TSelectLoft>()->ShowLoftsOnActivate = false;
}
