#include "FourGenerationBlocks.h"
#include "PedigreeLayouts.h"
#include "PedigreePaintings.h"

// "4 Generation Painting": the four generations as blocks of one-line labels over a full-page
// painting, each ancestor's first line bold.
ReportForm TprintPed4GenNew::table() {
    const QString band = QStringLiteral("QRBand1");
    ReportForm f = PedigreeLayout::form(QStringLiteral("TprintPed4GenNew"));
    f.landscape = true;
    f.band(band, ReportBandType::Detail, 715);

    f.art(QStringLiteral("QRImage1"), band, 0, 0, 1041, 713, PedigreePaintings::chequeredInLandscape());
    f.cell(QStringLiteral("QRLabel19"), band, 16, 8).bold().italic();
    f.cell(QStringLiteral("QRLabel25"), band, 18, 689,
           QStringLiteral("Pedigree printed using Corvane Loft - Available from The Skyvane"))
        .bold();

    // The line holders break each bird's text into lines; disabled, they never print.
    for (const FourGenerationBlocks::Block& b : FourGenerationBlocks::blocks())
        f.memo(b.holder, band, b.holderLeft, b.holderTop, b.holderWidth, b.holderHeight)
            .size(9)
            .opaqueIn(clWindow)
            .disabled();

    f.cell(QStringLiteral("QRLabel21"), band, 24, 216).bold();
    f.cell(QStringLiteral("QRLabel42"), band, 24, 232);
    f.cell(QStringLiteral("QRLabel43"), band, 24, 248);

    for (const FourGenerationBlocks::Block& b : FourGenerationBlocks::blocks()) {
        const QString on = b.onPage ? QString() : band;
        for (size_t n = 0; n < b.labels.size(); ++n) {
            FormItem& label = f.cell(b.labels[n], on, b.left, b.top + FourGenerationBlocks::Pitch * double(n))
                                  .fixedHeight(17);
            if (n == 0 && !b.bird)
                label.bold();
        }
    }
    return f;
}
