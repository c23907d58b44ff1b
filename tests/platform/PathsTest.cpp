/*
 * Checks how Windows spellings of a path turn into host paths, and where the root in front of them
 * comes from. The table's rows run as separate parameterised tests, with the fixture's folder as
 * the root. The last test changes the process environment itself and puts it back afterwards.
 */
#include "ArchiveFixtures.h"
#include "Paths.h"
#include <gtest/gtest.h>

namespace {

struct Mapping {
    const char* name;
    const char* windows;
    const char* underRoot; // expected host path after "<root>"; a leading "=" means "exactly"
};

// Every spelling the windows use must reach the same host file, as it does on Windows.
const Mapping kMappings[] = {
    {"install file", "C:\\Halvik\\Corvane\\CORVAN0.mdb", "/c/halvik/corvane/corvan0.mdb"},
    {"lower-case spelling", "c:\\halvik\\corvane\\corvan0.mdb", "/c/halvik/corvane/corvan0.mdb"},
    {"folder keeps its slash", "c:\\halvik\\corvane\\", "/c/halvik/corvane/"},
    {"short name of program files", "c:\\progra~1\\Halvik\\Corvane\\", "/c/program files/halvik/corvane/"},
    {"long name of program files", "C:\\program files\\Halvik\\Corvane\\CORVANES.exe",
     "/c/program files/halvik/corvane/corvanes.exe"},
    {"short name upper case", "C:\\PROGRA~1\\x", "/c/program files/x"},
    {"drive root", "a:\\", "/a/"},
    {"drive alone", "E:", "/e"},
    {"archive on a drive", "E:\\backup.bck", "/e/backup.bck"},
    {"doubled separators", "c:\\\\halvik\\\\x.txt", "/c/halvik/x.txt"},
    {"forward slashes", "c:/Halvik/x.txt", "/c/halvik/x.txt"},
    {"dot components", "c:\\halvik\\.\\corvane\\..\\x.txt", "/c/halvik/x.txt"},
    {"never above the drive", "c:\\..\\..\\etc\\passwd", "/c/etc/passwd"},
    {"root of the current drive", "\\halvik\\x", "/c/halvik/x"},
    {"host path kept", "/home/flyer/Pictures/Bird.JPG", "=/home/flyer/Pictures/Bird.JPG"},
    {"relative path lower-cased", "Backup\\Corvan0.MDB", "=backup/corvan0.mdb"},
    {"empty text", "", "="},
};

// GoogleTest finds this by argument type, so a failing row shows its Windows spelling, not the
// struct's bytes.
void PrintTo(const Mapping& m, std::ostream* os) { *os << '"' << m.windows << '"'; }

class PathMapping : public FreshRootTest, public ::testing::WithParamInterface<Mapping> {};

TEST_P(PathMapping, MapsToHostPath) {
    const Mapping& m = GetParam();
    // The row "/a/" expects m_dir.path() followed by "/a/"; "=backup/corvan0.mdb" loses its first
    // character and expects no root in front, and a lone "=" expects empty text.
    const QString expected = m.underRoot[0] == '='
                                 ? QString::fromUtf8(m.underRoot + 1)
                                 : m_dir.path() + QString::fromUtf8(m.underRoot);
    EXPECT_EQ(Paths::host(QString::fromUtf8(m.windows)).toStdString(), expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Table, PathMapping, ::testing::ValuesIn(kMappings),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // GoogleTest takes only letters, digits and underscores here, so
                             // "drive root" becomes drive_root; names must still differ after
                             // that. The cast keeps isalnum defined for negative chars.
                             for (char& c : n)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return n;
                         });

} // namespace

TEST(PathsRoot, FollowsEnvironment) {
    // A failed EXPECT still runs on to the restoring lines at the end; a failed ASSERT would
    // return early and leave the changed variables to later tests.
    const QByteArray old = qgetenv("CORVANE_ROOT");
    const QByteArray oldXdg = qgetenv("XDG_DATA_HOME");
    qputenv("CORVANE_ROOT", "/tmp/one/");
    EXPECT_EQ(Paths::root(), "/tmp/one");
    EXPECT_EQ(Paths::host("C:\\X"), "/tmp/one/c/x");
    // Nothing is reset between the two values, so the root must be looked up again, not kept from
    // the first call.
    qputenv("CORVANE_ROOT", "/tmp/two");
    EXPECT_EQ(Paths::host("C:\\X"), "/tmp/two/c/x");
    qunsetenv("CORVANE_ROOT");
    qputenv("XDG_DATA_HOME", "/tmp/xdg");
    EXPECT_EQ(Paths::root(), "/tmp/xdg/corvane");
    qunsetenv("XDG_DATA_HOME");
    EXPECT_TRUE(Paths::root().endsWith("/.local/share/corvane"));
    if (!old.isEmpty())
        qputenv("CORVANE_ROOT", old);
    if (!oldXdg.isEmpty())
        qputenv("XDG_DATA_HOME", oldXdg);
}
