/*
 * Writes a race's outcome to raceentry, birds and the two sheets. save clears the old results and
 * writes the clock blocks, then takes the items one by one: it reads the register row, makes
 * missing sheet rows, gathers the facts for birdOutcome and stores what that returns. items and
 * ticked are matched by index, and an item past the end of ticked counts as not ticked. save reads
 * the stored statuses but does not write them, so writeStatuses must have stored the ticks before
 * it for the home distances to be right.
 */
#include "RaceResultsStore.h"
#include "Connection.h"
#include "Graphemes.h"
#include "Query.h"
#include "RaceColumns.h"
#include "RaceEntries.h"
#include "RaceResultRules.h"
#include "Transaction.h"
#include <optional>

using namespace RaceResultRules;

namespace {

// Only a null QString becomes NULL; an empty one that is not null is written as an empty text.
QVariant orNull(const QString& s) {
    return s.isNull() ? QVariant() : QVariant(s);
}

// What save keeps of a register row: rowid to write back to, row for the rules, and the copied
// columns as QVariant so that NULL stays distinct from an empty text.
struct RegisterRow {
    qint64 rowid = 0;
    BirdRow row;
    QVariant color, sex, sire, dam;
};

} // namespace

RaceResultsStore::RaceResultsStore(Connection& db) : m_db(db) {}

// Must keep the same shape as the ring text built in RaceEntries::remove and RaceGroups::setTeam,
// or they would miss each other's sheet rows.
QString RaceResultsStore::Item::ring() const {
    return prefix + QLatin1Char('-') + ringyear + QLatin1Char('-') + ringno;
}

bool RaceResultsStore::Item::sameBird(const Item& o) const {
    return prefix.compare(o.prefix, Qt::CaseInsensitive) == 0 &&
           ringyear.compare(o.ringyear, Qt::CaseInsensitive) == 0 &&
           ringno.compare(o.ringno, Qt::CaseInsensitive) == 0;
}

QString RaceResultsStore::entriesStatement() {
    // rowid settles the order of entries with equal ringno, so the list comes out the same each
    // time.
    return QStringLiteral("SELECT * FROM RACEENTRY\nWHERE raceno=? order by ringno, rowid");
}

QString RaceResultsStore::keyColumn() {
    // The RaceEntries here is a temporary and its own cached name goes with it, so the name is
    // kept in this object too.
    if (m_keyColumn.isEmpty())
        m_keyColumn = RaceEntries(m_db).keyColumn();
    return m_keyColumn;
}

void RaceResultsStore::writeStatuses(const std::vector<Item>& items, const std::vector<bool>& ticked) {
    const QString sql = QStringLiteral("update raceentry set status=? where %1=?").arg(keyColumn());
    Transaction t(m_db);
    for (size_t i = 0; i < items.size(); ++i)
        m_db.ExecSQL(sql, {i < ticked.size() && ticked[i] ? QStringLiteral("Home") : QStringLiteral("Lost"),
                           items[i].key});
    t.Commit();
}

QStringList RaceResultsStore::save(const RaceRow& race, const std::vector<Item>& items,
                                   const std::vector<bool>& ticked, const ClockBlock& clock1,
                                   const ClockBlock& clock2) {
    const QString key = keyColumn();
    const QString cell = RaceColumns::name(race.ssno); // empty: the race has no column
    const RaceFacts facts{race.racepoint.toString(), race.distanceText};
    QStringList missing;

    Transaction t(m_db);
    // All entries of the race are cleared first, so one that a clock no longer names loses its old
    // result.
    m_db.ExecSQL(
        QStringLiteral("UPDATE raceentry SET result=NULL, sect=NULL, fed=NULL, points=NULL, velocity=NULL "
                       "WHERE raceno=?"),
        {race.key});
    // An index of -1 or past the list writes nothing. The slot goes in front of the club placing:
    // "1-" and club "3" store "1-3", which splitResult reads back as first clock, placing 3.
    const auto writeClock = [&](const ClockBlock& b, const char* slot) {
        if (b.item < 0 || b.item >= int(items.size()))
            return;
        m_db.ExecSQL(QStringLiteral("UPDATE raceentry SET result=?, sect=?, fed=?, points=?, velocity=? "
                                    "WHERE %1=? AND raceno=?")
                         .arg(key),
                     {QLatin1String(slot) + b.club, b.section, b.fed, b.points, b.velocity, items[b.item].key,
                      race.key});
    };
    writeClock(clock1, "1-");
    writeClock(clock2, "2-");

    Query birdQuery(m_db);
    // Should the register hold a ring twice, the lowest rowid is the row read here and updated
    // below.
    birdQuery.setSQL(
        QStringLiteral("select rowid, status, notesped, lostfrom, color, sex, sire, dam from birds "
                       "where prefix=? and ringyear=? and number=? order by rowid limit 1"));
    Query later(m_db);
    // Compared by calendar day, so another race on the same date is not a later one.
    later.setSQL(QStringLiteral("select 1 from raceentry where prefix=? and ringyear=? and ringno=? "
                                "and date(racedate) > date(?) limit 1"));
    Query home(m_db);
    // Not limited to this race or season: each stored "Home" entry of the ring counts.
    home.setSQL(QStringLiteral("select distance from raceentry where prefix=? and ringyear=? and ringno=? "
                               "and status='Home'"));
    Query sheetRow(m_db);

    // Matches by ring rather than by item index. Two entries of one bird share their sheet rows,
    // so without this the second item would overwrite the "1" or "2" of the first with "X". The
    // first clock is asked first and wins when both name the bird.
    const auto clockOf = [&](const Item& item) {
        const auto names = [&](const ClockBlock& b) {
            return b.item >= 0 && b.item < int(items.size()) && items[b.item].sameBird(item);
        };
        return names(clock1) ? Clock::First : names(clock2) ? Clock::Second : Clock::None;
    };

    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        const QString ring = item.ring();

        std::optional<RegisterRow> bird;
        birdQuery.Close();
        birdQuery.setParams({item.prefix, item.ringyear, item.ringno});
        birdQuery.Open();
        if (!birdQuery.IsEmpty()) {
            RegisterRow r;
            r.rowid = birdQuery.Fields(0).AsLargeInt();
            r.row = {birdQuery.Fields(1).AsString(), birdQuery.Fields(2).AsString(),
                     birdQuery.Fields(3).AsString()};
            r.color = birdQuery.Fields(4).AsVariant();
            r.sex = birdQuery.Fields(5).AsVariant();
            r.sire = birdQuery.Fields(6).AsVariant();
            r.dam = birdQuery.Fields(7).AsVariant();
            bird = r;
        }

        // The bird's rows of the race's season, made when missing (the sheets' own widths).
        for (const char* sheet : RacingSheets) {
            // The row has to exist before the updates further down, because an update that matches
            // no row changes nothing and reports no error.
            sheetRow.Close();
            sheetRow.setSQL(QStringLiteral("select 1 from %1 where bird=? and season=? limit 1")
                                .arg(QLatin1String(sheet)));
            sheetRow.setParams({ring, race.season});
            sheetRow.Open();
            if (!sheetRow.IsEmpty())
                continue;
            // NULL passes through uncut, so an unknown colour or parent does not become an empty
            // text.
            const auto cut = [](const QVariant& v, int n) {
                return v.isNull() ? v : QVariant(Graphemes::leftCodePoints(v.toString(), n));
            };
            // A bird that is not in the register still gets its row, with just the ring and season
            // filled.
            m_db.ExecSQL(QStringLiteral(
                             "insert into %1 (bird, season, color, sex, sire, dam) values (?, ?, ?, ?, ?, ?)")
                             .arg(QLatin1String(sheet)),
                         {ring, race.season, bird ? cut(bird->color, SheetColorLength) : QVariant(),
                          bird ? cut(bird->sex, 1) : QVariant(), bird ? cut(bird->sire, 50) : QVariant(),
                          bird ? cut(bird->dam, 50) : QVariant()});
        }

        BirdFacts bf;
        bf.ticked = i < ticked.size() && ticked[i];
        bf.clock = clockOf(item);
        if (bird) {
            bf.row = bird->row;
            // birdOutcome looks at laterRace only for a ticked bird whose status is not "1", so
            // the query is spared otherwise.
            if (bf.ticked && bird->row.status != QLatin1String("1")) {
                later.Close();
                later.setParams({item.prefix, item.ringyear, item.ringno, race.racedate});
                later.Open();
                bf.laterRace = !later.IsEmpty();
            }
            // longestHome is used for lost birds alone, so home birds skip this query.
            if (!bf.ticked) {
                home.Close();
                home.setParams({item.prefix, item.ringyear, item.ringno});
                home.Open();
                QStringList distances;
                for (; !home.Eof(); home.Next())
                    distances << home.Fields(0).AsString();
                bf.longestHome = longestHomeDistance(distances);
            }
        } else {
            missing << item.text;
        }

        const BirdOutcome out = birdOutcome(bf, facts);
        // birdOutcome sets a row only when it was given one, so bird holds a value here and its
        // rowid can be read.
        if (out.row)
            m_db.ExecSQL(
                QStringLiteral("update birds set status=?, notesped=?, lostfrom=? where rowid=?"),
                {orNull(out.row->status), orNull(out.row->notesped), orNull(out.row->lostfrom), bird->rowid});

        // Pasted into the statement as one of two fixed SQL literals, so it carries its own
        // quotes.
        const QString lostFlag = out.lost ? QStringLiteral("'L'") : QStringLiteral("NULL");
        for (const char* sheet : RacingSheets) {
            // A home bird's arrival number in rssheet2 stays.
            const bool writeCell = !cell.isEmpty() && (out.lost || qstrcmp(sheet, "racessheet") == 0);
            // With column race7 a lost bird gets Lost='L' and race7 "L" in both sheets. When no
            // cell is to be written, Lost is still set, so a flag from an earlier Save does not
            // linger on a bird now home.
            if (writeCell)
                m_db.ExecSQL(QStringLiteral("update %1 set Lost=%2, %3=? where bird=? and season=?")
                                 .arg(QLatin1String(sheet), lostFlag, cell),
                             {out.cell, ring, race.season});
            else
                m_db.ExecSQL(QStringLiteral("update %1 set Lost=%2 where bird=? and season=?")
                                 .arg(QLatin1String(sheet), lostFlag),
                             {ring, race.season});
        }
    }
    t.Commit();
    return missing;
}
