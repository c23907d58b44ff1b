#include "FourGenerationArt.h"
#include "PedigreeLayouts.h"

// "4 Generation": a ruled chart of four columns on A4 landscape, the bird's picture under its column,
// the date and time of printing at the foot of the page.
ReportForm TPrintPedigree::table() {
    const QString band = QStringLiteral("QRBand2");
    const QString foot = QStringLiteral("QRBand3");
    ReportForm f = PedigreeLayout::form(QStringLiteral("TPrintPedigree"));
    f.landscape = true;
    f.band(band, ReportBandType::Detail, 675);
    f.band(foot, ReportBandType::PageFooter, 24);

    // Rules: rectangles one pixel thick print as lines, the 14 px ones as double rules.
    struct Shape {
        int n;
        double left, top, width, height;
    };
    const Shape shapes[] = {
        {34, 17, 56, 1020, 1},  {33, 16, 655, 1017, 1}, {9, 1036, 56, 1, 600},  {1, 244, 56, 14, 599},
        {3, 523, 56, 14, 599},  {7, 833, 56, 14, 599},  {32, 258, 358, 267, 1}, {8, 538, 208, 297, 1},
        {20, 538, 358, 297, 1}, {21, 538, 510, 296, 1}, {14, 845, 128, 192, 1}, {15, 845, 208, 192, 1},
        {17, 845, 284, 192, 1}, {22, 845, 358, 192, 1}, {24, 845, 430, 192, 1}, {25, 845, 510, 192, 1},
        {27, 845, 585, 192, 1},
    };
    for (const Shape& s : shapes)
        f.box(band, s.left, s.top, s.width, s.height).named(QStringLiteral("QRShape%1").arg(s.n));

    // The chart's cells: white boxes that never grow; lines past a box are not printed.
    struct Cell {
        int n;
        double left, top, width, height;
    };
    const Cell cells[] = {
        {15, 24, 64, 217, 401}, {14, 266, 62, 253, 291}, {13, 266, 364, 253, 285}, {9, 546, 62, 288, 139},
        {10, 546, 216, 288, 137}, {11, 546, 363, 288, 139}, {12, 546, 517, 288, 132}, {8, 855, 62, 180, 65},
        {7, 855, 134, 180, 65},  {6, 855, 216, 180, 65},  {1, 855, 288, 180, 65},  {2, 855, 361, 180, 65},
        {3, 855, 438, 180, 65},  {4, 855, 517, 180, 65},  {5, 855, 589, 180, 65},
    };
    for (const Cell& c : cells)
        f.memo(QStringLiteral("QRRichText%1").arg(c.n), band, c.left, c.top, c.width, c.height).opaqueIn(clWindow);

    f.cell(QStringLiteral("QRLabel16"), band, 18, 9, QStringLiteral("PEDIGREE OF:")).bold().opaqueIn();
    f.cell(QStringLiteral("QRLabel17"), band, 122, 9).opaqueIn();
    f.cell(QStringLiteral("QRLabel18"), band, 18, 33, QStringLiteral("BRED BY:")).bold().opaqueIn();
    f.cell(QStringLiteral("QRLabel19"), band, 88, 32).opaqueIn();
    f.cell(QStringLiteral("QRLabel1"), band, 16, 660,
           QStringLiteral("Pedigree Printed using Corvane Loft - Available from The Skyvane"))
        .size(8)
        .opaqueIn();
    f.picture(QStringLiteral("QRImage2"), band, 24, 468, 217, 185);

    f.date(QStringLiteral("QRSysData1"), foot, 840, 8).opaqueIn();
    f.time(QStringLiteral("QRSysData2"), foot, 936, 8).opaqueIn();

    // On the page, printed after the bands: the chart's left edge and the stored icon, which the fill
    // takes away from the first pedigree that is not blank on.
    f.box({}, 56, 94, 1, 599).named(QStringLiteral("QRShape28"));
    f.art(QStringLiteral("QRImage1"), {}, 40, 40, 32, 32, FourGenerationArt::bricklayer());
    return f;
}
