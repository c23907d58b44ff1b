#pragma once
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QStringList>

class QTableView;
class QWidget;

// What a flyer sees of a window on a screen of a given size: whether the window with the frame the
// window manager puts around it stays on the screen, and which texts are cut. A text is cut when its
// advance width (and height) at the control's font does not fit the room the control draws it in,
// or when the control itself reaches past its parent.
namespace WindowFit {

// The window's frame (its position, which Qt gives to the frame's top-left corner, its size and the
// window manager's frame, none for a frameless window) must lie within the screen, and so must its
// minimum size with the frame. One line per fault.
QStringList offScreen(const QWidget* window, QSize screen, QMargins frame);
// The same within the room the panels leave (the work area).
QStringList outsideArea(const QWidget* window, QRect area, QMargins frame);

// Texts of labels, buttons, check boxes, radio buttons, tabs, group titles, grid column titles and
// the grids' values in view that are cut, grids that leave a title out of view though they have room
// for all, and edits that show the end of a text they cut instead of its start, as the window stands
// (only controls that are visible are looked at; with GridsOnly, only the grids; with GridsAndFields,
// the grids and the one-line fields).
enum class Look { Everything, GridsOnly, GridsAndFields };
QStringList cutTexts(QWidget* window, Look look = Look::Everything);

// cutTexts with each page of every tab control made current in turn (the other tabs as they were);
// every fault once.
QStringList cutTextsOnEveryPage(QWidget* window, Look look = Look::Everything);

// What a grid could give column: the room beyond its columns, and what each other shown column has
// beyond its title and the values of its first rows.
int roomToSpare(const QTableView* grid, int column);

} // namespace WindowFit
