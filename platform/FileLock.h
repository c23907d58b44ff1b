#pragma once
#include <QString>

// A lock on a file that only one process at a time holds (flock): another program's attempt is
// refused at once, never waited for. The lock belongs to the open file, so a process that is killed
// leaves no lock behind, only the file. The file is made when missing and never followed through a
// symbolic link. The path may be a Windows or a host path.
class FileLock {
public:
    // A lock on a folder itself (which must exist) instead of a file in it.
    enum Kind { OnFile, OnFolder };
    // Why tryLock failed.
    enum class Failure { None, Busy, NotAFile, CannotMake };

    explicit FileLock(const QString& path, Kind kind = OnFile);
    ~FileLock(); // releases the lock
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // True when this object now holds the lock (also when it already did); false when another
    // holder has it, or something other than a plain file (a folder, a link) stands at the path,
    // or the file cannot be made: failure() says which.
    bool tryLock();
    bool held() const { return m_fd >= 0; }
    Failure failure() const { return m_failure; }
    // The system's error number when the file could not be made (CannotMake), else 0.
    int error() const { return m_error; }
    void release();

private:
    QString m_path;
    Kind m_kind;
    int m_fd = -1;
    Failure m_failure = Failure::None;
    int m_error = 0;
};
