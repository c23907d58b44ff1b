#pragma once
#include "BirdRing.h"
#include <QList>
#include <QStringList>
#include <QString>
#include <array>
#include <utility>

class Connection;

// The Stock Statistics page's figures: a bird judged as breeding stock by the racing of its
// children and grandchildren. Widget-free; the register writes the figures into its 43 fields.
namespace StockStats {

// Ten upper limits of the distance bands 100 .. 1000; a distance above the last is in ">1000".
using Limits = std::array<int, 10>;
// Used when the statistics are filled with the bird: each band reaches to the next half hundred.
inline constexpr Limits NearestHundred{150, 250, 350, 450, 550, 650, 750, 850, 950, 1050};
// Used when the flyer leaves the season field: each band reaches to its own hundred.
inline constexpr Limits Upper{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};

inline constexpr int BandCount = 11; // 100 .. 1000 and ">1000"
// The band of a distance: 0 for the first limit it does not pass (so zero and negative distances
// are in band 0, "100"), ..., 9 ("1000"), 10 (">1000") past the last limit.
int distanceBand(int distance, const Limits& limits);

// num / den rounded to the nearest whole number, an exact half to the even neighbour. den > 0.
qint64 roundHalfEven(qint64 num, qint64 den);

} // namespace StockStats

struct StockStatistics {
    int progeny = 0;          // children with at least one entry in the season
    qint64 distflown = 0;     // sum of the distances of the children's home entries
    qint64 avedistflown = 0;  // distflown / progeny, rounded half to even
    int clockb = 0;           // children's home entries with a result
    int clockbSect = 0;       // ... of these, with a section placing
    int ClockbFed = 0;        // ... of these, with a federation placing
    int gClockb = 0;          // grandchildren's entries with a result
    int GclockbSect = 0;      // grandchildren's entries with a result not NULL and a section placing
    int GclockbFed = 0;       // ... and a federation placing
    qint64 aveclkdist = 0;    // clocked distance / clocked entries with a distance, rounded half to even
    std::array<int, StockStats::BandCount> clk{};  // clocked entries by band
    std::array<int, StockStats::BandCount> lost{}; // entries not home by band
    std::array<int, StockStats::BandCount> dist{}; // home entries by band

    // The 43 fields of the page, by the names of their controls, with their texts.
    QList<std::pair<QString, QString>> fields() const;
    // The names of the 43 fields, in the order of fields().
    static QStringList fieldNames();
};

// Reads the children of bird (BIRDS rows whose sire or dam is its ring text), their race entries
// and their children's entries in season ("ALL": every season) and counts them.
//
// An entry's distance counts (in a band and a total) only when it is a whole number; an empty or
// other text counts nowhere, and the clocked average divides by the clocked entries that have a
// distance. A child's entries are found by its own three ring columns. A bird of unknown ring
// ("--") has no children.
StockStatistics ComputeStockStatistics(Connection& db, const BirdRing& bird, const QString& season,
                                       const StockStats::Limits& limits);
