/*
 * Gives the racing tests a loft of their own to fill and query. The constructor opens the database
 * that m_root supplies; the add functions insert rows with bound values, and the query functions
 * each run their statement in a new Query on the same connection. NULL cells and absent rows come
 * back as different marker texts, so a plain string comparison tells them apart.
 */
#include "RacingLoft.h"

#include "CorvaneError.h"
#include "JetSchema.h"
#include "Query.h"

#include <QDir>
#include <QFile>

namespace {

QString cellText(const Field& f) {
    return f.IsNull() ? QStringLiteral("<null>") : f.AsString();
}

} // namespace

RacingLoft::RacingLoft() {
    db.Open(m_root.upgradedLoft());
}

RacingLoft::~RacingLoft() {
    // m_root is declared after db and so is destroyed first; closing here ends the connection
    // before the root goes away.
    db.Close();
}

qint64 RacingLoft::addBird(const QString& prefix, const QString& ringYear, const QString& number,
                           const QMap<QString, QVariant>& columns) {
    QStringList names{"prefix", "ringyear", "number", "status"};
    QVariantList values{prefix, ringYear, number, "1"};
    // A column that already has a default gets its value replaced instead of being named twice:
    // {"status", "2"} turns the "1" above into "2".
    for (auto it = columns.begin(); it != columns.end(); ++it) {
        const int at = names.indexOf(it.key(), 0);
        if (at >= 0) {
            values[at] = it.value();
            continue;
        }
        names << it.key();
        values << it.value();
    }
    QStringList marks;
    for (int i = 0; i < names.size(); ++i)
        marks << "?";
    db.ExecSQL("insert into BIRDS (" + names.join(", ") + ") values (" + marks.join(", ") + ")", values);
    return db.lastInsertRowid();
}

qint64 RacingLoft::addRace(const QString& season, const QString& racepoint, const QVariant& ssno,
                           const QString& isoDate, const QVariant& distance) {
    // An empty isoDate is bound as NULL, not as an empty text, which gives an undated race.
    db.ExecSQL("insert into races (season, racepoint, ssno, racedate, distance) values (?, ?, ?, ?, ?)",
               {season, racepoint, ssno, isoDate.isEmpty() ? QVariant() : QVariant(isoDate), distance});
    return db.lastInsertRowid();
}

void RacingLoft::addSheetRow(const QString& table, const QString& bird, const QString& season,
                             const QMap<QString, QVariant>& columns) {
    QStringList names{"bird", "season"};
    QVariantList values{bird, season};
    for (auto it = columns.begin(); it != columns.end(); ++it) {
        names << it.key();
        values << it.value();
    }
    QStringList marks;
    for (int i = 0; i < names.size(); ++i)
        marks << "?";
    // Table and column names can't be bound, so they go into the SQL as written; the cell values
    // are bound.
    db.ExecSQL("insert into " + table + " (" + names.join(", ") + ") values (" + marks.join(", ") + ")",
               values);
}

QString RacingLoft::value(const QString& sql, const QVariantList& params) {
    Query q(db);
    q.setSQL(sql);
    q.setParams(params);
    q.Open();
    return q.Eof() ? QStringLiteral("<no row>") : cellText(q.Fields(0));
}

int RacingLoft::count(const QString& sql, const QVariantList& params) {
    Query q(db);
    q.setSQL(sql);
    q.setParams(params);
    q.Open();
    // Reads the first row without an Eof test, so the statement must yield one, as select count(*)
    // does.
    return q.Fields(0).AsInteger();
}

QStringList RacingLoft::rows(const QString& sql, const QVariantList& params) {
    Query q(db);
    q.setSQL(sql);
    q.setParams(params);
    q.Open();
    QStringList out;
    for (; !q.Eof(); q.Next()) {
        QStringList cells;
        for (int i = 0; i < q.FieldCount(); ++i)
            cells << cellText(q.Fields(i));
        out << cells.join("|");
    }
    return out;
}

QString RacingLoft::dump() {
    QString out;
    // Covers the seven tables named here; the order by rowid makes two dumps of unchanged data
    // equal.
    for (const char* table :
         {"BIRDS", "races", "RACEENTRY", "racessheet", "rssheet2", "raceteams", "params"}) {
        out += QString("[%1]\n").arg(table);
        out += rows(QString("select rowid, * from %1 order by rowid").arg(table)).join("\n") + "\n";
    }
    return out;
}
