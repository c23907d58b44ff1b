#include "CorvaneError.h"
#include "Report.h"
#include "ReportFiles.h"
#include "ReportImage.h"
#include "ReportLabel.h"
#include "ReportLayout.h"
#include "ReportShape.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

bool dark(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 96; }

// Rules as the pedigree and entry-sheet forms use them, painted at design resolution (1 px = 1 px).
TEST(ReportPaint, RectanglesDrawHairlinesDoubleRulesAndThickBoxes) {
    Report r;
    r.setMarginsMm(0);
    auto& b = r.addBand(ReportBandType::Detail, 400);
    b.addRectangle("hair", 20, 10, 1, 100);    // one pixel wide: a vertical hairline
    b.addRectangle("double", 60, 10, 14, 100); // fourteen wide: a double rule
    auto& box = b.addRectangle("box", 120, 10, 60, 40);
    box.penWidth = 2;
    box.brush = clYellow;

    const QImage img = ReportFiles::renderImage(ReportLayout::run(r), 0, 96);
    EXPECT_TRUE(dark(img, 20, 50));
    EXPECT_FALSE(dark(img, 19, 50));
    EXPECT_FALSE(dark(img, 21, 50));
    EXPECT_TRUE(dark(img, 60, 50));
    EXPECT_TRUE(dark(img, 73, 50));
    EXPECT_FALSE(dark(img, 66, 50)) << "white between the two lines";
    // Pen of 2 inside the edges, yellow inside.
    EXPECT_TRUE(dark(img, 120, 30));
    EXPECT_TRUE(dark(img, 121, 30));
    EXPECT_FALSE(dark(img, 122, 30));
    EXPECT_EQ(QColor(img.pixel(150, 30)), QColor(Qt::yellow));
    EXPECT_TRUE(dark(img, 179, 30));
    EXPECT_FALSE(dark(img, 181, 30));
}

TEST(ReportPaint, LargePictureIsReadScaledAndABadFileIsAnError) {
    QTemporaryDir dir;
    QImage big(1200, 1600, QImage::Format_RGB32);
    big.fill(QColor(200, 220, 240));
    const QString jpeg = dir.filePath("painting.jpg");
    ASSERT_TRUE(big.save(jpeg, "JPEG"));

    ReportImage img("QRImage1", 0, 0, 100, 150); // needs 313 x 469 pixels at 300 dpi
    img.loadPicture(jpeg);
    EXPECT_LE(img.picture.width(), qCeil(100 * 300 / 96.0));
    EXPECT_LE(img.picture.height(), qCeil(150 * 300 / 96.0));
    EXPECT_GT(img.picture.width(), 100);

    ReportImage natural("QRImage2", 0, 0, 100, 100);
    natural.stretch = false;
    natural.loadPicture(jpeg);
    EXPECT_EQ(natural.picture.size(), QSize(1200, 1600));

    const QString notAPicture = dir.filePath("notes.jpg");
    QFile f(notAPicture);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    EXPECT_THROW(img.loadPicture(notAPicture), CorvaneError);
}

// The same layout at another resolution: the right end of a right-aligned text stays put.
TEST(ReportPaint, TextHoldsItsPlaceAtAnyResolution) {
    Report r;
    r.paperMm = QSizeF(180, 20);
    r.setMarginsMm(0);
    auto& label = r.addBand(ReportBandType::Detail, 50).addLabel("right", 0, 10, "HHHHHHHHHHHHHHHHHHHHHHHHHHHHHH");
    label.width = 600;
    label.alignment = ReportAlignment::Right;
    const ReportDocument doc = ReportLayout::run(r);
    std::vector<double> ends;
    for (double dpi : {96.0, 300.0, 600.0}) {
        SCOPED_TRACE(dpi);
        const QImage img = ReportFiles::renderImage(doc, 0, dpi);
        const int y = qRound((10 + 8) * dpi / 96); // through the middle of the capitals
        int rightmost = -1;
        for (int x = 0; x < img.width(); ++x)
            if (dark(img, x, y))
                rightmost = x;
        ends.push_back(rightmost * 96.0 / dpi);
        EXPECT_NEAR(ends.back(), 600.0, 3.0) << "the glyph's own side bearing stands before the end";
    }
    EXPECT_NEAR(ends[0], ends[2], 1.0);
    EXPECT_NEAR(ends[1], ends[2], 0.5);
}

// Hindi, Bengali and Tamil beside Latin, right-aligned, in a size and style no other text here
// uses (Qt says a face cannot shape a script once per size): each script is drawn by the face that
// shapes it, so no face is refused aloud, and the text ends where it was measured to end.
TEST(ReportPaint, ScriptsOfTheirOwnFaceDrawWithoutARefusalAndEndWhereMeasured) {
    static QStringList refusals;
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
            if (message.contains("OpenType support missing"))
                refusals << message;
        });
    Report r;
    r.paperMm = QSizeF(180, 40);
    r.setMarginsMm(0);
    auto& band = r.addBand(ReportBandType::Detail, 120);
    auto& label = band.addLabel("names", 0, 10, QString::fromUtf8("NSW-24-7 सुरेश কুমার முருகன் H"));
    label.width = 600;
    label.alignment = ReportAlignment::Right;
    label.font = ReportFont::arial(13.5, true);
    band.addLabel("sinhala", 0, 60, QString::fromUtf8("සුනිල් ગુજરાતી ਸਿੰਘ សុខ")).font = ReportFont::arial(13.5, false, true);
    const QImage img = ReportFiles::renderImage(ReportLayout::run(r), 0, 96);
    qInstallMessageHandler(before);
    EXPECT_TRUE(refusals.isEmpty()) << refusals.join('\n').toStdString();
    int rightmost = -1;
    for (int y = 10; y < 40; ++y)
        for (int x = 0; x < img.width(); ++x)
            if (dark(img, x, y))
                rightmost = std::max(rightmost, x);
    EXPECT_NEAR(rightmost, 600, 3) << "the H ends the measured width";
}

} // namespace
