/*
 * Turns a read-only line edit into a clickable pedigree cell.
 */
#include "PedigreeEdit.h"

#include <QMouseEvent>

PedigreeEdit::PedigreeEdit(bool tabStop, QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    setColor(clWindow);
}

void PedigreeEdit::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    // A button released after dragging off the cell is no click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}
