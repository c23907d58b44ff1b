#pragma once

class QWidget;

// What a window's title bar offers besides its caption. Window managers read it when the window
// is mapped, so it is set while the window is hidden (before it is shown).
namespace TitleBar {

// Whether the window offers minimise and maximise. A window that does not keeps the type its flags
// give (a dialog: every window manager frames it with a title bar) and tells the window manager
// through the Motif hints that it may be moved, and closed where its flags have a close box, and
// nothing else (metacity, icewm and xfwm4 then offer neither minimise nor maximise). openbox goes by
// the window's type alone: there it is typed as a toolbar, which openbox frames and titles like a
// dialog and never minimises or maximises; under kwin it is a utility window. While shown it
// declares its size fixed (kwin and fluxbox then offer no maximise), takes a new size only from its
// own layout, and goes back to its size where a window manager maximises it all the same (fluxbox).
// A manager that minimises it all the same takes the program along and brings it back whole
// (Application::watchWindows).
void offerMinMax(QWidget* window, bool offer);

} // namespace TitleBar
