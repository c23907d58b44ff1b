#include "TemplateLoftTest.h"
#include "Query.h"
#include "QueryModel.h"
#include "UiSession.h"
#include <QSignalSpy>
#include <QHeaderView>
#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <gtest/gtest.h>

class QueryModelTest : public TemplateLoftTest {
protected:
    void SetUp() override {
        TemplateLoftTest::SetUp();
        for (const char* n : {"1", "2", "3"})
            db.ExecSQL("insert into birds (prefix, ringyear, number, hatched) values ('GB', '24', ?, '')", {n});
        query.setSQL("select * from birds order by number");
    }
    Query query{db};
};

TEST_F(QueryModelTest, ShowsTheWindowsColumnsAndRefreshesOnReopen) {
    QueryModel model(query);
    model.setColumns({{"number", "Ring No", 80}, {"PREFIX", "Prefix", 50}, {"nosuch", "Gone", 20}});
    EXPECT_EQ(model.rowCount(), 0);
    query.Open();
    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Ring No"));
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), QStringLiteral("2"));
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), QStringLiteral("GB"));
    EXPECT_FALSE(model.data(model.index(1, 2)).isValid());

    query.Close();
    db.ExecSQL("insert into birds (prefix, ringyear, number) values ('GB', '24', '4')");
    query.Open();
    EXPECT_EQ(model.rowCount(), 4);
}

TEST_F(QueryModelTest, GridAndCursorMoveTogether) {
    query.Open();
    QueryModel model(query);
    QTableView view;
    model.attachView(&view);
    EXPECT_EQ(view.currentIndex().row(), 0);

    query.Next();
    query.Next();
    EXPECT_EQ(view.currentIndex().row(), 2);
    view.show(); // a grid takes its widths when it is on the screen
    EXPECT_EQ(view.columnWidth(0), 64);
    EXPECT_GT(view.horizontalHeader()->sizeHint().height(), 0); // the titles show

    view.setCurrentIndex(model.index(1, 0));
    EXPECT_EQ(query.RecNo(), 2);
    EXPECT_EQ(query.FieldByName("number").AsString(), QStringLiteral("2"));

    query.Edit();
    query.FieldByName("number").setAsString("2b");
    query.Post();
    EXPECT_EQ(model.data(model.index(1, model.columns().isEmpty() ? 2 : 0)).toString(), QStringLiteral("2b"));
    query.Delete();
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(view.currentIndex().row(), query.RecNo() - 1);
}

// A grid made while its window is not on the screen waits for its model until the query opens
// (or it is shown); then it shows the rows and follows the cursor as one linked at once. A model
// freed while its grid waits leaves nothing behind for the window's scaling to find, and one that
// wakes after its grid was given another model leaves the grid alone.
TEST_F(QueryModelTest, WaitingGridTakesTheModelWhenTheQueryOpens) {
    QueryModel model(query);
    QTableView view;
    model.attachView(&view);
    EXPECT_EQ(QueryModel::of(&view), &model);
    query.Open();
    ASSERT_EQ(view.model(), &model);
    EXPECT_EQ(view.model()->rowCount(), 3);
    EXPECT_EQ(view.currentIndex().row(), 0);
    query.Next();
    EXPECT_EQ(view.currentIndex().row(), 1);
    view.setCurrentIndex(model.index(2, 0));
    EXPECT_EQ(query.RecNo(), 3);

    Query closed(db);
    QTableView other;
    auto* freed = new QueryModel(closed);
    freed->attachView(&other);
    ASSERT_EQ(other.model(), nullptr);
    delete freed;
    EXPECT_EQ(QueryModel::of(&other), nullptr);

    // A grid given another model while it waits keeps that one.
    QueryModel first(closed);
    first.attachView(&other);
    model.attachView(&other);
    ASSERT_EQ(other.model(), &model);
    closed.setSQL("select * from birds");
    closed.Open();
    EXPECT_EQ(other.model(), &model);

    // A grid on the screen links at once, and so do the grids of its model that wait.
    Query shared(db);
    QueryModel both(shared);
    QTableView hidden, shown;
    both.attachView(&hidden);
    shown.show();
    both.attachView(&shown);
    EXPECT_EQ(shown.model(), &both);
    EXPECT_EQ(hidden.model(), &both);
}

TEST_F(QueryModelTest, GridMoveThatCannotPostShowsTheErrorAndStays) {
    UiSession ui;
    ui.dialogs->expectMessage("too long", MsgType::Error, mbOK, mrOk);
    query.Open();
    QueryModel model(query);
    QTableView view;
    model.attachView(&view);
    query.Edit();
    query.FieldByName("sex").setAsString("COCKS"); // longer than the column allows

    view.setCurrentIndex(model.index(2, 0));

    EXPECT_EQ(query.RecNo(), 1);
    EXPECT_EQ(query.state(), Query::State::Edit);
    EXPECT_EQ(view.currentIndex().row(), 0);
    query.Cancel();
    ui.finish();
}

// A list sized to fit: its columns fill the grid in their design proportions, again after the grid
// is resized, and a value wider than its share takes room from the others before any is cut.
TEST_F(QueryModelTest, ColumnsFillTheGridAndMakeRoomForAWideValue) {
    db.ExecSQL("update birds set color = 'BLUE CHEQUER WHITEFL' where number = '2'");
    QueryModel model(query);
    model.setColumns({{"number", "No", 40}, {"color", "Color", 40}, {"prefix", "Prefix", 80}});
    model.setFillsGrid(true);
    QTableView grid;
    grid.resize(420, 200);
    model.attachView(&grid);
    query.Open();
    grid.show();
    const auto shown = [&] {
        int sum = 0;
        for (int c = 0; c < 3; ++c)
            sum += grid.columnWidth(c);
        return sum;
    };
    const QFontMetrics fm(grid.font());
    for (const int width : {420, 300, 600}) {
        SCOPED_TRACE(width);
        grid.resize(width, 200);
        QApplication::processEvents();
        EXPECT_EQ(shown(), grid.viewport()->width()) << "the columns fill the grid";
        EXPECT_GT(grid.columnWidth(1), fm.horizontalAdvance("BLUE CHEQUER WHITEFL")) << "the colour reads whole";
        EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0);
    }
}

// A grid of every field caps a column at three default widths: a value past that gets the room the
// grid has free, then what the other columns leave beyond their titles and values, and only past
// that is it cut, ending in "…", with every title still in view.
TEST_F(QueryModelTest, GridOfEveryFieldGivesALongValueFreeThenSpareRoom) {
    const QString colour = "BLUE CHEQUER WHITE FLIGHTS PIED WITH RED TICKING";
    db.ExecSQL("update birds set color = ? where number = '2'", {colour});
    query.setSQL("select number, color from birds order by number");
    QueryModel model(query);
    QTableView grid;
    model.attachView(&grid);
    query.Open();
    grid.resize(200, 200);
    grid.show();
    const int need = model.valuesWidth(1, &grid);
    const int cap = 3 * QueryModel::Column{}.width;
    ASSERT_GT(need, cap + 40) << "the colour is past the cap";
    const int numberNeeds =
        std::max(model.titleWidth(0, grid.horizontalHeader()), model.valuesWidth(0, &grid));
    ASSERT_LT(numberNeeds, QueryModel::Column{}.width) << "the number column has room to spare";
    // Free room alone covers the colour; only with the number column's spare; neither, though the
    // grid gives the colour all it has, at two widths.
    const int frame = grid.width() - grid.viewport()->width();
    const int defaultWidth = QueryModel::Column{}.width, both = cap + defaultWidth;
    struct Case {
        int width;
        int number;
        bool whole; // the colour reads whole, else it takes what the number leaves
    };
    for (const Case c : {Case{need + 120, defaultWidth, true}, Case{need + numberNeeds + frame, numberNeeds, true},
                         Case{both + frame + 10, numberNeeds, false}, Case{cap + frame + 6, numberNeeds, false}}) {
        SCOPED_TRACE(c.width);
        grid.resize(c.width, 200);
        query.Close();
        query.Open(); // the widths are taken at every reload
        if (c.whole) {
            EXPECT_GE(grid.columnWidth(1), need) << "the colour reads whole";
        } else {
            EXPECT_EQ(grid.columnWidth(1), grid.viewport()->width() - c.number);
            EXPECT_FALSE(grid.wordWrap());
            EXPECT_EQ(grid.textElideMode(), Qt::ElideRight) << "the cut colour ends in \u2026";
        }
        EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0) << "both titles in view";
        EXPECT_EQ(grid.columnWidth(0), c.number);
    }
}

// Long values in a grid of the window's columns: where the grid has room for every title, all stay
// in view, the values that fit their design widths read whole (a date under a short title too) and
// the long ones share the rest, evenly, each ending in "…"; a grid too narrow for its titles
// scrolls, and no column takes more than the rows' width. The flyer can still widen a column, also
// in a grid sized to fit.
TEST_F(QueryModelTest, LongValuesLeaveEveryTitleInView) {
    const QString prefix(50, QLatin1Char('W')), colour = "BLUE CHEQUER WHITE FLIGHTS PIED WITH RED TICKS";
    db.ExecSQL("update birds set prefix = ?, color = ? where number = '2'", {prefix, colour});
    db.ExecSQL("update birds set hatched = 'Sunday 12 May 2024'");
    QueryModel model(query);
    model.setColumns({{"prefix", "Prefix", 60}, {"ringyear", "Year", 50}, {"number", "Number", 60},
                      {"hatched", "D", 130}, {"color", "Color", 60}, {"sex", "Sex", 30}});
    QTableView grid;
    grid.resize(400, 200);
    model.attachView(&grid);
    query.Open();
    grid.show();
    const QHeaderView* h = grid.horizontalHeader();
    const int rows = grid.viewport()->width();
    int titles = 0;
    for (int c = 0; c < 6; ++c)
        titles += model.neededWidth(c, h);
    ASSERT_LT(titles, rows);
    EXPECT_EQ(h->length(), rows) << "every title in view, the room all given";
    EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0);
    for (int c : {1, 2, 3, 5})
        EXPECT_GE(grid.columnWidth(c), model.valuesWidth(c, &grid)) << "a value within its design width reads whole";
    EXPECT_LT(grid.columnWidth(0), model.valuesWidth(0, &grid));
    EXPECT_LT(grid.columnWidth(4), model.valuesWidth(4, &grid));
    EXPECT_LE(std::abs(grid.columnWidth(0) - grid.columnWidth(4)), 1) << "the long values share evenly";

    // Too narrow for every title: the grid scrolls, and the columns it shows together keep their
    // titles in view beside the long prefix.
    grid.resize(60 + 50 + 60 + (grid.width() - rows), 200);
    query.Close();
    query.Open();
    ASSERT_GT(titles, grid.viewport()->width());
    EXPECT_EQ(grid.columnWidth(0) + grid.columnWidth(1) + grid.columnWidth(2), grid.viewport()->width());
    for (int c : {1, 2})
        EXPECT_GE(grid.columnWidth(c), model.neededWidth(c, h));
    for (int c = 0; c < 6; ++c)
        EXPECT_LE(grid.columnWidth(c), grid.viewport()->width());

    // Widened by hand in a grid sized to fit: the sideways scroll bar that comes keeps it.
    model.setFillsGrid(true);
    grid.resize(400, 200);
    query.Close();
    query.Open();
    QApplication::processEvents();
    grid.horizontalHeader()->resizeSection(0, model.valuesWidth(0, &grid));
    QApplication::processEvents();
    EXPECT_EQ(grid.columnWidth(0), model.valuesWidth(0, &grid));
    EXPECT_GT(grid.horizontalScrollBar()->maximum(), 0);
}
