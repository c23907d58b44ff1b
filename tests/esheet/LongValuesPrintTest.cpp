// Every sheet code printed by CORVANES to PDF with long real values (colours of 20 characters, a long
// name and loft, race points of 30 and 80 characters, long breeders), read back word by word with
// pdftotext -bbox: no word over another, every word on its page, each colour whole, a long value whole
// or cut with the mark. ZAREZ: its
// signature line and the foot of its frame on every page.
#include "Connection.h"
#include "CorvanesRun.h"
#include "EntrySheetLayouts.h"
#include "EntrySheetLoft.h"
#include "EntrySheetMembers.h"
#include "PdfWords.h"
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each begins with a different word, so no colour can be counted as part of another. Entries take
// them in turn.
const QStringList colours{"BLACK WHITE FLIGHTS", "RED CHEQUER WHITE FL", "DARK CHEQUER PIED", "MEALY WHITE FLIGHTS"};
const char* const sexes[] = {"C", "H", "U"};
constexpr int Entries = 50;

// The times a phrase reads as its words in order on one line, a word space apart.
int phrases(const std::vector<PdfWord>& words, const QString& phrase, int page) {
    // Starts at each word equal to the first part and follows the rest of the phrase from there. A
    // colour that is cut or broken over two lines loses a word on the way and is not counted.
    const QStringList parts = phrase.split(' ');
    int n = 0;
    for (const PdfWord& first : words) {
        if (first.page != page || first.text != parts[0])
            continue;
        const PdfWord* at = &first;
        int matched = 1;
        for (; matched < parts.size(); ++matched) {
            const PdfWord* next = nullptr;
            // The next word must be on the same line within 0.5 mm, begin no more than 0.05 mm
            // before the end of the last one, and follow within 2.5 mm. A wider gap means another
            // column, whose text must not complete the phrase.
            for (const PdfWord& w : words)
                if (w.page == page && w.text == parts[matched] && std::abs(w.yMinMm - at->yMinMm) < 0.5 &&
                    w.xMinMm > at->xMaxMm - 0.05 && w.xMinMm - at->xMaxMm < 2.5)
                    next = &w;
            if (!next)
                break;
            at = next;
        }
        // Adds 1 for a phrase matched to its last word and 0 otherwise.
        n += matched == parts.size();
    }
    return n;
}

// The same texts that SetUpTestSuite stores; a value changed in one place must be changed in the
// other, or the check for cuts looks for a text that is not on the sheet.
const QStringList longValues{
    "Bartholomew Featherstonehaugh-Montgomery",
    "1427 Wollombi Valley Road North",
    "Hunter Valley Amalgamated Racing Pigeon Club",
    "Broken Hill Racecourse Release",
    "Port Augusta Racecourse via the Eyre Highway Release Point North of the Gulf Rd",
    "Montgomery-Fitzwilliam Brothers Lofts"};

class LongValues : public CorvanesLoftSuite {
protected:
    // Runs once for both tests, which share the loft and print from it.
    static void SetUpTestSuite() {
        Connection c;
        makeLoft(c, "Bartholomew Featherstonehaugh-Montgomery", "Riverside Lofts", "1427 Wollombi Valley Road North",
                 "Cessnock West NSW 2325", "Hunter Valley Amalgamated Racing Pigeon Club");
        shortPoint = EntrySheetLoft::addRace(c, "Broken Hill Racecourse Release", "2007-03-05");
        longPoint = EntrySheetLoft::addRace(
            c, "Port Augusta Racecourse via the Eyre Highway Release Point North of the Gulf Rd", "2007-03-12");
        // Both races get the same 50 birds, so they differ on the sheet just by the race's name
        // and date. Sexes repeat after 3 birds and colours after 4, which mixes the pairs.
        for (int race : {shortPoint, longPoint})
            for (int i = 1; i <= Entries; ++i)
                EntrySheetLoft::addEntry(c, race, "NSW", "2006", QString::number(100000 + i), sexes[(i - 1) % 3],
                                         colours[(i - 1) % colours.size()],
                                         {{"POOL1", "50"}, {"POOL2", "100"}, {"POOL5", "10"}},
                                         "Montgomery-Fitzwilliam Brothers Lofts");
    }
    // Static because they are set before a test object exists.
    static inline int shortPoint = 0, longPoint = 0;
};

struct SheetRun {
    // Points into the list of members, which must therefore outlive the runs.
    const EntrySheetMember* member;
    int race;
    QString out;
};

TEST_F(LongValues, EveryCodePrintsEveryWordWholeAndAloneOnItsPage) {
    // 31 codes and two races make 62 runs. Each has a folder of its own, so the files found there
    // later are the pages of that run alone.
    std::vector<SheetRun> runs;
    for (const EntrySheetMember& m : EntrySheetMembers::all())
        for (int race : {shortPoint, longPoint})
            runs.push_back({&m, race, root->filePath(QStringLiteral("%1-%2").arg(m.code).arg(race))});
    // A few programs at a time.
    for (size_t from = 0; from < runs.size(); from += 4) {
        // The programs of a group are started together and then waited for, so the next group
        // begins when the slowest is done. Of 62 runs the last group has 2.
        std::vector<std::unique_ptr<QProcess>> running;
        for (size_t i = from; i < std::min(runs.size(), from + 4); ++i)
            running.emplace_back(start(runs[i].member->code, runs[i].race, runs[i].out));
        for (auto& p : running) {
            // The exit code means something only once the program has ended, so the wait comes
            // first.
            ASSERT_TRUE(p->waitForFinished(120000));
            ASSERT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        }
    }

    for (const SheetRun& run : runs) {
        const EntrySheetMember& m = *run.member;
        SCOPED_TRACE(QStringLiteral("%1, race %2").arg(m.code).arg(run.race).toStdString());
        const auto make = EntrySheetLayouts::find(m.layout);
        ASSERT_TRUE(make);
        // The table decides which way the paper lies, and with it the page size that the words are
        // held to.
        const bool landscape = make().form.landscape;
        const double pageW = landscape ? 297 : 210, pageH = landscape ? 210 : 297;
        // Sheets without a colour cell are expected to print no colour at all, which makes the
        // count below 0 for them.
        const bool writesColour = std::any_of(m.rowCells.begin(), m.rowCells.end(), [](const RowCellFill& f) {
            return f.cell == SheetRowCell::Colour || f.cell == SheetRowCell::ColourAndSex;
        });
        const QStringList pdfs = QDir(run.out).entryList({"*.pdf"}, QDir::Files, QDir::Name);
        // One file per page, rounded up: a sheet of 25 rows needs 2 files for 50 entries.
        ASSERT_EQ(pdfs.size(), (Entries + m.rows - 1) / m.rows);
        // Summed over the files of a run, since a colour's birds are spread over its pages.
        std::map<QString, int> colourCount;
        for (const QString& pdf : pdfs) {
            SCOPED_TRACE(pdf.toStdString());
            const QString path = QDir(run.out).filePath(pdf);
            const auto words = PdfWords::read(path);
            ASSERT_FALSE(words.empty());
            const QStringList problems = PdfWords::crowding(words, [&](int) { return QSizeF(pageW, pageH); });
            EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
            // Each file holds a single page, numbered 0.
            for (const QString& colour : colours)
                colourCount[colour] += phrases(words, colour, 0);
            for (const QString& value : longValues) {
                const QStringList cuts = PdfWords::unmarkedCuts(words, value);
                EXPECT_TRUE(cuts.isEmpty()) << cuts.join('\n').toStdString();
            }
            if (m.code == "ZAREZ")
                EXPECT_TRUE(PdfWords::find(words, "MEMBER'S")) << PdfWords::raw(path).toStdString();
        }
        for (int c = 0; c < colours.size(); ++c) {
            // Colour c is on birds c + 1, c + 5 and so on. With 50 birds and 4 colours, (50 - c +
            // 3) / 4 gives 13, 13, 12 and 12, which adds up to 50.
            const int expected = writesColour ? (Entries - c + int(colours.size()) - 1) / int(colours.size()) : 0;
            EXPECT_EQ(colourCount[colours[c]], expected) << colours[c].toStdString();
        }
    }
}

// ZAREZ's frame closes on the page: its bottom edge, a dark rule across the form's width, lies above the
// foot of the paper with the signature line above it.
TEST_F(LongValues, ZarezPrintsItsWholeFrame) {
    const QString out = root->filePath("zarez-frame");
    std::unique_ptr<QProcess> p(start("ZAREZ", shortPoint, out));
    ASSERT_TRUE(p->waitForFinished(120000));
    const QStringList pdfs = QDir(out).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    ASSERT_EQ(pdfs.size(), 3);
    for (const QString& pdf : pdfs) {
        SCOPED_TRACE(pdf.toStdString());
        const QString path = QDir(out).filePath(pdf);
        QProcess ppm;
        // Makes a grey picture at 50 dots per inch. With -singlefile the name gets no page number,
        // so the picture is the PDF's path with ".png" added.
        ppm.start("pdftoppm", {"-r", "50", "-gray", "-png", "-singlefile", path, path});
        ASSERT_TRUE(ppm.waitForFinished(60000));
        const QImage page(path + ".png");
        ASSERT_FALSE(page.isNull());
        // The picture is 297 mm wide, so this turns pixel rows into millimetres without relying on
        // the exact resolution, about 2 pixels per mm here.
        const double pxPerMm = page.width() / 297.0;
        // The lowest row dark across nine tenths of the form's width (271.7 mm between the margins).
        int bottom = -1;
        // Heights grow downwards, so the last row that passes is the lowest and overwrites those
        // above it.
        for (int y = 0; y < page.height(); ++y) {
            int dark = 0;
            for (int x = 0; x < page.width(); ++x)
                dark += qGray(page.pixel(x, y)) < 160;
            // Nine tenths of 271.7 is about 244.5 mm. Text and short rules stay below that, while
            // a frame edge passes even if a few pixels come out pale.
            if (dark > 0.9 * 271.7 * pxPerMm)
                bottom = y;
        }
        ASSERT_GE(bottom, 0) << "no frame edge across the page";
        EXPECT_GT(bottom / pxPerMm, 180.0);
        EXPECT_LT(bottom / pxPerMm, 210.0 - 12.0) << "the frame's bottom lies within the bottom margin's edge";
        const auto words = PdfWords::read(path);
        const PdfWord* signature = PdfWords::find(words, "MEMBER'S");
        ASSERT_TRUE(signature);
        // The bottom of the signature's letters must lie above the frame's lower edge, so the line
        // is inside the frame.
        EXPECT_LT(signature->yMaxMm, bottom / pxPerMm);
    }
}

} // namespace
