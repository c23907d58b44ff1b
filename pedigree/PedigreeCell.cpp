/*
 * Splits a cell's text into lines and picks one by its number from 1, which is also how the
 * default Ring() gets its value.
 */
#include "PedigreeCell.h"

#include <QPalette>
#include <QWidget>

QStringList PedigreeCell::Lines() const {
    const QString text = Text();
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // "A CR LF B CR LF" splits into A, B and an empty piece that is no line.
    if (text.endsWith(QStringLiteral("\r\n")))
        lines.removeLast();
    return lines;
}

QString PedigreeCell::Line(int n) const {
    const QStringList lines = Lines();
    return n >= 1 && n <= lines.size() ? lines[n - 1] : QString();
}

void PedigreeCell::setColor(TColor c) {
    m_color = c;
    paintBackground(widget(), c);
}

void paintBackground(QWidget* w, TColor c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c.toQColor());
    w->setPalette(p);
}
