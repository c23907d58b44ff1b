#include "Graphemes.h"
#include "OneLine.h"
#include <gtest/gtest.h>

namespace {

// Names as flyers type or paste them: the combining forms are what a phone or another program
// sends, the precomposed ones what a keyboard layout sends.
const QString Combining = QString::fromUtf8("NGUYE\u0302\u0303N");     // Ễ as E + two marks
const QString Precomposed = QString::fromUtf8("Nguy\u1EC5n Th\u1ECB"); // Nguyễn Thị
const QString Dove = QString::fromUtf8("\U0001F54A WHITE");
const QString Family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467 Lo"); // one emoji
const QString Flag = QString::fromUtf8("\U0001F1E6\U0001F1FA AUS");
const QString Thai = QString::fromUtf8("\u0E01\u0E49\u0E32\u0E19");   // ก้าน: three characters
const QString Hangul = QString::fromUtf8("\u1100\u1161\u11A8\uAC00"); // 각 in jamo, then 가

// A cut by characters keeps each one whole, however many code units or code points it takes.
TEST(Graphemes, CountsAndCutsWholeCharacters) {
    struct Case {
        const char* name;
        QString text;
        qsizetype count;
        qsizetype firstFive; // code units the first five characters take
    } cases[] = {
        {"ascii", QStringLiteral("BLUE BAR"), 8, 5},
        {"combining marks stay with their letter", Combining, 6, 7},
        {"precomposed", Precomposed, 10, 5},
        {"emoji outside the basic plane", Dove, 7, 6},
        {"emoji joined by zero-width joiners", Family, 4, 12},
        {"flag of two regional indicators", Flag, 5, 8},
        {"thai tone mark", Thai, 3, 4},
        {"hangul jamo make one syllable", Hangul, 2, 4},
        {"cr lf is one character", QStringLiteral("A\r\nB"), 3, 4},
        {"empty", QString(), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Graphemes::count(c.text), c.count);
        EXPECT_EQ(Graphemes::left(c.text, 5), c.text.left(c.firstFive));
        EXPECT_EQ(Graphemes::left(c.text, c.count + 3), c.text);
        EXPECT_EQ(Graphemes::boundaries(c.text).size(), c.count + 1);
    }
    EXPECT_EQ(Graphemes::left(Combining, 5), QStringLiteral("NGUYE") + QString::fromUtf8("\u0302\u0303"));
    EXPECT_EQ(Graphemes::left(Dove, 0), QString());
}

// A character that prints as nothing takes no place in a cut: the first five of "\uFEFFMEALY" are
// MEALY, all of it.
TEST(Graphemes, InvisibleCharactersCountForNothing) {
    struct Case {
        const char* name;
        QString text;
        qsizetype count;
        QString firstThree;
    } cases[] = {
        {"byte order mark first", QString::fromUtf8("\uFEFFMEALY"), 5, QString::fromUtf8("\uFEFFMEA")},
        {"zero-width space inside", QString::fromUtf8("BL\u200BUE"), 4, QString::fromUtf8("BL\u200BU")},
        {"word joiner and an override", QString::fromUtf8("\u2060A\u202EBCD"), 4, QString::fromUtf8("\u2060A\u202EBC")},
        {"isolates around a value", QString::fromUtf8("\u2068\u05D3\u05D5\u05D3\u2069"), 3,
         QString::fromUtf8("\u2068\u05D3\u05D5\u05D3")},
        {"a zero-width non-joiner belongs to its letter", QString::fromUtf8("\u0645\u200C\u0627\u0646"), 3,
         QString::fromUtf8("\u0645\u200C\u0627\u0646")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Graphemes::count(c.text), c.count);
        EXPECT_EQ(Graphemes::left(c.text, 3), c.firstThree);
    }
    EXPECT_EQ(OneLine::flatten(Graphemes::left(QString::fromUtf8("\uFEFFMEALY"), 5)), QStringLiteral("MEALY"));
}

// A cut meant for a place inside a character moves back to its start, never past it.
TEST(Graphemes, FloorMovesACutToTheCharactersStart) {
    struct Case {
        const char* name;
        QString text;
        qsizetype pos;
        qsizetype floor;
    } cases[] = {
        {"between letters", QStringLiteral("BAR"), 2, 2},
        {"before a combining mark", Combining, 5, 4},
        {"between two marks", Combining, 6, 4},
        {"after the marks", Combining, 7, 7},
        {"between a surrogate pair", Dove, 1, 0},
        {"inside a joined emoji", Family, 6, 0},
        {"between flag halves", Flag, 2, 0},
        {"between cr and lf", QStringLiteral("A\r\nB"), 2, 1},
        {"before the start", Dove, -1, 0},
        {"past the end", Dove, 99, Dove.size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Graphemes::floor(c.text, c.pos), c.floor);
    }
}

// A text(n) column counts code points (SQLite's length()): what it keeps of a value is the most
// whole characters within n of them.
TEST(Graphemes, FitsCodePointLimitsWithWholeCharacters) {
    struct Case {
        const char* name;
        QString text;
        qsizetype limit;
        QString kept;
    } cases[] = {
        {"plain text cut at the limit", QStringLiteral("CABRAMATTA"), 4, QStringLiteral("CABR")},
        {"a letter whose marks pass the limit goes whole", Combining, 5, QStringLiteral("NGUY")},
        {"a letter with its marks within the limit", Combining, 7,
         QStringLiteral("NGUYE") + QString::fromUtf8("\u0302\u0303")},
        {"a surrogate pair is one code point", Dove, 3, Dove.left(4)},
        {"a joined emoji of five code points", Family, 4, QString()},
        {"chinese", QString::fromUtf8("\u9648\u4F1F\u5F3A"), 2, QString::fromUtf8("\u9648\u4F1F")},
        {"fits whole", Precomposed, 50, Precomposed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Graphemes::leftCodePoints(c.text, c.limit), c.kept);
        EXPECT_LE(Graphemes::codePoints(Graphemes::leftCodePoints(c.text, c.limit)), c.limit);
    }
    EXPECT_EQ(Graphemes::codePoints(Family), 8);
    // From the end, as a note that keeps its last words does.
    EXPECT_EQ(Graphemes::rightCodePoints(QStringLiteral("Lost ") + Combining, 3), QStringLiteral("N"));
    EXPECT_EQ(Graphemes::rightCodePoints(Combining, 4), Combining.right(4));
    EXPECT_EQ(Graphemes::rightCodePoints(Family, 3), QStringLiteral(" Lo"));
    EXPECT_EQ(Graphemes::rightCodePoints(Family, 8), Family);
    EXPECT_EQ(Graphemes::codePoints(Dove), 7);
}

TEST(OneLine, EachRunOfBreaksAndTabsIsOneBlank) {
    struct Case {
        const char* name;
        QString text;
        QString flat;
    } cases[] = {
        {"line feed", QStringLiteral("Thanh\nH") + QString::fromUtf8("\u01B0\u01A1ng"),
         QStringLiteral("Thanh H") + QString::fromUtf8("\u01B0\u01A1ng")},
        {"tab", QStringLiteral("Lan\tAnh"), QStringLiteral("Lan Anh")},
        {"a run of mixed breaks", QStringLiteral("BLUE\r\n\t\nBAR"), QStringLiteral("BLUE BAR")},
        {"blanks beside a break stay", QStringLiteral("A \n B"), QStringLiteral("A   B")},
        {"leading and trailing", QStringLiteral("\nCHEQ\t"), QStringLiteral(" CHEQ ")},
        {"unicode separators", QString::fromUtf8("A\u2028B\u2029C\u0085D\vE\fF"),
         QStringLiteral("A B C D E F")},
        {"nothing to do", QString::fromUtf8("\u0645\u062D\u0645\u062F"),
         QString::fromUtf8("\u0645\u062D\u0645\u062F")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OneLine::flatten(c.text), c.flat);
    }
}

// Only values with right-to-left letters are isolated: every other text stays as it compares.
TEST(OneLine, IsolatesRightToLeftValuesOnly) {
    const QString Fsi(QChar(0x2068)), Pdi(QChar(0x2069));
    struct Case {
        const char* name;
        QString value;
        bool isolated;
    } cases[] = {
        {"arabic", QString::fromUtf8("\u0645\u062D\u0645\u062F \u0627\u0644\u062E\u0648\u0631\u064A"), true},
        {"hebrew after digits", QString::fromUtf8("12 \u05E9\u05DC\u05DE\u05D4"), true},
        {"latin with an arabic word at its end", QString::fromUtf8("Loft \u0627\u0644"), true},
        {"arabic-indic digits", QString::fromUtf8("\u0662\u0661\u0666\u0666"), true},
        {"cyrillic", QString::fromUtf8("\u0408\u043E\u0432\u0430\u043D\u043E\u0432\u0438\u045B"), false},
        {"chinese", QString::fromUtf8("\u9648\u4F1F\u5F3A"), false},
        {"emoji", Dove, false},
        {"empty", QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OneLine::hasRightToLeft(c.value), c.isolated);
        EXPECT_EQ(OneLine::isolated(c.value), c.isolated ? Fsi + c.value + Pdi : c.value);
    }
    EXPECT_EQ(OneLine::shown(QString::fromUtf8("\u05E9\u05DC\n\t\u05DE")),
              Fsi + QString::fromUtf8("\u05E9\u05DC \u05DE") + Pdi);
}

// Nothing a value holds steers the direction of what prints around it, nor takes a place: pasted
// controls and invisible characters go, the joiners some scripts write words with stay. Saved, a value
// is in composed form.
TEST(OneLine, DirectionControlsAndInvisibleCharactersGo) {
    struct Case {
        const char* name;
        QString text;
        QString stored;
    } cases[] = {
        {"right-to-left override in a colour", QString::fromUtf8("BLUE\u202E BAR"), QStringLiteral("BLUE BAR")},
        {"embedding closed by its pop", QString::fromUtf8("\u202BALBURY\u202C GLAZ 2025"),
         QStringLiteral("ALBURY GLAZ 2025")},
        {"left-to-right override", QString::fromUtf8("\u202DNSW"), QStringLiteral("NSW")},
        {"isolates of each kind", QString::fromUtf8("\u2067GLAZ\u2069 \u2066X\u2069 Y\u2069 \u2068Z"),
         QStringLiteral("GLAZ X Y Z")},
        {"direction marks", QString::fromUtf8("A\u200EB\u200FC\u061CD"), QStringLiteral("ABCD")},
        {"byte order mark", QString::fromUtf8("\uFEFFMEALY"), QStringLiteral("MEALY")},
        {"zero-width space and word joiner", QString::fromUtf8("RED\u200B CHECK\u2060"), QStringLiteral("RED CHECK")},
        {"joiners stay", QString::fromUtf8("\u0915\u094D\u200D\u0937 \u0645\u200C\u0627"),
         QString::fromUtf8("\u0915\u094D\u200D\u0937 \u0645\u200C\u0627")},
        {"a control after a break", QString::fromUtf8("BLUE\n\u202EBAR"), QStringLiteral("BLUE BAR")},
        {"letters composed", QString::fromUtf8("THA\u0301P NGUYE\u0302\u0303N"), QString::fromUtf8("TH\u00C1P NGUY\u1EC4N")},
        {"a mark with no composed form stays", QString::fromUtf8("Z\u0334A"), QString::fromUtf8("Z\u0334A")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OneLine::stored(c.text), c.stored);
        // Shown and printed as typed, composed or not, without any control of its own.
        EXPECT_EQ(OneLine::shown(c.text).normalized(QString::NormalizationForm_C), OneLine::isolated(c.stored));
        EXPECT_EQ(OneLine::flatten(c.text).normalized(QString::NormalizationForm_C), c.stored);
    }
    // A value set apart keeps its isolate pair: what stands around it keeps its order.
    const QString Fsi(QChar(0x2068)), Pdi(QChar(0x2069));
    const QString name = QString::fromUtf8("\u05D3\u05D5\u05D3");
    EXPECT_EQ(OneLine::shown(QString::fromUtf8("\u202E") + name), Fsi + name + Pdi);
    EXPECT_EQ(OneLine::flatten("H " + Fsi + name + Pdi + " 2"), "H " + Fsi + name + Pdi + " 2");
    // One never closed, or closed by a pop of another isolate, would take what follows into it.
    EXPECT_EQ(OneLine::flatten(Fsi + name + " H"), name + " H");
    EXPECT_EQ(OneLine::flatten(QString::fromUtf8("\u2067") + Fsi + name + Pdi), Fsi + name + Pdi);
}

} // namespace
