#pragma once
#include "DatabaseCopy.h"
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class QFileDevice;
class QIODevice;

// Scoped, because the colour constants clNone and clDefault share the names.
enum class TBackupMode { bmAll, bmIncremental };
// zlib levels 1, 0, -1 (zlib's default) and 9.
enum class TCompressionLevel { clFastest, clNone, clDefault, clMax };
enum class TRestoreMode { rmAll, rmNoOverwrite, rmNewer, rmExisting, rmExistingNewer };
using TPercentage = int; // 0..100

// Packs a set of files into one compressed archive (backup.bck, with continuation volumes
// backup.002, backup.003 ... when MaxSize is set) and unpacks them again.
//
// Archive layout, all integers 32-bit signed little-endian, texts single-byte ANSI after their
// length: header (title length, title, total size, file count); entries (name length, name,
// date-time as MS-DOS date-time, data section); a name length of 0 ends the archive. A data
// section is "EC2\0", blocks (count n, then |n| bytes: n > 0 one zlib stream of at most 16384
// bytes of the file, n < 0 the bytes as they are), and a count of 0. A name "NEXT:DISK" + three
// digits after a section says the file goes on in the next volume.
//
// Both operations run to the end before returning; they call the events and let the window
// process pending messages after every block. Errors are reported once at the end through
// OnError, or an error box when no handler is set. Restore raises CorvaneError for an archive it
// cannot read whole ("Cannot read archive", "Invalid archive type"); the window treats that
// like a failed restore.
class TBackupFile {
public:
    using TProgressEvent = std::function<void(TBackupFile& Sender, const QString& Filename,
                                              TPercentage Percent, bool& Continue)>;
    using TNeedDiskEvent = std::function<void(TBackupFile& Sender, std::uint16_t DiskID, bool& Continue)>;
    // FA is the archived file's MS-DOS date-time; the handler may change the target and the decision.
    using TRestoreFileEvent =
        std::function<void(TBackupFile& Sender, QString& Filename, std::int32_t FA, bool& DoRestore)>;
    // Stream is the open restored file; it is dated and closed after the handler returns.
    using TFileRestoredEvent =
        std::function<void(TBackupFile& Sender, QString& Filename, QFileDevice& Stream)>;
    using TBackupErrorEvent =
        std::function<void(TBackupFile& Sender, std::int32_t Error, const QString& ErrString)>;

    // The error codes of OnError.
    enum ErrorCode : std::int32_t {
        errNone = 0,
        errReadFile = 1,
        errOverwrite = 2,
        errReadArchive = 3,
        errWriteArchive = 4,
        errArchiveType = 5,
        errCompression = 6,
        errTempFile = 7,
    };
    static QString errorText(std::int32_t code);

    TBackupFile();
    ~TBackupFile();
    TBackupFile(const TBackupFile&) = delete;
    TBackupFile& operator=(const TBackupFile&) = delete;

    // Packs every file that matches one of the masks ("c:\halvik\corvane\*.mdb"; "... /s" also
    // searches subfolders) into the archive. The archive name ":STREAM" writes into BackupStream
    // from its current position (never in volumes). True when the whole archive with its end
    // mark was written and the run was not cancelled. A file archive appears under its name only
    // when complete: a failed or cancelled run leaves an earlier archive of that name as it was.
    // A file the database engine reads as a database is packed from a copy the engine takes in one
    // read transaction (DatabaseCopy), so a save another program makes meanwhile is in it wholly or
    // not at all; one that program holds past the busy timeout fails with error 1 naming it.
    // Files or a total of 2 GiB or more do not fit the 32-bit sizes and fail with error 1, as
    // does a file that shrinks while it is read. SetArchiveFlag clears the attributes only once
    // the whole archive is written. Every archive it writes restores whole: a name no restore would
    // give back as itself (BackupNames::storable), or a file counted in the header that is gone
    // before it is packed, fails with error 1. A mask without drive or root is the current folder's
    // and stores full host paths. Two files whose stored names are equal but for case (which
    // restore as one file where case is ignored), and a host name holding "\" (stored as a folder
    // separator), fail with error 1 before anything is written; the error's text names the files.
    bool Backup(const QStringList& masks, const QString& archiveName);
    // Unpacks the archive into restoreFolder (empty: each file to its stored path). ":STREAM"
    // reads from RestoreStream. True when every entry was read without error and the run was not
    // cancelled; false at once, without a report, when the archive file does not exist. Each
    // restored file is written beside its target and replaces it only once complete; a run that
    // does not succeed takes back every file and folder it wrote (a replaced file gets its old
    // content back). Entries that end before the header's file count, or run past it, raise
    // "Cannot read archive". A stored name that would leave the folder ("..", a rooted path once
    // the drive is dropped, a separator of the other kind in a name) or that no folder takes is
    // refused with error 1 naming it, and so is a symbolic link standing below the restore folder
    // where a folder or the file belongs: nothing is written through it (the restore folder itself
    // may be a link). A host name ("/srv/lofts/a.mdb") restores like a Windows one. Two entries for
    // one target (names equal but for case) are error 3, the archive being damaged, naming both.
    // A block count beyond 16384 is error 1, a block that does not inflate to one whole stream of
    // at most 16384 bytes error 6. A volume link that does not name a later volume raises "Invalid
    // archive type".
    bool Restore(const QString& archiveName, const QString& restoreFolder);

    QString Version() const { return QStringLiteral("5.00"); }
    void setVersion(const QString&) {} // has no effect

    QString BackupTitle() const { return m_backupTitle; }
    void setBackupTitle(const QString& v) { m_backupTitle = v; }
    TBackupMode BackupMode() const { return m_backupMode; }
    // Switching to bmIncremental also sets SetArchiveFlag.
    void setBackupMode(TBackupMode v);
    TCompressionLevel CompressionLevel() const { return m_compressionLevel; }
    void setCompressionLevel(TCompressionLevel v) { m_compressionLevel = v; }
    TRestoreMode RestoreMode() const { return m_restoreMode; }
    void setRestoreMode(TRestoreMode v) { m_restoreMode = v; }
    // 0: one archive file. Otherwise volumes of about this many bytes: a volume takes no new
    // block once it holds MaxSize - 16484 bytes or more. Values up to 16484 leave no room.
    std::int32_t MaxSize() const { return m_maxSize; }
    void setMaxSize(std::int32_t v) { m_maxSize = v; }
    bool SetArchiveFlag() const { return m_setArchiveFlag; }
    void setSetArchiveFlag(bool v) { m_setArchiveFlag = v; }
    bool RestoreFullPath() const { return m_restoreFullPath; }
    void setRestoreFullPath(bool v) { m_restoreFullPath = v; }
    bool SaveFileID() const { return m_saveFileID; }
    void setSaveFileID(bool v) { m_saveFileID = v; }

    TProgressEvent OnProgress;
    TNeedDiskEvent OnNeedDisk;
    TRestoreFileEvent OnRestoreFile;
    TFileRestoredEvent OnFileRestored;
    TBackupErrorEvent OnError;

    // Set by the caller for ":STREAM"; owned by the caller.
    QIODevice* BackupStream = nullptr;
    QIODevice* RestoreStream = nullptr;

    // Files in the archive (without the file list entry): set by Backup, and by Restore from the header.
    std::int32_t FileCount() const { return m_fileCount; }
    // Files the last Backup wrote or the last Restore restored (the file list entry never counts).
    std::int32_t FilesProcessed() const { return m_filesProcessed; }
    // Whether the last Restore failed because a file could not be written where it restores (a
    // full disk, a read-only folder), the archive having been read well so far.
    bool TargetWriteFailed() const { return m_targetWriteFailed; }
    // The rows of each table of every database the last Backup packed, by the stored name
    // ("c:\halvik\corvane\corvan0.mdb"): what a restore of the archive must give back.
    const QMap<QString, DatabaseCopy::RowCounts>& DatabaseRows() const { return m_databaseRows; }
    // The engine's integrity check of each of those copies, made while the archive was written,
    // with the digest of the bytes packed (DatabaseCopy::checkCopy), by the same names.
    const QMap<QString, DatabaseCopy::Checked>& DatabaseChecks() const { return m_databaseChecks; }

private:
    class Writer;
    class Reader;
    friend class Writer;
    friend class Reader;

    // detail, when given, follows the code's text (which files, and why).
    void reportError(std::int32_t code, const QString& detail = {});

    QString m_backupTitle;
    TBackupMode m_backupMode = TBackupMode::bmAll;
    TCompressionLevel m_compressionLevel = TCompressionLevel::clFastest;
    TRestoreMode m_restoreMode = TRestoreMode::rmAll;
    std::int32_t m_maxSize = 0;
    bool m_setArchiveFlag = false;
    bool m_restoreFullPath = false;
    bool m_saveFileID = false;
    std::int32_t m_fileCount = 0;
    std::int32_t m_filesProcessed = 0;
    bool m_targetWriteFailed = false;
    QMap<QString, DatabaseCopy::RowCounts> m_databaseRows;
    QMap<QString, DatabaseCopy::Checked> m_databaseChecks;
};
