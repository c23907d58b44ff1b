#include "ArchiveFixtures.h"
#include "ArchiveParser.h"
#include "CorvaneError.h"
#include "FileOps.h"
#include "Paths.h"
#include "TBackupFile.h"

#include <QBuffer>
#include <QDirIterator>
#include <QtEndian>
#include <climits>
#include <zlib.h>

// Damaged and hostile archives: each must fail cleanly (an error code reported, or the raised
// texts "Cannot read archive" / "Invalid archive type"), never report success, never write outside
// the restore folder and never leave a partial file in place of a target.
namespace {

QByteArray le32(std::int32_t v) {
    const std::int32_t le = qToLittleEndian(v);
    return QByteArray(reinterpret_cast<const char*>(&le), 4);
}
QByteArray text(const QByteArray& s) {
    return le32(std::int32_t(s.size())) + s;
}
QByteArray zlibOf(const QByteArray& data, int level = 6) {
    uLongf n = compressBound(uLong(data.size()));
    QByteArray z(int(n), '\0');
    compress2(reinterpret_cast<Bytef*>(z.data()), &n, reinterpret_cast<const Bytef*>(data.constData()),
              uLong(data.size()), level);
    z.truncate(int(n));
    return z;
}
const QByteArray kMagic("EC2\0", 4);
const QByteArray kPayload = QByteArray("pigeon ").repeated(50);

QByteArray header(std::int32_t total = 350, std::int32_t count = 1) {
    return text("T") + le32(total) + le32(count);
}
QByteArray block(const QByteArray& z) {
    return le32(std::int32_t(z.size())) + z;
}
QByteArray entry(const QByteArray& name, const QByteArray& blocks) {
    return text(name) + le32(0x32673A00) + kMagic + blocks + le32(0);
}
QByteArray good(const QByteArray& name = "c:\\lofts\\a.mdb") {
    return header() + entry(name, block(zlibOf(kPayload))) + le32(0);
}

struct Outcome {
    QString what; // "ok", "error N", "raised <text>"
};

class DamagedArchiveTest : public FreshRootWithDialogsTest {
protected:
    void put(const QString& winPath, const QByteArray& data) { writeFile(Paths::host(winPath), data); }

    Outcome restore(QByteArray bytes, bool fullPath = false, TRestoreMode mode = TRestoreMode::rmAll) {
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        TBackupFile b;
        b.RestoreStream = &in;
        b.setRestoreFullPath(fullPath);
        b.setRestoreMode(mode);
        QStringList errs;
        b.OnError = [&](TBackupFile&, std::int32_t code, const QString&) { errs << QString::number(code); };
        try {
            const bool ok = b.Restore(":STREAM", "c:\\out");
            if (ok && errs.isEmpty())
                return {"ok"};
            if (ok)
                return {"ok with error " + errs.join(",")};
            return {errs.isEmpty() ? QString("false without error") : "error " + errs.join(",")};
        } catch (const CorvaneError& e) {
            return {errs.isEmpty() ? "raised " + e.message() : "raised after error"};
        }
    }

    // Every file under the root: only c/out may have gained any, and no temporaries remain.
    void expectNothingOutsideOut() {
        QDirIterator it(m_dir.path(), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            const QString rel = p.mid(m_dir.path().size() + 1);
            EXPECT_TRUE(rel.startsWith("c/out/") && !rel.section('/', -1).startsWith('.') &&
                        !rel.contains(".mdb."))
                << "unexpected file " << rel.toStdString();
        }
    }
};

struct Damage {
    const char* name;
    QByteArray bytes;
    const char* outcome;
    bool fullPath = false;
};
void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

std::vector<Damage> damages() {
    const QByteArray z = zlibOf(kPayload);
    QByteArray flipped = z;
    flipped[z.size() / 2] = char(flipped[z.size() / 2] ^ 0x5A);
    const QByteArray big = zlibOf(QByteArray(20000, 'x'));
    return {
        {"intact", good(), "ok"},
        {"empty", QByteArray(), "raised Cannot read archive"},
        {"truncated header", good().left(6), "raised Cannot read archive"},
        {"negative title length", le32(-5) + good().mid(5), "raised Cannot read archive"},
        {"title longer than the archive", le32(0x7FFFFFF0) + good().mid(4), "raised Cannot read archive"},
        {"no end mark", good().chopped(4), "raised Cannot read archive"},
        {"truncated inside a block", good().left(header().size() + 30), "error 1"},
        {"bad magic in a restored entry",
         header() + text("c:\\lofts\\a.mdb") + le32(0) + "EC3" + QByteArray(1, '\0') + le32(0) + le32(0),
         "error 1"},
        {"bad magic in the file list", header() + text("FILE:LIST") + le32(0) + "XXXX" + le32(0) + le32(0),
         "raised Invalid archive type"},
        {"negative name length", header() + le32(-1), "raised Invalid archive type"},
        {"huge name length", header() + le32(0x7FFFFFFF) + "abc", "raised Invalid archive type"},
        {"name longer than the archive", header() + le32(1000) + "c:\\x", "raised Cannot read archive"},
        {"block count 16385",
         header() + entry("c:\\lofts\\a.mdb", le32(16385) + QByteArray(16385, 'a')) + le32(0), "error 1"},
        {"block count -16385",
         header() + entry("c:\\lofts\\a.mdb", le32(-16385) + QByteArray(16385, 'a')) + le32(0), "error 1"},
        {"block count INT_MIN", header() + entry("c:\\lofts\\a.mdb", le32(INT_MIN)) + le32(0), "error 1"},
        {"block count beyond the data",
         header() + text("c:\\lofts\\a.mdb") + le32(0) + kMagic + le32(5000) + z, "error 1"},
        {"flipped byte in a zlib block", header() + entry("c:\\lofts\\a.mdb", block(flipped)) + le32(0),
         "error 6"},
        {"zlib block with a byte after its end",
         header() + entry("c:\\lofts\\a.mdb", block(z + "x")) + le32(0), "error 6"},
        {"zlib block inflating past 16384 bytes", header() + entry("c:\\lofts\\a.mdb", block(big)) + le32(0),
         "error 6"},
        {"raw block claiming zlib", header() + entry("c:\\lofts\\a.mdb", block("plain bytes")) + le32(0),
         "error 6"},
        {"dot-dot name with full path", good("c:\\..\\..\\etc\\evil"), "error 1", true},
        {"dot-dot file-name part", good("c:\\lofts\\.."), "error 1"},
        // A host name (from a host mask) lands inside the folder, whatever it names.
        {"host path name", good("/etc/evil"), "ok"},
        {"host path name with full path", good("/tmp/evil"), "ok", true},
        {"host path name that climbs", good("/tmp/../../evil"), "error 1", true},
        {"slash inside the file-name part", good("c:\\lofts\\a/../../evil"), "error 1"},
        {"rooted after the drive", good("c:\\\\evil"), "error 1", true},
        {"volume link with bad digits", header() + entry("c:\\lofts\\a.mdb", block(z)) + text("NEXT:DISK/.."),
         "raised Invalid archive type"},
        {"volume link in a stream", header() + entry("c:\\lofts\\a.mdb", block(z)) + text("NEXT:DISK002"),
         "raised Cannot read archive"},
        {"entry after a good one is damaged",
         header(700, 2) + entry("c:\\lofts\\z.mdb", block(z)) + entry("c:\\lofts\\a.mdb", block(flipped)) + le32(0),
         "error 6"},
    };
}

class DamagedArchives : public DamagedArchiveTest, public ::testing::WithParamInterface<Damage> {};

} // namespace

TEST_P(DamagedArchives, FailCleanly) {
    const Damage& d = GetParam();
    put("c:\\out\\a.mdb", "previous");
    EXPECT_EQ(restore(d.bytes, d.fullPath).what, d.outcome);
    if (QString(d.outcome) != "ok")
        EXPECT_EQ(readFile(Paths::host("c:\\out\\a.mdb")), "previous"); // never half-replaced
    expectNothingOutsideOut();
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedArchives, ::testing::ValuesIn(damages()), [](const auto& info) {
    std::string n = info.param.name;
    for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return n;
});

TEST_F(DamagedArchiveTest, TruncationsAndFlippedBytesFailCleanly) {
    // A small real archive: a compressible file, a raw block and an empty file.
    QByteArray noise(300, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919) ^ (i >> 3));
    put("c:\\src\\a.mdb", QByteArray("loft ").repeated(400));
    put("c:\\src\\b.mdb", noise);
    put("c:\\src\\c.mdb", "");
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    TBackupFile b;
    b.BackupStream = &buf;
    ASSERT_TRUE(b.Backup({"c:\\src\\*.mdb"}, ":STREAM"));
    const QByteArray archive = buf.data();
    ASSERT_LT(archive.size(), 600);
    QDir(rooted("c/src")).removeRecursively();

    // Every offset of the header and the first entry's fields, then a spread over the rest
    // (each successful restore syncs its files to disk, which is what takes the time here).
    const auto next = [](int i) { return i < 48 ? i + 1 : i + 5; };
    for (int cut = 0; cut < archive.size(); cut = next(cut)) {
        const QString what = restore(archive.left(cut)).what;
        EXPECT_FALSE(what.startsWith("ok")) << "cut at " << cut;
    }
    for (int i = 0; i < archive.size(); i = next(i)) {
        QByteArray damaged = archive;
        damaged[i] = char(damaged[i] ^ 0xA5);
        const QString what = restore(damaged).what;
        // Titles, dates and totals carry no check; anything else must fail.
        EXPECT_TRUE(what == "ok" || what.startsWith("error") || what.startsWith("raised"))
            << i << " " << what.toStdString();
    }
    expectNothingOutsideOut();
}

// Volumes that link back to themselves or to an earlier volume: a restore that follows the links
// would read the same volumes for ever.
TEST_F(DamagedArchiveTest, VolumeLinksThatGoBackFailCleanly) {
    const QByteArray z = zlibOf(kPayload);
    const QByteArray section = kMagic + block(z) + le32(0);
    struct Case {
        const char* name;
        QByteArray first;
        QList<QByteArray> further; // backup.002, backup.003 ...
    };
    const QList<Case> cases{
        {"first volume names itself",
         header() + text("c:\\lofts\\a.mdb") + le32(0) + section + text("NEXT:DISK001"),
         {}},
        {"second volume names itself",
         header() + text("c:\\lofts\\a.mdb") + le32(0) + section + text("NEXT:DISK002"),
         {section + text("NEXT:DISK002")}},
        {"third volume names the second",
         header() + text("c:\\lofts\\a.mdb") + le32(0) + section + text("NEXT:DISK002"),
         {section + text("NEXT:DISK003"), section + text("NEXT:DISK002")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put("e:\\backup.bck", c.first);
        put("e:\\backup.001", c.first);
        for (int i = 0; i < c.further.size(); ++i)
            put(QStringLiteral("e:\\backup.%1").arg(i + 2, 3, 10, QLatin1Char('0')), c.further[i]);
        put("c:\\out\\a.mdb", "previous");
        TBackupFile b;
        int asks = 0;
        b.OnNeedDisk = [&](TBackupFile&, std::uint16_t, bool&) { ++asks; };
        QStringList errs;
        b.OnError = [&](TBackupFile&, std::int32_t code, const QString&) { errs << QString::number(code); };
        bool ok = true;
        try {
            ok = b.Restore("e:\\backup.bck", "c:\\out");
        } catch (const CorvaneError& e) {
            ok = false;
            EXPECT_EQ(e.message(), "Invalid archive type");
        }
        EXPECT_FALSE(ok);
        EXPECT_LE(asks, c.further.size());
        EXPECT_EQ(readFile(Paths::host("c:\\out\\a.mdb")), "previous");
    }
}

namespace {

// Every file and folder below a host folder, hidden ones too, with its bytes and last-write time.
QStringList snapshot(const QString& folder) {
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QFileInfo fi(p);
        QString line = p.mid(folder.size());
        if (fi.isFile()) {
            QFile f(p);
            f.open(QIODevice::ReadOnly);
            line += " " + QString::fromLatin1(f.readAll().toHex()) + " " +
                    QString::number(fi.lastModified().toSecsSinceEpoch());
        }
        out << line;
    }
    out.sort();
    return out;
}

} // namespace

// An archive whose entries end before (or run past) the header's file count is never a success, in
// any restore mode: it fails with "Cannot read archive" and takes back every file and folder the run
// had already written, so the restore folder is as it was and the sources are untouched.
TEST_F(DamagedArchiveTest, ArchiveWhoseEntriesDisagreeWithTheFileCountRestoresNothing) {
    for (int n = 0; n < 4; ++n)
        put(QStringLiteral("c:\\src\\corvan%1.mdb").arg(n), QByteArray("loft ").repeated(3000 + 700 * n));
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    TBackupFile writer;
    writer.BackupStream = &buf;
    writer.setSaveFileID(true);
    ASSERT_TRUE(writer.Backup({"c:\\src\\*.mdb"}, ":STREAM"));
    const QByteArray archive = buf.data();
    const ArchiveLayout l = ArchiveLayout::of(archive);
    ASSERT_EQ(l.entries.size(), 5u); // the file list, then four lofts
    const QStringList sources = snapshot(rooted("c/src"));

    QByteArray zeroName = archive; // one changed byte: the second loft's name length reads 0
    ASSERT_LT(qFromLittleEndian<std::int32_t>(archive.constData() + l.entries[2]), 256);
    zeroName[l.entries[2]] = '\0';
    auto withCount = [&](std::int32_t count) {
        QByteArray a = archive;
        a.replace(l.countField, 4, le32(count));
        return a;
    };
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"end mark after 1 of 4", archive.left(l.entries[2]) + le32(0)},
        {"zero name length after 1 of 4", zeroName},
        {"count larger than the entries", withCount(5)},
        {"count smaller than the entries", withCount(3)},
        {"negative count", withCount(-1)},
    };
    const TRestoreMode modes[] = {TRestoreMode::rmAll, TRestoreMode::rmNoOverwrite, TRestoreMode::rmNewer,
                                  TRestoreMode::rmExisting, TRestoreMode::rmExistingNewer};

    // Older copies of two lofts stand in the restore folder, so every mode restores something.
    const std::int32_t older = FileOps::toDosDateTime(QDateTime(QDate(2001, 1, 1), QTime()));
    auto olderCopies = [&] {
        QDir(rooted("c/out")).removeRecursively();
        for (const QString& n : {"0", "2"}) {
            put("c:\\out\\corvan" + n + ".mdb", "older " + n.toLatin1());
            FileOps::setFileAge("c:\\out\\corvan" + n + ".mdb", older);
        }
        return snapshot(rooted("c/out"));
    };
    const QStringList before = olderCopies();

    for (bool fullPath : {false, true}) {
        for (TRestoreMode mode : modes) {
            SCOPED_TRACE(testing::Message() << "full path " << fullPath << ", mode " << int(mode));
            // The intact archive restores in this mode; put the folder back for the damaged ones.
            EXPECT_EQ(restore(archive, fullPath, mode).what, "ok");
            ASSERT_EQ(olderCopies(), before);
            for (const auto& c : cases) {
                SCOPED_TRACE(c.name);
                EXPECT_EQ(restore(c.bytes, fullPath, mode).what, "raised Cannot read archive");
                EXPECT_EQ(snapshot(rooted("c/out")), before);
            }
        }
    }
    EXPECT_EQ(snapshot(rooted("c/src")), sources);
    QDir(rooted("c/src")).removeRecursively();
    expectNothingOutsideOut();
}
