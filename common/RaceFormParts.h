#pragma once
#include "TColor.h"
#include <QString>
#include <functional>

class QLabel;
class QTableView;
class QWidget;
class TPDJButton;

// Small pieces the racing and breeding windows share.
namespace RaceFormParts {

// Runs handler (through the handler wrapper) when w loses the focus to another control of its
// window; another window coming to the front (a message box) is no exit.
void onExit(QWidget* w, std::function<void()> handler);
// Runs handler when w takes the focus from another control of its window.
void onEnter(QWidget* w, std::function<void()> handler);

// Top of a label placed level with its field: field top + (field height - label height) / 2, an
// exact half going to the even neighbour.
int levelTop(int fieldTop, int fieldHeight, int labelHeight);
void levelLabel(QLabel* label, const QWidget* field);

// A read-only grid of a query: row selection, bold titles.
QTableView* makeGrid(QWidget* parent, const char* name);
// Rows and titles as high as the grid's (scaled) font needs.
void fitRows(QTableView* grid);
// Column c of the grid drawn with the alignment and, unless clNone, the background given; bold
// when asked.
void setColumnLook(QTableView* grid, int column, Qt::Alignment alignment, TColor background = clNone,
                   bool bold = false);

TPDJButton* makeButton(QWidget* parent, const char* name, const QString& caption);
// A caption on the desktop colour (clBackground): white, as the captions of the buttons there.
void onDesktop(QWidget* caption);

} // namespace RaceFormParts
