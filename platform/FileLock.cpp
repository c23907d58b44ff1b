/*
 * Opens the path and puts an exclusive flock on the descriptor without waiting. The object holds
 * the lock exactly while m_fd is not negative, and a failed attempt closes what it opened, so
 * tryLock() can be called again.
 */
#include "FileLock.h"
#include "Paths.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

FileLock::FileLock(const QString& path, Kind kind) : m_path(Paths::host(path)), m_kind(kind) {}

FileLock::~FileLock() {
    release();
}

bool FileLock::tryLock() {
    if (m_fd >= 0)
        return true;
    // Set ahead for the early returns: an empty path ends as CannotMake with error 0.
    m_failure = Failure::CannotMake;
    m_error = 0;
    if (m_path.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(m_path);
    const int fd =
        m_kind == OnFolder
            ? ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
            : ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        // O_NOFOLLOW makes a link fail with ELOOP, or with ENOTDIR when a folder was asked for;
        // EISDIR is a folder opened for writing.
        if (errno == EISDIR || errno == ELOOP || errno == ENOTDIR || errno == ENXIO)
            m_failure = Failure::NotAFile;
        else
            m_error = errno;
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || (m_kind == OnFile && !S_ISREG(st.st_mode))) {
        m_failure = Failure::NotAFile; // a pipe or a device
        ::close(fd);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        m_failure = Failure::Busy;
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_failure = Failure::None;
    return true;
}

void FileLock::release() {
    if (m_fd < 0)
        return;
    ::close(m_fd); // closing the only descriptor of the file releases its lock
    m_fd = -1;
}
