/*
 * Plays a user at the pigeon register and checks the pages about the selected bird: its race
 * entries, its descendants, and the figures worked out from them. Each test hands showRegister a
 * function that selects birds, changes pages and presses controls, then checks what the form
 * shows; grid rows are compared as text with their cells parted by "|". The order of calls
 * matters, because the same page can list its rows differently when it is chosen than when a bird
 * is loaded with it showing. The same sons and daughter recur from test to test, so entries listed
 * in the first test explain figures in later ones.
 */
#include "RecordPagesFixture.h"

#include "QtGtestPrinters.h"
#include "TEditAlign.h"
#include "TRadioGroup.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>

namespace {

// ---- Racing Record ----

TEST_F(RecordPagesTest, RacingRecordListsTheBirdsEntriesByDate) {
    showRegister([&](TEditPigeon& f) {
        select(f, Son1);
        f.PageControl1->setCurrentWidget(f.TabSheet4);
        EXPECT_EQ(titles(f.DBGrid2), (QStringList{"Date", "Dist", "Racepoint", "Result", "Sect", "Fed", "Stat"}));
        EXPECT_EQ(rows(f.DBGrid2), (QStringList{"01/05/2023|120|Dover|1-3|5||Home",
                                                "01/06/2023|300|Lille||||Home",
                                                "10/05/2024|1040|Ypres||||Lost",
                                                "20/06/2024|1050|Troyes|2-1||3|Home"}));
        // Another bird clicked in the list while the page shows.
        select(f, Son2);
        // No page change comes between the two selections, so the grid itself has to follow the
        // bird: Son1's four rows give way to Son2's single one.
        EXPECT_EQ(rows(f.DBGrid2), (QStringList{"02/05/2024|150|Dover||||Not Yet Home"}));
    });
}

// ---- Progeny ----

struct ProgenyCase {
    // Becomes the test's suffix through the name generator below, so it has to be unique in the
    // table and made of letters, digits and underscores.
    const char* name;
    QString bird;
    // Presses RadioButton2, which leaves out lost children; a stocked child stays in the list.
    bool current;
    bool subPageChosen; // the sub-page chosen rather than the bird loaded with it showing
    QStringList titles;
    QStringList rows;
};

class ProgenyGeneration1 : public RecordPagesTest, public ::testing::WithParamInterface<ProgenyCase> {};

TEST_P(ProgenyGeneration1, ListsTheChildrenWithTheOtherParent) {
    const ProgenyCase& c = GetParam();
    showRegister([&](TEditPigeon& f) {
        if (c.subPageChosen) {
            // Leaves TabSheet3 before the bird is loaded, because setting a page that is already
            // current signals no change and the later switch back would not count as choosing it.
            f.PageControl3->setCurrentWidget(f.TabSheet12);
            select(f, c.bird);
            f.PageControl1->setCurrentWidget(f.TabSheet5);
            if (c.current)
                f.RadioButton2->setChecked(true);
            f.PageControl3->setCurrentWidget(f.TabSheet3);
        } else {
            select(f, c.bird);
            f.PageControl1->setCurrentWidget(f.TabSheet5);
            // click() acts as the user's press and emits clicked, which setChecked() does not.
            if (c.current)
                f.RadioButton2->click();
        }
        // isVisibleTo asks whether the list would show if TabSheet3 did, so the answer does not
        // depend on the window being on screen. The list belongs to the second generation and
        // stays hidden here.
        EXPECT_FALSE(f.DBLookupListBox1->isVisibleTo(f.TabSheet3));
        EXPECT_EQ(titles(f.DBGrid4), c.titles);
        EXPECT_EQ(rows(f.DBGrid4), c.rows);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgenyGeneration1,
    ::testing::Values(
        // A cock's children by ring year, prefix, number (as text: "2022" before "21"), with their dams.
        ProgenyCase{"cock_all", RecordPagesTest::Cock, false, false,
                    {"Ring", "Sex", "Dam", "Lost From"},
                    {"GB\"24-2022-10|C|NL-2019-7|", "GB\"24-2022-11|C|NL-2019-7|Lost Toss", "AB-21-5|H|NL-2019-7|Stocked"}},
        ProgenyCase{"cock_current", RecordPagesTest::Cock, true, false,
                    {"Ring", "Sex", "Dam", "Lost From"},
                    {"GB\"24-2022-10|C|NL-2019-7|", "AB-21-5|H|NL-2019-7|Stocked"}},
        // Choosing the sub-page orders by prefix first.
        ProgenyCase{"cock_sub_page_chosen", RecordPagesTest::Cock, false, true,
                    {"Ring", "Sex", "Dam", "Lost From"},
                    {"AB-21-5|H|NL-2019-7|Stocked", "GB\"24-2022-10|C|NL-2019-7|", "GB\"24-2022-11|C|NL-2019-7|Lost Toss"}},
        ProgenyCase{"hen_all", RecordPagesTest::Hen, false, false,
                    {"Ring", "Sex", "Sire", "Lost From"},
                    {"GB\"24-2022-10|C|GB\"24-2020-1|", "GB\"24-2022-11|C|GB\"24-2020-1|Lost Toss",
                     "AB-21-5|H|GB\"24-2020-1|Stocked"}},
        ProgenyCase{"cock_without_children", RecordPagesTest::Son1, false, false,
                    {"Ring", "Sex", "Dam", "Lost From"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordPagesTest, SecondGenerationListsChildrenThenTheClickedChildsChildrenOfAnyStatus) {
    showRegister([&](TEditPigeon& f) {
        select(f, Cock);
        f.PageControl1->setCurrentWidget(f.TabSheet5);
        f.RadioButton2->click(); // Current: the lost son is left out of the list
        // Index 1 is the second generation: DBLookupListBox1 offers the children, and DBGrid4
        // stays empty until one of them is clicked.
        f.RadioGroup3->button(1)->click();
        EXPECT_TRUE(f.DBLookupListBox1->isVisibleTo(f.TabSheet3));
        EXPECT_EQ(rows(f.DBLookupListBox1), (QStringList{"GB\"24-2022-10", "AB-21-5"}));
        EXPECT_EQ(rows(f.DBGrid4), QStringList{});

        // The children still stand in ring-year order here, so row 1 is the daughter AB-21-5 and
        // row 0 the son.
        clickRow(f.DBLookupListBox1, 1);
        // The daughter's youngster, lost, with its sire.
        EXPECT_EQ(titles(f.DBGrid4), (QStringList{"Ring", "Sex", "Sire", "Lost From"}));
        // Current limits the children, not their young: this grandchild is lost and is listed all
        // the same, with an empty Lost From.
        EXPECT_EQ(rows(f.DBGrid4), QStringList{"AB-23-1|H|X-21-9|"});
        clickRow(f.DBLookupListBox1, 0);
        // The third title depends on the sex of the child clicked: a daughter's young are shown
        // with their sire, a son's with their dam, even when the son has no young to list.
        EXPECT_EQ(titles(f.DBGrid4), (QStringList{"Ring", "Sex", "Dam", "Lost From"}));
        EXPECT_EQ(rows(f.DBGrid4), QStringList{});

        // Choosing the sub-page again follows the radio group.
        f.PageControl3->setCurrentWidget(f.TabSheet12);
        f.PageControl3->setCurrentWidget(f.TabSheet3);
        EXPECT_TRUE(f.DBLookupListBox1->isVisibleTo(f.TabSheet3));
        // Choosing the sub-page orders by prefix, so AB now comes before GB. RadioButton2 is still
        // checked, which keeps the lost son out.
        EXPECT_EQ(rows(f.DBLookupListBox1), (QStringList{"AB-21-5", "GB\"24-2022-10"}));
    });
}

TEST_F(RecordPagesTest, ClickOnAChildShowsItsRecord) {
    showRegister([&](TEditPigeon& f) {
        f.ComboBox1->setCurrentIndex(3); // STOCK only: the sons are not in the list
        f.PDJButton8Click();
        select(f, Cock);
        f.PageControl1->setCurrentWidget(f.TabSheet5);
        // In ring-year order row 1 is GB"24-2022-11; in prefix order it would be number 10.
        clickRow(f.DBGrid4, 1);
        EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet1);
        EXPECT_EQ(f.Prefix->text(), "GB\"24");
        EXPECT_EQ(f.RingNo->text(), "11");
        // The STOCK filter hides this son, so his record can be reached only once the filter is
        // dropped. Edit1 shows how many birds are listed.
        EXPECT_EQ(f.Edit1->text(), "7") << "the list holds every bird again";
        EXPECT_EQ(f.EditMode, 2);
    });
}

// ---- Notable Performances ----

TEST_F(RecordPagesTest, NotablePerformancesAreTheChildrensClockedEntriesByDistanceText) {
    showRegister([&](TEditPigeon& f) {
        select(f, Cock);
        f.PageControl1->setCurrentWidget(f.TabSheet5);
        f.PageControl3->setCurrentWidget(f.TabSheet12);
        // Of Son1's four entries just Dover and Troyes appear: Lille and Ypres have no result, so
        // they are not clocked.
        EXPECT_EQ(titles(f.DBGrid3), (QStringList{"Dist", "Year", "Racepoint", "Result", "Sect", "Fed", "Velocity",
                                                  "Ring", "Color", "Sex"}));
        // "1050" sorts before "120"; the entry of ring A-B21-5 is no entry of the daughter AB-21-5.
        EXPECT_EQ(rows(f.DBGrid3), (QStringList{"1050|2024|Troyes|2-1||3||GB\"24-2022-10||",
                                                "120|2023|Dover|1-3|5||1234.5|GB\"24-2022-10||"}));
        clickRow(f.DBGrid3, 0);
        EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet1);
        EXPECT_EQ(f.RingNo->text(), "10");
    });
}

// ---- Spreadsheet and Loft Order ----

TEST_F(RecordPagesTest, SeasonSheetsShowTheChildrensRowsUnderTheSeasonsRaces) {
    showRegister([&](TEditPigeon& f) {
        select(f, Cock);
        f.PageControl1->setCurrentWidget(f.TabSheet5);
        EXPECT_EQ(f.Edit6->text(), "2024");
        f.PageControl3->setCurrentWidget(f.TabSheet13);
        // The race without a column number binds to no cell: its column stays blank.
        EXPECT_EQ(titles(f.DBUltimGrid1, 7), (QStringList{"Ring", "Lost", "DOV", "YPR", "BA", "TRO", ""}));
        // Trailing bars are stripped so that the sheet's unused cells need not be spelled out.
        // Read against the titles, the first row has a blank Lost, X under DOV, L under YPR, a
        // blank BA and 2 under TRO.
        EXPECT_EQ(rows(f.DBUltimGrid1).replaceInStrings(QRegularExpression("\\|+$"), ""),
                  (QStringList{"GB\"24-2022-10||X|L||2", "GB\"24-2022-11|L|L"}));

        f.SpeedButton4->click(); // 2023
        EXPECT_EQ(f.Edit6->text(), "2023");
        EXPECT_EQ(titles(f.DBUltimGrid1, 5), (QStringList{"Ring", "Lost", "DOV", "LIL", ""}));
        EXPECT_EQ(rows(f.DBUltimGrid1).replaceInStrings(QRegularExpression("\\|+$"), ""),
                  QStringList{"GB\"24-2022-10||1|X"});

        // A season without races: its rows show with no race cells, not under 2023's races.
        f.SpeedButton5->click();
        // Two presses go from 2023 through 2024 to 2025.
        f.SpeedButton5->click();
        EXPECT_EQ(f.Edit6->text(), "2025");
        EXPECT_EQ(titles(f.DBUltimGrid1, 3), (QStringList{"Ring", "Lost", ""}));
        EXPECT_EQ(rows(f.DBUltimGrid1).replaceInStrings(QRegularExpression("\\|+$"), ""),
                  QStringList{"GB\"24-2022-10"});

        f.PageControl3->setCurrentWidget(f.TabSheet14);
        // This page keeps a season of its own: Edit7 reads 2024 although Edit6 was left on 2025.
        EXPECT_EQ(f.Edit7->text(), "2024");
        EXPECT_EQ(rows(f.DBUltimGrid2).replaceInStrings(QRegularExpression("\\|+$"), ""),
                  QStringList{"GB\"24-2022-10||3"});
    });
}

TEST_F(RecordPagesTest, SeasonThatIsNoNumberStopsItsButtons) {
    showRegister([&](TEditPigeon& f) {
        select(f, Cock);
        f.PageControl1->setCurrentWidget(f.TabSheet5);
        f.PageControl3->setCurrentWidget(f.TabSheet13);
        f.Edit6->setText("20x4");
        // Queued before the click, because the message comes up while the click is being handled.
        dialogs->expectMessage("'20x4' is not a valid integer value", MsgType::Error, mbOK, mrOk);
        f.SpeedButton5->click();
        EXPECT_EQ(f.Edit6->text(), "20x4");
    });
}

// ---- Stock Statistics ----

TEST_F(RecordPagesTest, StatisticsOnLoadingAndOnLeavingTheSeason) {
    showRegister([&](TEditPigeon& f) {
        select(f, Cock);
        f.PageControl1->setCurrentWidget(f.TabSheet7);
        // Reads the control afresh at each call, so the same names give the new figures after the
        // season changes.
        auto field = [&](const char* name) { return f.StatField(name)->text(); };
        // ALL, nearest-hundred bands: the sons raced, the daughter did not.
        EXPECT_EQ(field("progeny"), "2");
        // Son1's three flights home, 120 + 300 + 1050. The lost 1040 is left out, and the average
        // divides by the two sons: 1470 / 2 = 735.
        EXPECT_EQ(field("distflown"), "1470");
        EXPECT_EQ(field("avedistflown"), "735");
        EXPECT_EQ(field("clockb"), "2");
        EXPECT_EQ(field("clockbSect"), "1");
        EXPECT_EQ(field("ClockbFed"), "1");
        EXPECT_EQ(field("gClockb"), "1");
        EXPECT_EQ(field("GclockbSect"), "1");
        // Only the clocked flights count here: (120 + 1050) / 2 = 585.
        EXPECT_EQ(field("aveclkdist"), "585");
        EXPECT_EQ(field("clk100"), "1");
        EXPECT_EQ(field("clk1000"), "1");
        // The lost bands take Son1's 1040 from Ypres as 1000 and Son2's 150 from Dover, not yet
        // home, as 100; a distance halfway between two hundreds goes down.
        EXPECT_EQ(field("lost1000"), "1");
        EXPECT_EQ(field("lost100"), "1");

        // 2024 with the upper limits.
        f.Edit5->setText("2024");
        // Setting the text alone does not recalculate; leaving the field does.
        f.Edit5Exit();
        // Both sons have a 2024 entry, so both still count, though Troyes with its 1050 is the one
        // flight home.
        EXPECT_EQ(field("progeny"), "2");
        EXPECT_EQ(field("distflown"), "1050");
        EXPECT_EQ(field("clockb"), "1");
        // Each distance now goes to the hundred above it: 1050 and 1040 to 1100, 150 to 200. The
        // earlier clk100 has to fall back to 0.
        EXPECT_EQ(field("clk1100"), "1");
        EXPECT_EQ(field("lost1100"), "1");
        EXPECT_EQ(field("lost200"), "1");
        EXPECT_EQ(field("clk100"), "0");
    });
}

// ---- an empty list ----

TEST_F(RecordPagesTest, EmptyListEmptiesThePagesAndPrintsNothingFromThem) {
    showRegister([&](TEditPigeon& f) {
        select(f, Cock);
        f.PageControl1->setCurrentWidget(f.TabSheet7);
        // Makes sure the figures are not zero beforehand; otherwise the zeros expected later would
        // prove nothing.
        ASSERT_EQ(f.StatField("progeny")->text(), "2");
        f.ComboBox1->setCurrentIndex(5); // N/A: no bird
        f.PDJButton8Click();
        ASSERT_EQ(f.Edit1->text(), "0");

        f.PageControl1->setCurrentWidget(f.TabSheet4);
        EXPECT_EQ(rows(f.DBGrid2), QStringList{});
        f.PDJButton3Click();
        f.PageControl1->setCurrentWidget(f.TabSheet7);
        for (const QString& name : StockStatistics::fieldNames())
            EXPECT_EQ(f.StatField(name)->text(), "0") << name.toStdString();
        f.PageControl1->setCurrentWidget(f.TabSheet5);
        // Visits each sub-page with no bird selected and ends on TabSheet3, the page the last
        // print request is made from.
        for (QWidget* sub : {f.TabSheet12, f.TabSheet13, f.TabSheet14, f.TabSheet3})
            f.PageControl3->setCurrentWidget(sub);
        EXPECT_EQ(rows(f.DBGrid4), QStringList{});
        EXPECT_EQ(rows(f.DBGrid3), QStringList{});
        EXPECT_EQ(rows(f.DBUltimGrid2), QStringList{});
        f.PDJButton3Click(); // the descendants tree: nothing asked, nothing written
    });
    // Checked after the window has closed, so it covers both print requests made above.
    EXPECT_TRUE(jobs.empty());
    EXPECT_TRUE(shell->documents.isEmpty());
}

} // namespace
