/*
 * Stores pairs and their youngsters through the connection the caller passes in, keeping no state
 * between calls. Before a batch of youngsters is written, refusedRing has to be asked, since
 * saveYoungsters does not ask it. Pairs are updated by row id but deleted by season and rings, so
 * the two can reach different numbers of rows.
 */
#include "Breeding.h"

#include "BirdStore.h"
#include "Connection.h"
#include "Regional.h"
#include "Transaction.h"

namespace Breeding {

// Laid on 25 March gives 14 April. The text is parsed and written back by Regional.
QString hatchedFromLaid(const QString& laid) {
    return Regional::dateToStr(Regional::strToDate(laid).addDays(20));
}

std::optional<QString> refusedRing(Connection& db, const std::vector<BirdRecord>& youngsters) {
    for (size_t i = 0; i < youngsters.size(); ++i) {
        const BirdRecord& b = youngsters[i];
        // Rings compare exactly, as the duplicate scan of the next opening compares them.
        for (size_t j = 0; j < i; ++j)
            if (youngsters[j].ring() == b.ring())
                return b.ring();
        // The youngsters have no row of their own yet, so no row is exempted from the check.
        if (BirdStore::ringHeldByAnother(db, b.prefix, b.ringYear, b.number, std::nullopt))
            return b.ring();
    }
    return std::nullopt;
}

void saveYoungsters(Connection& db, const std::vector<BirdRecord>& youngsters, const QString& season) {
    Transaction t(db);
    // A save that throws leaves before Commit, so the youngsters saved ahead of it are not kept
    // either.
    for (const BirdRecord& b : youngsters)
        BirdStore::save(db, b, std::nullopt, season, SaveStyle::progeny());
    t.Commit();
}

void updatePair(Connection& db, qint64 rowId, const QString& layed, const QString& hatched,
                const QString& boxno) {
    db.ExecSQL(QStringLiteral("UPDATE PAIRS SET layed = ?, hatched = ?, boxno = ? WHERE rowid = ?"),
               {layed, hatched, boxno, rowId});
}

void deletePair(Connection& db, const Pair& pair) {
    // The row id is not used here: a pair entered twice in a season loses both rows.
    db.ExecSQL(QStringLiteral("DELETE FROM pairs WHERE SEASON = ? AND cock = ? AND hen = ?"),
               {pair.season, pair.cock, pair.hen});
}

void addPair(Connection& db, const QString& season, const QString& boxno, const QString& cock,
             const QString& hen, const QString& notes) {
    db.ExecSQL(QStringLiteral("INSERT INTO PAIRS (SEASON, BOXNO, COCK, HEN, NOTES) VALUES (?, ?, ?, ?, ?)"),
               {season, boxno, cock, hen, notes});
}

} // namespace Breeding
