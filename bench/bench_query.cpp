// Point lookup of a bird by its ring in a loft of 20,000 birds: the database layer's Query (open,
// read fields by name, close) against a bare prepared statement of the SQLite C API.
#include "Connection.h"
#include "JetSchema.h"
#include "LoftTemplate.h"
#include "Paths.h"
#include "Query.h"
#include "Transaction.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Times one-row lookups through Query and through a bare SQLite statement that binds the same
// rings and reads the same six fields, then the loading of the whole bird table. A static Loft is
// built once on first use and owns the database file; the benchmarks open it through connections
// of their own. They call loft() ahead of their loops, so neither the filling nor the opening is
// timed. Rings come from one formula on the bird's index, so a lookup can compute what the fill
// stored.
constexpr int Birds = 20000;

// A loft of the current bird layout with Birds birds, made once.
struct Loft {
    // Removes the directory, and the database in it, when the static Loft is destroyed at program
    // exit.
    QTemporaryDir dir;
    QString path;

    Loft() {
        path = dir.path() + QStringLiteral("/corvan0.mdb");
        LoftTemplate::create(path);
        Connection db;
        db.Open(path);
        // The added columns must exist before the fill: the insert names picture1, breeder,
        // ringnoNum and notesped, and the lookups read xkey.
        JetSchema::addColumn(db, "birds", "xkey", "autoincrement");
        for (const char* c : {"team", "breeder", "lostfrom", "birdname", "shortpednotes"})
            JetSchema::addColumn(db, "birds", c, "text(80)");
        for (const char* c : {"picture1", "eyepicture3", "eyepicture4", "picture4", "picture5"})
            JetSchema::addColumn(db, "birds", c, "text(250)");
        JetSchema::addColumn(db, "birds", "ringnoNum", "integer");
        JetSchema::addColumn(db, "birds", "notesped", "memo");
        // One transaction for all the inserts; otherwise SQLite would commit 20,000 times.
        Transaction t(db);
        for (int i = 0; i < Birds; ++i) {
            const QString year = QString::number(2000 + i % 25);
            db.ExecSQL("insert into birds (prefix, ringyear, number, color, sex, strain, sire, dam, status, "
                       "picture1, breeder, ringnoNum, notesped) values (?, ?, ?, 'BB', ?, 'Janssen', ?, ?, '1', "
                       "'c:\\', 'J Smith', ?, 'A good bird from a good line.')",
                       {i % 3 ? "GB" : "NL", year, QString::number(i), i % 2 ? "C" : "H",
                        QStringLiteral("GB-%1-%2").arg(year).arg(i + 100000),
                        QStringLiteral("GB-%1-%2").arg(year).arg(i + 200000), i});
        }
        t.Commit();
    }
    // Must repeat the formulas of the insert, or lookups find nothing. Bird 7 is GB, 2007, 7; bird
    // 6 is NL, 2006, 6.
    QString ring(int i, int part) const {
        switch (part) {
        case 0:
            return i % 3 ? "GB" : "NL";
        case 1:
            return QString::number(2000 + i % 25);
        default:
            return QString::number(i);
        }
    }
};

Loft& loft() {
    static Loft l;
    return l;
}

const char* LookupSql = "select * from birds where prefix = ? and ringyear = ? and number = ?";

void BM_QueryLookup(benchmark::State& state) {
    Loft& l = loft();
    Connection db;
    db.Open(l.path);
    Query q(db);
    q.setSQL(QString::fromUtf8(LookupSql));
    int i = 0;
    qint64 sum = 0;
    for (auto _ : state) {
        // 7919 shares no factor with 20,000, so the first 20,000 rounds reach each bird once, in
        // scattered order: 0, 7919, 15838, 3757.
        const int b = (i++ * 7919) % Birds;
        q.setParams({l.ring(b, 0), l.ring(b, 1), l.ring(b, 2)});
        q.Open();
        sum += q.FieldByName("color").AsString().size() + q.FieldByName("sex").AsString().size() +
               q.FieldByName("sire").AsString().size() + q.FieldByName("dam").AsString().size() +
               q.FieldByName("status").AsInteger() + q.FieldByName("xkey").AsInteger();
        q.Close();
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_QueryLookup);

void BM_RawLookup(benchmark::State& state) {
    Loft& l = loft();
    sqlite3* db = nullptr;
    // Without the CREATE flag a missing file is an error, not a new empty database.
    sqlite3_open_v2(QFile::encodeName(l.path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // A negative size counts KiB, so this is 32 MiB.
    sqlite3_exec(db, "PRAGMA cache_size=-32768", nullptr, nullptr, nullptr); // as Connection sets it
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v3(db, LookupSql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    // Column numbers found once, as a hand-written lookup would.
    int color = -1, sex = -1, sire = -1, dam = -1, status = -1, xkey = -1;
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        const QString n = QString::fromUtf8(sqlite3_column_name(stmt, c)).toLower();
        if (n == "color") color = c;
        if (n == "sex") sex = c;
        if (n == "sire") sire = c;
        if (n == "dam") dam = c;
        if (n == "status") status = c;
        if (n == "xkey") xkey = c;
    }
    int i = 0;
    qint64 sum = 0;
    for (auto _ : state) {
        const int b = (i++ * 7919) % Birds;
        const QByteArray p = l.ring(b, 0).toUtf8(), y = l.ring(b, 1).toUtf8(), n = l.ring(b, 2).toUtf8();
        // SQLite takes its own copy, because bindings survive the reset while these byte arrays
        // end with the round.
        sqlite3_bind_text(stmt, 1, p.constData(), int(p.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, y.constData(), int(y.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 3, n.constData(), int(n.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            auto text = [&](int c) {
                // Decoding copies the text out of SQLite's buffer, which the reset below
                // invalidates.
                return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                                         sqlite3_column_bytes(stmt, c));
            };
            sum += text(color).size() + text(sex).size() + text(sire).size() + text(dam).size() +
                   text(status).toInt() + sqlite3_column_int(stmt, xkey);
        }
        // A stepped statement refuses new bindings until it is reset.
        sqlite3_reset(stmt);
    }
    benchmark::DoNotOptimize(sum);
    // Finalized first, as sqlite3_close refuses a connection that still has statements.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}
BENCHMARK(BM_RawLookup);

// The bird register's whole list: every bird into the buffer.
void BM_QueryOpenAllBirds(benchmark::State& state) {
    Loft& l = loft();
    Connection db;
    db.Open(l.path);
    Query q(db);
    q.setSQL("select * from birds order by prefix, ringyear, number");
    for (auto _ : state) {
        q.Open();
        benchmark::DoNotOptimize(q.RecordCount());
        q.Close();
    }
}
BENCHMARK(BM_QueryOpenAllBirds)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
