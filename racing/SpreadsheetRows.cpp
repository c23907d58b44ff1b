/*
 * Adds birds to the two racing sheets, removes them and writes arrival numbers, each change inside
 * its own Transaction. The checks that can refuse a change come before its first write, so an
 * early return leaves the tables as they were. Sheet rows are found by ring text and season, while
 * the register is searched by the three separate ring parts.
 */
#include "SpreadsheetRows.h"
#include "Connection.h"
#include "Graphemes.h"
#include "Query.h"
#include "RaceCalendar.h"
#include "RaceColumns.h"
#include "Transaction.h"

namespace {

bool hasRow(Connection& db, const QString& sql, const QVariantList& params) {
    Query q(db);
    q.setSQL(sql);
    q.setParams(params);
    q.Open();
    return !q.Eof();
}

} // namespace

QString SpreadsheetRows::ringText(const BirdKey& bird) {
    return bird.prefix.toString() + u'-' + bird.ringyear.toString() + u'-' + bird.number.toString();
}

SpreadsheetRows::Added SpreadsheetRows::addBird(const QString& season, const BirdKey& key) {
    Transaction t(m_db);
    // "is" rather than "=" lets a NULL part match a NULL column; with "=" such a bird would never
    // be found.
    Query bird(m_db);
    bird.setSQL(QStringLiteral("select rowid as birdrow, color, sex, status from birds where prefix is ? and "
                               "ringyear is ? and number is ?"));
    bird.setParams({key.prefix, key.ringyear, key.number});
    bird.Open();
    if (bird.Eof())
        return Added::NoSuchBird;
    const QString ring = ringText(key);
    QVariant colour = bird.FieldByName(QStringLiteral("color")).AsVariant();
    // A NULL colour is passed on as NULL instead of becoming empty text.
    if (!colour.isNull())
        colour = Graphemes::leftCodePoints(colour.toString(), 20);
    bool added = false;
    // Each sheet is checked by itself, so a bird present in one sheet gets only the row it lacks,
    // and a repeated call adds nothing.
    for (const char* sheet : RacingSheets) {
        const QString table = QLatin1String(sheet);
        if (hasRow(m_db, QStringLiteral("select 1 from %1 where bird=? and season=? limit 1").arg(table),
                   {ring, season}))
            continue;
        m_db.ExecSQL(
            QStringLiteral("insert into %1 (bird, season, color, sex) values (?, ?, ?, ?)").arg(table),
            {ring, season, colour, bird.FieldByName(QStringLiteral("sex")).AsVariant()});
        added = true;
    }
    // The register is written only if a row was added and the status differs. The rowid read above
    // picks exactly that bird, even when ring parts are NULL.
    if (added && bird.FieldByName(QStringLiteral("status")).AsString() != QLatin1String("1"))
        m_db.ExecSQL(QStringLiteral("update birds set status='1' where rowid=?"),
                     {bird.FieldByName(QStringLiteral("birdrow")).AsVariant()});
    t.Commit();
    return added ? Added::Rows : Added::Nothing;
}

SpreadsheetRows::Removed SpreadsheetRows::removeBird(const QString& season, const QString& ring) {
    // The entry check and both deletes share one transaction, so the sheets cannot end up with the
    // bird removed from only one of them.
    Transaction t(m_db);
    // Without regard to case, as the ring columns compare.
    if (hasRow(m_db,
               QStringLiteral("select 1 from raceentry where season=? and ifnull(prefix,'') || '-' || "
                              "ifnull(ringyear,'') || '-' || ifnull(ringno,'') = ? collate nocase limit 1"),
               {season, ring}))
        return Removed::HasFlown;
    m_db.ExecSQL(QStringLiteral("delete from rssheet2 where bird=? and season=?"), {ring, season});
    m_db.ExecSQL(QStringLiteral("delete from racessheet where bird=? and season=?"), {ring, season});
    t.Commit();
    return Removed::Rows;
}

// The cell name becomes part of the SQL text, so it is rebuilt from its number and compared with
// what was passed. "RACE2" yields 2 and matches "race2"; "race02" also yields 2 but is refused. A
// true result means the name was good, not that a row with xkey exists.
bool SpreadsheetRows::setArrival(qint64 xkey, const QString& field, const QString& value) {
    // Only a name RaceColumns gives reaches the statement.
    bool ok = false;
    const int n = field.mid(4).toInt(&ok);
    const QString cell = ok ? RaceColumns::name(n) : QString();
    if (cell.isEmpty() || cell.compare(field, Qt::CaseInsensitive) != 0)
        return false;
    Transaction t(m_db);
    m_db.ExecSQL(QStringLiteral("update rssheet2 set %1=? where xkey=?").arg(cell), {value, xkey});
    t.Commit();
    return true;
}
