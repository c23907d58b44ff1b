/*
 * Keeps a race, its entries and its spreadsheet column in step. insert, update and remove each
 * open a Transaction, read what they need, write to the tables and commit last; their early
 * returns come before the first write. A race's ssno names a column in both racing sheets, shared
 * by the whole season, so two races of one season must not hold the same number. Whenever a race
 * is given a new column, that column is emptied for the season, so that old cells do not pass for
 * the new race's.
 */
#include "RaceCalendar.h"
#include "Connection.h"
#include "Graphemes.h"
#include "Query.h"
#include "RaceColumns.h"
#include "Transaction.h"

namespace {

// The entries' racepoint column holds 35 characters; the calendar's holds 80. An entry keeps the whole
// characters that fit; what prints the racepoint prints the race's own.
constexpr int EntryRacepointLength = 35;

QVariant columnValue(Query& q, const char* name) {
    const Field f = q.FieldByName(QString::fromLatin1(name));
    return f.AsVariant();
}

} // namespace

std::optional<RaceRow> RaceCalendar::read(qint64 key) {
    Query q(m_db);
    q.setSQL(
        QStringLiteral("select xkey, season, racepoint, racedate, distance, ssno from races where xkey=?"));
    q.setParams({key});
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    RaceRow race;
    race.key = key;
    race.season = q.FieldByName("season").AsString();
    race.racepoint = columnValue(q, "racepoint");
    race.racedate = columnValue(q, "racedate");
    race.distance = columnValue(q, "distance");
    race.ssno = columnValue(q, "ssno");
    // The same columns are read twice: the raw values above are for storing, these texts for
    // showing.
    race.dateText = q.FieldByName("racedate").AsString();
    race.distanceText = q.FieldByName("distance").AsString();
    return race;
}

// exceptKey leaves one race out, so that a race being updated does not clash with itself; insert
// passes -1 because its race has no key yet.
QVariantList RaceCalendar::seasonColumns(const QString& season, qint64 exceptKey) {
    Query q(m_db);
    q.setSQL(QStringLiteral("select ssno from races where season=? and xkey<>?"));
    q.setParams({season, exceptKey});
    q.Open();
    QVariantList taken;
    for (; !q.Eof(); q.Next())
        taken << q.Fields(0).AsVariant();
    return taken;
}

void RaceCalendar::emptyColumn(int column, const QString& season) {
    // An empty name means there is no such column, and the statement could not be built.
    const QString cell = RaceColumns::name(column);
    if (cell.isEmpty())
        return;
    // Table and column names cannot be bound as parameters, so they are put into the text; the
    // season is bound.
    for (const char* sheet : RacingSheets)
        m_db.ExecSQL(QStringLiteral("update %1 set %2=NULL where season=?").arg(QLatin1String(sheet), cell),
                     {season});
}

QVariant RaceCalendar::entryRacepoint(const QVariant& racepoint) {
    if (racepoint.isNull())
        return {};
    // Whole characters only: an entry never holds half of one.
    return Graphemes::leftCodePoints(racepoint.toString(), EntryRacepointLength);
}

QVariant RaceCalendar::entryDistance(const QVariant& distance) {
    // Entries hold the distance as text while the race holds a number: 300 becomes "300", and NULL
    // stays NULL.
    return distance.isNull() ? QVariant() : QVariant(distance.toString());
}

RaceCalendar::Outcome RaceCalendar::insert(const Fields& f, qint64* key) {
    Transaction t(m_db);
    const auto column = RaceColumns::smallestFree(seasonColumns(f.season, -1));
    if (!column)
        return Outcome::NoColumn;
    m_db.ExecSQL(
        QStringLiteral("insert into races (season, racepoint, racedate, distance, birds, winner, "
                       "winvelocity, conditions, notes, ssno) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {f.season, f.racepoint, f.racedate, f.distance, f.birds, f.winner, f.winvelocity, f.conditions,
         f.notes, *column});
    const qint64 newKey = m_db.lastInsertRowid();
    emptyColumn(*column, f.season);
    t.Commit();
    // Handed out after the commit, so a failed insert leaves the caller's variable untouched.
    if (key)
        *key = newKey;
    return Outcome::Done;
}

RaceCalendar::Outcome RaceCalendar::update(qint64 key, const Fields& f) {
    Transaction t(m_db);
    const auto old = read(key);
    if (!old)
        return Outcome::Gone;
    QVariant ssno = old->ssno;
    std::optional<int> emptied;
    // A new column is considered when the race has a valid number and its season changes by more
    // than letter case. Otherwise ssno is written back as it was read.
    if (const auto column = RaceColumns::number(ssno);
        column && old->season.compare(f.season, Qt::CaseInsensitive) != 0) {
        const QVariantList taken = seasonColumns(f.season, key);
        bool clash = false;
        for (const QVariant& v : taken)
            clash = clash || RaceColumns::number(v) == column;
        // A race in column 3 that moves to a season where 1, 2 and 3 are taken gets 4; were 3 free
        // there, it would keep 3 and no cells would be emptied.
        if (clash) {
            emptied = RaceColumns::smallestFree(taken);
            if (!emptied)
                return Outcome::NoColumn;
            ssno = *emptied;
        }
    }
    m_db.ExecSQL(
        QStringLiteral("update races set season=?, racepoint=?, racedate=?, distance=?, birds=?, winner=?, "
                       "winvelocity=?, conditions=?, notes=?, ssno=? where xkey=?"),
        {f.season, f.racepoint, f.racedate, f.distance, f.birds, f.winner, f.winvelocity, f.conditions,
         f.notes, ssno, key});
    if (emptied)
        emptyColumn(*emptied, f.season);
    // Entries point to their race by raceno, which holds the race's xkey.
    m_db.ExecSQL(
        QStringLiteral("update raceentry set racedate=?, racepoint=?, season=?, distance=? where raceno=?"),
        {f.racedate, entryRacepoint(f.racepoint), f.season, entryDistance(f.distance), key});
    t.Commit();
    return Outcome::Done;
}

RaceCalendar::Outcome RaceCalendar::remove(qint64 key) {
    Transaction t(m_db);
    const auto race = read(key);
    if (!race)
        return Outcome::Gone;
    // Must run before the entries are deleted, because it finds the birds through raceentry.
    clearEnteredBirdsCells(m_db, *race);
    m_db.ExecSQL(QStringLiteral("delete from raceentry where raceno=?"), {key});
    // Clears the column for birds without an entry too, so nothing of the race is left when the
    // number is given out again.
    if (const auto column = RaceColumns::number(race->ssno))
        emptyColumn(*column, race->season);
    m_db.ExecSQL(QStringLiteral("delete from races where xkey=?"), {key});
    t.Commit();
    return Outcome::Done;
}

void clearEnteredBirdsCells(Connection& db, const RaceRow& race) {
    const QString cell = RaceColumns::name(race.ssno);
    // Without a column there is no cell to clear, but the Lost flag still goes.
    const QString set =
        cell.isEmpty() ? QStringLiteral("Lost=NULL") : QStringLiteral("Lost=NULL, %1=NULL").arg(cell);
    // The sheets know a bird by its ring text, rebuilt here from the entry. ifnull matters because
    // joining with NULL gives NULL, which matches no bird: "AB", NULL and "12" give "AB--12".
    for (const char* sheet : RacingSheets)
        db.ExecSQL(
            QStringLiteral("update %1 set %2 where season=? and bird in (select ifnull(prefix,'') || '-' || "
                           "ifnull(ringyear,'') || '-' || ifnull(ringno,'') from raceentry where raceno=?)")
                .arg(QLatin1String(sheet), set),
            {race.season, race.key});
}
