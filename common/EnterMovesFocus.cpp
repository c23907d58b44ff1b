#include "EnterMovesFocus.h"
#include <QKeyEvent>
#include <QWidget>

EnterMovesFocusFilter& EnterMovesFocusFilter::instance() {
    // Never destroyed: watched controls may outlive any owner we could give it.
    static EnterMovesFocusFilter* const f = new EnterMovesFocusFilter;
    return *f;
}

QWidget* EnterMovesFocusFilter::nextInTabOrder(QWidget* from, bool backward) {
    QWidget* const window = from->window();
    QWidget* w = from;
    for (;;) {
        w = backward ? w->previousInFocusChain() : w->nextInFocusChain();
        if (!w || w == from)
            return from;
        // The rules of Qt's own Tab walk; a control with a focus proxy is reached through it.
        if (w != window && w->window() == window && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
            !w->focusProxy() && w->isVisibleTo(window) && w->isEnabled())
            return w;
    }
}

bool EnterMovesFocusFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control)
        return false;
    const bool backward = key->modifiers() & Qt::ShiftModifier;
    QWidget* target = nextInTabOrder(control, backward);
    if (target != control)
        target->setFocus(backward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

void EnterMovesFocus(const QList<QWidget*>& controls) {
    for (QWidget* c : controls) {
        if (!c)
            continue;
        c->installEventFilter(&EnterMovesFocusFilter::instance());
        // Keys go to the widget the focus lands on (the editor inside a spin box).
        if (QWidget* proxy = c->focusProxy())
            proxy->installEventFilter(&EnterMovesFocusFilter::instance());
    }
}

void EnterMovesFocus(std::initializer_list<QWidget*> controls) {
    EnterMovesFocus(QList<QWidget*>(controls));
}
