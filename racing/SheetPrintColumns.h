#pragma once
#include <QString>
#include <vector>

// The racing spreadsheet print's columns as data, in millimetres from the printable area's left
// edge (A4 landscape, 12.7 mm margins: 271.6 mm wide). Race column i (1 to 34) keeps its three parts
// together: heading "R" + i, the cell in the detail band and the legend line "R" + i + "=" in the
// page footer, whose six groups of six lines stand side by side.
namespace SheetPrintColumns {

inline constexpr int RaceCount = 34;
inline constexpr int LegendGroups = 6;
inline constexpr int LegendLines = 6; // per group; the last group holds four

// The bird's own columns before the races: ring, colour, sex, lost flag.
struct BirdColumn {
    QString name; // the data text's name
    QString field;
    double left, width;
    bool centred;
    double points; // Arial, regular
};
const std::vector<BirdColumn>& BirdColumns();

struct RaceColumn {
    QString heading; // "R1"
    QString cell;    // the data text's name
    QString legend;  // the legend label's name
    double left, width;
    double legendLeft, legendTop, legendWidth;
};
const std::vector<RaceColumn>& RaceColumns();

// The band heights, mm.
inline constexpr double TitleHeight = 12, HeaderHeight = 5.5, DetailHeight = 5, LegendLineHeight = 3.6,
                        FooterHeight = 2 + LegendLines * LegendLineHeight;
// Where the vertical rules of the detail band stand: from the lost flag onwards.
double rulesFrom();

} // namespace SheetPrintColumns
