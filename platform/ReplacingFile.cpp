#include "ReplacingFile.h"
#include "FileOps.h"
#include "PartialFiles.h"
#include "Paths.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Qt leaves the reason empty when a write stops part way (as it does on a full disk); the system's
// errno still holds it.
static QString reasonOf(const QFile& file, int err) {
    const QString qt = file.errorString();
    if (!qt.isEmpty() && qt != QLatin1String("Unknown error"))
        return qt;
    return QString::fromLocal8Bit(std::strerror(err != 0 ? err : EIO));
}

void ReplacingFile::CheckedFile::failed(const QString& why) {
    if (!m_writeFailed)
        m_writeFailure = why;
    m_writeFailed = true;
}

qint64 ReplacingFile::CheckedFile::writeData(const char* data, qint64 len) {
    const qint64 fits = FileOps::takeWritable(len);
    if (fits < len) {
        if (fits > 0)
            QFile::writeData(data, fits);
        failed(QString::fromLocal8Bit(std::strerror(ENOSPC)));
        setErrorString(m_writeFailure);
        return -1;
    }
    errno = 0;
    const qint64 written = QFile::writeData(data, len);
    if (written != len)
        failed(reasonOf(*this, errno));
    return written;
}

ReplacingFile::ReplacingFile(const QString& target) : m_target(Paths::host(target)) {}

ReplacingFile::~ReplacingFile() { discard(); }

void ReplacingFile::failWith(int err) { m_error = QString::fromLocal8Bit(std::strerror(err)); }

bool ReplacingFile::open() {
    discard();
    m_error.clear();
    if (m_target.isEmpty() || m_target.endsWith(u'/')) {
        failWith(EISDIR);
        return false;
    }
    const QString target = m_target.contains(u'/') ? m_target : QStringLiteral("./") + m_target;
    QByteArray tmpl = PartialFiles::writingTemplate(target);
    const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) {
        failWith(errno);
        return false;
    }
    // Held while it is written, so that the clean-up of a start leaves it alone (PartialFiles).
    ::flock(fd, LOCK_EX | LOCK_NB);
    // The permissions a new file gets (or the target's own), not mkstemp's private 0600.
    struct stat st {};
    mode_t mode;
    if (::stat(QFile::encodeName(m_target).constData(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    m_temp = QFile::decodeName(tmpl);
    m_file.clearWriteFailure();
    if (!m_file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        m_error = m_file.errorString();
        ::close(fd);
        ::unlink(tmpl.constData());
        m_temp.clear();
        return false;
    }
    return true;
}

// Flushes, syncs and closes the new file, every step checked; on failure removes it.
bool ReplacingFile::finish() {
    if (m_temp.isEmpty() || !m_file.isOpen()) {
        failWith(EBADF);
        return false;
    }
    bool ok = !m_file.writeFailed();
    if (ok) {
        errno = 0;
        ok = m_file.flush();
        if (!ok)
            m_error = reasonOf(m_file, errno);
    }
    if (ok && FileOps::syncToDisk() && ::fsync(m_file.handle()) != 0) {
        failWith(errno);
        ok = false;
    }
    if (m_file.writeFailed())
        m_error = m_file.writeFailure();
    errno = 0;
    m_file.close();
    if (ok && m_file.error() != QFileDevice::NoError) {
        m_error = reasonOf(m_file, errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(QFile::encodeName(m_temp).constData());
        m_temp.clear();
    }
    return ok;
}

bool ReplacingFile::commit() {
    if (!finish())
        return false;
    const QByteArray temp = QFile::encodeName(m_temp);
    m_temp.clear();
    if (std::rename(temp.constData(), QFile::encodeName(m_target).constData()) != 0) {
        failWith(errno);
        ::unlink(temp.constData());
        return false;
    }
    return true;
}

QString ReplacingFile::commitUnderFreeName(const std::function<QString(int)>& name) {
    if (!finish())
        return {};
    const QString temp = m_temp;
    m_temp.clear();
    // A bound, so a folder that refuses every name cannot keep us here.
    for (int i = 0; i < 10000; ++i) {
        const QString candidate = name(i);
        if (FileOps::renameFile(temp, candidate)) // never replaces, a link neither
            return candidate;
        if (errno != EEXIST)
            break;
    }
    failWith(errno);
    ::unlink(QFile::encodeName(temp).constData());
    return {};
}

void ReplacingFile::discard() {
    if (m_file.isOpen())
        m_file.close();
    if (!m_temp.isEmpty())
        ::unlink(QFile::encodeName(m_temp).constData());
    m_temp.clear();
}
