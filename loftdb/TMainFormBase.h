#pragma once
#include "Connection.h"
#include "TForm.h"

// What every other window reaches of the main window (form variable mainform): the one connection
// of the program, the number of the open loft, the restore flag, and the shell hand-over of
// documents. Tmainform (app/) derives from it; tests stand one up on its own.
class TMainFormBase : public TForm {
    Q_OBJECT
public:
    explicit TMainFormBase(QWidget* parent = nullptr) : TForm(parent) {}

    // The one connection; every window's queries run on it.
    Connection database1;
    // "0".."3": the loft open on database1; written by the loft selection.
    QString CurrentLoft;
    // Set by a successful restore; cleared and read by the Backup and Restore entry.
    bool RestoreDone = false;

    // Hands a document the program has saved (a Windows or host path) to the desktop's default
    // program for its type. When no program takes it, the flyer is told where the file is ("<what>
    // was saved as <path>. No program is set up to open it.") and false is returned.
    bool OpenObject(const QString& path, const QString& what = QStringLiteral("The document"));
};

// The main window of the running program; nullptr while there is none.
TMainFormBase* mainform();
