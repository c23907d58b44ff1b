// Every pedigree style exported to PDF over a seven-generation family of long values, read back with
// pdftotext -bbox: no word over another, every word on its page, every value whole or ending with "…",
// no value across a rule or frame. Two families: long real values (colours of 20 characters, names of
// 40, long strains, breeders and short notes), and the widest letters at each column's full length
// (colours of 50, names, strains and short notes of 80 in W and M, rings like "MWMWMW-2014-6018888")
// with names in letters beyond ASCII.
#include "FittedTexts.h"
#include "Paths.h"
#include "PdfWords.h"
#include "PedPrintFixture.h"
#include "PedigreeStyles.h"
#include "Report.h"
#include "ReportFit.h"
#include "ReportRecorder.h"

#include <QDir>

namespace {

// W and M in words of wordLength letters (at least 8), n characters in all. A word's first eight letters
// spell seed and its place in binary, so no word repeats within a value or across values.
QString widest(int n, int seed, int wordLength) {
    QString out;
    for (int word = 0; out.size() < n; ++word) {
        if (!out.isEmpty())
            out += ' ';
        const int code = seed * 16 + word;
        for (int i = 0; i < wordLength; ++i)
            out += i < 8 ? ((code >> (7 - i)) & 1 ? 'M' : 'W') : (i % 2 ? 'M' : 'W');
    }
    out.truncate(n);
    if (out.endsWith(' '))
        out.back() = 'W';
    return out;
}

// What a family's birds and flyer hold. No value starts with a word another value holds.
struct Family {
    const char* name;
    QStringList colours;
    QString cockName, henName, strain, breeder, notes, shortNotes;
    QString prefix;
    int numberBase;
    QString flyer, loftName, address1, address2;
    bool coloursFit; // every colour has room to print whole
};

const Family realValues{
    "RealValues",
    {"BLACK WHITE FLIGHTS", "RED CHEQUER WHITE FL", "DARK CHEQUER PIED", "MEALY WHITE FLIGHTS"},
    "Montgomery Blue Lightning Express II",
    "Featherstonehaugh's Thundering Returner",
    "Janssen x Van Loon x Busschaert x Vandenabeele",
    "Montgomery-Fitzwilliam Brothers Lofts",
    "Federation winner Broken Hill 2019 against 4,312 birds in a hard north-west wind",
    "Won 1st Fed Broken Hill 4,312 b, 2nd Club Cobar, 5th Ace Pigeon",
    "NSW",
    300,
    "Bartholomew Featherstonehaugh-Montgomery",
    "Riverside Lofts",
    "1427 Wollombi Valley Road North",
    "Cessnock West NSW 2325",
    true};

const Family widestValues{"WidestValues",
                          {widest(50, 1, 12), widest(50, 2, 12), widest(50, 3, 24), widest(50, 4, 8)},
                          widest(80, 5, 10),
                          "Żółkiewski Świętosław Wawrzyńców Müller-Lüdenscheid Łódź Ørsted Ångström Wrocław",
                          widest(80, 6, 9),
                          "Müller-Lüdenscheidt & Söhne Grzegorz Ørsted Kraków",
                          "Śródmieście Wschód Kraków " + widest(54, 7, 8),
                          widest(80, 8, 11),
                          "MWMWMW",
                          6018760,
                          "Bożydar Sędziwój Wiśniewski-Nowak",
                          "Müller-Lüdenscheidt's Wawrzyńców Lofts",
                          widest(60, 9, 10),
                          "Łódź-Śródmieście Wschód ÅÆØ 2325",
                          false};

// The phrase's last word when it reads from that word on: each next word just after the last on its
// line, or starting the block's next line (a block's lines break between words); else nullptr.
const PdfWord* readsFrom(const std::vector<PdfWord>& words, const PdfWord& first, const QStringList& parts) {
    if (first.text != parts[0])
        return nullptr;
    const PdfWord* at = &first;
    for (int k = 1; k < parts.size(); ++k) {
        const PdfWord* next = nullptr;
        const double line = at->yMaxMm - at->yMinMm;
        for (const PdfWord& w : words) {
            if (w.page != at->page || w.text != parts[k])
                continue;
            const double down = w.yMinMm - at->yMinMm;
            const bool sameLine = std::abs(down) < 0.5 && w.xMinMm > at->xMaxMm - 0.05 && w.xMinMm - at->xMaxMm < 2.5;
            const bool nextLine = down > 0.5 * line && down < 1.6 * line && w.xMinMm < at->xMinMm &&
                                  w.xMinMm >= first.xMinMm - 40;
            if (sameLine || nextLine)
                next = &w;
        }
        if (!next)
            return nullptr;
        at = next;
    }
    return at;
}

// Whether no word follows that one on its line.
bool lastOnLine(const std::vector<PdfWord>& words, const PdfWord& w) {
    return std::none_of(words.begin(), words.end(), [&w](const PdfWord& o) {
        return o.page == w.page && std::abs(o.yMinMm - w.yMinMm) < 0.5 && o.xMinMm > w.xMaxMm - 0.05 &&
               o.xMinMm - w.xMaxMm < 2.5;
    });
}

// Rooted at <prefix>-2024-<base + 1>; the bird at position p (1 the bird, 2p the sire and 2p + 1 the dam
// of p) rings <prefix>-<2024 - 2 (its generation - 1)>-<p + base>, with the family's long colour, name,
// strain, breeder and notes.
class LongPedigrees : public PedPrintTest, public ::testing::WithParamInterface<const Family*> {
protected:
    LongPedigrees() : family(*GetParam()) {
        Transaction t(loft.db);
        for (int p = 1; p <= 127; ++p) {
            const QStringList parts = ringOf(p).split('-');
            loft.addBird(parts[0], parts[1], parts[2],
                         {{"sex", p % 2 == 0 || p == 1 ? "C" : "H"},
                          {"color", family.colours[p % family.colours.size()]},
                          {"birdname", p % 2 ? family.henName : family.cockName},
                          {"strain", family.strain},
                          {"breeder", family.breeder},
                          {"notesped", family.notes},
                          {"shortpednotes", family.shortNotes},
                          {"sire", p < 64 ? ringOf(2 * p) : "--"},
                          {"dam", p < 64 ? ringOf(2 * p + 1) : "--"},
                          {"status", "1"}});
        }
        loft.db.ExecSQL("update params set NAME = ?, LOFTNAME = ?, ADDRESS1 = ?, ADDRESS2 = ?",
                        {family.flyer, family.loftName, family.address1, family.address2});
        t.Commit();
        app().CreateForm<TPrintPedigree2A>("QuickReport62");
        app().CreateForm<TPrintPedigree3A>("PrintPedigree3A");
        app().CreateForm<TPrintPed7A>("PrintPed7A");
        app().CreateForm<TPedBBonesA>("PedBBonesA");
        app().CreateForm<TPrintPedigree>("PrintPedigree");
        app().CreateForm<TprintPed4GenNew>("printPed4GenNew");
        app().CreateForm<TprintPed4GenBNew>("printPed4GenBNew");
        app().CreateForm<TPrintPedSippetsA>("PrintPedSippetsA");
        showPedigree(ringOf(1));
    }

    QString ringOf(int p) const {
        int generation = 0;
        for (int q = p; q > 1; q /= 2)
            ++generation;
        return QStringLiteral("%1-%2-%3")
            .arg(family.prefix)
            .arg(2024 - 2 * generation)
            .arg(p + family.numberBase);
    }

    // The values the fills print, each whole or cut with the mark.
    QStringList values() const {
        return family.colours + QStringList{family.cockName, family.henName,  family.strain,
                                            family.breeder,  family.notes,    family.shortNotes,
                                            family.flyer,    family.loftName, family.address1,
                                            family.address2};
    }

    const Family& family;

    void select(int code) {
        switch (code) {
        case 1: pp->PDJButton1Click(); break;
        case 2: pp->PDJButton2Click(); break;
        case 4: pp->PDJButton4Click(); break;
        case 6: pp->PDJButton6Click(); break;
        case 7: pp->PDJButton7Click(); break;
        case 9: pp->PDJButton9Click(); break;
        case 10: pp->PDJButton10Click(); break;
        case 11: pp->PDJButton11Click(); break;
        case 12: pp->PDJButton12Click(); break;
        case 13: pp->PDJButton13Click(); break;
        case 14: pp->PDJButton14Click(); break;
        case 15: pp->PDJButton15Click(); break;
        default: FAIL() << code;
        }
    }
};

TEST_P(LongPedigrees, EveryStylePrintsEveryWordWholeAndAloneOnItsPage) {
    const QString folder = Paths::host(Paths::installFolder());
    QStringList rings;
    for (int p = 1; p <= 127; ++p)
        rings << ringOf(p);
    for (const PedigreeStyleRow& row : PedigreeStyles::rows()) {
        SCOPED_TRACE(row.caption.toStdString());
        select(row.code);
        const QString pdf = TPedPrint::exportLayouts(row.layouts, folder + QStringLiteral("style%1").arg(row.code));
        const auto words = PdfWords::read(pdf);
        ASSERT_FALSE(words.empty());
        QStringList problems = PdfWords::crowding(words, [&row](int page) {
            const Report& r = TPedPrint::layout(row.layouts[std::min<qsizetype>(page, row.layouts.size() - 1)]).report();
            return r.landscape ? r.paperMm.transposed() : r.paperMm;
        });
        for (const QString& layout : row.layouts) {
            const Report& report = TPedPrint::layout(layout).report();
            const ReportRecorder rec = ReportRecorder::record(report);
            problems << FittedTexts::problems(rec, report.printableRect(), {})
                     << FittedTexts::acrossStrokes(rec);
        }
        for (const QString& value : values()) {
            // The paintings' generation 5 prints a colour's first five characters.
            const QStringList shortForms =
                family.colours.contains(value) ? QStringList{value.left(5)} : QStringList{};
            problems << PdfWords::unmarkedCuts(words, value, shortForms);
        }
        int colourWords = 0;
        for (const PdfWord& w : words) {
            if (w.text.startsWith(family.prefix + '-') && !rings.contains(w.text) &&
                !w.text.endsWith(ReportFit::Mark))
                problems << QStringLiteral("a ring not whole: '%1' page %2 at %3, %4 mm")
                                .arg(w.text)
                                .arg(w.page)
                                .arg(w.xMinMm, 0, 'f', 1)
                                .arg(w.yMinMm, 0, 'f', 1);
            for (const QString& colour : family.colours) {
                const QStringList parts = colour.split(' ');
                const QStringList five = colour.left(5).split(' ', Qt::SkipEmptyParts);
                if (w.text == parts[0]) {
                    ++colourWords;
                    const PdfWord* cut = readsFrom(words, w, five);
                    if (family.coloursFit && !readsFrom(words, w, parts) && !(cut && lastOnLine(words, *cut)))
                        problems << QStringLiteral("a colour not whole: '%1' page %2 at %3, %4 mm")
                                        .arg(w.text)
                                        .arg(w.page)
                                        .arg(w.xMinMm, 0, 'f', 1)
                                        .arg(w.yMinMm, 0, 'f', 1);
                }
            }
        }
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        if (row.code != 4 && family.coloursFit) // Bare Bones prints rings only
            EXPECT_GT(colourWords, 0);
    }
}

} // namespace

namespace {

// The certificate's texts keep inside its inner frame and clear of the medallions in its upper corners
// (page millimetres: the border stretched over 275.4 x 188.6 mm from the 10 mm margins).
TEST_P(LongPedigrees, TheCertificateFrameBoundsItsTexts) {
    select(15);
    const QString pdf =
        TPedPrint::exportLayouts({QStringLiteral("printPed4GenBNew")},
                                 Paths::host(Paths::installFolder()) + QStringLiteral("certificate"));
    const auto words = PdfWords::read(pdf);
    ASSERT_FALSE(words.empty());
    const double kx = 275.4 / 2024, ky = 188.6 / 1382;
    const double frameLeft = 10 + 133 * kx, frameRight = 10 + 1871 * kx, frameTop = 10 + 130 * ky,
                 frameBottom = 10 + 1192 * ky;
    const double medallionTop = 10 + 167 * ky, medallionBottom = 10 + 393 * ky;
    // The medallions reach 263 units in from the inner frame (at 130 and 1894).
    const double medallionLeft = 10 + 393 * kx, medallionRight = 10 + 1631 * kx;
    QStringList outside;
    int header = 0;
    for (const PdfWord& w : words) {
        if (w.yMaxMm <= frameTop || w.yMinMm >= frameBottom)
            continue;
        const bool besideMedallions = w.yMaxMm > medallionTop && w.yMinMm < medallionBottom;
        header += besideMedallions;
        const double left = besideMedallions ? medallionLeft : frameLeft;
        const double right = besideMedallions ? medallionRight : frameRight;
        if (w.xMinMm < left - 0.05 || w.xMaxMm > right + 0.05)
            outside << QStringLiteral("'%1' %2-%3 mm at %4 mm")
                           .arg(w.text)
                           .arg(w.xMinMm, 0, 'f', 1)
                           .arg(w.xMaxMm, 0, 'f', 1)
                           .arg(w.yMinMm, 0, 'f', 1);
    }
    EXPECT_GT(header, 0);
    EXPECT_TRUE(outside.isEmpty()) << outside.join('\n').toStdString();
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Families, LongPedigrees, ::testing::Values(&realValues, &widestValues),
                         [](const auto& info) { return std::string(info.param->name); });
