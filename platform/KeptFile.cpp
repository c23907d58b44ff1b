/*
 * Holds a file's content under a second name while another file may take its place. The
 * constructor makes that name, putBack() renames it over the original, and the destructor drops
 * whatever is left. An empty m_aside means there is nothing to undo, so drop() and putBack() can
 * be called again.
 */
#include "KeptFile.h"
#include "FileOps.h"
#include "PartialFiles.h"
#include "Paths.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string native(const QString& hostPath) {
    return QFile::encodeName(hostPath).toStdString();
}

} // namespace

KeptFile::KeptFile(const QString& path) : m_path(Paths::host(path)) {
    if (FileOps::exists(m_path))
        m_aside = keepBeside(m_path);
}

KeptFile::~KeptFile() {
    drop();
}

void KeptFile::drop() {
    if (m_aside.isEmpty())
        return;
    ::unlink(native(m_aside).c_str());
    m_aside.clear();
}

bool KeptFile::putBack() {
    if (m_aside.isEmpty())
        return true;
    struct stat now{}, kept{};
    // Equal device and inode numbers mean two links to one file. POSIX rename does nothing between
    // such links and would leave the second name behind.
    const bool same = ::stat(native(m_path).c_str(), &now) == 0 &&
                      ::stat(native(m_aside).c_str(), &kept) == 0 && now.st_dev == kept.st_dev &&
                      now.st_ino == kept.st_ino;
    if (same) {
        drop();
        return true;
    }
    // rename replaces whatever took the name in one step.
    const bool ok = std::rename(native(m_aside).c_str(), native(m_path).c_str()) == 0;
    if (ok)
        m_aside.clear();
    else
        drop();
    return ok;
}

QString KeptFile::keepBeside(const QString& path) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        std::string tmpl = PartialFiles::keptTemplate(path).toStdString();
        const int fd = ::mkstemp(tmpl.data());
        if (fd < 0)
            return {};
        ::close(fd);
        ::unlink(tmpl.c_str()); // only the unique name was wanted
        const QString aside = QFile::decodeName(tmpl.c_str());
        if (::link(native(path).c_str(), tmpl.c_str()) == 0)
            return aside;
        // Somebody took the name after it was freed, so another is tried.
        if (errno == EEXIST)
            continue;
        return FileOps::copyFile(path, aside, true) ? aside : QString();
    }
    return {};
}
