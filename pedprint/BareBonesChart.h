#pragma once
#include <QString>
#include <array>
#include <vector>

// Where the Bare Bones chart puts each ancestor, shared by its table and its fill: a label per place,
// by generation.
namespace BareBonesChart {

struct Place {
    int label;  // QRLabel number
    double top; // px from the band
};

// Generations 1 to 4: the place of each pedigree position 1 to 15, by position.
const std::vector<Place>& innerPlaces();

// A generation-5 slot (1 to 16, Edit1 to Edit16) and the places of its parents and grandparents.
struct Branch {
    Place fifth, sire, dam;
    std::array<Place, 4> grandparents; // the sire's sire and dam, then the dam's sire and dam
};
const std::vector<Branch>& branches();

// A label's generation (1 to 7) and its top; 0 for no label of the chart.
int generationOf(int label);
double topOf(int label);

// The labels in the layout's stored order (later over earlier).
const std::vector<int>& labelOrder();

inline QString labelName(int label) {
    return QStringLiteral("QRLabel%1").arg(label);
}

} // namespace BareBonesChart
