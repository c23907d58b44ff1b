#include "TBackupFile.h"

#include "BackupBlockCoder.h"
#include "BackupNames.h"
#include "CorvaneError.h"
#include "DatabaseCopy.h"
#include "Dialogs.h"
#include "FileJournal.h"
#include "FileOps.h"
#include "Paths.h"
#include "ReplacingFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cstring>
#include <future>
#include <map>
#include <vector>

namespace {

constexpr int kBlock = BackupBlockCoder::BlockSize;
// A volume takes no new block once it holds MaxSize less this many bytes: room for one block
// that does not compress and the few fields after it.
constexpr std::int64_t kVolumeReserve = 16484;
constexpr char kMagic[4] = {'E', 'C', '2', '\0'};
// The sizes are 32-bit signed in the archive.
constexpr std::int64_t kSizeLimit = std::int64_t(1) << 31;
// Longest stored name accepted by the reader (the longest path the host platform allows).
constexpr std::int32_t kMaxNameLength = 32767;
// A disk handler that keeps answering Continue while the volume never appears is asked this
// often for one volume; then the restore gives up instead of asking for ever.
constexpr int kMaxDiskAsks = 20;
constexpr int kMaxVolumes = 999;

const QString kStreamName = QStringLiteral(":STREAM");
const QString kFileListName = QStringLiteral("FILE:LIST");
const QString kReadArchive = QStringLiteral("Cannot read archive");
const QString kArchiveType = QStringLiteral("Invalid archive type");
const QString kDiskPrompt = QStringLiteral("Please insert disk %1 and click OK to continue.");

int zlibLevel(TCompressionLevel l) {
    switch (l) {
    case TCompressionLevel::clFastest:
        return 1;
    case TCompressionLevel::clNone:
        return 0;
    case TCompressionLevel::clDefault:
        return -1;
    case TCompressionLevel::clMax:
        return 9;
    }
    return 1;
}

void processPendingMessages() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// A damaged archive, raised inside the reader; becomes error 1 in the first section of a
// restored entry and a CorvaneError with its text everywhere else.
struct ArchiveFault {
    QString text;
};

// Writing the archive failed.
struct WriteFault {};

QString folderOf(const QString& path) {
    const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return cut < 0 ? QString() : path.left(cut + 1);
}

// The absolute host path, so that names reached by different spellings compare equal.
QString cleanHost(const QString& path) {
    return path.isEmpty() ? path : QDir::cleanPath(QFileInfo(Paths::host(path)).absoluteFilePath());
}

// A mask folder without a drive or root ("", "lofts\") is the current folder's: as a host folder,
// so that the names stored are full paths that every restore accepts.
QString fullFolder(const QString& folder) {
    const bool drive = folder.size() >= 2 && folder[1] == u':';
    if (drive || folder.startsWith(u'/') || folder.startsWith(u'\\'))
        return folder;
    const QString host = QDir::cleanPath(QDir::current().absoluteFilePath(Paths::host(folder)));
    return host.endsWith(u'/') ? host : host + u'/';
}

} // namespace

QString TBackupFile::errorText(std::int32_t code) {
    switch (code) {
    case errReadFile:
        return QStringLiteral("Cannot read file");
    case errOverwrite:
        return QStringLiteral("Overwriting file failed");
    case errReadArchive:
        return kReadArchive;
    case errWriteArchive:
        return QStringLiteral("Cannot write to archive");
    case errArchiveType:
        return kArchiveType;
    case errCompression:
        return QStringLiteral("Compression error");
    case errTempFile:
        return QStringLiteral("Cannot create temporary file to save the file IDs");
    default:
        return {};
    }
}

TBackupFile::TBackupFile() = default;
TBackupFile::~TBackupFile() = default;

void TBackupFile::setBackupMode(TBackupMode v) {
    if (v == m_backupMode)
        return;
    m_backupMode = v;
    if (v == TBackupMode::bmIncremental)
        m_setArchiveFlag = true;
}

void TBackupFile::reportError(std::int32_t code, const QString& detail) {
    const QString text = detail.isEmpty() ? errorText(code) : errorText(code) + QStringLiteral(". ") + detail;
    if (OnError)
        OnError(*this, code, text);
    else
        Dialogs::instance().messageDlg(text, MsgType::Error, mbOK);
}

// ---------------------------------------------------------------------------------------------

// One run of Backup.
class TBackupFile::Writer {
public:
    explicit Writer(TBackupFile& c) : m_c(c), m_in(new char[kBlock]), m_z(new char[kBlock]) {}

    ~Writer() {
        // The copies go only once their checks have finished.
        for (auto& [copy, check] : m_checks)
            check.wait();
        m_checks.clear();
        m_lastCheck = {};
        if (!m_listFile.isEmpty())
            QFile::remove(m_listFile);
        for (const QString& copy : std::as_const(m_copies))
            QFile::remove(copy);
    }

    bool run(const QStringList& masks, const QString& archiveName) {
        m_error = errNone;
        m_c.m_filesProcessed = 0;
        m_c.m_databaseRows.clear();
        m_c.m_databaseChecks.clear();
        m_stream = archiveName == kStreamName;
        m_archiveName = archiveName;
        if (!m_stream) {
            m_archiveQualified = BackupNames::qualify(archiveName);
            m_archiveHost = cleanHost(archiveName);
        }
        for (const QString& mask : masks)
            expand(mask);
        m_c.m_fileCount = std::int32_t(m_files.size());

        m_running = true;
        progress(QString(), 0);
        if (!m_refusal.isEmpty())
            fail(errReadFile); // before anything is opened or written

        if (m_running)
            sizeFiles();
        // The header counts the files found when sizing; a reader takes fewer entries as a cut archive.
        m_c.m_fileCount = std::int32_t(m_files.size());
        if (m_running && m_c.m_saveFileID)
            writeFileList();

        bool result = false;
        if (m_running && openArchive()) {
            for (std::size_t i = 0; i < m_files.size() && m_running; ++i)
                packFile(m_files[i]);
            if (m_running) {
                try {
                    putInt(0);
                    result = true;
                } catch (const WriteFault&) {
                    fail(errWriteArchive);
                }
            }
        }
        result = closeArchive(result) && result;
        if (result && m_c.m_setArchiveFlag)
            for (const QString& host : m_packed)
                FileOps::setArchiveAttribute(host, false);

        if (!m_listFile.isEmpty()) {
            QFile::remove(m_listFile);
            m_listFile.clear();
        }
        progress(QString(), 100);
        if (m_error != errNone)
            m_c.reportError(m_error, m_error == errWriteArchive && m_refusal.isEmpty() ? m_writeFailure : m_refusal);
        return result && m_error == errNone;
    }

private:
    struct Listed {
        QString name;   // lower-case full path, as stored
        QString host;   // the file listed
        QString source; // where its bytes are read: host, or the copy of a database taken from it
        bool fileList = false;
    };

    void fail(std::int32_t code) {
        m_error = code;
        m_running = false;
    }

    void progress(const QString& file, int pct) {
        if (!m_c.OnProgress)
            return;
        bool cont = m_running;
        m_c.OnProgress(m_c, file, pct, cont);
        m_running = cont;
    }

    // File-list expansion: subfolders first (with "/s"), then the folder's own files; each
    // name once; never the archive itself.
    void expand(const QString& mask) {
        const BackupNames::Mask m = BackupNames::parseMask(mask);
        const QString folder = fullFolder(m.folder);
        QSet<QString> visited;
        expandFolder(folder, cleanHost(folder), m.pattern, m.subfolders, visited);
    }

    void expandFolder(const QString& folder, const QString& host, const QString& pattern, bool subfolders,
                      QSet<QString>& visited) {
        if (subfolders) {
            // A folder reached twice (through a link) is searched once, so a loop of links ends.
            const QString canonical = QFileInfo(host).canonicalFilePath();
            if (canonical.isEmpty() || visited.contains(canonical))
                return;
            visited.insert(canonical);
            for (const QString& sub : FileOps::listDirectories(host)) {
                if (sub.startsWith(u'.')) // hidden
                    continue;
                const QString sep = folder.startsWith(u'/') ? QStringLiteral("/") : QStringLiteral("\\");
                expandFolder(folder + sub + sep, host + u'/' + sub, pattern, true, visited);
            }
        }
        for (const QString& n : FileOps::listFiles(host, pattern)) {
            const QString name = BackupNames::qualify(folder + n);
            const QString path = QDir::cleanPath(host + u'/' + n);
            if (!m_stream && (name == m_archiveQualified || path == m_archiveHost))
                continue;
            // Restored on a platform that ignores case, names equal but for case would become one
            // file: the archive would not come back whole, and which one it kept depends on the order.
            const QString key = name.toCaseFolded();
            if (const auto seen = m_seen.constFind(key); seen != m_seen.constEnd()) {
                if (!sameFile(*seen, path))
                    refuse(QStringLiteral("\"%1\" and \"%2\" would be stored under one name, %3.")
                               .arg(*seen, path, name));
                continue; // the same file reached by two masks is packed once
            }
            m_seen.insert(key, path);
            // A "\\" inside a host name would be stored as a folder separator: the file would come
            // back elsewhere, possibly over another.
            if (path.contains(u'\\')) {
                refuse(QStringLiteral("The name of \"%1\" holds \"\\\" and would be stored as %2.")
                           .arg(path, name));
                continue;
            }
            if (m_c.m_backupMode == TBackupMode::bmIncremental && !FileOps::archiveAttribute(path))
                continue;
            m_files.push_back({name, path, path});
        }
    }

    static bool sameFile(const QString& a, const QString& b) {
        if (a == b)
            return true;
        const QString ca = QFileInfo(a).canonicalFilePath();
        return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
    }

    // The first listed file that cannot be packed as itself; the backup then writes nothing.
    void refuse(const QString& why) {
        if (m_refusal.isEmpty())
            m_refusal = why;
    }

    // A database another program may be saving to is packed from a copy the engine takes in one
    // read transaction: its bytes read while a save writes them would make an archive that
    // restores damaged, or with half a save. The copy's rows are kept for the test restore.
    bool takeDatabaseCopies() {
        for (Listed& f : m_files) {
            // A database's journal or log is never opened as a database of its own.
            if (f.name.endsWith(QLatin1String("-journal")) || f.name.endsWith(QLatin1String("-wal")) ||
                f.name.endsWith(QLatin1String("-shm")))
                continue;
            const QString copy = FileOps::uniqueTempFile(QStringLiteral("DBC"));
            if (copy.isEmpty()) {
                fail(errTempFile);
                return false;
            }
            m_copies << copy;
            try {
                if (DatabaseCopy::take(f.host, copy) == DatabaseCopy::Outcome::Copied) {
                    f.source = copy;
                    m_c.m_databaseRows.insert(f.name, DatabaseCopy::rowCounts(copy));
                    // Checked while the archive is written, not after: one copy after the other, in
                    // the order they are packed, on one more core.
                    std::shared_future<DatabaseCopy::Checked> check =
                        std::async(std::launch::async, [before = m_lastCheck, copy] {
                            if (before.valid())
                                before.wait();
                            return DatabaseCopy::checkCopy(copy);
                        }).share();
                    m_checks[copy] = check;
                    m_lastCheck = check;
                    continue;
                }
            } catch (const CorvaneError& e) {
                refuse(QStringLiteral("Cannot copy the database \"%1\": %2").arg(f.name, e.message()));
                fail(errReadFile);
                return false;
            }
            QFile::remove(copy); // not a database: packed as it is
            m_copies.removeLast();
        }
        return true;
    }

    // Names that vanished since the listing are dropped here, so the header counts only files packed.
    void sizeFiles() {
        m_total = 0;
        m_c.m_filesProcessed = 0;
        std::erase_if(m_files, [](const Listed& f) { return !FileOps::exists(f.host); });
        if (!takeDatabaseCopies())
            return;
        for (const Listed& f : m_files) {
            QFile file(f.source);
            if (!file.open(QIODevice::ReadOnly))
                throw CorvaneError(
                    QStringLiteral("Cannot open file \"%1\". %2").arg(f.name, file.errorString()), f.host);
            const std::int64_t size = file.size();
            // Beyond the 32-bit size fields: refused rather than written with wrapped sizes.
            if (size >= kSizeLimit || m_total + size >= kSizeLimit) {
                fail(errReadFile);
                return;
            }
            m_total += size;
            if (m_c.m_saveFileID)
                m_listText += f.name + u'\t' + QString::number(FileOps::fileAge(f.host)) + u'=' +
                              QString::number(size) + QStringLiteral("\r\n");
        }
    }

    void writeFileList() {
        m_listFile = FileOps::uniqueTempFile(QStringLiteral("FID"));
        const QByteArray bytes = BackupNames::toAnsi(m_listText);
        QFile f(m_listFile);
        if (m_listFile.isEmpty() || !f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            f.write(bytes) != bytes.size() || !f.flush()) {
            fail(errTempFile);
            return;
        }
        f.close();
        m_files.insert(m_files.begin(), Listed{m_listFile, m_listFile, m_listFile, true});
        m_total += bytes.size();
        if (m_total >= kSizeLimit)
            fail(errReadFile);
    }

    bool openArchive() {
        m_volume = 1;
        if (m_stream) {
            m_out = m_c.BackupStream;
            if (!m_out || !m_out->isWritable()) {
                fail(errWriteArchive);
                return false;
            }
        } else if (!openVolume()) {
            return false;
        }
        try {
            const QByteArray title = BackupNames::toAnsi(m_c.m_backupTitle);
            putInt(std::int32_t(title.size()));
            put(title.constData(), title.size());
            putInt(std::int32_t(m_total));
            putInt(m_c.m_fileCount);
        } catch (const WriteFault&) {
            fail(errWriteArchive);
            return false;
        }
        m_done = 0;
        return true;
    }

    // A volume is written beside its name and takes the name only once complete.
    bool openVolume() {
        m_volumeFile = std::make_unique<ReplacingFile>(m_archiveName);
        if (!m_volumeFile->open()) {
            writeFailed(m_volumeFile->errorString());
            m_volumeFile.reset();
            fail(errWriteArchive);
            return false;
        }
        m_out = &m_volumeFile->file();
        return true;
    }

    // Keeps a complete volume, drops an incomplete one.
    bool closeArchive(bool complete) {
        m_out = nullptr;
        if (!m_volumeFile)
            return true;
        bool ok = true;
        if (complete) {
            ok = m_volumeFile->commit();
            if (!ok) {
                writeFailed(m_volumeFile->errorString());
                fail(errWriteArchive);
            }
        } else {
            m_volumeFile->discard();
        }
        m_volumeFile.reset();
        return ok;
    }

    void putInt(std::int32_t v) {
        const std::int32_t le = qToLittleEndian(v);
        put(reinterpret_cast<const char*>(&le), 4);
    }

    void put(const char* p, qint64 n) {
        if (n > 0 && m_out->write(p, n) != n) {
            writeFailed(m_volumeFile ? m_volumeFile->errorString() : m_out->errorString());
            throw WriteFault{};
        }
    }

    // Why the archive could not be written (a full disk, a read-only folder): the first reason
    // is the one the flyer is told, beside the archive's name.
    void writeFailed(const QString& reason) {
        if (m_writeFailure.isEmpty())
            m_writeFailure = QStringLiteral("%1: %2").arg(m_archiveName, reason);
    }

    void packFile(const Listed& f) {
        if (!FileOps::exists(f.source)) {
            // A file counted in the header that is gone now would leave the archive short of it.
            if (!f.fileList)
                fail(errReadFile);
            return;
        }
        // A name no restore gives back as itself (a host name with ":" or "\\" in it, a character
        // outside the archive's code page) would make an archive that cannot come back whole.
        if (!f.fileList && !BackupNames::storable(f.name)) {
            fail(errReadFile);
            return;
        }
        const QString entry = f.fileList ? kFileListName : f.name;
        const QByteArray name = BackupNames::toAnsi(entry);
        try {
            putInt(std::int32_t(name.size()));
            put(name.constData(), name.size());
        } catch (const WriteFault&) {
            throw CorvaneError(errorText(errWriteArchive), m_archiveName);
        }

        QFile src(f.source);
        if (!src.open(QIODevice::ReadOnly)) {
            fail(errReadFile);
            return;
        }
        try {
            putInt(FileOps::fileAge(f.host));
        } catch (const WriteFault&) {
            fail(errReadFile);
            return;
        }
        std::int64_t remaining = src.size();
        if (remaining >= kSizeLimit) {
            fail(errReadFile);
            return;
        }
        bool ok = true;
        do {
            ok = writeSection(src, remaining, f.name) && ok;
        } while (remaining > 0 && m_running);

        if (ok && remaining <= 0 && !f.fileList) {
            ++m_c.m_filesProcessed;
            m_packed << f.host;
        }
        if (f.source != f.host) {
            src.close();
            if (const auto check = m_checks.find(f.source); check != m_checks.end()) {
                m_c.m_databaseChecks.insert(f.name, check->second.get());
                m_checks.erase(check);
            }
            QFile::remove(f.source); // packed: a large copy is not kept until the end
            m_copies.removeAll(f.source);
        }
    }

    // One data section of the open source file; opens the next volume when this one is full.
    // False when the file's data could not all be read.
    bool writeSection(QFile& src, std::int64_t& remaining, const QString& path) {
        bool readOk = true;
        try {
            put(kMagic, 4);
            while (remaining > 0 && m_running) {
                if (!m_stream && m_c.m_maxSize != 0 &&
                    m_out->pos() >= std::int64_t(m_c.m_maxSize) - kVolumeReserve)
                    break;
                // Never more than the size found, so the bytes done stay within the total.
                const qint64 want = std::min<std::int64_t>(kBlock, remaining);
                const qint64 c = src.read(m_in.get(), want);
                if (c <= 0) {
                    // Unreadable, or the file shrank while it was read.
                    readOk = false;
                    fail(errReadFile);
                    break;
                }
                remaining -= c;
                m_done += c;
                int n = 0;
                switch (m_coder.deflateBlock(m_in.get(), int(c), zlibLevel(m_c.m_compressionLevel), m_z.get(),
                                             n)) {
                case BackupBlockCoder::Result::Ok:
                    putInt(n);
                    put(m_z.get(), n);
                    break;
                case BackupBlockCoder::Result::Raw:
                    putInt(-std::int32_t(c));
                    put(m_in.get(), c);
                    break;
                case BackupBlockCoder::Result::Error:
                    readOk = false;
                    fail(errCompression);
                    break;
                }
                if (!m_running)
                    break;
                processPendingMessages();
                progress(path, BackupNames::percent(m_done, m_total));
            }
            putInt(0);
            if (remaining > 0 && m_running)
                nextVolume();
        } catch (const WriteFault&) {
            fail(errWriteArchive);
        }
        return readOk;
    }

    void nextVolume() {
        if (m_volume >= kMaxVolumes) {
            fail(errWriteArchive); // the link has room for three digits only
            return;
        }
        ++m_volume;
        const QString digits = BackupNames::volumeDigits(m_volume);
        const QByteArray link = BackupNames::toAnsi(QStringLiteral("NEXT:DISK") + digits);
        putInt(std::int32_t(link.size()));
        put(link.constData(), link.size());
        if (!closeArchive(true))
            return;

        if (m_c.OnNeedDisk) {
            bool cont = m_running;
            m_c.OnNeedDisk(m_c, m_volume, cont);
            m_running = cont;
        } else {
            m_running = Dialogs::instance().messageDlg(kDiskPrompt.arg(m_volume), MsgType::Information,
                                                       mbOKCancel) == mrOk;
        }
        if (!m_running)
            return;
        m_archiveName = BackupNames::changeFileExt(m_archiveName, u'.' + digits);
        if (!openVolume())
            return;
        // A volume that cannot take one block would only lead to the next empty volume.
        if (std::int64_t(m_c.m_maxSize) - kVolumeReserve <= 0)
            fail(errWriteArchive);
    }

    TBackupFile& m_c;
    std::unique_ptr<char[]> m_in;
    std::unique_ptr<char[]> m_z;
    BackupBlockCoder m_coder;

    bool m_running = false;
    std::int32_t m_error = errNone;
    bool m_stream = false;
    QString m_archiveName;
    QString m_archiveQualified;
    QString m_archiveHost;
    std::vector<Listed> m_files;
    QHash<QString, QString> m_seen; // case-folded stored name -> host path
    QString m_refusal;
    QString m_writeFailure;
    QString m_listText;
    QString m_listFile;
    QStringList m_packed;
    QStringList m_copies; // the database copies not yet packed
    std::map<QString, std::shared_future<DatabaseCopy::Checked>> m_checks; // by copy, until it is packed
    std::shared_future<DatabaseCopy::Checked> m_lastCheck;
    std::int64_t m_total = 0;
    std::int64_t m_done = 0;
    std::uint16_t m_volume = 1;
    QIODevice* m_out = nullptr;
    std::unique_ptr<ReplacingFile> m_volumeFile;
};

bool TBackupFile::Backup(const QStringList& masks, const QString& archiveName) {
    Writer w(*this);
    return w.run(masks, archiveName);
}

// ---------------------------------------------------------------------------------------------

// One run of Restore.
class TBackupFile::Reader {
public:
    explicit Reader(TBackupFile& c) : m_c(c), m_buf(new char[kBlock]), m_z(new char[kBlock]) {}

    bool run(const QString& archiveName, const QString& restoreFolder) {
        m_folder = restoreFolder;
        if (!m_folder.isEmpty()) {
            const QChar sep = m_folder.startsWith(u'/') ? u'/' : u'\\';
            if (!m_folder.endsWith(sep))
                m_folder += sep;
        }
        m_hostFolder = m_folder.isEmpty() ? QString() : cleanHost(m_folder);
        m_stream = archiveName == kStreamName;
        m_archiveName = archiveName;
        m_error = errNone;
        m_c.m_filesProcessed = 0;
        m_c.m_targetWriteFailed = false;
        m_running = true;

        if (m_stream) {
            m_in = m_c.RestoreStream;
            if (!m_in || !m_in->isReadable())
                throw CorvaneError(kReadArchive, archiveName);
        } else {
            if (!FileOps::exists(archiveName))
                return false;
            if (!openVolume())
                throw CorvaneError(kReadArchive, archiveName);
        }

        try {
            readHeader();
        } catch (const ArchiveFault&) {
            throw CorvaneError(kReadArchive, archiveName);
        }
        try {
            readEntries();
        } catch (const ArchiveFault& f) {
            dropEntry();
            m_written.takeBack();
            throw CorvaneError(f.text, m_archiveName);
        }
        m_volumeFile.reset();
        m_in = nullptr;

        // A restore that does not succeed leaves the folder as it found it.
        const bool result = m_error == errNone && m_running;
        if (result)
            m_written.keep();
        else
            m_written.takeBack();
        progress(QString(), 100);
        if (m_error != errNone)
            m_c.reportError(m_error, m_refusal);
        return result;
    }

private:
    // The entry whose sections are being read, kept across volume links.
    struct Entry {
        bool restoring = false;
        QString target;
        std::int32_t date = -1;
        std::unique_ptr<ReplacingFile> out;
    };

    void fail(std::int32_t code) {
        m_error = code;
        m_running = false;
    }

    // Fails with the words that say which entry, and why.
    void refuse(std::int32_t code, const QString& why) {
        fail(code);
        m_refusal = why;
    }

    // A restored file the disk or its folder does not take (full, read-only): the archive was
    // read well, so the flyer is told which file could not be written, and why.
    void writeFailed(const QString& reason) {
        fail(errReadFile);
        m_c.m_targetWriteFailed = true;
        if (m_refusal.isEmpty())
            m_refusal = QStringLiteral("Cannot write the file %1: %2").arg(m_entry.target, reason);
    }

    void progress(const QString& file, int pct) {
        if (!m_c.OnProgress)
            return;
        bool cont = m_running;
        m_c.OnProgress(m_c, file, pct, cont);
        m_running = cont;
    }

    bool openVolume() {
        m_volumeFile = std::make_unique<QFile>(Paths::host(m_archiveName));
        if (!m_volumeFile->open(QIODevice::ReadOnly)) {
            m_volumeFile.reset();
            return false;
        }
        m_in = m_volumeFile.get();
        return true;
    }

    void readExact(char* p, qint64 n) {
        if (n > 0 && m_in->read(p, n) != n)
            throw ArchiveFault{kReadArchive};
    }

    std::int32_t readInt() {
        std::int32_t v = 0;
        readExact(reinterpret_cast<char*>(&v), 4);
        return qFromLittleEndian(v);
    }

    void skip(qint64 n) {
        if (n > 0 && m_in->skip(n) != n)
            throw ArchiveFault{kReadArchive};
    }

    void readHeader() {
        const std::int32_t titleLength = readInt();
        if (titleLength < 0)
            throw ArchiveFault{kReadArchive};
        skip(titleLength); // the title is not used
        m_total = readInt();
        m_c.m_fileCount = readInt();
        m_done = 0;
    }

    void readEntries() {
        while (m_running) {
            const std::int32_t n = readInt();
            if (n == 0) {
                finishEntry();
                // Entries that end before the header's count are an archive cut short, not a success.
                if (m_running && m_entries != m_c.m_fileCount)
                    throw ArchiveFault{kReadArchive};
                break;
            }
            if (n < 0 || n > kMaxNameLength)
                throw ArchiveFault{kArchiveType};
            QByteArray raw(n, Qt::Uninitialized);
            readExact(raw.data(), n);
            const QString name = BackupNames::fromAnsi(raw.constData(), n);
            if (BackupNames::isVolumeLink(name)) {
                changeVolume(name);
                continue;
            }
            finishEntry();
            if (name != kFileListName && ++m_entries > m_c.m_fileCount)
                throw ArchiveFault{kReadArchive}; // more files than the header holds
            const std::int32_t date = readInt();
            startEntry(name, date);
        }
        if (!m_running)
            dropEntry();
    }

    // The previous entry's data are complete: its file takes the target's place.
    void finishEntry() {
        if (m_entry.out) {
            if (m_written.commit(*m_entry.out))
                ++m_c.m_filesProcessed;
            else
                writeFailed(m_entry.out->errorString());
        }
        m_entry = Entry{};
    }

    // The run ended inside an entry: its partial file never replaces the target.
    void dropEntry() {
        if (m_entry.out)
            m_entry.out->discard();
        m_entry = Entry{};
    }

    bool decide(const QString& target, std::int32_t archived) const {
        const bool exists = FileOps::exists(target);
        const std::int32_t age = FileOps::fileAge(target);
        switch (m_c.m_restoreMode) {
        case TRestoreMode::rmAll:
            return true;
        case TRestoreMode::rmNoOverwrite:
            return !exists;
        case TRestoreMode::rmNewer:
            return !exists || age < archived;
        case TRestoreMode::rmExisting:
            return exists;
        case TRestoreMode::rmExistingNewer:
            return exists && age < archived;
        }
        return false;
    }

    void startEntry(const QString& name, std::int32_t date) {
        m_entry = Entry{};
        m_entry.date = date;
        bool doRestore = false;
        if (name != kFileListName) {
            const std::optional<QString> target =
                BackupNames::restoreTarget(name, m_folder, m_c.m_restoreFullPath);
            if (!target) { // a name that would leave the restore folder, or no folder takes
                refuse(errReadFile, QStringLiteral("The backup holds a file named \"%1\" that cannot be restored.")
                                        .arg(BackupNames::shown(name)));
                return;
            }
            // Two entries for one file (names equal but for case are one file where case is ignored):
            // which one would be kept is the archive's order, so neither is.
            const QString key = target->toLower().toCaseFolded();
            if (const auto seen = m_targets.constFind(key); seen != m_targets.constEnd()) {
                refuse(errReadArchive,
                       *seen == name
                           ? QStringLiteral("The backup is damaged: it holds the file \"%1\" twice.")
                                 .arg(BackupNames::shown(name))
                           : QStringLiteral("The backup is damaged: it holds \"%1\" and \"%2\", which are one file.")
                                 .arg(BackupNames::shown(*seen), BackupNames::shown(name)));
                return;
            }
            m_targets.insert(key, name);
            m_entry.target = *target;
            doRestore = decide(m_entry.target, date);
            if (m_c.OnRestoreFile)
                m_c.OnRestoreFile(m_c, m_entry.target, date, doRestore);
        }
        if (doRestore) {
            const std::optional<bool> ready = makeFolder(m_entry.target);
            if (!ready || FileOps::isSymLink(m_entry.target)) {
                fail(errReadFile); // never written through a link, nor beside a folder that is not there
                return;
            }
            doRestore = *ready;
        }
        if (!doRestore) {
            readSection();
            return;
        }

        m_entry.restoring = true;
        m_entry.out = std::make_unique<ReplacingFile>(m_entry.target);
        if (!m_entry.out->open()) {
            writeFailed(m_entry.out->errorString());
            m_entry.out.reset();
            return;
        }
        try {
            readSection();
        } catch (const ArchiveFault&) {
            fail(errReadFile);
        }
        partRestored();
    }

    // Makes the target's folder. Below the restore folder every part is made without following a
    // link, and a part that cannot be made is an error (no value); elsewhere (no restore folder, or
    // a target the handler moved) the folder is made as named and true says it now exists.
    std::optional<bool> makeFolder(const QString& target) {
        const QString folder = folderOf(target);
        if (folder.isEmpty())
            return false;
        const QString host = cleanHost(target);
        if (m_hostFolder.isEmpty() || !host.startsWith(m_hostFolder + u'/'))
            return FileOps::forceDirectories(folder);
        const QString rel = host.mid(m_hostFolder.size() + 1);
        const qsizetype cut = rel.lastIndexOf(u'/');
        // The restore folder itself is the caller's and may be a link (a drive on a stick).
        if (!FileOps::forceDirectories(m_folder) || (cut > 0 && !m_written.makeFolders(m_hostFolder, rel.left(cut))))
            return std::nullopt;
        return true;
    }

    // After each part of a restored file: the handler sees it, and it carries the archived date.
    void partRestored() {
        if (!m_entry.out || !m_running)
            return;
        QFile& f = m_entry.out->file();
        if (m_c.OnFileRestored)
            m_c.OnFileRestored(m_c, m_entry.target, f);
        if (!f.flush()) {
            writeFailed(m_entry.out->errorString());
            return;
        }
        const QDateTime when = FileOps::fromDosDateTime(m_entry.date);
        if (when.isValid())
            f.setFileTime(when, QFileDevice::FileModificationTime);
    }

    void readSection() {
        char magic[4];
        readExact(magic, 4);
        if (std::memcmp(magic, kMagic, 4) != 0)
            throw ArchiveFault{kArchiveType};
        while (m_running) {
            const std::int32_t n = readInt();
            if (n < -kBlock || n > kBlock)
                throw ArchiveFault{kArchiveType};
            const qint64 len = n < 0 ? -qint64(n) : qint64(n);
            qint64 written = 0;
            if (n != 0 && m_entry.restoring) {
                readExact(m_buf.get(), len);
                const char* data = m_buf.get();
                int outLen = int(len);
                if (n > 0) {
                    if (m_coder.inflateBlock(m_buf.get(), n, m_z.get(), outLen) !=
                        BackupBlockCoder::Result::Ok) {
                        fail(errCompression);
                        break;
                    }
                    data = m_z.get();
                }
                if (m_entry.out->file().write(data, outLen) != outLen) {
                    writeFailed(m_entry.out->errorString());
                    break;
                }
                written = outLen;
            } else if (n != 0) {
                skip(len);
            }
            processPendingMessages();
            if (m_entry.restoring) {
                m_done += written;
                progress(m_entry.target, BackupNames::percent(m_done, m_total));
            }
            if (n == 0)
                break;
        }
    }

    void changeVolume(const QString& link) {
        const int number = BackupNames::volumeLinkNumber(link);
        // Volumes follow one another; a link back to this or an earlier one would never end.
        if (number <= m_volume)
            throw ArchiveFault{kArchiveType};
        if (m_stream)
            throw ArchiveFault{kReadArchive}; // a stream has no further volumes
        m_volumeFile.reset();
        m_in = nullptr;
        const QString digits = link.mid(9, 3);
        bool found = false;
        for (int asks = 0; asks < kMaxDiskAsks && m_running && !found; ++asks) {
            if (m_c.OnNeedDisk) {
                bool cont = m_running;
                m_c.OnNeedDisk(m_c, std::uint16_t(number), cont);
                m_running = cont;
            } else {
                m_running = Dialogs::instance().messageDlg(kDiskPrompt.arg(number), MsgType::Information,
                                                           mbOKCancel) == mrOk;
            }
            m_archiveName = BackupNames::changeFileExt(m_archiveName, u'.' + digits);
            found = FileOps::exists(m_archiveName);
        }
        if (!m_running)
            return;
        if (!found || !openVolume())
            throw ArchiveFault{kReadArchive};
        m_volume = number;
        readSection();
        partRestored();
    }

    TBackupFile& m_c;
    std::unique_ptr<char[]> m_buf;
    std::unique_ptr<char[]> m_z;
    BackupBlockCoder m_coder;

    bool m_running = false;
    std::int32_t m_error = errNone;
    bool m_stream = false;
    QString m_archiveName;
    QString m_folder;
    QString m_hostFolder; // the restore folder as a clean host path; empty without one
    FileJournal m_written; // what this run put into the restore folder, kept only on success
    QHash<QString, QString> m_targets; // case-folded target -> stored name, for every entry so far
    QString m_refusal;
    std::int32_t m_entries = 0; // file entries read (the file list not counted)
    std::int64_t m_total = 0;
    std::int64_t m_done = 0;
    int m_volume = 1;
    QIODevice* m_in = nullptr;
    std::unique_ptr<QFile> m_volumeFile;
    Entry m_entry;
};

bool TBackupFile::Restore(const QString& archiveName, const QString& restoreFolder) {
    Reader r(*this);
    return r.run(archiveName, restoreFolder);
}
