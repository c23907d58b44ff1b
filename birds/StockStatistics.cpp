/*
 * Counts a bird's breeding results from the race entries of its children and grandchildren. For
 * each child, the computation first reads the grandchildren's entries for their placings, then the
 * child's own entries for distances, losses and clockings; the averages follow once all totals are
 * complete. The result can be turned into pairs of field name and text, matched purely by
 * position, so the name list and the value list must keep the same order.
 */
#include "StockStatistics.h"

#include "Query.h"
#include "Regional.h"

#include <optional>

namespace StockStats {

int distanceBand(int distance, const Limits& limits) {
    // The limits must ascend, since the first one not passed wins. A distance of 150 is in band 0
    // with NearestHundred but in band 1 with Upper; 1060 passes every limit of both and gets band
    // 10.
    for (int k = 0; k < int(limits.size()); ++k)
        if (distance <= limits[k])
            return k;
    return BandCount - 1;
}

qint64 roundHalfEven(qint64 num, qint64 den) {
    qint64 q = num / den;
    qint64 r = num % den;
    // C++ division truncates toward zero, so a negative remainder is moved to the floor first. For
    // -5 / 2, q goes from -2 to -3 and r from -1 to 1; that is an exact half with q odd, so the
    // result is -2. Likewise 5 / 2 stays 2 and 7 / 2 becomes 4.
    if (r < 0) { // floor division
        --q;
        r += den;
    }
    if (2 * r > den || (2 * r == den && q % 2 != 0))
        ++q;
    return q;
}

} // namespace StockStats

namespace {

// Indexed like the bands, so the order matters; "1100" names the band above the last limit.
const char* const BandSuffix[StockStats::BandCount] = {"100", "200", "300", "400",  "500", "600",
                                                       "700", "800", "900", "1000", "1100"};

BirdRing ringOf(Query& q) {
    return {q.FieldByName("prefix").AsString(), q.FieldByName("ringyear").AsString(),
            q.FieldByName("number").AsString()};
}

// Children of a ring, in the order the database returns them.
void openChildren(Query& q, const BirdRing& parent) {
    q.Close();
    // One row matches once even if both parent columns hold the ring, so such a child is not
    // counted twice.
    q.setSQL(QStringLiteral("SELECT prefix, ringyear, number FROM BIRDS WHERE sire=? or dam=?"));
    const QString r = parent.text();
    q.setParams({r, r});
    q.Open();
}

// A race entry's distance when it is a whole number.
std::optional<int> distanceOf(const QString& text) {
    int d = 0;
    if (text.isEmpty() || !Regional::tryStrToInt(text, d))
        return std::nullopt;
    return d;
}

} // namespace

QStringList StockStatistics::fieldNames() {
    QStringList names{"progeny", "distflown",   "avedistflown", "clockb",     "clockbSect",
                      "ClockbFed", "gClockb",   "GclockbSect",  "GclockbFed", "aveclkdist"};
    // Ten single figures come first, then three groups of eleven bands, which makes 43 names.
    for (const char* prefix : {"clk", "lost", "dist"})
        for (const char* band : BandSuffix)
            names << QLatin1String(prefix) + QLatin1String(band);
    return names;
}

QList<std::pair<QString, QString>> StockStatistics::fields() const {
    const QList<qint64> values{progeny, distflown,  avedistflown, clockb,     clockbSect,
                               ClockbFed, gClockb, GclockbSect,  GclockbFed, aveclkdist};
    QList<std::pair<QString, QString>> out;
    const QStringList names = fieldNames();
    // One index runs through the single figures and then the bands; adding or moving a figure
    // means changing the name list in the same place.
    int i = 0;
    for (qint64 v : values)
        out.push_back({names[i++], QString::number(v)});
    for (const auto* bands : {&clk, &lost, &dist})
        for (int v : *bands)
            out.push_back({names[i++], QString::number(v)});
    return out;
}

StockStatistics ComputeStockStatistics(Connection& db, const BirdRing& bird, const QString& season,
                                       const StockStats::Limits& limits) {
    using StockStats::distanceBand;
    StockStatistics s;
    if (bird.isUnknownParent())
        return s;
    const bool allSeasons = season == QLatin1String("ALL");

    // The children's rows stay open during the whole loop while the other two queries are reopened
    // inside it, so they cannot share one query.
    Query children(db), grandchildren(db), entries(db);
    openChildren(children, bird);
    // Starts as the number of all children; those without an entry in the season are taken off in
    // the loop. Five children, two of them without entries, end as 3.
    s.progeny = children.RecordCount();
    if (s.progeny == 0)
        return s;

    qint64 clockedTotal = 0;
    int clockedWithDistance = 0;
    for (; !children.Eof(); children.Next()) {
        const BirdRing child = ringOf(children);

        // Grandchildren's entries with a result (not NULL; an empty one counts for the placings only).
        if (!child.isUnknownParent()) {
            openChildren(grandchildren, child);
            for (; !grandchildren.Eof(); grandchildren.Next()) {
                const BirdRing g = ringOf(grandchildren);
                entries.Close();
                entries.setSQL(allSeasons ? QStringLiteral("SELECT result, sect, fed FROM RACEENTRY "
                                                           "WHERE prefix=? and ringyear=? and ringno=? "
                                                           "and result IS NOT NULL")
                                          : QStringLiteral("SELECT result, sect, fed FROM RACEENTRY "
                                                           "WHERE prefix=? and ringyear=? and ringno=? "
                                                           "and season=? and result IS NOT NULL"));
                // The parameters follow the question marks: season comes last here but first in
                // the child's own query below.
                QVariantList params{g.prefix, g.ringYear, g.number};
                if (!allSeasons)
                    params << season;
                entries.setParams(params);
                entries.Open();
                for (; !entries.Eof(); entries.Next()) {
                    if (!entries.Fields(0).AsString().isEmpty())
                        ++s.gClockb;
                    if (!entries.Fields(1).AsString().isEmpty())
                        ++s.GclockbSect;
                    if (!entries.Fields(2).AsString().isEmpty())
                        ++s.GclockbFed;
                }
            }
            grandchildren.Close();
        }

        // The child's own entries, found by its own ring columns.
        entries.Close();
        entries.setSQL(allSeasons ? QStringLiteral("SELECT status, distance, result, sect, fed FROM RACEENTRY "
                                                   "WHERE prefix=? and ringyear=? and ringno=?")
                                  : QStringLiteral("SELECT status, distance, result, sect, fed FROM RACEENTRY "
                                                   "WHERE season=? and prefix=? and ringyear=? and ringno=?"));
        QVariantList params;
        if (!allSeasons)
            params << season;
        params << child.prefix << child.ringYear << child.number;
        entries.setParams(params);
        entries.Open();
        // Any entry keeps the child in the count, even one that is not home or has no distance.
        if (entries.IsEmpty())
            --s.progeny;
        for (; !entries.Eof(); entries.Next()) {
            const std::optional<int> d = distanceOf(entries.Fields(1).AsString());
            // The -1 is never used as an index, because each use of band is guarded by d.
            const int band = d ? distanceBand(*d, limits) : -1;
            // Exactly "Home" came home; "Lost", "Not Yet Home" and anything else did not.
            if (entries.Fields(0).AsString() != QLatin1String("Home")) {
                if (d)
                    ++s.lost[band];
                continue;
            }
            // Done before the result is looked at, so a home entry of 120 without a result adds to
            // the distance flown and its band but not to the clocked figures.
            if (d) {
                s.distflown += *d;
                ++s.dist[band];
            }
            if (entries.Fields(2).AsString().isEmpty())
                continue;
            ++s.clockb;
            if (!entries.Fields(3).AsString().isEmpty())
                ++s.clockbSect;
            if (!entries.Fields(4).AsString().isEmpty())
                ++s.ClockbFed;
            // Entries without a distance are in clockb but must not lower the average: clocked
            // distances 100, 200 and an empty one give 300 / 2 = 150.
            if (d) {
                clockedTotal += *d;
                ++clockedWithDistance;
                ++s.clk[band];
            }
        }
        entries.Close();
    }
    children.Close();

    // The count can have dropped to zero in the loop, and the average then keeps its initial 0
    // instead of dividing by zero. Otherwise 250 flown by 4 children is 62.5, which rounds to the
    // even 62.
    if (s.progeny > 0)
        s.avedistflown = StockStats::roundHalfEven(s.distflown, s.progeny);
    if (clockedWithDistance > 0)
        s.aveclkdist = StockStats::roundHalfEven(clockedTotal, clockedWithDistance);
    return s;
}
