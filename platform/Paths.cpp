#include "Paths.h"

#include <QDir>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace Paths {

namespace {

// The root is looked up on every call because tests change CORVANE_ROOT between cases;
// the computed text is kept while the variables stay the same, so mapping stays cheap.
struct RootCache {
    std::string corvaneRoot;
    std::string xdgDataHome;
    std::string home;
    bool valid = false;
    QString value;
};

std::string envText(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

bool sameEnv(const std::string& cached, const char* name) {
    const char* v = std::getenv(name);
    return v ? cached == v : cached.empty();
}

QString withoutTrailingSlash(QString s) {
    while (s.size() > 1 && s.endsWith(u'/'))
        s.chop(1);
    return s;
}

bool isDriveLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

inline QChar lowerChar(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80)
        return (u >= u'A' && u <= u'Z') ? QChar(char16_t(u + 32)) : c;
    return c.toLower();
}

bool componentIs(const QChar* begin, qsizetype len, const char* ascii) {
    if (qsizetype(std::strlen(ascii)) != len)
        return false;
    for (qsizetype i = 0; i < len; ++i)
        if (begin[i].unicode() != char16_t(ascii[i]))
            return false;
    return true;
}

// Writes the Windows path text (after its drive, if any) at d, where base points just after the
// base folder (no trailing "/"); returns the end. "\" and "/" both separate; empty and "."
// components are dropped; ".." goes up but never above the base, as Windows never goes above a
// drive's root. d must have room for n + 1 characters plus the growth of "progra~1" (5 per 8).
QChar* writeWindowsComponents(QChar* const base, const QChar* p, qsizetype n) {
    QChar* d = base;
    qsizetype i = 0;
    bool trailingSeparator = false;
    while (i < n) {
        while (i < n && (p[i] == u'\\' || p[i] == u'/')) {
            ++i;
            trailingSeparator = true;
        }
        if (i >= n)
            break;
        trailingSeparator = false;
        QChar* const start = d;
        *d++ = u'/';
        while (i < n && p[i] != u'\\' && p[i] != u'/')
            *d++ = lowerChar(p[i++]);
        const qsizetype len = d - start - 1;
        if (componentIs(start + 1, len, ".")) {
            d = start;
        } else if (componentIs(start + 1, len, "..")) {
            d = start;
            while (d > base && (--d)->unicode() != u'/') {
            }
        } else if (componentIs(start + 1, len, "progra~1")) {
            d = start + 1;
            for (const char* c = "program files"; *c; ++c)
                *d++ = QChar::fromLatin1(*c);
        }
    }
    if (trailingSeparator || d == base)
        *d++ = u'/';
    return d;
}

// Room needed after the base for n characters of Windows path.
qsizetype roomFor(qsizetype n) { return n + 2 + (n / 8 + 1) * 5; }

} // namespace

QString root() {
    static RootCache cache;
    // With CORVANE_ROOT set (always, in tests) one look-up decides; the others matter only without it.
    const bool same = cache.valid && sameEnv(cache.corvaneRoot, "CORVANE_ROOT") &&
                      (!cache.corvaneRoot.empty() ||
                       (sameEnv(cache.xdgDataHome, "XDG_DATA_HOME") && sameEnv(cache.home, "HOME")));
    if (!same) {
        cache.corvaneRoot = envText("CORVANE_ROOT");
        cache.xdgDataHome = envText("XDG_DATA_HOME");
        cache.home = envText("HOME");
        QString r;
        if (!cache.corvaneRoot.empty())
            r = QString::fromLocal8Bit(cache.corvaneRoot);
        else if (!cache.xdgDataHome.empty())
            r = QString::fromLocal8Bit(cache.xdgDataHome) + "/corvane";
        else
            r = (cache.home.empty() ? QDir::homePath() : QString::fromLocal8Bit(cache.home)) +
                "/.local/share/corvane";
        cache.value = withoutTrailingSlash(r);
        cache.valid = true;
    }
    return cache.value;
}

QString host(const QString& path) {
    if (path.isEmpty())
        return {};
    if (path.startsWith(u'/'))
        return path;

    const QChar* p = path.constData();
    const qsizetype n = path.size();
    QString out;
    QChar* base;
    QChar* end;
    if (n >= 2 && p[1] == u':' && isDriveLetter(p[0])) {
        const QString r = root();
        out = QString(r.size() + 2 + roomFor(n), Qt::Uninitialized);
        QChar* d = out.data();
        std::copy(r.constData(), r.constData() + r.size(), d);
        d += r.size();
        *d++ = u'/';
        *d++ = lowerChar(p[0]);
        base = d;
        end = writeWindowsComponents(base, p + 2, n - 2);
        // "c:" alone names the drive, without a trailing "/".
        if (n == 2)
            --end;
        out.truncate(end - out.constData());
        return out;
    }
    if (p[0] == u'\\') {
        // "\halvik\corvane": the root of the current drive, which is always C: here.
        const QString r = root();
        out = QString(r.size() + 2 + roomFor(n), Qt::Uninitialized);
        QChar* d = out.data();
        std::copy(r.constData(), r.constData() + r.size(), d);
        d += r.size();
        *d++ = u'/';
        *d++ = u'c';
        end = writeWindowsComponents(d, p, n);
        out.truncate(end - out.constData());
        return out;
    }
    // A relative Windows path: lower-cased components below the current folder.
    out = QString(roomFor(n), Qt::Uninitialized);
    end = writeWindowsComponents(out.data(), p, n);
    out.truncate(end - out.constData());
    return out.mid(1); // the component writer starts with "/"
}

} // namespace Paths
