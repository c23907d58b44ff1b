/*
 * Takes the chart, painting, certificate and sippets layouts through the print window, from the
 * click on a style button to the finished page. A test sets up the pedigree, the blank flag, the
 * picture path or the loft source first and then clicks, because the click is what fills a layout.
 * Results are read at three depths: the texts held by the controls, the items recorded in drawing
 * order with their rectangles, and the words of an exported PDF. The base fixture's window, loft,
 * dialogs and lookup counter are shared by all these steps.
 */
#include "ClassicPedigreeFixture.h"
#include "CorvaneError.h"
#include "FourGenerationBlocks.h"
#include "Paths.h"
#include "PdfWords.h"
#include "Regional.h"
#include "ReportImage.h"
#include "ReportMemo.h"
#include "ReportRecorder.h"
#include "ReportTextMetrics.h"
#include "ReportUnits.h"

#include <QDir>

using ReportUnits::mm;
using ReportUnits::toMm;

namespace {

// The classic family (NL-24-1 and its ancestors) with the four-generation layouts made as the start-up
// makes them.
class FourGenerationTest : public ClassicPedigreeTest {
protected:
    // The names given here are the ones exportLayouts takes in the PDF test. The fixture keeps
    // plain pointers to the forms and does not delete them.
    FourGenerationTest() {
        chart = app().CreateForm<TPrintPedigree>("PrintPedigree");
        painting = app().CreateForm<TprintPed4GenNew>("printPed4GenNew");
        certificate = app().CreateForm<TprintPed4GenBNew>("printPed4GenBNew");
        sippets = app().CreateForm<TPrintPedSippetsA>("PrintPedSippetsA");
    }

    // A control that is not a label is taken to be a memo. Its lines are joined with a bar, so the
    // expected "NL-24-3 BB HEN|" means two lines, the second one empty.
    static QString text(PedigreeLayout* l, const QString& control) {
        if (auto* label = dynamic_cast<ReportLabel*>(l->report().find(control)))
            return label->caption;
        return l->report().control<ReportMemo>(control).lines.join('|');
    }
    // Every caption and memo of a layout, in control order.
    static QStringList everything(PedigreeLayout* l) {
        QStringList out;
        for (const auto& band : l->report().bands())
            for (const auto& c : band->controls())
                if (auto* label = dynamic_cast<const ReportLabel*>(c.get()))
                    out << label->caption;
                else if (auto* memo = dynamic_cast<const ReportMemo*>(c.get()))
                    out << memo->lines.join('|');
        // Page controls are held apart from the bands, so the loop over the bands does not reach
        // their labels.
        for (const auto& c : l->report().pageControls().controls())
            if (auto* label = dynamic_cast<const ReportLabel*>(c.get()))
                out << label->caption;
        return out;
    }
    void setBlank(bool blank) { ped->BlankPedigree = blank; }

public:
    // These are public because each TEST_F body belongs to a derived class, and C++ does not let a
    // derived class form &FourGenerationTest::chart for a protected member. The table of the first
    // test needs such pointers to members.
    PedigreeLayout *chart = nullptr, *painting = nullptr, *certificate = nullptr, *sippets = nullptr;
};

TEST_F(FourGenerationTest, EachStyleWritesItsCellsByTheRulesOfItsForm) {
    struct Row {
        int style;
        PedigreeLayout* FourGenerationTest::*layout;
        const char* control;
        QString text;
    };
    const QString header = "Ann Top Loft One St Town";
    // The same generation is worded differently by style: a grandparent reads "NL-24-4 BB COCK" on
    // the chart and "NL-24-4 BB" on the certificate, which leaves the sex out. The chart spells
    // the sex for parents and grandparents and keeps the letter for generation 4. The ring with a
    // double quote in it must still find its row, or its name and note would be missing.
    const std::vector<Row> rows{
        {1, &FourGenerationTest::chart, "QRLabel19", header},
        {1, &FourGenerationTest::chart, "QRLabel17", "BB COCK NL-24-1 WOODS"},
        {1, &FourGenerationTest::chart, "QRRichText15", "NL-24-1|N1|root note"},
        {1, &FourGenerationTest::chart, "QRRichText14", "NL-24-2 BB COCK|SIRE Bred By: Smit|sire note"},
        {1, &FourGenerationTest::chart, "QRRichText13", "NL-24-3 BB HEN|"},
        {1, &FourGenerationTest::chart, "QRRichText9", "NL-24-4 BB COCK|Bred By: Jones|note 4"},
        {1, &FourGenerationTest::chart, "QRRichText8", "NL-24-8 BB C|N8|Bred By: Brown|note 8"},
        {1, &FourGenerationTest::chart, "QRRichText6", "NL\"24-24-10 BB C|O'Neill|note 10"},
        {10, &FourGenerationTest::painting, "QRLabel42", "NL-24-1"},
        {10, &FourGenerationTest::painting, "QRLabel21", "BB COCK"},
        {10, &FourGenerationTest::painting, "QRLabel43", "WOODS"},
        {10, &FourGenerationTest::painting, "QRLabel1", "N1"},
        {10, &FourGenerationTest::painting, "QRLabel2", "root note"},
        {10, &FourGenerationTest::painting, "QRLabel3", ""},
        {10, &FourGenerationTest::painting, "QRLabel17", "NL-24-2 BB COCK"},
        {10, &FourGenerationTest::painting, "QRLabel18", "SIRE Bred By: Smit"},
        {10, &FourGenerationTest::painting, "QRLabel76", "NL-24-8 BB C"},
        {10, &FourGenerationTest::painting, "QRLabel78", "Bred By: Brown"},
        {15, &FourGenerationTest::certificate, "QRLabel19", header},
        {15, &FourGenerationTest::certificate, "QRLabel42", "N1"},
        {15, &FourGenerationTest::certificate, "QRLabel43", "NL-24-1 BB COCK"},
        {15, &FourGenerationTest::certificate, "QRLabel21", "WOODS"},
        {15, &FourGenerationTest::certificate, "QRMemo1", "root note"},
        {15, &FourGenerationTest::certificate, "QRMemo14", "NL-24-2 BB COCK|SIRE Bred By: Smit|sire note"},
        {15, &FourGenerationTest::certificate, "QRmemo2", "NL-24-4 BB|Bred By: Jones|note 4"},
        {15, &FourGenerationTest::certificate, "QRMemo3", "NL-24-5 |N5|note 5"},
        {7, &FourGenerationTest::sippets, "QRLabel18", "Top Loft"},
        {7, &FourGenerationTest::sippets, "QRLabel19", "Ann"},
        {7, &FourGenerationTest::sippets, "QRLabel14", "One St Town"},
        {7, &FourGenerationTest::sippets, "QRLabel17", "NL-24-1"},
        {7, &FourGenerationTest::sippets, "QRLabel22", "BB "},
        {7, &FourGenerationTest::sippets, "QRLabel23", "COCK"},
        {7, &FourGenerationTest::sippets, "QRRichText15", "N1|root note"},
        {7, &FourGenerationTest::sippets, "QRRichText10", "NL-24-5 HEN|N5|note 5"},
    };
    for (const Row& r : rows) {
        pp->styleButton(r.style)->click();
        EXPECT_EQ(text(this->*r.layout, r.control), r.text) << "style " << r.style << " " << r.control;
    }
}

TEST_F(FourGenerationTest, ASecondPedigreeLeavesNothingOfTheFirstAndBlankAsEachStyleSays) {
    // NL-24-1 is already shown when the test starts, so this pass puts its rings, names and notes
    // into all four layouts. Without it the search for leftovers below would have nothing to find.
    for (int style : {1, 10, 15, 7})
        pp->styleButton(style)->click();
    showPedigree("GB-20-2"); // a hen with no ancestors
    for (int style : {1, 10, 15, 7})
        pp->styleButton(style)->click();
    for (PedigreeLayout* l : {chart, painting, certificate, sippets})
        for (const QString& t : everything(l))
            EXPECT_FALSE(t.contains("NL-24") || t.contains("N1") || t.contains("note")) << l->objectName().toStdString();

    showPedigree("NL-24-1");
    setBlank(true);
    // From here the fills get their birds through countedLoft, so lookups tells whether a fill
    // asked for one. The loft header is still expected on a blank chart.
    pp->loftOf = [this](Query&) { return countedLoft(); };
    pp->styleButton(1)->click();
    pp->styleButton(7)->click();
    EXPECT_EQ(lookups, 0) << "blank charts look nothing up";
    EXPECT_EQ(text(chart, "QRLabel19"), "Ann Top Loft One St Town");
    EXPECT_EQ(text(chart, "QRLabel17"), "");
    EXPECT_EQ(text(chart, "QRRichText15"), "");
    EXPECT_EQ(text(sippets, "QRLabel18"), "Top Loft");
    for (const char* c : {"QRLabel21", "QRLabel17", "QRLabel22", "QRLabel23", "QRRichText15", "QRRichText14"})
        EXPECT_EQ(text(sippets, c), "") << c;
    // The painting and the certificate print the whole pedigree all the same.
    pp->styleButton(10)->click();
    pp->styleButton(15)->click();
    EXPECT_EQ(text(painting, "QRLabel42"), "NL-24-1");
    EXPECT_EQ(text(certificate, "QRLabel42"), "N1");
    // Styles 10 and 15 do look birds up through the same source, which shows that the counter
    // works and that the zero after the blank charts means something.
    EXPECT_GT(lookups, 0);
}

TEST_F(FourGenerationTest, ALookupFailingHalfWayChangesNothingAndOutputsNothing) {
    for (int style : {1, 10, 15, 7}) {
        SCOPED_TRACE(style);
        showPedigree("GB-20-1");
        // The previous round left the failing source in place, so the working one is put back
        // before GB-20-1 is filled as the state to be preserved.
        pp->loftOf = [](Query& q) { return PedigreeSource::of(q); };
        pp->styleButton(style)->click();
        PedigreeLayout* l = style == 1 ? chart : style == 10 ? painting : style == 15 ? certificate : sippets;
        const QStringList before = everything(l);
        // The counter belongs to the fixture and carries on from style to style, so it starts at
        // zero before the source with the limit of 5 is installed.
        lookups = 0;
        pp->loftOf = [this](Query&) { return countedLoft(5); };
        showPedigree("NL-24-1");
        dialogs->expectMessage("disk I/O error", MsgType::Error, mbOK, mrOk);
        pp->styleButton(style)->click();
        // Equality with the earlier texts requires that no control is written until all lookups
        // have succeeded. A fill writing as it goes would leave parts of NL-24-1 among the texts
        // of GB-20-1.
        EXPECT_EQ(everything(l), before);
        // Output meets the same error, but reports it with a sentence in front, unlike the bare
        // message of the style button. The empty job list shows that the old content is not
        // printed instead.
        dialogs->expectMessage("The pedigree could not be prepared: disk I/O error", MsgType::Error, mbOK, mrOk);
        pp->PDJButton18->click();
        EXPECT_TRUE(capture.jobs.empty());
    }
}

TEST_F(FourGenerationTest, TheChartsPictureOnlyFromAReadableFileAndTheIconUntilAPedigreeFills) {
    const QString photo = loft.addPicture("c:\\pics\\bird.png", 50, 40);
    const QString broken = loft.addFile("c:\\pics\\broken.jpg", "not a picture");
    QDir().mkpath(Paths::host("c:\\pics\\folder.jpg"));
    // Both helpers ask the report again at each call, so they give the state after the latest
    // fill.
    auto picture = [&] { return chart->report().control<ReportImage>("QRImage2").picture; };
    auto iconShown = [&] { return chart->report().find("QRImage1")->enabled; };

    // This has to come before any normal fill: the first one switches the icon off, and the last
    // check shows that a later blank chart does not bring it back.
    setBlank(true);
    pp->PDJButton1Click();
    EXPECT_TRUE(iconShown()) << "a blank chart before any other keeps the stored icon";
    setBlank(false);
    ped->PicturePath = {photo};
    pp->PDJButton1Click();
    EXPECT_FALSE(iconShown());
    EXPECT_EQ(picture().size(), QSize(50, 40));
    // A missing file, a bare drive root and a folder with a picture's extension all give an empty
    // picture without a message. Only the existing file that cannot be decoded brings up a dialog,
    // and the chart's texts are filled even then.
    for (const QString& none : {QString("c:\\pics\\missing.png"), QString("c:\\"), QString("c:\\pics\\folder.jpg")}) {
        ped->PicturePath = {none};
        pp->PDJButton1Click();
        EXPECT_TRUE(picture().isNull()) << none.toStdString();
    }
    ped->PicturePath = {broken};
    dialogs->expectMessage("broken.jpg", MsgType::Error, mbOK, mrOk);
    pp->PDJButton1Click();
    EXPECT_TRUE(picture().isNull());
    EXPECT_EQ(text(chart, "QRLabel17"), "BB COCK NL-24-1 WOODS") << "the fill completes";
    // The photograph is loaded again so that the blank fill has a picture to remove; after the
    // broken file there was none.
    ped->PicturePath = {photo};
    pp->PDJButton1Click();
    setBlank(true);
    pp->PDJButton1Click();
    EXPECT_TRUE(picture().isNull()) << "a blank chart shows no other bird's photograph";
    EXPECT_FALSE(iconShown());
}

TEST_F(FourGenerationTest, ThePaintingsBlocksTakeTheirHoldersLines) {
    const QString note = QString("pigeon ").repeated(12); // wider than the 238 px of a holder at 9 pt
    loft.db.ExecSQL("update BIRDS set notesped = ? where prefix = 'NL' and number = '4'", {note});
    loft.db.ExecSQL("update BIRDS set breeder = 'Brown', notesped = ? where prefix = 'NL' and number = '9'",
                    {QString("one\r\ntwo")});
    QStringList birdNotes;
    for (int n = 1; n <= 18; ++n)
        birdNotes << QStringLiteral("line %1").arg(n);
    // The empty name gives its line away, so note line n lands in QRLabel n. With a name it would
    // stand one label lower, as "root note" in QRLabel2 does in the first test.
    loft.db.ExecSQL("update BIRDS set birdname = '', notesped = ? where prefix = 'NL' and number = '1'",
                    {birdNotes.join("\r\n")});
    showPedigree("NL-24-1");
    pp->PDJButton10Click();
    // Sire's sire: its note goes on over the next labels, broken between words.
    const QString first = text(painting, "QRLabel46"), second = text(painting, "QRLabel47");
    // The blank added to the first line proves that the break fell after a whole word; a cut
    // inside "pigeon" would not match the start of the note.
    EXPECT_TRUE(note.startsWith(first + ' ') && !second.isEmpty()) << first.toStdString();
    EXPECT_LE(ReportTextMetrics::width(ReportFont::arial(9), first), 238);
    // Generation-4 cell 2 (page labels 80 to 83): ring, name, breeder, first notes line; "two" dropped,
    // which the kept line's mark tells.
    EXPECT_EQ(text(painting, "QRLabel83"), "one\u2026");
    // The bird's 16 lines keep the 16 px pitch down to line 16, the last of them marked for the two
    // dropped.
    const ReportRecorder rec = ReportRecorder::record(painting->report());
    for (int n : {12, 13, 16}) {
        const auto* e = rec.text(QStringLiteral("QRLabel%1").arg(n));
        ASSERT_TRUE(e) << n;
        EXPECT_EQ(e->item.text,
                  QStringLiteral("line %1").arg(n) + (n == 16 ? QStringLiteral("\u2026") : QString()));
        EXPECT_NEAR(e->item.rect.top(), mm(10) + 264 + 16 * (n - 1), 0.01) << n;
    }
}

TEST_F(FourGenerationTest, ThePagesFootPageControlsAndSippetsCaptionsStandWhereTheLayoutsPutThem) {
    // One-digit values show the padding: the day and month get a leading zero, while 13 o'clock
    // becomes "1" without one.
    Clock::setNow(QDateTime(QDate(2025, 3, 7), QTime(13, 5, 9)));
    pp->PDJButton1Click();
    const ReportRecorder rec = ReportRecorder::record(chart->report());
    Clock::setNow(QDateTime());
    const auto* date = rec.text("QRSysData1");
    const auto* time = rec.text("QRSysData2");
    ASSERT_TRUE(date && time);
    EXPECT_EQ(date->item.text, "07/03/2025");
    EXPECT_EQ(time->item.text, "1:05:09 PM");
    EXPECT_NEAR(toMm(date->item.rect.left()), 232.3, 0.06);
    EXPECT_NEAR(toMm(time->item.rect.left()), 257.7, 0.06);
    EXPECT_NEAR(toMm(date->item.rect.top()), 195.8, 0.06);
    // The chart's left edge on the page is drawn after everything of the bands.
    int lastBand = 0, shape28 = 0;
    // Entries are recorded in drawing order, so comparing indexes tells which control is painted
    // over which. lastBand ends up as the highest index among the matching controls.
    for (size_t i = 0; i < rec.entries().size(); ++i) {
        const QString& c = rec.entries()[i].item.control;
        if (c == "QRShape28")
            shape28 = int(i);
        else if (c.startsWith("QRSysData") || c.startsWith("QRRichText"))
            lastBand = int(i);
    }
    EXPECT_GT(shape28, lastBand);

    pp->PDJButton10Click();
    const ReportRecorder paint = ReportRecorder::record(painting->report());
    // INT_MAX stands for "not drawn yet" and lets only the first QRLabel80 be kept. It would also
    // satisfy the comparison if the label were never drawn, which the assertion on page then
    // catches.
    int lastInBand = 0, firstOnPage = INT_MAX;
    for (size_t i = 0; i < paint.entries().size(); ++i) {
        const QString& c = paint.entries()[i].item.control;
        if (c == "QRLabel79")
            lastInBand = int(i);
        if (c == "QRLabel80" && firstOnPage == INT_MAX)
            firstOnPage = int(i);
    }
    EXPECT_GT(firstOnPage, lastInBand) << "the six page blocks print after the band";
    const auto* page = paint.text("QRLabel80");
    ASSERT_TRUE(page);
    // The 880 px count from the paper's edge. Items of a band have the 10 mm margin added, as in
    // the line positions of the painting test above.
    EXPECT_NEAR(page->item.rect.left(), 880, 0.01) << "page coordinates";

    pp->PDJButton7Click();
    const ReportRecorder sip = ReportRecorder::record(sippets->report());
    // The numbers are the left edges of the boxes in mm from the margin, so 10 is added to compare
    // them with page positions: QRLabel6 must end before 209.0 mm.
    const std::pair<const char*, double> captions[] = {{"QRLabel16", 29.6}, {"QRLabel5", 29.6}, {"QRLabel4", 29.6},
                                                       {"QRLabel3", 29.6},  {"QRLabel2", 29.6}, {"QRLabel10", 95.2},
                                                       {"QRLabel11", 95.2}, {"QRLabel6", 199.0}, {"QRLabel7", 199.0}};
    for (const auto& [label, boxLeft] : captions) {
        const auto* e = sip.text(label);
        ASSERT_TRUE(e) << label;
        EXPECT_LT(toMm(e->item.rect.right()), 10 + boxLeft) << label << " ends left of its box";
    }
}

TEST_F(FourGenerationTest, EachLayoutPrintsToPdfWhereItsTableSays) {
    const QString folder = Paths::host(Paths::installFolder());
    struct Case {
        int style;
        QString layout, word;
        double xMm, yMm; // the word's left (or centre, when centred) and top on the page
        bool centred = false;
    };
    // Chart and painting positions are converted from pixels, those of the certificate and sippets
    // are given in mm. A centred word is compared by its middle: 10 + 128.3 + 16.7 / 2 = 146.65 mm
    // for N1. NL-24-9 has no margin added because it is a page control.
    const std::vector<Case> cases{
        {1, "PrintPedigree", "PEDIGREE", 10 + toMm(18), 10 + toMm(9)},
        {1, "PrintPedigree", "NL-24-8", 10 + toMm(855), 10 + toMm(62)},
        {10, "printPed4GenNew", "NL-24-4", 10 + toMm(568), 10 + toMm(40)},
        {10, "printPed4GenNew", "NL-24-9", toMm(880), toMm(144)},
        {15, "printPed4GenBNew", "N1", 10 + 128.3 + 16.7 / 2, 10 + 42.3, true},
        {15, "printPed4GenBNew", "NL-24-2", 10 + 38.1, 10 + 91.0},
        {7, "PrintPedSippetsA", "Pigeon", 10 + 7.7, 10 + 74.3},
        {7, "PrintPedSippetsA", "NL-24-1", 10 + 31.8, 10 + 88.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.layout + " " + c.word).toStdString());
        pp->styleButton(c.style)->click();
        const QString pdf = TPedPrint::exportLayouts({c.layout}, folder + c.layout);
        const auto words = PdfWords::read(pdf);
        const PdfWord* w = PdfWords::find(words, c.word, 0);
        ASSERT_TRUE(w) << PdfWords::raw(pdf).toStdString();
        EXPECT_NEAR(c.centred ? w->xMidMm() : w->xMinMm, c.xMm, 0.5);
        EXPECT_NEAR(w->yMinMm, c.yMm, 0.8);
    }
    // These files were left by the loop above, so the sippets and certificate cases have to run
    // first.
    const auto sip = PdfWords::read(folder + "PrintPedSippetsA.pdf");
    EXPECT_EQ(PdfWords::count(sip, "Grand"), 4);
    EXPECT_TRUE(PdfWords::find(sip, "red"));
    const auto cert = PdfWords::read(folder + "printPed4GenBNew.pdf");
    EXPECT_EQ(PdfWords::count(cert, "Skyvane"), 1);
    // The header keeps its centre at 145.7 mm on the page whatever the flyer's details.
    const PdfWord* ann = PdfWords::find(cert, "Ann");
    const PdfWord* town = PdfWords::find(cert, "Town");
    ASSERT_TRUE(ann && town);
    // The two words are the first and last of the header, so the middle between the left of one
    // and the right of the other is the centre of the whole line.
    EXPECT_NEAR((ann->xMinMm + town->xMaxMm) / 2, 145.75, 0.5);
}

} // namespace
