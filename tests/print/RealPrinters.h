#pragma once
// Printing through a real print system: a scheduler of the test's own with queues on drivers with and
// without margins and custom sizes ("Plain" A4 without margins, the default; "Letter" the same with
// Letter paper; "Margins" with margins of 18, 24, 10 and 30 points; "Wide", "HalfInch" and
// "SmallPaper" below; "LetterLegal", Letter and Legal paper only; "Label", 4x6 and A6 with margins of
// 9 points; two stock drivers where installed;
// "Refusing", which takes no job; "Quota", which takes one), and what the tests compare the printed
// pages with.
#include "Connection.h"
#include "CorvaneError.h"
#include "CupsScheduler.h"
#include "EntrySheetLayouts.h"
#include "EntrySheetLoft.h"
#include "PdfWords.h"
#include "PedigreeLayouts.h"
#include "PrinterSettings.h"
#include "Query.h"
#include "Regional.h"
#include "Report.h"
#include "ReportFormBuilder.h"
#include "ReportLabel.h"
#include "ReportOutput.h"
#include "TBirdRpt.h"
#include "UiSession.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

inline const QString GenericPpd = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";
inline const QString ColourLaserPpd = "/usr/share/ppd/cupsfilters/Fuji_Xerox-DocuPrint_CM305_df-PDF.ppd";

// The first page's size in millimetres, as pdfinfo reads it.
inline QSizeF pageSizeMm(const QString& pdf) {
    QProcess p;
    p.start("pdfinfo", {"-f", "1", "-l", "1", pdf});
    p.waitForFinished(30000);
    const auto m = QRegularExpression(R"(Page\s+1 size:\s+([\d.]+) x ([\d.]+) pts)")
                       .match(QString::fromUtf8(p.readAllStandardOutput()));
    if (!m.hasMatch())
        return {};
    return QSizeF(m.captured(1).toDouble() * 25.4 / 72, m.captured(2).toDouble() * 25.4 / 72);
}

// The first page's turn as pdfinfo reads it (0, 90, 180, 270).
inline int pageRotation(const QString& pdf) {
    QProcess p;
    p.start("pdfinfo", {pdf});
    p.waitForFinished(30000);
    const auto m =
        QRegularExpression(R"(Page rot:\s+(\d+))").match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The words of a printed PDF in the measures of the page as the form lies. A driver that puts a
// landscape page on upright paper and turns the sheet (/Rotate 270) keeps the words in the upright
// paper's measures; they are turned back.
inline std::vector<PdfWord> printedWords(const QString& pdf) {
    auto words = PdfWords::read(pdf);
    if (pageRotation(pdf) == 270) {
        const double height = std::max(pageSizeMm(pdf).width(), pageSizeMm(pdf).height());
        for (PdfWord& w : words)
            w = PdfWord{w.text, height - w.yMaxMm, w.xMinMm, height - w.yMinMm, w.xMaxMm, w.page};
    }
    return words;
}

// Where the words of a page were put when printed: the scale and the offset (mm) that take the
// expected words' box onto the printed words' box.
struct WordPlacement {
    double scale = 1;
    QPointF offsetMm;
};
inline WordPlacement placementOf(const QString& expected, const QString& actual) {
    auto box = [](const std::vector<PdfWord>& words) {
        QRectF r;
        for (const PdfWord& w : words)
            r = r.united(QRectF(QPointF(w.xMinMm, w.yMinMm), QPointF(w.xMaxMm, w.yMaxMm)));
        return r;
    };
    const QRectF a = box(PdfWords::read(expected)), b = box(printedWords(actual));
    if (a.isEmpty() || b.isEmpty())
        return {};
    const double s = b.width() / a.width();
    return {s, b.topLeft() - a.topLeft() * s};
}

// Every word of expected in actual (within 0.2 mm), placed as at.scale and at.offsetMm say (by
// default where it was), and no other word.
inline void expectSameWords(const QString& expected, const QString& actual, WordPlacement at = {}) {
    const auto a = PdfWords::read(expected);
    const auto b = printedWords(actual);
    ASSERT_FALSE(a.empty()) << expected.toStdString();
    ASSERT_EQ(a.size(), b.size()) << PdfWords::raw(actual).left(3000).toStdString();
    std::vector<bool> used(b.size());
    int missing = 0;
    for (const PdfWord& w : a) {
        const double s = at.scale, dx = at.offsetMm.x(), dy = at.offsetMm.y();
        bool found = false;
        for (size_t i = 0; i < b.size() && !found; ++i) {
            const PdfWord& v = b[i];
            found = !used[i] && v.text == w.text && v.page == w.page &&
                    std::abs(v.xMinMm - (dx + s * w.xMinMm)) <= 0.2 &&
                    std::abs(v.yMinMm - (dy + s * w.yMinMm)) <= 0.2 &&
                    std::abs(v.xMaxMm - (dx + s * w.xMaxMm)) <= 0.2 &&
                    std::abs(v.yMaxMm - (dy + s * w.yMaxMm)) <= 0.2;
            if (found)
                used[i] = true;
        }
        if (!found && ++missing <= 5)
            ADD_FAILURE() << "\"" << w.text.toStdString() << "\" at " << w.xMinMm << ", " << w.yMinMm
                          << " mm on page " << w.page + 1 << " is not in its place in "
                          << actual.toStdString();
    }
    EXPECT_EQ(missing, 0);
}

// The margins of the queue "Margins", in millimetres of the upright paper.
inline const QMarginsF MarginsMm(18 * 25.4 / 72, 30 * 25.4 / 72, 10 * 25.4 / 72, 24 * 25.4 / 72);
// Of "Wide" (20 mm), "HalfInch" (a stock PDF driver's A4: 6.35 mm at the sides, 12.70 mm at the top
// and foot) and "SmallPaper" (A5 unless told, 5 mm); "LetterLegal" has the margins of "HalfInch".
inline const QMarginsF WideMm(20, 20, 20, 20);
inline const QMarginsF HalfInchMm(6.35, 12.7, 6.35, 12.7);
inline const QMarginsF SmallPaperMm(5, 5, 5, 5);

// The box of what the first page of the PDF prints (anything not white), in millimetres, read from
// a picture of it at 150 dots per inch.
inline QRectF inkBoxMm(const QString& pdf) {
    QTemporaryDir dir;
    QProcess p;
    p.start("pdftoppm", {"-r", "150", "-gray", "-f", "1", "-l", "1", "-singlefile", pdf, dir.filePath("page")});
    p.waitForFinished(60000);
    const QImage img = QImage(dir.filePath("page.pgm")).convertToFormat(QImage::Format_Grayscale8);
    int left = img.width(), top = img.height(), right = -1, bottom = -1;
    for (int y = 0; y < img.height(); ++y) {
        const uchar* line = img.constScanLine(y);
        for (int x = 0; x < img.width(); ++x)
            if (line[x] < 250) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0)
        return {};
    const double mm = 25.4 / 150;
    return QRectF(left * mm, top * mm, (right - left + 1) * mm, (bottom - top + 1) * mm);
}

// Keeps a copy of a printed PDF under name in CORVANE_GRAB_DIR, where that is set, to be looked at.
inline void grab(const QString& pdf, const QString& name) {
    if (const QString dir = qEnvironmentVariable("CORVANE_GRAB_DIR"); !dir.isEmpty()) {
        QFile::remove(dir + "/" + name + ".pdf");
        QFile::copy(pdf, dir + "/" + name + ".pdf");
    }
}

// The first page's ink lies within the printable area of its paper (margins of the upright paper;
// a landscape sheet keeps the wider of two opposite ones); a page scaled to fit fills that area in
// one direction and is centred in both.
inline void expectFitted(const QString& pdf, QMarginsF marginsMm, bool scaled) {
    const QSizeF paper = pageSizeMm(pdf);
    if (paper.width() > paper.height()) {
        const double across = std::max(marginsMm.top(), marginsMm.bottom());
        const double along = std::max(marginsMm.left(), marginsMm.right());
        marginsMm = QMarginsF(across, along, across, along);
    }
    const QRectF printable = QRectF(QPointF(), paper).marginsRemoved(marginsMm);
    const QRectF ink = inkBoxMm(pdf);
    ASSERT_FALSE(ink.isEmpty()) << pdf.toStdString();
    // A dot of the picture, and a little for the edge of a stroke it blurs.
    constexpr double dot = 0.3;
    const double left = ink.left() - printable.left(), right = printable.right() - ink.right(),
                 top = ink.top() - printable.top(), bottom = printable.bottom() - ink.bottom();
    EXPECT_GE(std::min({left, right, top, bottom}), -dot)
        << "ink " << ink.left() << ", " << ink.top() << " to " << ink.right() << ", " << ink.bottom()
        << " mm leaves the printable area " << printable.left() << ", " << printable.top() << " to "
        << printable.right() << ", " << printable.bottom();
    if (!scaled)
        return;
    EXPECT_NEAR(left, right, 2 * dot) << "centred across";
    EXPECT_NEAR(top, bottom, 2 * dot) << "centred down";
    EXPECT_LE(std::min(left + right, top + bottom), 2 * dot) << "scaled just enough";
}

// Every word of the printed PDF on its paper (as the driver made it) within the printable area of
// the upright paper's margins. A turned sheet's words are in the measures of the sheet as it went
// through the printer; on a landscape sheet, within the wider of two opposite margins.
inline void expectWithin(const QString& pdf, QMarginsF marginsMm) {
    QSizeF paper = pageSizeMm(pdf);
    if (pageRotation(pdf) % 180 == 90)
        paper.transpose();
    if (paper.width() > paper.height()) {
        const double across = std::max(marginsMm.top(), marginsMm.bottom());
        const double along = std::max(marginsMm.left(), marginsMm.right());
        marginsMm = QMarginsF(across, along, across, along);
    }
    const QRectF printable =
        QRectF(QPointF(), paper).marginsRemoved(marginsMm).adjusted(-0.1, -0.1, 0.1, 0.1);
    for (const PdfWord& w : PdfWords::read(pdf))
        EXPECT_TRUE(printable.contains(QRectF(QPointF(w.xMinMm, w.yMinMm), QPointF(w.xMaxMm, w.yMaxMm))))
            << "\"" << w.text.toStdString() << "\" at " << w.xMinMm << ", " << w.yMinMm << " to " << w.xMaxMm
            << ", " << w.yMaxMm << " mm is outside the printable area " << printable.left() << ", "
            << printable.top() << " to " << printable.right() << ", " << printable.bottom();
}

// A loft 0 under the root folder of CORVANES with a race of entries (Penrith, 05/03/2007); its key.
inline int corvanesLoft(const QString& root, int entries) {
    const QString install = root + "/c/halvik/corvane";
    QDir().mkpath(install);
    EntrySheetLoft::create(install + "/corvan0.mdb");
    Connection c;
    c.Open(install + "/corvan0.mdb");
    EntrySheetLoft::setFlyer(c, "J Smith", "Sky Loft", "12 High St", "Townsville", "Townsville RPC");
    const int race = EntrySheetLoft::addRace(c, "Penrith", "2007-03-05");
    for (int i = 1; i <= entries; ++i)
        EntrySheetLoft::addEntry(c, race, "NSW", "2006", QString::number(100 + i), "C", "BLUE BAR");
    return race;
}

// CORVANES run on the race with the sheet code, printing through the print system on socket, with
// env added to the environment; its exit code and the prompts it logged.
inline std::pair<int, QStringList> runCorvanes(const QString& root, const QString& code, int race,
                                               const QString& socket, const QProcessEnvironment& env = {}) {
    const QString log = root + "/dialogs.log";
    QFile::remove(log);
    QProcessEnvironment all = QProcessEnvironment::systemEnvironment();
    all.insert("CORVANE_ROOT", root);
    all.insert("QT_QPA_PLATFORM", "offscreen");
    all.insert("CORVANE_DIALOGS_LOG", log);
    all.insert("CUPS_SERVER", socket);
    for (const char* v : {"CORVANE_PRINT_TO", "LPDEST", "PRINTER"})
        all.remove(v);
    all.insert(env);
    QProcess p;
    p.setProcessEnvironment(all);
    p.start(QStringLiteral(CORVANE_BINARY_DIR "/esheet/CORVANES"), {code, QString::number(race), "0", "0"});
    EXPECT_TRUE(p.waitForFinished(60000));
    QFile f(log);
    const QString prompts = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    return {p.exitCode(), prompts.split('\n', Qt::SkipEmptyParts)};
}

inline QStringList sortedTexts(const QString& pdf) {
    QStringList out;
    for (const PdfWord& w : PdfWords::read(pdf))
        out << w.text;
    out.sort();
    return out;
}

// One scheduler for the suite: starting it is the slow part.
class RealPrinters : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        constexpr double pt = 72 / 25.4;
        cups = new CupsScheduler;
        if (!cups->ok())
            return;
        const bool made =
            cups->addQueue("Plain", cups->writePpd("Plain", 0, 0, 0, 0)) &&
            cups->addQueue("Margins", cups->writePpd("Margins", 18, 24, 10, 30)) &&
            (!QFileInfo::exists(ColourLaserPpd) || cups->addQueue("ColourLaser", ColourLaserPpd)) &&
            (!QFileInfo::exists(GenericPpd) || cups->addQueue("Generic", GenericPpd)) &&
            cups->addQueue("Letter", cups->writePpd("Letter", 0, 0, 0, 0, "Letter")) &&
            cups->addQueue("Refusing", cups->writePpd("Refusing", 0, 0, 0, 0)) && cups->reject("Refusing") &&
            cups->addQueue("Wide", cups->writePpd("Wide", 20 * pt, 20 * pt, 20 * pt, 20 * pt)) &&
            cups->addQueue("HalfInch", cups->writePpd("HalfInch", 18, 36, 18, 36)) &&
            cups->addQueue("SmallPaper", cups->writePpd("SmallPaper", 5 * pt, 5 * pt, 5 * pt, 5 * pt, "A5")) &&
            cups->addQueue("LetterLegal",
                           cups->writePpd("LetterLegal", 18, 36, 18, 36, "Legal", {"Letter", "Legal"}, false)) &&
            cups->addQueue("Label", cups->writePpd("Label", 9, 9, 9, 9, "4x6", {"4x6", "A6"}, false)) &&
            // Takes one small job a day: the next is refused.
            cups->addQueue("Quota", cups->writePpd("Quota", 0, 0, 0, 0)) &&
            cups->setOptions("Quota", {"job-quota-period=86400", "job-k-limit=1"}) &&
            cups->setDefault("Plain");
        if (!made)
            failed = cups->why();
    }
    static void TearDownTestSuite() {
        delete cups;
        cups = nullptr;
    }

    void SetUp() override {
        if (!cups->ok())
            GTEST_SKIP() << "No print system for this test: " << cups->why().toStdString();
        ASSERT_TRUE(failed.isEmpty()) << failed.toStdString();
        CupsScheduler::pointAt(cups->socket());
        PrinterSettings::reset();
        qunsetenv("CORVANE_PRINT_TO");
        // A page printed twice (the reference and the job) shows one time of printing, whichever
        // second the two fall in.
        Clock::setNow(QDateTime(QDate(2026, 12, 13), QTime(13, 51, 32)));
    }
    void TearDown() override {
        Clock::setNow(QDateTime());
        qunsetenv("CORVANE_PRINT_TO");
        ui.finish();
    }

    // The report as the PDF folder prints it.
    QString folderPage(const Report& report) {
        const QString folder = tmp.filePath(QStringLiteral("folder-%1").arg(++folders));
        qputenv("CORVANE_PRINT_TO", folder.toLocal8Bit());
        ReportOutput::printDirect(report);
        qunsetenv("CORVANE_PRINT_TO");
        return folder + "/0001.pdf";
    }

    // Prints the report on queue through its set-up dialog; the job the queue got.
    CupsScheduler::Job printOn(const Report& report, const QString& queue,
                               std::function<void(PrinterChoice&)> choose = {}) {
        const size_t before = cups->jobs(queue).size();
        ui.dialogs->expectPrinterChoice([&](PrinterChoice& c) {
            c.printer = queue;
            if (choose)
                choose(c);
        });
        EXPECT_TRUE(ReportOutput::print(report));
        const auto after = cups->jobs(queue);
        if (after.size() != before + 1) {
            ADD_FAILURE() << "the queue " << queue.toStdString() << " got no job";
            return {};
        }
        return after.back();
    }

    static std::unique_ptr<Report> sheet(const char* layoutClass) {
        const EntrySheetLayout l = EntrySheetLayouts::find(layoutClass)();
        auto r = ReportFormBuilder::build(l.form);
        for (const QString& n : l.cells.allNames())
            r->control<ReportLabel>(n).caption = "BLUE CHEQUER PIED";
        r->title = "Entry Sheet";
        return r;
    }

    // A pedigree painting with every empty label filled with a long ring text.
    static std::unique_ptr<Report> painting() { return filled(TPrintPed5GenNew::table()); }
    // The form with every empty label filled with a long ring text.
    static std::unique_ptr<Report> filled(const ReportForm& form) {
        auto r = ReportFormBuilder::build(form);
        for (const auto& band : r->bands())
            for (const auto& c : band->controls())
                if (auto* l = dynamic_cast<ReportLabel*>(c.get()); l && l->caption.isEmpty())
                    l->caption = "NL-2019-1234567";
        return r;
    }

    // Opens db on a loft of the entry-sheet layout (birds with breeders).
    void makeLoft() {
        EntrySheetLoft::create(tmp.filePath("corvan0.mdb"));
        db.Open(tmp.filePath("corvan0.mdb"));
    }
    // The list report's rows: every bird.
    static void openAll(BirdReportForm& report) {
        report.ADOQuery1->setSQL("select * from birds order by prefix, ringyear, number");
        report.ADOQuery1->Open();
    }

    static inline CupsScheduler* cups = nullptr;
    static inline QString failed;
    UiSession ui;
    QTemporaryDir tmp;
    Connection db;
    int folders = 0;
};

// What the message of a failed print says; empty when it printed.
inline QString failure(const std::function<void()>& print) {
    try {
        print();
    } catch (const CorvaneError& e) {
        return e.message();
    }
    return {};
}
