#pragma once
#include <QFile>
#include <QString>

// Writes a file beside its target and puts it in the target's place only on commit(), so the
// target is never left half written: until then a reader sees the old file (or none). Dropped
// without commit(), the new file is removed. The path may be a Windows or a host path.
class ReplacingFile {
public:
    explicit ReplacingFile(const QString& target);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Creates the hidden new file beside the target; false when the folder does not allow it.
    bool open();
    // The open new file; write through it.
    QFile& file() { return m_file; }
    // Flushes, syncs to disk (see FileOps::setSyncToDisk) and replaces the target.
    bool commit();
    // Removes the new file; the target stays as it was.
    void discard();

    QString target() const { return m_target; } // host path

private:
    QString m_target;
    QString m_temp;
    QFile m_file;
};
