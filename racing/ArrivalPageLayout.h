#pragma once
#include <QString>
#include <vector>

// The page "Arrival Time Estimates" as data: every item of its one title band, positioned in
// millimetres from the band's top-left corner. The 5 x 15 grid of velocity captions and arrival
// values is generated from the velocity list, so the print and the window cannot disagree.
namespace ArrivalPageLayout {

enum class Kind {
    Fixed,     // a fixed text
    PrintedAt, // the date and time of printing, short date and long time
    Filled,    // filled at each print: "DistanceValue", "ReleaseValue", "Arrival<k>"
    Rule,      // a horizontal line, width x thickness
};

struct Item {
    Kind kind = Kind::Fixed;
    QString name;
    double left = 0, top = 0; // mm; for right-aligned texts, left is the designed left edge
    double pointSize = 12;
    bool bold = true;
    bool rightAligned = false;       // velocity captions: aligned on the right edge of their column
    QString text;                    // Fixed
    double width = 0, thickness = 0; // Rule, mm
};

// Page: A4 landscape, 12.7 mm margins; title band 114.6 mm high, empty page footer 6.35 mm.
inline constexpr double MarginMm = 12.7;
inline constexpr double TitleBandMm = 114.6;
inline constexpr double FooterBandMm = 6.35;

const std::vector<Item>& Items();

} // namespace ArrivalPageLayout
