#pragma once
#include <QFile>
#include <QString>
#include <functional>

// Writes a file beside its target and puts it in the target's place only on commit(), so the
// target is never left half written: until then a reader sees the old file (or none). Dropped
// without commit(), the new file is removed. The path may be a Windows or a host path.
// A write that fails (a full disk, also FileOps::failWritesAfter) fails the commit, whatever the
// writer did with the write's result.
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
    // Flushes, syncs to disk (see FileOps::setSyncToDisk), closes, and replaces the target: a
    // symbolic link standing there is replaced, never written through.
    bool commit();
    // As commit(), but the file takes the first name of name(0), name(1), ... (host paths in the
    // target's folder) under which nothing stands, not even a link, and replaces nothing, also
    // when another program takes a name meanwhile. Returns the name taken, or "" on failure.
    QString commitUnderFreeName(const std::function<QString(int)>& name);
    // Removes the new file; the target stays as it was.
    void discard();

    QString target() const { return m_target; } // host path
    // Why open, a write or commit failed, in the system's words ("No space left on device"). Qt
    // keeps no reason for a write that stops part way; the file's first failed write does.
    QString errorString() const { return m_error.isEmpty() ? m_file.writeFailure() : m_error; }

private:
    // A QFile that remembers a failed write and meets the simulated full disk.
    class CheckedFile : public QFile {
    public:
        bool writeFailed() const { return m_writeFailed; }
        // Why the first failed write failed (later calls may clear the file's own error).
        QString writeFailure() const { return m_writeFailure; }
        void clearWriteFailure() {
            m_writeFailed = false;
            m_writeFailure.clear();
        }

    protected:
        qint64 writeData(const char* data, qint64 len) override;

    private:
        void failed(const QString& why);

        bool m_writeFailed = false;
        QString m_writeFailure;
    };

    bool finish();
    void failWith(int err);

    QString m_target;
    QString m_temp;
    QString m_error;
    CheckedFile m_file;
};
