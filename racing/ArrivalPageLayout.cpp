/*
 * Builds the list of positioned items for the arrival time page: the title line, five pairs of
 * column headings, a rule and the grid. The grid takes its velocities, columns and rows from
 * ArrivalTimes, while the left edges are tables here with one entry per column. Fixed items carry
 * their text already; the others are left empty and are told apart by kind and name.
 */
#include "ArrivalPageLayout.h"
#include "ArrivalTimes.h"

namespace ArrivalPageLayout {

namespace {

Item text(Kind kind, const char* name, double left, double top, double size, bool bold, const char* t = "") {
    Item i;
    i.kind = kind;
    i.name = QString::fromLatin1(name);
    i.left = left;
    i.top = top;
    i.pointSize = size;
    i.bold = bold;
    i.text = QString::fromLatin1(t);
    return i;
}

std::vector<Item> build() {
    std::vector<Item> items{
        text(Kind::Fixed, "Title", 29.6, 4.2, 12, true, "Arrival Time Estimates"),
        text(Kind::PrintedAt, "PrintedAt", 78.3, 4.2, 12, true),
        text(Kind::Fixed, "DistanceCaption", 136.5, 4.2, 12, true, "Distance:"),
        text(Kind::Filled, "DistanceValue", 158.8, 4.2, 12, true),
        text(Kind::Fixed, "ReleaseCaption", 186.3, 4.2, 12, true, "Release Time:"),
        text(Kind::Filled, "ReleaseValue", 218.0, 4.2, 12, true),
    };
    const double velocityHeading[] = {16.9, 69.8, 120.7, 171.4, 218.0};
    const double arriveHeading[] = {38.1, 91.0, 141.8, 192.6, 241.3};
    // The five columns come from 75 fields at 15 a column; a different arrangement needs position
    // tables of another length here and below.
    for (int c = 0; c < 5; ++c) {
        items.push_back(text(Kind::Fixed, "", velocityHeading[c], 12.7, 10, true, "Velocity"));
        items.back().name = QStringLiteral("VelocityHeading%1").arg(c + 1);
        items.push_back(text(Kind::Fixed, "", arriveHeading[c], 12.7, 10, true, "Arrive"));
        items.back().name = QStringLiteral("ArriveHeading%1").arg(c + 1);
    }
    // left stays 0, so the line starts at the band's edge. It ends at 18.26 mm, above the first
    // grid row at 19.05 mm.
    Item rule;
    rule.kind = Kind::Rule;
    rule.name = QStringLiteral("Rule");
    rule.top = 18.0;
    rule.width = 271.2;
    rule.thickness = 0.26;
    items.push_back(rule);

    const double captionLeft[] = {18.0, 70.9, 121.4, 172.5, 222.0};
    const double valueLeft[] = {31.8, 84.7, 135.5, 186.3, 234.9};
    const auto& velocities = ArrivalTimes::Velocities();
    for (int k = 1; k <= ArrivalTimes::VelocityCount; ++k) {
        // Field 16 is column 2, row 1: its caption 2000 stands at 70.9 mm, its value at 84.7 mm,
        // both 19.05 mm down. Row 15 lies at 107.95 mm, still inside the 114.6 mm band.
        const int c = ArrivalTimes::ColumnOf(k) - 1;
        const double top = 19.05 + 6.35 * (ArrivalTimes::RowOf(k) - 1);
        Item v = text(Kind::Fixed, "", captionLeft[c], top, 12, true);
        v.name = QStringLiteral("Velocity%1").arg(k);
        v.text = QString::number(velocities[k - 1]);
        v.rightAligned = true;
        items.push_back(v);
        Item a = text(Kind::Filled, "", valueLeft[c], top, 12, false);
        a.name = QStringLiteral("Arrival%1").arg(k);
        items.push_back(a);
    }
    return items;
}

} // namespace

const std::vector<Item>& Items() {
    // Built at the first call and kept, so the reference stays valid for later callers.
    static const std::vector<Item> items = build();
    return items;
}

} // namespace ArrivalPageLayout
