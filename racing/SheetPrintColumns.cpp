/*
 * Works out, in millimetres, where the bird columns, race cells and legend lines of the printed
 * sheet stand. Both tables are built on first use and then kept, so the references handed out stay
 * valid while the program runs.
 */
#include "SheetPrintColumns.h"

namespace SheetPrintColumns {

namespace {

constexpr double PrintableWidth = 297 - 2 * 12.7;
// The bird columns end here: the last one starts at 61 and is 5 wide. The 34 race columns of 6
// then reach 66 + 204 = 270, within the 271.6 available.
constexpr double RacesLeft = 66;
constexpr double RaceWidth = 6;

} // namespace

// The columns adjoin, each left being the previous left plus width. The lost flag must stay last,
// because rulesFrom takes the last entry's left edge, 61.
const std::vector<BirdColumn>& BirdColumns() {
    static const std::vector<BirdColumn> table{
        // Colours run to 20 characters: the smaller type keeps the usual ones whole.
        {QStringLiteral("QRDBText1"), QStringLiteral("bird"), 0.5, 26.5, false, 10},
        {QStringLiteral("QRDBText2"), QStringLiteral("color"), 27, 29, true, 8},
        {QStringLiteral("QRDBText3"), QStringLiteral("sex"), 56, 5, true, 10},
        {QStringLiteral("QRDBText4"), QStringLiteral("Lost"), 61, 5, true, 10},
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
