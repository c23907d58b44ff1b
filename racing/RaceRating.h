#pragma once
#include <QString>
#include <vector>

// The rating of a race bird: distance flown, races flown, times clocked and aggregate points over
// its entries, each weighted by the loft's weight. Pure: no widget, no database.
namespace RaceRating {

// One race entry as stored (RACEENTRY distance, result, points).
struct Entry {
    QString distance;
    QString result;
    QString points;
};

// The loft's weights (params rbrdist, rbrraces, rbrclock, rbragg); an empty value is 0.
struct Weights {
    qint64 distance = 0;  // points per 1000 distance units flown
    qint64 races = 0;     // points per race flown
    qint64 clocked = 0;   // points per time clocked
    qint64 aggregate = 0; // points per aggregate point
};

// The nine texts the rating window shows.
struct Figures {
    QString distance; // distance flown
    QString races;    // races flown
    QString clk;      // times clocked
    QString Agg;      // aggregate points
    QString RBRDIST;  // weighted terms
    QString RBRRACES;
    QString RBRCLOCK;
    QString RBRAGG;
    QString Rating;
    bool operator==(const Figures&) const = default;
};

// What a window shows before any bird is rated: "0" in all nine.
Figures zero();

// The figures of a bird's entries. Every entry is a race flown, whatever its status. A distance or
// non-empty points that is not a whole number counts 0; an entry with a non-empty result was
// clocked. Sums and whole terms are 64-bit (a product beyond that is shown in floating point); the
// distance term is weight x (distance / 1000) in floating point, and the rating adds the distance
// term as shown to the three whole terms. Numbers are shown by FloatToStr.
Figures rate(const std::vector<Entry>& entries, const Weights& weights);

} // namespace RaceRating
