#include "OneLineFields.h"
#include "FirstInk.h"
#include "OneLine.h"
#include "ReportFont.h"
#include "TForm.h"
#include "TypedText.h"
#include "UiSession.h"
#include <QApplication>
#include <QClipboard>
#include <QGlyphRun>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>
#include <QValidator>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Values nobody here typed before, in the scripts a club's members write in.
const QString Vietnamese = QString::fromUtf8("Tr\u1EA7n B\u00EDch Ng\u1ECDc");   // precomposed
const QString VietCombining = QString::fromUtf8("Le\u0302 Va\u0306n Ta\u0301m"); // Lê Văn Tám, marks
const QString Chinese = QString::fromUtf8("\u738B\u79C0\u82F1");                 // 王秀英
const QString Greek =
    QString::fromUtf8("\u039A\u03C9\u03BD\u03C3\u03C4\u03B1\u03BD\u03C4\u03AF\u03BD\u03BF\u03C2");
const QString Arabic = QString::fromUtf8("\u062E\u0644\u064A\u0644 \u062D\u062F\u0627\u062F"); // خليل حداد
const QString Hebrew = QString::fromUtf8("\u05D3\u05D5\u05D3 \u05DC\u05D5\u05D9"); // דוד לוי
const QString Cyrillic = QString::fromUtf8("\u041F\u0435\u0442\u0440\u043E\u0432\u0438\u045B");
const QString Bird = QString::fromUtf8("\U0001F426 Sky Loft");

class Fields : public TForm {
public:
    Fields() {
        plain = new QLineEdit(this);
        upper = new QLineEdit(this);
        upper->setValidator(new Upper(upper));
        label = new QLabel(this);
    }
    QLineEdit* plain;
    QLineEdit* upper;
    QLabel* label;

private:
    class Upper : public QValidator {
    public:
        using QValidator::QValidator;
        State validate(QString& input, int&) const override {
            input = input.toUpper();
            return Acceptable;
        }
    };
};

class OneLineFieldsTest : public UiTest {
protected:
    void paste(QLineEdit* field, const QString& text) {
        QApplication::clipboard()->setText(text);
        field->paste();
    }
    std::unique_ptr<Fields> form = newForm<Fields>();
};

// What is typed or pasted, and what the program sets, comes into the field as it is saved: each run
// of breaks and tabs one blank, the words on either side kept, without direction controls or
// invisible characters, composed.
TEST_F(OneLineFieldsTest, BreaksAndTabsBecomeOneBlankHoweverTheyCome) {
    struct Case {
        const char* name;
        QString typed;
        QString pasted;
        QString shown;
    } cases[] = {
        {"pasted line break", QStringLiteral("Ng"), QString::fromUtf8("\u00F4\nB\u1EA3o"),
         QString::fromUtf8("Ng\u00F4 B\u1EA3o")},
        {"pasted tab", Chinese, QStringLiteral("\t") + Greek, Chinese + " " + Greek},
        {"a run of breaks", Cyrillic, QStringLiteral("\r\n\t\r\n") + Bird, Cyrillic + " " + Bird},
        {"combining marks composed", QString(), VietCombining + "\n",
         VietCombining.normalized(QString::NormalizationForm_C) + " "},
        {"a mark typed after its letter", QStringLiteral("THA"), QString::fromUtf8("\u0301P"), QString::fromUtf8("TH\u00C1P")},
        {"arabic between breaks", QStringLiteral("A"), "\n" + Arabic + "\t", "A " + Arabic + " "},
        {"pasted override", QStringLiteral("BLUE"), QString::fromUtf8("\u202E BAR\u202C"), QStringLiteral("BLUE BAR")},
        {"pasted byte order mark and zero-width space", QString(), QString::fromUtf8("\uFEFFMEA\u200BLY"),
         QStringLiteral("MEALY")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->plain->clear();
        typeText(form->plain, c.typed);
        paste(form->plain, c.pasted);
        EXPECT_EQ(form->plain->text(), c.shown);
        // Set by the program, as a stored value is loaded.
        form->plain->setText(c.typed + c.pasted);
        EXPECT_EQ(form->plain->text(), c.shown);
    }
    // The field's own validator still upper-cases, after the breaks are gone.
    paste(form->upper, QStringLiteral("blue\r\nbar"));
    EXPECT_EQ(form->upper->text(), "BLUE BAR");
}

// A field too narrow for its value, selected whole as it takes the focus (a Tab into it, a window
// opening on it), shows the value's start; the next key still replaces it all.
TEST_F(OneLineFieldsTest, FocusedSelectedLongValueShowsItsStart) {
    const QString ring = QStringLiteral("QUEENSLANDN-2024-1234567890-QUEENSLANDN-2024-12345");
    form->plain->setGeometry(10, 10, 80, 24);
    form->upper->setGeometry(10, 40, 80, 24);
    form->show();
    form->activateWindow();
    QApplication::processEvents();
    for (const QString& value : {ring, Arabic + " " + Arabic + " " + Arabic}) {
        for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::ShortcutFocusReason}) {
            SCOPED_TRACE(int(reason));
            form->upper->setFocus();
            form->plain->setText(value);
            ASSERT_GT(form->plain->fontMetrics().horizontalAdvance(value), form->plain->width());
            form->plain->setFocus(reason);
            ASSERT_TRUE(form->plain->hasFocus());
            EXPECT_EQ(form->plain->selectedText(), value);
            EXPECT_EQ(form->plain->cursorPosition(), 0);
        }
    }
    // A click leaves the cursor where it put it, and nothing selected stays unselected.
    form->upper->setFocus();
    form->plain->setText(ring);
    form->plain->setCursorPosition(5);
    form->plain->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(form->plain->cursorPosition(), 5);
    EXPECT_FALSE(form->plain->hasSelectedText());
    form->plain->setFocus(Qt::OtherFocusReason);
    form->upper->setFocus();
    form->plain->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->plain, Qt::Key_G);
    EXPECT_EQ(form->plain->text(), "g") << "the key replaced the selected value";
    form->hide();
}

// A limited field counts what a text(n) column counts, and takes whole characters only.
TEST_F(OneLineFieldsTest, LimitRefusesOrCutsByWholeCharacters) {
    const QString e_marks = QString::fromUtf8("E\u0302\u0303"); // Ễ from three code points
    const QString z_marks = QString::fromUtf8("Z\u0334\u0335"); // marks no letter of one code point holds
    struct Case {
        const char* name;
        QString before;
        QString pasted;
        QString after;
    } cases[] = {
        {"plain letters cut at the limit", "AB", "CDEFG", "ABCDE"},
        {"a letter with marks that does not fit stays out", "ABC", z_marks + "X", "ABC"},
        {"a letter with marks that fits", "AB", z_marks + "X", "AB" + z_marks},
        {"a mark typed onto a full field is refused", "ABCDE", QString::fromUtf8("\u0334"), "ABCDE"},
        {"marks composed with their letter take its one code point", "ABC", e_marks + "XY",
         QString::fromUtf8("ABC\u1EC4X")},
        {"an accent typed onto a full field composes with its letter", "ABCDE", QString::fromUtf8("\u0301"),
         QString::fromUtf8("ABCD\u00C9")},
        {"an emoji is one code point", "ABC", QString::fromUtf8("\U0001F426\U0001F426"),
         QString::fromUtf8("ABC\U0001F426\U0001F426")},
        {"a flag is two code points", "ABCD", QString::fromUtf8("\U0001F1E6\U0001F1FA"), "ABCD"},
        {"chinese", QString(), Chinese + Chinese, Chinese + Chinese.left(2)},
    };
    OneLineFields::limit(form->plain, 5);
    EXPECT_EQ(OneLineFields::limitOf(form->plain), 5);
    EXPECT_EQ(OneLineFields::limitOf(form->upper), -1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->plain->setText(c.before);
        form->plain->end(false);
        paste(form->plain, c.pasted);
        EXPECT_EQ(form->plain->text(), c.after);
    }
    // Typing past the limit is refused key by key.
    form->plain->setText("ABCD");
    form->plain->end(false);
    typeText(form->plain, "XYZ");
    EXPECT_EQ(form->plain->text(), "ABCDX");
}

// A right-to-left value stands where every other value stands: at the left of a left-aligned
// field or label, not at its right.
TEST_F(OneLineFieldsTest, RightToLeftValuesKeepTheFieldsSide) {
    form->plain->setGeometry(0, 0, 300, 24);
    form->label->setGeometry(0, 30, 300, 20);
    form->show();
    for (const QString& value : {Arabic, Hebrew}) {
        form->plain->setText(value);
        form->label->setText(value);
        EXPECT_LT(firstInkX(form->plain), 40);
        EXPECT_LT(firstInkX(form->label), 40);
    }
    form->hide();
}

// The x of each character of line as laid out left to right, by logical index.
QList<qreal> placesOf(const QString& line, const QFont& font) {
    QTextLayout layout(line, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine l = layout.createLine();
    layout.endLayout();
    QList<qreal> xs;
    for (int i = 0; i < line.size(); ++i)
        xs << l.cursorToX(i);
    return xs;
}

// Fixed texts and the values joined to them keep their order when a value is right to left, and
// the value reads right to left in its place.
TEST_F(OneLineFieldsTest, JoinedValuesKeepTheirOrder) {
    const QString before = QStringLiteral("Bred By: ");
    const QString after = QStringLiteral(" 12 Loft Lane");
    for (const QString& name : {Arabic, Hebrew}) {
        const QString line = before + OneLine::isolated(name) + after;
        const QList<qreal> x = placesOf(line, QApplication::font());
        const qsizetype nameAt = before.size() + 1, afterAt = nameAt + name.size() + 1;
        for (qsizetype i = nameAt; i < nameAt + name.size(); ++i) {
            EXPECT_GT(x[i], x[before.size() - 1]) << "name left of its caption";
            EXPECT_LT(x[i], x[afterAt + 2]) << "the digits after the name moved into it";
        }
        // Right to left inside its place: its first letter stands right of its last.
        EXPECT_GT(x[nameAt + 1], x[nameAt + name.size() - 1]);
    }
}

// With the fonts the install step puts in, every script a member writes in shows real glyphs:
// none of the window font's runs, nor a form's in any style, falls on a missing glyph.
TEST(Fonts, EveryScriptHasGlyphs) {
    const QString texts[] = {QString::fromUtf8("\u9648\u4F1F\u5F3A"),
                             QString::fromUtf8("\u9EC4\u5BB6\u9E3D\u820D"),
                             QString::fromUtf8("\uD55C\uAD6D\uC5B4"),
                             QString::fromUtf8("\u3072\u3089\u304C\u306A"),
                             QString::fromUtf8("\U0001F54A Dove"),
                             Bird,
                             Vietnamese,
                             VietCombining,
                             Greek,
                             Cyrillic,
                             Arabic,
                             Hebrew,
                             QString::fromUtf8("สมชาย ใจดี"),     // Thai
                             QString::fromUtf8("सुरेश कुमार"),      // Devanagari
                             QString::fromUtf8("রহিম উদ্দিন"),      // Bengali
                             QString::fromUtf8("முருகன் புறா"),    // Tamil
                             QString::fromUtf8("રમેશ પટેલ"),       // Gujarati
                             QString::fromUtf8("ਗੁਰਪ੍ਰੀਤ ਸਿੰਘ"),     // Gurmukhi
                             QString::fromUtf8("සුනිල් පෙරේරා"),    // Sinhala
                             QString::fromUtf8("សុខ ចាន់"),         // Khmer
                             QString::fromUtf8("ສົມພອນ"),          // Lao
                             QString::fromUtf8("မောင်မောင်"),       // Myanmar
                             QString::fromUtf8("ნიკო ბერიძე"),     // Georgian
                             QString::fromUtf8("Արամ Պետրոսյան"), // Armenian
                             QString::fromUtf8("አበበ በቀለ")};      // Ethiopic
    // The windows' font, and a form's faces in every style as they draw a text (forText).
    std::vector<std::function<QFont(const QString&)>> fonts{[](const QString&) { return QApplication::font(); }};
    for (const bool bold : {false, true})
        for (const bool italic : {false, true})
            for (const char* family : {"Arial", "Times New Roman", "Arial Black"}) {
                ReportFont f = ReportFont::arial(10, bold, italic);
                f.family = QString::fromLatin1(family);
                fonts.push_back([f](const QString& text) { return f.forText(text).toQFont(); });
            }
    for (const auto& fontFor : fonts) {
        for (const QString& text : texts) {
            QFont font = fontFor(text);
            font.setPixelSize(16);
            SCOPED_TRACE((font.family() + (font.bold() ? " bold " : " ") + (font.italic() ? "italic " : "") + text)
                             .toStdString());
            QTextLayout layout(text, font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            for (const QGlyphRun& run : layout.glyphRuns())
                for (const quint32 glyph : run.glyphIndexes())
                    EXPECT_NE(glyph, 0u) << run.rawFont().familyName().toStdString();
        }
    }
}

} // namespace
