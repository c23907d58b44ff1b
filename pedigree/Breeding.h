#pragma once
#include "BirdRecord.h"
#include <QString>
#include <optional>
#include <vector>

class Connection;

// The breeding season's writes and rules, without widgets: pairs of PAIRS, youngsters of a pair,
// the hatch date.
namespace Breeding {

// A pair as a form loaded it from PAIRS: the row and the rings it held then.
struct Pair {
    qint64 rowId = 0;
    QString season, cock, hen;
    // The pair display: cock + "  --  " + hen.
    QString display() const { return cock + QStringLiteral("  --  ") + hen; }
};

// The hatch date of a laid date: 20 days later, both as short date texts. A laid text that is no
// date raises "'%s' is not a valid date".
QString hatchedFromLaid(const QString& laid);

// The ring that refuses a save of these youngsters (in their order): one another bird holds, or
// one repeating an earlier youngster's; none when all may be saved.
std::optional<QString> refusedRing(Connection& db, const std::vector<BirdRecord>& youngsters);

// Saves the youngsters as new birds, each with ringnoNum and, when racing, its spreadsheet rows in
// season; one transaction: all of them or nothing. Check refusedRing first.
void saveYoungsters(Connection& db, const std::vector<BirdRecord>& youngsters, const QString& season);

// The pair's laid and hatched dates and box number, written into its own row.
void updatePair(Connection& db, qint64 rowId, const QString& layed, const QString& hatched,
                const QString& boxno);

// Removes every row of the pair's season with its cock and hen; the youngsters stay.
void deletePair(Connection& db, const Pair& pair);

// A new row of PAIRS; laid and hatched stay empty.
void addPair(Connection& db, const QString& season, const QString& boxno, const QString& cock,
             const QString& hen, const QString& notes);

} // namespace Breeding
