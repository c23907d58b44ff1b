/*
 * Paths become host paths in the file system's encoding through native() and go straight to system
 * calls. A copy is written to a temporary file beside its destination and renamed into place; a
 * move refuses an existing destination and turns into copy and delete between file systems. Copied
 * bytes pass through writeAll(), which charges them to a process-wide allowance that can simulate
 * a full disk, and a second process-wide switch turns syncing off. File times travel as packed DOS
 * values, and the archive attribute is judged by comparing a stored stamp with the file's present
 * state.
 */
#include "FileOps.h"
#include "PartialFiles.h"
#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <linux/fs.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace FileOps {

namespace {

constexpr char ArchiveXattr[] = "user.corvane.archive";
bool g_syncToDisk = true;
std::atomic<std::int64_t> g_writable{-1}; // bytes left before the simulated full disk; -1: none

std::string native(const QString& path) { return QFile::encodeName(Paths::host(path)).toStdString(); }

bool statOf(const std::string& p, struct stat& st) { return ::stat(p.c_str(), &st) == 0; }

// Renames without ever replacing dst. renameat2 does it atomically; where the file system
// refuses it, link()+unlink() is just as safe for files; a folder falls back to a checked rename.
bool renameNoReplace(const std::string& src, const std::string& dst) {
#ifdef SYS_renameat2
    if (::syscall(SYS_renameat2, AT_FDCWD, src.c_str(), AT_FDCWD, dst.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // Only these errors mean that the call or its flag is not supported here. Others, such as
    // EEXIST or EXDEV, are the real answer and stay in errno, where renameFile() reads them.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
#endif
    struct stat st {};
    if (::lstat(src.c_str(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode)) {
        // link() fails when dst exists, in one step with making the name, so no separate check is
        // needed.
        if (::link(src.c_str(), dst.c_str()) != 0)
            return false;
        ::unlink(src.c_str());
        return true;
    }
    struct stat dt {};
    if (::lstat(dst.c_str(), &dt) == 0)
        return false;
    return ::rename(src.c_str(), dst.c_str()) == 0;
}

// Copies src into a new hidden file beside dst and returns its path, or "" on failure.
// The copy keeps the source's permission bits and last-write time, as a copy on the host
// platform does.
std::string copyBeside(const std::string& src, const std::string& dst) {
    const int in = ::open(src.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return {};
    struct stat st {};
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        return {};
    }
    // mkostemp writes the chosen name into this string, so afterwards tmp holds the real path.
    std::string tmp = PartialFiles::writingTemplate(QFile::decodeName(dst.c_str())).toStdString();
    const int out = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (out < 0) {
        ::close(in);
        return {};
    }
    ::flock(out, LOCK_EX | LOCK_NB); // held while written: the clean-up of a start leaves it alone
    bool ok = true;
    char buf[65536];
    for (;;) {
        const ssize_t r = ::read(in, buf, sizeof buf);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0) {
            ok = false;
            break;
        }
        if (r == 0)
            break;
        if (!writeAll(out, buf, size_t(r))) {
            ok = false;
            break;
        }
    }
    // mkostemp creates the file with mode 0600, so the source's bits have to be set explicitly.
    // The time is set after the last write, since a write would change it again; UTIME_OMIT leaves
    // the access time alone. The sync comes last, to cover both.
    if (ok) {
        ::fchmod(out, st.st_mode & 07777);
        const struct timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
        ::futimens(out, times);
        ok = !g_syncToDisk || ::fsync(out) == 0;
    }
    // close() stands first so that it runs even after a failure; an error it reports also fails
    // the copy, as some file systems report a failed write only then.
    ok = (::close(out) == 0) && ok;
    ::close(in);
    if (!ok) {
        ::unlink(tmp.c_str());
        return {};
    }
    return tmp;
}

// Windows wildcard match without regard to case: "*" any run, "?" one character.
bool wildMatch(const QChar* m, qsizetype mn, const QChar* s, qsizetype sn) {
    // Only the latest star is remembered. On a mismatch the star takes in one character more and
    // matching resumes behind it. For "*b" and "abcb" the first b matches too early, the star then
    // grows to "abc", and the last b fits.
    qsizetype mi = 0, si = 0, starM = -1, starS = 0;
    while (si < sn) {
        if (mi < mn && m[mi] == u'*') {
            starM = ++mi;
            starS = si;
        } else if (mi < mn && (m[mi] == u'?' || m[mi].toCaseFolded() == s[si].toCaseFolded())) {
            ++mi;
            ++si;
        } else if (starM >= 0) {
            mi = starM;
            si = ++starS;
        } else {
            return false;
        }
    }
    // Stars left over at the end of the mask match an empty run.
    while (mi < mn && m[mi] == u'*')
        ++mi;
    return mi == mn;
}

} // namespace

bool maskMatches(const QString& mask, const QString& name) {
    if (mask == QLatin1String("*.*") || mask == QLatin1String("*"))
        return true;
    if (wildMatch(mask.constData(), mask.size(), name.constData(), name.size()))
        return true;
    // "name.*" also matches a name without an extension, as on the host platform.
    if (mask.endsWith(QLatin1String(".*")) && !name.contains(u'.'))
        return wildMatch(mask.constData(), mask.size() - 2, name.constData(), name.size());
    return false;
}

// stat follows links, so here and in directoryExists() a link counts as what it points to, and a
// dangling one as missing.
bool exists(const QString& path) {
    struct stat st {};
    return !path.isEmpty() && statOf(native(path), st) && S_ISREG(st.st_mode);
}

bool directoryExists(const QString& path) {
    struct stat st {};
    return !path.isEmpty() && statOf(native(path), st) && S_ISDIR(st.st_mode);
}

bool isSymLink(const QString& path) {
    struct stat st {};
    return !path.isEmpty() && ::lstat(native(path).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool copyFile(const QString& src, const QString& dst, bool failIfExists) {
    const std::string s = native(src), d = native(dst);
    if (s.empty() || d.empty())
        return false;
    struct stat dt {};
    // lstat also sees a dangling link, which therefore counts as an existing dst. Without
    // failIfExists a link at dst is itself replaced by the rename, and its target stays untouched.
    if (::lstat(d.c_str(), &dt) == 0 && (failIfExists || S_ISDIR(dt.st_mode)))
        return false;
    const std::string tmp = copyBeside(s, d);
    if (tmp.empty())
        return false;
    // dst may have appeared while the copy was being written, so the rename itself must refuse to
    // replace it; the check above only spares a useless copy.
    const bool ok = failIfExists ? renameNoReplace(tmp, d) : ::rename(tmp.c_str(), d.c_str()) == 0;
    if (!ok)
        ::unlink(tmp.c_str());
    return ok;
}

bool renameFile(const QString& src, const QString& dst) {
    const std::string s = native(src), d = native(dst);
    if (s.empty() || d.empty())
        return false;
    if (renameNoReplace(s, d))
        return true;
    // Reads the errno left by renameNoReplace(), so no other call may come between the two.
    if (errno != EXDEV)
        return false;
    // Another drive (a stick linked under the root): a file moves by copy and delete.
    if (!copyFile(src, dst, true))
        return false;
    ::unlink(s.c_str());
    return true;
}

// A link is removed itself, not its target; a folder is refused.
bool deleteFile(const QString& path) {
    const std::string p = native(path);
    struct stat st {};
    if (p.empty() || ::lstat(p.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    return ::unlink(p.c_str()) == 0;
}

bool forceDirectories(const QString& path) {
    const QString p = Paths::host(path);
    if (p.isEmpty())
        return false;
    // The result of mkpath is left aside because the check below decides: a folder that already
    // stood, or that another process made meanwhile, is a success too.
    QDir().mkpath(p);
    return directoryExists(p);
}

bool removeDirectory(const QString& path) {
    const std::string p = native(path);
    return !p.empty() && ::rmdir(p.c_str()) == 0;
}

QStringList listFiles(const QString& folder, const QString& mask) {
    QStringList out;
    QDir dir(Paths::host(folder));
    if (folder.isEmpty() || !dir.exists())
        return out;
    // Hidden adds names that begin with a dot; System adds pipes, sockets and devices on Unix.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& n : names)
        if (maskMatches(mask, n))
            out << n;
    return out;
}

QStringList listDirectories(const QString& folder) {
    QDir dir(Paths::host(folder));
    if (folder.isEmpty() || !dir.exists())
        return {};
    return dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

std::int32_t toDosDateTime(const QDateTime& t) {
    if (!t.isValid())
        return -1;
    const QDateTime l = t.toLocalTime();
    const QDate d = l.date();
    const QTime tm = l.time();
    // The year has seven bits counted from 1980, hence 2107 as the last. From 2044 on the top bit
    // is set and the result is negative, so callers must compare with -1 and not test for less
    // than zero. A real date never gives -1, which would need month 15.
    if (d.year() < 1980 || d.year() > 2107)
        return -1;
    // For 2024-05-17 13:45:31 the date is 44 << 9 | 5 << 5 | 17 = 22705 and the time 13 << 11 | 45
    // << 5 | 15 = 28079. The halved seconds lose the odd one, so it reads back as 13:45:30.
    const std::uint32_t date = std::uint32_t((d.year() - 1980) << 9 | d.month() << 5 | d.day());
    const std::uint32_t time = std::uint32_t(tm.hour() << 11 | tm.minute() << 5 | tm.second() / 2);
    return std::int32_t(date << 16 | time);
}

QDateTime fromDosDateTime(std::int32_t dos) {
    // Unsigned, so that shifting a value from 2044 or later brings in no sign bits.
    const auto u = std::uint32_t(dos);
    const int date = int(u >> 16), time = int(u & 0xFFFF);
    const QDate d(1980 + (date >> 9), (date >> 5) & 15, date & 31);
    const QTime t((time >> 11) & 31, (time >> 5) & 63, (time & 31) * 2);
    // Both 0 (month 0, day 0) and the error value -1 (month 15) end here as an invalid time, which
    // makes setFileAge() refuse them.
    if (!d.isValid() || !t.isValid())
        return {};
    return QDateTime(d, t);
}

std::int32_t fileAge(const QString& path) {
    struct stat st {};
    if (path.isEmpty() || !statOf(native(path), st) || !S_ISREG(st.st_mode))
        return -1;
    return toDosDateTime(QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec));
}

bool setFileAge(const QString& path, std::int32_t dosDateTime) {
    const QDateTime t = fromDosDateTime(dosDateTime);
    const std::string p = native(path);
    if (!t.isValid() || p.empty())
        return false;
    // The first entry is the access time, left as it is; the second is the last-write time, set to
    // a whole second.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {time_t(t.toSecsSinceEpoch()), 0}};
    return ::utimensat(AT_FDCWD, p.c_str(), times, 0) == 0;
}

// The attribute is cleared by writing the file's current last-write time and size into the
// extended attribute; it counts as set again as soon as either differs, which is what the host
// platform does when a program writes the file. A copy or a new file carries no value: set.
// On a file system without extended attributes every file counts as set (a backup then takes
// everything, never less).
namespace {
// Gives seconds, nanoseconds and size, such as "1700000000.000000005:1234". Stamps are compared as
// text, so a change of format would make every file cleared earlier count as set again.
std::string stamp(const struct stat& st) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%lld.%09ld:%lld", static_cast<long long>(st.st_mtim.tv_sec),
                  static_cast<long>(st.st_mtim.tv_nsec), static_cast<long long>(st.st_size));
    return buf;
}
} // namespace

bool archiveAttribute(const QString& path) {
    const std::string p = native(path);
    struct stat st {};
    if (p.empty() || !statOf(p, st))
        return true;
    char buf[64];
    const ssize_t n = ::getxattr(p.c_str(), ArchiveXattr, buf, sizeof buf);
    // Covers a missing value, a file system without attributes and a value too long for the
    // buffer.
    if (n <= 0)
        return true;
    return std::string(buf, size_t(n)) != stamp(st);
}

bool setArchiveAttribute(const QString& path, bool on) {
    const std::string p = native(path);
    struct stat st {};
    if (p.empty() || !statOf(p, st))
        return false;
    // Setting the attribute just removes the stamp; ENODATA means there was none, so it was set
    // already.
    if (on)
        return ::removexattr(p.c_str(), ArchiveXattr) == 0 || errno == ENODATA;
    // Writing an extended attribute does not change the last-write time, so the stamp still fits
    // the file after it is stored.
    const std::string v = stamp(st);
    return ::setxattr(p.c_str(), ArchiveXattr, v.data(), v.size(), 0) == 0;
}

std::int64_t fileSize(const QString& path) {
    struct stat st {};
    if (path.isEmpty() || !statOf(native(path), st) || !S_ISREG(st.st_mode))
        return -1;
    return st.st_size;
}

QString tempFolder() {
    // Qt gives an empty text when TMPDIR names a missing folder; keep that folder, so that
    // creating a file there fails instead of landing in "/".
    QString t = QDir::tempPath();
    if (t.isEmpty())
        t = qEnvironmentVariable("TMPDIR");
    if (t.isEmpty())
        t = QStringLiteral("/tmp");
    if (!t.endsWith(u'/'))
        t += u'/';
    return t;
}

QString uniqueTempFile(const QString& prefix) {
    std::string tmpl = QFile::encodeName(tempFolder() + prefix).toStdString() + "XXXXXX.tmp";
    // The 4 is the length of ".tmp", which has to follow the six X directly. The file is created
    // and left in place, which keeps the name taken; removing it is up to the caller.
    const int fd = ::mkostemps(tmpl.data(), 4, O_CLOEXEC);
    if (fd < 0)
        return {};
    ::close(fd);
    return QFile::decodeName(tmpl.c_str());
}

std::int64_t failWritesAfter(std::int64_t bytes) { return g_writable.exchange(bytes < 0 ? -1 : bytes); }

// With 10 bytes left, a request for 25 gets 10, and later ones get 0 until the limit is changed. A
// negative count is no limit and is never reduced.
std::int64_t takeWritable(std::int64_t n) {
    std::int64_t left = g_writable.load();
    for (;;) {
        if (left < 0)
            return n;
        const std::int64_t taken = std::min(left, n);
        // When another thread changed the count first, the exchange reloads left and the share is
        // worked out anew, so no byte is granted twice.
        if (g_writable.compare_exchange_weak(left, left - taken))
            return taken;
    }
}

bool writeAll(int fd, const char* data, std::size_t n) {
    // The allowance is taken once for the whole block. The part that fits is still written, and
    // only then is the full disk reported, as a real one would behave.
    const auto fits = std::size_t(takeWritable(std::int64_t(n)));
    const bool full = fits < n;
    n = fits;
    while (n > 0) {
        const ssize_t w = ::write(fd, data, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // write() may take fewer bytes than asked, so the loop goes on with the rest.
        data += w;
        n -= std::size_t(w);
    }
    if (full)
        errno = ENOSPC;
    return !full;
}

bool syncToDisk() { return g_syncToDisk; }
void setSyncToDisk(bool on) { g_syncToDisk = on; }

bool syncFolder(const QString& folder) {
    if (!g_syncToDisk)
        return true;
    const std::string p = native(folder);
    if (p.empty())
        return false;
    const int fd = ::open(p.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

QStringList drives() {
    QStringList out;
    const QString r = Paths::root();
    // The letters come out in alphabetical order, and a link to a folder counts as a drive.
    for (char c = 'a'; c <= 'z'; ++c) {
        const QString letter(QChar::fromLatin1(c));
        if (directoryExists(r + '/' + letter))
            out << letter;
    }
    return out;
}

} // namespace FileOps
