#pragma once
#include <QMargins>
#include <QString>
#include <cstdint>

class QWidget;
struct xcb_connection_t;

// What the window layer asks of an X window manager directly. Qt asks for a change of state only
// when its own idea of the window's state differs, and that idea goes wrong where a window manager
// refuses a request or a window is hidden while minimised; these requests go out whatever Qt
// believes, and Qt learns the outcome from the window manager as for any other change. Each is
// false (and does nothing) where the program does not run on an X server (headless tests).
namespace NativeWindow {

// The X server's connection; null on any other platform.
xcb_connection_t* connection();
// The atom of name on the X server; 0 without one.
uint32_t atom(const char* name);

// The name the running window manager gives itself ("Openbox", "Metacity"); empty without one.
QString managerName();

// Whether the window manager says what room it leaves to windows (_NET_WORKAREA on the root window).
bool publishesWorkArea();

// Asks the window manager to minimise the window (ICCCM's iconify request).
bool minimise(const QWidget* window);
// Brings a minimised window back: mapping a window again is the request to restore it.
bool restore(const QWidget* window);
// For a window off the screen: says it is not minimised (its _NET_WM_STATE without
// _NET_WM_STATE_HIDDEN), so that it is shown normally next time, and Qt learns the same.
bool notMinimised(const QWidget* hidden);

// The frame the window manager puts around a plain window, asked of it before any window of the
// program is on the screen (_NET_REQUEST_FRAME_EXTENTS). The first call asks and returns at once;
// each call reads the answer as it stands, never waiting for it: null until the window manager has
// answered, and always where none runs or it does not take the request.
QMargins frameOfNewWindows();

} // namespace NativeWindow
