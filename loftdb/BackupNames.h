#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

// The pure rules of the backup archive: texts in the archive, volume names, file masks and the
// place a stored name is restored to.
namespace BackupNames {

// Texts in the archive are single-byte Windows ANSI (code page 1252). A character outside it
// is written as "?".
QByteArray toAnsi(const QString& s);
QString fromAnsi(const char* data, int n);

// The three digits of volume n: the last three of "00" + n ("002", "010", "123").
QString volumeDigits(std::uint16_t n);
// The name with its extension (from the last "." after the last folder separator) replaced
// by ext, which starts with "."; without an extension ext is appended.
QString changeFileExt(const QString& name, const QString& ext);

// "NEXT:DISK" + three decimal digits: the volume number, else -1 (not a valid link).
int volumeLinkNumber(const QString& name);
bool isVolumeLink(const QString& name); // begins with "NEXT:DISK"

// A path with "." and ".." resolved and doubled separators dropped (the form in which backup
// lists and stores names): a Windows path in lower case, "\..." on drive C:; a host path ("/...")
// keeps its case, as the host tells names apart by it.
QString qualify(const QString& path);

// A file mask split into its folder (with its trailing separator), its file-name pattern and
// the "/s" switch in either case (search subfolders too). Case is kept: the names found are
// lower-cased when listed, and matching ignores case.
struct Mask {
    QString folder;
    QString pattern;
    bool subfolders = false;
};
Mask parseMask(const QString& mask);

// Where a stored name is restored: the folder (empty: the stored path itself) + the stored
// name's file-name part, or with fullPath the stored name without its drive part ("c:\"). A host
// name ("/srv/lofts/a.mdb", from a host mask) has "/" for its separators and its root for its
// drive part. No value when the name would leave the folder: "." or ".." parts, an absolute path
// once the drive is dropped, a separator of the other kind or ":" inside a part, control
// characters, a part too long for a file name (with room for the partial file written beside it),
// or without a folder a name that is not a full "x:\..." or "/..." path.
std::optional<QString> restoreTarget(const QString& stored, const QString& folder, bool fullPath);

// Whether a listed name comes back as itself: it survives the archive's code page and the trimming
// of stored names, and every restore (plain, with full paths, to the stored path) accepts it.
bool storable(const QString& name);

// A stored name as a message shows it: control characters as their visible pictures, a long name
// cut short in its middle.
QString shown(const QString& name);

// The integer part of 100 * done / total, within 0..100; 100 when total is not above 0.
int percent(std::int64_t done, std::int64_t total);

} // namespace BackupNames
