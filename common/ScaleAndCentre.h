#pragma once
#include <QSize>

class QWidget;

// Every window of the main program scales itself for the screen when it is created and
// centres itself on it. The screen size comes from Dialogs::screenSize(), so tests set it.

// The scale of a screen in percent: the integer part of 100 x min(width / 640, height / 480),
// the quotient held as a double before the multiplication (1024 x 576 gives 119, not 120).
int ScalePercent(int screenWidth, int screenHeight);

// Left (top) that centres a window of the given outer width (height) on the screen:
// (screen - size) / 2 truncated toward zero, so a window wider than the screen sits at a
// negative position (-307.5 gives -307).
int CentreOffset(int screenExtent, int windowExtent);
int ScreenCentreLeft(int width);
int ScreenCentreTop(int height);

// Scales a window by num / den: its client size, the position and size of every control in it,
// and every font set on the window or on a control (fonts taken from the parent follow it).
// Pixels and points are rounded to whole numbers.
void ScaleBy(QWidget* window, int num, int den);

// The creation handler: ScaleBy(window, ScalePercent(screen), 100), then centre the window with
// its frame (title bar and borders, Dialogs::windowFrame() while it is not on the screen yet) in
// the work area (Dialogs::workArea()). A window that fits the screen but not the work area is
// scaled down until it fits there; one larger than the screen is centred on the screen.
void ScaleAndCentre(QWidget* window);
