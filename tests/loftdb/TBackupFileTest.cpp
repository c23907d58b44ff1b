/*
 * Exercises TBackupFile end to end: a test puts small files at Windows or host paths, backs them
 * up to an archive file or a memory stream, and then checks the raw bytes, the parsed volume or
 * the files that a restore brings back. The fixture's put, get, backupToBytes and parse carry the
 * data, while prompts recorded in dialogs and texts collected in errors show what the user would
 * have been told. The same TBackupFile object often does backup and restore in turn, so options,
 * handlers and counters carry over from one step of a test to the next. Handlers are set just
 * before the call they should influence, and several of them change or delete the source files
 * while that call is running.
 */
#include "ArchiveFixtures.h"
#include "ArchiveParser.h"
#include "CorvaneError.h"
#include "FileOps.h"
#include "Paths.h"
#include "TBackupFile.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <random>

namespace {

// Gives the same bytes for the same n and seed on each run, because the output of std::mt19937 is
// fixed by the C++ standard. Tests rely on this data being incompressible, so that full blocks are
// stored raw and volume sizes can be predicted. Pass different seeds when two files must differ in
// content.
QByteArray randomBytes(int n, unsigned seed = 7) {
    std::mt19937 rng(seed);
    // The array starts without defined content, which is fine as the loop below writes each of the
    // n bytes.
    QByteArray b(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        b[i] = char(rng() & 0xFF);
    return b;
}

// Builds compressible data by repeating a 40-byte line and cutting the result to exactly n bytes.
// For n = 100 the loop appends three lines, 120 bytes, and left() keeps the first 100. With n = 0
// the loop does not run and the result is empty.
QByteArray textBytes(int n) {
    const QByteArray line = "GB-05-12345 BLUE BAR COCK racing stock\r\n";
    QByteArray b;
    while (b.size() < n)
        b += line;
    return b.left(n);
}

// In DOS format the low five bits count two-second steps, the minutes start at bit 5 and the day
// at bit 16. Tests shift this value directly: + 1 is two seconds later, - 32 is one minute earlier
// and - 0x10000 is one day earlier. The even second, 8, is kept without rounding.
const std::int32_t kDate2005 = FileOps::toDosDateTime(QDateTime(QDate(2005, 3, 7), QTime(13, 5, 8)));

// Shared fixture for the tests here, also used as the base of the parameterised and host path
// fixtures. It adds the e drive folder to the fresh root and collects reported errors in a member,
// so a test with several runs must clear errors itself if it wants to look at one run alone.
class TBackupFileTest : public FreshRootWithDialogsTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, since the folder made next lies below the root that
        // rooted() refers to.
        FreshRootWithDialogsTest::SetUp();
        QDir().mkpath(rooted("e")); // the stick the archives go to
    }

    // Writes a file at a Windows path with a fixed date.
    void put(const QString& winPath, const QByteArray& data, std::int32_t date = kDate2005) {
        // Content is written before the date is set, because writing afterwards would give the
        // file a new modification time.
        writeFile(Paths::host(winPath), data);
        ASSERT_TRUE(FileOps::setFileAge(winPath, date));
    }
    // Returns the text "<missing>" for a file that does not exist, as the restore mode tests
    // expect, so comparing with old content also fails clearly when the file has gone.
    QByteArray get(const QString& winPath) { return readFile(Paths::host(winPath)); }

    // Backs up into a memory stream and returns the archive bytes.
    QByteArray backupToBytes(TBackupFile& b, const QStringList& masks) {
        // Each call gives the backup its own buffer and sets BackupStream anew, so one TBackupFile
        // can be used for several calls, as the mask test does. The bytes are returned by value
        // and outlive the buffer.
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        b.BackupStream = &buf;
        // EXPECT is needed here as gtest's ASSERT macros can only be used in functions returning
        // void. After a failed backup the caller still gets whatever was written. The name
        // ":STREAM" selects the stream instead of a file.
        EXPECT_TRUE(b.Backup(masks, ":STREAM"));
        return buf.data();
    }
    // Pass first = false for a second or later volume of a set. Such a volume can open with the
    // rest of a file begun on the volume before, which the parser returns as continuation.
    ParsedVolume parse(const QByteArray& bytes, bool first = true) { return ArchiveParser(bytes).parse(first); }

    // Errors reported through OnError, as "code text".
    QStringList errors;
    // Installs a handler that appends to the fixture's list. It captures this, so the TBackupFile
    // must not report errors after the fixture is gone. Having a handler also replaces the error
    // box, so tests about the box must not call this.
    void recordErrors(TBackupFile& b) {
        b.OnError = [this](TBackupFile&, std::int32_t code, const QString& text) {
            errors << QString::number(code) + " " + text;
        };
    }
};

} // namespace

// Pins the archive layout byte for byte with the smallest useful input, one empty file and a
// one-letter title. The sizes add up as 4 + 1 + 4 + 4 + 4 + 8 = 25 for everything up to the name,
// then 4 for the date and 12 for the rest, 41 in all.
TEST_F(TBackupFileTest, WritesTheFortyOneByteExample) {
    put("c:\\a.txt", "");
    TBackupFile b;
    b.setBackupTitle("T");
    const QByteArray bytes = backupToBytes(b, {"c:\\a.txt"});

    QByteArray expected;
    expected += QByteArray::fromHex("01000000") + "T" + QByteArray::fromHex("00000000") +
                QByteArray::fromHex("01000000") + QByteArray::fromHex("08000000") + "c:\\a.txt";
    // The date is stored in little-endian order, so the expected bytes are converted explicitly
    // and the test does not depend on the byte order of the host.
    const std::int32_t le = qToLittleEndian(kDate2005);
    expected += QByteArray(reinterpret_cast<const char*>(&le), 4);
    expected += QByteArray::fromHex("45433200") + QByteArray::fromHex("00000000") + QByteArray::fromHex("00000000");
    ASSERT_EQ(expected.size(), 41);
    // Comparing as hex text makes a failure readable, since the archive contains zero bytes and
    // other unprintable ones.
    EXPECT_EQ(bytes.toHex().toStdString(), expected.toHex().toStdString());

    // The same bytes as a file.
    ASSERT_TRUE(b.Backup({"C:\\A.TXT"}, "c:\\backup.bck"));
    EXPECT_EQ(get("c:\\backup.bck"), expected);
    EXPECT_EQ(b.FileCount(), 1);
    EXPECT_EQ(b.FilesProcessed(), 1);
}

// Checks how data is cut into blocks and which form each block takes. A positive count is the
// length of a zlib stream and a negative one means that many raw bytes. Raw form is used when the
// stream would not be smaller than a full block.
TEST_F(TBackupFileTest, BlocksAreAtMost16384BytesEach) {
    struct Case {
        const char* name;
        QByteArray data;
        TCompressionLevel level;
        std::vector<bool> raw; // per block: stored as it is (negative count)
    };
    // The sizes sit on the block limit: 16385 bytes are one full block plus 1 byte, and 20000 are
    // 16384 + 3616. Zlib adds a few bytes to data it cannot shrink, so a full random block would
    // exceed 16384 and goes raw, while the stream of the 3616-byte tail still fits. Level clNone
    // behaves alike, because an uncompressed zlib stream has the same overhead.
    const Case cases[] = {
        {"16384 bytes: one block", textBytes(16384), TCompressionLevel::clFastest, {false}},
        {"16385 bytes: two blocks", textBytes(16385), TCompressionLevel::clMax, {false, false}},
        {"incompressible: raw", randomBytes(16384), TCompressionLevel::clDefault, {true}},
        {"incompressible with a short tail that fits", randomBytes(20000), TCompressionLevel::clFastest,
         {true, false}},
        {"full block at clNone is raw, short last block a stream", textBytes(16384 + 100),
         TCompressionLevel::clNone, {true, false}},
        {"short block at clNone is a stream", textBytes(5000), TCompressionLevel::clNone, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put("c:\\data\\f.mdb", c.data);
        TBackupFile b;
        b.setCompressionLevel(c.level);
        const ParsedVolume v = parse(backupToBytes(b, {"c:\\data\\f.mdb"}));
        ASSERT_EQ(v.entries.size(), 1u);
        const ParsedSection& s = v.entries[0].section;
        // Must stop the test on a mismatch, because the loop below indexes counts with the size of
        // raw.
        ASSERT_EQ(s.counts.size(), c.raw.size());
        for (size_t i = 0; i < c.raw.size(); ++i) {
            EXPECT_EQ(s.counts[i] < 0, c.raw[i]) << "block " << i << " count " << s.counts[i];
            EXPECT_LE(std::abs(s.counts[i]), 16384);
        }
        EXPECT_EQ(s.data, c.data);
        EXPECT_EQ(v.total, c.data.size());
    }
    // 16385 bytes: the second block carries 1 byte (a 9-byte zlib stream).
    put("c:\\data\\g.mdb", randomBytes(16385));
    TBackupFile b;
    const ParsedVolume v = parse(backupToBytes(b, {"c:\\data\\g.mdb"}));
    EXPECT_EQ(v.entries[0].section.counts, (std::vector<std::int32_t>{-16384, 9}));
    EXPECT_EQ(v.entries[0].section.data.size(), 16385);
}

// An empty file still needs an entry, or a restore could not create it again. The section then
// consists of its marker and the closing zero count, followed by the zero that ends the archive.
TEST_F(TBackupFileTest, EmptyFileHasSectionWithoutBlocks) {
    put("c:\\e.mdb", "");
    TBackupFile b;
    const QByteArray bytes = backupToBytes(b, {"c:\\e.mdb"});
    EXPECT_TRUE(bytes.endsWith(QByteArray::fromHex("45433200" "00000000" "00000000")));

    // The source has to go first, otherwise the checks after the restore would be met by the file
    // that was there all along.
    ASSERT_TRUE(FileOps::deleteFile("c:\\e.mdb"));
    // QBuffer takes a pointer to a non-const array. The cast does not lead to a write, as the
    // buffer is opened for reading alone.
    QBuffer in(const_cast<QByteArray*>(&bytes));
    in.open(QIODevice::ReadOnly);
    b.RestoreStream = &in;
    ASSERT_TRUE(b.Restore(":STREAM", ""));
    EXPECT_TRUE(FileOps::exists("c:\\e.mdb"));
    EXPECT_EQ(FileOps::fileSize("c:\\e.mdb"), 0);
    EXPECT_EQ(FileOps::fileAge("c:\\e.mdb"), kDate2005);
}

// Runs a whole cycle at each compression level. The restore folder lies inside the folder being
// backed up, but the mask has no /s, so the copies in testbup are not picked up by the next round
// and the count stays at 2. From the second round on the restore also overwrites existing files.
TEST_F(TBackupFileTest, RoundTripRestoresBytesAndDates) {
    put("c:\\halvik\\corvane\\corvan0.mdb", textBytes(100000), kDate2005);
    put("c:\\halvik\\corvane\\corvan1.mdb", randomBytes(40000), kDate2005 + 1);
    put("c:\\halvik\\corvane\\notes.txt", "not matched");
    for (TCompressionLevel level : {TCompressionLevel::clFastest, TCompressionLevel::clNone,
                                    TCompressionLevel::clDefault, TCompressionLevel::clMax}) {
        TBackupFile b;
        b.setCompressionLevel(level);
        ASSERT_TRUE(b.Backup({"c:\\halvik\\corvane\\*.mdb"}, "e:\\backup.bck"));
        EXPECT_EQ(b.FileCount(), 2);
        EXPECT_EQ(b.FilesProcessed(), 2);
        // The archive name is given in capitals although it was written in lower case, which
        // checks that opening an archive ignores case too.
        ASSERT_TRUE(b.Restore("E:\\BACKUP.BCK", "c:\\halvik\\corvane\\testbup"));
        EXPECT_EQ(b.FileCount(), 2);
        EXPECT_EQ(b.FilesProcessed(), 2);
        EXPECT_EQ(get("c:\\halvik\\corvane\\testbup\\corvan0.mdb"), get("c:\\halvik\\corvane\\corvan0.mdb"));
        EXPECT_EQ(get("c:\\halvik\\corvane\\testbup\\corvan1.mdb"), get("c:\\halvik\\corvane\\corvan1.mdb"));
        EXPECT_EQ(FileOps::fileAge("c:\\halvik\\corvane\\testbup\\corvan1.mdb"), kDate2005 + 1);
        EXPECT_FALSE(FileOps::exists("c:\\halvik\\corvane\\testbup\\notes.txt"));
    }
    EXPECT_TRUE(dialogs->prompts.empty());
}

// Covers the ways a target path is formed: folder plus file name (in the round trip above), folder
// plus the full stored path without its drive, and the stored path itself when no folder is given.
TEST_F(TBackupFileTest, RestoreFolderVariants) {
    put("c:\\halvik\\corvane\\corvan0.mdb", "zero");
    TBackupFile b;
    ASSERT_TRUE(b.Backup({"c:\\halvik\\corvane\\*.mdb"}, "e:\\backup.bck"));

    b.setRestoreFullPath(true);
    ASSERT_TRUE(b.Restore("e:\\backup.bck", "c:\\restore"));
    EXPECT_EQ(get("c:\\restore\\halvik\\corvane\\corvan0.mdb"), "zero");

    // An empty folder restores to the stored path.
    ASSERT_TRUE(FileOps::deleteFile("c:\\halvik\\corvane\\corvan0.mdb"));
    b.setRestoreFullPath(false);
    ASSERT_TRUE(b.Restore("e:\\backup.bck", ""));
    EXPECT_EQ(get("c:\\halvik\\corvane\\corvan0.mdb"), "zero");

    // A missing archive: false at once, no event, no message.
    bool progressed = false;
    b.OnProgress = [&](TBackupFile&, const QString&, TPercentage, bool&) { progressed = true; };
    EXPECT_FALSE(b.Restore("e:\\missing.bck", "c:\\restore"));
    EXPECT_FALSE(progressed);
    EXPECT_TRUE(dialogs->prompts.empty());
}

// Follows three files over four volumes and back. The limit is 32984 bytes and a raw block takes
// 16388 with its count, so two fit beside the headers but not three. The 70000 bytes of c.mdb are
// four full blocks and 4464 bytes: one block goes to volume 2, two to volume 3, and the remaining
// 20848 bytes to volume 4.
TEST_F(TBackupFileTest, VolumesSpanWithPromptsAndRestoreIdentical) {
    // Room for two blocks per volume. a.mdb fills volume 1, so b.mdb starts there with an empty
    // section and goes on in volume 2; c.mdb spans volumes 2 to 4.
    const QByteArray a = randomBytes(32768, 1), bData = randomBytes(1000, 2), c = randomBytes(70000, 3);
    put("c:\\src\\a.mdb", a);
    put("c:\\src\\b.mdb", bData);
    put("c:\\src\\c.mdb", c);
    QDir().mkpath(rooted("a"));

    TBackupFile b;
    b.setMaxSize(16484 + 16500);
    ASSERT_TRUE(b.Backup({"c:\\src\\*.mdb"}, "a:\\backup.bck"));
    EXPECT_EQ(dialogs->texts(), (QStringList{"Please insert disk 2 and click OK to continue.",
                                            "Please insert disk 3 and click OK to continue.",
                                            "Please insert disk 4 and click OK to continue."}));
    EXPECT_EQ(dialogs->prompts[0].type, MsgType::Information);
    EXPECT_EQ(dialogs->prompts[0].buttons, mbOKCancel);

    const ParsedVolume v1 = parse(get("a:\\backup.bck"));
    ASSERT_EQ(v1.entries.size(), 3u);
    EXPECT_EQ(v1.entries[0].section.counts.size(), 2u);
    EXPECT_TRUE(v1.entries[1].section.counts.empty()); // b.mdb: volume already full
    // The third entry of volume 1 is not a file but the link that names the next volume. An end
    // mark appears in the last volume only, which is how a reader can tell an unfinished set from
    // a complete one.
    EXPECT_EQ(v1.entries[2].link, "NEXT:DISK002");
    EXPECT_FALSE(v1.endMark);
    const ParsedVolume v2 = parse(get("a:\\backup.002"), false);
    // The continuation belongs to b.mdb, whose name stands in volume 1 alone. All its 1000 bytes
    // are here, since no block of it fitted there.
    EXPECT_EQ(v2.continuation.data, bData);
    EXPECT_EQ(v2.entries.back().link, "NEXT:DISK003");
    const ParsedVolume v4 = parse(get("a:\\backup.004"), false);
    EXPECT_TRUE(v4.endMark);
    for (const char* vol : {"a:\\backup.bck", "a:\\backup.002", "a:\\backup.003", "a:\\backup.004"})
        EXPECT_LE(FileOps::fileSize(vol), 16484 + 16500) << vol;

    // Restore asks for each further disk and fires OnFileRestored once per part: b.mdb is
    // created empty from volume 1, c.mdb takes one block in volume 2 and two in volume 3.
    dialogs->prompts.clear();
    QStringList restoredParts;
    b.OnFileRestored = [&](TBackupFile&, QString& name, QFileDevice& stream) {
        // The size is that of the target so far, not of the part just added: c.mdb shows 16384,
        // then 16384 + 32768 = 49152, and finally 70000.
        restoredParts << name.section('\\', -1) + ":" + QString::number(stream.size());
    };
    ASSERT_TRUE(b.Restore("a:\\backup.bck", "c:\\out"));
    EXPECT_EQ(dialogs->texts(), (QStringList{"Please insert disk 2 and click OK to continue.",
                                            "Please insert disk 3 and click OK to continue.",
                                            "Please insert disk 4 and click OK to continue."}));
    EXPECT_EQ(restoredParts, (QStringList{"a.mdb:32768", "b.mdb:0", "b.mdb:1000", "c.mdb:16384", "c.mdb:49152",
                                          "c.mdb:70000"}));
    EXPECT_EQ(get("c:\\out\\a.mdb"), a);
    EXPECT_EQ(get("c:\\out\\b.mdb"), bData);
    EXPECT_EQ(get("c:\\out\\c.mdb"), c);
    EXPECT_EQ(FileOps::fileAge("c:\\out\\c.mdb"), kDate2005);
    // Six parts were reported but three files are counted, so a file spread over volumes counts
    // once.
    EXPECT_EQ(b.FilesProcessed(), 3);
}

// Checks that a handler takes the place of the message box, and that refusing a disk is a cancel
// and not an error. The 50000 bytes need two volumes: two blocks, 32768 bytes, in the first and
// 17232 bytes in the second, so exactly one disk is asked for.
TEST_F(TBackupFileTest, NeedDiskHandlerReplacesThePrompt) {
    put("c:\\src\\a.mdb", randomBytes(50000));
    TBackupFile b;
    b.setMaxSize(16484 + 16500);
    std::vector<int> asked;
    // The continue flag is left untouched, which counts as consent. The disk number is the number
    // of the volume wanted next.
    b.OnNeedDisk = [&](TBackupFile&, std::uint16_t disk, bool&) { asked.push_back(disk); };
    ASSERT_TRUE(b.Backup({"c:\\src\\a.mdb"}, "e:\\backup.bck"));
    EXPECT_EQ(asked, (std::vector<int>{2}));
    EXPECT_TRUE(dialogs->prompts.empty());

    // Cancel at the restore's disk prompt: false, no error, the target is not touched.
    put("c:\\out\\a.mdb", "old");
    b.OnNeedDisk = [&](TBackupFile&, std::uint16_t, bool& cont) { cont = false; };
    recordErrors(b);
    EXPECT_FALSE(b.Restore("e:\\backup.bck", "c:\\out"));
    EXPECT_TRUE(errors.isEmpty());
    // By the time of the prompt the two blocks of the first volume belong to an unfinished file,
    // so they must not have reached the target yet.
    EXPECT_EQ(get("c:\\out\\a.mdb"), "old");

    // Cancel at the backup's prompt through the message box.
    b.OnNeedDisk = nullptr;
    dialogs->answers = {mrCancel};
    EXPECT_FALSE(b.Backup({"c:\\src\\a.mdb"}, "e:\\other.bck"));
    EXPECT_TRUE(errors.isEmpty());
}

// A volume that stays away ends in an exception rather than in false, unlike the other failures
// here. The test accepts any limit from 2 to 100 asks, so the exact number can change without
// breaking it.
TEST_F(TBackupFileTest, MissingVolumeEndsAfterBoundedAsks) {
    put("c:\\src\\a.mdb", randomBytes(50000));
    TBackupFile b;
    b.setMaxSize(16484 + 16500);
    b.OnNeedDisk = [](TBackupFile&, std::uint16_t, bool&) {};
    ASSERT_TRUE(b.Backup({"c:\\src\\a.mdb"}, "e:\\backup.bck"));
    ASSERT_TRUE(FileOps::deleteFile("e:\\backup.002"));
    // A handler that never cancels while the volume never comes must not keep the restore asking.
    int asks = 0;
    b.OnNeedDisk = [&](TBackupFile&, std::uint16_t, bool&) { ++asks; };
    EXPECT_THROW(b.Restore("e:\\backup.bck", "c:\\out"), CorvaneError);
    EXPECT_GT(asks, 1);
    EXPECT_LE(asks, 100);
    // Although the first volume was read, no part of the incomplete file may remain under its
    // final name.
    EXPECT_FALSE(FileOps::exists("c:\\out\\a.mdb"));
}

// A new volume cannot help when the limit is too small for any volume. The file and its headers
// would take far less than 1000 bytes, yet the backup is refused, so the room needed is not judged
// by the real size of this file. One further disk is asked for before error 4 is reported.
TEST_F(TBackupFileTest, MaxSizeWithoutRoomFailsInsteadOfEndlessVolumes) {
    put("c:\\src\\a.mdb", randomBytes(100));
    TBackupFile b;
    b.setMaxSize(1000);
    int asks = 0;
    b.OnNeedDisk = [&](TBackupFile&, std::uint16_t, bool&) { ++asks; };
    recordErrors(b);
    EXPECT_FALSE(b.Backup({"c:\\src\\a.mdb"}, "e:\\backup.bck"));
    EXPECT_EQ(asks, 1);
    EXPECT_EQ(errors, QStringList{"4 Cannot write to archive"});
}

// A stream cannot be split over disks, so the limit is ignored. The 100000 random bytes are about
// three times the limit and still end up in one volume with its end mark.
TEST_F(TBackupFileTest, StreamModeIgnoresMaxSize) {
    put("c:\\src\\a.mdb", randomBytes(100000));
    TBackupFile b;
    b.setMaxSize(16484 + 16500);
    const ParsedVolume v = parse(backupToBytes(b, {"c:\\src\\a.mdb"}));
    EXPECT_TRUE(v.endMark);
    EXPECT_EQ(v.entries.size(), 1u);
}

namespace {
// One row of the restore mode table: the state of the target before the restore and whether the
// archived file should replace it.
struct ModeCase {
    const char* name;
    TRestoreMode mode;
    const char* target; // "missing", "older", "same", "newer"
    bool restored;
};
// gtest finds this function through the namespace of its argument and prints the name of a failing
// row instead of its raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class RestoreModes : public TBackupFileTest, public ::testing::WithParamInterface<ModeCase> {};
} // namespace

// The archived file has the date kDate2005 and the target is prepared relative to it, one minute
// older or newer or the same. Skipping a file is a normal outcome: Restore still returns true and
// just FilesProcessed stays at 0.
TEST_P(RestoreModes, DecideByTargetDate) {
    const ModeCase& c = GetParam();
    put("c:\\src\\f.mdb", "archived", kDate2005);
    TBackupFile b;
    ASSERT_TRUE(b.Backup({"c:\\src\\f.mdb"}, "e:\\backup.bck"));
    const QString target = "c:\\dst\\f.mdb";
    // Copied into a std::string so that == compares the text and not the addresses of two char
    // pointers.
    const std::string t = c.target;
    if (t != "missing")
        put(target, "present", t == "older" ? kDate2005 - 32 : t == "same" ? kDate2005 : kDate2005 + 32);
    b.setRestoreMode(c.mode);
    ASSERT_TRUE(b.Restore("e:\\backup.bck", "c:\\dst"));
    EXPECT_EQ(get(target), c.restored ? QByteArray("archived") : t == "missing" ? QByteArray("<missing>") : QByteArray("present"));
    EXPECT_EQ(b.FilesProcessed(), c.restored ? 1 : 0);
}

// The rows show two independent questions: whether a missing target may be created, and whether an
// existing one may be replaced. The two newer modes need an archived date later than the target's,
// so an equal date means skip. The last argument turns each row's name into the test name, so
// names must be unique and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, RestoreModes,
    ::testing::Values(ModeCase{"all_missing", TRestoreMode::rmAll, "missing", true},
                      ModeCase{"all_newer", TRestoreMode::rmAll, "newer", true},
                      ModeCase{"noOverwrite_missing", TRestoreMode::rmNoOverwrite, "missing", true},
                      ModeCase{"noOverwrite_older", TRestoreMode::rmNoOverwrite, "older", false},
                      ModeCase{"newer_missing", TRestoreMode::rmNewer, "missing", true},
                      ModeCase{"newer_older", TRestoreMode::rmNewer, "older", true},
                      ModeCase{"newer_same", TRestoreMode::rmNewer, "same", false},
                      ModeCase{"newer_newer", TRestoreMode::rmNewer, "newer", false},
                      ModeCase{"existing_missing", TRestoreMode::rmExisting, "missing", false},
                      ModeCase{"existing_newer", TRestoreMode::rmExisting, "newer", true},
                      ModeCase{"existingNewer_missing", TRestoreMode::rmExistingNewer, "missing", false},
                      ModeCase{"existingNewer_older", TRestoreMode::rmExistingNewer, "older", true},
                      ModeCase{"existingNewer_same", TRestoreMode::rmExistingNewer, "same", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The handler gets name and doRestore by reference, and what it leaves in them decides. It sees
// the full target path, with the restore folder applied, and the date stored in the archive.
TEST_F(TBackupFileTest, RestoreFileHandlerSeesAndChangesTheDecision) {
    put("c:\\src\\a.mdb", "a");
    put("c:\\src\\b.mdb", "b");
    TBackupFile b;
    ASSERT_TRUE(b.Backup({"c:\\src\\*.mdb"}, "e:\\backup.bck"));
    QStringList seen;
    b.OnRestoreFile = [&](TBackupFile&, QString& name, std::int32_t fa, bool& doRestore) {
        // Recorded before the name is changed, so the list shows the proposed targets.
        seen << name;
        EXPECT_EQ(fa, kDate2005);
        if (name.endsWith("a.mdb"))
            name = "c:\\elsewhere\\renamed.mdb";
        else
            doRestore = false;
    };
    // A handler that turns a file down does not make the restore fail, and the renamed file may
    // even go outside the restore folder.
    ASSERT_TRUE(b.Restore("e:\\backup.bck", "c:\\dst"));
    EXPECT_EQ(seen, (QStringList{"c:\\dst\\a.mdb", "c:\\dst\\b.mdb"}));
    EXPECT_EQ(get("c:\\elsewhere\\renamed.mdb"), "a");
    EXPECT_FALSE(FileOps::exists("c:\\dst\\b.mdb"));
    EXPECT_EQ(b.FilesProcessed(), 1);
}

// With SaveFileID on, the archive starts with an extra entry listing name, date and size of each
// file. Its bytes count towards the total that progress is measured by, but the entry is left out
// of the file counts and is neither offered to OnRestoreFile nor written to disk on restore.
TEST_F(TBackupFileTest, FileListEntryIsWrittenButNeverRestoredOrCounted) {
    put("c:\\halvik\\corvane\\corvan0.mdb", textBytes(3000), kDate2005);
    put("c:\\halvik\\corvane\\corvan1.mdb", "", kDate2005);
    // The folder is compared with its earlier state instead of being expected empty, because other
    // programs may have files of such names there.
    const QStringList fidBefore = QDir(FileOps::tempFolder()).entryList({"FID*"});
    TBackupFile b;
    b.setSaveFileID(true);
    const ParsedVolume v = parse(backupToBytes(b, {"c:\\halvik\\corvane\\*.mdb"}));
    ASSERT_EQ(v.entries.size(), 3u);
    EXPECT_EQ(v.entries[0].name, "FILE:LIST");
    const QByteArray list = QByteArray("c:\\halvik\\corvane\\corvan0.mdb\t") + QByteArray::number(kDate2005) +
                            "=3000\r\nc:\\halvik\\corvane\\corvan1.mdb\t" + QByteArray::number(kDate2005) +
                            "=0\r\n";
    EXPECT_EQ(v.entries[0].section.data, list);
    EXPECT_EQ(v.total, 3000 + list.size());
    EXPECT_EQ(v.fileCount, 2);
    EXPECT_EQ(b.FileCount(), 2);
    EXPECT_EQ(b.FilesProcessed(), 2);
    // The temporary list file is gone.
    EXPECT_EQ(QDir(FileOps::tempFolder()).entryList({"FID*"}), fidBefore);

    ASSERT_TRUE(b.Backup({"c:\\halvik\\corvane\\*.mdb"}, "e:\\backup.bck"));
    QStringList asked;
    b.OnRestoreFile = [&](TBackupFile&, QString& name, std::int32_t, bool&) { asked << name; };
    ASSERT_TRUE(b.Restore("e:\\backup.bck", "c:\\out"));
    EXPECT_EQ(asked, (QStringList{"c:\\out\\corvan0.mdb", "c:\\out\\corvan1.mdb"}));
    EXPECT_EQ(QDir(rooted("c/out")).entryList(QDir::Files), (QStringList{"corvan0.mdb", "corvan1.mdb"}));
    EXPECT_EQ(b.FilesProcessed(), 2);
    EXPECT_EQ(b.FileCount(), 2);
}

// The list is first written to a temporary file, and pointing TMPDIR to a folder that does not
// exist makes that step fail. The failure must come before the earlier archive is replaced.
TEST_F(TBackupFileTest, FileListWithoutTemporaryFolderIsError7) {
    put("c:\\src\\a.mdb", "a");
    put("e:\\backup.bck", "earlier archive");
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", rooted("no-such-folder").toLocal8Bit());
    TBackupFile b;
    b.setSaveFileID(true);
    recordErrors(b);
    // The result is kept and checked after TMPDIR has been put back, because the variable belongs
    // to the whole process and later tests would otherwise inherit the bad folder.
    const bool ok = b.Backup({"c:\\src\\*.mdb"}, "e:\\backup.bck");
    if (oldTmp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTmp);
    EXPECT_FALSE(ok);
    EXPECT_EQ(errors, QStringList{"7 Cannot create temporary file to save the file IDs"});
    EXPECT_EQ(get("e:\\backup.bck"), "earlier archive");
}

// Fixes which files a mask finds and in what order. With /s, in either case, the files of
// subfolders come before those of the folder itself; hidden folders are left out and names are
// stored in lower case. A file matched by several masks keeps the place its first match gave it.
TEST_F(TBackupFileTest, MasksListEachFileOnceSubfoldersFirst) {
    put("c:\\lofts\\top.mdb", "t");
    put("c:\\lofts\\a\\one.mdb", "1");
    put("c:\\lofts\\a\\deep\\two.mdb", "2");
    put("c:\\lofts\\b\\three.MDB", "3");
    put("c:\\lofts\\b\\skip.txt", "x");
    put("c:\\lofts\\.hidden\\four.mdb", "4");
    // A link back up must not make the search go round for ever.
    ASSERT_TRUE(QFile::link(rooted("c/lofts"), rooted("c/lofts/a/loop")));

    TBackupFile b;
    // Lists the stored names in archive order without sorting, since the order is part of what is
    // tested.
    const auto names = [&](const QStringList& masks) {
        QStringList out;
        for (const ParsedEntry& e : parse(backupToBytes(b, masks)).entries)
            out << e.name;
        return out;
    };
    EXPECT_EQ(names({"C:\\Lofts\\*.mdb"}), QStringList{"c:\\lofts\\top.mdb"});
    const QStringList recursive{"c:\\lofts\\a\\deep\\two.mdb", "c:\\lofts\\a\\one.mdb", "c:\\lofts\\b\\three.mdb",
                                "c:\\lofts\\top.mdb"};
    EXPECT_EQ(names({"c:\\lofts\\*.mdb /s"}), recursive);
    // The plain mask comes first and places top.mdb at the front, so the recursive mask adds just
    // the three files not listed yet. With the masks the other way round, the recursive order
    // stands and the later masks add nothing.
    EXPECT_EQ(names({"c:\\lofts\\*.mdb", "c:\\lofts\\*.mdb /S"}),
              (QStringList{"c:\\lofts\\top.mdb", "c:\\lofts\\a\\deep\\two.mdb", "c:\\lofts\\a\\one.mdb",
                           "c:\\lofts\\b\\three.mdb"}));
    EXPECT_EQ(names({"c:\\lofts\\*.mdb /s", "c:\\lofts\\*.mdb", "c:\\lofts\\top.mdb"}), recursive);
    EXPECT_EQ(b.FileCount(), 4);
}

// The mask *.* also matches the archive of an earlier run. The target is written in another case
// than the file on disk, so the exclusion has to compare paths without regard to case.
TEST_F(TBackupFileTest, ArchiveNeverPacksItself) {
    put("c:\\halvik\\data.mdb", "d");
    put("c:\\halvik\\backup.bck", "an older archive");
    TBackupFile b;
    ASSERT_TRUE(b.Backup({"c:\\halvik\\*.*"}, "C:\\Halvik\\Backup.bck"));
    const ParsedVolume v = parse(get("c:\\halvik\\backup.bck"));
    ASSERT_EQ(v.entries.size(), 1u);
    EXPECT_EQ(v.entries[0].name, "c:\\halvik\\data.mdb");
}

// Changing the mode to bmIncremental switches SetArchiveFlag on; setting the same mode again or
// going back to bmAll leaves the flag alone. With the flag on, a successful backup clears the
// archive attribute of the files it packed, and the next incremental run takes only files that
// have it again.
TEST_F(TBackupFileTest, IncrementalTakesChangedFilesAndClearsTheirAttribute) {
    put("c:\\src\\a.mdb", "a");
    put("c:\\src\\b.mdb", "b");
    TBackupFile b;
    b.setBackupMode(TBackupMode::bmIncremental);
    EXPECT_TRUE(b.SetArchiveFlag());
    b.setSetArchiveFlag(false);
    b.setBackupMode(TBackupMode::bmIncremental); // the same value: nothing changes
    EXPECT_FALSE(b.SetArchiveFlag());
    b.setBackupMode(TBackupMode::bmAll);
    EXPECT_FALSE(b.SetArchiveFlag());
    // Coming from bmAll this is a real change, so the flag is on again for the backups below,
    // which need it to clear the attributes.
    b.setBackupMode(TBackupMode::bmIncremental);

    ASSERT_TRUE(b.Backup({"c:\\src\\*.mdb"}, "e:\\one.bck"));
    EXPECT_EQ(b.FileCount(), 2);
    EXPECT_FALSE(FileOps::archiveAttribute("c:\\src\\a.mdb"));
    // Writing the file again sets its archive attribute, which is what makes it the single file of
    // the second backup.
    writeFile(Paths::host("c:\\src\\b.mdb"), "b changed");
    ASSERT_TRUE(b.Backup({"c:\\src\\*.mdb"}, "e:\\two.bck"));
    EXPECT_EQ(b.FileCount(), 1);
    EXPECT_EQ(parse(get("e:\\two.bck")).entries[0].name, "c:\\src\\b.mdb");

    // A backup that fails keeps the attribute: the files were not saved.
    writeFile(Paths::host("c:\\src\\a.mdb"), "a changed");
    put("c:\\src\\c.mdb", "c");
    // Events with an empty name mark the start and end of the whole run, so this lets the start
    // pass and cancels at the first event for a file.
    b.OnProgress = [](TBackupFile&, const QString& f, TPercentage, bool& cont) { cont = f.isEmpty(); };
    EXPECT_FALSE(b.Backup({"c:\\src\\*.mdb"}, "e:\\three.bck"));
    EXPECT_TRUE(FileOps::archiveAttribute("c:\\src\\a.mdb"));
}

// Percentages are bytes done out of the total, rounded down. With 40000 + 10000 bytes the blocks
// end at 16384, 32768, 40000 and 50000, which gives 32, 65, 80 and 100.
TEST_F(TBackupFileTest, ProgressAndCancel) {
    put("c:\\src\\a.mdb", textBytes(40000));
    put("c:\\src\\b.mdb", textBytes(10000));
    TBackupFile b;
    std::vector<std::pair<QString, int>> seen;
    b.OnProgress = [&](TBackupFile&, const QString& f, TPercentage p, bool&) { seen.emplace_back(f, p); };
    ASSERT_TRUE(b.Backup({"c:\\src\\*.mdb"}, "e:\\backup.bck"));
    const std::vector<std::pair<QString, int>> expected{{"", 0},
                                                        {"c:\\src\\a.mdb", 32},
                                                        {"c:\\src\\a.mdb", 65},
                                                        {"c:\\src\\a.mdb", 80},
                                                        {"c:\\src\\b.mdb", 100},
                                                        {"", 100}};
    EXPECT_EQ(seen, expected);

    // Restore reports per record of the restored entries, the end records included.
    seen.clear();
    ASSERT_TRUE(b.Restore("e:\\backup.bck", "c:\\out"));
    // a.mdb has three blocks and an end record, b.mdb one block and an end record, and one last
    // event closes the run: 4 + 2 + 1 = 7. Unlike a backup, the restore sends no opening event.
    EXPECT_EQ(seen.size(), 3u + 1u + 2u + 1u);
    EXPECT_EQ(seen.back(), (std::pair<QString, int>{"", 100}));

    // Cancel in the middle: false, no error box, no end of archive in the stream.
    recordErrors(b);
    int calls = 0;
    // The third event answers no. In the backup that is the second block of a.mdb, since the
    // opening event counts as the first.
    b.OnProgress = [&](TBackupFile&, const QString&, TPercentage, bool& cont) { cont = ++calls < 3; };
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    b.BackupStream = &buf;
    EXPECT_FALSE(b.Backup({"c:\\src\\*.mdb"}, ":STREAM"));
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_TRUE(errors.isEmpty());
    // The cancelled section still ends with 0, but no end of archive follows.
    EXPECT_THROW(parse(buf.data()), std::runtime_error);
    EXPECT_TRUE(buf.data().endsWith(QByteArray(4, '\0')));
    EXPECT_EQ(b.FilesProcessed(), 0);

    // The handler is still installed and keeps counting, so without this reset the restore would
    // be cancelled at its first event instead of in the middle of a.mdb.
    calls = 0;
    put("c:\\out\\a.mdb", "old");
    EXPECT_FALSE(b.Restore("e:\\backup.bck", "c:\\out"));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(get("c:\\out\\a.mdb"), "old"); // a cancelled file never replaces its target
}

// A new archive must not touch the existing one until it is complete. The folder listing includes
// hidden files, so a temporary file left behind by the cancelled run would be noticed as well.
TEST_F(TBackupFileTest, FailedBackupKeepsTheEarlierArchive) {
    put("c:\\src\\a.mdb", textBytes(50000));
    put("e:\\backup.bck", "earlier archive");
    TBackupFile b;
    b.OnProgress = [](TBackupFile&, const QString& f, TPercentage, bool& cont) { cont = f.isEmpty(); };
    EXPECT_FALSE(b.Backup({"c:\\src\\a.mdb"}, "e:\\backup.bck"));
    EXPECT_EQ(get("e:\\backup.bck"), "earlier archive");
    EXPECT_EQ(QDir(rooted("e")).entryList(QDir::Files | QDir::Hidden), QStringList{"backup.bck"});
}

// The file is cut to 20000 bytes at the first event that names it, when the header already
// promises 50000. A short read must therefore end the backup, or the archive would hold less than
// it states.
TEST_F(TBackupFileTest, SourceThatShrinksWhileReadIsAnError) {
    put("c:\\src\\a.mdb", randomBytes(50000));
    TBackupFile b;
    recordErrors(b);
    b.OnProgress = [&](TBackupFile&, const QString& f, TPercentage, bool&) {
        if (!f.isEmpty())
            QFile::resize(Paths::host("c:\\src\\a.mdb"), 20000);
    };
    EXPECT_FALSE(b.Backup({"c:\\src\\a.mdb"}, "e:\\backup.bck"));
    EXPECT_EQ(errors, QStringList{"1 Cannot read file"});
    EXPECT_EQ(b.FilesProcessed(), 0);
}

// With no OnError handler the error goes to a message box, with the text alone and not the code
// number. The file is emptied during the run to provoke it.
TEST_F(TBackupFileTest, ErrorsWithoutHandlerShowAnErrorBox) {
    put("c:\\src\\a.mdb", randomBytes(50000));
    TBackupFile b;
    b.OnProgress = [&](TBackupFile&, const QString& f, TPercentage, bool&) {
        if (!f.isEmpty())
            QFile::resize(Paths::host("c:\\src\\a.mdb"), 0);
    };
    EXPECT_FALSE(b.Backup({"c:\\src\\a.mdb"}, "e:\\backup.bck"));
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].text, "Cannot read file");
    EXPECT_EQ(dialogs->prompts[0].type, MsgType::Error);
    EXPECT_EQ(dialogs->prompts[0].buttons, mbOK);
}

// The limit applies to one file and to the sum of all. 1 << 31 is one more than a signed 32-bit
// number can hold. In the second part each file is below the limit, but (2^30 + 1) + 2^30 = 2^31 +
// 1 is above it.
TEST_F(TBackupFileTest, FilesOfTwoGibibytesAreRefused) {
    // Sparse files: nothing is read, the sizes alone are refused.
    const auto sparse = [&](const QString& win, qint64 size) {
        writeFile(Paths::host(win), "");
        ASSERT_TRUE(QFile::resize(Paths::host(win), size));
    };
    TBackupFile b;
    recordErrors(b);
    sparse("c:\\big\\one.mdb", qint64(1) << 31);
    EXPECT_FALSE(b.Backup({"c:\\big\\*.mdb"}, "e:\\backup.bck"));
    EXPECT_FALSE(FileOps::exists("e:\\backup.bck"));

    sparse("c:\\big\\one.mdb", (qint64(1) << 30) + 1);
    sparse("c:\\big\\two.mdb", qint64(1) << 30);
    EXPECT_FALSE(b.Backup({"c:\\big\\*.mdb"}, "e:\\backup.bck"));
    EXPECT_EQ(errors, (QStringList{"1 Cannot read file", "1 Cannot read file"}));
    EXPECT_FALSE(FileOps::exists("e:\\backup.bck"));
}

// The total is 0 bytes here, so a percentage cannot be found by dividing by it. Both directions
// are checked, and each reported value has to lie between 0 and 100.
TEST_F(TBackupFileTest, OnlyEmptyFilesNeverDivideByZero) {
    put("c:\\src\\a.mdb", "");
    TBackupFile b;
    std::vector<int> pct;
    b.OnProgress = [&](TBackupFile&, const QString&, TPercentage p, bool&) { pct.push_back(p); };
    ASSERT_TRUE(b.Backup({"c:\\src\\*.mdb"}, "e:\\backup.bck"));
    ASSERT_TRUE(b.Restore("e:\\backup.bck", "c:\\out"));
    for (int p : pct)
        EXPECT_TRUE(p >= 0 && p <= 100) << p;
}

// Pins the defaults that the other tests build on when they leave a property alone. The version is
// fixed: its setter accepts a value and ignores it.
TEST_F(TBackupFileTest, PropertiesStartAtZeroValues) {
    TBackupFile b;
    EXPECT_EQ(b.Version(), "5.00");
    b.setVersion("9");
    EXPECT_EQ(b.Version(), "5.00");
    EXPECT_EQ(b.BackupTitle(), "");
    EXPECT_EQ(b.BackupMode(), TBackupMode::bmAll);
    EXPECT_EQ(b.CompressionLevel(), TCompressionLevel::clFastest);
    EXPECT_EQ(b.RestoreMode(), TRestoreMode::rmAll);
    EXPECT_EQ(b.MaxSize(), 0);
    EXPECT_FALSE(b.SetArchiveFlag());
    EXPECT_FALSE(b.RestoreFullPath());
    EXPECT_FALSE(b.SaveFileID());
    EXPECT_EQ(TBackupFile::errorText(7), "Cannot create temporary file to save the file IDs");
    EXPECT_EQ(TBackupFile::errorText(2), "Overwriting file failed");
}

namespace {

// A folder of the host outside the drives ("/home/flyer/lofts"), the flyer's own spelling kept.
class HostMaskTest : public TBackupFileTest {
protected:
    void SetUp() override {
        TBackupFileTest::SetUp();
        ASSERT_TRUE(host.isValid());
        lofts = host.path() + "/Flyer/My Lofts";
        // The two files differ in date as well as in content, so a restore that mixed up the
        // entries would be noticed by either check.
        files = {{"corvan0.mdb", textBytes(30000), kDate2005},
                 {QString::fromUtf8("Müller Zoë.MDB"), randomBytes(20000), kDate2005 + 16}};
        for (const Source& f : files) {
            writeFile(lofts + '/' + f.name, f.data);
            ASSERT_TRUE(FileOps::setFileAge(lofts + '/' + f.name, f.date));
        }
    }
    // Each source file has come back at folder + the given place of it.
    void expectRestored(const QString& folder, bool fullPath) {
        for (const Source& f : files) {
            // lofts begins with a slash, so with full paths it can be appended to the folder as it
            // is. An empty folder together with fullPath gives the original place, which the
            // restore without a folder makes use of.
            const QString at = folder + (fullPath ? lofts : QString()) + '/' + f.name;
            EXPECT_EQ(readFile(at), f.data) << at.toStdString();
            EXPECT_EQ(FileOps::fileAge(at), f.date) << at.toStdString();
        }
    }

    struct Source {
        QString name;
        QByteArray data;
        std::int32_t date;
    };
    QTemporaryDir host;
    QString lofts;
    std::vector<Source> files;
};

} // namespace

// The mask box takes host paths: such a backup comes back plain, with full paths and in place, in
// every restore mode, names with blanks, capitals and accents included.
TEST_F(HostMaskTest, BackupFromAHostMaskRestoresInEveryMode) {
    TBackupFile b;
    recordErrors(b);
    ASSERT_TRUE(b.Backup({lofts + "/*.*"}, "e:\\backup.bck"));
    EXPECT_EQ(b.FileCount(), 2);
    QStringList stored;
    for (const ParsedEntry& e : parse(get("e:\\backup.bck")).entries)
        stored << e.name;
    // Sorted so that the check does not depend on the search order. The capital M sorts before the
    // small c, hence the order of the expected list.
    stored.sort();
    EXPECT_EQ(stored, (QStringList{lofts + QString::fromUtf8("/Müller Zoë.MDB"), lofts + "/corvan0.mdb"}));

    const TRestoreMode modes[] = {TRestoreMode::rmAll, TRestoreMode::rmNoOverwrite, TRestoreMode::rmNewer,
                                  TRestoreMode::rmExisting, TRestoreMode::rmExistingNewer};
    int run = 0;
    for (bool fullPath : {false, true}) {
        for (TRestoreMode mode : modes) {
            SCOPED_TRACE(testing::Message() << "full path " << fullPath << ", mode " << int(mode));
            // Each of the ten runs gets a folder of its own, restore1 to restore10. Files left by
            // an earlier run would make the modes that skip existing files fail.
            const QString folder = rooted(QStringLiteral("restore%1").arg(++run));
            if (mode == TRestoreMode::rmExisting || mode == TRestoreMode::rmExistingNewer) {
                for (const Source& f : files) { // older copies for these modes to replace
                    const QString at = folder + (fullPath ? lofts : QString()) + '/' + f.name;
                    writeFile(at, "older");
                    // One day older than the archived date, so that rmExistingNewer regards the
                    // archived file as newer.
                    FileOps::setFileAge(at, kDate2005 - 0x10000);
                }
            }
            b.setRestoreFullPath(fullPath);
            b.setRestoreMode(mode);
            ASSERT_TRUE(b.Restore("e:\\backup.bck", folder));
            EXPECT_EQ(b.FilesProcessed(), 2);
            expectRestored(folder, fullPath);
        }
    }

    // Into a Windows folder, with full paths: below it, as its drive maps the names.
    b.setRestoreMode(TRestoreMode::rmAll);
    ASSERT_TRUE(b.Restore("e:\\backup.bck", "c:\\full"));
    // The replacement works on a copy, because QString::replace changes the string itself and
    // lofts is needed again below.
    EXPECT_EQ(readFile(Paths::host("c:\\full" + QString(lofts).replace('/', '\\') + "\\corvan0.mdb")),
              files[0].data);

    // No folder: each file back at its own place.
    b.setRestoreFullPath(false);
    // The originals are removed with their folder, so the restore has to create the folder again
    // and cannot pass by leaving old files in place.
    ASSERT_TRUE(QDir(lofts).removeRecursively());
    ASSERT_TRUE(b.Restore("e:\\backup.bck", ""));
    expectRestored(QString(), true);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
}

// A mask without drive or root is the current folder's: its names are stored as full host paths.
TEST_F(HostMaskTest, RelativeMaskStoresFullHostPaths) {
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(lofts));
    TBackupFile b;
    const bool ok = b.Backup({"corvan?.mdb"}, "e:\\backup.bck");
    // The current folder belongs to the whole process, so it is set back before any check that
    // could leave the test early.
    QDir::setCurrent(previous);
    ASSERT_TRUE(ok);
    const ParsedVolume v = parse(get("e:\\backup.bck"));
    ASSERT_EQ(v.entries.size(), 1u);
    // The canonical path is expected because the system may report the current folder with
    // symbolic links resolved, while the temporary folder's own path may still contain one.
    EXPECT_EQ(v.entries[0].name, QFileInfo(lofts).canonicalFilePath() + "/corvan0.mdb");
    b.setRestoreFullPath(true);
    ASSERT_TRUE(b.Restore("e:\\backup.bck", rooted("full")));
    EXPECT_EQ(readFile(rooted("full") + v.entries[0].name), files[0].data);
}

// A backup that could not come back whole says so instead of succeeding: a name no restore gives
// back as itself, or a file counted in the header that is gone before it is packed.
TEST_F(HostMaskTest, BackupThatCouldNotComeBackWholeFails) {
    // A colon is allowed in a host file name but cannot be restored under that name, so the whole
    // backup is refused and the two good files are not packed alone.
    writeFile(lofts + "/a:b.mdb", "colon");
    put("e:\\backup.bck", "earlier archive");
    TBackupFile b;
    recordErrors(b);
    EXPECT_FALSE(b.Backup({lofts + "/*.*"}, "e:\\backup.bck"));
    EXPECT_EQ(errors, QStringList{"1 Cannot read file"});
    EXPECT_EQ(get("e:\\backup.bck"), "earlier archive");
    ASSERT_TRUE(QFile::remove(lofts + "/a:b.mdb"));

    errors.clear();
    b.OnProgress = [&](TBackupFile&, const QString& f, TPercentage, bool&) {
        // The check for an empty name matters: the opening event names no file, so without it both
        // sources would be deleted before packing began.
        for (const Source& other : files) // whichever comes second goes while the first is packed
            if (!f.isEmpty() && !f.endsWith(other.name))
                QFile::remove(lofts + '/' + other.name);
    };
    EXPECT_FALSE(b.Backup({lofts + "/*.*"}, "e:\\backup.bck"));
    EXPECT_EQ(errors, QStringList{"1 Cannot read file"});
    EXPECT_EQ(get("e:\\backup.bck"), "earlier archive");
}

// A restore never writes through a symbolic link standing in the restore folder, as a subfolder or
// as the file: the entry fails with error 1 and nothing outside changes. The restore folder itself is
// the caller's choice and may be a link (a drive on a stick).
TEST_F(TBackupFileTest, RestoreNeverWritesThroughALink) {
    put("c:\\src\\a.mdb", textBytes(20000));
    put("c:\\src\\b.mdb", textBytes(3000));
    TBackupFile b;
    ASSERT_TRUE(b.Backup({"c:\\src\\*.mdb"}, "e:\\backup.bck"));
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString out = rooted("c/out");
    struct Case {
        const char* name;
        bool fullPath;
        QString link;   // where the link stands (host path)
        QString target; // what it points to
        bool ok;
    };
    const Case cases[] = {
        {"subfolder linked outside", true, out + "/src", outside.path(), false},
        {"file linked to a file outside", true, out + "/src/b.mdb", outside.path() + "/secret", false},
        {"file linked to a file outside, plain", false, out + "/b.mdb", outside.path() + "/secret", false},
        {"file linked to a folder outside, plain", false, out + "/b.mdb", outside.path(), false},
        {"dangling link, plain", false, out + "/b.mdb", outside.path() + "/new", false},
        {"restore folder itself linked", false, out, outside.path(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the restore folder and the outside folder are rebuilt for each case. Nothing may be
        // left at the link's place, as QFile::link does not replace an existing name.
        QDir(out).removeRecursively();
        QFile::remove(out);
        QDir(outside.path()).removeRecursively();
        QDir().mkpath(outside.path());
        writeFile(outside.path() + "/secret", "secret");
        QDir().mkpath(QFileInfo(c.link).path());
        ASSERT_TRUE(QFile::link(c.target, c.link));
        // Taken after the link is made and before the restore. Hidden names are included so that a
        // temporary file written through the link would show up too.
        const QStringList before = QDir(outside.path()).entryList(QDir::AllEntries | QDir::Hidden);

        errors.clear();
        recordErrors(b);
        b.setRestoreFullPath(c.fullPath);
        EXPECT_EQ(b.Restore("e:\\backup.bck", "c:\\out"), c.ok);
        // Only the case with the restore folder itself as the link gets here; its files have to
        // arrive in the folder the link points to.
        if (c.ok) {
            EXPECT_EQ(readFile(outside.path() + "/b.mdb"), textBytes(3000));
            continue;
        }
        EXPECT_EQ(errors, QStringList{"1 Cannot read file"});
        EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
        EXPECT_EQ(readFile(outside.path() + "/secret"), "secret");
        // The link must still be there with its old target, so replacing it by a regular file is
        // not accepted either.
        EXPECT_EQ(QFileInfo(c.link).symLinkTarget(), QFileInfo(c.target).absoluteFilePath());
        // Nothing else of the run stays either: only the link and the folders the test made.
        QStringList made;
        // Walks up from the link to the restore folder. For out/src/b.mdb this gives /src and
        // /src/b.mdb, parents first, which is also the sorted order used for the list compared
        // with it.
        for (QString p = c.link; p != out; p = QFileInfo(p).path())
            made.prepend(p.mid(out.size()));
        QStringList left;
        // QDir::System makes the iterator report dangling links, and without FollowSymlinks it
        // does not go down into the outside folder. Since a.mdb is packed before b.mdb, the
        // comparison also shows that a failure at b.mdb leaves no restored a.mdb behind.
        QDirIterator it(out, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            left << it.next().mid(out.size());
        left.sort();
        EXPECT_EQ(left, made);
    }
}

namespace {

// Host files (below the root, or below a host folder for a host mask) that cannot all come back as
// themselves: the backup fails with error 1 naming them and writes nothing.
struct NameClash {
    const char* what;
    std::vector<const char*> files; // relative to the masked folder
    bool hostMask;
    const char* mask;     // pattern, after the folder
    const char* named[2]; // the files the error names, relative to the masked folder
};

class NameClashTest : public TBackupFileTest, public ::testing::WithParamInterface<NameClash> {};

} // namespace

// The error text has to name the files by their host paths in the spelling found on disk, as the
// stored names of a clashing pair would look the same. One bad name refuses the whole backup,
// including files that have no clash.
TEST_P(NameClashTest, FailsNamingTheFilesAndKeepsTheEarlierArchive) {
    const NameClash& c = GetParam();
    QTemporaryDir hostDir;
    // For a host mask the files lie in a temporary folder, otherwise in the host folder behind
    // c:\halvik\corvane. Files are created through the host path in both cases, because a Windows
    // path could not tell the two spellings apart.
    const QString folder = c.hostMask ? hostDir.path() + "/Lofts" : rooted("c/halvik/corvane");
    const QString mask = c.hostMask ? folder + '/' + c.mask : QStringLiteral("c:\\halvik\\corvane\\") + c.mask;
    for (const char* f : c.files)
        writeFile(folder + '/' + f, QByteArray("contents of ") + f);
    put("e:\\backup.bck", "earlier archive");

    TBackupFile b;
    recordErrors(b);
    EXPECT_FALSE(b.Backup({mask}, "e:\\backup.bck"));
    // Stops the test if there is no error or more than one, since the checks below read errors[0].
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("1 Cannot read file. ")) << errors[0].toStdString();
    for (const char* named : c.named)
        if (named)
            EXPECT_TRUE(errors[0].contains('"' + folder + '/' + named + '"')) << errors[0].toStdString();
    EXPECT_EQ(get("e:\\backup.bck"), "earlier archive");
    EXPECT_EQ(QDir(rooted("e")).entryList(QDir::Files | QDir::Hidden), QStringList{"backup.bck"});
    EXPECT_EQ(b.FilesProcessed(), 0);
}

// The rows cover two causes, each for a Windows and for a host mask: names that differ only in
// case, in the file or in a folder, and a backslash that is part of a name but would be read as a
// folder separator. The field what becomes the test name, so it has to be unique and free of
// blanks.
INSTANTIATE_TEST_SUITE_P(
    Names, NameClashTest,
    ::testing::Values(
        // It sorts first, and only the first of two equal names used to be packed.
        NameClash{"StrayTwinOfALoft", {"corvan0.mdb", "CORVAN0.MDB", "corvan1.mdb"}, false, "*.mdb",
                  {"CORVAN0.MDB", "corvan0.mdb"}},
        NameClash{"TwinFolders", {"Old/a.mdb", "old/a.mdb"}, false, "*.mdb /s", {"Old/a.mdb", "old/a.mdb"}},
        // Stored as c:\halvik\corvane\old\corvan1.mdb, it would come back as another file.
        NameClash{"BackslashInAName", {"corvan1.mdb", "old\\corvan1.mdb"}, false, "*.mdb", {"old\\corvan1.mdb", nullptr}},
        NameClash{"CasePairOfAHostMask", {"Loft A.MDB", "loft a.mdb"}, true, "*.*", {"Loft A.MDB", "loft a.mdb"}},
        NameClash{"BackslashInAHostName", {"a.mdb", "x\\a.mdb"}, true, "*.mdb", {"x\\a.mdb", nullptr}}),
    [](const auto& info) { return std::string(info.param.what); });

