#include "ReplacingFile.h"
#include "FileOps.h"
#include "Paths.h"

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

ReplacingFile::ReplacingFile(const QString& target) : m_target(Paths::host(target)) {}

ReplacingFile::~ReplacingFile() { discard(); }

bool ReplacingFile::open() {
    discard();
    if (m_target.isEmpty() || m_target.endsWith(u'/'))
        return false;
    const qsizetype slash = m_target.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QStringLiteral(".") : m_target.left(slash);
    const QString name = m_target.mid(slash + 1);
    std::string tmpl = QFile::encodeName(folder + "/." + name + ".").toStdString() + "XXXXXX";
    const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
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
    m_temp = QFile::decodeName(tmpl.c_str());
    if (!m_file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        ::unlink(tmpl.c_str());
        m_temp.clear();
        return false;
    }
    return true;
}

bool ReplacingFile::commit() {
    if (m_temp.isEmpty() || !m_file.isOpen())
        return false;
    bool ok = m_file.flush();
    if (ok && FileOps::syncToDisk())
        ok = ::fsync(m_file.handle()) == 0;
    m_file.close();
    ok = ok && m_file.error() == QFileDevice::NoError;
    const QByteArray temp = QFile::encodeName(m_temp);
    if (ok)
        ok = std::rename(temp.constData(), QFile::encodeName(m_target).constData()) == 0;
    if (!ok)
        ::unlink(temp.constData());
    m_temp.clear();
    return ok;
}

void ReplacingFile::discard() {
    if (m_file.isOpen())
        m_file.close();
    if (!m_temp.isEmpty())
        ::unlink(QFile::encodeName(m_temp).constData());
    m_temp.clear();
}
