// Values in any script as the report layer prints them: one line whatever they hold, their own order
// among the form's texts, a face for every script, cuts by whole characters and a blank's room before
// the next text.
#include "FittedTexts.h"
#include "Graphemes.h"
#include "OneLine.h"
#include "PrintedValue.h"
#include "Report.h"
#include "ReportFit.h"
#include "ReportForm.h"
#include "ReportFormBuilder.h"
#include "ReportRecorder.h"
#include "ReportTextMetrics.h"
#include "ReportUnits.h"
#include <QRawFont>
#include <QTextLayout>
#include <gtest/gtest.h>

using ReportUnits::mm;

namespace {

const QString D = QStringLiteral("detail");
const QChar Fsi(PrintedValue::Isolate), Pdi(PrintedValue::PopIsolate);

// "NGUYỄN" with its accents as combining marks, a dove and a family of three joined.
const QString Nguyen = QString::fromUtf8("NGUYE\u0302\u0303N");
const QString Dove = QString::fromUtf8("🕊 WHITE");
const QString Family = QString::fromUtf8("👨‍👩‍👧 Lofts");

ReportForm form() {
    return FittedTexts::detailForm(QStringLiteral("TPrintedFixture"));
}

// Each value joined on its own, one line and set apart; a box keeps its breaks.
TEST(PrintedValue, JoinedValuesStandApart) {
    EXPECT_EQ(PrintedValue::join({"شارع الأرز", "2166 Кабраматта"}, " "),
              Fsi + QString("شارع الأرز") + Pdi + " 2166 Кабраматта");
    EXPECT_EQ(PrintedValue::join({"BLUE\nBAR", "C"}, "-"), "BLUE BAR-C");
    EXPECT_EQ(PrintedValue::inBox("a\t\tb\r\nc\td"), "a b\r\nc d");
}

TEST(PrintedValue, TheFirstCharactersAreWholeCharacters) {
    EXPECT_EQ(PrintedValue::left(Nguyen, 5), Nguyen.left(Nguyen.size() - 1)) << "the accent kept";
    EXPECT_EQ(PrintedValue::left(Dove, 5), QString::fromUtf8("🕊 WHI"));
    EXPECT_EQ(PrintedValue::left(OneLine::shown("אבגדהו"), 2), Fsi + QString("אב") + Pdi);
    EXPECT_EQ(PrintedValue::left("BLUE BAR", 5), "BLUE ");
}

// No text item holds a break or a tab: a one-line cell prints on its line, a form's own text keeps its
// lines, a box keeps its line breaks.
TEST(PrintedValue, AValuePrintsOnItsLine) {
    ReportForm f = form();
    f.firstLine("Value", D, 10, 10, 60).text = "BLUE\nBAR";
    f.text(D, 10, 20, "First line\nSecond line");
    f.firstLine("First", D, 10, 30, 60).text = "Thanh\nHương";
    f.memo("Memo", D, 10, 40, 60, 20).text = "Lan\tAnh\nsecond";
    const ReportRecorder rec = ReportRecorder::record(*ReportFormBuilder::build(f));
    ASSERT_TRUE(rec.text("Value"));
    EXPECT_EQ(rec.text("Value")->item.text, "BLUE BAR");
    ASSERT_TRUE(rec.text("First"));
    EXPECT_EQ(rec.text("First")->item.text, "Thanh Hương");
    QStringList memo, own;
    for (const auto& t : rec.texts()) {
        EXPECT_FALSE(t.item.text.contains('\t') || t.item.text.contains('\n')) << t.item.text.toStdString();
        if (t.item.control == "Memo")
            memo << t.item.text;
        if (t.item.control.isEmpty())
            own << t.item.text;
    }
    EXPECT_EQ(memo, QStringList({"Lan Anh", "second"}));
    EXPECT_EQ(own, QStringList({"First line", "Second line"}));
}

// A cut keeps whole characters, at any width; where a blank would keep less than half the room, the
// cut goes into the word after it.
TEST(PrintedValue, ACutKeepsWholeCharacters) {
    const ReportFont font = ReportFont::arial(10);
    for (const QString& text : {Nguyen + " " + Nguyen + Nguyen, Family + Family + Family, Dove + Dove + Dove}) {
        const double full = ReportTextMetrics::width(font, text);
        for (double room = full * 0.1; room < full * ReportFit::MinStretch; room += 1.5) {
            const ReportFit::Fitted f = ReportFit::toWidth(font, text, room);
            if (f.text == text || f.text.isEmpty()) // narrower and smaller only; nothing fits
                continue;
            ASSERT_TRUE(f.text.endsWith(ReportFit::Mark)) << f.text.toStdString();
            const QString head = f.text.chopped(ReportFit::Mark.size());
            EXPECT_TRUE(text.startsWith(head));
            EXPECT_TRUE(Graphemes::boundaries(text).contains(head.size()))
                << "half a character: " << f.text.toStdString();
        }
    }
    const QString legend = "12/03/2026 Wooloomooloo-Kings-Cross-Release-Point-North";
    const double room = ReportTextMetrics::width(font, "12/03/2026 Wooloomooloo-Kin") * ReportFit::MinStretch;
    const ReportFit::Fitted f = ReportFit::toWidth(font, legend, room);
    EXPECT_TRUE(f.text.startsWith("12/03/2026 Wooloo")) << f.text.toStdString();
    EXPECT_TRUE(f.text.endsWith(ReportFit::Mark));
    // Words whole where that keeps half the room.
    const QString place = "Broken Hill Racecourse Release Point";
    const ReportFit::Fitted words = ReportFit::toWidth(font, place, ReportTextMetrics::width(font, "Broken Hill Race") * 0.6);
    ASSERT_TRUE(words.text.endsWith(ReportFit::Mark));
    EXPECT_TRUE(place.mid(words.text.size() - 1).startsWith(' ')) << words.text.toStdString();
}

TEST(PrintedValue, AWordBrokenOverLinesBreaksBetweenCharacters) {
    const ReportFont font = ReportFont::arial(10);
    const QString word = Nguyen + Nguyen + Nguyen + Nguyen;
    const QStringList lines = ReportTextMetrics::wrap(font, word, ReportTextMetrics::width(font, "NGUY"));
    ASSERT_GT(lines.size(), 1);
    EXPECT_EQ(lines.join(QString()), word);
    qsizetype at = 0;
    for (const QString& l : lines) {
        at += l.size();
        EXPECT_TRUE(Graphemes::boundaries(word).contains(at)) << l.toStdString();
    }
    // A value set apart stays apart on every line it is wrapped over.
    const QStringList set = ReportTextMetrics::wrap(font, "Name " + OneLine::shown("محمد الخوري") + " 2166",
                                                    ReportTextMetrics::width(font, "Name WWWW"));
    for (const QString& l : set)
        if (l.contains(QChar(0x645)) || l.contains(QChar(0x62E)))
            EXPECT_TRUE(l.contains(Fsi)) << l.toStdString();
}

// A value narrowed against the next text on its line stops a blank's width before it.
TEST(PrintedValue, AValueKeepsABlanksWidthFromTheNextText) {
    ReportForm f = form();
    f.cell("Name", D, 10, 10, "Montgomery-Fitzwilliam Brothers Lofts");
    f.text(D, 40, 10, "Address").bold();
    const ReportRecorder rec = ReportRecorder::record(*ReportFormBuilder::build(f));
    const auto* name = rec.text("Name");
    ASSERT_TRUE(name);
    double caption = 0;
    for (const auto& t : rec.texts())
        if (t.item.text == "Address")
            caption = t.item.rect.left();
    ASSERT_GT(caption, 0);
    EXPECT_LE(name->item.rect.right() + ReportTextMetrics::width(ReportFont::arial(10, true), " "), caption + 0.01);
}

// Every script's letters have a face: no glyph of the printed text is a missing glyph's box, in the
// regular and in the bold italic of a painting's header.
TEST(PrintedValue, EveryScriptHasAFace) {
    const QStringList texts{"陈伟强", "黄家鸽舍 Huang Family Loft", "🕊 Dove Lofts", "Nguyễn Thị Phương Thảo", Nguyen,
                            "محمد الخوري", "שלמה כהן", "Παπαδόπουλος", "Јовановић", "김민준", "すずき"};
    for (const ReportFont& font : {ReportFont::arial(10), ReportFont::arial(14, true, true)})
        for (const QString& text : texts) {
            QTextLayout layout(text, font.forText(text).toQFont()); // as the canvas draws it
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            for (const QGlyphRun& run : layout.glyphRuns())
                for (quint32 g : run.glyphIndexes())
                    EXPECT_NE(g, 0u) << text.toStdString() << " in " << run.rawFont().familyName().toStdString();
        }
}

} // namespace
