/*
 * Checks the name rules and the block compression that backup archives depend on, without writing
 * an archive. Most tests walk a table of inputs and expected results, so a new rule usually means
 * a new row, and the failing row's text is printed with the failure. Stored names are followed in
 * both directions: which ones a backup accepts, and where a restore puts them or refuses them. The
 * last test sends one block through the coder and back, then feeds it damaged, oversized and empty
 * input. The tests share no state and can run in any order.
 */
#include "ArchiveFixtures.h"
#include "BackupBlockCoder.h"
#include "BackupNames.h"
#include <gtest/gtest.h>
#include <random>
#include <zlib.h>

using namespace BackupNames;

TEST(BackupNames, RestoreTargetStaysInsideTheFolder) {
    struct Case {
        const char* stored;
        const char* folder;
        bool fullPath;
        const char* target; // nullptr: refused
    };
    // The result takes its separators from the target folder, whichever kind the stored name uses,
    // and a missing trailing separator is added. An empty folder means the file goes back to its
    // own stored path, so that path must be a full one: the bare corvan0.mdb is refused.
    const Case cases[] = {
        {"c:\\halvik\\corvane\\corvan0.mdb", "c:\\halvik\\corvane\\testbup\\", false,
         "c:\\halvik\\corvane\\testbup\\corvan0.mdb"},
        {"c:\\halvik\\corvane\\corvan0.mdb", "c:\\restore", false, "c:\\restore\\corvan0.mdb"},
        {"c:\\halvik\\corvane\\corvan0.mdb", "c:\\restore\\", true, "c:\\restore\\halvik\\corvane\\corvan0.mdb"},
        {"c:\\halvik\\corvane\\corvan0.mdb", "", false, "c:\\halvik\\corvane\\corvan0.mdb"},
        {"c:\\halvik\\corvane\\corvan0.mdb", "/tmp/out", true, "/tmp/out/halvik/corvane/corvan0.mdb"},
        {"d:name.mdb", "c:\\r\\", false, "c:\\r\\name.mdb"}, // the part after ":"
        // Climbing, rooting or host separators are refused.
        {"c:\\..\\..\\etc\\passwd", "c:\\r\\", false, "c:\\r\\passwd"}, // only the file-name part is used
        {"c:\\..\\..\\etc\\passwd", "c:\\r\\", true, nullptr},
        {"c:\\a\\..", "c:\\r\\", false, nullptr},
        {"c:\\a\\.", "c:\\r\\", false, nullptr},
        {"c:\\a\\", "c:\\r\\", false, nullptr},
        {"c:\\a/../../x", "c:\\r\\", false, nullptr},
        {"c:\\../../x", "c:\\r\\", false, nullptr},
        // A host name (from a host mask) restores below the folder like a Windows one.
        {"/etc/passwd", "c:\\r\\", false, "c:\\r\\passwd"},
        {"/home/Flyer/my lofts/corvan0.mdb", "c:\\r\\", true, "c:\\r\\home\\Flyer\\my lofts\\corvan0.mdb"},
        {"/home/flyer/a.mdb", "/tmp/out/", true, "/tmp/out/home/flyer/a.mdb"},
        {"/home/flyer/../../etc/passwd", "c:\\r\\", false, nullptr},
        {"/home/flyer/a\\..\\..\\x", "c:\\r\\", false, nullptr},
        {"/home/flyer/c:x", "c:\\r\\", true, nullptr},
        {"//etc/passwd", "c:\\r\\", true, nullptr},
        {"/", "c:\\r\\", false, nullptr},
        {"c:\\\\etc\\passwd", "c:\\r\\", true, nullptr}, // absolute once the drive is dropped
        {"c:\\a\\d:\\x", "c:\\r\\", true, nullptr},
        {"c:\\", "c:\\r\\", true, nullptr},
        {"c:\\a\\b\x01", "c:\\r\\", false, nullptr},
        {"..\\x", "", false, nullptr},
        {"c:\\..\\x", "", false, nullptr},
        {"/srv/lofts/a.mdb", "", false, "/srv/lofts/a.mdb"},
        {"/srv/lofts/../a.mdb", "", false, nullptr},
        {"corvan0.mdb", "", false, nullptr},
    };
    for (const Case& c : cases) {
        const auto t = restoreTarget(QString::fromLatin1(c.stored), QString::fromLatin1(c.folder), c.fullPath);
        // The fallback texts keep a failure readable: an unexpected refusal shows as "<refused>"
        // beside the wanted path, and an unexpected acceptance prints the path that was produced.
        if (c.target)
            EXPECT_EQ(t.value_or("<refused>"), QString::fromLatin1(c.target)) << c.stored << " in " << c.folder;
        else
            EXPECT_FALSE(t.has_value()) << c.stored << " -> " << t.value_or("").toStdString();
    }
}

// The backup refuses a name it could not give back as itself, rather than write an archive that
// restores another name or none.
TEST(BackupNames, StorableNamesComeBackAsThemselves) {
    struct Case {
        const char* name; // UTF-8
        bool storable;
    };
    // The accepted ü and € show that the limit is the archive's code page, not plain ASCII.
    const Case cases[] = {
        {"c:\\halvik\\corvane\\corvan0.mdb", true},
        {"/home/flyer/my lofts/Müller €.mdb", true},
        {"/home/flyer/a:b.mdb", false},             // ":" would cut the name
        {"/home/flyer/a\\b.mdb", false},           // "\\" would cut the name
        {"c:\\lofts\\a:b.mdb", false},
        {"/home/flyer/鳩.mdb", false},               // outside the archive's code page: "?"
        {"c:\\lofts\\a.mdb ", false},             // the stored name is trimmed
        {"/home/flyer/a\nb.mdb", false},
        {"corvan0.mdb", false},                     // not a full path
    };
    for (const Case& c : cases)
        EXPECT_EQ(storable(QString::fromUtf8(c.name)), c.storable) << c.name;
}

TEST(BackupNames, VolumeNames) {
    // Volume numbers are padded to three digits, so they can serve directly as the extensions
    // .002, .003 and so on.
    EXPECT_EQ(volumeDigits(2), "002");
    EXPECT_EQ(volumeDigits(10), "010");
    EXPECT_EQ(volumeDigits(999), "999");
    EXPECT_EQ(changeFileExt("a:\\backup.bck", ".002"), "a:\\backup.002");
    EXPECT_EQ(changeFileExt("a:\\backup.002", ".003"), "a:\\backup.003");
    // Only a dot in the last path part starts an extension. The dot in my.dir belongs to a folder,
    // so the new extension is appended instead of cutting the path there.
    EXPECT_EQ(changeFileExt("a:\\my.dir\\backup", ".002"), "a:\\my.dir\\backup.002");
    EXPECT_EQ(changeFileExt("/tmp/x.y/backup.bck", ".002"), "/tmp/x.y/backup.002");
    EXPECT_EQ(volumeLinkNumber("NEXT:DISK002"), 2);
    EXPECT_EQ(volumeLinkNumber("NEXT:DISK120"), 120);
    // Exactly three digits must follow the prefix; two digits, four digits or other characters
    // give -1, so text read from a link cannot slip path parts into a volume name.
    EXPECT_EQ(volumeLinkNumber("NEXT:DISK/.."), -1);
    EXPECT_EQ(volumeLinkNumber("NEXT:DISK0021"), -1);
    EXPECT_EQ(volumeLinkNumber("NEXT:DISK02"), -1);
    // This looks at the prefix alone, and case matters. A true result does not promise a usable
    // number.
    EXPECT_TRUE(isVolumeLink("NEXT:DISKxyz"));
    EXPECT_FALSE(isVolumeLink("next:disk002"));
}

TEST(BackupNames, MasksAndQualifiedNames) {
    struct Case {
        const char* mask;
        const char* folder;
        const char* pattern;
        bool subfolders;
    };
    // The folder keeps its trailing separator, so folder plus pattern gives back the mask without
    // its switch. The subfolder switch counts in either case, with or without a space before it,
    // while the leading slash of a host path is not mistaken for one.
    const Case cases[] = {
        {"c:\\halvik\\corvane\\*.mdb", "c:\\halvik\\corvane\\", "*.mdb", false},
        {"C:\\Halvik\\*.MDB /S", "C:\\Halvik\\", "*.MDB", true},
        {"c:\\halvik\\*.mdb/s", "c:\\halvik\\", "*.mdb", true},
        {"c:*.mdb", "c:", "*.mdb", false},
        {"*.mdb", "", "*.mdb", false},
        {"/srv/lofts/*.mdb", "/srv/lofts/", "*.mdb", false},
        {"/srv/lofts/*.mdb /s", "/srv/lofts/", "*.mdb", true},
    };
    for (const Case& c : cases) {
        const Mask m = parseMask(c.mask);
        EXPECT_EQ(m.folder, c.folder) << c.mask;
        EXPECT_EQ(m.pattern, c.pattern) << c.mask;
        EXPECT_EQ(m.subfolders, c.subfolders) << c.mask;
    }
    // The "." part is dropped, ".." removes Corvane, and the Windows name is lowered, so different
    // spellings of one file compare equal.
    EXPECT_EQ(qualify("C:\\Halvik\\.\\Corvane\\..\\x.MDB"), "c:\\halvik\\x.mdb");
    EXPECT_EQ(qualify("c:\\halvik\\\\corvane\\"), "c:\\halvik\\corvane");
    // Climbing above the root stops at the root here, whereas restoreTarget refuses such a name
    // when it keeps the full path.
    EXPECT_EQ(qualify("c:\\..\\x"), "c:\\x");
    EXPECT_EQ(qualify("\\Halvik\\X.mdb"), "c:\\halvik\\x.mdb"); // the current drive is C:
    EXPECT_EQ(qualify("/Home/Flyer/./lofts//A.mdb"), "/Home/Flyer/lofts/A.mdb"); // host names keep their case
}

TEST(BackupNames, AnsiTextsAndPercent) {
    const QString s = QString::fromUtf8("Lofts of Müller €5 – “Zoë”");
    const QByteArray a = toAnsi(s);
    // One byte per character: equal sizes show that no character became a multi-byte sequence.
    EXPECT_EQ(a.size(), s.size());
    // 0x80 is the euro sign in Windows-1252; Latin-1 has no euro sign at all.
    EXPECT_EQ(quint8(a[s.indexOf(QChar(0x20AC))]), 0x80);
    EXPECT_EQ(fromAnsi(a.constData(), int(a.size())), s);
    EXPECT_EQ(toAnsi(QString::fromUtf8("鳩")), "?");

    // A total of zero or less counts as finished, which also avoids dividing by zero. Other
    // results are cut to whole percents (1 of 3 gives 33) and held between 0 and 100.
    EXPECT_EQ(percent(0, 0), 100);
    EXPECT_EQ(percent(5, -1), 100);
    EXPECT_EQ(percent(1, 3), 33);
    EXPECT_EQ(percent(7, 5), 100); // a header that lies about the total
    EXPECT_EQ(percent(-1, 5), 0);
}

TEST(BackupBlockCoder, InflateAcceptsOnlyOneWholeStreamPerBlock) {
    BackupBlockCoder coder;
    std::vector<char> in(16384), z(16384), out(16384);
    std::mt19937 rng(3);
    // Each run of 97 bytes holds 50 letters 'a' and then 47 random bytes, so the block shrinks but
    // still carries varied data. The fixed seed repeats the same block on every run.
    for (size_t i = 0; i < in.size(); ++i)
        in[i] = char(i % 97 < 50 ? 'a' : rng() & 0xFF);
    int n = 0;
    ASSERT_EQ(coder.deflateBlock(in.data(), 16384, 9, z.data(), n), BackupBlockCoder::Result::Ok);
    int outLen = 0;
    ASSERT_EQ(coder.inflateBlock(z.data(), n, out.data(), outLen), BackupBlockCoder::Result::Ok);
    EXPECT_EQ(outLen, 16384);
    EXPECT_EQ(std::vector<char>(out.begin(), out.end()), in);

    // Cut short, a byte changed, or bytes after the stream's end: all refused.
    EXPECT_EQ(coder.inflateBlock(z.data(), n - 1, out.data(), outLen), BackupBlockCoder::Result::Error);
    // The damage is done on a copy, because z is needed intact for the next case. The length stays
    // n, so only the content can cause the refusal.
    std::vector<char> bad(z.begin(), z.begin() + n);
    bad[n / 2] ^= 0x10;
    EXPECT_EQ(coder.inflateBlock(bad.data(), n, out.data(), outLen), BackupBlockCoder::Result::Error);
    // The stream is already complete before the extra byte, so decoding alone would succeed; the
    // refusal depends on noticing unused input.
    std::vector<char> longer(z.begin(), z.begin() + n);
    longer.push_back('x');
    EXPECT_EQ(coder.inflateBlock(longer.data(), n + 1, out.data(), outLen), BackupBlockCoder::Result::Error);

    // A valid stream of more than 16384 bytes of output does not fit one block.
    std::vector<Bytef> zeros(40000, 0);
    uLongf zLen = compressBound(uLong(zeros.size()));
    std::vector<Bytef> zBig(zLen);
    ASSERT_EQ(compress2(zBig.data(), &zLen, zeros.data(), uLong(zeros.size()), 9), Z_OK);
    // The packed zeros must themselves fit in a block, otherwise the refusal below could come from
    // the input's size instead of the 40000 bytes it unpacks to.
    ASSERT_LT(zLen, 16384u);
    EXPECT_EQ(coder.inflateBlock(reinterpret_cast<const char*>(zBig.data()), int(zLen), out.data(), outLen),
              BackupBlockCoder::Result::Error);
    EXPECT_EQ(coder.inflateBlock(nullptr, 0, out.data(), outLen), BackupBlockCoder::Result::Error);
    // One byte over the block size is refused; in holds just 16384 bytes, so reading the stated
    // length would run past its end.
    EXPECT_EQ(coder.deflateBlock(in.data(), 16385, 1, z.data(), n), BackupBlockCoder::Result::Error);
}
