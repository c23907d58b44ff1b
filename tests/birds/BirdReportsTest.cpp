/*
 * Clicks the print button of the bird form and checks what comes out. A test queues its answers in
 * `dialogs`, works on the form inside the showRegister lambda, and afterwards reads the finished
 * documents from `jobs`, where ReportRecorder breaks them into texts by control. Answers are
 * queued before the click because the questions come up while the handler runs. Which report
 * prints depends on the page shown and, for the bird list, on the answer to the first question.
 * The last test removes the print hook and reads PDF files instead.
 */
#include "RecordPagesFixture.h"

#include "QtGtestPrinters.h"
#include "ReportRecorder.h"
#include "ReportUnits.h"
#include "TRadioGroup.h"
#include "Tfilter.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The texts a control printed, over all pages, in print order.
QStringList printed(const ReportDocument& doc, const QString& control) {
    // A control in a repeating row gives one text per printed row, a page number one per page. A
    // control that drew nothing adds no entry, so positions here need not match row numbers.
    QStringList out;
    for (const auto& e : ReportRecorder::record(doc).texts())
        if (e.item.control == control)
            out << e.item.text;
    return out;
}

class BirdReports : public RecordPagesTest {
protected:
    // Made on the fixture's database before the test body runs; the "more" case below expects
    // PDJButton9Click to show a Tfilter.
    BirdReports() { filter = app().CreateForm<Tfilter>("filter", loft.db); }

    // Print on the Bird Details page: the full bird list, by strain or not.
    void printBirdList(TEditPigeon& f, bool byStrain) {
        // The strain question follows only a Yes to the first one; a No goes straight to the
        // printer set up, as the ring list tests show.
        dialogs->expectMessage("Print Full Details?", MsgType::Confirmation, mbYesNo, mrYes)
            .expectMessage("Order by Strain?", MsgType::Confirmation, mbYesNo, byStrain ? mrYes : mrNo)
            .expectPrinterSetup(true);
        f.PDJButton3Click();
    }

    Tfilter* filter = nullptr;
};

TEST_F(BirdReports, BirdListPrintsTheFilteredListInItsOrder) {
    showRegister([&](TEditPigeon& f) {
        f.RadioGroup1->button(1)->click(); // Cocks
        printBirdList(f, false);
    });
    ASSERT_EQ(jobs.size(), 1u);
    const ReportDocument& doc = jobs[0];
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_TRUE(doc.pages[0].landscape);
    EXPECT_EQ(printed(doc, "QRDBText1"), (QStringList{Cock, Son1, Son2, "X-21-9"}));
    // The row counter runs over the four filtered cocks, not over the whole register.
    EXPECT_EQ(printed(doc, "QRSysData1"), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(printed(doc, "QRDBText6"), QStringList{"O'Neill"}); // empty fields draw nothing
    EXPECT_EQ(printed(doc, "QRLabel1"), QStringList{"Bird List"});
    QStringList captions;
    // QRLabel1 holds the title, so the column captions start at 2 and the loop collects seven.
    for (int i = 2; i <= 8; ++i)
        captions << printed(doc, QString("QRLabel%1").arg(i));
    EXPECT_EQ(captions, (QStringList{"Ring", "Sex", "Color", "Sire", "Dam", "Breeder", "Strain"}));
    // Day comes before month. The literal holds only while the report's date stays fixed at 1 July
    // 2024.
    EXPECT_EQ(printed(doc, "QRSysData2"), QStringList{"01/07/2024"});
    EXPECT_EQ(printed(doc, "QRSysData3"), QStringList{"Page 1"});
}

struct StrainCase {
    const char* name;
    std::function<void(TEditPigeon&, ScriptedDialogs&)> openList;
    QStringList rings;
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second
// ::testing::Test base beside the one from the fixture.
class StrainOrderedList : public BirdReports, public ::testing::WithParamInterface<StrainCase> {};

// Whichever way the list was opened, its birds print by strain (no strain first), prefix, year,
// number and sex.
TEST_P(StrainOrderedList, KeepsTheListsBirds) {
    showRegister([&](TEditPigeon& f) {
        GetParam().openList(f, *dialogs);
        printBirdList(f, true);
    });
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(printed(jobs[0], "QRDBText1"), GetParam().rings);
}

// The "apply" case uses the same cocks that print as Cock, Son1, Son2, X-21-9 in ring order. By
// strain they become X-21-9, Son2, Cock, Son1. The other two cases open different lists, so a
// report that fell back to the radio button's list would fail them.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrainOrderedList,
    ::testing::Values(
        StrainCase{"apply",
                   [](TEditPigeon& f, ScriptedDialogs&) { f.RadioGroup1->button(1)->click(); },
                   {"X-21-9", RecordPagesTest::Son2, RecordPagesTest::Cock, RecordPagesTest::Son1}},
        StrainCase{"more",
                   [](TEditPigeon& f, ScriptedDialogs& d) {
                       // Queued before PDJButton9Click, since the handler has to fill in and
                       // confirm the form while that call is showing it.
                       d.expectForm<Tfilter>([](Tfilter& t) {
                           t.ComboBox1->setCurrentIndex(3); // STOCK
                           t.PDJButton1Click();
                       });
                       f.PDJButton9Click();
                   },
                   {RecordPagesTest::Daughter, RecordPagesTest::Hen, RecordPagesTest::Cock}},
        StrainCase{"jump",
                   [](TEditPigeon& f, ScriptedDialogs&) {
                       f.RadioGroup1->button(2)->click(); // Hens
                       // A failed ASSERT leaves only this lambda; the test body would still go on
                       // to print.
                       ASSERT_TRUE(f.Query1->Locate("prefix", {"NL"}));
                       f.dbGrid1CellClick();
                       f.PageControl1->setCurrentWidget(f.TabSheet5);
                       // The click on the first row replaces the Hens list: the seven expected
                       // rings include cocks such as Son1.
                       RecordPagesTest::clickRow(f.DBGrid4, 0);
                   },
                   {RecordPagesTest::Youngster, "X-21-9", RecordPagesTest::Son2, RecordPagesTest::Daughter,
                    RecordPagesTest::Hen, RecordPagesTest::Cock, RecordPagesTest::Son1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BirdReports, RingListInFourColumns) {
    showRegister([&](TEditPigeon& f) {
        f.RadioGroup1->button(2)->click(); // Hens
        // With No there is no strain question, so only the printer set up is queued after it.
        dialogs->expectMessage("Print Full Details?", mrNo).expectPrinterSetup(true);
        f.PDJButton3Click();
    });
    ASSERT_EQ(jobs.size(), 1u);
    const ReportDocument& doc = jobs[0];
    EXPECT_FALSE(doc.pages[0].landscape);
    EXPECT_EQ(printed(doc, "QRLabel1"), QStringList{"Ring List"});
    // One text joins ring, colour and sex: ring AB-23-1, colour MEA and sex H give "AB-23-1 MEA
    // H".
    EXPECT_EQ(printed(doc, "QRExpr1"), (QStringList{"AB-21-5 RC H", "AB-23-1 MEA H", "NL-2019-7 RC H"}));
    EXPECT_EQ(printed(doc, "QRSysData1"), QStringList{"Page 1"});
}

TEST_F(BirdReports, LongRingListFlowsDownFourColumnsThenPages) {
    {
        // One transaction holds the 300 inserts, and it is committed and closed before the
        // register opens and reads them.
        Transaction t(loft.db);
        for (int i = 0; i < 300; ++i)
            loft.addBird("R", "24", QString::number(1000 + i), {{"color", "BB"}, {"sex", "C"}});
        t.Commit();
    }
    showRegister([&](TEditPigeon& f) {
        dialogs->expectMessage("Print Full Details?", mrNo).expectPrinterSetup(true);
        f.PDJButton3Click();
    });
    ASSERT_EQ(jobs.size(), 1u);
    const auto rec = ReportRecorder::record(jobs[0]);
    ASSERT_EQ(rec.pageCount(), 2);
    // Distinct left edges on the first page stand for its columns. They are compared as exact
    // doubles, so texts of one column must share the very same edge.
    QList<double> lefts;
    for (const auto& e : rec.texts(0))
        if (e.item.control == "QRExpr1" && !lefts.contains(e.item.rect.left()))
            lefts << e.item.rect.left();
    EXPECT_EQ(lefts.size(), 4) << rec.dump().toStdString();
    EXPECT_EQ(printed(jobs[0], "QRSysData1"), (QStringList{"Page 1", "Page 2"}));
}

TEST_F(BirdReports, CancelInThePrinterSetUpPrintsNothing) {
    showRegister([&](TEditPigeon& f) {
        // Both routes to the printer set up are cancelled in turn: first the full list, then the
        // ring list.
        dialogs->expectMessage("Print Full Details?", mrYes)
            .expectMessage("Order by Strain?", mrNo)
            .expectPrinterSetup(false);
        f.PDJButton3Click();
        dialogs->expectMessage("Print Full Details?", mrNo).expectPrinterSetup(false);
        f.PDJButton3Click();
    });
    EXPECT_TRUE(jobs.empty());
    // Cancelling must leave the query of each report closed, just as a finished print does.
    EXPECT_FALSE(birdRpt->ADOQuery1->Active());
    EXPECT_FALSE(ringRpt->ADOQuery1->Active());
}

TEST_F(BirdReports, RacingRecordNamesTheBirdWhoseEntriesItPrints) {
    showRegister([&](TEditPigeon& f) {
        select(f, Son1);
        f.PageControl1->setCurrentWidget(f.TabSheet4);
        // Find by prefix moves the list to the hen without loading her.
        f.Edit2->setText("NL");
        f.Edit2Exit();
        // Proves that list and loaded bird now differ; without this the name check below could
        // pass for the wrong reason.
        ASSERT_EQ(f.Query1->FieldByName("prefix").AsString(), "NL");
        dialogs->expectPrinterSetup(true);
        f.PDJButton3Click();
    });
    ASSERT_EQ(jobs.size(), 1u);
    const ReportDocument& doc = jobs[0];
    EXPECT_EQ(printed(doc, "QRLabel1"), QStringList{"Racing Records for:"});
    EXPECT_EQ(printed(doc, "QRLabel9"), QStringList{Son1 + " BC C"});
    EXPECT_EQ(printed(doc, "QRLabel13"), QStringList{Cock});
    EXPECT_EQ(printed(doc, "QRLabel14"), QStringList{Hen});
    QStringList captions;
    for (int i = 1; i <= 9; ++i)
        captions << printed(doc, QString("QRCaption%1").arg(i));
    EXPECT_EQ(captions, (QStringList{"Date", "Season", "Distance", "Racepoint", "Club", "Section", "Fed",
                                     "Velocity", "Status"}));
    EXPECT_EQ(printed(doc, "QRDBText1"), (QStringList{"01/05/2023", "01/06/2023", "10/05/2024", "20/06/2024"}));
    EXPECT_EQ(printed(doc, "QRDBText4"), (QStringList{"Dover", "Lille", "Ypres", "Troyes"}));
    // Four entries print but only two have a value here, so this list is shorter than the dates
    // above.
    EXPECT_EQ(printed(doc, "QRDBText5"), (QStringList{"1-3", "2-1"}));
    EXPECT_EQ(printed(doc, "QRDBText8"), QStringList{"1234.5"});
    EXPECT_FALSE(racingRpt->ADOQuery1->Active());
}

TEST_F(BirdReports, RacingRecordWithoutEntriesPrintsItsHeader) {
    showRegister([&](TEditPigeon& f) {
        select(f, Cock);
        f.PageControl1->setCurrentWidget(f.TabSheet4);
        dialogs->expectPrinterSetup(true);
        f.PDJButton3Click();
    });
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(printed(jobs[0], "QRLabel9"), QStringList{Cock + " BB C"});
    // The sire label still prints, as "--", and the header appears although there are no entry
    // rows.
    EXPECT_EQ(printed(jobs[0], "QRLabel13"), QStringList{"--"});
    EXPECT_EQ(printed(jobs[0], "QRDBText1"), QStringList{});
}

TEST_F(BirdReports, OtherPagesPrintNothing) {
    showRegister([&](TEditPigeon& f) {
        select(f, Cock);
        f.PageControl1->setCurrentWidget(f.TabSheet7);
        // No answers are queued for these three clicks, since the button should ask nothing on
        // these pages.
        f.PDJButton3Click();
        f.PageControl1->setCurrentWidget(f.TabSheet2);
        f.PDJButton3Click();
        f.PageControl1->setCurrentWidget(f.TabSheet5);
        f.PageControl3->setCurrentWidget(f.TabSheet13);
        f.PDJButton3Click();
    });
    EXPECT_TRUE(jobs.empty());
}

QString pdfText(const QString& pdf) {
    QProcess p;
    // The "-" sends the text to standard output, and -layout keeps a printed row on one line. If
    // the tool cannot start, the result is empty and the contains checks fail.
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The three reports as PDF files, as a machine without a printer prints them.
TEST_F(BirdReports, EachReportPrintsToPdf) {
    // A right-to-left override pasted into a colour by another program reverses nothing on the line.
    loft.db.ExecSQL("update birds set color = ? where prefix = 'AB' and ringyear = '23'",
                    {QString::fromUtf8("MEA\u202E BAR")});
    QTemporaryDir out;
    // Without the hook the documents go to real output, here the folder named by the environment
    // variable, so `jobs` is not used.
    ReportOutput::setPrintHook(nullptr);
    qputenv("CORVANE_PRINT_TO", out.path().toLocal8Bit());
    showRegister([&](TEditPigeon& f) {
        printBirdList(f, false);
        dialogs->expectMessage("Print Full Details?", mrNo).expectPrinterSetup(true);
        f.PDJButton3Click();
        select(f, Son1);
        f.PageControl1->setCurrentWidget(f.TabSheet4);
        dialogs->expectPrinterSetup(true);
        f.PDJButton3Click();
    });
    // Cleared before the first ASSERT, which could end the test early and leave the variable set
    // for later tests.
    qunsetenv("CORVANE_PRINT_TO");
    // Sorting the zero-padded names gives print order: bird list, ring list, racing record.
    const QStringList files = QDir(out.path()).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    ASSERT_EQ(files, (QStringList{"0001.pdf", "0002.pdf", "0003.pdf"}));
    const QString list = pdfText(out.filePath(files[0]));
    EXPECT_TRUE(list.contains("Bird List")) << list.toStdString();
    EXPECT_TRUE(list.contains("GB\"24-2022-10")) << list.toStdString();
    EXPECT_TRUE(list.contains("O'Neill")) << list.toStdString();
    const QString rings = pdfText(out.filePath(files[1]));
    EXPECT_TRUE(rings.contains("Ring List")) << rings.toStdString();
    // The stored colour has U+202E between "MEA" and " BAR"; the line must read in normal order
    // without it.
    EXPECT_TRUE(rings.contains("AB-23-1 MEA BAR H")) << rings.toStdString();
    const QString racing = pdfText(out.filePath(files[2]));
    EXPECT_TRUE(racing.contains("Racing Records for:")) << racing.toStdString();
    EXPECT_TRUE(racing.contains("GB\"24-2022-10 BC C")) << racing.toStdString();
    EXPECT_TRUE(racing.contains("Troyes")) << racing.toStdString();
}

} // namespace
