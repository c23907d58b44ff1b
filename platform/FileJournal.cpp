/*
 * Each successful step goes onto one list: makeFolders() adds the folders it made, commit() the
 * files it put in place. The list is then settled once, by keep(), which deletes the old contents
 * set aside, or by takeBack(), which undoes the steps. The destructor takes back whatever is still
 * listed, so a run's work stays only if keep() was called. Both settlings empty the list.
 */
#include "FileJournal.h"
#include "KeptFile.h"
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
        // The base may be reached through a link (stat above), but each part below it is examined
        // with lstat.
        if (::lstat(p.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) // S_ISDIR is false for a link, whatever it points to
                return false;
            continue;
        }
        // Only a folder made here becomes a step; one that already stood is passed over, so
        // takeBack() never removes it.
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
        // The old content needs its second name before the commit, which replaces what the target
        // name leads to.
        aside = KeptFile::keepBeside(target);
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
    // Going backwards empties a folder before its own turn comes, as rmdir removes only empty
    // ones. Each call stands before "&& ok" so that it still runs after an earlier failure.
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
