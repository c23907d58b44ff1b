#pragma once
#include "OpenMark.h"
#include <QString>
#include <QVariant>
#include <memory>

struct ConnectionPrivate;
struct sqlite3;

// The loft database connection (the main window's database1). One SQLite file, opened shared with the
// other program: rollback journal, a busy timeout of 5 s, never created here. Statements are SQLite SQL;
// values are bound, never pasted into the text. Every failure throws CorvaneError whose detail() is
// the failing statement (or the file for Open). A write to a file that was replaced or removed
// since it was opened fails with replacedMessage(), and nothing is written.
//
// A Connection must outlive the Query objects made on it; Close() closes them (pending edits are
// dropped, as the data-access layer always did).
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens an existing database file: a Windows path ("C:\Halvik\Corvane\corvan0.mdb", mapped by
    // Paths::host) or a host path. Closes the file open before. A missing file fails and nothing is
    // created. A file that is not a database opens; its first statement fails. A file holding a
    // trigger or a view (the program makes neither: it came from elsewhere) is refused before any
    // statement runs, with CorvaneError::Cause::ForeignCode. Every connection runs in the engine's
    // defensive mode and trusts nothing of the file's schema.
    void Open(const QString& path);
    // Starts the check of the open file's structure (FileCheck) on threads of its own and returns at
    // once: the caller goes on reading meanwhile. The first statement that would change the file waits
    // for the verdict; on a damaged file it and every later change are refused with
    // CorvaneError::Cause::Damaged, and nothing is written.
    void startCheck();
    // Waits for the verdict of startCheck; throws CorvaneError::Cause::Damaged, naming what is
    // broken, when the file is damaged. Nothing when no check was started.
    void awaitCheck();
    // Drops every trigger and view of the database file at path in one transaction, none of them
    // running meanwhile; the tables and their rows stay. Throws when it cannot.
    static void removeForeignCode(const QString& path);
    void Close();
    bool Connected() const;
    // The path as given to Open; empty when closed.
    QString fileName() const;
    // The open file is marked as this program's (OpenMark) for as long as it is open, so that no
    // restore replaces it meanwhile: as a program with windows unless set otherwise before Open.
    void markOpenAs(OpenMark::Holder holder);

    // Runs one statement with its parameters ("?" by position, ":name" by name from the map),
    // returning the number of rows it changed.
    int ExecSQL(const QString& sql, const QVariantList& params = {});
    // Runs a script of several statements without parameters (the template, schema rebuilds).
    void ExecScript(const QString& script);

    // The rowid of the last row inserted through this connection.
    qint64 lastInsertRowid() const;
    // True while a transaction (a Transaction guard or the layer's own) is open.
    bool inTransaction() const;

    // How long a statement waits for the other program's lock before it fails with "The loft is in
    // use by another program. Try again when it has finished.", for files opened afterwards (5000 ms;
    // tests shorten it so that a busy loft fails at once).
    static void setBusyTimeout(int ms);
    static int busyTimeout();

    // Nothing a loft file brings with it runs on this engine handle: its schema cannot be changed
    // behind the engine's back, and functions with side effects cannot be called from the loft's own
    // schema. Every handle on a loft is made so, ours and the backup's.
    static void harden(sqlite3* db);

    // The refusal of a write to a loft that another file has taken the place of.
    static QString replacedMessage();

    // Creates a new database file at hostPath from script, for the installation and tests only; the
    // program never creates a loft. The file is built beside hostPath and renamed into place, so it
    // never appears half made; an existing file is never replaced (throws instead).
    static void createDatabase(const QString& hostPath, const QString& script);

    // For the layer's own classes.
    ConnectionPrivate& d() const { return *m_d; }

private:
    void openFile(const QString& path, bool foreignCodeAllowed);

    std::unique_ptr<ConnectionPrivate> m_d;
};
