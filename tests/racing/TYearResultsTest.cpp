/*
 * Checks the season results report from the database rows to the drawn page. The fixture fills a
 * loft with birds and race entries, a test opens a season on the report, and a recorder takes down
 * the drawn texts with their control names and places. lines() turns that record into one string
 * per printed row for comparison. openSeason() has to come before recording or exporting, as it
 * chooses the season to print. Two tests take a longer way round, through the PDF output and
 * through the spreadsheet's own command.
 */
#include "TYearResults.h"
#include "Application.h"
#include "FittedTexts.h"
#include "QtGtestPrinters.h"
#include "Query.h"
#include "RacingLoft.h"
#include "ReportDocument.h"
#include "ReportFit.h"
#include "ReportOutput.h"
#include "ReportRecorder.h"
#include "ReportUnits.h"
#include "Transaction.h"
#include "UiSession.h"
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Clocked and unclocked entries of two seasons; one clocked bird has left the register.
class TYearResultsTest : public UiTest {
protected:
    // Orleans, the latest race of 2024, is entered first, so rows left in insertion order would
    // fail the check for date order. The three birds have two parents, one and none, which covers
    // full and empty Sire and Dam columns.
    void SetUp() override {
        report = app().CreateForm<TYearResults>("YearResults", loft.db);
        Transaction t(loft.db);
        loft.addBird("GB", "24", "1", {{"sire", "GB-20-1"}, {"dam", "GB-20-2"}});
        loft.addBird("GB", "24", "2", {{"sire", "GB-21-5"}});
        loft.addBird("N-W", "23", "7", {});
        entry("2024", "Orleans", "2024-06-15", "610", "GB", "24", "1", "1-3", "12", "140", "1402.55");
        // A result without section or fed still counts as clocked, unlike the null and the empty
        // result of the next two entries.
        entry("2024", "Tours", "2024-05-11", "320", "GB", "24", "2", "2-", "", "", "1310");
        entry("2024", "Tours", "2024-05-11", "320", "GB", "24", "1", {}, {}, {}, {});  // not clocked
        entry("2024", "Tours", "2024-05-11", "320", "N-W", "23", "7", "", {}, {}, {}); // empty result
        // Ring GB-24-9 is not added to the loft above, so this entry must drop out although its
        // result is complete.
        entry("2024", "Bourges", "2024-06-01", "500", "GB", "24", "9", "1-1", "1", "2", "1500"); // bird gone
        entry("2024", "Bourges", "2024-06-01", "500", "N-W", "23", "7", "1-3-4", "", "7", "1388.1");
        // The same bird in another season: it must stay out of the 2024 report and is the one row
        // expected for 2023.
        entry("2023", "Tulle", "2023-06-01", "700", "GB", "24", "1", "1-1", "", "", "1200");
        t.Commit();
    }
    // The last four values are QVariant so that a caller can store null with {} as well as an
    // empty text. Colour and sex are fixed, which is why these rows print BLUE-C as their
    // description.
    void entry(const QString& season, const QString& point, const QString& date, const QString& distance,
               const QString& prefix, const QString& year, const QString& number, const QVariant& result,
               const QVariant& sect, const QVariant& fed, const QVariant& velocity) {
        loft.db.ExecSQL(
            "insert into raceentry (season, racepoint, racedate, distance, prefix, ringyear, ringno, "
            "color, sex, result, sect, fed, velocity) values (?, ?, ?, ?, ?, ?, ?, 'BLUE', 'C', ?, ?, ?, ?)",
            {season, point, date, distance, prefix, year, number, result, sect, fed, velocity});
    }
    // The report's lines: the title, the heads, then each entry, its texts joined by "|".
    static QStringList lines(const ReportRecorder& rec) {
        // Rows are rebuilt from the drawing order: QRDBText1 opens a row and the QRDBText fields
        // after it are appended. A text that was not drawn leaves no gap, so rows can differ in
        // their number of parts.
        QStringList title, heads, rows;
        for (const auto& e : rec.texts()) {
            if (e.item.control == "QRLabel1")
                title << e.item.text;
            else if (e.item.control.startsWith("QRLabelHead"))
                heads << e.item.text;
            else if (e.item.control == "QRDBText1")
                rows << e.item.text;
            else if (e.item.control.startsWith("QRDBText") && !rows.isEmpty())
                rows.last() += "|" + e.item.text;
        }
        // The heads take one element even if none was drawn, while a title drawn twice would add
        // an element and fail the comparison.
        return title + QStringList{heads.join("|")} + rows;
    }

    RacingLoft loft;
    // Created through the application in SetUp; the fixture does not delete it.
    TYearResults* report = nullptr;
};

// Joined with the same bar that lines() uses, so the ten heads compare as one element.
const QString Heads = "Racepoint|Distance|Velocity|Result Club|Section|Fed|Clock Bird|Description|Sire|Dam";

TEST_F(TYearResultsTest, ListsTheSeasonsClockedEntriesOfBirdsInTheRegisterByDate) {
    // The Bourges row shows how to read the expected texts: its section is empty, so the 7 after
    // 1-3-4 is the fed value, moved one place to the left.
    report->openSeason("2024");
    const ReportRecorder rec = ReportRecorder::record(report->QuickRep1);
    ASSERT_EQ(rec.pageCount(), 1);
    // Empty texts of a fixed label draw nothing: Tours has no section or fed.
    EXPECT_EQ(lines(rec),
              QStringList({"Season Results 2024", Heads, "Tours|320|1310|2-|GB-24-2|BLUE-C|GB-21-5",
                           "Bourges|500|1388.1|1-3-4|7|N-W-23-7|BLUE-C",
                           "Orleans|610|1402.55|1-3|12|140|GB-24-1|BLUE-C|GB-20-1|GB-20-2"}));
    EXPECT_TRUE(report->QuickRep1.landscape);
    const auto* title = rec.text("QRLabel1");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->item.font.bold);
    EXPECT_EQ(title->item.font.size, 12);
    // Distance is right-aligned in its column (44 mm in, 15 mm wide), Section centred in its own
    // (107 mm in, 13 mm wide).
    using ReportUnits::mm;
    // Head and value must end on the same edge: 10 mm margin + 44 + 15 = 69 mm.
    for (const char* control : {"QRLabelHead2", "QRDBText2"}) {
        SCOPED_TRACE(control);
        ASSERT_NE(rec.text(control), nullptr);
        EXPECT_NEAR(rec.text(control)->item.rect.right(), mm(10 + 44 + 15), 1);
    }
    const auto* section = rec.text("QRDBText5", 0);
    ASSERT_NE(section, nullptr);
    // The middle lies at 10 + 107 + 6.5 = 123.5 mm; dividing by 2.0 keeps the half millimetre that
    // integer division would drop.
    EXPECT_NEAR(section->item.rect.center().x(), mm(10 + 107 + 13 / 2.0), 1);
}

TEST_F(TYearResultsTest, ASeasonWithoutClockedEntriesPrintsTitleAndHeads) {
    // No entry has this season, so an empty query must still give one page.
    report->openSeason("1999");
    const ReportRecorder rec = ReportRecorder::record(report->QuickRep1);
    EXPECT_EQ(rec.pageCount(), 1);
    EXPECT_EQ(lines(rec), QStringList({"Season Results 1999", Heads}));
}

TEST_F(TYearResultsTest, PrintsAsPdf) {
    report->openSeason("2024");
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/season.pdf";
    ReportOutput::exportPdf({&report->QuickRep1}, pdf);
    QProcess p;
    // The -layout option keeps the columns of a row on one text line, and the final - sends the
    // text to standard output. If the tool cannot be started, waitForFinished returns false and
    // the test stops there.
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains("Season Results 2024")) << text.toStdString();
    EXPECT_TRUE(text.contains(
        QRegularExpression("Racepoint\\s+Distance\\s+Velocity\\s+Result Club\\s+Section\\s+Fed\\s+"
                           "Clock Bird\\s+Description\\s+Sire\\s+Dam")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(
        QRegularExpression("Orleans\\s+610\\s+1402.55\\s+1-3\\s+12\\s+140\\s+GB-24-1\\s+BLUE-C\\s+"
                           "GB-20-1\\s+GB-20-2")))
        << text.toStdString();
    EXPECT_LT(text.indexOf("Tours"), text.indexOf("Orleans"));
}

// The spreadsheet's "Year Results": the season asked, taken as typed, previewed, then closed.
TEST_F(TYearResultsTest, YearResultsAsksTheSeasonAndPreviews) {
    std::vector<QStringList> previews;
    // The hook holds a reference to the local previews, so the former hook must be put back before
    // this test ends.
    const auto old = ReportOutput::setPreviewHook(
        [&](const ReportDocument& d) { previews.push_back(lines(ReportRecorder::record(d))); });
    dialogs->expectInputCancel("Enter Season");
    YearResults1Click();
    EXPECT_TRUE(previews.empty());
    // Two answers are queued, one for each click. 20x6 is no number, yet it is taken as a season
    // without entries and gives title and heads.
    dialogs->expectInput("Enter Season", "2023").expectInput("Enter Season", "20x6");
    YearResults1Click();
    YearResults1Click();
    ReportOutput::setPreviewHook(old);
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_EQ(previews[0], QStringList({"Season Results 2023", Heads,
                                        "Tulle|700|1200|1-1|GB-24-1|BLUE-C|GB-20-1|GB-20-2"}));
    EXPECT_EQ(previews[1], QStringList({"Season Results 20x6", Heads}));
    EXPECT_FALSE(report->ADOQuery1->Active());
    EXPECT_EQ(dialogs->shown().front().caption, "Enter Season");
}

} // namespace

namespace {

// Long values keep to their columns: whole where narrowing holds them, else cut and marked, never over
// the next column.
TEST_F(TYearResultsTest, LongValuesKeepToTheirColumns) {
    // M and W are among the widest letters, so these rings strain their columns more than usual
    // ones of the same length.
    loft.addBird("MWMWMW", "2014", "6018888",
                 {{"sire", "MWMWMW-2012-6018888"}, {"dam", "MWMWMW-2011-6018889"}});
    loft.db.ExecSQL(
        "insert into raceentry (season, racepoint, racedate, distance, prefix, ringyear, ringno, color, "
        "sex, result, sect, fed, velocity) values ('2025', 'ALBURY SHOWGROUND', '2025-06-01', '1234', "
        "'MWMWMW', '2014', '6018888', 'BLUE CHEQUER WHITEFL', 'C', '12-3', '123', '1234', "
        "'1234.567')");
    report->openSeason("2025");
    const ReportRecorder rec = ReportRecorder::record(report->QuickRep1);
    // The list names the full texts as the report composes them, such as colour and sex joined to
    // BLUE CHEQUER WHITEFL-C.
    const QStringList problems =
        FittedTexts::problems(rec, report->QuickRep1.printableRect(),
                              {"ALBURY SHOWGROUND", "MWMWMW-2014-6018888", "BLUE CHEQUER WHITEFL-C",
                               "MWMWMW-2012-6018888", "MWMWMW-2011-6018889", "1234.567"});
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString() << rec.dump().toStdString();
    ASSERT_TRUE(rec.text("QRDBText1"));
    EXPECT_EQ(rec.text("QRDBText1")->item.text, "ALBURY SHOWGROUND") << "narrower, not cut";
}

} // namespace

namespace {

// An entry keeps the first 35 characters of its race's racepoint: the report prints the race's own,
// ending with the mark where its column cuts it, never the entry's cut as if whole. A colour pasted
// with a line break prints on its row's line, and a value in Hebrew keeps its place in the ring.
TEST_F(TYearResultsTest, ACutRacepointPrintsTheRacesOwnAndValuesStayOnTheirLine) {
    const QString longPoint =
        "Port Augusta Racecourse via the Eyre Highway Release Point North of the Gulf Rd";
    // The entry points to its race through raceno, which is where the full name comes from. Rows
    // made by entry() have no raceno and print their own racepoint.
    const qint64 race = loft.addRace("2026", longPoint, 1, "2026-04-01", 900);
    loft.addBird(QString::fromUtf8("שלמה"), "2025", "12", {});
    // The stored cut is "Port Augusta Racecourse via the Eyr", 35 characters long.
    loft.db.ExecSQL("insert into raceentry (season, racepoint, racedate, distance, prefix, ringyear, ringno, color, "
                    "sex, result, raceno) values ('2026', ?, '2026-04-01', '900', ?, '2025', '12', ?, 'H', '1-1', ?)",
                    {longPoint.left(35), QString::fromUtf8("שלמה"), "BLUE\nBAR", race});
    report->openSeason("2026");
    const ReportRecorder rec = ReportRecorder::record(report->QuickRep1);
    const auto* point = rec.text("QRDBText1");
    ASSERT_TRUE(point);
    EXPECT_TRUE(point->item.text.endsWith(ReportFit::Mark)) << point->item.text.toStdString();
    // Without the one-character mark, the rest must be an unchanged beginning of the race's name.
    EXPECT_TRUE(longPoint.startsWith(point->item.text.chopped(1)));
    ASSERT_TRUE(rec.text("QRDBText8"));
    EXPECT_EQ(rec.text("QRDBText8")->item.text, "BLUE BAR-H");
    ASSERT_TRUE(rec.text("QRDBText7"));
    // U+2068 and U+2069 isolate the right-to-left prefix, so that the year and number after it
    // keep their left-to-right order.
    EXPECT_EQ(rec.text("QRDBText7")->item.text,
              QString(QChar(0x2068)) + QString::fromUtf8("שלמה") + QChar(0x2069) + "-2025-12");
}

} // namespace
