#include "FourGenerationArt.h"
#include "PedigreeLayouts.h"

// "4 Generation Certificate": the bird, its parents and grandparents in sky-blue boxes inside a
// certificate border.
ReportForm TprintPed4GenBNew::table() {
    const QString band = QStringLiteral("QRBand1");
    ReportForm f = PedigreeLayout::form(QStringLiteral("TprintPed4GenBNew"));
    f.unit = FormUnit::Mm;
    f.landscape = true;
    f.boxesFirst = false; // drawn in stored order, later over earlier
    f.band(band, ReportBandType::Detail, 189.2);

    f.art(QStringLiteral("QRImage1"), band, 0.0, 0.0, 275.4, 188.6, FourGenerationArt::certificateBorder());
    f.cell(QStringLiteral("QRLabel25"), band, 55.6, 184.4,
           QStringLiteral("Pedigree Printed using Corvane Loft - Available from The Skyvane"))
        .bold();
    // Centred labels keep their stored centres whatever their texts.
    f.cell(QStringLiteral("QRLabel19"), band, 126.5, 31.8).bold().centreIn(18.5);
    f.cell(QStringLiteral("QRLabel21"), band, 128.6, 50.8).size(9).centreIn(15.1);
    f.cell(QStringLiteral("QRLabel42"), band, 128.3, 42.3).bold().centreIn(16.7);
    f.cell(QStringLiteral("QRLabel43"), band, 129.1, 46.6).size(9).centreIn(15.1);

    // Each cell inside a box framed sky blue, width 2; the boxes themselves are never written.
    struct Rect {
        QString name;
        double left, top, width, height;
    };
    const std::pair<Rect, Rect> cells[] = {
        {{"QRRichText1", 27.5, 127.0, 51.1, 36.2}, {"QRmemo2", 29.6, 129.1, 47.6, 32.0}},
        {{"QRRichText2", 80.4, 127.0, 51.1, 36.2}, {"QRMemo3", 82.5, 129.1, 47.6, 32.0}},
        {{"QRRichText3", 143.9, 127.0, 51.1, 36.2}, {"QRmemo28", 146.1, 129.1, 47.6, 32.0}},
        {{"QRRichText4", 196.8, 127.0, 51.1, 36.2}, {"QRmemo29", 199.0, 129.1, 47.6, 32.0}},
        {{"QRRichText5", 36.0, 88.9, 89.2, 36.2}, {"QRMemo14", 38.1, 91.0, 84.9, 32.0}},
        {{"QRRichText6", 152.4, 88.9, 89.2, 36.2}, {"QRMemo30", 154.5, 91.0, 84.9, 32.0}},
        {{"QRRichText7", 55.0, 57.1, 163.2, 29.9}, {"QRMemo1", 57.1, 59.3, 159.0, 25.7}},
    };
    for (const auto& [box, cell] : cells) {
        f.memo(box.name, band, box.left, box.top, box.width, box.height)
            .size(9)
            .opaqueIn(clWindow)
            .framed(ReportFrame::all(clSkyBlue, 2));
        f.memo(cell.name, band, cell.left, cell.top, cell.width, cell.height).size(9).opaqueIn(clWindow);
    }
    return f;
}
