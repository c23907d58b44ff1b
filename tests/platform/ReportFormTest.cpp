/*
 * Checks that a ReportForm, a table of bands and items, prints where the table says. Typically a
 * test fills the table, ReportFormBuilder::build makes a report of it, fills reach its controls by
 * name, and ReportRecorder::record lists the printed items. Table places count from the band's
 * corner while recorded ones count from the page's, so expected values add the margin and any band
 * above. Some tests also render an image or a PDF and compare it with the record. Clock, Dialogs
 * and the print hook are shared by the whole process, so a test that replaces one puts it back.
 */
#include "FormTableCheck.h"
#include "PdfWords.h"
#include "PrinterSettings.h"
#include "Regional.h"
#include "Report.h"
#include "ReportFiles.h"
#include "ReportForm.h"
#include "ReportFormBuilder.h"
#include "ReportImage.h"
#include "ReportLabel.h"
#include "ReportLayout.h"
#include "ReportOutput.h"
#include "ReportRecorder.h"
#include "ReportTextMetrics.h"
#include "ReportUnits.h"
#include "ScriptedDialogs.h"
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using ReportUnits::mm;
using ReportUnits::toMm;

namespace {

using Entry = ReportRecorder::Entry;

// Gives one entry per printed piece, in printing order, so a text of two lines yields two. The
// name must match in case here, unlike in Report::control. The entries are copies, which lets a
// caller pass a temporary recorder.
std::vector<Entry> itemsOf(const ReportRecorder& rec, const QString& control, ReportItem::Kind kind) {
    std::vector<Entry> out;
    for (const Entry& e : rec.entries())
        if (e.item.control == control && e.item.kind == kind)
            out.push_back(e);
    return out;
}

// Place of the control's first item in printing order, for checks of what prints before what. A
// control that printed nothing gives -1, which is lower than any real place.
int indexOf(const ReportRecorder& rec, const QString& control) {
    for (size_t i = 0; i < rec.entries().size(); ++i)
        if (rec.entries()[i].item.control == control)
            return int(i);
    return -1;
}

// A portrait form in millimetres: 10 mm margins, one detail band 100 mm high.
ReportForm mmForm() {
    ReportForm f(QStringLiteral("TFixture"));
    f.unit = FormUnit::Mm;
    // Portrait A4 leaves 297 - 20 = 277 mm between the margins, so a test may add up to 177 mm of
    // further bands before they are too tall for the page.
    f.band(QStringLiteral("detail"), ReportBandType::Detail, 100);
    return f;
}

// An art with a natural size of 40 by 20 that fills whatever area it is given. The colour is
// captured by value because the painter runs long after this function has returned.
auto painted(QColor colour) {
    return std::make_shared<ReportArt>(QStringLiteral("swatch"), QSizeF(40, 20), [colour](QPainter& p, const QSizeF& s) {
        p.fillRect(QRectF(QPointF(0, 0), s), colour);
    });
}

TEST(ReportForm, TextKindsStandWhereTheTableSays) {
    ReportForm f = mmForm();
    // Centred in the 80 mm that start at 20 mm, so the middle is at 20 + 80 / 2 = 60 mm whatever
    // the text's width.
    f.cell("Centred", "detail", 20, 5, "middle").centreIn(80);
    // The right end is fixed at 150 mm from the band's left side; where the text begins follows
    // from its width.
    f.cell("RightEnd", "detail", 0, 15, "to the right").rightTo(150);
    f.firstLine("Cell", "detail", 10, 25, 20).size(9);
    f.lines("detail", 10, 35, 30, 9, "one two three four five six seven eight nine ten").named("Block");
    f.memo("Memo", "detail", 10, 60, 30, 9).text = "alpha\nbeta\ngamma\ndelta";
    f.cell("Declaration", "detail", 100, 60, "first line\nsecond line, whole and unbroken");
    auto report = ReportFormBuilder::build(f);
    // Asks for "cell" although the table says "Cell": control names are found without regard to
    // case. The caption's first word is itself wider than the 20 mm cell, which forces a break
    // inside it.
    report->control<ReportLabel>("cell").caption = "Supercalifragilistic expialidocious";
    const ReportRecorder rec = ReportRecorder::record(*report);
    const double left = mm(10), top = mm(10);

    const Entry* centred = rec.text("Centred");
    ASSERT_TRUE(centred);
    EXPECT_NEAR(centred->item.rect.center().x(), left + mm(60), 0.01);

    const Entry* right = rec.text("RightEnd");
    ASSERT_TRUE(right);
    EXPECT_NEAR(right->item.rect.right(), left + mm(150), 0.01);

    const auto cell = itemsOf(rec, "Cell", ReportItem::Kind::Text);
    ASSERT_EQ(cell.size(), 1u);
    EXPECT_LE(cell[0].item.rect.width(), mm(20) + 0.01) << "a word wider than the cell breaks between letters";
    EXPECT_TRUE(QString("Supercalifragilistic").startsWith(cell[0].item.text));
    // The table gives this cell a width but no height; it ends up exactly one line of its 9 pt
    // font high.
    EXPECT_NEAR(report->control<ReportLabel>("Cell").height, ReportTextMetrics::height(ReportFont::arial(9)), 0.01);

    const auto block = itemsOf(rec, "Block", ReportItem::Kind::Text);
    const ReportFont f10;
    // The first line needs a full text height and each further one a line spacing; the cast drops
    // a line that fits only in part. If the height were 15 units and the spacing 16, the 9 mm (34
    // units) would hold 1 + int(19 / 16) = 2 lines.
    const int fit = 1 + int((mm(9) - ReportTextMetrics::height(f10)) / ReportTextMetrics::lineSpacing(f10));
    ASSERT_EQ(int(block.size()), fit) << "only the whole lines that fit the height";
    // The block starts at 35 mm and is 9 mm high, hence 44 mm.
    for (const Entry& e : block)
        EXPECT_LE(e.item.rect.bottom(), top + mm(44) + 0.01);

    const auto memo = itemsOf(rec, "Memo", ReportItem::Kind::Text);
    ASSERT_FALSE(memo.empty());
    EXPECT_LT(memo.size(), 4u) << "the memo is cut at its frame";
    // Memo lines carry a clip that ends at the frame's foot, 60 + 9 = 69 mm into the band.
    for (const Entry& e : memo)
        EXPECT_NEAR(e.item.clip.bottom(), top + mm(69), 0.01);

    const auto decl = itemsOf(rec, "Declaration", ReportItem::Kind::Text);
    // The cell has no width of its own, so the newline is its one break, and the long second line
    // stays in one piece.
    ASSERT_EQ(decl.size(), 2u);
    EXPECT_EQ(decl[1].item.text, "second line, whole and unbroken");
    EXPECT_NEAR(decl[1].item.rect.top() - decl[0].item.rect.top(), ReportTextMetrics::lineSpacing(f10), 0.01);
}

TEST(ReportForm, LabelsAreTransparentAndBoxesPrintBeforeTheTextsOfTheirBand) {
    ReportForm f = mmForm();
    f.cell("OverRule", "detail", 10, 10, "over the rule");
    f.rule("detail", 0, 12, 100, 12);
    f.cell("Opaque", "detail", 10, 20, "hides what is under it").opaqueIn();
    f.cell("InBox", "detail", 12, 32, "in its box");
    f.box("detail", 10, 30, 50, 10).named("Frame");
    f.art("Emblem", "detail", 70, 30, 20, 10, painted(Qt::red));
    // Stored after the art it surrounds. Printed in that order, a filled box would cover the art,
    // which is why boxes have to come first.
    f.box("detail", 65, 28, 30, 14).named("Around");
    // The built report is a temporary that ends with this statement; the recorder stays usable
    // afterwards.
    const ReportRecorder rec = ReportRecorder::record(*ReportFormBuilder::build(f));

    EXPECT_TRUE(itemsOf(rec, "OverRule", ReportItem::Kind::Fill).empty()) << "a transparent label fills nothing";
    EXPECT_EQ(itemsOf(rec, "Opaque", ReportItem::Kind::Fill).size(), 1u);
    EXPECT_LT(indexOf(rec, "Frame"), indexOf(rec, "OverRule")) << "boxes first, though stored last";
    EXPECT_LT(indexOf(rec, "Around"), indexOf(rec, "Emblem"));
    EXPECT_LT(indexOf(rec, "OverRule"), indexOf(rec, "InBox")) << "the rest in stored order";

    // The table can be changed and built again. With boxes no longer put first, Frame comes after
    // InBox, the order in which they were added.
    f.boxesFirst = false;
    const ReportRecorder stored = ReportRecorder::record(*ReportFormBuilder::build(f));
    EXPECT_GT(indexOf(stored, "Frame"), indexOf(stored, "InBox"));
}

TEST(ReportForm, RuleSeriesAndRepeatedRowsFollowTheirFormulas) {
    ReportForm f = mmForm();
    f.ruleSeries("detail", 0, 10, 120, 10, 6.09, 5, "Row");
    // The step goes across the rule's direction: the level Row rules move down by 6.09 mm, these
    // upright ones move right by 10.6 mm. Col3 is two steps along, at 8.5 + 21.2 = 29.7 mm.
    f.ruleSeries("detail", 8.5, 0, 8.5, 90, 10.6, 3, "Col");
    FormRows rows{.band = "detail", .count = 4, .first = 20, .pitch = 4.5};
    // Moves row 3 alone. The formula gives 20, 24.5, 29 and 33.5 mm; row 3 goes to 40, and row 4
    // stays at 33.5 because its top is counted from the first row, not from the one before. Rows
    // count from 1.
    rows.top[3] = 40.0;
    FormRowCell prefix{.item = FormItem{}};
    prefix.item.left = 10;
    // Row k is numbered 65 + 5 * (k - 1), so 65, 70, 75 and 80; the exception below turns the
    // first into 62.
    prefix.base = 65;
    prefix.step = 5;
    prefix.number[1] = 62; // row 1's cell has a name of its own
    FormRowCell number{.item = FormItem{}};
    number.item.left = 30;
    // Numbers with no regular step are listed, one for each row. The next line shifts row 2's cell
    // alone to 33 mm.
    number.numbers = {101, 104, 109, 120};
    number.left[2] = 33;
    FormRowCell rowNo{.item = FormItem{}, .prefix = {}};
    rowNo.item.left = 1;
    // Supplies the caption from the row's number. The other two cells have no text, so counting
    // texts that end in a full stop gives the four rows.
    rowNo.text = [](int k) { return QStringLiteral("%1.").arg(k); };
    f.rows(rows, {prefix, number, rowNo});
    const ReportRecorder rec = ReportRecorder::record(*ReportFormBuilder::build(f));
    const double left = mm(10), top = mm(10);

    for (int k = 1; k <= 5; ++k) {
        const auto r = itemsOf(rec, QStringLiteral("Row%1").arg(k), ReportItem::Kind::Line);
        ASSERT_EQ(r.size(), 1u) << k;
        EXPECT_NEAR(r[0].item.p1.y(), top + mm(10 + 6.09 * (k - 1)), 0.01);
        EXPECT_NEAR(r[0].item.p2.x() - r[0].item.p1.x(), mm(120), 0.01);
    }
    EXPECT_TRUE(itemsOf(rec, "Row6", ReportItem::Kind::Line).empty());
    const auto col3 = itemsOf(rec, "Col3", ReportItem::Kind::Line);
    ASSERT_EQ(col3.size(), 1u);
    EXPECT_NEAR(col3[0].item.p1.x(), left + mm(8.5 + 21.2), 0.01);
    EXPECT_NEAR(col3[0].item.p2.y(), top + mm(90), 0.01);

    struct Want { QString name; double leftMm, topMm; };
    const Want want[] = {
        {"QRLabel62", 10, 20},  {"QRLabel70", 10, 24.5}, {"QRLabel75", 10, 40}, {"QRLabel80", 10, 33.5},
        {"QRLabel101", 30, 20}, {"QRLabel104", 33, 24.5}, {"QRLabel109", 30, 40}, {"QRLabel120", 30, 33.5},
    };
    for (const Want& w : want) {
        // Rows are expanded into ordinary items of the form, so find returns places as the table
        // holds them, in millimetres and without the margin.
        const FormItem* i = f.find(w.name);
        ASSERT_TRUE(i) << w.name.toStdString();
        EXPECT_NEAR(i->left, w.leftMm, 1e-9) << w.name.toStdString();
        EXPECT_NEAR(i->top, w.topMm, 1e-9) << w.name.toStdString();
    }
    EXPECT_FALSE(f.find("QRLabel65")) << "row 1's exception replaces the formula's name";
    int numbers = 0;
    for (const Entry& e : rec.texts())
        numbers += e.item.text.endsWith('.');
    EXPECT_EQ(numbers, 4);
}

TEST(ReportForm, ArtIsOneItemStretchedIntoItsFrameAndPaintedThere) {
    ReportForm f = mmForm();
    f.art("Painting", "detail", 5, 5, 60, 30, painted(QColor(200, 30, 30)));
    auto report = ReportFormBuilder::build(f);
    const ReportRecorder rec = ReportRecorder::record(*report);
    const auto art = itemsOf(rec, "Painting", ReportItem::Kind::Art);
    ASSERT_EQ(art.size(), 1u);
    EXPECT_EQ(art[0].item.text, "swatch");
    EXPECT_NEAR(art[0].item.rect.left(), mm(15), 0.01);
    EXPECT_NEAR(art[0].item.rect.width(), mm(60), 0.01);
    EXPECT_NEAR(art[0].item.rect.height(), mm(30), 0.01);

    const QImage img = ReportFiles::renderImage(ReportLayout::run(*report), 0, 96);
    // Report units are 1/96 inch, so at 96 dpi one unit is one pixel and mm() gives pixel places
    // directly.
    const auto at = [&](double xMm, double yMm) { return img.pixelColor(qRound(mm(xMm)), qRound(mm(yMm))); };
    EXPECT_EQ(at(16, 16).red(), 200) << "inside the frame";
    // With the margin the frame covers 15 to 75 mm across and 15 to 45 mm down. This point lies
    // just inside its far corner, the next one just past its right side.
    EXPECT_EQ(at(74, 44).red(), 200) << "the far corner: stretched to the whole frame";
    EXPECT_EQ(at(76, 16), QColor(Qt::white)) << "nothing past the frame";
}

// The art keeps to its frame at any output resolution (a PDF or printer is not 96 dpi).
TEST(ReportForm, ArtFitsItsFrameAtEveryResolution) {
    ReportForm f = mmForm();
    f.art("Half", "detail", 5, 5, 60, 30,
          std::make_shared<ReportArt>("half", QSizeF(40, 20), [](QPainter& p, const QSizeF& s) {
              // Drawn from the size passed in, not from pixels of the output. The frame's middle
              // is at 15 + 30 = 45 mm, so the samples at 44 and 46 mm stand on either side of the
              // colour's edge.
              p.fillRect(QRectF(0, 0, s.width() / 2, s.height()), QColor(200, 30, 30));
          }));
    auto report = ReportFormBuilder::build(f);
    for (double dpi : {96.0, 300.0}) {
        const QImage img = ReportFiles::renderImage(ReportLayout::run(*report), 0, dpi);
        // Pixels per report unit: at 300 dpi this is 3.125, so 44 mm is 166.3 units and pixel 520.
        const double k = dpi / 96;
        const auto at = [&](double xMm, double yMm) {
            return img.pixelColor(qRound(mm(xMm) * k), qRound(mm(yMm) * k));
        };
        EXPECT_EQ(at(44, 44).red(), 200) << dpi << " dpi: the left half, down to the frame's foot";
        EXPECT_EQ(at(46, 16), QColor(Qt::white)) << dpi << " dpi: the right half stays empty";
    }
}

TEST(ReportForm, PicturesAreLoadedAtFillTimeStretchedOrAtTheirOwnSize) {
    QTemporaryDir dir;
    QImage img(30, 20, QImage::Format_RGB32);
    img.fill(Qt::blue);
    const QString file = dir.filePath("bird.png");
    ASSERT_TRUE(img.save(file));
    ReportForm f = mmForm();
    f.picture("Stretched", "detail", 5, 5, 40, 30);
    // The frame is 5 mm, about 19 units, on each side, smaller than the 30 by 20 pixel picture, so
    // the picture must keep its size and be cut.
    f.picture("Natural", "detail", 60, 5, 5, 5).ownSize();
    auto report = ReportFormBuilder::build(f);
    EXPECT_TRUE(itemsOf(ReportRecorder::record(*report), "Stretched", ReportItem::Kind::Image).empty())
        << "no picture until a fill loads one";
    report->control<ReportImage>("Stretched").loadPicture(file);
    report->control<ReportImage>("natural").loadPicture(file);
    // Recorded anew, since the record taken before the fill holds no picture.
    const ReportRecorder rec = ReportRecorder::record(*report);
    const auto stretched = itemsOf(rec, "Stretched", ReportItem::Kind::Image);
    ASSERT_EQ(stretched.size(), 1u);
    EXPECT_NEAR(stretched[0].item.rect.width(), mm(40), 0.01);
    EXPECT_NEAR(stretched[0].item.rect.height(), mm(30), 0.01);
    const auto natural = itemsOf(rec, "Natural", ReportItem::Kind::Image);
    ASSERT_EQ(natural.size(), 1u);
    EXPECT_EQ(natural[0].item.rect.size(), QSizeF(30, 20)) << "one picture pixel per design pixel";
    EXPECT_NEAR(natural[0].item.rect.left(), mm(70), 0.01) << "from the frame's top-left";
    EXPECT_NEAR(natural[0].item.clip.width(), mm(5), 0.01) << "cut at the frame";
}

TEST(ReportForm, EveryKindPrintsToPdfWhereTheRecorderPutsIt) {
    // The PDF and the record are produced one after the other and must show the same time, so the
    // clock stays pinned until both are done.
    Clock::setNow(QDateTime(QDate(2025, 3, 7), QTime(13, 5, 9)));
    QTemporaryDir dir;
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(QColor(0, 0, 255));
    ASSERT_TRUE(img.save(dir.filePath("p.png")));
    ReportForm f = mmForm();
    f.cell("Label", "detail", 5, 2, "Leftword");
    f.lines("detail", 5, 10, 60, 12, "Linesword and more words").named("Lines");
    f.firstLine("First", "detail", 5, 25, 25).text = "Firstword second";
    f.memo("Memo", "detail", 5, 32, 40, 10).text = "Memoword\nnext";
    f.date("Date", "detail", 100, 2);
    f.time("Time", "detail", 100, 10);
    f.rule("detail", 0, 50, 190, 50);
    f.box("detail", 5, 55, 30, 20).brushOf(clNone);
    f.picture("Picture", "detail", 50, 55, 30, 20);
    f.art("Art", "detail", 100, 55, 30, 20, painted(QColor(200, 30, 30)));
    auto report = ReportFormBuilder::build(f);
    report->control<ReportImage>("Picture").loadPicture(dir.filePath("p.png"));
    const QString pdf = dir.filePath("kinds.pdf");
    ReportOutput::exportPdf({report.get()}, pdf);
    const ReportRecorder rec = ReportRecorder::record(*report);
    Clock::setNow(QDateTime());

    const auto words = PdfWords::read(pdf);
    // Pairs a control with the first word it prints. PDF words end at a blank, so the time is
    // looked up without its PM.
    const std::pair<const char*, const char*> texts[] = {{"Label", "Leftword"}, {"Lines", "Linesword"},
        {"First", "Firstword"}, {"Memo", "Memoword"}, {"Date", "07/03/2025"}, {"Time", "1:05:09"}};
    for (const auto& [control, word] : texts) {
        const PdfWord* w = PdfWords::find(words, word);
        const Entry* e = rec.text(control);
        ASSERT_TRUE(w && e) << control << "\n" << PdfWords::raw(pdf).toStdString();
        EXPECT_NEAR(w->xMinMm, toMm(e->item.rect.left()), 0.3) << control;
        // Heights and tops get twice the tolerance of the left edge, as the word boxes read from a
        // PDF need not match the recorder's line height exactly.
        EXPECT_NEAR(w->yMaxMm - w->yMinMm, toMm(e->item.rect.height()), 0.6) << control;
        EXPECT_NEAR(w->yMinMm, toMm(e->item.rect.top()), 0.6) << control;
    }
    EXPECT_FALSE(PdfWords::find(words, "second")) << "a first-line cell prints its first line only";

    QProcess p;
    // With -singlefile the page is written as kinds.png, without a page number in the name.
    p.start("pdftoppm", {"-r", "50", "-png", "-singlefile", pdf, dir.filePath("kinds")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QImage page(dir.filePath("kinds.png"));
    ASSERT_FALSE(page.isNull());
    // Millimetres to pixels at 50 dpi: 125 mm is pixel 246.
    const auto at = [&](double xMm, double yMm) { return page.pixelColor(qRound(xMm * 50 / 25.4), qRound(yMm * 50 / 25.4)); };
    // The margin plus the middle of the frame: 100 + 30 / 2 across and 55 + 20 / 2 down.
    EXPECT_GT(at(10 + 115, 10 + 65).red(), 150) << "the art";
    EXPECT_GT(at(10 + 65, 10 + 65).blue(), 150) << "the picture";
    // A thin line at 50 dpi may be smoothed to grey, so the check asks for something darker than
    // the paper rather than for black.
    EXPECT_LT(at(10 + 95, 10 + 50).value(), 160) << "the rule";
    EXPECT_LT(at(10 + 5, 10 + 65).value(), 160) << "the box's left side";
}

TEST(ReportForm, DateAndTimePrintTheMomentOfPrinting) {
    Clock::setNow(QDateTime(QDate(2025, 3, 7), QTime(13, 5, 9)));
    ReportForm f;
    f.band("detail", ReportBandType::Detail, 200);
    f.date("Date", "detail", 10, 10);
    f.time("Time", "detail", 10, 40);
    const ReportRecorder rec = ReportRecorder::record(*ReportFormBuilder::build(f));
    // Released before the assertions: a failing ASSERT_TRUE leaves the test at once and would keep
    // the clock pinned for the tests after it.
    Clock::setNow(QDateTime());
    ASSERT_TRUE(rec.text("Date") && rec.text("Time"));
    EXPECT_EQ(rec.text("Date")->item.text, "07/03/2025");
    EXPECT_EQ(rec.text("Time")->item.text, "1:05:09 PM");
}

TEST(ReportForm, FooterStandsAtThePagesFootAndAnOversizeBandKeepsToOnePage) {
    ReportForm f = mmForm();
    f.bands.clear();
    f.band("title", ReportBandType::Title, 20);
    // Scaled by 245 / 290, a text at 285 mm moves to 240.8 mm in the band and 270.8 mm on the
    // page, just above the footer, which starts at 275 mm.
    f.band("detail", ReportBandType::Detail, 290).mayOverflow();
    f.band("footer", ReportBandType::PageFooter, 12);
    f.cell("Foot", "footer", 5, 2, "at the foot");
    f.cell("Late", "detail", 5, 285, "past the paper");
    const ReportRecorder rec = ReportRecorder::record(*ReportFormBuilder::build(f));
    EXPECT_EQ(rec.pageCount(), 1);
    ASSERT_TRUE(rec.text("Foot"));
    // The footer is placed from the page's bottom margin, not below the last band: 297 - 10 - 12 =
    // 275 mm, and the text 2 mm lower.
    EXPECT_NEAR(rec.text("Foot")->item.rect.top(), mm(297 - 10 - 12 + 2), 0.01);
    ASSERT_TRUE(rec.text("Late"));
    // Scaled to the 245 mm the title and the footer leave it, the band's last text lands on the page.
    EXPECT_NEAR(rec.text("Late")->item.rect.top(), mm(10 + 20 + 285 * 245.0 / 290), 0.01);
}

TEST(ReportForm, FillsReachControlsByNameWhateverTheCase) {
    ReportForm f = mmForm();
    // Enough controls that names sharing a beginning, such as QRLabel2, QRLabel25 and QRLabel250,
    // must be told apart.
    for (int i = 1; i <= 300; ++i)
        f.cell(QStringLiteral("QRLabel%1").arg(i), "detail", 1, 1);
    f.memo("QRmemo2", "detail", 0, 0, 10, 10);
    auto report = ReportFormBuilder::build(f);
    // Compares addresses: control returns a reference to the very object that find points to.
    EXPECT_EQ(&report->control<ReportLabel>("qrlabel250"), report->find("QRLabel250"));
    EXPECT_EQ(report->find("QRMemo2"), report->find("QRmemo2"));
    EXPECT_EQ(report->find("QRLabel301"), nullptr);
    // Added to the finished report, so a name index made once while building would miss it.
    report->band("detail")->addLabel("QRLabel301", 0, 0);
    EXPECT_NE(report->find("qrlabel301"), nullptr) << "a control added later is found too";
}

TEST(ReportForm, TheSameFormPrintsToPdfWhereTheRecorderPutsIt) {
    ReportForm f;
    f.unit = FormUnit::Mm;
    f.landscape = true;
    f.band("title", ReportBandType::Title, 30).framed(ReportFrame{false, false, false, true});
    f.band("detail", ReportBandType::Detail, 140).framed(ReportFrame::all());
    f.text("title", 5.3, 4.2, "Club:").bold();
    f.cell("Title", "title", 104.2, 21.2, "CENTRED HEADING").size(12).bold().centreIn(73.6);
    f.cell("Right", "detail", 0, 20, "Flush").rightTo(114);
    // 277 mm is the full width between the margins of a landscape page, 297 - 20.
    f.ruleSeries("detail", 0, 4.5, 277, 4.5, 4.5, 10);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("form.pdf");
    auto report = ReportFormBuilder::build(f);
    ReportOutput::exportPdf({report.get()}, pdf);
    const ReportRecorder rec = ReportRecorder::record(*report);
    const auto words = PdfWords::read(pdf);
    const PdfWord* club = PdfWords::find(words, "Club:");
    ASSERT_TRUE(club) << PdfWords::raw(pdf).toStdString();
    EXPECT_NEAR(club->xMinMm, toMm(rec.text("")->item.rect.left()), 0.3);
    const PdfWord* centred = PdfWords::find(words, "CENTRED");
    const PdfWord* heading = PdfWords::find(words, "HEADING");
    ASSERT_TRUE(centred && heading);
    // The heading arrives as two PDF words, so its middle lies halfway between the left of the
    // first and the right of the second: 10 + 104.2 + 36.8 = 151 mm.
    EXPECT_NEAR((centred->xMinMm + heading->xMaxMm) / 2, 10 + 104.2 + 73.6 / 2, 0.3);
    const PdfWord* flush = PdfWords::find(words, "Flush");
    ASSERT_TRUE(flush);
    EXPECT_NEAR(flush->xMaxMm, 10 + 114, 0.3);
    EXPECT_NEAR(flush->yMinMm, toMm(rec.text("Right")->item.rect.top()), 0.3);
}

TEST(ReportForm, EachPrinterKeyKeepsItsOwnChoice) {
    auto dialogs = std::make_shared<ScriptedDialogs>();
    // One accepted setup dialog for each of the two print calls below.
    dialogs->expectPrinterSetup(true).expectPrinterSetup(true);
    Dialogs::install(dialogs);
    std::vector<QString> printed;
    // The hook receives the documents and notes their printer keys. It refers to the local vector,
    // so the old hook must be back in place before this test ends.
    auto oldHook = ReportOutput::setPrintHook([&](const ReportDocument& d) { printed.push_back(d.printerKey); });
    ReportForm a = mmForm(), b = mmForm();
    a.printerKey = "TFormA";
    b.printerKey = "TFormB";
    // Set for one key alone; the checks below expect the other key and the shared printer, which
    // has no key, still at one copy.
    PrinterSettings::printer("TFormA").setCopyCount(3);
    EXPECT_TRUE(ReportOutput::print(*ReportFormBuilder::build(a)));
    EXPECT_TRUE(ReportOutput::print(*ReportFormBuilder::build(b)));
    ReportOutput::setPrintHook(oldHook);
    Dialogs::install(nullptr);
    EXPECT_EQ(dialogs->printerKeys(), QStringList({"TFormA", "TFormB"}));
    EXPECT_EQ(printed, (std::vector<QString>{"TFormA", "TFormB"}));
    EXPECT_EQ(PrinterSettings::printer("TFormB").copyCount(), 1);
    EXPECT_EQ(PrinterSettings::printer().copyCount(), 1) << "the shared printer keeps its own choice";
    EXPECT_NE(&PrinterSettings::printer("TFormA"), &PrinterSettings::printer("TFormB"));
}

TEST(FormTableCheck, RejectsWhatWouldPrintWrong) {
    struct Case {
        const char* what;
        std::function<void(ReportForm&)> spoil;
        const char* finding;
    };
    // The limits come from mmForm: the band is 190 mm wide and 100 mm high. So an anchor at 101 or
    // 191 is outside, a centre at -30 + 50 / 2 = -5 is too, and a further 200 mm band makes 300
    // where 277 fit. A null finding stands for a table without problems.
    const Case cases[] = {
        {"sound", [](ReportForm&) {}, nullptr},
        {"duplicate name", [](ReportForm& f) { f.cell("QRLabel1", "detail", 1, 1); }, "used twice"},
        {"duplicate differing in case", [](ReportForm& f) { f.cell("qrlabel1", "detail", 1, 1); }, "used twice"},
        {"anchor below the band", [](ReportForm& f) { f.cell("Low", "detail", 1, 101); }, "outside"},
        {"anchor right of the band", [](ReportForm& f) { f.text("detail", 100, 1, "x").rightTo(191); }, "outside"},
        {"centre left of the band", [](ReportForm& f) { f.text("detail", -30, 1, "x").centreIn(50); }, "outside"},
        {"missing band", [](ReportForm& f) { f.cell("Lost", "nowhere", 1, 1); }, "missing band"},
        {"font without a face", [](ReportForm& f) { f.cell("Odd", "detail", 1, 1).family("Corvane Nonesuch"); }, "no installed face"},
        {"bands too tall", [](ReportForm& f) { f.band("more", ReportBandType::Detail, 200); }, "taller"},
        {"a filled name missing", [](ReportForm&) {}, "lacks"},
    };
    for (const Case& c : cases) {
        // A fresh form for each case, so that one spoiled table cannot affect the next.
        ReportForm f = mmForm();
        f.cell("QRLabel1", "detail", 1, 1);
        c.spoil(f);
        // The names a fill would ask for. The lower-case one must match QRLabel1, and QRLabel9 is
        // in no table, so its case fails without the form being spoiled.
        const QStringList filled = QString(c.what) == "a filled name missing" ? QStringList{"QRLabel9"} : QStringList{"qrlabel1"};
        const QStringList found = FormTableCheck::problems(f, filled);
        if (!c.finding)
            EXPECT_TRUE(found.isEmpty()) << c.what << ": " << found.join('\n').toStdString();
        else
            EXPECT_TRUE(found.join('\n').contains(c.finding)) << c.what << ": " << found.join('\n').toStdString();
    }
    ReportForm oversize = mmForm();
    // The same 300 mm as in the case above, accepted because this band may overflow.
    oversize.band("more", ReportBandType::Detail, 200).mayOverflow();
    EXPECT_TRUE(FormTableCheck::problems(oversize).isEmpty());
}

TEST(FormTableCheck, TheFormsFontsHaveFaces) {
    // Without an installed face Qt substitutes another font with other widths, and places worked
    // out from text widths would shift.
    for (const char* family : {"Arial", "Arial Black", "MS Sans Serif"})
        EXPECT_TRUE(ReportFont::hasFace(family)) << family;
}

} // namespace
