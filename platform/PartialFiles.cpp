#include "PartialFiles.h"
#include "FileLock.h"
#include "FileOps.h"
#include "Paths.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace PartialFiles {

namespace {

// The six characters mkstemp puts in place of XXXXXX.
bool isUniqueSuffix(QStringView s) {
    if (s.size() != 6)
        return false;
    for (QChar c : s)
        if (c.unicode() > 0x7F || !c.isLetterOrNumber())
            return false;
    return true;
}

} // namespace

bool isPartialName(const QString& fileName) {
    // ".", at least one character of the target's name, "." and the suffix.
    if (fileName.size() < 9 || !fileName.startsWith(u'.') || !isUniqueSuffix(QStringView(fileName).right(6)))
        return false;
    const QStringView head = QStringView(fileName).chopped(6);
    if (head.endsWith(u".old-"))
        return head.size() > 6;
    return head.endsWith(u'.') && head.size() > 2;
}

int removeIn(const QString& folder, const QString& prefix) {
    const QString host = Paths::host(folder);
    if (host.isEmpty())
        return 0;
    int removed = 0;
    for (const QString& name : FileOps::listFiles(host, QStringLiteral(".*"))) {
        if (!isPartialName(name) || !name.startsWith(u'.' + prefix))
            continue;
        const QString path = QDir(host).filePath(name);
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (FileLock::inUse(path))
            continue; // still being written
        if (::unlink(QFile::encodeName(path).constData()) == 0)
            ++removed;
    }
    if (removed > 0)
        FileOps::syncFolder(host);
    return removed;
}

} // namespace PartialFiles
