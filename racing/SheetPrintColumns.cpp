#include "SheetPrintColumns.h"

namespace SheetPrintColumns {

namespace {

constexpr double PrintableWidth = 297 - 2 * 12.7;
constexpr double RacesLeft = 66;
constexpr double RaceWidth = 6;

} // namespace

const std::vector<BirdColumn>& BirdColumns() {
    static const std::vector<BirdColumn> table{
        {QStringLiteral("QRDBText1"), QStringLiteral("bird"), 0.5, 31, false},
        {QStringLiteral("QRDBText2"), QStringLiteral("color"), 32, 20, true},
        {QStringLiteral("QRDBText3"), QStringLiteral("sex"), 52, 7, true},
        {QStringLiteral("QRDBText4"), QStringLiteral("Lost"), 59, 7, true},
    };
    return table;
}

double rulesFrom() {
    return BirdColumns().back().left;
}

const std::vector<RaceColumn>& RaceColumns() {
    static const std::vector<RaceColumn> table = [] {
        std::vector<RaceColumn> out;
        const double groupWidth = PrintableWidth / LegendGroups;
        for (int i = 1; i <= RaceCount; ++i) {
            const int group = (i - 1) / LegendLines, line = (i - 1) % LegendLines;
            out.push_back({QStringLiteral("R%1").arg(i), QStringLiteral("QRDBRace%1").arg(i),
                           QStringLiteral("QRLegend%1").arg(i), RacesLeft + (i - 1) * RaceWidth, RaceWidth,
                           group * groupWidth + 1, 1 + line * LegendLineHeight, groupWidth - 2});
        }
        return out;
    }();
    return table;
}

} // namespace SheetPrintColumns
