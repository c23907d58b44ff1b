#include "TMainFormBase.h"
#include "Application.h"
#include "Paths.h"
#include "Shell.h"

void TMainFormBase::OpenObject(const QString& path) {
    Shell::OpenDocument(Paths::host(path));
}

TMainFormBase* mainform() {
    return qobject_cast<TMainFormBase*>(app().MainForm());
}
