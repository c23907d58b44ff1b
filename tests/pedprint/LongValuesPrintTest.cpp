// Every pedigree style exported to PDF over a seven-generation family of long values, read back with
// pdftotext -bbox: no word over another, every word on its page, every value whole or ending with "…",
// no value across a rule or frame. Two families: long real values (colours of 20 characters, names of
// 40, long strains, breeders and short notes), and the widest letters at each column's full length
// (colours of 50, names, strains and short notes of 80 in W and M, rings like "MWMWMW-2014-6018888")
// with names in letters beyond ASCII.
#include "FittedTexts.h"
#include "Graphemes.h"
#include "Paths.h"
#include "PdfWords.h"
#include "PedPrintFixture.h"
#include "PedigreeStyles.h"
#include "OneLine.h"
#include "Report.h"
#include "ReportFit.h"
#include "ReportRecorder.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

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

// Values in many scripts as an old loft or another program may hold them: line breaks and tabs pasted
// in one-line values, accents as combining marks (the colour NGUYỄN), a name in Arabic before the
// fixed "Bred By", a flyer in Hebrew, an Arabic first address line before a second one that starts
// with its post code, Chinese in the loft's name (the paintings' bold italic header) and in a strain;
// a hen's name in Thai, a breeder in Hindi and Thai in the loft's name; a right-to-left override pasted into the bird's colour and into the strain, and a byte order mark
// before a colour.
const Family scriptValues{"ScriptValues",
                          {"BLUE\nBAR", QString::fromUtf8("GRIZZLE\u202E\t\tPIED"), QString::fromUtf8("NGUYE\u0302\u0303N"),
                           QString::fromUtf8("\uFEFFMEALY")},
                          QString::fromUtf8("محمد الخوري"),
                          QString::fromUtf8("สมชาย\tใจดี Γεώργιος Express"),
                          QString::fromUtf8("陈伟强\u202E Dove Strain"),
                          QString::fromUtf8("सुरेश कुमार\r\nHương Nguyễn"),
                          QString::fromUtf8("Won 1st\tFed Cobar\r\nJovanović line"),
                          QString::fromUtf8("Јовановић\nЛофт 2nd Club"),
                          "QLD",
                          900,
                          QString::fromUtf8("שלמה כהן"),
                          QString::fromUtf8("陈氏鸽舍 Chen Lofts บ้านนก"),
                          QString::fromUtf8("شارع النخيل"),
                          QString::fromUtf8("2166 Кабраматта\tNSW"),
                          true};

// A value as it must print: each run of breaks and tabs one blank, composed, without the direction
// controls and invisible characters pasted into it.
QString printedForm(const QString& value) {
    QString v = value.normalized(QString::NormalizationForm_C);
    v.remove(QRegularExpression(QString::fromUtf8("[\u202A-\u202E\u2066-\u2069\u200E\u200F\u061C\uFEFF\u200B\u2060]")));
    for (QChar& c : v)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return v.simplified();
}

bool hasScript(const QString& word, char16_t from, char16_t to) {
    return std::any_of(word.begin(), word.end(), [&](QChar c) { return c.unicode() >= from && c.unicode() <= to; });
}

const PdfWord* rightAfter(const std::vector<PdfWord>& words, const PdfWord& w) {
    for (const PdfWord& o : words)
        if (o.page == w.page && std::abs(o.yMinMm - w.yMinMm) < 0.5 && o.xMinMm > w.xMaxMm - 0.05 &&
            o.xMinMm - w.xMaxMm < 2.5)
            return &o;
    return nullptr;
}

// Every line reads left to right as the form does, each value in its place: no full stop or colon
// before the words it ends, the second address line (from its post code) after
// the first, the loft's Chinese name before its Latin part.
QStringList orderProblems(const std::vector<PdfWord>& words) {
    QStringList out;
    const auto at = [](const PdfWord& w) {
        return QStringLiteral("'%1' page %2 at %3, %4 mm").arg(w.text).arg(w.page).arg(w.xMinMm, 0, 'f', 1).arg(w.yMinMm, 0, 'f', 1);
    };
    for (const PdfWord& w : words) {
        if ((w.text.startsWith(':') || w.text.startsWith('.')) && w.text.size() > 1 && w.text[1].isLetter())
            out << "a line laid out right to left: " + at(w);
        if (w.text == "2166")
            for (const PdfWord& o : words)
                if (o.page == w.page && std::abs(o.yMinMm - w.yMinMm) < 0.5 && hasScript(o.text, 0x600, 0x6FF) &&
                    o.xMaxMm > w.xMinMm)
                    out << "the second address line before the first: " + at(w);
        // A face of other metrics: its words' boxes stand a little higher or lower.
        if (w.text == "Chen" && std::none_of(words.begin(), words.end(), [&](const PdfWord& o) {
                const double h = w.yMaxMm - w.yMinMm;
                return hasScript(o.text, 0x4E00, 0x9FFF) && o.page == w.page && std::abs(o.yMaxMm - w.yMaxMm) < 0.3 * h &&
                       o.xMaxMm < w.xMinMm + 0.05 && w.xMinMm - o.xMaxMm < 0.6 * h;
            }))
            out << "the loft's Chinese name missing before " + at(w);
    }
    return out;
}

// A word as the PDF gives it back, as typed: composed, and the CJK face's radicals that stand for
// ideographs (氏 comes back as the radical ⽒) as those ideographs.
QString asTyped(const QString& word) {
    QString out;
    for (const QChar c : word.normalized(QString::NormalizationForm_C))
        out += c.unicode() >= 0x2F00 && c.unicode() <= 0x2FDF ? QString(c).normalized(QString::NormalizationForm_KC)
                                                             : QString(c);
    return out;
}

// The faces that draw Thai and Devanagari, as pdffonts names them.
const std::tuple<char16_t, char16_t, const char*> ScriptFaces[] = {{0x0E00, 0x0E7F, "Loma"},
                                                                   {0x0900, 0x097F, "Lohit-Devanagari"}};

QString pdfFonts(const QString& pdf) {
    QProcess p;
    p.start("pdffonts", {pdf});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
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

    // The values the fills print, each whole or cut with the mark, as they print; those in a
    // right-to-left script read from right to left, and Chinese stands on its own face's line: they
    // are checked for their order instead.
    QStringList values() const {
        QStringList out;
        for (const QString& v : colours() + QStringList{family.cockName, family.henName, family.strain, family.breeder,
                                                       family.shortNotes, family.flyer, family.loftName,
                                                       family.address1, family.address2})
            if (!OneLine::hasRightToLeft(v) && !hasScript(v, 0x4E00, 0x9FFF))
                out << printedForm(v);
        // Notes are a box: their lines read on the next line.
        for (const QString& line : family.notes.split(QRegularExpression("[\r\n]+")))
            out << printedForm(line);
        return out;
    }
    QStringList colours() const {
        QStringList out;
        for (const QString& c : family.colours)
            out << printedForm(c);
        return out;
    }
    // Generation 5's first five characters of a colour: whole characters, as they print.
    static QString firstFive(const QString& colour) {
        return Graphemes::left(colour, 5);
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
        std::vector<PdfWord> words = PdfWords::read(pdf);
        ASSERT_FALSE(words.empty());
        for (PdfWord& w : words)
            w.text = asTyped(w.text);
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
            const QStringList shortForms = colours().contains(value) ? QStringList{firstFive(value)} : QStringList{};
            problems << PdfWords::unmarkedCuts(words, value, shortForms);
        }
        problems << orderProblems(words);
        int colourWords = 0;
        for (const PdfWord& w : words) {
            if (w.text.startsWith(family.prefix + '-') && !rings.contains(w.text) &&
                !w.text.endsWith(ReportFit::Mark))
                problems << QStringLiteral("a ring not whole: '%1' page %2 at %3, %4 mm")
                                .arg(w.text)
                                .arg(w.page)
                                .arg(w.xMinMm, 0, 'f', 1)
                                .arg(w.yMinMm, 0, 'f', 1);
            for (const QString& colour : colours()) {
                const QStringList parts = colour.split(' ');
                const QStringList five = firstFive(colour).split(' ', Qt::SkipEmptyParts);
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
        for (const QString& colour : family.colours)
            if (const QString units = printedForm(colour.left(5));
                units != printedForm(firstFive(colour)) && PdfWords::find(words, units))
                problems << "a colour's first five characters cut within a character: " + units;
        if (std::any_of(words.begin(), words.end(), [](const PdfWord& w) { return hasScript(w.text, 0x4E00, 0x9FFF); }))
            EXPECT_TRUE(pdfFonts(pdf).contains("NotoSansCJKsc")) << pdfFonts(pdf).toStdString();
        // Thai and Hindi from faces that hold them, not boxes or bars of the form's own face.
        for (const auto& [from, to, face] : ScriptFaces)
            if (std::any_of(words.begin(), words.end(), [&](const PdfWord& w) { return hasScript(w.text, from, to); }))
                EXPECT_TRUE(pdfFonts(pdf).contains(face)) << pdfFonts(pdf).toStdString();
        // The bird's ring reads as it is, whatever its colour and strain hold.
        EXPECT_TRUE(PdfWords::find(words, ringOf(1))) << "the bird's ring " << ringOf(1).toStdString();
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

INSTANTIATE_TEST_SUITE_P(Families, LongPedigrees, ::testing::Values(&realValues, &widestValues, &scriptValues),
                         [](const auto& info) { return std::string(info.param->name); });
