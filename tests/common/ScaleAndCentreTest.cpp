#include "ScaleAndCentre.h"
#include "TForm.h"
#include "UiSession.h"
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

struct PercentCase {
    int width, height, percent;
};

class ScalePercentTest : public ::testing::TestWithParam<PercentCase> {};

TEST_P(ScalePercentTest, IsTheTruncatedSmallerQuotient) {
    const auto& c = GetParam();
    EXPECT_EQ(ScalePercent(c.width, c.height), c.percent) << c.width << "x" << c.height;
}

// 1024 x 576 and 2048 x 1152 lose one percent: their quotients 1.2 and 2.4 are held as doubles
// just below the exact value before the multiplication.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScalePercentTest,
    ::testing::Values(PercentCase{640, 480, 100}, PercentCase{800, 600, 125}, PercentCase{1024, 768, 160},
                      PercentCase{1280, 720, 150}, PercentCase{1280, 1024, 200}, PercentCase{1366, 768, 160},
                      PercentCase{1440, 900, 187}, PercentCase{1680, 1050, 218}, PercentCase{1920, 1080, 225},
                      PercentCase{1024, 576, 119}, PercentCase{2048, 1152, 239}, PercentCase{1152, 864, 180}),
    [](const auto& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

TEST(CentreOffset, TruncatesTowardZero) {
    EXPECT_EQ(CentreOffset(1024, 800), 112);
    EXPECT_EQ(CentreOffset(1024, 1638), -307); // -307.5
    EXPECT_EQ(CentreOffset(1024, 1023), 0);    // 0.5
    EXPECT_EQ(CentreOffset(768, 769), 0);      // -0.5
}

// A window laid out at design size, as the windows are built.
class DesignWindow : public TForm {
public:
    explicit DesignWindow(int width) {
        resize(width, 300);
        Label1 = new QLabel("Name", this);
        Label1->setGeometry(8, 10, 60, 20);
        QFont bold = Label1->font();
        bold.setPointSize(10);
        bold.setBold(true);
        Label1->setFont(bold);
        Edit1 = new QLineEdit(this);
        Edit1->setGeometry(70, 10, 121, 21);
        Edit2 = new QLineEdit(this);
        Edit2->setGeometry(70, 31, 121, 21); // touches Edit1
    }
    void FormCreate() override { ScaleAndCentre(this); }
    QLabel* Label1;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
};

class ScaleAndCentreWindow : public UiTest {};

TEST_F(ScaleAndCentreWindow, ScalesControlsAndFontsThenCentres) {
    dialogs->setScreen(1024, 768); // 160 percent
    auto w = newForm<DesignWindow>(500);
    EXPECT_EQ(w->size(), QSize(800, 480));
    EXPECT_EQ(w->pos(), QPoint(112, 144));
    EXPECT_EQ(w->Edit1->geometry(), QRect(112, 16, 194, 34));
    EXPECT_EQ(w->Edit2->geometry().top(), w->Edit1->geometry().bottom() + 1)
        << "touching controls keep touching";
    EXPECT_EQ(w->Label1->font().pointSize(), 16);
    EXPECT_TRUE(w->Label1->font().bold());
}

TEST_F(ScaleAndCentreWindow, WindowWiderThanTheScreenGetsANegativeLeft) {
    dialogs->setScreen(1024, 768);
    auto w = newForm<DesignWindow>(1024);
    EXPECT_EQ(w->width(), 1638);
    EXPECT_EQ(w->x(), -307);
}

TEST_F(ScaleAndCentreWindow, InheritedFontsFollowTheWindowOnce) {
    dialogs->setScreen(800, 600); // 125 percent
    TForm w;
    QFont f = w.font();
    f.setPointSize(8);
    w.setFont(f);
    auto* plain = new QLineEdit(&w);
    auto* boldOnly = new QLabel(&w);
    QFont b;
    b.setBold(true);
    b.setResolveMask(QFont::WeightResolved);
    boldOnly->setFont(b);
    ScaleAndCentre(&w);
    EXPECT_EQ(w.font().pointSize(), 10);
    EXPECT_EQ(plain->font().pointSize(), 10);
    EXPECT_EQ(boldOnly->font().pointSize(), 10);
    EXPECT_TRUE(boldOnly->font().bold());
}

TEST_F(ScaleAndCentreWindow, FixedSizeWindowStillGrows) {
    dialogs->setScreen(1280, 1024); // 200 percent
    TForm w;
    w.setFixedSize(300, 200);
    ScaleAndCentre(&w);
    EXPECT_EQ(w.size(), QSize(600, 400));
    EXPECT_EQ(w.pos(), QPoint(340, 312));
}

TEST_F(ScaleAndCentreWindow, AtScaleHundredOnlyCentres) {
    dialogs->setScreen(640, 480);
    auto w = newForm<DesignWindow>(500);
    EXPECT_EQ(w->size(), QSize(500, 300));
    EXPECT_EQ(w->Edit1->geometry(), QRect(70, 10, 121, 21));
    EXPECT_EQ(w->pos(), QPoint(70, 90));
}

} // namespace
