#include "PartialFiles.h"
#include "FileOps.h"
#include "Paths.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PartialFiles {

namespace {

constexpr QLatin1StringView kWriting(".~corvane-new.");
constexpr QLatin1StringView kKept(".~corvane-old.");

QByteArray templateOf(const QString& hostPath, QLatin1StringView prefix) {
    const qsizetype slash = hostPath.lastIndexOf(u'/');
    return QFile::encodeName(hostPath.left(slash + 1) + prefix + hostPath.mid(slash + 1) + u'.') + "XXXXXX";
}

// The six characters mkstemp puts in place of XXXXXX.
bool isUniqueSuffix(QStringView s) {
    if (s.size() != 6)
        return false;
    for (QChar c : s)
        if (c.unicode() > 0x7F || !c.isLetterOrNumber())
            return false;
    return true;
}

// The target's name within a partial file's name; empty when the name is not one.
QStringView targetOf(const QString& fileName) {
    for (QLatin1StringView prefix : {kWriting, kKept}) {
        if (!fileName.startsWith(prefix))
            continue;
        const QStringView rest = QStringView(fileName).mid(prefix.size());
        if (rest.size() < 8 || rest[rest.size() - 7] != u'.' || !isUniqueSuffix(rest.right(6)))
            return {};
        return rest.chopped(7);
    }
    return {};
}

// Unlinks the regular file at path unless a writer holds its lock: the lock is taken first and
// kept while the name goes, so a writer cannot take the file meanwhile.
bool removeUnheld(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat held {
    }, named{};
    bool ok = ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
              ::lstat(native.constData(), &named) == 0 && named.st_dev == held.st_dev &&
              named.st_ino == held.st_ino;
    ok = ok && ::unlink(native.constData()) == 0;
    ::close(fd);
    return ok;
}

} // namespace

QByteArray writingTemplate(const QString& hostPath) {
    return templateOf(hostPath, kWriting);
}

QByteArray keptTemplate(const QString& hostPath) {
    return templateOf(hostPath, kKept);
}

bool isPartialName(const QString& fileName) {
    return !targetOf(fileName).isEmpty();
}

int removeIn(const QString& folder, const QString& targetPrefix) {
    const QString host = Paths::host(folder);
    if (host.isEmpty())
        return 0;
    int removed = 0;
    for (const QString& name : FileOps::listFiles(host, QStringLiteral(".~corvane-*"))) {
        const QStringView target = targetOf(name);
        // The match is exact and with case: listFiles ignores case, the prefix does not.
        if (target.isEmpty() || !target.startsWith(targetPrefix))
            continue;
        if (removeUnheld(QDir(host).filePath(name)))
            ++removed;
    }
    if (removed > 0)
        FileOps::syncFolder(host);
    return removed;
}

} // namespace PartialFiles
