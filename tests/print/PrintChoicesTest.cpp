// What the flyer chooses in the real set-up dialog is what the print system gets; a page is never cut
// by the printer's margins; a printer gone or chosen as the user's own default.
#include "Dialogs.h"
#include "QtDialogs.h"
#include "RealPrinters.h"
#include "TbirdrptRing.h"
#include "ReportUnits.h"
#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <optional>

namespace {

void clickOk(QDialog& d) {
    auto* box = d.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(box);
    box->button(QDialogButtonBox::Ok)->click();
}

// Answers the next real set-up dialog as a flyer does: onDialog, when given, acts on the dialog; with
// onPage the Properties page is opened, onPage looks at it and changes it, and the page is confirmed
// (or cancelled with pageOk false); then the dialog is confirmed.
void answerSetUp(std::function<void(QDialog& page)> onPage = {},
                 std::function<void(QDialog& dialog)> onDialog = {}, bool pageOk = true) {
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no set-up dialog";
            return;
        }
        if (onDialog)
            onDialog(*dialog);
        if (onPage) {
            QTimer::singleShot(0, [=] {
                auto* page = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!page || page == dialog) {
                    ADD_FAILURE() << "the Properties page did not open";
                    return;
                }
                onPage(*page);
                if (pageOk)
                    clickOk(*page);
                else
                    page->reject();
            });
            dialog->findChild<QPushButton*>("properties")->click();
        }
        clickOk(*dialog);
    });
}

// The framed report's dialog opens on this queue.
void framedOn(const char* queue) {
    PrinterChoice onQueue;
    onQueue.printer = queue;
    PrinterSettings::setChoice("Framed", onQueue);
}

QComboBox& combo(QDialog& d, const char* name) {
    auto* c = d.findChild<QComboBox*>(name);
    if (!c)
        throw std::runtime_error(std::string("no list ") + name);
    return *c;
}

// The driver's list of trays on the Properties page.
QComboBox& trays(QDialog& page) {
    for (QComboBox* c : page.findChildren<QComboBox*>())
        if (c->findText("Lower Tray") >= 0)
            return *c;
    throw std::runtime_error("no list of trays");
}

// The paper the Properties page shows.
QPageSize::PageSizeId paperShown(QDialog& page) {
    return combo(page, "pageSizeCombo").currentData().value<QPageSize>().id();
}

void choosePaper(QDialog& page, QPageSize::PageSizeId id) {
    QComboBox& sizes = combo(page, "pageSizeCombo");
    for (int i = 0; i < sizes.count(); ++i)
        if (sizes.itemData(i).isValid() && sizes.itemData(i).value<QPageSize>().id() == id)
            return sizes.setCurrentIndex(i);
    ADD_FAILURE() << "the page offers no " << QPageSize(id).name().toStdString();
}

// One page of the paper given with a word in each corner, within a frame inset mm from its edges.
std::unique_ptr<Report> framed(QSizeF paperMm, bool landscape, double inset) {
    auto r = std::make_unique<Report>();
    r->title = "Framed";
    r->paperMm = paperMm;
    r->landscape = landscape;
    const double m = ReportUnits::mm(inset);
    r->margins = QMarginsF(m, m, m, m);
    const QSizeF page = landscape ? paperMm.transposed() : paperMm;
    const double height = ReportUnits::mm(page.height()) - 2 * m - 1;
    auto& band = r->addBand(ReportBandType::Title, height, "band");
    band.frame = ReportFrame::all(clBlack, 2);
    band.addLabel("alpha", 6, 6, "Alpha");
    auto& omega = band.addLabel("omega", ReportUnits::mm(page.width()) - 2 * m - 60, height - 26, "Omega");
    omega.caption = "Omega";
    return r;
}

// The real set-up dialog for the tests of this file; the scripted one again afterwards.
class RealDialog {
public:
    RealDialog() : m_old(Dialogs::install(std::make_shared<QtDialogs>())) {}
    ~RealDialog() { Dialogs::install(m_old); }

private:
    std::shared_ptr<Dialogs> m_old;
};

// A form's paper, the paper the driver uses unless told, and the paper chosen on the Properties page
// (none: the page is not opened): the paper the job asks for, which is also the one the page shows.
TEST_F(RealPrinters, ThePaperChosenIsThePaperPrinted) {
    struct Row {
        const char* queue;
        QPageSize::PageSizeId form;
        bool landscape;
        std::optional<QPageSize::PageSizeId> chosen;
        const char* media;
    };
    const Row rows[] = {
        {"Letter", QPageSize::A4, false, std::nullopt, "A4"},
        {"Letter", QPageSize::A4, false, QPageSize::Letter, "Letter"},
        {"Letter", QPageSize::Letter, false, QPageSize::A4, "A4"},
        {"Letter", QPageSize::A4, true, QPageSize::A5, "A5"},
        {"Plain", QPageSize::A4, false, QPageSize::Letter, "Letter"},
    };
    const RealDialog real;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.queue) + " choosing " + row.media);
        PrinterSettings::reset();
        const auto report = framed(QPageSize(row.form).size(QPageSize::Millimeter), row.landscape, 20);
        framedOn(row.queue);
        std::optional<QPageSize::PageSizeId> shown;
        std::optional<bool> shownLandscape;
        std::function<void(QDialog&)> onPage;
        if (row.chosen)
            onPage = [&](QDialog& page) {
                shown = paperShown(page);
                shownLandscape = page.findChild<QRadioButton*>("landscape")->isChecked();
                if (const QString grab = qEnvironmentVariable("CORVANE_GRAB_DIR"); !grab.isEmpty())
                    page.grab().save(
                        QStringLiteral("%1/print-setup-%2-%3.png").arg(grab, row.queue, row.media));
                choosePaper(page, *row.chosen);
            };
        answerSetUp(onPage);
        ASSERT_TRUE(ReportOutput::print(*report));
        auto jobs = cups->jobs(row.queue);
        ASSERT_FALSE(jobs.empty());
        EXPECT_EQ(jobs.back().media, row.media);
        EXPECT_EQ(jobs.back().orientation, row.landscape ? 4 : 3);
        if (row.chosen) {
            EXPECT_EQ(shown, row.form) << "the page shows the form's paper first";
            EXPECT_EQ(shownLandscape, row.landscape);
        }
        // The next dialog of the report shows the paper kept, and prints on it.
        answerSetUp([&](QDialog& page) { shown = paperShown(page); });
        ASSERT_TRUE(ReportOutput::print(*report));
        jobs = cups->jobs(row.queue);
        EXPECT_EQ(shown, row.chosen.value_or(row.form));
        EXPECT_EQ(jobs.back().media, row.media);
    }
}

// A paper the driver does not list shows as its measures on the Properties page and prints as it is.
TEST_F(RealPrinters, AFormOfItsOwnPaperKeepsItThroughTheProperties) {
    const RealDialog real;
    const auto report = framed(QSizeF(180, 120), false, 10);
    framedOn("Plain");
    QSizeF shown;
    answerSetUp([&](QDialog& page) {
        EXPECT_FALSE(combo(page, "pageSizeCombo").currentData().isValid()) << "the custom size";
        combo(page, "unitCombo").setCurrentIndex(0);
        shown = QSizeF(page.findChild<QDoubleSpinBox*>("pageWidth")->value(),
                       page.findChild<QDoubleSpinBox*>("pageHeight")->value());
    });
    ASSERT_TRUE(ReportOutput::print(*report));
    EXPECT_EQ(shown, QSizeF(180, 120));
    const auto job = cups->jobs("Plain").back();
    EXPECT_EQ(job.media, "Custom.180.0x120.0mm");
    EXPECT_EQ(PrinterSettings::choice("Framed").paperMm, QSizeF(180, 120));
    EXPECT_NEAR(pageSizeMm(job.document).width(), 180, 0.5);
}

// Pages per sheet, two sides, last page first, the driver's tray and a page set, each as the print
// system names it; kept for the report's next dialog, which shows them again; a cancelled Properties
// page changes nothing.
TEST_F(RealPrinters, EveryChoiceOfTheDialogReachesTheJob) {
    const RealDialog real;
    const auto report = framed(QSizeF(210, 297), false, 20);
    framedOn("Plain");
    answerSetUp(
        [](QDialog& page) {
            combo(page, "pagesPerSheetCombo").setCurrentIndex(1); // 2 (2x1)
            trays(page).setCurrentIndex(trays(page).findText("Lower Tray"));
        },
        [](QDialog& dialog) {
            dialog.findChild<QRadioButton*>("duplexLong")->click();
            dialog.findChild<QAbstractButton*>("reverse")->click();
            if (const QString grab = qEnvironmentVariable("CORVANE_GRAB_DIR"); !grab.isEmpty()) {
                for (QPushButton* b : dialog.findChildren<QPushButton*>())
                    if (b->text().contains("Options"))
                        b->click();
                dialog.grab().save(grab + "/print-setup-dialog.png");
            }
        });
    ASSERT_TRUE(ReportOutput::print(*report));
    auto job = cups->jobs("Plain").back();
    EXPECT_EQ(job.attributes["number-up"], "2");
    EXPECT_EQ(job.attributes["sides"], "two-sided-long-edge");
    EXPECT_EQ(job.attributes["outputorder"], "reverse");
    EXPECT_EQ(job.attributes["InputSlot"], "Lower");
    EXPECT_EQ(job.media, "A4");

    // Kept: the page shows them; its Cancel keeps them; the job carries them again.
    QString shownSheets, shownTray;
    answerSetUp(
        [&](QDialog& page) {
            shownSheets = combo(page, "pagesPerSheetCombo").currentText();
            shownTray = trays(page).currentText();
            combo(page, "pagesPerSheetCombo").setCurrentIndex(2);
        },
        {}, false);
    ASSERT_TRUE(ReportOutput::print(*report));
    EXPECT_EQ(shownSheets, "2 (2x1)");
    EXPECT_EQ(shownTray, "Lower Tray");
    job = cups->jobs("Plain").back();
    EXPECT_EQ(job.attributes["number-up"], "2");
    EXPECT_EQ(job.attributes["sides"], "two-sided-long-edge");
    EXPECT_EQ(job.attributes["outputorder"], "reverse");
    EXPECT_EQ(job.attributes["InputSlot"], "Lower");

    // One sheet per page again and only the even pages.
    answerSetUp([](QDialog& page) { combo(page, "pagesPerSheetCombo").setCurrentIndex(0); },
                [](QDialog& dialog) { combo(dialog, "pageSetCombo").setCurrentIndex(2); });
    ASSERT_TRUE(ReportOutput::print(*report));
    job = cups->jobs("Plain").back();
    EXPECT_EQ(job.attributes.count("number-up") ? job.attributes["number-up"] : "1", "1");
    EXPECT_EQ(job.attributes["page-set"], "even");
}

// On a driver with margins a page whose ink would fall in them is scaled down just enough and centred
// in the printable area; one that fits that area but crosses an edge moves just enough; a page within
// it, or any page on a driver without margins, prints as it is.
TEST_F(RealPrinters, APageIsScaledOnlyWhereTheDriverWouldCutIt) {
    struct Row {
        const char* queue;
        double inset; // mm from the paper's edges to the frame
        bool landscape;
        bool scaled;
        QPointF movedMm; // when not scaled
    };
    const Row rows[] = {
        {"Margins", 3, false, true, {}},
        {"Margins", 3, true, true, {}},
        {"Margins", 12, false, false, {}},
        // 10 mm wide of the edges: the top's 10.58 mm margin is crossed by a hair; the page is not
        // higher than the printable area, so it moves down, no further than that.
        {"Margins", 10, false, false, {0, MarginsMm.top() - 10}},
        {"Plain", 3, false, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.queue) + " inset " + std::to_string(row.inset) +
                     (row.landscape ? " landscape" : ""));
        PrinterSettings::reset();
        const auto report = framed(QSizeF(210, 297), row.landscape, row.inset);
        const QString reference = folderPage(*report);
        const CupsScheduler::Job job = printOn(*report, row.queue);
        ASSERT_TRUE(job.id);
        ASSERT_TRUE(cups->waitDone(row.queue, job.id));
        const QString out = cups->outputOf(row.queue);
        const WordPlacement at = placementOf(reference, out);
        if (!row.scaled) {
            EXPECT_NEAR(at.scale, 1, 0.001);
            expectSameWords(reference, job.document, {1, row.movedMm});
            expectSameWords(reference, out, {1, row.movedMm});
            continue;
        }
        // The frame comes just within the printable area: the direction it lacks more room in sets
        // the scale. A landscape sheet keeps the wider of two opposite margins on either side.
        const QSizeF page = row.landscape ? QSizeF(297, 210) : QSizeF(210, 297);
        const QMarginsF m =
            row.landscape ? QMarginsF(MarginsMm.top(), MarginsMm.left(), MarginsMm.top(), MarginsMm.left())
                          : MarginsMm;
        const QSizeF ink(page.width() - 2 * row.inset, page.height() - 2 * row.inset);
        const double expected = std::min((page.width() - m.left() - m.right()) / ink.width(),
                                         (page.height() - m.top() - m.bottom()) / ink.height());
        EXPECT_NEAR(at.scale, expected, 0.005);
        expectSameWords(reference, out, at);
        expectWithin(out, MarginsMm);
        expectFitted(job.document, MarginsMm, true);
    }
}

// Forms of the stock PDF driver's half-inch margins stand within them: printed there, each word is
// where the PDF folder has it, neither moved nor scaled.
TEST_F(RealPrinters, AFormWithinTheMarginsPrintsWhereItStands) {
    for (const char* layout : {"TeSheetStd", "TeSheetZUVIDIVIROR", "TESheetSthF"}) {
        SCOPED_TRACE(layout);
        PrinterSettings::reset();
        const auto report = sheet(layout);
        const QString reference = folderPage(*report);
        const CupsScheduler::Job job = printOn(*report, "HalfInch");
        ASSERT_TRUE(job.id);
        expectSameWords(reference, job.document);
        expectFitted(job.document, HalfInchMm, false);
        grab(job.document, QStringLiteral("half-inch-%1").arg(layout));
    }
}

// The certificate's art leaves its foot white: its scale comes from what it draws, not its frame.
TEST_F(RealPrinters, TheCertificateIsScaledByItsInk) {
    const auto report = filled(TprintPed4GenBNew::table());
    const QString reference = folderPage(*report);
    const QRectF ink = inkBoxMm(reference);
    const CupsScheduler::Job job = printOn(*report, "Wide");
    ASSERT_TRUE(job.id);
    const QSizeF printable(297 - 40, 210 - 40);
    const double expected = std::min(printable.width() / ink.width(), printable.height() / ink.height());
    const WordPlacement at = placementOf(reference, job.document);
    EXPECT_NEAR(at.scale, expected, 0.003);
    expectSameWords(reference, job.document, at);
    expectFitted(job.document, WideMm, true);
    grab(job.document, "certificate-wide");
}

// A smaller paper chosen on the Properties page holds the whole form: every word of the form's page,
// scaled down to the paper's printable area.
TEST_F(RealPrinters, ASmallerPaperChosenOnThePropertiesHoldsTheWholeForm) {
    const RealDialog real;
    struct Row {
        const char* style;
        ReportForm (*table)();
        bool landscape;
    };
    const Row rows[] = {{"5 Generation", &TPrintPedigree2A::table, false},
                        {"4 Generation", &TPrintPedigree::table, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.style);
        PrinterSettings::reset();
        const auto report = filled(row.table());
        ASSERT_EQ(report->landscape, row.landscape);
        const QString reference = folderPage(*report);
        PrinterChoice onQueue;
        onQueue.printer = "SmallPaper";
        PrinterSettings::setChoice(report->printerKey.isEmpty() ? report->title : report->printerKey, onQueue);
        answerSetUp([](QDialog& page) { choosePaper(page, QPageSize::A5); });
        ASSERT_TRUE(ReportOutput::print(*report));
        const auto job = cups->jobs("SmallPaper").back();
        EXPECT_EQ(job.media, "A5");
        EXPECT_EQ(job.orientation, row.landscape ? 4 : 3);
        EXPECT_EQ(sortedTexts(job.document), sortedTexts(reference));
        const WordPlacement at = placementOf(reference, job.document);
        EXPECT_LT(at.scale, 0.8);
        expectSameWords(reference, job.document, at);
        expectFitted(job.document, SmallPaperMm, true);
        grab(job.document, QStringLiteral("a5-%1").arg(row.style).replace(' ', '-'));
    }
}

// A form's paper the printer does not have: the job goes out on the printer's own paper, which the
// Properties page shows, never on one its driver does not list; the same without a dialog.
TEST_F(RealPrinters, APaperThePrinterLacksGivesWayToItsDefault) {
    const RealDialog real;
    const auto report = sheet("TeSheetStd");
    const QString reference = folderPage(*report);
    PrinterChoice onQueue;
    onQueue.printer = "LetterLegal";
    PrinterSettings::setChoice(report->printerKey.isEmpty() ? report->title : report->printerKey, onQueue);
    answerSetUp();
    ASSERT_TRUE(ReportOutput::print(*report));
    auto job = cups->jobs("LetterLegal").back();
    EXPECT_EQ(job.media, "Legal");
    EXPECT_NEAR(pageSizeMm(job.document).height(), 355.6, 0.3);
    expectSameWords(reference, job.document);
    expectFitted(job.document, HalfInchMm, false);
    grab(job.document, "legal-std");

    std::optional<QPageSize::PageSizeId> shown;
    answerSetUp([&](QDialog& page) { shown = paperShown(page); });
    ASSERT_TRUE(ReportOutput::print(*report));
    EXPECT_EQ(shown, QPageSize::Legal);
    EXPECT_EQ(cups->jobs("LetterLegal").back().media, "Legal");

    const int race = corvanesLoft(tmp.filePath("root"), 3);
    QProcessEnvironment env;
    env.insert("PRINTER", "LetterLegal");
    const auto [code, log] = runCorvanes(tmp.filePath("root"), "STD", race, cups->socket(), env);
    EXPECT_EQ(code, 0) << log.join('\n').toStdString();
    job = cups->jobs("LetterLegal").back();
    EXPECT_EQ(job.media, "Legal");
    expectFitted(job.document, HalfInchMm, false);
}

// A sheet of two pages whose second the printer refuses: the flyer is told the first went.
TEST_F(RealPrinters, ARefusalAfterTheFirstPageSaysWhatWent) {
    const int race = corvanesLoft(tmp.filePath("root"), 27); // WBOL: 26 rows a page
    QProcessEnvironment env;
    env.insert("PRINTER", "Quota");
    const auto [code, log] = runCorvanes(tmp.filePath("root"), "WBOL", race, cups->socket(), env);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(log, QStringList{"Error: Page 1 of 2 was sent to the printer; page 2 was not: the printer Quota did "
                               "not take the job (Quota limit reached.)."});
    EXPECT_EQ(cups->jobs("Quota").size(), 1u);
}

// The output of the disabled test of this program named test, run as a child in env without a screen,
// a PDF folder or a default printer of the environment's; a run that does not end says so.
QString runChild(const char* test, QProcessEnvironment env) {
    env.insert("QT_QPA_PLATFORM", "offscreen");
    for (const char* v : {"CORVANE_PRINT_TO", "LPDEST", "PRINTER"})
        env.remove(v);
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests", QStringLiteral("--gtest_filter=%1").arg(test)});
    if (!child.waitForFinished(120000))
        return QStringLiteral("%1 did not end").arg(test);
    return QString::fromUtf8(child.readAll());
}

// Run by TheUsersSavedOptionsAreShownAndKept in a home whose printer options save two pages per
// sheet, two sides and the lower tray for the default printer: the dialog shows them, its Properties
// page confirmed as it opens keeps them, and so does the dialog confirmed at once.
TEST(SavedOptionsChild, DISABLED_ShownAndKept) {
    UiSession ui;
    PrinterSettings::reset();
    const RealDialog real;
    const auto report = framed(QSizeF(210, 297), false, 20);
    QString sheets, tray;
    bool twoSided = false;
    answerSetUp(
        [&](QDialog& page) {
            sheets = combo(page, "pagesPerSheetCombo").currentText();
            tray = trays(page).currentText();
        },
        [&](QDialog& dialog) { twoSided = dialog.findChild<QRadioButton*>("duplexLong")->isChecked(); });
    ASSERT_TRUE(ReportOutput::print(*report));
    EXPECT_EQ(sheets, "2 (2x1)");
    EXPECT_EQ(tray, "Lower Tray");
    EXPECT_TRUE(twoSided);
    PrinterSettings::reset();
    answerSetUp();
    ASSERT_TRUE(ReportOutput::print(*report));
    ui.finish();
}

TEST_F(RealPrinters, TheUsersSavedOptionsAreShownAndKept) {
    const QString home = tmp.filePath("home");
    QDir().mkpath(home + "/.cups");
    QFile options(home + "/.cups/lpoptions");
    ASSERT_TRUE(options.open(QIODevice::WriteOnly));
    options.write("Default Plain number-up=2 sides=two-sided-long-edge InputSlot=Lower\n");
    options.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("CUPS_SERVER", cups->socket());
    const size_t before = cups->jobs("Plain").size();
    const QString out = runChild("SavedOptionsChild.DISABLED_ShownAndKept", env);
    ASSERT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
    const auto jobs = cups->jobs("Plain");
    ASSERT_EQ(jobs.size(), before + 2);
    for (size_t i = before; i < jobs.size(); ++i) {
        SCOPED_TRACE(i == before ? "through the Properties page" : "at once");
        auto a = jobs[i].attributes;
        EXPECT_EQ(a["number-up"], "2");
        EXPECT_EQ(a["sides"], "two-sided-long-edge");
        EXPECT_EQ(a["InputSlot"], "Lower");
    }
}

// A list on a smaller paper chosen on the Properties page keeps every column and its title: every word
// its own page prints is printed, none over another, all within the printable area.
TEST_F(RealPrinters, AListOnASmallerPaperChosenKeepsEveryColumn) {
    const RealDialog real;
    makeLoft();
    const char* const breeders[] = {"Janssen Brothers", "Nguyễn Văn Thành", "王建国鸽舍", "De Smet-Matthys"};
    for (int i = 1; i <= 12; ++i)
        db.ExecSQL("INSERT INTO BIRDS (prefix, ringyear, number, sex, color, sire, dam, strain, breeder) "
                   "VALUES ('GB', '2024', ?, 'C', 'BLUE CHEQUER PIED', 'GB-2020-4417', 'NL-2019-1234567', "
                   "'Van den Bulcke-Verhoeven', ?)",
                   {QString::number(1000 + i), QString::fromUtf8(breeders[i % 4])});
    TBirdRpt birds(db);
    TbirdrptRing rings(db);
    openAll(birds);
    openAll(rings);
    struct Row {
        BirdReportForm* report;
        const char* queue;
        QPageSize::PageSizeId paper;
        QMarginsF marginsMm;
    };
    const QMarginsF label(9 * 25.4 / 72, 9 * 25.4 / 72, 9 * 25.4 / 72, 9 * 25.4 / 72);
    const Row rows[] = {
        {&birds, "Label", QPageSize::A6, label},
        {&birds, "SmallPaper", QPageSize::A5, SmallPaperMm},
        {&rings, "Label", QPageSize::A6, label},
        {&rings, "SmallPaper", QPageSize::A5, SmallPaperMm},
    };
    for (const Row& row : rows) {
        const Report& report = row.report->QuickRep1;
        const QString name = report.title + " on " + QPageSize(row.paper).key();
        SCOPED_TRACE(name.toStdString());
        PrinterSettings::reset();
        const auto own = PdfWords::read(folderPage(report));
        PrinterChoice onQueue;
        onQueue.printer = row.queue;
        PrinterSettings::setChoice(report.title, onQueue);
        answerSetUp([&](QDialog& page) { choosePaper(page, row.paper); });
        ASSERT_TRUE(ReportOutput::print(report));
        const auto job = cups->jobs(row.queue).back();
        EXPECT_EQ(job.media, QPageSize(row.paper).key());
        grab(job.document, QString(name).replace(' ', '-'));
        // Every word of its own page but the numbers of pages and rows, and every bird's.
        const auto words = printedWords(job.document);
        for (const PdfWord& w : own)
            EXPECT_TRUE(PdfWords::find(words, w.text) || w.text.toInt() > 0)
                << "\"" << w.text.toStdString() << "\" is missing";
        EXPECT_EQ(PdfWords::count(words, "PIED"), 12);
        const QSizeF page = pageSizeMm(job.document);
        EXPECT_EQ(PdfWords::crowding(words, [&](int) { return page; }).join('\n').toStdString(), "");
        const PdfWord* title = PdfWords::find(words, report.title.section(' ', 0, 0), 0);
        ASSERT_TRUE(title) << "no title";
        EXPECT_TRUE(PdfWords::find(words, "List", 0));
        expectWithin(job.document, row.marginsMm);
    }
}

// Run by APaperSavedForThePrinterIsThePaperPrinted in a home whose printer options save a paper for
// the queue CORVANE_TEST_QUEUE: the framed A4 form, which that queue lacks, printed there through the
// real dialog; its Properties page shows the paper saved (CORVANE_TEST_PAPER), confirmed as it opens.
TEST(SavedPaperChild, DISABLED_ShownAndPrinted) {
    UiSession ui;
    PrinterSettings::reset();
    const RealDialog real;
    const auto report = framed(QSizeF(210, 297), false, 20);
    framedOn(qgetenv("CORVANE_TEST_QUEUE").constData());
    QPageSize shown;
    answerSetUp([&](QDialog& page) { shown = combo(page, "pageSizeCombo").currentData().value<QPageSize>(); });
    ASSERT_TRUE(ReportOutput::print(*report));
    EXPECT_EQ(shown.key(), qEnvironmentVariable("CORVANE_TEST_PAPER"));
    EXPECT_EQ(PrinterSettings::choice("Framed").paperMm, shown.size(QPageSize::Millimeter)) << "kept by the dialog's OK";
    ui.finish();
}

// A paper saved for a queue (lpoptions -p Q -o ...) by any name the print system takes is the paper
// both programs print on where the form's own is not the queue's: the job names it once, as media,
// and its page and the driver's page are that paper.
TEST_F(RealPrinters, APaperSavedForThePrinterIsThePaperPrinted) {
    struct Row {
        const char* queue;
        const char* saved;
        const char* media;
        QSizeF mm;
    };
    const QSizeF legal(215.9, 355.6), a6(105, 148);
    const Row rows[] = {
        {"LetterLegal", "media=Legal", "Legal", legal},
        {"LetterLegal", "PageSize=Legal", "Legal", legal},
        {"LetterLegal", "media=na_legal_8.5x14in", "Legal", legal},
        {"Label", "media=a6", "A6", a6},
        {"Label", "PageSize=A6", "A6", a6},
    };
    const int race = corvanesLoft(tmp.filePath("root"), 3);
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.queue) + " " + row.saved);
        const QString home = tmp.filePath(QStringLiteral("home%1").arg(++n));
        QDir().mkpath(home);
        QProcessEnvironment env;
        env.insert("HOME", home);
        QProcessEnvironment full = QProcessEnvironment::systemEnvironment();
        full.insert(env);
        full.insert("CUPS_SERVER", cups->socket());
        QProcess lpoptions;
        lpoptions.setProcessEnvironment(full);
        lpoptions.start("lpoptions", {"-h", cups->socket(), "-p", row.queue, "-o", row.saved});
        ASSERT_TRUE(lpoptions.waitForFinished(30000));
        ASSERT_EQ(lpoptions.exitCode(), 0) << lpoptions.readAllStandardError().toStdString();

        auto expectJob = [&](const char* program) {
            SCOPED_TRACE(program);
            const auto jobs = cups->jobs(row.queue);
            ASSERT_FALSE(jobs.empty());
            CupsScheduler::Job job = jobs.back();
            EXPECT_EQ(job.media, row.media);
            for (const char* other : {"PageSize", "PageRegion", "page-size"})
                EXPECT_EQ(job.attributes.count(other), 0u) << other << "=" << job.attributes[other].toStdString();
            const QSizeF page = pageSizeMm(job.document);
            EXPECT_NEAR(std::min(page.width(), page.height()), row.mm.width(), 0.3);
            EXPECT_NEAR(std::max(page.width(), page.height()), row.mm.height(), 0.3);
            ASSERT_TRUE(cups->waitDone(row.queue, job.id));
            const QSizeF printed = pageSizeMm(cups->outputOf(row.queue));
            EXPECT_NEAR(printed.width(), page.width(), 0.3) << "the driver's page";
            EXPECT_NEAR(printed.height(), page.height(), 0.3);
        };

        // CORVANES, on the queue as the default.
        QProcessEnvironment corvanes = env;
        corvanes.insert("PRINTER", row.queue);
        size_t before = cups->jobs(row.queue).size();
        const auto [code, log] = runCorvanes(tmp.filePath("root"), "STD", race, cups->socket(), corvanes);
        EXPECT_EQ(code, 0) << log.join('\n').toStdString();
        EXPECT_EQ(cups->jobs(row.queue).size(), before + 1);
        expectJob("CORVANES");

        // Corvane, through the set-up dialog.
        before = cups->jobs(row.queue).size();
        full.insert("CORVANE_TEST_QUEUE", row.queue);
        full.insert("CORVANE_TEST_PAPER", row.media);
        const QString out = runChild("SavedPaperChild.DISABLED_ShownAndPrinted", full);
        EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
        EXPECT_EQ(cups->jobs(row.queue).size(), before + 1);
        expectJob("Corvane");
    }
}

// A default printer chosen (PRINTER) that is not set up is named before the set-up dialog, in the
// words CORVANES uses; the dialog then offers the others and prints on the one confirmed.
TEST_F(RealPrinters, AMissingDefaultPrinterIsNamedFirst) {
    const auto report = framed(QSizeF(210, 297), false, 20);
    struct Unset {
        ~Unset() { qunsetenv("PRINTER"); }
    } unset;
    qputenv("PRINTER", "NOSUCHQ");
    ui.dialogs->expectMessage("The printer NOSUCHQ, chosen as the default, is not set up. Choose another printer.",
                              MsgType::Warning, mbOK, mrOk);
    const size_t before = cups->jobs("Margins").size();
    ui.dialogs->expectPrinterChoice([](PrinterChoice& c) {
        EXPECT_TRUE(c.printer.isEmpty());
        c.printer = "Margins";
    });
    EXPECT_TRUE(ReportOutput::print(*report));
    EXPECT_EQ(cups->jobs("Margins").size(), before + 1);
    // Chosen once, the printer is the report's: nothing more to say.
    ui.dialogs->expectPrinterSetup(true);
    EXPECT_TRUE(ReportOutput::print(*report));
    EXPECT_EQ(cups->jobs("Margins").size(), before + 2);
}

// A printer deleted after the flyer chose it in the set-up dialog: said so, nothing printed anywhere.
TEST_F(RealPrinters, APrinterGoneAfterTheSetUpPrintsNothing) {
    ASSERT_TRUE(cups->addQueue("Leaving", cups->writePpd("Leaving", 0, 0, 0, 0)))
        << cups->why().toStdString();
    const auto report = framed(QSizeF(210, 297), false, 20);
    ui.dialogs->expectPrinterChoice([](PrinterChoice& c) {
        c.printer = "Leaving";
        EXPECT_TRUE(cups->removeQueue("Leaving")) << cups->why().toStdString();
    });
    const size_t plain = cups->jobs("Plain").size();
    EXPECT_EQ(failure([&] { ReportOutput::print(*report); }),
              "The printer Leaving is not set up any more. Choose another printer.");
    EXPECT_EQ(cups->jobs("Plain").size(), plain);
}

// CORVANES prints on the printer chosen as the default with the system's printer options (lpoptions),
// the user's own before the system-wide one, with the options saved for that printer, where the print
// system itself has no default.
TEST(UserDefaultPrinter, IsTheOneEveryProgramUses) {
    CupsScheduler cups;
    if (!cups.ok())
        GTEST_SKIP() << "No print system for this test: " << cups.why().toStdString();
    ASSERT_TRUE(cups.addQueue("Mine", cups.writePpd("Mine", 0, 0, 0, 0)) &&
                cups.addQueue("Office", cups.writePpd("Office", 0, 0, 0, 0)))
        << cups.why().toStdString();
    QTemporaryDir tmp;
    const int race = corvanesLoft(tmp.filePath("root"), 3);
    auto write = [](const QString& path, const QString& text) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    };
    struct Row {
        const char* name;
        std::function<void(const QString& home, const QString& system, const QProcessEnvironment& env)>
            choose;
        const char* queue; // none: nothing printed, with the message below
        const char* message = nullptr;
        const char* printerVariable = nullptr;
    };
    const Row rows[] = {
        {"lpoptions -d with a saved option",
         [&](const QString&, const QString&, const QProcessEnvironment& env) {
             QProcess p;
             p.setProcessEnvironment(env);
             p.start("lpoptions", {"-h", cups.socket(), "-d", "Mine", "-o", "number-up=2"});
             ASSERT_TRUE(p.waitForFinished(30000));
             ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
         },
         "Mine"},
        {"system-wide",
         [&](const QString&, const QString& system, const QProcessEnvironment&) {
             write(system + "/lpoptions", "Default Office\n");
         },
         "Office"},
        {"the user's before the system-wide",
         [&](const QString& home, const QString& system, const QProcessEnvironment&) {
             write(system + "/lpoptions", "Default Office\n");
             write(home + "/.cups/lpoptions", "Default Mine\n");
         },
         "Mine"},
        {"none", [](const QString&, const QString&, const QProcessEnvironment&) {}, nullptr,
         "Error: No printer is chosen as the default. Choose one in the system's printer settings."},
        {"PRINTER naming no queue", [](const QString&, const QString&, const QProcessEnvironment&) {}, nullptr,
         "Error: The printer NOSUCH, chosen as the default, is not set up. Choose another printer.", "NOSUCH"},
        {"the user's default removed",
         [&](const QString& home, const QString& system, const QProcessEnvironment&) {
             write(system + "/lpoptions", "Default Office\n");
             write(home + "/.cups/lpoptions", "Default Gone number-up=2\n");
         },
         nullptr, "Error: The printer Gone, chosen as the default, is not set up. Choose another printer."},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString home = tmp.filePath(QStringLiteral("home%1").arg(++n)),
                      system = tmp.filePath(QStringLiteral("etc%1").arg(n));
        QDir().mkpath(home);
        QDir().mkpath(system);
        QProcessEnvironment env;
        env.insert("HOME", home);
        env.insert("CUPS_SERVERROOT", system);
        if (row.printerVariable)
            env.insert("PRINTER", row.printerVariable);
        QProcessEnvironment full = QProcessEnvironment::systemEnvironment();
        full.insert(env);
        full.insert("CUPS_SERVER", cups.socket());
        row.choose(home, system, full);
        const size_t mine = cups.jobs("Mine").size(), office = cups.jobs("Office").size();
        const auto [code, log] = runCorvanes(tmp.filePath("root"), "STD", race, cups.socket(), env);
        if (!row.queue) {
            EXPECT_EQ(code, 1);
            EXPECT_EQ(log, QStringList{row.message});
            EXPECT_EQ(cups.jobs("Mine").size() + cups.jobs("Office").size(), mine + office);
            continue;
        }
        EXPECT_EQ(code, 0) << log.join('\n').toStdString();
        const auto jobs = cups.jobs(row.queue);
        ASSERT_EQ(jobs.size(), (QString(row.queue) == "Mine" ? mine : office) + 1);
        if (n == 1)
            EXPECT_EQ(jobs.back().attributes.at("number-up"), "2") << "the option saved for the printer";
    }
}

} // namespace
