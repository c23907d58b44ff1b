/*
 * Looks setModalResult(int) up by name at run time, so no form class has to be known here, and
 * does nothing for a null form.
 */
#include "FormModalResult.h"
#include <QDialog>
#include <QMetaMethod>

void SetFormModalResult(QWidget* form, int modalResult) {
    if (!form)
        return;
    const QMetaObject* meta = form->metaObject();
    const int index = meta->indexOfMethod("setModalResult(int)");
    if (index >= 0) {
        meta->method(index).invoke(form, Qt::DirectConnection, Q_ARG(int, modalResult));
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(form))
        dialog->setResult(modalResult);
}
