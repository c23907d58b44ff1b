#include "ReportPager.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Where {
    int page;
    int column;
    double x;
    double y;
};

// Places bands the way the layout engine does: try the cursor, then the next column, then a new page.
std::vector<Where> placeAll(const ReportPager::Frame& frame, const std::vector<double>& heights, bool flow) {
    ReportPager pager(frame);
    pager.newPage();
    pager.beginBody();
    std::vector<Where> out;
    for (double h : heights) {
        while (!pager.fits(h, flow)) {
            if (flow && pager.nextColumn())
                continue;
            pager.newPage();
            pager.beginBody();
        }
        const auto p = pager.place(h, flow);
        out.push_back({p.page, p.column, p.at.x(), p.at.y()});
    }
    return out;
}

struct PagerCase {
    std::string name;
    int columns;
    std::vector<double> heights;
    bool flow;
    std::vector<Where> expected;
};

class PagerTable : public ::testing::TestWithParam<PagerCase> {};

TEST_P(PagerTable, PlacesBands) {
    const PagerCase& c = GetParam();
    ReportPager::Frame f;
    f.top = 10;
    f.bottom = 110; // 100 high
    f.left = 5;
    f.width = 210;
    f.columns = c.columns;
    f.columnSpace = 10; // two columns of 100
    const auto got = placeAll(f, c.heights, c.flow);
    ASSERT_EQ(got.size(), c.expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE("band " + std::to_string(i));
        EXPECT_EQ(got[i].page, c.expected[i].page);
        EXPECT_EQ(got[i].column, c.expected[i].column);
        EXPECT_DOUBLE_EQ(got[i].x, c.expected[i].x);
        EXPECT_DOUBLE_EQ(got[i].y, c.expected[i].y);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PagerTable,
    ::testing::Values(
        PagerCase{"ThreeFitOnOnePage", 1, {30, 30, 30}, true, {{0, 0, 5, 10}, {0, 0, 5, 40}, {0, 0, 5, 70}}},
        // 50 + 50 ends exactly on the limit: still the same page.
        PagerCase{"ExactFitStays", 1, {50, 50}, false, {{0, 0, 5, 10}, {0, 0, 5, 60}}},
        PagerCase{"FourthGoesToPageTwo", 1, {30, 30, 30, 30}, true,
                  {{0, 0, 5, 10}, {0, 0, 5, 40}, {0, 0, 5, 70}, {1, 0, 5, 10}}},
        // Taller than the whole page on an empty page: printed there all the same, never a blank page.
        PagerCase{"OversizeBandOnEmptyPageStays", 1, {150}, false, {{0, 0, 5, 10}}},
        PagerCase{"OversizeBandAfterOthersStartsNewPage", 1, {10, 150, 10}, false,
                  {{0, 0, 5, 10}, {1, 0, 5, 10}, {2, 0, 5, 10}}},
        // Two columns of 100: down the first, then the second, then a new page.
        PagerCase{"ColumnsFillDownThenAcross", 2, {40, 40, 40, 40, 40}, true,
                  {{0, 0, 5, 10}, {0, 0, 5, 50}, {0, 1, 115, 10}, {0, 1, 115, 50}, {1, 0, 5, 10}}}),
    [](const ::testing::TestParamInfo<PagerCase>& i) { return i.param.name; });

TEST(ReportPager, SpanningBandAfterColumnsGoesBelowTheLongestColumn) {
    ReportPager::Frame f{0, 100, 0, 210, 2, 10};
    ReportPager pager(f);
    pager.newPage();
    pager.beginBody();
    pager.place(30, true);
    pager.place(30, true);
    ASSERT_TRUE(pager.nextColumn());
    pager.place(30, true);
    const auto summary = pager.place(20, false);
    EXPECT_DOUBLE_EQ(summary.at.y(), 60);
    EXPECT_DOUBLE_EQ(summary.width, 210);
}

TEST(ReportPager, HeadersAreNotBody) {
    ReportPager pager(ReportPager::Frame{0, 100, 0, 100, 1, 0});
    pager.newPage();
    pager.place(40, false); // page header
    pager.beginBody();
    EXPECT_TRUE(pager.bodyEmpty());
    // 70 does not fit below the header, but the body is empty: it stays on this page.
    EXPECT_TRUE(pager.fits(70, true));
    pager.place(10, true);
    EXPECT_FALSE(pager.bodyEmpty());
    EXPECT_FALSE(pager.fits(60, true));
}

} // namespace
