// CORVANES as a process printing the titled 30-row sheets, the 25-row federation forms and the short forms
// of one 31-entry race to PDF, page by page, read back with pdftotext -bbox.
#include "Connection.h"
#include "CorvanesRun.h"
#include "EntrySheetLoft.h"
#include "PdfWords.h"
#include "ReportTextMetrics.h"
#include "ReportUnits.h"
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class SheetForms : public CorvanesLoftSuite {
protected:
    // 31 entries, sexes C, H, U in turn; entries 1 to 10 each in one stake's field, 11 and 12 near misses.
    static void SetUpTestSuite() {
        Connection c;
        makeLoft(c, "Seán O'Brien", "Sky Loft", "12 High St", "Townsville", "Townsville RPC");
        race = EntrySheetLoft::addRace(c, "Penrith", "2007-03-05");
        const std::pair<const char*, const char*> stakes[] = {
            {"POOL5", "10"},   {"POOL6", "20"},    {"POOL7", "30"},  {"POOL1", "50"},
            {"POOL2", "100"},  {"POOL11", "150"},  {"POOL3", "200"}, {"POOL8", "500"},
            {"POOL9", "1000"}, {"POOL10", "2000"}, {"POOL1", " 50"}, {"POOL1", "0.50"}};
        const char* sexes[] = {"C", "H", "U"};
        for (int i = 1; i <= 31; ++i) {
            std::map<QString, QString> pools;
            if (i <= 12)
                pools[stakes[i - 1].first] = stakes[i - 1].second;
            EntrySheetLoft::addEntry(c, race, "NSW", "2006", QString::number(1000 + i), sexes[(i - 1) % 3],
                                     "BLUE BAR", pools, "Hill");
        }
    }
    // The PDF files of one run, in order.
    static QStringList corvanes(const QString& code, const QString& order) {
        const QString out = root->filePath(code + "-" + order);
        const std::unique_ptr<QProcess> p(start(code, race, out, order));
        EXPECT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0) << code.toStdString();
        QStringList pdfs;
        for (const QString& f : QDir(out).entryList({"*.pdf"}, QDir::Files, QDir::Name))
            pdfs << QDir(out).filePath(f);
        return pdfs;
    }

    static inline int race = 0;
};

struct Printed {
    const char* code;
    int rows;           // R
    int marks;          // "X" on page 1
    const char* own;    // a word only this code's form prints
    const char* absent; // the title of the other code of its layout, or a word it must not print
    const char* word;   // a fixed word and its place on the page (mm)
    double x, y;
    double ringX, row1Y;     // row 1's number (or ring) cell on the page
    bool joinedRing = false; // the ring printed as one word
    bool hasName = true;
};

void expectNear(const std::vector<PdfWord>& words, const QString& text, double x, double y, int page = 0) {
    const PdfWord* w = PdfWords::find(words, text, page);
    ASSERT_TRUE(w) << text.toStdString();
    EXPECT_NEAR(w->xMinMm, x, 0.5) << text.toStdString();
    EXPECT_NEAR(w->yMinMm, y, 0.5) << text.toStdString();
}

// Margins 12.7: a detail band alone starts at (12.7, 12.7); under the 27.8 mm title band at (12.7, 40.5).
const Printed sheets[] = {
    {"QRPF", 30, 6, "VUVEDUROVO", "ODODUVAZ", "RACEPOINT", 82.5, 23.3, 61.4, 42.1},
    {"NBRPA", 30, 6, "ODODUVAZ", "VUVEDUROVO", "RACEPOINT", 82.5, 23.3, 61.4, 42.1},
    {"SBRPF", 30, 4, "EDIZIDOD", "DATE", "RACEPOINT", 86.8, 23.0, 61.4, 42.1},
    {"TOOW", 30, 4, "Zadozadev", "Secretary..................................................", "Zadozadev",
     16.9, 14.8, 61.4, 42.1},
    {"IRPF", 25, 5, "ZAVIDORAVED", "ROVUDOVAZI", "ZAVIDORAVED", 43.4, 15.9, 81.0, 71.4},
    {"PRF", 25, 5, "ROVUDOVAZI", "ZAVIDORAVED", "RERIZE", 51.9, 15.9, 81.0, 71.4},
    {"MNCPF", 25, 5, "IVOZE", "ZAVIDORAVED", "DOZ", 54.0, 15.9, 81.0, 71.4},
    {"SCRPA", 25, 5, "RARUDARI", "NORTHING", "RARUDARI", 34.9, 15.9, 81.0, 71.4},
    {"STD", 25, 7, "_______________________RACING", "DUVEZO", "_______________________RACING", 32.8, 15.9,
     161.4, 71.4},
    {"NEP", 25, 7, "DUVEZO", "_______________________RACING", "ENTRY", 84.7, 25.4, 161.4, 71.4},
    {"CCF", 25, 7, "IRUVUREROR", "DUVEZO", "ENTRY", 84.7, 25.4, 161.4, 71.4},
    {"SAHPA", 25, 5, "UZURADOVOV", "ENTRY", "ACCEPTANCE", 31.8, 36.0, 19.6, 66.9, true},
    {"STHF", 15, 5, "VUDIDEZARA", "O'Brien", "WEEK", 44.5, 36.5, 83.6, 66.9, false, false},
    {"PAUG", 20, 0, "DODI", "ZORIDIZI", "RACE", 16.9, 44.5, 101.1, 66.9},
    {"FLHC", 20, 0, "ZORIDIZI", "DODI", "RACE", 16.9, 44.5, 101.1, 66.9},
    // ZAREZ's band prints scaled to its page, by 184.6 / 211.9, its signature line included.
    {"ZAREZ", 20, 0, "NOMINATION", "DODI", "NAME:", 12.7 + 199.0 * 184.6 / 211.9, 12.7 + 57.1 * 184.6 / 211.9,
     12.7 + 62.4 * 184.6 / 211.9, 12.7 + 54.2 * 184.6 / 211.9, true},
};

QString ringOf(const Printed& s, int entry) {
    const QString n = QString::number(1000 + entry);
    if (!s.joinedRing)
        return n;
    return QString(s.code) == "SAHPA" ? n + "-NSW-2006" : "NSW-2006-" + n;
}

TEST_F(SheetForms, EachCodePrintsItsOwnFormPageByPage) {
    for (const Printed& s : sheets) {
        SCOPED_TRACE(s.code);
        const QStringList pdfs = corvanes(s.code, "0");
        ASSERT_EQ(pdfs.size(), (31 + s.rows - 1) / s.rows);
        for (int p = 0; p < pdfs.size(); ++p) {
            SCOPED_TRACE(p);
            const auto words = PdfWords::read(pdfs[p]);
            EXPECT_TRUE(PdfWords::find(words, s.own));
            EXPECT_FALSE(PdfWords::find(words, s.absent)) << s.absent;
            for (const char* value : {"Penrith", "05/03/2007"})
                EXPECT_TRUE(PdfWords::find(words, value)) << value;
            EXPECT_EQ(bool(PdfWords::find(words, "Seán")), s.hasName);
            EXPECT_EQ(bool(PdfWords::find(words, "O'Brien")), s.hasName);
            expectNear(words, s.word, s.x, s.y);
            // Row 1 holds the page's first entry: entry R p + 1.
            expectNear(words, ringOf(s, s.rows * p + 1), s.ringX, s.row1Y);
            EXPECT_EQ(PdfWords::count(words, "X"), p == 0 ? s.marks : 0);
        }
    }
}

// NEP and CCF print their titles from 20.1 mm plus the width of their leading blanks.
TEST_F(SheetForms, LeadingBlanksMoveNepAndCcfTitlesRight) {
    for (const auto& [code, word, blanks] : {std::tuple{"NEP", "DUVEZO", 11}, {"CCF", "DIZEDUD", 8}}) {
        SCOPED_TRACE(code);
        const auto words = PdfWords::read(corvanes(code, "0").value(0));
        const double shift =
            ReportUnits::toMm(ReportTextMetrics::width(ReportFont::arial(14), QString(blanks, ' ')));
        EXPECT_GT(shift, 5);
        expectNear(words, word, 12.7 + 20.1 + shift, 15.9);
    }
}

// Ring-number order: STD reads its seven pools from raceorder; SAHPA's $1.50 column has no field there.
TEST_F(SheetForms, RingNumberOrderOnStdAndSahpa) {
    for (const auto& [code, marks] : {std::pair{"STD", 7}, {"SAHPA", 4}}) {
        SCOPED_TRACE(code);
        const QStringList pdfs = corvanes(code, "1");
        ASSERT_EQ(pdfs.size(), 2);
        const auto first = PdfWords::read(pdfs[0]), second = PdfWords::read(pdfs[1]);
        EXPECT_EQ(PdfWords::count(first, "X"), marks);
        const Printed& s = *std::find_if(std::begin(sheets), std::end(sheets),
                                         [&](const Printed& x) { return QString(x.code) == code; });
        expectNear(first, ringOf(s, 1), s.ringX, s.row1Y);
        expectNear(second, ringOf(s, 26), s.ringX, s.row1Y);
    }
}

} // namespace
