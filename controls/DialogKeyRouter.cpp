/*
 * Filters the key presses of one window, sorts each into a dialog key or a typed character, and
 * asks the window's controls in turn until one claims it. Attach() gives a window at most one
 * router, created as its child and so deleted with it.
 */
#include "DialogKeyRouter.h"
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

DialogKeyRouter::DialogKeyRouter(QWidget* window) : QObject(window), m_window(window) {
    setObjectName(QStringLiteral("DialogKeyRouter"));
    window->installEventFilter(this);
}

void DialogKeyRouter::Attach(QWidget* control) {
    QWidget* window = control ? control->window() : nullptr;
    // A control without a parent is its own window and has nothing to attach to yet.
    if (!window || window == control)
        return;
    if (window->findChild<DialogKeyRouter*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new DialogKeyRouter(window);
}

namespace {

// F4 counts with or without Alt; the modifiers are passed on, so the target decides.
bool isDialogKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_F4;
}

// The character a key press types, also while Alt is held (Alt+V types 'v').
QChar typedChar(const QKeyEvent* e) {
    if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return {};
    const QString text = e->text();
    if (text.size() == 1 && text.at(0).isPrint())
        return text.at(0);
    // Used when the event carries no single printable character. Qt's codes for these keys equal
    // the character codes, so the letter comes out in upper case: 'V' for Alt+V.
    const int key = e->key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return QChar(key);
    return {};
}

} // namespace

bool DialogKeyRouter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window || event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool dialogKey = isDialogKey(key->key());
    const QChar ch = dialogKey ? QChar() : typedChar(key);
    // Keys that are neither, such as the arrows, go on to the window at once.
    if (!dialogKey && ch.isNull())
        return false;
    // The list is taken once: a click may change the window's children.
    const QList<QWidget*> controls = m_window->findChildren<QWidget*>();
    for (const QPointer<QWidget> control : controls) {
        if (!control)
            continue;
        auto* target = dynamic_cast<DialogKeyTarget*>(control.data());
        if (!target)
            continue;
        const bool taken = dialogKey ? target->DialogKey(key->key(), key->modifiers())
                                     : target->DialogChar(ch, key->modifiers());
        if (taken) {
            key->accept();
            return true;
        }
    }
    return false;
}
