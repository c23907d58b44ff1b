#pragma once

class QWidget;

// Some window managers place a dialog by its client rather than its frame, or over its owner
// wherever that is. Once framed, a window that fits the work area is moved into it, so that no task
// bar covers it and its title bar is on the screen; one larger than the work area keeps its title
// bar on the screen.
namespace WorkAreaPlacement {

// Moves window so; false while the window manager has not framed it yet (nothing is moved).
bool place(QWidget* window);
// window placed so each time it is shown, once it is framed.
void keep(QWidget* window);

} // namespace WorkAreaPlacement
