/*
 * Keeps raceentry, races and the two sheets in step when an entry is made or removed or a race is
 * deleted. The two deletions read what they need first, work inside one Transaction and commit as
 * their last step. The key column's name is pasted into the SQL because a column name cannot be
 * bound; the values beside it are bound.
 */
#include "RaceEntries.h"
#include "Connection.h"
#include "JetSchema.h"
#include "Query.h"
#include "RaceColumns.h"
#include "Transaction.h"

QString RaceEntries::keyColumn() {
    // Looked up on first use and then kept for the life of the object.
    if (m_keyColumn.isEmpty())
        m_keyColumn = JetSchema::columnExists(m_db, QStringLiteral("raceentry"), QStringLiteral("xkey"))
                          ? QStringLiteral("xkey")
                          : QStringLiteral("KEY");
    return m_keyColumn;
}

qint64 RaceEntries::enter(const RaceRow& race, const Bird& bird) {
    m_db.ExecSQL(
        QStringLiteral("insert into raceentry (season, racepoint, racedate, color, sex, prefix, ringyear, "
                       "ringno, breeder, status, result, distance, raceno) "
                       "values (?, ?, ?, ?, ?, ?, ?, ?, ?, 'Not Yet Home', NULL, ?, ?)"),
        {race.season, RaceCalendar::entryRacepoint(race.racepoint), race.racedate, bird.color, bird.sex,
         bird.prefix, bird.ringyear, bird.number, bird.breeder, RaceCalendar::entryDistance(race.distance),
         race.key});
    return m_db.lastInsertRowid();
}

void RaceEntries::setPools(const QVariant& entryKey, const PoolStake::Ticked& ticked) {
    m_db.ExecSQL(PoolStake::updateStatement(keyColumn()), PoolStake::updateValues(ticked, entryKey));
}

void RaceEntries::remove(const QVariant& entryKey) {
    const QString key = keyColumn();
    Transaction t(m_db);
    Query entry(m_db);
    entry.setSQL(
        QStringLiteral("select prefix, ringyear, ringno, raceno from raceentry where %1=?").arg(key));
    entry.setParams({entryKey});
    entry.Open();
    if (entry.IsEmpty())
        return; // removed meanwhile: nothing left to do
    // Copied before the delete, since the ring and raceno are what leads from the entry to its
    // sheet cells.
    const QString prefix = entry.Fields(0).AsString();
    const QString ringYear = entry.Fields(1).AsString();
    const QString number = entry.Fields(2).AsString();
    const QVariant raceno = entry.Fields(3).AsVariant();

    m_db.ExecSQL(QStringLiteral("delete from raceentry where %1=?").arg(key), {entryKey});

    // Counted after the delete, so the removed entry is not in it: 0 means the bird has no entry
    // left in this race, while a second entry keeps the cell and the flag.
    Query others(m_db);
    others.setSQL(QStringLiteral(
        "select count(*) from raceentry where prefix=? and ringyear=? and ringno=? and raceno=?"));
    others.setParams({prefix, ringYear, number, raceno});
    others.Open();
    if (others.Fields(0).AsInteger() == 0) {
        if (const auto race = RaceCalendar(m_db).read(raceno.toLongLong())) {
            // A race without a valid column still has Lost cleared; with ssno 7 the set text is
            // "Lost=NULL, race7=NULL".
            const QString cell = RaceColumns::name(race->ssno);
            const QString set =
                cell.isEmpty() ? QStringLiteral("Lost=NULL") : QStringLiteral("Lost=NULL, %1=NULL").arg(cell);
            const QString bird = prefix + '-' + ringYear + '-' + number;
            for (const char* sheet : RacingSheets)
                m_db.ExecSQL(QStringLiteral("update %1 set %2 where bird=? and season=?")
                                 .arg(QLatin1String(sheet), set),
                             {bird, race->season});
        }
    }
    t.Commit();
}

RaceCalendar::Outcome RaceEntries::deleteRace(qint64 raceKey) {
    Transaction t(m_db);
    const auto race = RaceCalendar(m_db).read(raceKey);
    if (!race)
        return RaceCalendar::Outcome::Gone;
    // The cells are cleared while the race's entries still exist, as those rows are what tells
    // which birds were entered.
    clearEnteredBirdsCells(m_db, *race);
    m_db.ExecSQL(QStringLiteral("delete from raceentry where raceno=?"), {raceKey});
    m_db.ExecSQL(QStringLiteral("delete from races where xkey=?"), {raceKey});
    t.Commit();
    return RaceCalendar::Outcome::Done;
}
