#include "FileLock.h"
#include "Paths.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FileLock::FileLock(const QString& path) : m_path(Paths::host(path)) {}

FileLock::~FileLock() {
    release();
}

bool FileLock::tryLock() {
    if (m_fd >= 0)
        return true;
    if (m_path.isEmpty())
        return false;
    const int fd =
        ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void FileLock::release() {
    if (m_fd < 0)
        return;
    ::close(m_fd); // closing the only descriptor of the file releases its lock
    m_fd = -1;
}

bool FileLock::inUse(const QString& path) {
    const int fd =
        ::open(QFile::encodeName(Paths::host(path)).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool busy = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return busy;
}
