/*
 * Hands documents to the shell by host path and finds the main window, type checked.
 */
#include "TMainFormBase.h"
#include "Application.h"
#include "Paths.h"
#include "Shell.h"

bool TMainFormBase::OpenObject(const QString& path, const QString& what) {
    return Shell::HandOver(what, Paths::host(path));
}

TMainFormBase* mainform() {
    return qobject_cast<TMainFormBase*>(app().MainForm());
}
