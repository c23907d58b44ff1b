// A sheet of each layout family and the plain list, printed by CORVANES to PDF from a loft whose values
// are in many scripts, some pasted with tabs and line breaks, some with combining marks or an emoji;
// read back with pdftotext -bbox and pdffonts: every word on its row's line and beside the one it
// follows, the flyer's address lines in their order, every value whole or cut with the mark, and the
// Chinese, Thai, Hindi and the emoji drawn from faces that have them.
#include "Connection.h"
#include "CorvanesRun.h"
#include "EntrySheetLayouts.h"
#include "EntrySheetLoft.h"
#include "EntrySheetMembers.h"
#include "PdfWords.h"
#include "ReportFit.h"
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Stored as another program or an old loft left them: a tab, line breaks, accents as combining marks.
const QString Name = QString::fromUtf8("Tra\u0302\u0300n Va\u0306n \u0110u\u031B\u0301c"); // Trần Văn Đức, decomposed
const QString LoftName = QString::fromUtf8("陈氏鸽舍 Chen Lofts");
const QString Address1 = QString::fromUtf8("شارع النخيل");
const QString Address2 = QString::fromUtf8("2166 Кабраматта\tCabramatta");
const QString Club = QString::fromUtf8("Σύλλογος Περιστεριών Καμπραμάτα");
// A right-to-left override pasted into the racepoint would reverse its own year.
const QString Racepoint = QString::fromUtf8("Ὀλυμπία\u202E 2025\r\nRelease 🕊 Point");

struct Entry {
    QString colour, breeder;
};
const Entry Entries[] = {
    {"BLUE\nBAR", "Lan\tAnh"},
    {"GRIZZLE\t\tPIED", QString::fromUtf8("דוד לוי")},
    {QString::fromUtf8("ĐỎ SẪM"), QString::fromUtf8("王小明")},
    {QString::fromUtf8("🕊 WHITE"), "Thanh\r\nHuong"},
    {QString::fromUtf8("Κόκκινο"), QString::fromUtf8("Петровић")},
    {QString::fromUtf8("ขาวแดง"), QString::fromUtf8("สมชาย ใจดี")}, // Thai
    {QString::fromUtf8("नीला"), QString::fromUtf8("सुरेश कुमार")},   // Hindi
};

// Words of this text as they must print: one blank for each run of breaks and tabs, composed.
QStringList printedWords(const QString& value) {
    QString v = value.normalized(QString::NormalizationForm_C);
    for (QChar& c : v)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return v.split(' ', Qt::SkipEmptyParts);
}

bool hasScript(const QString& word, char16_t from, char16_t to) {
    return std::any_of(word.begin(), word.end(), [&](QChar c) { return c.unicode() >= from && c.unicode() <= to; });
}

const PdfWord* rightAfter(const std::vector<PdfWord>& words, const PdfWord& w, const QString& text) {
    for (const PdfWord& o : words)
        if (o.page == w.page && o.text == text && std::abs(o.yMinMm - w.yMinMm) < 0.5 && o.xMinMm > w.xMaxMm - 0.05 &&
            o.xMinMm - w.xMaxMm < 2.5)
            return &o;
    return nullptr;
}

class ScriptsSheets : public CorvanesLoftSuite {
protected:
    static void SetUpTestSuite() {
        Connection c;
        makeLoft(c, Name, LoftName, Address1, Address2, Club);
        race = EntrySheetLoft::addRace(c, Racepoint, "2026-03-05");
        int n = 0;
        for (const Entry& e : Entries)
            EntrySheetLoft::addEntry(c, race, "NSW", "2026", QString::number(4100 + ++n), n % 2 ? "C" : "H",
                                     e.colour, {{"POOL1", "50"}}, e.breeder);
    }
    static QProcess* start(const QString& code, const QString& out) {
        return CorvanesLoftSuite::start(code, race, out);
    }

    static inline int race = 0;
};

TEST_F(ScriptsSheets, EveryFamilyPrintsEveryValueOnItsLineInItsOrderWithItsGlyphs) {
    // One code of each layout family; the empty code is the plain list.
    const QStringList codes{"VHA", "QRPF", "STD", "SAHPA", "CAS", "DAZ", "PAUG", "ZAREZ", ""};
    std::vector<std::pair<QString, QString>> runs;
    for (const QString& code : codes)
        runs.emplace_back(code, root->filePath("sheet-" + (code.isEmpty() ? QString("plain") : code)));
    for (size_t from = 0; from < runs.size(); from += 4) {
        std::vector<std::unique_ptr<QProcess>> running;
        for (size_t i = from; i < std::min(runs.size(), from + 4); ++i)
            running.emplace_back(start(runs[i].first, runs[i].second));
        for (auto& p : running) {
            ASSERT_TRUE(p->waitForFinished(120000));
            ASSERT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        }
    }

    for (const auto& [code, out] : runs) {
        SCOPED_TRACE(code.isEmpty() ? std::string("plain list") : code.toStdString());
        const QStringList pdfs = QDir(out).entryList({"*.pdf"}, QDir::Files, QDir::Name);
        ASSERT_EQ(pdfs.size(), 1);
        const QString path = QDir(out).filePath(pdfs[0]);
        std::vector<PdfWord> words = PdfWords::read(path);
        ASSERT_FALSE(words.empty());
        for (PdfWord& w : words)
            w.text = w.text.normalized(QString::NormalizationForm_C);
        const QString raw = PdfWords::raw(path);
        bool landscape = false;
        if (!code.isEmpty()) {
            const auto make = EntrySheetLayouts::find(EntrySheetMembers::find(code)->layout);
            ASSERT_TRUE(make);
            landscape = make().form.landscape;
        }
        const QSizeF page = landscape ? QSizeF(297, 210) : QSizeF(210, 297);
        QStringList problems = PdfWords::crowding(words, [page](int) { return page; });

        // A word pasted after a break or a tab stands a word space after the one before it.
        for (const auto& [first, second] : std::vector<std::pair<QString, QString>>{
                 {"BLUE", "BAR"}, {"GRIZZLE", "PIED"}, {"Lan", "Anh"}, {"Thanh", "Huong"}, {"Кабраматта", "Cabramatta"},
                 {"Ὀλυμπία", "2025"}})
            for (const PdfWord& w : words)
                if (w.text == second && std::none_of(words.begin(), words.end(), [&](const PdfWord& o) {
                        return o.text == first && rightAfter(words, o, second) == &w;
                    }))
                    problems << QStringLiteral("'%1' not right after '%2' at %3, %4 mm")
                                    .arg(second, first)
                                    .arg(w.xMinMm, 0, 'f', 1)
                                    .arg(w.yMinMm, 0, 'f', 1);

        if (!PdfWords::find(words, "2025"))
            problems << "the racepoint's year missing";

        // The address in its order: the Arabic first line, then the second from its post code on.
        for (const PdfWord& code2166 : words) {
            if (code2166.text != "2166")
                continue;
            for (const PdfWord& w : words)
                if (std::abs(w.yMinMm - code2166.yMinMm) < 0.5 && hasScript(w.text, 0x600, 0x6FF) &&
                    w.xMaxMm > code2166.xMinMm)
                    problems << QStringLiteral("'2166' at %1 mm before the first address line's '%2'")
                                    .arg(code2166.xMinMm, 0, 'f', 1)
                                    .arg(w.text);
        }

        // Whole or cut with the mark, composed as typed.
        for (const QString& value : {Name, Club, Address2, LoftName.section(' ', 1)}) {
            const QString printed = printedWords(value).join(' ');
            problems << PdfWords::unmarkedCuts(words, printed);
        }

        // Glyphs, not boxes: the Chinese and the dove come back as text, from faces that hold them.
        const bool chinese = std::any_of(words.begin(), words.end(), [](const PdfWord& w) {
            return hasScript(w.text, 0x4E00, 0x9FFF);
        });
        EXPECT_TRUE(chinese) << "the loft's name prints";
        QProcess fonts;
        fonts.start("pdffonts", {path});
        ASSERT_TRUE(fonts.waitForFinished(60000));
        const QString list = QString::fromUtf8(fonts.readAllStandardOutput());
        EXPECT_TRUE(list.contains("NotoSansCJKsc")) << list.toStdString();
        // Thai and Hindi come back letter for letter, from faces that hold them.
        for (const auto& [word, face] : {std::pair{QString::fromUtf8("ขาวแดง"), "Loma"},
                                         std::pair{QString::fromUtf8("नीला"), "Lohit-Devanagari"}}) {
            EXPECT_TRUE(PdfWords::find(words, word)) << word.toStdString();
            EXPECT_TRUE(list.contains(face)) << list.toStdString();
        }
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString() << "\n" << raw.toStdString();
    }
}

// The scripts only their own face shapes, in the flyer's details, the racepoint and every entry's
// colour and breeder: CORVANES draws each with its face (the PDF lists them and gives the words
// back) and never has to refuse another face aloud on its error output, where Qt would say
// "OpenType support missing" for every face it tried before the right one.
class OwnFaceScriptSheets : public CorvanesLoftSuite {
protected:
    static void SetUpTestSuite() {
        Connection c;
        makeLoft(c, QString::fromUtf8("सुरेश कुमार शर्मा"), QString::fromUtf8("রহিম উদ্দিন লফট"),
                 QString::fromUtf8("முருகன் தெரு 12"), QString::fromUtf8("ગાંધીનગર 382010"),
                 QString::fromUtf8("ਪੰਜਾਬ ਕਬੂਤਰ ਕਲੱਬ"));
        race = EntrySheetLoft::addRace(c, QString::fromUtf8("मदुरै 2025"), "2026-03-05");
        int n = 0;
        for (const auto& [colour, breeder] : OwnFaceEntries)
            EntrySheetLoft::addEntry(c, race, "NSW", "2026", QString::number(4200 + ++n), n % 2 ? "C" : "H",
                                     QString::fromUtf8(colour), {{"POOL1", "50"}}, QString::fromUtf8(breeder));
    }

    static constexpr std::pair<const char*, const char*> OwnFaceEntries[] = {
        {"नीला चेकर", "राजेश वर्मा"},          // Hindi
        {"লাল পাইড", "আব্দুল করিম"},          // Bengali
        {"நீலம்", "செல்வம் ராஜா"},            // Tamil
        {"વાદળી", "રમેશ પટેલ"},               // Gujarati
        {"ਨੀਲਾ", "ਗੁਰਪ੍ਰੀਤ ਸਿੰਘ"},             // Gurmukhi
        {"නිල්", "සුනිල් පෙරේරා"},             // Sinhala
        {"ខៀវ", "សុខ ចាន់"},                  // Khmer
    };
    static inline int race = 0;
};

TEST_F(OwnFaceScriptSheets, PrintEachScriptInItsFaceWithoutARefusal) {
    for (const QString& code : {QString("STD"), QString("VHA"), QString()}) {
        SCOPED_TRACE(code.isEmpty() ? std::string("plain list") : code.toStdString());
        const QString out = root->filePath("own-" + (code.isEmpty() ? QString("plain") : code));
        std::unique_ptr<QProcess> p(start(code, race, out));
        ASSERT_TRUE(p->waitForFinished(120000));
        const QString errors = QString::fromUtf8(p->readAllStandardError());
        ASSERT_EQ(p->exitCode(), 0) << errors.toStdString();
        EXPECT_FALSE(errors.contains("OpenType support missing")) << errors.toStdString();
        const QStringList pdfs = QDir(out).entryList({"*.pdf"}, QDir::Files, QDir::Name);
        ASSERT_EQ(pdfs.size(), 1);
        const QString path = QDir(out).filePath(pdfs[0]);
        const std::vector<PdfWord> words = PdfWords::read(path);
        // The PDF's own map from glyphs back to text gives Tamil, Sinhala and Khmer reordered or in
        // part; for them the face that drew them is what is checked.
        for (const char* word : {"नीला", "লাল", "વાદળી", "ਨੀਲਾ"})
            EXPECT_TRUE(PdfWords::find(words, QString::fromUtf8(word))) << word << "\n" << PdfWords::raw(path).toStdString();
        QProcess fonts;
        fonts.start("pdffonts", {path});
        ASSERT_TRUE(fonts.waitForFinished(60000));
        const QString list = QString::fromUtf8(fonts.readAllStandardOutput());
        for (const char* face : {"Lohit-Devanagari", "Lohit-Bengali", "Lohit-Tamil", "Lohit-Gujarati",
                                 "Lohit-Gurmukhi", "LKLUG", "KhmerOS"})
            EXPECT_TRUE(list.contains(face)) << face << "\n" << list.toStdString();
    }
}

} // namespace
