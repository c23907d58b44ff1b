#pragma once
#include <QString>

// A lock on a file that only one process at a time holds (flock): another program's attempt is
// refused at once, never waited for. The lock belongs to the open file, so a process that is killed
// leaves no lock behind, only the file. The file is made when missing and never followed through a
// symbolic link. The path may be a Windows or a host path.
class FileLock {
public:
    explicit FileLock(const QString& path);
    ~FileLock(); // releases the lock
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // True when this object now holds the lock (also when it already did); false when another
    // holder has it or the file cannot be made.
    bool tryLock();
    bool held() const { return m_fd >= 0; }
    void release();

    // Whether a live process holds an exclusive lock on the regular file at path, as the writers
    // of hidden partial files do while they write (ReplacingFile, FileOps::copyFile).
    static bool inUse(const QString& path);

private:
    QString m_path;
    int m_fd = -1;
};
