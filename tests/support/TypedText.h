#pragma once
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

// Types text into w as a keyboard sends it: one key event per character, any script (QTest's own
// key clicks take ASCII only).
inline void typeText(QWidget* w, const QString& text) {
    for (const char32_t c : text.toUcs4()) {
        const QString key = QString::fromUcs4(&c, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key);
        QApplication::sendEvent(w, &release);
    }
}
