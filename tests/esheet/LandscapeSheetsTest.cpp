// The two landscape sheets: their tables recorded, and the family's paging on VHA.
#include "Connection.h"
#include "CorvaneError.h"
#include "EntrySheetLayoutTables.h"
#include "EntrySheetMembers.h"
#include "EntrySheetLoft.h"
#include "EntrySheetPrinting.h"
#include "Query.h"
#include "Report.h"
#include "ReportFormBuilder.h"
#include "ReportLabel.h"
#include "ReportOutput.h"
#include "ReportRecorder.h"
#include "ReportUnits.h"
#include "Transaction.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

using ReportUnits::toMm;

namespace {

// Page coordinates of the bands' corners: 10 mm margins, title band 36.8 high.
constexpr double titleTop = 10, detailTop = 46.8, bandLeft = 10;

// Rules and boxes of the table (band frames are drawn by the bands and not counted) in one band.
int countOf(const ReportRecorder& rec, ReportItem::Kind kind, const QString& band) {
    // Counts unnamed shapes of one kind by the height at which they start, since a recorded shape
    // is placed on the page and not in a band.
    int n = 0;
    for (const auto& e : rec.entries()) {
        if (e.item.kind != kind || !e.item.control.isEmpty())
            continue;
        // A line may be drawn from either end, so its top is the smaller of the two heights.
        const double top = toMm(kind == ReportItem::Kind::Line ? std::min(e.item.p1.y(), e.item.p2.y())
                                                               : e.item.rect.top());
        // A shape counts when being in the title and being asked for the title agree; whatever is
        // not above the detail band counts as detail. The 0.01 keeps a rule that lies exactly on
        // the detail's top edge at 46.8 out of the title.
        n += (band == "title") == (top < detailTop - 0.01);
    }
    return n;
}

struct Place {
    const char* control;
    double left, top; // mm from the band's corner
    // Selects the band corner the top is measured from; left out, the place is in the detail band.
    bool title = false;
};

void expectPlaces(const ReportRecorder& rec, std::initializer_list<Place> places) {
    for (const Place& p : places) {
        SCOPED_TRACE(p.control);
        const auto* e = rec.text(p.control);
        // Ends this function at the first control that printed nothing; the test that called it
        // goes on.
        ASSERT_TRUE(e);
        EXPECT_NEAR(toMm(e->item.rect.left()) - bandLeft, p.left, 0.05);
        EXPECT_NEAR(toMm(e->item.rect.top()) - (p.title ? titleTop : detailTop), p.top, 0.05);
    }
}

// A layout with every cell written with its own name, recorded.
ReportRecorder recordNamed(const EntrySheetLayout& l, std::map<QString, QString> extra = {}) {
    auto report = ReportFormBuilder::build(l.form);
    for (const QString& n : l.cells.allNames())
        report->control<ReportLabel>(n).caption = n;
    // Applied after the names, so a given text replaces the name for that label.
    for (const auto& [n, t] : extra)
        report->control<ReportLabel>(n).caption = t;
    return ReportRecorder::record(*report);
}

TEST(LandscapeSheets, VhaCellsBoxesAndRules) {
    const EntrySheetLayout l = TEntrySheet();
    EXPECT_TRUE(l.form.landscape);
    const ReportRecorder rec = recordNamed(l);
    ASSERT_EQ(rec.pageCount(), 1);
    // Left and top in mm from the band's corner. The two halves are not exact twins: left row 18
    // is at 76.7 and its partner on the right at 77.0, so both are pinned.
    expectPlaces(rec, {{"QRLabel62", 10.1, 0.0}, // row 1: the label exceptions
                       {"QRLabel63", 21.2, 0.0},
                       {"QRLabel64", 31.8, 0.0},
                       {"QRLabel66", 49.7, 0.0},
                       {"QRLabel65", 77.3, 0.0},
                       {"QRLabel150", 10.1, 76.7}, // left row 18: prefix 65 + 5 * 17
                       {"QRLabel275", 148.2, 77.0}, // its right twin, row 43: 190 + 5 * 17
                       {"QRLabel190", 148.2, 0.0},  // the first right-half label
                       {"QRLabel187", 214.8, 0.0},
                       {"QRLabel9", 15.9, 4.2, true},
                       {"QRLabel44", 25.4, 124.9},
                       {"QRLabel3", 137.6, 133.3}});
    // Each half has 25 rows, so row 26 is the top of the right half and row 50 its last.
    EXPECT_EQ(l.cells.name(26, {SheetRowCell::Prefix, {}}), "QRLabel190");
    EXPECT_EQ(l.cells.name(50, {SheetRowCell::Sex, {}}), "QRLabel307");
    EXPECT_EQ(countOf(rec, ReportItem::Kind::Rect, "title"), 4);
    // Vertical and horizontal rules are counted together, 48 in all; a rule lost in the table
    // shows here even when the cells are in place.
    EXPECT_EQ(countOf(rec, ReportItem::Kind::Line, "detail"), 23 + 25);
    const auto* row1Colour = rec.text("QRLabel66");
    EXPECT_DOUBLE_EQ(row1Colour->item.font.size, 9);
}

TEST(LandscapeSheets, SdrpcTitlesAndColumns) {
    const EntrySheetLayout l = TEsheetSDRPC();
    {
        // The title is given its real text, because recordNamed would otherwise overwrite it with
        // the label's name.
        const ReportRecorder rec = recordNamed(l, {{"QRLabel14", "VOZIVUZU VADEZA PIGEON CLUB"}});
        const auto* own = rec.text("QRLabel14");
        ASSERT_TRUE(own);
        EXPECT_EQ(own->item.text, "VOZIVUZU VADEZA PIGEON CLUB");
        EXPECT_EQ(countOf(rec, ReportItem::Kind::Rect, "title"), 3);
        EXPECT_EQ(countOf(rec, ReportItem::Kind::Line, "detail"), 13 + 25);
        expectPlaces(rec, {{"QRLabel62", 10.1, 0.0}, {"QRLabel63", 27.5, 0.0}, {"QRLabel64", 40.2, 0.0},
                           {"QRLabel66", 56.1, 0.0}, {"QRLabel65", 110.1, 0.0}, {"QRLabel191", 192.6, 0.0},
                           {"QRLabel187", 248.7, 0.0}});
    }
    // The layout's own title prints where no member writes one; BEN's is centred in 73.6 from 104.2.
    auto report = ReportFormBuilder::build(l.form);
    // This report is built afresh from the same form, so the caption comes from the table and not
    // from the recording above.
    EXPECT_EQ(report->control<ReportLabel>("QRLabel14").caption, "VOZIVUZU VADEZA PIGEON CLUB");
    report->control<ReportLabel>("QRLabel14").caption = *EntrySheetMembers::find("BEN")->title;
    const ReportRecorder rec = ReportRecorder::record(*report);
    const auto* ben = rec.text("QRLabel14");
    ASSERT_TRUE(ben);
    EXPECT_EQ(ben->item.text, "ZIZADER HOMING PIGEON CLUB");
    // The middle of the box is 104.2 + 36.8 = 141.0. BEN's title has another length than the
    // layout's own, so it lands there only if the text is really centred.
    EXPECT_NEAR(toMm(ben->item.rect.center().x()) - bandLeft, 104.2 + 73.6 / 2, 0.05);
    EXPECT_TRUE(ben->item.font.bold);
    EXPECT_DOUBLE_EQ(ben->item.font.size, 12);
}

// The family over a loft, every job recorded through the print hook.
class FamilyRun : public ::testing::Test {
protected:
    void SetUp() override {
        // Nothing below can work without the folder, and a failed assertion here keeps the test
        // body from running.
        ASSERT_TRUE(dir.isValid());
        EntrySheetLoft::create(dir.filePath("corvan0.mdb"));
        db.Open(dir.filePath("corvan0.mdb"));
        // The hook takes the place of a printer and keeps a copy of each document. It refers to
        // this fixture and is shared by the whole program, so it must not outlive the test; the
        // former hook is kept for TearDown to put back.
        previous = ReportOutput::setPrintHook([this](const ReportDocument& d) { jobs.push_back(d); });
    }
    void TearDown() override { ReportOutput::setPrintHook(previous); }

    // Declared before the connection and therefore destroyed after it, so the folder with the
    // database is still there when the connection goes.
    QTemporaryDir dir;
    Connection db;
    ReportOutput::Hook previous;
    std::vector<ReportDocument> jobs;
};

TEST_F(FamilyRun, VhaPagesEveryEntryOnceInRowSourceOrderAndTheHeaderOnEveryPage) {
    const EntrySheetMember& vha = *EntrySheetMembers::find("VHA");
    const EntrySheetLayout layout = TEntrySheet();
    // Sizes on both sides of the limits: 25 and 26 at the change of halves, 50 and 51 at the
    // change of page, 101 for a third page with a single bird, and 0 for a sheet without entries.
    for (int n : {0, 1, 25, 26, 50, 51, 101}) {
        SCOPED_TRACE(n);
        const int race = EntrySheetLoft::addRace(db, QStringLiteral("Race %1").arg(n), "2007-03-05");
        {
            // The block ends the transaction before the rows are queried below.
            Transaction t(db);
            for (int i = 0; i < n; ++i) // stored out of ring order: the row source's order is what counts
                EntrySheetLoft::addEntry(db, race, "NSW", "2006", QString::number(5000 - 7 * i), "C", "BLUE BAR");
            t.Commit();
        }
        Query rows(db);
        rows.setSQL("select * from raceentry where raceno=? order by xkey desc");
        rows.setParams({race});
        rows.Open();
        QStringList expected;
        for (; !rows.Eof(); rows.Next())
            expected << rows.FieldByName("ringno").AsString();
        // The loop above ran to the end of the rows, so they are set back to the first before they
        // are printed.
        rows.First();
        SheetHeaderValues header;
        header.club = "Townsville RPC";
        header.racePoint = QStringLiteral("Race %1").arg(n);
        // The fixture's list serves all seven sizes, so the jobs of the size before are dropped
        // first.
        jobs.clear();
        EntrySheetPrinting::run(vha, layout, rows, header);

        // Rounded up to whole pages: 50 gives 1, 51 gives 2 and 101 gives 3. For 0 the formula
        // gives 0, and the maximum makes it one empty sheet.
        ASSERT_EQ(int(jobs.size()), std::max(1, (n + 49) / 50));
        QStringList printed;
        for (size_t p = 0; p < jobs.size(); ++p) {
            ASSERT_EQ(jobs[p].pageCount(), 1) << "one page per job";
            const ReportRecorder rec = ReportRecorder::record(jobs[p]);
            EXPECT_EQ(rec.text("QRLabel9")->item.text, "Townsville RPC");
            EXPECT_EQ(rec.text("QRLabel7")->item.text, header.racePoint);
            for (int k = 1; k <= 50; ++k) {
                // Null when the row's label is empty. The rows are visited from 1 to 50, so the
                // numbers are gathered in the order a reader follows: down the left half, then
                // down the right.
                const auto* cell = rec.text(layout.cells.name(k, {SheetRowCell::Number, {}}));
                if (cell)
                    printed << cell->item.text;
                // On the second page, where p is 1, row 1 is entry 51, so it is filled just when
                // there are at least 51. This also catches birds left over from the page before.
                const bool filled = int(p) * 50 + k <= n;
                EXPECT_EQ(cell != nullptr, filled) << "page " << p << " row " << k;
            }
            if (n == 26) {
                const auto* right = rec.text("QRLabel188");
                ASSERT_TRUE(right);
                EXPECT_NEAR(toMm(right->item.rect.left()) - bandLeft, 169.3, 0.05);
                EXPECT_NEAR(toMm(right->item.rect.top()) - detailTop, 0.0, 0.05) << "atop the right half";
            }
        }
        // Equal lists prove three things at once: no entry is missing, none is printed twice, and
        // the order is that of the rows.
        EXPECT_EQ(printed, expected);
    }
}

TEST_F(FamilyRun, APageThatCannotBePrintedStopsTheRun) {
    const int race = EntrySheetLoft::addRace(db, "Orange", "2007-03-05");
    {
        Transaction t(db);
        // 120 entries would need three pages, so the failure on the first leaves two that must not
        // be tried.
        for (int i = 0; i < 120; ++i)
            EntrySheetLoft::addEntry(db, race, "NSW", "2006", QString::number(i), "C", "BLUE BAR");
        t.Commit();
    }
    int calls = 0;
    // Replaces the fixture's hook for this test; TearDown still restores the one from before
    // SetUp.
    ReportOutput::setPrintHook([&](const ReportDocument&) {
        ++calls;
        throw CorvaneError("The printer is out of paper.");
    });
    Query rows(db);
    rows.setSQL("select * from raceentry where raceno=?");
    rows.setParams({race});
    rows.Open();
    // The error has to reach the caller, which is how it learns that the sheet is incomplete.
    EXPECT_THROW(EntrySheetPrinting::run(*EntrySheetMembers::find("VHA"), TEntrySheet(), rows, {}), CorvaneError);
    EXPECT_EQ(calls, 1) << "no page after the one that failed";
}

// DAZ's counts: the race's RACEENTRY rows in each pool (exact stake text), however the sheet is ordered.
TEST_F(FamilyRun, DazCountsTheRacesEntriesPerPool) {
    const int race = EntrySheetLoft::addRace(db, "Orange", "2007-03-05");
    // A second race with an entry in the 50 pool, to show that the count keeps to the race asked
    // for.
    const int other = EntrySheetLoft::addRace(db, "Dubbo", "2007-03-12");
    using Pools = std::map<QString, QString>;
    // Stake 50 counts the first, second and fifth entry, 3 in all, and not " 50"; 100 counts one
    // and not "1.00"; 200 counts two. The fourth entry is in no pool.
    const Pools entries[] = {{{"POOL1", "50"}, {"POOL2", "100"}}, {{"POOL1", "50"}, {"POOL3", "200"}},
                             {{"POOL1", " 50"}, {"POOL2", "1.00"}}, {}, {{"POOL3", "200"}, {"POOL1", "50"}}};
    for (const Pools& p : entries)
        EntrySheetLoft::addEntry(db, race, "NSW", "2006", "7", "C", "BLUE BAR", p);
    EntrySheetLoft::addEntry(db, other, "NSW", "2006", "8", "C", "BLUE BAR", {{"POOL1", "50"}});
    // With this table empty, the counts can come from nowhere but the race's own entries.
    db.ExecSQL("DELETE FROM raceorder");
    const auto counts = EntrySheetPrinting::poolCounts(db, race, *EntrySheetMembers::find("DAZ"));
    EXPECT_EQ(counts, (std::map<QString, int>{{"50", 3}, {"100", 1}, {"200", 2}}));
    // VHA counts no pools and gets an empty map, whereas DAZ gets its three stakes even for a race
    // without entries, so its count cells print 0.
    EXPECT_TRUE(EntrySheetPrinting::poolCounts(db, race, *EntrySheetMembers::find("VHA")).empty());
    const auto none = EntrySheetPrinting::poolCounts(db, 12345, *EntrySheetMembers::find("DAZ"));
    EXPECT_EQ(none, (std::map<QString, int>{{"50", 0}, {"100", 0}, {"200", 0}}));
}

} // namespace
