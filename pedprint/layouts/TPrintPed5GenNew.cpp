#include "FivePaintingBlocks.h"
#include "PedigreeLayouts.h"
#include "PedigreePaintings.h"

// The five-generation paintings: 31 blocks of labels in four columns over a full-page painting.
ReportForm FivePaintingBlocks::table(const QString& layoutClass, ReportArtPtr painting, bool birdLinesNinePoint) {
    const QString band = QStringLiteral("QRBand1");
    ReportForm f = PedigreeLayout::form(layoutClass);
    // 1.08 mm taller than the space between the margins; it still prints on the one page.
    f.band(band, ReportBandType::Detail, 1051).mayOverflow();

    f.art(QStringLiteral("QRImage1"), band, 0, 0, 721, 1049, std::move(painting));
    f.cell(QStringLiteral("QRLabel1"), band, 50, 1025,
           QStringLiteral("Pedigree Printed using Corvane Loft - Available from The Skyvane"))
        .size(10)
        .bold();
    f.cell(QStringLiteral("QRLabel19"), band, 319, 8).size(10).bold().italic().centreIn(68);

    const auto& blocks = FivePaintingBlocks::rows();
    // The holders break each block's text into lines; disabled, they never print.
    for (int holder : {15, 14, 13, 9, 10, 11, 12, 8, 7, 1, 6, 2, 3, 4, 5, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                       25, 26, 27, 28, 29, 30, 31}) {
        const auto& b = *std::find_if(blocks.begin(), blocks.end(), [holder](const auto& r) { return r.holder == holder; });
        f.memo(FivePaintingBlocks::holderName(b), band, b.left, b.top, b.holderWidth, b.labels * FivePaintingBlocks::Pitch)
            .withFont(FivePaintingBlocks::holderFont(b))
            .disabled();
    }

    for (size_t i = 0; i < blocks.size(); ++i) {
        const auto& b = blocks[i];
        const std::vector<int> numbers = FivePaintingBlocks::labelNumbers(i);
        f.cell(QStringLiteral("QRLabel%1").arg(numbers.front()), band, b.left, b.top).size(10).bold();
        FormRowCell line;
        line.item.kind = FormKind::Label;
        line.item.band = band;
        line.item.left = b.left;
        line.item.height = 17;
        // The dam's further lines (and, but on style B, the bird's) take the report's 10 pt.
        if (b.position == 1 ? birdLinesNinePoint : b.position != 3)
            line.item.size(9);
        line.numbers.assign(numbers.begin() + 1, numbers.end());
        f.rows(FormRows{band, b.labels - 1, b.top + FivePaintingBlocks::Pitch, FivePaintingBlocks::Pitch, {}, {}},
               {line});
    }
    return f;
}

// "5 Generation Painting A": a pigeon facing right, trees and fields behind.
ReportForm TPrintPed5GenNew::table() {
    return FivePaintingBlocks::table(QStringLiteral("TPrintPed5GenNew"), PedigreePaintings::standingInFields(), false);
}
