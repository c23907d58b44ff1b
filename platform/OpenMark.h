#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

// A database file marked as open by a program for as long as it has it open, so that a restore
// never pulls the file from under another program. The mark is a shared lock (fcntl) on a hidden
// side file beside the database, ".~corvane-open.<name>.lck": it belongs to the file's name, not
// to its contents, so it stays put while the file is replaced; a program that is killed leaves no
// mark. A program's own marks are counted within it and never stand in the way of its own
// restore. A child made by fork holds the marks of the files it inherits open. Paths may be
// Windows or host paths.
namespace OpenMark {

// Who holds a mark: a program with windows (Corvane), or the entry-sheet program while it prints.
enum class Holder { Windows = 0, Printing = 1 };

// ".~corvane-open.corvan0.mdb.lck" for "corvan0.mdb"; whether a file name is one.
QString sideName(const QString& fileName);
bool isSideName(const QString& fileName);

// How long opening a loft waits for a restore running over it (5000 ms; tests shorten it).
void setRestoreWait(int ms);
int restoreWait();
// Waits, with the busy cursor, until done() is true or restoreWait() has passed; true when done.
bool waitForRestore(const std::function<bool()>& done);
// The words when a restore still runs after that wait.
QString restoreRunningMessage();

// A mark held for the lifetime of the object (a Connection keeps one while its file is open).
// While another program holds the file exclusively (a restore running), it waits for that to
// finish, up to restoreWait(); past that the file is not marked and restoreRunning() is true.
// Where no side file can be made (a read-only folder) the file stays unmarked.
class Mark {
public:
    Mark(const QString& path, Holder holder);
    ~Mark();
    Mark(const Mark&) = delete;
    Mark& operator=(const Mark&) = delete;

    bool restoreRunning() const { return m_restoreRunning; }

private:
    QByteArray m_key; // the side file's host path; empty when unmarked
    Holder m_holder;
    bool m_restoreRunning = false;
};

// The restore's hold on a file: no other program has it open, and none marks it until release().
// This program's own marks do not count; its connections opened meanwhile mark nothing new.
class Exclusive {
public:
    enum class Outcome {
        Held,
        OpenInWindow,   // another Corvane has it open
        OpenForPrinting, // CORVANES has it open while it prints
        Unmarkable      // no side file can be made there: nothing is held, no program marks it
    };

    explicit Exclusive(const QString& path);
    ~Exclusive();
    Exclusive(const Exclusive&) = delete;
    Exclusive& operator=(const Exclusive&) = delete;

    Outcome take(); // never waits
    void release();

private:
    QByteArray m_key;
    bool m_held = false;
};

} // namespace OpenMark
