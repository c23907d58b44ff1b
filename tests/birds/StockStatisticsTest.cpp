/*
 * Checks the breeding figures computed for one bird from the race entries of its children and
 * grandchildren. Each table case fills a fresh loft through the small helpers, has the statistics
 * computed for a season and a way of banding distances, and compares the fields that are not zero
 * with those it names. The cases fix the edges: which entries count as home, clocked or lost, how
 * averages round, and what a missing or unreadable distance does. A separate test covers a ring
 * that is not known.
 */
#include "BirdLoft.h"
#include "PagesLoft.h"
#include "QtGtestPrinters.h"
#include "StockStatistics.h"
#include "Transaction.h"

#include <QMap>
#include <functional>
#include <gtest/gtest.h>

namespace {

using PagesLoft::addEntry;

// The bird judged: a cock "R-20-1". Cases add its children, grandchildren and their entries.
const BirdRing Root{"R", "20", "1"};
// The same ring as Root in the dashed form that the sire and dam columns hold; the two have to
// change together or no child is found.
const QString RootRing = "R-20-1";

struct StatsCase {
    const char* name;
    std::function<void(BirdLoft&)> setup;
    // A year as text, or "ALL" for every season.
    QString season;
    bool upperLimits;
    QMap<QString, QString> expected; // every field not named shows "0"
};

class StockStatisticsTable : public ::testing::TestWithParam<StatsCase> {};

TEST_P(StockStatisticsTable, GivesAll43Fields) {
    const StatsCase& c = GetParam();
    BirdLoft loft;
    {
        // Groups the inserts of a case in one transaction, committed before the statistics are
        // computed.
        Transaction t(loft.db);
        loft.addBird("R", "20", "1", {{"sex", "C"}, {"status", "2"}});
        c.setup(loft);
        t.Commit();
    }
    const StockStatistics s = ComputeStockStatistics(loft.db, Root, c.season,
                                                     c.upperLimits ? StockStats::Upper : StockStats::NearestHundred);
    const auto fields = s.fields();
    // Stops the test if a field is added or dropped, since the comparison below passes over fields
    // that show "0".
    ASSERT_EQ(fields.size(), 43);
    // Comparing whole maps works both ways: a field named with the wrong value fails, and so does
    // a non-zero field that the case does not name.
    QMap<QString, QString> nonZero;
    for (const auto& [name, text] : fields)
        if (text != "0")
            nonZero.insert(name, text);
    EXPECT_EQ(nonZero, c.expected);
}

// Adds a child of the judged cock. The dam is the same for each and is not added to the loft, so
// she plays no part in the figures.
void child(BirdLoft& loft, const QString& prefix, const QString& year, const QString& number,
           const QString& sex = "C") {
    loft.addBird(prefix, year, number, {{"sex", sex}, {"sire", RootRing}, {"dam", "D-19-2"}, {"status", "1"}});
}

// Adds an entry that came home. Without a result it counts as flown but not as clocked.
void home(BirdLoft& loft, const QString& p, const QString& y, const QString& n, const QVariant& distance,
          const QVariant& result = {}, const QString& season = "2024", const QVariant& sect = {},
          const QVariant& fed = {}) {
    addEntry(loft, p, y, n,
             {{"season", season}, {"status", "Home"}, {"distance", distance}, {"result", result}, {"sect", sect},
              {"fed", fed}});
}

// Adds a 2024 entry under a given status and without a result, for the lost bands.
void notHome(BirdLoft& loft, const QString& p, const QString& y, const QString& n, const QString& status,
             const QVariant& distance) {
    addEntry(loft, p, y, n, {{"season", "2024"}, {"status", status}, {"distance", distance}});
}

// The distances lie on both sides of a halfway point. To the nearest hundred, 120 and 150 give 100
// while 1040 and 1050 give 1000; with upper limits they give 200 and 1100.
void fourClockedRaces(BirdLoft& loft) {
    child(loft, "C", "22", "1");
    for (const char* d : {"120", "150", "1040", "1050"})
        home(loft, "C", "22", "1", d, "1-1");
}

// The figures that banding does not touch: 120 + 150 + 1040 + 1050 = 2360 for one child, and 2360
// / 4 = 590 per clocked entry. The cases add the bands.
const QMap<QString, QString> FourClocked{{"progeny", "1"},  {"distflown", "2360"}, {"avedistflown", "2360"},
                                         {"clockb", "4"},   {"aveclkdist", "590"}};

// Takes the map by value, so the shared FourClocked stays as it is. A key present in both takes
// its value from more.
QMap<QString, QString> with(QMap<QString, QString> m, const QMap<QString, QString>& more) {
    m.insert(more);
    return m;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StockStatisticsTable,
    ::testing::Values(
        StatsCase{"no_child", [](BirdLoft&) {}, "ALL", false, {}},
        // Entries only in 2023: the child did not race in 2024 and its entries count nowhere.
        StatsCase{"entries_in_other_seasons",
                  [](BirdLoft& l) {
                      child(l, "C", "22", "1");
                      home(l, "C", "22", "1", "100", "1-1", "2023");
                  },
                  "2024", false, {}},
        StatsCase{"all_seasons",
                  [](BirdLoft& l) {
                      child(l, "C", "22", "1");
                      home(l, "C", "22", "1", "100", {}, "2023");
                      home(l, "C", "22", "1", "300", {}, "2024");
                  },
                  "ALL", false,
                  {{"progeny", "1"}, {"distflown", "400"}, {"avedistflown", "400"}, {"dist100", "1"},
                   {"dist300", "1"}}},
        // Only exactly "Home" came home; an entry without a distance that did not counts nowhere.
        StatsCase{"not_yet_home_is_lost",
                  [](BirdLoft& l) {
                      child(l, "C", "22", "1");
                      notHome(l, "C", "22", "1", "Not Yet Home", "300");
                      // The lower-case "home" shows that the status is compared with its case:
                      // this entry counts as lost at 500.
                      notHome(l, "C", "22", "1", "home", "500");
                      notHome(l, "C", "22", "1", "Lost", "");
                  },
                  "2024", false, {{"progeny", "1"}, {"lost300", "1"}, {"lost500", "1"}}},
        StatsCase{"sect_without_result_is_flown_only",
                  [](BirdLoft& l) {
                      child(l, "C", "22", "1");
                      // Without a result the section place does not count either, so clockbSect
                      // stays 0.
                      home(l, "C", "22", "1", "200", "", "2024", "4");
                  },
                  "2024", false, {{"progeny", "1"}, {"distflown", "200"}, {"avedistflown", "200"}, {"dist200", "1"}}},
        StatsCase{"average_5_over_2_is_2",
                  [](BirdLoft& l) {
                      child(l, "C", "22", "1");
                      child(l, "C", "22", "2", "H");
                      // The average is 2.5 and becomes 2, where the next case turns 3.5 into 4: a
                      // half goes to the even number. Distances this short still fall in the
                      // lowest band.
                      home(l, "C", "22", "1", "2");
                      home(l, "C", "22", "2", "3");
                  },
                  "ALL", false, {{"progeny", "2"}, {"distflown", "5"}, {"avedistflown", "2"}, {"dist100", "2"}}},
        StatsCase{"average_7_over_2_is_4",
                  [](BirdLoft& l) {
                      child(l, "C", "22", "1");
                      child(l, "C", "22", "2", "H");
                      home(l, "C", "22", "1", "3");
                      home(l, "C", "22", "2", "4");
                  },
                  "ALL", false, {{"progeny", "2"}, {"distflown", "7"}, {"avedistflown", "4"}, {"dist100", "2"}}},
        StatsCase{"bands_nearest_hundred", fourClockedRaces, "ALL", false,
                  with(FourClocked, {{"clk100", "2"}, {"clk1000", "2"}, {"dist100", "2"}, {"dist1000", "2"}})},
        StatsCase{"bands_upper", fourClockedRaces, "ALL", true,
                  with(FourClocked, {{"clk200", "2"}, {"clk1100", "2"}, {"dist200", "2"}, {"dist1100", "2"}})},
        // A distance that is no number counts in no band and no total, and the rest still counts.
        StatsCase{"distance_not_a_number",
                  [](BirdLoft& l) {
                      child(l, "C", "22", "1");
                      // Clocked and placed in its section, yet without a usable distance, so both
                      // counts rise while aveclkdist stays 0.
                      home(l, "C", "22", "1", "abc", "1-1", "2024", "2");
                      notHome(l, "C", "22", "1", "Lost", "abc");
                      home(l, "C", "22", "1", "100");
                  },
                  "ALL", false,
                  {{"progeny", "1"}, {"clockb", "1"}, {"clockbSect", "1"}, {"distflown", "100"},
                   {"avedistflown", "100"}, {"dist100", "1"}}},
        StatsCase{"clocked_average_over_entries_with_a_distance",
                  [](BirdLoft& l) {
                      child(l, "C", "22", "1");
                      home(l, "C", "22", "1", "100", "1-1", "2024", {}, "9");
                      // The second clocked entry raises clockb to 2 but is left out of the
                      // average, which stays 100 / 1 instead of dropping to 50.
                      home(l, "C", "22", "1", "", "2-1");
                  },
                  "ALL", false,
                  {{"progeny", "1"}, {"clockb", "2"}, {"ClockbFed", "1"}, {"aveclkdist", "100"},
                   {"distflown", "100"}, {"avedistflown", "100"}, {"dist100", "1"}, {"clk100", "1"}}},
        // Sire and dam both children of the bird: the grandchild counts once through each. Its
        // entry with an empty result counts for the placings, the one with none not at all.
        StatsCase{"grandchild_through_two_children",
                  [](BirdLoft& l) {
                      child(l, "S", "22", "1", "C");
                      child(l, "S", "22", "2", "H");
                      l.addBird("G", "23", "1", {{"sex", "C"}, {"sire", "S-22-1"}, {"dam", "S-22-2"}});
                      // Each count doubles through the two parents: one result gives gClockb 2,
                      // the section places 3 and 5 give 4, and the federation place 6 gives 2. The
                      // children have no entries of their own, so progeny stays 0.
                      addEntry(l, "G", "23", "1", {{"season", "2024"}, {"result", "1-1"}, {"sect", "3"}});
                      addEntry(l, "G", "23", "1", {{"season", "2024"}, {"result", ""}, {"sect", "5"}, {"fed", "6"}});
                      addEntry(l, "G", "23", "1", {{"season", "2024"}, {"sect", "7"}, {"fed", "8"}});
                  },
                  "2024", false, {{"gClockb", "2"}, {"GclockbSect", "4"}, {"GclockbFed", "2"}}},
        // A child without a ring year is found by its own ring columns.
        StatsCase{"child_without_ring_year",
                  [](BirdLoft& l) {
                      child(l, "NSW", "", "12");
                      home(l, "NSW", "", "12", "400", "1-2");
                  },
                  "ALL", false,
                  {{"progeny", "1"}, {"distflown", "400"}, {"avedistflown", "400"}, {"dist400", "1"},
                   {"clockb", "1"}, {"clk400", "1"}, {"aveclkdist", "400"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StockStatisticsTest, UnknownRingIsNoParent) {
    BirdLoft loft;
    // This bird names "--" as both parents and has flown home, so taking an unknown ring for a
    // parent would show up as one child and a distance of 100.
    loft.addBird("X", "22", "1", {{"sire", "--"}, {"dam", "--"}});
    addEntry(loft, "X", "22", "1", {{"season", "2024"}, {"status", "Home"}, {"distance", "100"}});
    const StockStatistics s = ComputeStockStatistics(loft.db, {"", "", ""}, "ALL", StockStats::NearestHundred);
    EXPECT_EQ(s.progeny, 0);
    EXPECT_EQ(s.distflown, 0);
}

} // namespace
