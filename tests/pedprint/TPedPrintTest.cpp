/*
 * Drives the style window from choosing a painting to printing it or saving it as a PDF. A style
 * button fills its layout from the pedigree on show, and Print and Create PDF then send out what
 * the layout holds. Tests queue the expected dialogs first and then press the button that raises
 * them; code that must run while the window is open goes into the expectForm callback. Results are
 * read from the captured print jobs, the documents handed to the shell and the files on disk.
 */
#include "CorvaneError.h"
#include "FivePaintingBlocks.h"
#include "FullDisk.h"
#include "Paths.h"
#include "PdfWords.h"
#include "PedPrintFixture.h"
#include "PedigreeSource.h"
#include "PedigreeStyles.h"
#include "Query.h"
#include "ReportUnits.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Lets a test compare a file before and after an action without keeping its whole content.
QByteArray hashOf(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace

TEST_F(PedPrintTest, EveryShowSelectsPaintingAAndEachPressMarksOneStyle) {
    // Starts from a style other than 11, so the check inside the window proves that showing it
    // makes the choice.
    PedigreeStyle = 4;
    dialogs->expectForm("PedPrint", [&](TForm&) {
        EXPECT_EQ(PedigreeStyle, 11);
        EXPECT_EQ(marked(), QList<int>{11});
        EXPECT_EQ(visiblePreviews(), QStringList{"Image2"});
        EXPECT_EQ(caption(paintA, "QRLabel2"), "BB COCK GB-20-1 WOODS");
        // Code 12 comes twice to show that a second press keeps the mark and does not toggle it
        // off. Code 14 comes last, and the check after Cancel relies on that.
        for (int code : {13, 12, 12, 14}) {
            pp->styleButton(code)->click();
            EXPECT_EQ(PedigreeStyle, code);
            EXPECT_EQ(marked(), QList<int>{code});
            EXPECT_EQ(visiblePreviews(), QStringList{QStringLiteral("Image%1").arg(PedigreeStyles::find(code)->image)});
            EXPECT_FALSE(pp->preview(code)->pixmap().isNull()) << "the layout drawn small";
        }
        // Every style has its layouts and its fill.
        for (int code : {10, 11, 12, 13, 14, 15, 1, 2, 6, 9, 7, 4})
            EXPECT_TRUE(pp->styleButton(code)->isEnabled()) << code;
        pp->PDJButton16->click();
    });
    ped->Button1Click();
    EXPECT_EQ(PedigreeStyle, 14) << "Cancel keeps the last style";
    EXPECT_FALSE(pp->Query1->Active());
    EXPECT_TRUE(capture.jobs.empty());

    // The style was left at 14, yet a new show goes back to 11 and its preview.
    dialogs->expectForm("PedPrint", [&](TForm&) {
        EXPECT_EQ(marked(), QList<int>{11});
        EXPECT_EQ(visiblePreviews(), QStringList{"Image2"});
        pp->PDJButton16->click();
    });
    ped->Button1Click();
    EXPECT_TRUE(shell->documents.isEmpty());
}

TEST_F(PedPrintTest, AStyleFillsOnlyItsOwnLayoutAndBlankFillsAsPrint) {
    // Calls the handler directly; a layout can be filled without the window being open.
    pp->PDJButton11Click();
    const QStringList first = captions(paintA);
    EXPECT_EQ(caption(paintA, "QRLabel19"), "Ann Top Loft One St Town");
    // GB-12-1 has the colour BLUE BAR, but this label carries only its first word, followed by a
    // blank.
    EXPECT_EQ(caption(paintA, "QRLabel124"), "GB-12-1 BLUE ");

    // A different bird is on show when B is filled, so if that fill also touched A, its captions
    // would change.
    showPedigree("GB-20-2");
    pp->PDJButton12Click();
    EXPECT_EQ(captions(paintA), first) << "B after A keeps A's captions";
    EXPECT_EQ(caption(paintB, "QRLabel2"), "MEA HEN GB-20-2 ");
    EXPECT_EQ(caption(paintB, "QRLabel8"), "--");

    // Blank: the paintings print the pedigree all the same.
    showPedigree("GB-20-1");
    dialogs->expectForm("PedPrint", [&](TForm&) { pp->PDJButton16->click(); });
    ped->PDJButton6Click();
    EXPECT_TRUE(ped->BlankPedigree);
    EXPECT_EQ(captions(paintA), first);
}

TEST_F(PedPrintTest, AFailedFillLeavesTheLayoutAndRefusesOutputUntilItFillsAgain) {
    // Fills C with another bird first. The failed fill for GB-20-1 then has earlier captions that
    // it must leave alone.
    showPedigree("GB-20-2");
    pp->PDJButton13Click();
    const QStringList before = captions(paintC);
    int calls = 0;
    // Wraps the real source so that one lookup throws. The lambda keeps its own copy of the
    // source, because the local one is gone once the function returns, while the counter stays in
    // the test and runs on across fills.
    pp->loftOf = [&calls](Query& q) {
        PedigreeSource real = PedigreeSource::of(q);
        PedigreeSource failing = real;
        failing.bird = [real, &calls](const QString& ring) {
            if (++calls == 10)
                throw CorvaneError("disk I/O error");
            return real.bird(ring);
        };
        return failing;
    };
    showPedigree("GB-20-1"); // lookup 10 is generation 5's first
    dialogs->expectMessage("disk I/O error", MsgType::Error, mbOK, mrOk);
    pp->styleButton(13)->click();
    // The style changes before the fill is tried, so it stays at 13 although the layout kept its
    // old captions.
    EXPECT_EQ(PedigreeStyle, 13) << "the mark comes first";
    EXPECT_EQ(captions(paintC), before);
    EXPECT_FALSE(pp->Query1->Active());

    // The counter has passed 10, so a fresh fill would now succeed. Both refusals therefore repeat
    // the error remembered from the failed one.
    dialogs->expectMessage("The pedigree could not be prepared: disk I/O error", MsgType::Error, mbOK, mrOk);
    pp->PDJButton18->click();
    dialogs->expectMessage("The pedigree could not be prepared: disk I/O error", MsgType::Error, mbOK, mrOk);
    pp->PDJButton17->click();
    EXPECT_TRUE(capture.jobs.empty());
    EXPECT_TRUE(shell->documents.isEmpty());

    // A fill that succeeds lifts the refusal.
    pp->loftOf = &PedigreeSource::of;
    pp->styleButton(13)->click();
    EXPECT_EQ(caption(paintC, "QRLabel124"), "GB-12-1 BLUE ");
    dialogs->expectPrinterSetup(true);
    pp->PDJButton18->click();
    EXPECT_EQ(capture.jobs.size(), 1u);
}

TEST_F(PedPrintTest, PrintUsesTheLayoutsOwnPrinterAndStopsAtACancelledSetUp) {
    // The loft file is hashed before and after, since printing must not write to it.
    const QByteArray loftBefore = hashOf(Paths::host(Paths::loftFile("0")));
    dialogs->expectForm("PedPrint", [&](TForm&) {
        pp->styleButton(12)->click();
        // The same window answers both presses: a refused set-up leaves ModalResult at 0, so Print
        // can be pressed again at once.
        dialogs->expectPrinterSetup(false);
        pp->PDJButton18->click();
        EXPECT_TRUE(capture.jobs.empty());
        EXPECT_EQ(pp->ModalResult(), 0) << "nothing printed: the window stays open";
        dialogs->expectPrinterSetup(true);
        pp->PDJButton18->click();
    });
    ped->Button1Click();
    // The cancelled set-up is listed too. The key is the layout's class name, while printLayouts
    // takes the form name without the T.
    EXPECT_EQ(dialogs->printerKeys(), (QStringList{"TPrintPed5GenBNew", "TPrintPed5GenBNew"}));
    // Stops the test here if no job arrived, because the next lines read the first one.
    ASSERT_EQ(capture.jobs.size(), 1u);
    EXPECT_EQ(capture.jobs[0].pageCount(), 1);
    EXPECT_EQ(capture.lastJob().text("QRLabel2")->item.text, "BB COCK GB-20-1 WOODS");
    EXPECT_EQ(hashOf(Paths::host(Paths::loftFile("0"))), loftBefore);

    // Several layouts: one job each; a cancelled set-up stops that layout and the later ones.
    capture.jobs.clear();
    dialogs->expectPrinterSetup(true).expectPrinterSetup(true);
    EXPECT_TRUE(TPedPrint::printLayouts({"PrintPed5GenNew", "PrintPed5GenBNew"}));
    EXPECT_EQ(capture.jobs.size(), 2u);
    // The first layout prints and the second is cancelled, so the count goes from 2 to 3. The
    // answer is still true.
    dialogs->expectPrinterSetup(true).expectPrinterSetup(false);
    EXPECT_TRUE(TPedPrint::printLayouts({"PrintPed5GenNew", "PrintPed5GenBNew"}));
    EXPECT_EQ(capture.jobs.size(), 3u);
}

TEST_F(PedPrintTest, CreatePdfWritesWhatTheSaveDialogAnswers) {
    const QString folder = Paths::host(Paths::installFolder());
    // An ordinary file named afile, so that afile/x can never be created as a path.
    QFile blocker(folder + "afile");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    struct Case {
        const char* what;
        std::optional<QString> answer; // none: Cancel
        QString written;               // empty: nothing written, the window stays open
    };
    // The extension follows three rules here: none gets .pdf, .PDF becomes .pdf, and any other is
    // kept with .pdf added, so x.txt gives x.txt.pdf.
    const std::vector<Case> cases{
        {"the proposal", folder + "GB-20-1", folder + "GB-20-1.pdf"},
        {"another name", folder + "mine", folder + "mine.pdf"},
        {"a .PDF of any case", folder + "x.PDF", folder + "x.pdf"},
        {"another extension", folder + "x.txt", folder + "x.txt.pdf"},
        {"Cancel", std::nullopt, {}},
        {"a missing folder", folder + "nofolder/x", {}},
        {"a path under a file", folder + "afile/x", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shell->documents.clear();
        dialogs->expectForm("PedPrint", [&](TForm&) {
            if (c.answer)
                dialogs->expectSaveFile(*c.answer);
            else
                dialogs->expectSaveFileCancel();
            // Only a path that was answered and cannot be written brings an error message. Cancel
            // is silent.
            if (c.written.isEmpty() && c.answer)
                dialogs->expectMessage("", MsgType::Error, mbOK, mrOk);
            pp->PDJButton17->click();
            EXPECT_EQ(pp->ModalResult() != 0, !c.written.isEmpty()) << "closes only after a PDF";
            // After Cancel or an error the window is still open and has to be closed by hand
            // before the next case.
            if (pp->ModalResult() == 0)
                pp->PDJButton16->click();
        });
        ped->Button1Click();
        EXPECT_TRUE(dialogs->shown().size() > 0);
        if (c.written.isEmpty()) {
            EXPECT_TRUE(shell->documents.isEmpty());
        } else {
            EXPECT_EQ(shell->documents, QStringList{c.written});
            // The size check rules out a file that was created but left empty.
            EXPECT_TRUE(QFileInfo(c.written).size() > 1000);
        }
    }
    // The save dialog proposed the install folder and the ring as it stands.
    bool proposed = false;
    // Looks through the dialogs shown for one whose text ends in the install folder and the ring,
    // with no extension yet.
    for (const auto& p : dialogs->shown())
        proposed |= p.detail.endsWith(folder + "GB-20-1");
    EXPECT_TRUE(proposed);
    EXPECT_FALSE(QFileInfo::exists(folder + "GB-20-1.pdf.pdf"));
}

// With no program set up for PDF the flyer learns where the file went; the window closes as after
// any PDF.
TEST_F(PedPrintTest, NoProgramForThePdfSaysWhereItWasSaved) {
    const QString path = Paths::host(Paths::installFolder()) + "unopened.pdf";
    // The shell now reports that it could not open the document. It still records the request, so
    // the list below holds the path.
    shell->documentsOpen = false;
    dialogs->expectForm("PedPrint", [&](TForm&) {
        dialogs->expectSaveFile(path).expectMessage(
            "The pedigree was saved as " + path + ". No program is set up to open it.", MsgType::Information, mbOK,
            mrOk);
        pp->PDJButton17->click();
        EXPECT_NE(pp->ModalResult(), 0);
    });
    ped->Button1Click();
    EXPECT_EQ(shell->documents, QStringList{path});
    EXPECT_TRUE(QFileInfo(path).size() > 1000);
}

// The proposal is always a file of the install folder, whatever the ring text holds; a path the
// flyer types is written as typed.
TEST_F(PedPrintTest, CreatePdfProposesAFileOfTheInstallFolderForAnyRing) {
    const QString folder = Paths::host(Paths::installFolder());
    // The folder must exist for the typed path sub/../typed at the end to resolve.
    ASSERT_TRUE(QDir().mkpath(folder + "sub"));
    // Each slash, each backslash and each pair of dots turns into one dash. Five times ../ gives
    // ten dashes before escaped, and a ring of just two dots becomes a single dash.
    const struct {
        QString ring;
        QString written; // in the install folder
    } cases[] = {
        {"GB-20-1", "GB-20-1.pdf"},
        {"../../../../../escaped", "----------escaped.pdf"},
        {"a/b", "a-b.pdf"},
        {"A\\B", "A-B.pdf"},
        {"..", "-.pdf"},
        {"GB..24", "GB-24.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ring.toStdString());
        shell->documents.clear();
        dialogs->expectForm("PedPrint", [&](TForm&) {
            // The ring changes while the style window is already open, so the proposal must be
            // taken from the text at the moment of the press.
            ped->Ring->setRingText(c.ring);
            dialogs->expectSaveFileAsProposed();
            pp->PDJButton17->click();
            EXPECT_NE(pp->ModalResult(), 0) << "written and closed";
            if (pp->ModalResult() == 0)
                pp->PDJButton16->click();
        });
        ped->Button1Click();
        EXPECT_EQ(shell->documents, QStringList{folder + c.written});
        EXPECT_GT(QFileInfo(folder + c.written).size(), 1000);
    }
    // This is where the file would land if the dots in the second ring were followed as a path.
    EXPECT_FALSE(QFileInfo::exists(QDir(folder + "../../../../..").absoluteFilePath("escaped.pdf")));

    shell->documents.clear();
    dialogs->expectForm("PedPrint", [&](TForm&) {
        dialogs->expectSaveFile(folder + "sub/../typed");
        pp->PDJButton17->click();
    });
    ped->Button1Click();
    // The shell receives the path as typed, dots included, with only the extension added. The file
    // itself lies directly in the install folder.
    EXPECT_EQ(shell->documents, QStringList{folder + "sub/../typed.pdf"});
    EXPECT_TRUE(QFileInfo::exists(folder + "typed.pdf"));
}

// Create PDF over a good PDF on a disk that fills: the error is shown, the window stays open,
// nothing is opened, the good PDF stays byte for byte.
TEST_F(PedPrintTest, CreatePdfOnAFullDiskKeepsTheEarlierPdfAndOpensNothing) {
    const QString folder = Paths::host(Paths::installFolder());
    pp->PDJButton11Click();
    const QString good = TPedPrint::exportLayouts({"PrintPed5GenNew"}, folder + "GB-20-1");
    const QByteArray before = hashOf(good);
    // The disk runs out at once, after 4096 bytes, or halfway through a document of the earlier
    // one's size, so the failure strikes at different stages of writing.
    for (const std::int64_t left : {std::int64_t(0), std::int64_t(4096), std::int64_t(QFileInfo(good).size() / 2)}) {
        SCOPED_TRACE(left);
        shell->documents.clear();
        dialogs->expectForm("PedPrint", [&](TForm&) {
            dialogs->expectSaveFileAsProposed();
            dialogs->expectMessage("No space left on device", MsgType::Error, mbOK, mrOk);
            // Declared inside the callback so that the limit ends with it and does not reach the
            // checks and the next round.
            FullDisk full(left);
            pp->PDJButton17->click();
            EXPECT_EQ(pp->ModalResult(), 0) << "the window stays open";
            pp->PDJButton16->click();
        });
        ped->Button1Click();
        EXPECT_TRUE(shell->documents.isEmpty());
        EXPECT_EQ(hashOf(good), before);
        // The pattern has a wildcard on both sides and hidden files are listed, so a partly
        // written file left beside the PDF would show up here.
        EXPECT_EQ(QDir(folder).entryList({"*GB-20-1*"}, QDir::Files | QDir::Hidden), QStringList{"GB-20-1.pdf"});
    }
}

TEST_F(PedPrintTest, AFailedPdfKeepsTheEarlierFile) {
    const QString folder = Paths::host(Paths::installFolder());
    pp->PDJButton11Click();
    const QString first = TPedPrint::exportLayouts({"PrintPed5GenNew"}, folder + "keep");
    const QByteArray before = hashOf(first);
    // (Permissions do not stop root, as CI runs: a path under a file fails for everyone.)
    EXPECT_THROW(TPedPrint::exportLayouts({"PrintPed5GenNew"}, folder + "keep.pdf/x"), CorvaneError);
    EXPECT_EQ(hashOf(first), before);

    // Two layouts make one document of two pages.
    const QString two = TPedPrint::exportLayouts({"PrintPed5GenNew", "PrintPed5GenDNew"}, folder + "two");
    const auto words = PdfWords::read(two);
    // Pages count from 0. The word stands once on each, so neither layout is missing or printed
    // twice.
    EXPECT_EQ(PdfWords::count(words, "Skyvane", 0), 1);
    EXPECT_EQ(PdfWords::count(words, "Skyvane", 1), 1);
}

TEST_F(PedPrintTest, ThePdfPlacesHeaderAndBlocksWhereTheLayoutSays) {
    pp->PDJButton11Click();
    const QString pdf = TPedPrint::exportLayouts({"PrintPed5GenNew"}, Paths::host(Paths::installFolder()) + "words");
    const auto words = PdfWords::read(pdf);
    const PdfWord* ann = PdfWords::find(words, "Ann");
    const PdfWord* town = PdfWords::find(words, "Town");
    ASSERT_TRUE(ann && town) << PdfWords::raw(pdf).toStdString();
    // Ann and Town are the first and last words of the header line, so the midpoint of their outer
    // edges is the line's centre.
    EXPECT_NEAR((ann->xMinMm + town->xMaxMm) / 2, 103.40, 0.5) << "the header stays centred";
    const PdfWord* fifth = PdfWords::find(words, "GB-12-1");
    ASSERT_TRUE(fifth);
    // The block lies 536 design pixels into the band, and the band starts 10 mm from the page
    // edge.
    EXPECT_NEAR(fifth->xMinMm, 10 + ReportUnits::toMm(536), 0.5);
    // The line stands where the page model puts it (generation 5's first block, 144 px down the band).
    const auto* line = ReportRecorder::record(paintA->report()).text("QRLabel124");
    ASSERT_TRUE(line);
    EXPECT_NEAR(ReportUnits::toMm(line->item.rect.top()), 10 + ReportUnits::toMm(144), 0.01);
    EXPECT_NEAR(fifth->yMinMm, ReportUnits::toMm(line->item.rect.top()), 0.5);
    // The other birds carry colour codes or other words, so only the block of GB-12-1 can supply
    // this one.
    EXPECT_EQ(PdfWords::count(words, "BLUE"), 1);
}

TEST_F(PedPrintTest, TheStyleWindowAsPlaced) {
    EXPECT_EQ(pp->Caption(), "Pedigree Style");
    for (const PedigreeStyleRow& row : PedigreeStyles::rows()) {
        TPDJButton* b = pp->styleButton(row.code);
        EXPECT_EQ(b->text(), row.caption);
        EXPECT_EQ(b->objectName(), QStringLiteral("PDJButton%1").arg(row.code));
    }
    // Tab order: the style buttons 7, 4, 15, 9, 6, 2, 1, 10, 11, 12, 13, 14, then Print, Create PDF, Cancel.
    QStringList order;
    QWidget* w = pp->styleButton(7);
    // The focus chain is a ring. With fewer than 15 push buttons the walk would come round to the
    // first again and the comparison would fail, not hang.
    while (order.size() < 15) {
        if (qobject_cast<QPushButton*>(w))
            order << w->objectName();
        w = w->nextInFocusChain();
    }
    EXPECT_EQ(order, (QStringList{"PDJButton7", "PDJButton4", "PDJButton15", "PDJButton9", "PDJButton6",
                                  "PDJButton2", "PDJButton1", "PDJButton10", "PDJButton11", "PDJButton12",
                                  "PDJButton13", "PDJButton14", "PDJButton18", "PDJButton17", "PDJButton16"}));
}
