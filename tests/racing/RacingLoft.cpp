#include "RacingLoft.h"

#include "CorvaneError.h"
#include "JetSchema.h"
#include "LoftTemplate.h"
#include "LoftUpgrade.h"
#include "Query.h"
#include "UpgradeProgress.h"

#include <QDir>
#include <QFile>

namespace {

// The template loft upgraded once per test program; every test starts from a copy of it.
QString upgradedTemplate() {
    static QTemporaryDir dir;
    static const QString file = [] {
        const QString f = dir.path() + "/upgraded.mdb";
        LoftTemplate::create(f);
        Connection db;
        db.Open(f);
        SilentProgress progress;
        const auto outcome = LoftUpgrade(db, progress).run();
        if (!outcome.finished)
            throw CorvaneError("The test loft did not reach the current layout: " + outcome.error,
                               outcome.statement);
        return f;
    }();
    return file;
}

QString cellText(const Field& f) {
    return f.IsNull() ? QStringLiteral("<null>") : f.AsString();
}

} // namespace

RacingLoft::RacingLoft() {
    m_hadRoot = qEnvironmentVariableIsSet("CORVANE_ROOT");
    m_oldRoot = qgetenv("CORVANE_ROOT");
    qputenv("CORVANE_ROOT", m_dir.path().toUtf8());
    QDir().mkpath(m_dir.path() + "/c/halvik/corvane");
    const QString file = m_dir.path() + "/c/halvik/corvane/corvan0.mdb";
    if (!QFile::copy(upgradedTemplate(), file))
        throw CorvaneError("Could not copy the test loft", file);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    db.Open(file);
}

RacingLoft::~RacingLoft() {
    db.Close();
    if (m_hadRoot)
        qputenv("CORVANE_ROOT", m_oldRoot);
    else
        qunsetenv("CORVANE_ROOT");
}

qint64 RacingLoft::addBird(const QString& prefix, const QString& ringYear, const QString& number,
                           const QMap<QString, QVariant>& columns) {
    QStringList names{"prefix", "ringyear", "number", "status"};
    QVariantList values{prefix, ringYear, number, "1"};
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
    for (const char* table :
         {"BIRDS", "races", "RACEENTRY", "racessheet", "rssheet2", "raceteams", "params"}) {
        out += QString("[%1]\n").arg(table);
        out += rows(QString("select rowid, * from %1 order by rowid").arg(table)).join("\n") + "\n";
    }
    return out;
}
