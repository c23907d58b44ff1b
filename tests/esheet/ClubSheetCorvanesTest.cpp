// The twelve club-form codes printed by CORVANES as a program, read back from its PDF files.
#include "Connection.h"
#include "EntrySheetLoft.h"
#include "PdfWords.h"
#include "Transaction.h"
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr double margin = 12.7; // the band's corner on the page

struct Printed {
    int exitCode = -1;
    QString output;
    QStringList pdfs;
};

// One race of 31 entries, cocks, hens and "U" in turn, rings 1000 to 1030; every stake once among the
// first six, a blank-led and a decimal 50 after them, and one more 50 on the last entry.
class ClubSheetRuns : public ::testing::Test {
protected:
    // One loft serves every test of the suite, so the 31 inserts are made once. Runs add no
    // entries, so page splits and stake counts stay the same from one run to the next.
    static void SetUpTestSuite() {
        root = new QTemporaryDir;
        const QString folder = root->filePath("c/halvik/corvane");
        QDir().mkpath(folder);
        EntrySheetLoft::create(folder + "/corvan0.mdb");
        Connection c;
        c.Open(folder + "/corvan0.mdb");
        EntrySheetLoft::setFlyer(c, "Seán O'Brien", "Sky Loft", "12 High St", "Townsville", "Townsville RPC");
        race = EntrySheetLoft::addRace(c, "Penrith", "2007-03-05");
        // Index i is entry i + 1, so POOL1 "50" stands at index 2 and is used again for entry 31.
        // Index 6 (" 50") and index 7 ("0.50") are there to be passed over: they must give neither
        // a mark nor a count.
        const std::map<QString, QString> pools[] = {
            {{"POOL5", "10"}},  {{"POOL6", "20"}},  {{"POOL1", "50"}},  {{"POOL2", "100"}},
            {{"POOL3", "200"}}, {{"POOL8", "500"}}, {{"POOL1", " 50"}}, {{"POOL1", "0.50"}}};
        Transaction t(c);
        for (int i = 0; i < 31; ++i)
            EntrySheetLoft::addEntry(c, race, "NSW", "2006", QString::number(1000 + i),
                                     QStringList{"C", "H", "U"}[i % 3], "BLUE BAR",
                                     i < 8     ? pools[i]
                                     : i == 30 ? pools[2]
                                               : std::map<QString, QString>{});
        // CORVANES reads the file from a process of its own, so the entries must be committed
        // before the first run.
        t.Commit();
    }
    static void TearDownTestSuite() { delete root; }

    // Starts CORVANES with its four words (code, race key, order, loft number 0) and waits for it
    // to end. The static counter gives each run a new folder, so the PDF list never picks up pages
    // of an earlier run.
    static Printed run(const QString& code, const QString& order) {
        static int runs = 0;
        const QString folder = root->filePath(QStringLiteral("printed-%1").arg(++runs));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("CORVANE_ROOT", root->path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("CORVANE_PRINT_TO", folder);
        env.insert("CORVANE_DIALOGS_LOG", root->filePath("dialogs.log"));
        QProcess p;
        p.setProcessEnvironment(env);
        // Both channels come back through readAll, so the failure text shows what the program
        // wrote to either.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(CORVANE_BINARY_DIR "/esheet/CORVANES"),
                {code, QString::number(race), order, "0"});
        EXPECT_TRUE(p.waitForFinished(60000));
        Printed r;
        // -2 stands for a crash, which has no exit code of its own.
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
        r.output = QString::fromUtf8(p.readAll());
        // Sorted by name, which is page order: the tests take pdfs[0] as page 1 and pdfs[1] as
        // page 2.
        for (const QString& f : QDir(folder).entryList({"*.pdf"}, QDir::Files, QDir::Name))
            r.pdfs << QDir(folder).filePath(f);
        return r;
    }

    static QTemporaryDir* root;
    static int race;
};

QTemporaryDir* ClubSheetRuns::root = nullptr;
int ClubSheetRuns::race = 0;

struct CodeCase {
    QString code;
    // Entries to a page: 30 rows leave one of the 31 for page 2, 26 rows leave five.
    int rows;
    QString own;    // a word only this form prints
    // Negative where the place is not checked, because the word does not begin its line or its
    // place is tested elsewhere.
    double ownLeft; // its left, mm from the band's corner
    double ringAt;  // row 1's ring number: its left, or its right end where right-aligned
    bool ringRightAligned;
    double rowTop; // row 1's top
    // The second 50 is on entry 31, which falls on page 2 of every form, so it does not add to
    // this number.
    int marks;     // "X" on page 1: one per stake the code marks
    bool club;     // writes the club
};

const CodeCase codes[] = {
    {"BRPF", 30, "DIZARIR", 34.9, 48.2, true, 54.2, 0, true},
    {"COL", 30, "RACING", -1, 48.2, true, 54.2, 0, true},
    {"CIPC", 30, "INVITATION", -1, 48.2, true, 54.2, 0, true},
    {"GPF", 30, "DUDIZEVOD", 32.8, 38.1, false, 54.2, 0, true},
    {"CAS", 30, "DEDEVI", 32.8, 38.1, false, 54.2, 0, false},
    {"HSHAM", 30, "ZUZIVID", 43.4, 52.9, false, 54.2, 0, false},
    {"WBOL", 26, "RADUDUZER", 41.3, 54.5, true, 54.2, 0, false},
    {"CHPC", 30, "ZIVUZER", 41.3, 27.5, false, 54.2, 3, true},
    {"ZOD", 30, "RIDARER", 47.6, 27.5, false, 54.2, 4, true},
    {"GMPF", 30, "ZOZEVAV", 34.9, 29.6, false, 54.2, 4, true},
    {"RAZUZ", 30, "Vaverazid", -1, 84.7, false, 54.2, 2, false},
    {"DAZ", 30, "Reviruzuz", 32.8, 29.6, false, 60.1, 3, true},
};

TEST_F(ClubSheetRuns, EveryCodePrintsItsOwnFormPageByPage) {
    for (const CodeCase& c : codes) {
        for (const QString order : {"0", "1"}) {
            if (order == "1" && c.code != "DAZ")
                continue; // ring-number order differs only by the counts' source, which only DAZ shows
            SCOPED_TRACE((c.code + " order " + order).toStdString());
            const Printed r = run(c.code, order);
            ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
            ASSERT_EQ(r.pdfs.size(), 2) << "31 entries on " << c.rows << " rows";
            QStringList counts[2];
            for (int file = 0; file < 2; ++file) {
                SCOPED_TRACE(file);
                const auto words = PdfWords::read(r.pdfs[file]);
                const PdfWord* own = PdfWords::find(words, c.own);
                ASSERT_TRUE(own) << c.own.toStdString() << "\n"
                                 << PdfWords::raw(r.pdfs[file]).left(2000).toStdString();
                if (c.ownLeft >= 0)
                    EXPECT_NEAR(own->xMinMm, margin + c.ownLeft, 0.5);
                for (const char* w : {"Seán", "O'Brien", "Penrith", "05/03/2007"})
                    EXPECT_TRUE(PdfWords::find(words, w)) << w;
                // "RPC" is looked for because the club's other word, Townsville, is also the
                // flyer's town and would be found without the club.
                EXPECT_EQ(bool(PdfWords::find(words, "RPC")), c.club);

                // The first entry of the file stands in row 1.
                const QString ring = QString::number(1000 + file * c.rows);
                const PdfWord* first = PdfWords::find(words, ring);
                ASSERT_TRUE(first) << ring.toStdString();
                EXPECT_NEAR(c.ringRightAligned ? first->xMaxMm : first->xMinMm, margin + c.ringAt, 0.5);
                EXPECT_NEAR(first->yMinMm, margin + c.rowTop, 0.5);
                // Every entry has the prefix NSW, so the word counts the filled rows: 30 and 1, or
                // 26 and 5.
                EXPECT_EQ(PdfWords::count(words, "NSW"), file == 0 ? c.rows : 31 - c.rows);
                // Page 1 must not show the first ring of page 2 (1030 for 30 rows), nor page 2 the
                // last ring of page 1 (1029).
                EXPECT_FALSE(PdfWords::find(words, QString::number(file == 0 ? 1000 + c.rows : 999 + c.rows)))
                    << "nothing of the other page";
                if (file == 0)
                    EXPECT_EQ(PdfWords::count(words, "X"), c.marks);

                // The three totals are found by place, not by text, since a bare "1" or "2" could
                // stand elsewhere. If nothing stands at a place an empty string is added, and the
                // comparison below shows which column failed.
                if (c.code == "DAZ")
                    for (double left : {154.5, 165.1, 175.7}) {
                        QString at;
                        for (const PdfWord& w : words)
                            if (std::abs(w.xMinMm - margin - left) < 0.5 &&
                                std::abs(w.yMinMm - margin - 242.9) < 0.5)
                                at = w.text;
                        counts[file] << at;
                    }
            }
            if (c.code == "DAZ") {
                // Stake 50 is held by entries 3 and 31, 100 and 200 by one entry each; " 50" and
                // "0.50" are not counted. Both pages show the totals of the race, not of the page.
                EXPECT_EQ(counts[0], (QStringList{"2", "1", "1"})) << "from RACEENTRY, whatever the order";
                EXPECT_EQ(counts[1], counts[0]);
            }
        }
    }
}

// COL and CIPC print from the same form, so each must show its own title word and not the other's,
// at the same left edge. Page 2 is read, which shows that the title is written on later pages too.
TEST_F(ClubSheetRuns, VovizTitleIsTheLayoutsOwnUnlessTheCodeHasOne) {
    for (const auto& [code, word, other] :
         {std::tuple{"COL", "RACING", "INVITATION"}, {"CIPC", "INVITATION", "RACING"}}) {
        SCOPED_TRACE(code);
        const Printed r = run(code, "0");
        ASSERT_EQ(r.pdfs.size(), 2);
        const auto words = PdfWords::read(r.pdfs[1]);
        const PdfWord* voviz = PdfWords::find(words, "VOVIZ");
        ASSERT_TRUE(voviz);
        EXPECT_NEAR(voviz->xMinMm, margin + 54.0, 0.5);
        EXPECT_TRUE(PdfWords::find(words, word));
        EXPECT_FALSE(PdfWords::find(words, other));
    }
}

} // namespace
