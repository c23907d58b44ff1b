/*
 * Runs the real CORVANES program against a temporary root folder and checks what it leaves behind:
 * exit code, logged prompts, PDF pages and the loft file. The fixture makes loft 0 with a flyer
 * and two races; tests add entries through short-lived connections, then corvanes() starts the
 * program with its words and environment and collects the result of that run. PDFs are read back
 * as plain text or as words with places, and a hash of the loft taken before a run shows whether
 * the run wrote to it. Later tests provoke failures around the program: an unwritable folder, a
 * full disk, no print system and a restore cut short.
 */
#include "Connection.h"
#include "ESheetCodes.h"
#include "ESheetTmainform.h"
#include "EntrySheetLoft.h"
#include "LoftCopies.h"
#include "PdfWords.h"
#include "Query.h"
#include "Transaction.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A file that cannot be opened gives an empty array, and two of those compare equal, so a
// comparison means something only for a path that exists.
QByteArray fileHash(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The -layout option keeps the columns side by side as on the page, with runs of blanks between
// them. Callers use simplified() where only the sequence of words matters. The lone "-" sends the
// text to standard output.
QString pdfText(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A root folder with loft 0 and a race, and CORVANES run as the main program starts it.
class Corvanes : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests may rely on loft 0 and
    // both race keys.
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir().mkpath(installFolder()));
        EntrySheetLoft::create(loft(0));
        Connection c;
        c.Open(loft(0));
        EntrySheetLoft::setFlyer(c, "J Smith", "Sky Loft", "12 High St", "Townsville", "Townsville RPC");
        race = EntrySheetLoft::addRace(c, "Penrith", "2007-03-05");
        otherRace = EntrySheetLoft::addRace(c, "Bathurst", "2007-03-12");
    }

    QString installFolder() const { return root.filePath("c/halvik/corvane"); }
    QString loft(int n) const { return installFolder() + QStringLiteral("/corvan%1.mdb").arg(n); }
    // Each run prints into a folder of its own.
    QString printFolder() const { return root.filePath(QStringLiteral("printed-%1").arg(runs)); }
    // One file for all runs, which is why corvanes() removes it before each start.
    QString logFile() const { return root.filePath("dialogs.log"); }

    struct Run {
        // The program's own code, or -2 if it crashed.
        int exitCode = -1;
        QStringList messages; // "Kind: text" per prompt
        // Full paths in name order, which is page order. They come from the run's own folder only.
        QStringList pdfs;
    };

    // Runs the program once to its end. With printToFolder false the variable is removed, so the
    // job goes to the print system. With printTo set the pages go elsewhere and Run::pdfs stays
    // empty, because only printFolder() is searched; such a test has to look in its folder itself.
    Run corvanes(const QStringList& args, bool printToFolder = true, const QString& printTo = {}) {
        QFile::remove(logFile());
        // printFolder() is worked out from this counter, so it has to go up before the environment
        // is filled and must not change again until the PDFs are listed.
        ++runs;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("CORVANE_ROOT", root.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("CORVANE_DIALOGS_LOG", logFile());
        if (printToFolder)
            env.insert("CORVANE_PRINT_TO", printTo.isEmpty() ? printFolder() : printTo);
        else
            env.remove("CORVANE_PRINT_TO");
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(CORVANE_BINARY_DIR "/esheet/CORVANES"), args);
        EXPECT_TRUE(p.waitForFinished(60000)) << "CORVANES did not end by itself";
        Run r;
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
        QFile log(logFile());
        // A run without prompts may leave no log, and messages is then empty. One line is one
        // prompt, and dropping empty parts removes the one after the last line break.
        if (log.open(QIODevice::ReadOnly | QIODevice::Text))
            r.messages = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
        for (const QString& f : QDir(printFolder()).entryList({"*.pdf"}, QDir::Files, QDir::Name))
            r.pdfs << QDir(printFolder()).filePath(f);
        return r;
    }

    // Opens a connection of its own for one entry and lets it go on return, so none of the test's
    // connections is left open on the loft when CORVANES starts.
    void addEntry(int raceKey, const QString& ringno, const QString& sex, const QString& prefix = "NSW",
                  const QString& year = "2006", const QString& color = "BLUE BAR") {
        Connection c;
        c.Open(loft(0));
        EntrySheetLoft::addEntry(c, raceKey, prefix, year, ringno, sex, color);
    }

    QTemporaryDir root;
    int runs = 0;
    int race = 0;
    int otherRace = 0;
};

// Arguments made only of blanks must be treated like no arguments at all. The warning comes before
// any work on the loft, as the unchanged hash shows.
TEST_F(Corvanes, NoWordsWarnEndWithExitCodeOneAndTouchNothing) {
    const QByteArray before = fileHash(loft(0));
    for (const QStringList& args : {QStringList{}, QStringList{" ", "", "  "}}) {
        const Run r = corvanes(args);
        EXPECT_EQ(r.exitCode, 1) << "nothing was printed";
        EXPECT_EQ(r.messages,
                  QStringList{"Warning: Insufficient parameters passed. Unable to print entry sheet."});
        EXPECT_TRUE(r.pdfs.isEmpty());
    }
    EXPECT_EQ(fileHash(loft(0)), before);
    EXPECT_FALSE(QFile::exists(installFolder() + "/corvane.mdb")) << "the older file is never made";
}

// Each case has one bad word, and the message must quote exactly that word. The sheet order is
// "1", which would rebuild raceorder if a run got far enough, so the unchanged hash shows that the
// words are checked first.
TEST_F(Corvanes, BadRaceKeyOrLoftNumberLeavesTheLoftByteIdentical) {
    addEntry(race, "100", "C");
    {
        Connection c;
        c.Open(loft(0));
        // A row left from an earlier sheet. A rebuild would remove it and so change the file's
        // hash.
        c.ExecSQL("INSERT INTO raceorder (prefix, ringyear, ringno) VALUES ('OLD', '2005', 1)");
    }
    const QByteArray before = fileHash(loft(0));
    const QString key = QString::number(race);
    const struct {
        QStringList args;
        // The quoted word as it must appear in the message. The third case is quoted only up to
        // its first blank, because words are split at blanks even within one argument.
        QString named;
    } cases[] = {{{"", "12x", "1", "0"}, "\"12x\""},
                 {{"", "", "1", "0"}, "\"\""},
                 {{"", "1;DROP TABLE races", "1", "0"}, "\"1;DROP\""},
                 {{"", key, "1", "7"}, "\"7\""},
                 {{"", key, "1", ""}, "\"\""},
                 {{"", key, "1", "../x"}, "\"../x\""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join('|').toStdString());
        const Run r = corvanes(c.args);
        EXPECT_EQ(r.exitCode, 1);
        ASSERT_EQ(r.messages.size(), 1);
        EXPECT_TRUE(r.messages[0].startsWith("Error: ")) << r.messages[0].toStdString();
        EXPECT_TRUE(r.messages[0].contains(c.named)) << r.messages[0].toStdString();
        EXPECT_TRUE(r.pdfs.isEmpty());
        EXPECT_EQ(fileHash(loft(0)), before);
    }
    EXPECT_FALSE(QFile::exists(root.filePath("c/halvik/x.mdb")));
}

// An unknown code and one in lower case. Both runs ask for ring-number order, so the equal hash
// proves that the code is looked up before raceorder is touched.
TEST_F(Corvanes, UnknownCodePrintsNothingAndSaysSo) {
    addEntry(race, "100", "C");
    const QByteArray before = fileHash(loft(0));
    for (const QString& code : {QString("PMACQ"), QString("std")}) {
        const Run r = corvanes({code, QString::number(race), "1", "0"});
        EXPECT_EQ(r.exitCode, 1);
        ASSERT_EQ(r.messages.size(), 1);
        EXPECT_TRUE(r.messages[0].contains("\"" + code + "\"")) << r.messages[0].toStdString();
        EXPECT_TRUE(r.pdfs.isEmpty());
        EXPECT_EQ(fileHash(loft(0)), before) << "raceorder is not rebuilt for a code that prints nothing";
    }
}

// Five entries are listed but the total is 3: only a capital C or H is counted, so the "c" from
// ACT and the "U" from VIC appear in the list without entering the summary. The race's own list is
// checked for both sheet orders.
TEST_F(Corvanes, PlainListCountsCocksAndHensAndListsInEntryOrder) {
    // Ring numbers sort as text within one prefix and year: 100, 20, 3.
    addEntry(race, "20", "C");
    addEntry(race, "100", "C");
    addEntry(race, "3", "H");
    addEntry(race, "55", "U", "VIC");
    addEntry(race, "7", "c", "ACT");
    addEntry(otherRace, "999", "C");
    for (const QString& order : {QString("0"), QString("1")}) {
        SCOPED_TRACE(order.toStdString());
        const Run r = corvanes({"", QString::number(race), order, "0"});
        EXPECT_EQ(r.exitCode, 0) << r.messages.join('\n').toStdString();
        // The list is previewed, then printed: to the folder, as every job.
        EXPECT_EQ(r.messages, QStringList{"Preview: Entry Sheet - Penrith 05/03/2007"});
        ASSERT_EQ(r.pdfs.size(), 1);
        const QString text = pdfText(r.pdfs[0]);
        const QString flat = text.simplified();
        EXPECT_TRUE(flat.contains("Name J Smith Sky Loft")) << text.toStdString();
        EXPECT_TRUE(flat.contains("Address 12 High St Townsville"));
        EXPECT_TRUE(flat.contains("Club Townsville RPC"));
        EXPECT_TRUE(flat.contains("Racepoint Penrith"));
        EXPECT_TRUE(flat.contains("Date 05/03/2007"));
        EXPECT_TRUE(flat.contains("Entries Cocks 2 Hens 1 Total 3")) << text.toStdString();
        // Entry order whatever the sheet order: prefix, year, then ring number as text.
        const QStringList lines = {"ACT-2006-7 c BLUE BAR", "NSW-2006-100 C BLUE BAR",
                                   "NSW-2006-20 C BLUE BAR", "NSW-2006-3 H BLUE BAR",
                                   "VIC-2006-55 U BLUE BAR"};
        // Each line must be found behind the one before it. A line that is absent gives -1, which
        // is never greater than the last place, so it fails the same check.
        int at = -1;
        for (const QString& l : lines) {
            const int found = text.indexOf(l);
            EXPECT_GT(found, at) << l.toStdString();
            at = found;
        }
        // Ring 999 belongs to the other race and must not come along.
        EXPECT_FALSE(text.contains("999"));
        EXPECT_TRUE(flat.contains("I hereby declare that the above birds are my own property"));
        EXPECT_TRUE(flat.contains("Signed"));
    }
}

// With order "1" the program fills raceorder anew from the race's entries. The test reads the
// table afterwards: the OLD row and the other race's ring 5 are gone, ring numbers are stored as
// integers, and the breeder is filled in where the bird is known.
TEST_F(Corvanes, RingNumberOrderRebuildsRaceorderWithWholeNumbersAndBreeders) {
    {
        Connection c;
        c.Open(loft(0));
        // The ring is stored with its leading zero both here and in the entry. The breeder must be
        // found for it although raceorder then holds the number 100.
        EntrySheetLoft::addBird(c, "NSW", "2006", "0100", "A Breeder");
        // Values are bound: a double quote in a ring finds its bird instead of breaking the statement.
        EntrySheetLoft::addBird(c, "GB\"24", "2006", "3", "O'Neill");
        c.ExecSQL("INSERT INTO raceorder (prefix, ringyear, ringno) VALUES ('OLD', '2005', 1)");
    }
    addEntry(race, "0100", "C");
    addEntry(race, "20", "H");
    addEntry(race, "3", "C", "GB\"24");
    addEntry(race, "0000000042", "H", "VIC"); // ten characters, still a 32-bit number
    addEntry(otherRace, "5", "C");
    const Run r = corvanes({"", QString::number(race), "1", "0"});
    EXPECT_EQ(r.exitCode, 0) << r.messages.join('\n').toStdString();

    Connection c;
    c.Open(loft(0));
    Query q(c);
    // typeof gives SQLite's storage class. As integers the rings sort 3, 20, 42, 100; kept as
    // text, "100" would come before "20".
    q.setSQL("select prefix, ringno, typeof(ringno) as t, breeder from raceorder order by ringno");
    q.Open();
    QStringList rows;
    for (; !q.Eof(); q.Next())
        rows << q.FieldByName("prefix").AsString() + " " + q.FieldByName("ringno").AsString() + " " +
                    q.FieldByName("t").AsString() + " " + q.FieldByName("breeder").AsString();
    // Rings 20 and 42 have no bird on record, so their breeder stays empty and the joined row ends
    // in a blank.
    EXPECT_EQ(rows, (QStringList{"GB\"24 3 integer O'Neill", "NSW 20 integer ", "VIC 42 integer ",
                                 "NSW 100 integer A Breeder"}));
    ASSERT_EQ(r.pdfs.size(), 1);
    // The quote in the prefix must reach the paper as well, not just the table.
    EXPECT_TRUE(pdfText(r.pdfs[0]).contains("GB\"24-2006-3 C BLUE BAR"));
}

// A ring that cannot be stored as a 32-bit whole number ends the run before anything is printed,
// and raceorder must then be as it was before. Every bad ring gets a new race, so an earlier one
// cannot cause the failure of the next.
TEST_F(Corvanes, RingNumberThatIsNotAWholeNumberPrintsNothingAndKeepsRaceorder) {
    {
        Connection c;
        c.Open(loft(0));
        c.ExecSQL("INSERT INTO raceorder (prefix, ringyear, ringno) VALUES ('OLD', '2005', 1)");
    }
    // A letter, a trailing blank, more than 32 bits: each ends the run at its own race.
    for (const QString& bad : {QString("12A"), QString("12 "), QString("99999999999")}) {
        SCOPED_TRACE(bad.toStdString());
        int key = 0;
        {
            Connection c;
            c.Open(loft(0));
            key = EntrySheetLoft::addRace(c, "Orange", "2007-04-01");
        }
        // A good ring beside the bad one: its row must not stay in raceorder either.
        addEntry(key, "10", "C");
        addEntry(key, bad, "C");
        // Taken after the entries are added, since adding them changes the file too.
        const QByteArray before = fileHash(loft(0));
        const Run r = corvanes({"", QString::number(key), "1", "0"});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.messages, QStringList{"Error: '" + bad + "' is not a valid integer value"});
        EXPECT_TRUE(r.pdfs.isEmpty());
        EXPECT_EQ(fileHash(loft(0)), before) << "the rebuild is rolled back whole";
    }
}

// All words come in a single argument here, and the blank it begins with stands for the empty
// code, which selects the plain list.
TEST_F(Corvanes, RaceWithoutEntriesPrintsTitleAndSummaryOnOnePage) {
    const Run r = corvanes({" " + QString::number(race) + " 0 0"});
    EXPECT_EQ(r.exitCode, 0) << r.messages.join('\n').toStdString();
    ASSERT_EQ(r.pdfs.size(), 1);
    const QString flat = pdfText(r.pdfs[0]).simplified();
    EXPECT_TRUE(flat.contains("Entries Cocks 0 Hens 0 Total 0")) << flat.toStdString();
    EXPECT_TRUE(flat.contains("Signed"));
    EXPECT_FALSE(flat.contains("NSW"));
    QProcess info;
    info.start("pdfinfo", {r.pdfs[0]});
    info.waitForFinished();
    // The pattern needs a line break right after the 1, so 10 or 12 pages would not match.
    EXPECT_TRUE(
        QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));
}

// Loft number 2 names a file that does not exist. Opening a database can create the file, so the
// test checks that none appears.
TEST_F(Corvanes, MissingLoftFileIsAnErrorAndCreatesNothing) {
    const Run r = corvanes({"", QString::number(race), "0", "2"});
    EXPECT_EQ(r.exitCode, 1);
    ASSERT_EQ(r.messages.size(), 1);
    EXPECT_TRUE(r.messages[0].startsWith("Error: "));
    EXPECT_FALSE(QFile::exists(loft(2)));
    EXPECT_TRUE(r.pdfs.isEmpty());
}

// The landscape sheets from the program: one file per page, header values and places read back.
TEST_F(Corvanes, LandscapeSheetsPrintPageByPage) {
    {
        // The flyer now has a letter outside ASCII and an apostrophe in the name, so both have to
        // come through the database and the PDF's fonts.
        Connection c;
        c.Open(loft(0));
        EntrySheetLoft::setFlyer(c, "Seán O'Brien", "Sky Loft", "12 High St", "Townsville", "Townsville RPC");
    }
    // Over 51 entries the first and last place of the five give 11 + 10 cocks and the second gives
    // 10 hens. "U" and the small "c" are not counted, so the printed total is 31.
    const QStringList sexes{"C", "H", "U", "c", "C"}; // 21 cocks, 10 hens of 51
    // One entry more than the fifty rows of a page, so the second page holds a single row. Only
    // the first entry has the long colour, which one of the three sheets prints as "BCP".
    for (int i = 0; i < 51; ++i)
        addEntry(race, QString::number(1000 + i), sexes[i % 5], "NSW", "2006",
                 i == 0 ? "BLUE CHEQUER PIED" : "RED CHEQUER");
    const struct {
        const char* code;
        const char* title;
        // Compared only for VHA, the one sheet here that shortens the colour.
        double colourLeft; // row 1's colour cell, mm from the band's left
    } sheets[] = {{"VHA", "ASSOCIATION", 49.7}, {"SDRPC", "VOZIVUZU", 56.1}, {"BEN", "ZIZADER", 56.1}};
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(sheet.code);
        const Run r = corvanes({sheet.code, QString::number(race), "0", "0"});
        EXPECT_EQ(r.exitCode, 0) << r.messages.join('\n').toStdString();
        EXPECT_TRUE(r.messages.isEmpty());
        ASSERT_EQ(r.pdfs.size(), 2);
        for (int p = 0; p < 2; ++p) {
            const auto words = PdfWords::read(r.pdfs[p]);
            for (const char* w : {"Seán", "O'Brien", "Penrith", "05/03/2007", "Townsville", sheet.title})
                EXPECT_TRUE(PdfWords::find(words, w)) << w << " on page " << p;
            // Places are measured from the page's corner, so the callers add margin and title band
            // themselves. The ASSERT leaves only this lambda, and the checks after it still run.
            auto near = [&](const char* text, double x, double y) {
                const PdfWord* w = PdfWords::find(words, text);
                ASSERT_TRUE(w) << text;
                EXPECT_NEAR(w->xMinMm, x, 0.5) << text;
                EXPECT_NEAR(w->yMinMm, y, 0.5) << text;
            };
            // Margins 10, title band 36.8: the detail band's corner is at (10, 46.8).
            near("COCKS", 16.3, 46.8 + 118.5);
            // The same three numbers are expected on both pages: they are the totals of the race,
            // not of the page.
            near("21", 31.2, 46.8 + 118.5);
            near("10", 58.7, 46.8 + 118.5);
            near("31", 103.1, 46.8 + 118.5);
            near("Club:", 15.3, 14.2);
            if (p == 0) {
                near("1000", sheet.code == QString("VHA") ? 41.8 : 50.2, 46.8);
                EXPECT_EQ(PdfWords::count(words, "NSW"), 50);
                EXPECT_EQ(PdfWords::count(words, "BCP"), sheet.code == QString("VHA") ? 1 : 0);
                if (sheet.code == QString("VHA"))
                    near("BCP", 10 + sheet.colourLeft, 46.8);
            } else {
                // Entry 51 starts again in row 1 of the second page, at the same height as ring
                // 1000 on the first.
                near("1050", sheet.code == QString("VHA") ? 41.8 : 50.2, 46.8);
                EXPECT_EQ(PdfWords::count(words, "NSW"), 1) << "nothing of the first page";
            }
        }
    }
    // No entries: one page with the header.
    const Run empty = corvanes({"SDRPC", QString::number(otherRace), "0", "0"});
    EXPECT_EQ(empty.exitCode, 0);
    ASSERT_EQ(empty.pdfs.size(), 1);
    EXPECT_TRUE(PdfWords::find(PdfWords::read(empty.pdfs[0]), "Bathurst"));
    // A race key without its races row: the sheet prints with race point and date empty.
    const Run noRace = corvanes({"BEN", "9999", "1", "0"});
    EXPECT_EQ(noRace.exitCode, 0) << noRace.messages.join('\n').toStdString();
    ASSERT_EQ(noRace.pdfs.size(), 1);
    const auto words = PdfWords::read(noRace.pdfs[0]);
    EXPECT_TRUE(PdfWords::find(words, "ZIZADER"));
    EXPECT_FALSE(PdfWords::find(words, "Penrith"));
    EXPECT_TRUE(PdfWords::find(words, "0")) << "counts of no entries";
}

// Ring-number order prints from the whole numbers, so 0100 appears as 100. From top to bottom the
// rings must be 3, 20, 100; sorted as text, 0100 would come first and 3 last.
TEST_F(Corvanes, RingNumberOrderOnASheetDropsLeadingZeros) {
    addEntry(race, "0100", "C");
    addEntry(race, "20", "H");
    addEntry(race, "3", "C");
    const Run r = corvanes({"VHA", QString::number(race), "1", "0"});
    EXPECT_EQ(r.exitCode, 0) << r.messages.join('\n').toStdString();
    ASSERT_EQ(r.pdfs.size(), 1);
    const auto words = PdfWords::read(r.pdfs[0]);
    EXPECT_FALSE(PdfWords::find(words, "0100"));
    const PdfWord* w3 = PdfWords::find(words, "3");
    const PdfWord* w20 = PdfWords::find(words, "20");
    const PdfWord* w100 = PdfWords::find(words, "100");
    // All three must be found before their places are compared below.
    ASSERT_TRUE(w3 && w20 && w100);
    EXPECT_LT(w3->yMinMm, w20->yMinMm);
    EXPECT_LT(w20->yMinMm, w100->yMinMm);
    EXPECT_NEAR(w100->xMinMm, 41.8, 0.5);
}

// A page that cannot be printed ends the run with its message and exit code 1; nothing after it.
TEST_F(Corvanes, UnprintablePageIsAnErrorAndStopsTheRun) {
    // Sixty entries need two pages of fifty rows, so a run that went on after the first failure
    // would have a second page to report.
    for (int i = 0; i < 60; ++i)
        addEntry(race, QString::number(100 + i), "C");
    // A plain file stands where the print folder's parent should be. Making the folder then fails
    // for every user, root included, which taking away write permission would not achieve.
    QFile blocker(root.filePath("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString unwritable = root.filePath("not-a-folder/printed");
    const Run r = corvanes({"VHA", QString::number(race), "0", "0"}, true, unwritable);
    EXPECT_EQ(r.exitCode, 1);
    ASSERT_EQ(r.messages.size(), 1);
    EXPECT_TRUE(r.messages[0].startsWith("Error: ")) << r.messages[0].toStdString();
    // corvanes() searched the usual folder only, so the given folder and the root are looked at
    // here: no page may turn up in either.
    EXPECT_TRUE(QDir(unwritable).entryList({"*.pdf"}).isEmpty());
    EXPECT_TRUE(QDir(root.path()).entryList({"*.pdf"}).isEmpty());
}

// A real full file system: CORVANES prints into a small tmpfs of its own mount namespace. The run
// fails with the system's reason and exit code 1 at the first page that does not fit; every file
// left is a whole page, none is empty or half written, no hidden partial file stays. Where no
// mount namespace can be made (no privileges, no user namespaces) the test skips.
TEST_F(Corvanes, AFullFileSystemIsAnErrorAndLeavesWholePagesOnly) {
    {
        Connection c;
        c.Open(loft(0));
        Transaction t(c);
        for (int i = 0; i < 400; ++i) // eight pages of fifty
            EntrySheetLoft::addEntry(c, race, "NSW", "2006", QString::number(1000 + i), i % 2 ? "H" : "C",
                                     "BLUE BAR");
        t.Commit();
    }
    // Two folders: the one the small file system is mounted on, and an ordinary one that still
    // holds the pages when the mount is gone.
    const QString mount = root.filePath("small-disk");
    const QString kept = root.filePath("kept");
    ASSERT_TRUE(QDir().mkpath(mount));
    ASSERT_TRUE(QDir().mkpath(kept));
    // The tmpfs holds a few pages; what CORVANES left there is copied out before the namespace ends.
    const QString script = QStringLiteral(
        "mount -t tmpfs -o size=96k tmpfs \"$1\" || exit 97\n"
        "echo mounted\n"
        "CORVANE_PRINT_TO=\"$1/jobs\" \"$3\" VHA \"$4\" 0 0\n"
        "rc=$?\n"
        "cp -a \"$1\"/. \"$2\"/\n"
        "exit $rc\n");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("CORVANE_ROOT", root.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("CORVANE_DIALOGS_LOG", logFile());
    // The script sets the variable for CORVANES alone, to a folder inside the mount. A value
    // inherited from outside must not reach the program.
    env.remove("CORVANE_PRINT_TO");
    QProcess p;
    p.setProcessEnvironment(env);
    // Root can make a mount namespace directly; any other user needs -r as well, which maps the
    // user to root in a new user namespace. The word "sh" after the script becomes $0, so the
    // mount is $1, the kept folder $2, the program $3 and the race key $4.
    p.start("unshare", {::geteuid() == 0 ? "-m" : "-rm", "sh", "-c", script, "sh", mount, kept,
                        QStringLiteral(CORVANE_BINARY_DIR "/esheet/CORVANES"), QString::number(race)});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    // The script prints "mounted" only after mount has succeeded, so its absence means the
    // environment could not provide the disk, not that CORVANES failed.
    if (!out.contains("mounted"))
        GTEST_SKIP() << "no tmpfs can be mounted here: " << p.readAllStandardError().toStdString();
    // The script ends with the code it saved from CORVANES before copying, so this is the
    // program's own result.
    EXPECT_EQ(p.exitCode(), 1) << "a full disk reported as printed";
    QFile log(logFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString messages = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(messages.startsWith("Error: ")) << messages.toStdString();
    EXPECT_TRUE(messages.contains("No space left on device")) << messages.toStdString();
    const QDir jobs(kept + "/jobs");
    // Hidden files are listed too, since a partly written page might be kept under a dot name.
    // Sorted by name, the files are in page order.
    const QStringList left = jobs.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    ASSERT_FALSE(left.isEmpty()) << "the pages that fitted are there";
    // 400 entries on pages of fifty make eight pages. If all eight fitted, the disk never filled
    // and the test would prove nothing.
    EXPECT_LT(left.size(), 8) << "the disk was meant to fill";
    for (int i = 0; i < left.size(); ++i) {
        // The files must be numbered without a gap from 0001.pdf. File i + 1 begins with ring 1000
        // + 50 × i, so the third one must show 1100.
        EXPECT_EQ(left[i], QStringLiteral("%1.pdf").arg(i + 1, 4, 10, QLatin1Char('0')));
        const auto words = PdfWords::read(jobs.filePath(left[i]));
        EXPECT_TRUE(PdfWords::find(words, QString::number(1000 + 50 * i).toUtf8().constData()))
            << left[i].toStdString() << " is a whole page";
    }
}

TEST_F(Corvanes, NoPrintSystemIsAnErrorNeverASilentSuccess) {
    // A print system that is not there (no scheduler listens on the socket named).
    const QByteArray old = qgetenv("CUPS_SERVER");
    // Being set to an empty value and not being set are different states, so both the value and
    // this flag are needed to put the variable back.
    const bool had = qEnvironmentVariableIsSet("CUPS_SERVER");
    // Set in the test's own process because corvanes() copies that environment for the program.
    // The socket path lies in the temporary root, where nothing listens.
    qputenv("CUPS_SERVER", root.filePath("no-scheduler.sock").toLocal8Bit());
    addEntry(race, "100", "C");
    const Run r = corvanes({"", QString::number(race), "0", "0"}, false);
    // Put back right after the run and before the checks, so that later tests in this process get
    // the environment they started with.
    had ? qputenv("CUPS_SERVER", old) : qunsetenv("CUPS_SERVER");
    EXPECT_EQ(r.exitCode, 1);
    // The preview is logged first because the list is shown before it is sent to print; the error
    // follows from the printing step.
    EXPECT_EQ(r.messages, (QStringList{"Preview: Entry Sheet - Penrith 05/03/2007",
                                       "Error: The print system is not running."}));
}

// The words are the program's own: one that looks like a toolkit option is read as a word in its
// place, and does nothing to the toolkit (no right-to-left layout, no other platform or style).
TEST_F(Corvanes, WordsThatLookLikeToolkitOptionsAreWords) {
    addEntry(race, "100", "C");
    const QString key = QString::number(race);
    // Qt itself knows all three options: -style and -platform take the next word as their value,
    // here the race key, and -reverse mirrors the layout. If Qt took them out of the arguments,
    // the words behind them would move to other places.
    for (const QString& option : {QString("-reverse"), QString("-style"), QString("-platform")}) {
        SCOPED_TRACE(option.toStdString());
        // As a code the option is simply unknown, so the message must quote it unchanged.
        const Run asCode = corvanes({option, key, "0", "0"});
        EXPECT_EQ(asCode.exitCode, 1);
        ASSERT_EQ(asCode.messages.size(), 1);
        EXPECT_TRUE(asCode.messages[0].contains("\"" + option + "\"")) << asCode.messages[0].toStdString();
        EXPECT_TRUE(asCode.pdfs.isEmpty());

        // As the sheet order: any text but "0" is ring-number order, and the sheet prints.
        const Run asOrder = corvanes({"", key, option, "0"});
        EXPECT_EQ(asOrder.exitCode, 0) << asOrder.messages.join('\n').toStdString();
        EXPECT_EQ(asOrder.pdfs.size(), 1);
    }
}

// The main program was killed in a restore, its new loft 0 already in place: CORVANES, started next,
// first rolls the restore back, so the sheet is printed from the flyer's own loft, whole.
TEST_F(Corvanes, StartRollsBackARestoreTheOtherProgramWasKilledIn) {
    addEntry(race, "100", "C");
    // The hash of the flyer's loft before the restore. It is compared twice: it must differ once
    // the restore has been cut short and be the same again after CORVANES has run.
    const QByteArray own = fileHash(loft(0));
    const QString testbup = installFolder() + "/testbup";
    ASSERT_TRUE(QDir().mkpath(testbup));
    ASSERT_TRUE(QFile::copy(loft(0), testbup + "/corvan0.mdb"));
    {
        // The copy gets another flyer name, so the file put in by the restore can be told from the
        // original by its hash and on the printed sheet.
        Connection c;
        c.Open(testbup + "/corvan0.mdb");
        c.ExecSQL("update params set NAME = 'Someone Else'");
    }
    // Output still waiting in stdio buffers would be copied into the child by fork and could be
    // written twice, so it is flushed first.
    fflush(nullptr);
    // The restore runs in a child process so that it can end in the middle without ending the
    // test.
    const pid_t child = fork();
    if (child == 0) {
        qputenv("CORVANE_ROOT", root.path().toLocal8Bit());
        // The hook is called at each step of the restore. At the chosen one _exit ends the process
        // at once, with no destructors or cleanup, so the files stay as a killed program leaves
        // them.
        SafetyCopies::setStepHook([](const QString& step) {
            if (step == "copied corvan0.mdb")
                _exit(0); // killed
        });
        SafetyCopies s("c:\\halvik\\corvane\\");
        s.putIn({"corvan0.mdb"}, "c:\\halvik\\corvane\\testbup\\");
        // Reached only if the restore returned without coming to that step. Code 3 makes the
        // parent's check fail, and _exit keeps the child from going on with the test run.
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Confirms that the other loft really is in place; without this the test could pass with
    // nothing to roll back.
    ASSERT_NE(fileHash(loft(0)), own);

    const Run r = corvanes({"", QString::number(race), "0", "0"});
    EXPECT_EQ(r.exitCode, 0) << r.messages.join('\n').toStdString();
    EXPECT_EQ(fileHash(loft(0)), own);
    // The journal must be gone once the rollback is complete.
    EXPECT_FALSE(QFile::exists(installFolder() + "/" + SafetyCopies::journalName()));
    ASSERT_EQ(r.pdfs.size(), 1);
    const QString text = pdfText(r.pdfs[0]);
    EXPECT_TRUE(text.contains("J Smith")) << text.toStdString();
    // The sheet was printed from the loft after the rollback, not from the one the restore had put
    // in.
    EXPECT_FALSE(text.contains("Someone Else"));
}

} // namespace
