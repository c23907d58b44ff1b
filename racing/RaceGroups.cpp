/*
 * Keeps a group's name in step between raceteams, birds and the sheets. Joining and leaving both
 * go through setTeam, which reads the bird's ring by its key and then writes birds and both sheets
 * in one transaction.
 */
#include "RaceGroups.h"
#include "Connection.h"
#include "Query.h"
#include "RaceCalendar.h"
#include "Transaction.h"

void RaceGroups::add(const QString& name) {
    m_db.ExecSQL(QStringLiteral("insert into raceteams (team, status) values (?, '0')"), {name});
}

void RaceGroups::remove(const QString& name) {
    Transaction t(m_db);
    m_db.ExecSQL(QStringLiteral("update birds set team='' where team=?"), {name});
    m_db.ExecSQL(QStringLiteral("delete from raceteams where team=?"), {name});
    t.Commit();
}

void RaceGroups::putIn(const QVariant& birdKey, const QString& group) {
    setTeam(birdKey, group, group);
}

void RaceGroups::takeOut(const QVariant& birdKey) {
    // QString("") is empty without being null, which QString() would not be; the sheets get a real
    // NULL instead.
    setTeam(birdKey, QString(""), QVariant());
}

void RaceGroups::setTeam(const QVariant& birdKey, const QVariant& birdTeam, const QVariant& sheetTeam) {
    Transaction t(m_db);
    Query bird(m_db);
    bird.setSQL(QStringLiteral("select prefix, ringyear, number from birds where xkey=?"));
    bird.setParams({birdKey});
    bird.Open();
    if (bird.IsEmpty())
        return; // deleted meanwhile
    // Sheet rows are matched by this ring text alone, with no season, so the bird's rows of every
    // season change.
    const QString ring =
        bird.Fields(0).AsString() + '-' + bird.Fields(1).AsString() + '-' + bird.Fields(2).AsString();
    m_db.ExecSQL(QStringLiteral("update birds set team=? where xkey=?"), {birdTeam, birdKey});
    for (const char* sheet : RacingSheets)
        m_db.ExecSQL(QStringLiteral("update %1 set team=? where bird=?").arg(QLatin1String(sheet)),
                     {sheetTeam, ring});
    t.Commit();
}
