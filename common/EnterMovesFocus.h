#pragma once
#include <QList>
#include <QObject>
#include <initializer_list>

class QWidget;

// Data-entry windows: Enter in a bound control moves the focus to the next control of the
// window's tab order, Shift+Enter to the previous one, wrapping at either end; controls that
// cannot take the focus by Tab (labels, disabled or hidden ones) are skipped. The key is
// swallowed: a bound multi-line field never starts a new line and no button is pressed.
// A window binds its controls once, in its constructor: EnterMovesFocus({Name, Address1, Notes});
void EnterMovesFocus(std::initializer_list<QWidget*> controls);
void EnterMovesFocus(const QList<QWidget*>& controls);

// The shared key filter behind EnterMovesFocus.
class EnterMovesFocusFilter : public QObject {
    Q_OBJECT
public:
    static EnterMovesFocusFilter& instance();
    // The control after (or before) from in its window's tab order; from itself when none.
    static QWidget* nextInTabOrder(QWidget* from, bool backward);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EnterMovesFocusFilter() = default;
};
