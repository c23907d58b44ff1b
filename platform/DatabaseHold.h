#pragma once
#include <QByteArray>
#include <QString>

// A database file held with the engine's exclusive lock, so that no other program reads or writes
// it while it is moved: taking it plays back the journal of a writer that was killed half-way
// (the file is whole again) and folds a write-ahead log into the file. Held until release() or the
// end of the object. The path may be a Windows or a host path.
class DatabaseHold {
public:
    enum class Outcome {
        Held,
        InUse,       // another program holds it past the busy timeout (Connection::busyTimeout)
        NotADatabase // missing, unreadable or damaged: no program can use it, nothing is held
    };

    explicit DatabaseHold(const QString& path);
    ~DatabaseHold();
    DatabaseHold(const DatabaseHold&) = delete;
    DatabaseHold& operator=(const DatabaseHold&) = delete;

    Outcome take();
    void release();

    // Size and checksum of the file ("<size> <hex>"); read through a descriptor of the hold's own
    // while it is held (closing another descriptor of the file would drop the engine's lock).
    QByteArray fingerprint();
    // The same of any file; empty when it cannot be read.
    static QByteArray fingerprintOf(const QString& path);

private:
    QString m_path; // host path
    struct sqlite3* m_db = nullptr;
    int m_fd = -1;
};
