#include "ScaleAndCentre.h"
#include "Query.h"
#include "QueryModel.h"
#include "TForm.h"
#include "TOffice97Button.h"
#include "TemplateLoftTest.h"
#include "UiSession.h"
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>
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

// Qt places a window's frame where the window is moved before it is shown; the frame is counted
// in the size that is centred, as the window manager will draw it.
TEST_F(ScaleAndCentreWindow, CentresTheWindowWithTheFrameItWillGet) {
    dialogs->setScreen(1024, 768);
    dialogs->setWindowFrame(QMargins(4, 30, 4, 4));
    auto w = newForm<DesignWindow>(500); // 800 x 480, with its frame 808 x 514
    EXPECT_EQ(w->pos(), QPoint(108, 127));

    TForm splash; // no frame: the about box
    splash.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    splash.resize(500, 300);
    ScaleAndCentre(&splash);
    EXPECT_EQ(splash.pos(), QPoint(112, 144));
}

TEST_F(ScaleAndCentreWindow, AtScaleHundredOnlyCentres) {
    dialogs->setScreen(640, 480);
    auto w = newForm<DesignWindow>(500);
    EXPECT_EQ(w->size(), QSize(500, 300));
    EXPECT_EQ(w->Edit1->geometry(), QRect(70, 10, 121, 21));
    EXPECT_EQ(w->pos(), QPoint(70, 90));
}

// A task bar takes room from the screen: a window is centred in the room left (the work area), and one
// made for the whole screen is scaled down until it fits there, frame and all, so that no task bar
// covers its buttons.
TEST_F(ScaleAndCentreWindow, FitsTheWorkArea) {
    const struct {
        const char* what;
        QSize design;
        QRect area;
        QRect placed; // the window without its frame
    } cases[] = {
        {"fits as it is", {500, 300}, {0, 0, 640, 454}, {70, 90, 500, 300}},
        {"task bar at the top", {500, 300}, {0, 26, 640, 454}, {70, 116, 500, 300}},
        {"made for 640 x 480", {632, 446}, {0, 0, 640, 454}, {23, 30, 594, 419}},
        {"no task bar", {632, 446}, {0, 0, 640, 480}, {4, 30, 632, 446}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->setScreen(640, 480);
        dialogs->setWorkArea(c.area);
        dialogs->setWindowFrame(QMargins(4, 30, 4, 4));
        TForm w;
        w.resize(c.design);
        ScaleAndCentre(&w);
        EXPECT_EQ(QRect(w.pos() + QPoint(4, 30), w.size()), c.placed);
        EXPECT_TRUE(c.area.contains(QRect(w.pos(), w.size().grownBy(QMargins(4, 30, 4, 4)))));
    }
}

// A window laid out by layouts (the register) made for the whole screen: its fields, margins and
// spacing shrink with it, so that at the scale the work area leaves it is no taller than that, while
// every field still shows its text's height.
TEST_F(ScaleAndCentreWindow, ALaidOutWindowShrinksIntoTheWorkArea) {
    dialogs->setScreen(640, 480);
    const QRect area(0, 32, 640, 404); // a top bar and a bottom panel
    dialogs->setWorkArea(area);
    dialogs->setWindowFrame(QMargins(4, 30, 4, 4));
    TForm w;
    QFont design = w.font();
    design.setPointSize(8);
    w.setFont(design);
    auto* column = new QVBoxLayout(&w);
    std::vector<QLineEdit*> fields;
    for (int i = 0; i < 15; ++i)
        column->addWidget(fields.emplace_back(new QLineEdit(QStringLiteral("NSW-2024-%1").arg(i), &w)));
    w.resize(632, 446);
    ASSERT_GT(column->minimumSize().height(), 366) << "the fixture must not fit the area unshrunk";
    const int margin = column->contentsMargins().top(), spacing = column->spacing();
    ScaleAndCentre(&w);
    w.show();
    column->activate();
    EXPECT_LE(w.minimumSizeHint().height(), 366);
    EXPECT_EQ(w.size(), QSize(518, 366)); // 82 percent
    EXPECT_TRUE(area.contains(QRect(w.pos(), w.size().grownBy(QMargins(4, 30, 4, 4)))));
    for (QLineEdit* f : fields)
        EXPECT_GE(f->height(), f->fontMetrics().height()) << f->text().toStdString();
    EXPECT_EQ(column->contentsMargins().top(), std::lround(margin * 0.82));
    EXPECT_EQ(column->spacing(), std::lround(spacing * 0.82));
}

class ScaleGrid : public TemplateLoftTest {
protected:
    void SetUp() override {
        TemplateLoftTest::SetUp();
        db.ExecSQL("insert into birds (prefix, ringyear, number) values ('GB', '24', '1')");
        query.setSQL("select * from birds");
        QFont f = window.font();
        f.setPointSize(8);
        window.setFont(f);
        grid = new QTableView(&window); // made with its parent: its titles keep the font they got
        grid->verticalHeader()->setDefaultSectionSize(18);
        model.setColumns({{"number", "No", 40}, {"prefix", "Prefix and year", 30}});
        model.attachView(grid);
    }
    Query query{db};
    QueryModel model{query};
    TForm window;
    QTableView* grid = nullptr;
};

// Titles, rows and columns grow with the window's font, and the columns keep their scale when the
// query opens again; a title wider than its column's design width gets the room it needs.
TEST_F(ScaleGrid, TitlesRowsAndColumnsGrowWithTheWindow) {
    ScaleBy(&window, 200, 100);
    window.show(); // a grid takes its widths when it is on the screen
    EXPECT_EQ(grid->font().pointSize(), 16);
    EXPECT_EQ(grid->horizontalHeader()->font().pointSize(), 16);
    EXPECT_EQ(grid->verticalHeader()->defaultSectionSize(), 36);
    query.Open();
    EXPECT_EQ(grid->columnWidth(0), 80);
    const QFontMetrics titles(grid->horizontalHeader()->font());
    EXPECT_GT(grid->columnWidth(1), 60);
    EXPECT_GE(grid->columnWidth(1), titles.horizontalAdvance("Prefix and year"));
}

// A grid made while the program starts gets its columns only when its window is first shown (or
// played by a test): then at the window's scale, its titles laid out in the scaled font.
TEST_F(ScaleGrid, ColumnsComeAtTheFirstShowAtTheScale) {
    ScaleBy(&window, 200, 100);
    window.show();
    ASSERT_EQ(grid->horizontalHeader()->count(), 2);
    EXPECT_EQ(grid->columnWidth(0), 80);
    const QFontMetrics titles(grid->horizontalHeader()->font());
    EXPECT_GE(grid->horizontalHeader()->height(), titles.height());
    EXPECT_GE(grid->columnWidth(1), titles.horizontalAdvance("Prefix and year"));
    query.Open();
    EXPECT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(grid->columnWidth(0), 80);
}

TEST_F(ScaleGrid, APlayedShowGivesTheGridItsColumns) {
    window.PlayShow();
    EXPECT_EQ(grid->model()->columnCount(), 2);
    EXPECT_EQ(grid->horizontalHeader()->count(), 2);
}

// The flat button's hover font is a font of the button's own: it grows as Font does, bold kept.
TEST_F(ScaleAndCentreWindow, HoverFontsGrowWithTheWindow) {
    TForm w;
    auto* b = new TOffice97Button(&w);
    QFont hover = b->font();
    hover.setPointSize(8);
    hover.setBold(true);
    b->setHoverFont(hover);
    ScaleBy(&w, 160, 100);
    EXPECT_EQ(b->HoverFont().pointSize(), 13);
    EXPECT_TRUE(b->HoverFont().bold());
}

} // namespace
