#pragma once
#include <QObject>
#include <Qt>

class QWidget;

// A control that answers the keys no focused control took: Enter, Esc and Alt+F4 as dialog keys,
// typed characters as dialog characters (accelerators). Return true when the key is taken.
class DialogKeyTarget {
public:
    virtual ~DialogKeyTarget() = default;
    virtual bool DialogKey(int key, Qt::KeyboardModifiers modifiers) = 0;
    virtual bool DialogChar(QChar ch, Qt::KeyboardModifiers modifiers) = 0;
};

// Sits on a window and offers every key press that reached the window untaken (the focused
// control and its parents ignored it) to the window's DialogKeyTargets in child order, depth
// first, until one takes it. A taken key goes no further, so a dialog's own Enter and Esc
// handling does not act on it as well.
class DialogKeyRouter : public QObject {
    Q_OBJECT
public:
    // Makes sure control's window has a router; call again after the control moves to another window.
    static void Attach(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DialogKeyRouter(QWidget* window);
    QWidget* m_window;
};
