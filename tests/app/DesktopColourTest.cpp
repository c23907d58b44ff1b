#include "Application.h"
#include "Paths.h"
#include "Startup.h"
#include "TAboutBox.h"
#include "TSelectLoft.h"
#include "TempRoot.h"
#include "UiSession.h"
#include <QImage>
#include <QMap>

namespace {

// The contrast of a text with what it stands on, from a picture: the area's most frequent colour
// is the ground, the pixel that stands out most from it is the text (its glyphs' cores are drawn
// in the full colour).
double textContrast(const QImage& image, const QRect& area) {
    QMap<QRgb, int> count;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++count[image.pixel(x, y)];
    QRgb ground = 0;
    int most = -1;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    double best = 1;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        best = std::max(best, contrastRatio(QColor(ground), QColor(it.key())));
    return best;
}

struct Text {
    const char* window;
    const char* control;
    int inset; // leaves out the outline of a flat button
};

// The texts the windows put on the desktop colour: Pedigree Style's step headings (cream), the
// racing spreadsheet's buttons (white captions) and captions, the race dialog's caption.
const Text texts[] = {
    {"PedPrint", "Label3", 0},       {"PedPrint", "Label4", 0},       {"SSheet", "pdjButton21", 3},
    {"SSheet", "pdjButton3", 3},     {"SSheet", "pdjButton2", 3},     {"SSheet", "pdjButton4", 3},
    {"SSheet", "pdjButton5", 3},     {"SSheet", "pdjButton6", 3},     {"SSheet", "pdjButton7", 3},
    {"SSheet", "pdjButton1", 3},     {"SSheet", "Label1", 0},         {"SSheet", "Label2", 0},
    {"SelRace", "Label1", 0},
};

struct Desktop {
    const char* name;
    std::optional<QColor> reported;
};

class DesktopColourTest : public UiTest, public ::testing::WithParamInterface<Desktop> {
protected:
    TempRoot root;
};

// Every text on the desktop colour reads at a contrast of at least 4.5:1 at 640 x 480 and 1024 x 768,
// whether the system tells no desktop colour, a light one (too light for these texts) or a dark one.
TEST_P(DesktopColourTest, TextsOnTheDesktopColourRead) {
    for (int n = 0; n < 4; ++n)
        root.upgradedLoft(Paths::loftFile(QString::number(n)));
    dialogs->setDesktopColor(GetParam().reported);
    for (const QSize screen : {QSize(640, 480), QSize(1024, 768)}) {
        SCOPED_TRACE(screen.width());
        dialogs->setScreen(screen.width(), screen.height());
        Startup::createWindows();
        app().form<TSelectLoft>()->ShowLoftsOnActivate = false;
        for (const Text& t : texts) {
            SCOPED_TRACE(std::string(t.window) + "." + t.control);
            TForm* window = app().form(QString::fromLatin1(t.window));
            window->show();
            const QImage picture = window->grab().toImage();
            auto* control = window->findChild<QWidget*>(QString::fromLatin1(t.control));
            ASSERT_TRUE(control);
            const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
            EXPECT_GE(textContrast(picture, area.adjusted(t.inset, t.inset, -t.inset, -t.inset)), ReadableContrast);
            window->hide();
        }
        app().clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopColourTest,
                         ::testing::Values(Desktop{"NoneTold", std::nullopt},
                                           Desktop{"LightGrey", QColor(0xD4, 0xD0, 0xC8)},
                                           Desktop{"DarkGreen", QColor(0x10, 0x40, 0x20)}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
