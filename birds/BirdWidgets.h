#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;

// Small control behaviours the register's windows share.
namespace BirdWidgets {

// Upper-cases what is typed into an edit or an editable combo (CharCase upper).
void setUpperCase(QLineEdit* edit);
void setUpperCase(QComboBox* combo);

// Runs handler, through the handler wrapper, when the focus moves from w to another control of its
// window (the control's OnExit); a window coming to the front is not an exit.
void onExit(QWidget* w, std::function<void()> handler);

// Runs handler, through the handler wrapper, on each double click of w (a label's OnDblClick).
void onDoubleClick(QWidget* w, std::function<void()> handler);
// Adds text to a sorted combo at its sorted place (compared without regard to case), after the
// first `fixed` items, which keep their places.
void addSorted(QComboBox* combo, const QString& text, int fixed = 0);

// The item index of a combo as the windows read it: the selected item, or for an editable combo
// whose text was typed, the item of that text (without regard to case), -1 when there is none.
int itemIndex(const QComboBox* combo);
// An editable combo that keeps typed texts out of its items (Enter adds nothing).
void makeEditable(QComboBox* combo);

// Shows a stored value: a combo selects the item of exactly that text (none when there is none) and
// shows the text; an edit shows it. Both from its start: a value longer than the field reads from
// its beginning, as the flyer wrote it, not from its end.
void showValue(QComboBox* combo, const QString& text);
void showValue(QLineEdit* edit, const QString& text);

// All items of a combo, in order.
QStringList items(const QComboBox* combo);

} // namespace BirdWidgets
