#include "FieldFit.h"
#include "Graphemes.h"
#include "TPDJButton.h"
#include "WordFit.h"
#include <QFontMetricsF>
#include <QLineEdit>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>

namespace {

const QString Ring = QStringLiteral("BELG-2024-4500327");
const QChar Ellipsis(0x2026);

QFont pixelFont(int px) {
    QFont f;
    f.setPixelSize(px);
    return f;
}

int width(const QFont& f, const QString& text) {
    return int(std::ceil(QFontMetricsF(f).horizontalAdvance(text)));
}

// A line keeps its font where it fits, takes the widest narrower font (to two thirds) where that
// fits, and only below that ends in "…", always reading from its start.
TEST(FitLine, NarrowsToTwoThirdsThenEndsInAnEllipsis) {
    const QFont font = pixelFont(15);
    const int whole = width(font, Ring);
    const int atTwoThirds = width(pixelFont(10), Ring);
    struct Case {
        const char* name;
        int room;
        int pixelSize; // of the font shown
        bool ended;
    } cases[] = {
        {"room to spare", whole + 10, 15, false},
        {"exactly its width", whole, 15, false},
        {"a pixel short", whole - 1, 14, false},
        {"at two thirds", atTwoThirds, 10, false},
        {"narrower than two thirds allows", atTwoThirds - 1, 10, true},
        {"room for a few letters", atTwoThirds / 3, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FittedLine line = fitLine(font, Ring, c.room);
        EXPECT_EQ(line.font.pixelSize(), c.pixelSize);
        EXPECT_LE(width(line.font, line.text), c.room);
        if (c.ended) {
            ASSERT_TRUE(line.text.endsWith(Ellipsis)) << line.text.toStdString();
            EXPECT_TRUE(Ring.startsWith(line.text.chopped(1))) << line.text.toStdString();
            EXPECT_GT(line.text.size(), 1);
        } else {
            EXPECT_EQ(line.text, Ring);
        }
    }
}

// A line cut to its room keeps whole characters before its "…": a letter keeps its combining marks,
// an emoji is never halved, at every width.
TEST(FitLine, CutsWholeCharacters) {
    const QFont font = pixelFont(15);
    const QString names[] = {
        QString::fromUtf8("NGUYE\u0302\u0303N TH\u0130\u0323 PHU\u031BO\u031BNG"),
        QString::fromUtf8("\U0001F54A\U0001F54A WHITE \U0001F1E6\U0001F1FA"),
        QString::fromUtf8("\u05E9\u05DC\u05DE\u05B4\u05D4 \u05DB\u05B9\u05D4\u05B5\u05DF")};
    for (const QString& name : names)
        for (int room = 4; room < width(font, name); room += 2) {
            SCOPED_TRACE((name + " " + QString::number(room)).toStdString());
            const QString shown = fitLine(font, name, room).text;
            const QString kept = shown.endsWith(Ellipsis) ? shown.chopped(1) : shown;
            EXPECT_EQ(kept, Graphemes::left(name, Graphemes::count(kept)));
        }
}

// A read-only field too narrow for its text shows its start; a field that fits, one the flyer can
// edit, and the kept edit while the flyer is in it paint as usual.
TEST(FieldFit, ReadOnlyFieldsTooNarrowShowTheirStart) {
    QWidget window;
    auto* narrow = new QLineEdit(Ring, &window);
    narrow->setReadOnly(true);
    narrow->setGeometry(0, 0, 60, 22);
    auto* wide = new QLineEdit(Ring, &window);
    wide->setReadOnly(true);
    wide->setGeometry(0, 30, 400, 22);
    auto* editable = new QLineEdit(Ring, &window);
    editable->setGeometry(0, 60, 60, 22);
    FieldFit::keepReadOnly(&window);

    const std::optional<FittedLine> shown = FieldFit::shown(narrow);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(Ring.startsWith(shown->text.chopped(1))) << shown->text.toStdString();
    EXPECT_LE(width(shown->font, shown->text), FieldFit::room(narrow));
    EXPECT_FALSE(FieldFit::shown(wide));
    EXPECT_FALSE(FieldFit::shown(editable));

    FieldFit::keep(editable);
    EXPECT_TRUE(FieldFit::shown(editable));
    window.show();
    editable->setFocus();
    if (editable->hasFocus())
        EXPECT_FALSE(FieldFit::shown(editable));
}

// A plain button's caption (a flyer's name on the loft selection) is drawn from its start.
TEST(FitLine, PlainButtonCaptionReadsFromItsStart) {
    TPDJButton b(QStringLiteral("Bartholomew Fitzgerald-Montgomery"));
    b.resize(100, 40);
    const FittedLine caption = b.plainCaption();
    EXPECT_NE(caption.text, b.text());
    EXPECT_TRUE(b.text().startsWith(caption.text.chopped(1)));
    EXPECT_LE(width(caption.font, caption.text), b.plainRoom().width());
    b.resize(600, 40);
    EXPECT_EQ(b.plainCaption().text, b.text());
    EXPECT_EQ(b.plainCaption().font, b.font());
}

} // namespace
