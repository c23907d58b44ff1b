/*
 * Turns file names into the form the archive stores and decides where a stored name may be written
 * on restore. qualify and parseMask prepare names and masks, toAnsi and fromAnsi convert the text,
 * and restoreTarget checks a name before joining it to a folder. storable runs a name through the
 * same conversion and checks in advance, so a change to either also changes which names it
 * accepts. The functions work on their arguments alone and touch no files.
 */
#include "BackupNames.h"

#include <QStringList>
#include <algorithm>

namespace BackupNames {

namespace {

// Code page 1252 in 0x80..0x9F; 0 where the code page leaves the byte undefined.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool isSeparator(QChar c) { return c == u'\\' || c == u'/'; }

// The longest name a folder takes (255 bytes) less what the partial file beside it adds
// (".~corvane-new." and ".XXXXXX").
constexpr qsizetype kLongestPart = 255 - 21;

// A relative path whose every part, split at sep, is a plain name: nothing that climbs, roots,
// switches drive or hides a separator of the other kind.
bool isCleanRelative(const QString& rel, QChar sep) {
    if (rel.isEmpty())
        return false;
    // split keeps empty parts, so a leading, trailing or doubled separator yields an empty part
    // and the path is refused.
    const QStringList parts = rel.split(sep);
    for (const QString& p : parts) {
        // The length is counted in UTF-8 bytes, not characters: 234 plain letters pass, but only
        // 117 that take two bytes each.
        if (p.isEmpty() || p == u"." || p == u".." || p.toUtf8().size() > kLongestPart)
            return false;
        for (QChar c : p)
            if (c.unicode() < 0x20 || isSeparator(c) || c == u':')
                return false;
    }
    return true;
}

bool isDrivePath(const QString& s) {
    // isLetter also accepts letters outside ASCII; the 0x80 limit leaves only a to z in either
    // case.
    return s.size() >= 3 && s[0].isLetter() && s[0].unicode() < 0x80 && s[1] == u':' && s[2] == u'\\';
}

} // namespace

QByteArray toAnsi(const QString& s) {
    QByteArray out(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t u = s[i].unicode();
        char b = '?';
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            b = char(u);
        } else {
            // The table's zeros never match, because a zero unit has already taken the branch
            // above. U+2019 is found at index 18 and becomes 0x92.
            const auto* hit = std::find(std::begin(kCp1252High), std::end(kCp1252High), u);
            if (hit != std::end(kCp1252High))
                b = char(0x80 + (hit - std::begin(kCp1252High)));
        }
        out[i] = b;
    }
    return out;
}

QString fromAnsi(const char* data, int n) {
    QString out(n, Qt::Uninitialized);
    QChar* d = out.data();
    for (int i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        char16_t u = b;
        // An undefined byte keeps its own value, 0x81 becoming U+0081. toAnsi turns that character
        // into "?", so it does not survive a round trip.
        if (b >= 0x80 && b < 0xA0)
            u = kCp1252High[b - 0x80] ? kCp1252High[b - 0x80] : char16_t(b);
        d[i] = QChar(u);
    }
    return out;
}

QString volumeDigits(std::uint16_t n) { return (QStringLiteral("00") + QString::number(n)).right(3); }

QString changeFileExt(const QString& name, const QString& ext) {
    for (qsizetype i = name.size() - 1; i >= 0; --i) {
        const QChar c = name[i];
        if (c == u'.')
            return name.left(i) + ext;
        // Stopping here keeps a dot in a folder name from counting as an extension: "c:\a.b\file"
        // gets ext appended.
        if (isSeparator(c) || c == u':')
            break;
    }
    return name + ext;
}

bool isVolumeLink(const QString& name) { return name.startsWith(QLatin1String("NEXT:DISK")); }

int volumeLinkNumber(const QString& name) {
    // Twelve is the nine characters of "NEXT:DISK" plus three digits.
    if (name.size() != 12 || !isVolumeLink(name))
        return -1;
    int n = 0;
    for (int i = 9; i < 12; ++i) {
        const char16_t u = name[i].unicode();
        if (u < u'0' || u > u'9')
            return -1;
        n = n * 10 + (u - u'0');
    }
    return n;
}

QString qualify(const QString& path) {
    // Host names tell cases apart, so only Windows paths are lower-cased.
    const bool hostPath = path.startsWith(u'/');
    const QString lower = hostPath ? path : path.toLower();
    QString prefix;
    QString rest = lower;
    // A path without a separator after the drive is treated as starting at its root: "C:Loft"
    // becomes "c:\loft".
    if (lower.size() >= 2 && lower[1] == u':') {
        prefix = lower.left(2) + u'\\';
        rest = lower.mid(2);
    } else if (hostPath) {
        prefix = QStringLiteral("/");
    } else if (lower.startsWith(u'\\')) {
        prefix = QStringLiteral("c:\\"); // the root of the current drive, always C: here
    }
    const QChar sep = prefix == u"/" ? u'/' : u'\\';
    QStringList out;
    QString part;
    // Ends one part of the path. An empty part comes from doubled separators, and ".." with
    // nothing left to remove is dropped, so "c:\..\x" gives "c:\x" and never climbs above the
    // root.
    auto flush = [&] {
        if (part.isEmpty() || part == u".") {
        } else if (part == u"..") {
            if (!out.isEmpty())
                out.removeLast();
        } else {
            out << part;
        }
        part.clear();
    };
    for (QChar c : rest) {
        if (isSeparator(c))
            flush();
        else
            part += c;
    }
    // The last part has no separator after it, so it is still waiting to be added.
    flush();
    return prefix + out.join(sep);
}

Mask parseMask(const QString& mask) {
    Mask m;
    QString s = mask;
    const qsizetype sw = s.indexOf(QLatin1String("/s"), 0, Qt::CaseInsensitive);
    // A host path ("/srv/...") takes the switch only as its own last word.
    if (s.startsWith(u'/')) {
        const qsizetype last = s.lastIndexOf(QLatin1String(" /s"), -1, Qt::CaseInsensitive);
        if (last >= 0 && s.mid(last + 3).trimmed().isEmpty()) {
            m.subfolders = true;
            s = s.left(last).trimmed();
        }
    } else if (sw >= 0) {
        m.subfolders = true;
        s = s.left(sw).trimmed();
    }
    // With no separator cut stays -1, which leaves the folder empty and makes the whole text the
    // pattern.
    qsizetype cut = -1;
    for (qsizetype i = s.size() - 1; i >= 0; --i)
        if (isSeparator(s[i]) || s[i] == u':') {
            cut = i;
            break;
        }
    m.folder = s.left(cut + 1);
    m.pattern = s.mid(cut + 1);
    return m;
}

std::optional<QString> restoreTarget(const QString& stored, const QString& folder, bool fullPath) {
    // A host name ("/srv/lofts/a.mdb", from a host mask): "/" separates and roots it, as "c:\" does
    // a Windows name.
    const bool hostName = stored.startsWith(u'/');
    // Without a folder the stored name is itself the target, so it must be a full path and is
    // returned unchanged.
    if (folder.isEmpty()) {
        if (hostName)
            return isCleanRelative(stored.mid(1), u'/') ? std::optional<QString>(stored) : std::nullopt;
        if (!isDrivePath(stored) || !isCleanRelative(stored.mid(3), u'\\'))
            return std::nullopt;
        return stored;
    }
    QString rel;
    if (hostName) {
        const QString parts = stored.mid(1);
        // All parts are checked even when only the last is used, so a ".." in a dropped folder
        // still refuses the name.
        if (!isCleanRelative(parts, u'/'))
            return std::nullopt;
        rel = fullPath ? parts : parts.section(u'/', -1);
        // Backslashes let host names share the check and the joining below with Windows names.
        rel.replace(u'/', u'\\');
    } else if (fullPath) {
        if (stored.size() <= 3)
            return std::nullopt;
        // The drive part is dropped by position: "c:\loft\a.mdb" leaves "loft\a.mdb", which the
        // folder "c:\out" turns into "c:\out\loft\a.mdb".
        rel = stored.mid(3);
    } else {
        qsizetype cut = -1;
        for (qsizetype i = stored.size() - 1; i >= 0; --i)
            if (stored[i] == u'\\' || stored[i] == u':') {
                cut = i;
                break;
            }
        rel = stored.mid(cut + 1);
        if (rel.contains(u'\\'))
            return std::nullopt;
    }
    if (!isCleanRelative(rel, u'\\'))
        return std::nullopt;
    if (folder.startsWith(u'/')) {
        // Separators are switched only after the check, which has already refused any "/" inside a
        // part.
        rel.replace(u'\\', u'/');
        return folder.endsWith(u'/') ? folder + rel : folder + u'/' + rel;
    }
    return folder.endsWith(u'\\') ? folder + rel : folder + u'\\' + rel;
}

bool storable(const QString& name) {
    if (name.isEmpty() || name != name.trimmed())
        return false;
    const QByteArray ansi = toAnsi(name);
    // A character that became "?" makes the texts differ, so the name is refused.
    if (fromAnsi(ansi.constData(), int(ansi.size())) != name)
        return false;
    // The folder serves only the trial; the results are tested for having a value and then
    // dropped.
    const QString folder = QStringLiteral("c:\\r\\");
    return restoreTarget(name, QString(), false) && restoreTarget(name, folder, false) &&
           restoreTarget(name, folder, true);
}

QString shown(const QString& name) {
    constexpr qsizetype kLongest = 80;
    QString out;
    for (QChar c : name) {
        // A tab, 0x09, is shown as U+2409.
        if (c.unicode() < 0x20)
            out += QChar(0x2400 + c.unicode()); // U+2400.. the control pictures
        else if (c.unicode() == 0x7F)
            out += QChar(0x2421);
        else
            out += c;
    }
    // 60 characters, the ellipsis and the last 19 make exactly 80, and the end of the name stays
    // visible.
    if (out.size() > kLongest)
        out = out.left(kLongest - 20) + QChar(0x2026) + out.right(19);
    return out;
}

int percent(std::int64_t done, std::int64_t total) {
    if (total <= 0)
        return 100;
    // Multiplying before dividing keeps the fraction: 1 of 3 gives 33. The result is cut, not
    // rounded, so 199 of 200 is still 99; the clamp covers a done below zero or above total.
    return int(std::clamp<std::int64_t>(done * 100 / total, 0, 100));
}

} // namespace BackupNames
