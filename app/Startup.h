#pragma once
#include <functional>

class TAboutBox;
namespace WindowOrder {
struct Row;
}

// The program's start: first-run migration, the windows in their order behind the splash, the loft
// selection armed for the main window's first activation, and the message loop.
namespace Startup {

// Called after each row of the window order has been handled (tests, the benchmark); splash is the
// about box while it is shown as the splash, else null.
using RowObserver = std::function<void(const WindowOrder::Row& row, TAboutBox* splash)>;

// Creates every window that is built, in order, behind the splash; then closes and frees the splash
// and sets SelectLoft's ShowLoftsOnActivate. An error while a window is made reaches the caller.
void createWindows(const RowObserver& observer = {});

// The files before any window: the first-run migration, then what a killed backup, restore or
// upgrade left is settled (InterruptedRuns::settle) before any loft is opened.
void prepareFiles();

// The program entry after the application object: prepareFiles, windows, message loop. Returns the
// loop's exit code.
int run();

} // namespace Startup
