/*
 * Builds a loft database for tests and fills it row by row. create comes first and works on a
 * connection of its own; the other functions take a connection the caller has opened on the
 * finished file. The key addRace returns is what addEntry stores in raceno, which ties an entry to
 * its race.
 */
#pragma once
#include "Connection.h"
#include "JetSchema.h"
#include "LoftTemplate.h"
#include <QString>
#include <QVariant>
#include <map>

// A loft file with the tables the entry-sheet program reads, in the current layout (races, the
// rebuilt RACEENTRY, raceorder, BIRDS with breeder), made straight from the template with a few
// statements. Header-only so that the benchmarks can use it too.
namespace EntrySheetLoft {

inline void create(const QString& hostPath) {
    LoftTemplate::create(hostPath);
    Connection c;
    c.Open(hostPath);
    JetSchema::addColumn(c, "BIRDS", "breeder", "text(50)");
    JetSchema::addColumn(c, "params", "esheet", "text(10)");
    JetSchema::addColumn(c, "params", "esheetorder", "text(2)");
    // The template's table has to go before one of the same name can be made with the new columns.
    c.ExecSQL("DROP TABLE RACEENTRY");
    // Each piece begins with a comma because the list is put in right behind the plain POOL
    // column: RACEENTRY gets POOL and POOL1 to POOL11, raceorder below ends at POOL10.
    QString pools;
    for (int i = 1; i <= 11; ++i)
        pools += QStringLiteral(", POOL%1 text(5)").arg(i);
    JetSchema::createTable(c, "RACEENTRY",
                           "xkey autoincrement primary key, season text(4), racepoint text(35), status text(20), "
                           "points text(2), result text(50), distance text(4), ringno text(50), prefix text(50), "
                           "ringyear text(4), color text(50), sex text(4), racedate date, raceno integer, "
                           "sect text(5), fed text(5), POOL text(5)" + pools + ", velocity text(8), breeder text(50)");
    JetSchema::createTable(c, "races",
                           "xkey autoincrement primary key, racepoint text(80), racedate date, season text(4), "
                           "birds text(20), winner text(50), winvelocity text(15), distance integer, ssno integer, "
                           "conditions text(80), notes memo, ssCurr integer, ssgo integer");
    QString orderPools;
    for (int i = 1; i <= 10; ++i)
        orderPools += QStringLiteral(", POOL%1 text(5)").arg(i);
    JetSchema::createTable(c, "raceorder",
                           "xkey autoincrement primary key, prefix text(50), ringyear text(20), ringno integer, "
                           "color text(50), sex text(2), POOL text(5)" + orderPools + ", breeder text(50)");
}

inline void setFlyer(Connection& c, const QString& name, const QString& loft, const QString& address1,
                     const QString& address2, const QString& club) {
    // There is no WHERE, so every row of params is changed and none is added.
    c.ExecSQL("UPDATE params SET NAME=?, LOFTNAME=?, ADDRESS1=?, ADDRESS2=?, CLUB=?",
              {name, loft, address1, address2, club});
}

// Returns the race's key.
inline int addRace(Connection& c, const QString& racepoint, const QString& isoDate) {
    // The season is the year cut from the date, "2024" for "2024-05-18", so the date must begin
    // with four digits of year.
    c.ExecSQL("INSERT INTO races (racepoint, racedate, season) VALUES (?, ?, ?)", {racepoint, isoDate, isoDate.left(4)});
    return int(c.lastInsertRowid());
}

// pools: column -> text, e.g. {{"POOL1", "50"}, {"POOL11", "150"}}; columns not given stay NULL.
inline void addEntry(Connection& c, int race, const QString& prefix, const QString& ringyear, const QString& ringno,
                     const QString& sex, const QString& color, const std::map<QString, QString>& pools = {},
                     const QString& breeder = {}) {
    // Columns, marks and values must stay in step. The status is written into the SQL itself, so
    // the eight columns start with seven marks and seven values, and each pool then adds one to
    // all three. Pool names go into the statement as text, since a mark cannot stand for a column.
    QString columns = "raceno, prefix, ringyear, ringno, sex, color, status, breeder";
    QString marks = "?, ?, ?, ?, ?, ?, 'Not Yet Home', ?";
    QVariantList values{race, prefix, ringyear, ringno, sex, color, breeder.isEmpty() ? QVariant() : QVariant(breeder)};
    for (const auto& [column, text] : pools) {
        columns += ", " + column;
        marks += ", ?";
        values << text;
    }
    c.ExecSQL("INSERT INTO RACEENTRY (" + columns + ") VALUES (" + marks + ")", values);
}

// Unlike addEntry, this binds breeder as given, without turning an empty one into NULL.
inline void addBird(Connection& c, const QString& prefix, const QString& ringyear, const QString& number,
                    const QString& breeder) {
    c.ExecSQL("INSERT INTO BIRDS (prefix, ringyear, number, status, breeder) VALUES (?, ?, ?, '1', ?)",
              {prefix, ringyear, number, breeder});
}

} // namespace EntrySheetLoft
