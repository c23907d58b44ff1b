#pragma once
#include "BirdRules.h"
#include "BirdRing.h"
#include <QString>
#include <optional>

// The statements behind the register's record pages and bird reports, with their bound values.
// Pure: no widget, no database.
namespace BirdPages {

using BirdRules::BoundStatement;

// Every race entry of the bird, in race-date order.
BoundStatement racingRecord(const BirdRing& bird);

// Order of the progeny lists: ring year first when the bird is loaded or a choice on the page is
// made, prefix first when the Progeny sub-page is chosen.
enum class ProgenyOrder { YearFirst, PrefixFirst };

// The children of a bird by its sex: those whose sire is its ring for "C", whose dam is for "H",
// with currentOnly only the RACING and STOCK ones. None for any other sex or an unknown ring.
// Columns ring, sex, sire, dam, lostfrom, status.
std::optional<BoundStatement> progeny(const BirdRing& bird, const QString& sex, bool currentOnly, ProgenyOrder order);
// The children of a child given by its ring text and sex, whatever their status.
std::optional<BoundStatement> grandchildren(const QString& childRing, const QString& childSex);

// Every race entry with a result of any child of the bird, in every season, ordered by the text of
// the distance. An entry belongs to a child by its three ring columns.
BoundStatement notablePerformances(const BirdRing& bird);

// The races of a season in race-date and race-point order.
BoundStatement seasonRaces(const QString& season);
// The rows of sheet ("racessheet" or "rssheet2") of a season whose sire or dam is the bird.
BoundStatement seasonSheet(const QString& sheet, const QString& season, const BirdRing& bird);
// The title of a race's column: the first three characters of the upper-cased race point.
QString raceColumnTitle(const QString& racepoint);

// The bird list ordered by strain: the list's statement with its ordering line, however written,
// replaced by "order by strain, prefix, ringyear,number,sex"; its conditions and values stay.
BoundStatement strainOrder(const BoundStatement& list);

} // namespace BirdPages
