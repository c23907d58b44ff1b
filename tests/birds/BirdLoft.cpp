#include "BirdLoft.h"

#include "JetSchema.h"
#include "Query.h"

#include <QDir>

namespace {

QString sheetColumns() {
    QString cols = "xkey autoincrement primary key, bird text(80), season text(4)";
    for (int i = 1; i <= 50; ++i)
        cols += QString(", race%1 text(3)").arg(i);
    cols += ", Lost text(3), team text(80), color text(20), sex text(1), sire text(50), dam text(50)";
    for (int i = 51; i <= 60; ++i)
        cols += QString(", race%1 text(3)").arg(i);
    return cols;
}

} // namespace

BirdLoft::BirdLoft() {
    m_hadRoot = qEnvironmentVariableIsSet("CORVANE_ROOT");
    m_oldRoot = qgetenv("CORVANE_ROOT");
    qputenv("CORVANE_ROOT", m_dir.path().toUtf8());
    QDir().mkpath(m_dir.path() + "/c/halvik/corvane");
    const QString file = m_dir.path() + "/c/halvik/corvane/corvan0.mdb";
    Connection::createDatabase(file, "create table params (NAME text);");
    db.Open(file);
    JetSchema::createTable(
        db, "BIRDS",
        "prefix text(50), ringyear text(20), number text(50), color text(50), sex text(4), strain text(80), "
        "sire text(80), dam text(80), status text(10), notes memo, Eyenotes text(255), Layed text(20), "
        "Hatched text(20), picture text(255), eyepicture1 text(255), eyepicture2 text(255), "
        "xkey autoincrement, team text(80), picture1 text(250), eyepicture3 text(250), eyepicture4 text(250), "
        "breeder text(50), picture4 text(250), picture5 text(250), lostfrom text(30), ringnoNum integer, "
        "birdname text(80), notesped memo, shortpednotes text(80)");
    db.ExecSQL("create index BIRDS_ring on BIRDS (prefix, ringyear, number)");
    JetSchema::createTable(db, "COLOR", "COLOR text(50)");
    db.ExecSQL("insert into COLOR (COLOR) values ('BB'), ('BC'), ('RC'), ('MEA')");
    JetSchema::createTable(db, "racessheet", sheetColumns());
    JetSchema::createTable(db, "rssheet2", sheetColumns());
    JetSchema::createTable(db, "RACEENTRY", "xkey autoincrement primary key, season text(4), ringno text(50), "
                                            "prefix text(50), ringyear text(4)");
    JetSchema::createTable(db, "PAIRS", "season text(4), COCK text(80), HEN text(80)");
}

BirdLoft::~BirdLoft() {
    db.Close();
    if (m_hadRoot)
        qputenv("CORVANE_ROOT", m_oldRoot);
    else
        qunsetenv("CORVANE_ROOT");
}

qint64 BirdLoft::addBird(const QString& prefix, const QString& ringYear, const QString& number,
                         const QMap<QString, QVariant>& columns) {
    QStringList names{"prefix", "ringyear", "number"};
    QVariantList values{prefix, ringYear, number};
    for (auto it = columns.begin(); it != columns.end(); ++it) {
        names << it.key();
        values << it.value();
    }
    QStringList marks;
    for (int i = 0; i < names.size(); ++i)
        marks << "?";
    db.ExecSQL("insert into BIRDS (" + names.join(", ") + ") values (" + marks.join(", ") + ")", values);
    return db.lastInsertRowid();
}

void BirdLoft::addSheetRow(const QString& table, const QString& bird, const QString& season, const QVariant& lost) {
    db.ExecSQL("insert into " + table + " (bird, season, Lost) values (?, ?, ?)", {bird, season, lost});
}

QVariant BirdLoft::birdValue(qint64 rowId, const QString& column) {
    Query q(db);
    q.setSQL("select " + column + " from BIRDS where rowid = ?");
    q.setParams({rowId});
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
}

QString BirdLoft::dump() {
    QString out;
    for (const char* table : {"BIRDS", "COLOR", "racessheet", "rssheet2", "RACEENTRY", "PAIRS"}) {
        Query q(db);
        q.setSQL(QString("select rowid, * from %1 order by rowid").arg(table));
        q.Open();
        out += QString("[%1]\n").arg(table);
        for (; !q.Eof(); q.Next()) {
            QStringList cells;
            for (int i = 0; i < q.FieldCount(); ++i)
                cells << (q.Fields(i).IsNull() ? "<null>" : q.Fields(i).AsString());
            out += cells.join("|") + "\n";
        }
    }
    return out;
}

QStringList BirdLoft::sheetRows(const QString& table, const QString& bird) {
    Query q(db);
    q.setSQL("select season, Lost, color, sex from " + table + " where bird = ? collate binary order by season");
    q.setParams({bird});
    q.Open();
    QStringList rows;
    for (; !q.Eof(); q.Next())
        rows << QString("%1|%2|%3|%4")
                    .arg(q.Fields(0).AsString(), q.Fields(1).IsNull() ? "<null>" : q.Fields(1).AsString(),
                         q.Fields(2).AsString(), q.Fields(3).AsString());
    return rows;
}

int BirdLoft::count(const QString& sql, const QVariantList& params) {
    Query q(db);
    q.setSQL(sql);
    q.setParams(params);
    q.Open();
    return q.Fields(0).AsInteger();
}
