// Every pedigree style exported to PDF over a seven-generation family of long real values (colours of
// 20 characters, names of 40, long strains, breeders and short notes), read back with pdftotext -bbox:
// no word over another, every word on its page, every colour whole (where the fill does not cut it).
#include "PdfWords.h"
#include "PedPrintFixture.h"
#include "PedigreeStyles.h"
#include "Paths.h"
#include "Report.h"

#include <QDir>

namespace {

const QStringList colours{"BLACK WHITE FLIGHTS", "RED CHEQUER WHITE FL", "DARK CHEQUER PIED", "MEALY WHITE FLIGHTS"};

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

// Rooted at NSW-2024-1; the bird at position p (1 the bird, 2p the sire and 2p + 1 the dam of p) rings
// NSW-<2024 - 2 (its generation - 1)>-<p + 300>, with a long colour, name, strain, breeder and notes.
class LongPedigrees : public PedPrintTest {
protected:
    LongPedigrees() {
        Transaction t(loft.db);
        for (int p = 1; p <= 127; ++p) {
            const QStringList parts = ringOf(p).split('-');
            loft.addBird(parts[0], parts[1], parts[2],
                         {{"sex", p % 2 == 0 || p == 1 ? "C" : "H"},
                          {"color", colours[p % colours.size()]},
                          {"birdname", p % 2 ? "Featherstonehaugh's Thundering Returner" : "Montgomery Blue Lightning Express II"},
                          {"strain", "Janssen x Van Loon x Busschaert x Vandenabeele"},
                          {"breeder", "Montgomery-Fitzwilliam Brothers Lofts"},
                          {"notesped", "1st Federation Broken Hill 2019 against 4,312 birds in a hard north-west wind"},
                          {"shortpednotes", "1st Fed Broken Hill 4,312 b, 2nd Club Cobar, 5th Ace Pigeon"},
                          {"sire", p < 64 ? ringOf(2 * p) : "--"},
                          {"dam", p < 64 ? ringOf(2 * p + 1) : "--"},
                          {"status", "1"}});
        }
        loft.db.ExecSQL("update params set NAME = 'Bartholomew Featherstonehaugh-Montgomery', "
                        "LOFTNAME = 'Riverside Lofts', ADDRESS1 = '1427 Wollombi Valley Road North', "
                        "ADDRESS2 = 'Cessnock West NSW 2325'");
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

    static QString ringOf(int p) {
        int generation = 0;
        for (int q = p; q > 1; q /= 2)
            ++generation;
        return QStringLiteral("NSW-%1-%2").arg(2024 - 2 * generation).arg(p + 300);
    }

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

TEST_F(LongPedigrees, EveryStylePrintsEveryWordWholeAndAloneOnItsPage) {
    const QString folder = Paths::host(Paths::installFolder());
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
        int colourWords = 0;
        for (const PdfWord& w : words) {
            for (const QString& colour : colours) {
                const QStringList parts = colour.split(' ');
                // The paintings' generation 5 prints the colour's first five characters.
                const QStringList five = colour.left(5).split(' ', Qt::SkipEmptyParts);
                if (w.text == parts[0]) {
                    ++colourWords;
                    const PdfWord* cut = readsFrom(words, w, five);
                    if (!readsFrom(words, w, parts) && !(cut && lastOnLine(words, *cut)))
                        problems << QStringLiteral("a colour not whole: '%1' page %2 at %3, %4 mm")
                                        .arg(w.text)
                                        .arg(w.page)
                                        .arg(w.xMinMm, 0, 'f', 1)
                                        .arg(w.yMinMm, 0, 'f', 1);
                }
            }
        }
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        if (row.code != 4) // Bare Bones prints rings only
            EXPECT_GT(colourWords, 0);
    }
}

} // namespace

namespace {

// The certificate's texts keep inside its inner frame and clear of the medallions in its upper corners
// (page millimetres: the border stretched over 275.4 x 188.6 mm from the 10 mm margins).
TEST_F(LongPedigrees, TheCertificateFrameBoundsItsTexts) {
    select(15);
    const QString pdf = TPedPrint::exportLayouts({QStringLiteral("printPed4GenBNew")},
                                                 Paths::host(Paths::installFolder()) + QStringLiteral("certificate"));
    const auto words = PdfWords::read(pdf);
    ASSERT_FALSE(words.empty());
    const double kx = 275.4 / 2024, ky = 188.6 / 1382;
    const double frameLeft = 10 + 133 * kx, frameRight = 10 + 1871 * kx, frameTop = 10 + 130 * ky,
                 frameBottom = 10 + 1192 * ky;
    const double medallionTop = 10 + 167 * ky, medallionBottom = 10 + 393 * ky;
    const double medallionLeft = 10 + 393 * kx, medallionRight = 10 + 1611 * kx;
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
