#include "FileJournal.h"
#include "FileOps.h"
#include "Paths.h"
#include "ReplacingFile.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string native(const QString& hostPath) { return QFile::encodeName(hostPath).toStdString(); }

// A second name for the file at path, hidden beside it: a hard link, or a copy where the file
// system has no links. Empty on failure.
QString keepBeside(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString pattern = path.left(slash + 1) + u'.' + path.mid(slash + 1) + QStringLiteral(".old-");
    for (int attempt = 0; attempt < 10; ++attempt) {
        std::string tmpl = native(pattern) + "XXXXXX";
        const int fd = ::mkstemp(tmpl.data());
        if (fd < 0)
            return {};
        ::close(fd);
        ::unlink(tmpl.c_str()); // only the unique name was wanted
        const QString aside = QFile::decodeName(tmpl.c_str());
        if (::link(native(path).c_str(), tmpl.c_str()) == 0)
            return aside;
        if (errno == EEXIST)
            continue;
        return FileOps::copyFile(path, aside, true) ? aside : QString();
    }
    return {};
}

} // namespace

FileJournal::~FileJournal() {
    if (!m_steps.empty())
        takeBack();
}

bool FileJournal::makeFolders(const QString& base, const QString& rel) {
    QString path = Paths::host(base);
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    struct stat st {};
    if (path.isEmpty() || ::stat(native(path).c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    for (const QString& part : QString(rel).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts)) {
        if (part == u"." || part == u"..")
            return false;
        path += u'/' + part;
        const std::string p = native(path);
        if (::lstat(p.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) // S_ISDIR is false for a link, whatever it points to
                return false;
            continue;
        }
        if (errno != ENOENT || ::mkdir(p.c_str(), 0777) != 0)
            return false;
        m_steps.push_back({path, QString(), true});
    }
    return true;
}

bool FileJournal::commit(ReplacingFile& file) {
    const QString target = file.target();
    struct stat st {};
    QString aside;
    if (::lstat(native(target).c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            file.discard();
            return false;
        }
        aside = keepBeside(target);
        if (aside.isEmpty()) {
            file.discard();
            return false;
        }
    }
    if (!file.commit()) {
        if (!aside.isEmpty())
            ::unlink(native(aside).c_str());
        return false;
    }
    m_steps.push_back({target, aside, false});
    return true;
}

void FileJournal::keep() {
    for (const Step& s : m_steps)
        if (!s.aside.isEmpty())
            ::unlink(native(s.aside).c_str());
    m_steps.clear();
}

bool FileJournal::takeBack() {
    bool ok = true;
    for (auto it = m_steps.rbegin(); it != m_steps.rend(); ++it) {
        const std::string p = native(it->path);
        if (it->folder)
            ok = ::rmdir(p.c_str()) == 0 && ok;
        else if (!it->aside.isEmpty())
            ok = std::rename(native(it->aside).c_str(), p.c_str()) == 0 && ok;
        else
            ok = ::unlink(p.c_str()) == 0 && ok;
    }
    m_steps.clear();
    return ok;
}
