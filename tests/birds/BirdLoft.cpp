/*
 * Holds one open connection to an upgraded loft and gives tests short ways to write rows and read
 * them back as values or text. The constructor opens the file and refills the colour table; the
 * helpers then share that connection until the destructor closes it. Table and column names are
 * joined into the SQL, because placeholders can bind only values.
 */
#include "BirdLoft.h"

#include "CorvaneError.h"
#include "Query.h"

#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

BirdLoft::BirdLoft() {
    db.Open(m_root.upgradedLoft(Paths::loftFile("0")));
    // A short colour table of its own, so the lists the tests read are known.
    db.ExecSQL("delete from COLOR");
    db.ExecSQL("insert into COLOR (COLOR) values ('BB'), ('BC'), ('RC'), ('MEA')");
}

// Members are destroyed in reverse order, m_root before db, so the explicit close comes ahead of
// both.
BirdLoft::~BirdLoft() {
    db.Close();
}

qint64 BirdLoft::addBird(const QString& prefix, const QString& ringYear, const QString& number,
                         const QMap<QString, QVariant>& columns) {
    QStringList names{"prefix", "ringyear", "number"};
    QVariantList values{prefix, ringYear, number};
    // Key and value are appended together, so each name keeps its value's position; one extra
    // column gives four names, four marks and four values.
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

void BirdLoft::addSheetRow(const QString& table, const QString& bird, const QString& season,
                           const QVariant& lost) {
    db.ExecSQL("insert into " + table + " (bird, season, Lost) values (?, ?, ?)", {bird, season, lost});
}

// An invalid QVariant means that no bird has this rowid.
QVariant BirdLoft::birdValue(qint64 rowId, const QString& column) {
    Query q(db);
    q.setSQL("select " + column + " from BIRDS where rowid = ?");
    q.setParams({rowId});
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
}

// Ordering by rowid keeps two dumps of unchanged tables equal, and "<null>" keeps NULL distinct
// from empty text.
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

// The binary collation makes the ring match case-sensitive, whatever collation the column
// declares.
QStringList BirdLoft::sheetRows(const QString& table, const QString& bird) {
    Query q(db);
    q.setSQL("select season, Lost, color, sex from " + table +
             " where bird = ? collate binary order by season");
    q.setParams({bird});
    q.Open();
    QStringList rows;
    for (; !q.Eof(); q.Next())
        rows << QString("%1|%2|%3|%4")
                    .arg(q.Fields(0).AsString(), q.Fields(1).IsNull() ? "<null>" : q.Fields(1).AsString(),
                         q.Fields(2).AsString(), q.Fields(3).AsString());
    return rows;
}

// Reads the first field without testing for a row, so it suits statements that always yield one,
// such as select count(*).
int BirdLoft::count(const QString& sql, const QVariantList& params) {
    Query q(db);
    q.setSQL(sql);
    q.setParams(params);
    q.Open();
    return q.Fields(0).AsInteger();
}
