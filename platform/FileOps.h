#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

// File operations with the host platform's semantics the windows rely on. Every path may be a
// Windows path (mapped through Paths::host) or a host path. None of them throws: each reports
// success as its result.
namespace FileOps {

bool exists(const QString& path);           // a file (not a folder)
bool directoryExists(const QString& path);
bool isSymLink(const QString& path);        // a symbolic link itself, never followed
// Copies src to dst; with failIfExists an existing dst is left alone and the copy fails.
// The copy is written beside dst and renamed into place, so dst is never left half written.
bool copyFile(const QString& src, const QString& dst, bool failIfExists);
// Renames (moves) a file; fails when dst exists, never replacing it.
bool renameFile(const QString& src, const QString& dst);
bool deleteFile(const QString& path);
// Creates a folder with its parents; true when it exists afterwards.
bool forceDirectories(const QString& path);
bool removeDirectory(const QString& path);  // an empty folder

// Files (not folders) in a folder matching a wildcard mask ("*.mdb", "corvan?.*"), sorted by name,
// names only. Matching ignores case, as the host platform does.
QStringList listFiles(const QString& folder, const QString& mask);
// The match listFiles uses: "*" any run, "?" one character, no regard to case; "*.*" matches
// every name and "x.*" also a name without an extension.
bool maskMatches(const QString& mask, const QString& name);
QStringList listDirectories(const QString& folder); // sub-folder names, without "." and ".."

// Last-write time as an MS-DOS date-time (date in the high 16 bits, time in the low 16 bits,
// two-second resolution, local time). get returns -1 when the file is missing.
std::int32_t fileAge(const QString& path);
bool setFileAge(const QString& path, std::int32_t dosDateTime);
std::int32_t toDosDateTime(const QDateTime& t);
QDateTime fromDosDateTime(std::int32_t dos);

// The archive attribute ("changed since the last backup"). A file without a recorded value
// counts as set. Kept in the extended attribute user.corvane.archive: clearing it records the
// file's last-write time and size there, and any later write (a new time or size) sets it again,
// as writing a file does on the host platform. Without extended attributes every file counts as set.
bool archiveAttribute(const QString& path);
bool setArchiveAttribute(const QString& path, bool on);

std::int64_t fileSize(const QString& path); // -1 when missing

// The temporary folder (host path, with trailing "/") and a new unique empty file in it whose
// name starts with prefix; returns its host path, or an empty text on failure.
QString tempFolder();
QString uniqueTempFile(const QString& prefix);

// Whether copies and replaced files are synced to disk before they take their target's place
// (on by default; the test suite turns it off for speed).
bool syncToDisk();
void setSyncToDisk(bool on);
// Makes the renames and new names of a folder durable (fsync of the folder itself), so a file
// renamed into place is still there after a power cut. True when done, or when syncing is off.
bool syncFolder(const QString& folder);

// A full disk, for tests: once `bytes` more bytes have been written, every write of the program's own
// file writers (copyFile, writeAll, ReplacingFile and so every report, PDF, RTF and archive written
// through it) fails as on a full disk (ENOSPC), the bytes that still fit written first. A negative
// value lifts it. Returns what the earlier setting still allowed (negative: none was set).
std::int64_t failWritesAfter(std::int64_t bytes);
// Of n bytes about to be written, how many fit before that simulated full disk (n while none is
// set); they count as written. Every writer asks before it writes.
std::int64_t takeWritable(std::int64_t n);
// Writes all n bytes to the file descriptor, retrying after an interruption; false with errno set
// on failure, also when the simulated full disk stops it.
bool writeAll(int fd, const char* data, std::size_t n);

// Drive letters ("a".."z") usable as backup targets: those whose folder <root>/<letter> exists.
QStringList drives();

} // namespace FileOps
