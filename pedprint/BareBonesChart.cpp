/*
 * Holds the fixed places of a seven-generation pedigree chart: 127 numbered labels, each with its
 * top coordinate. Two tables carry the data, innerPlaces for generations 1 to 4 and branches for 5
 * to 7. They are merged once into a map by label, from which generationOf and topOf answer. Label
 * numbers do not follow pedigree order, so a generation has to be looked up and cannot be computed
 * from the number.
 */
#include "BareBonesChart.h"

#include <map>

namespace BareBonesChart {

// The index carries meaning: entry p - 1 is pedigree position p, and spots() derives the
// generation from it, so entries must not be reordered.
const std::vector<Place>& innerPlaces() {
    // Positions 1 to 15: the bird, S, D, SS, SD, DS, DD, SSS ... DDD.
    static const std::vector<Place> places = {{1, 488},  {2, 224},  {3, 751},  {4, 108},  {5, 340},
                                              {6, 636},  {91, 866}, {14, 52},  {15, 164}, {12, 284},
                                              {13, 396}, {7, 580},  {76, 692}, {94, 809}, {90, 924}};
    return places;
}

// One row for each generation 5 bird, with its parents and four grandparents. The first eight rows
// belong to the sire's half of the chart, the last eight to the dam's.
const std::vector<Branch>& branches() {
    static const std::vector<Branch> rows = {
        {{16, 24}, {24, 8}, {25, 36}, {{{40, 0}, {41, 14}, {42, 28}, {43, 43}}}},
        {{17, 80}, {26, 65}, {27, 94}, {{{44, 57}, {45, 72}, {46, 86}, {47, 101}}}},
        {{18, 136}, {28, 123}, {29, 152}, {{{48, 115}, {49, 130}, {50, 144}, {51, 159}}}},
        {{19, 192}, {30, 180}, {31, 209}, {{{52, 173}, {53, 188}, {54, 202}, {55, 217}}}},
        {{20, 256}, {32, 238}, {33, 267}, {{{56, 231}, {57, 246}, {58, 260}, {59, 275}}}},
        {{21, 312}, {34, 296}, {35, 324}, {{{60, 289}, {61, 304}, {62, 318}, {63, 333}}}},
        {{22, 368}, {36, 353}, {37, 382}, {{{64, 347}, {65, 362}, {66, 376}, {67, 391}}}},
        {{23, 424}, {38, 411}, {39, 440}, {{{68, 405}, {69, 420}, {70, 434}, {71, 449}}}},
        {{8, 552}, {9, 536}, {10, 564}, {{{96, 528}, {97, 542}, {98, 556}, {99, 571}}}},
        {{72, 608}, {11, 593}, {73, 622}, {{{100, 585}, {101, 600}, {102, 614}, {103, 629}}}},
        {{75, 664}, {74, 651}, {78, 680}, {{{104, 643}, {105, 658}, {106, 672}, {107, 687}}}},
        {{77, 720}, {79, 708}, {80, 737}, {{{108, 701}, {109, 716}, {110, 730}, {111, 745}}}},
        {{95, 780}, {81, 766}, {82, 795}, {{{112, 759}, {113, 774}, {114, 788}, {115, 803}}}},
        {{93, 838}, {83, 824}, {84, 852}, {{{116, 817}, {117, 832}, {118, 846}, {119, 861}}}},
        {{92, 895}, {85, 881}, {86, 910}, {{{120, 875}, {121, 890}, {122, 904}, {123, 919}}}},
        {{89, 953}, {87, 939}, {88, 968}, {{{124, 933}, {125, 948}, {126, 962}, {127, 977}}}},
    };
    return rows;
}

namespace {

struct Spot {
    int generation;
    double top;
};

const std::map<int, Spot>& spots() {
    static const std::map<int, Spot> all = [] {
        std::map<int, Spot> s;
        const auto& inner = innerPlaces();
        // Positions double with each generation: 1, then 2 to 3, 4 to 7 and 8 to 15. Label 91 is
        // the seventh entry, so it gets generation 3 and top 866. A label used twice would
        // overwrite its earlier place.
        for (size_t p = 1; p <= inner.size(); ++p)
            s[inner[p - 1].label] = {p == 1 ? 1 : p <= 3 ? 2 : p <= 7 ? 3 : 4, inner[p - 1].top};
        for (const Branch& b : branches()) {
            s[b.fifth.label] = {5, b.fifth.top};
            s[b.sire.label] = {6, b.sire.top};
            s[b.dam.label] = {6, b.dam.top};
            for (const Place& gp : b.grandparents)
                s[gp.label] = {7, gp.top};
        }
        return s;
    }();
    return all;
}

} // namespace

// Gives 0 for a label that is not on the chart; real generations run from 1 to 7.
int generationOf(int label) {
    auto it = spots().find(label);
    return it == spots().end() ? 0 : it->second.generation;
}

// An unknown label gives 0 too, but 0 is also the true top of label 40, so use generationOf to
// tell whether a label exists.
double topOf(int label) {
    auto it = spots().find(label);
    return it == spots().end() ? 0 : it->second.top;
}

const std::vector<int>& labelOrder() {
    static const std::vector<int> order = [] {
        // Lists each label from 1 to 127 once: the bird, then the whole sire's half (2, 4, 5, 12
        // to 71), then the dam's half (3, 6 to 11, 72 to 127).
        std::vector<int> o = {1, 2, 4, 5};
        for (int n = 12; n <= 71; ++n)
            o.push_back(n);
        o.push_back(3);
        for (int n = 6; n <= 11; ++n)
            o.push_back(n);
        for (int n = 72; n <= 127; ++n)
            o.push_back(n);
        return o;
    }();
    return order;
}

} // namespace BareBonesChart
