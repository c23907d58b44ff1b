#pragma once
#include <QString>
#include <memory>

struct sqlite3;

// The engine's check of a database file's structure, made on threads of its own while the caller
// goes on with its work: every table with its indexes (the engine's quick check) on a read-only
// handle of its own, the largest tables first and several side by side, and the schema with the
// list of free pages. Nothing is written. The file may be open elsewhere in this program and in others.
class FileCheck {
public:
    // Starts the check of the file at hostPath at once.
    explicit FileCheck(const QString& hostPath);
    // Stops a check under way.
    ~FileCheck();
    FileCheck(const FileCheck&) = delete;
    FileCheck& operator=(const FileCheck&) = delete;

    // Waits for the verdict: empty when the file holds together, else what the engine found, in its
    // words. A file that could not be read for a reason that is no damage (another program holding it
    // past the wait) is no damage found.
    QString problems();

    // The settings of a handle that only checks a file: the file mapped into memory, room for its
    // pages, and the tables' own CHECK rules left out (the file's structure and its indexes are what
    // is checked, not the lengths of texts).
    static void tuneForChecking(sqlite3* db);

private:
    struct State;
    std::shared_ptr<State> m_state;
};
