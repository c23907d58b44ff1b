#pragma once
#include <QList>
#include <QPair>
#include <QString>

class Connection;

// Adding several columns to a table that holds many rows. SQLite checks every row of the table
// after each ALTER TABLE ADD COLUMN on a table with CHECK constraints (and every text column has
// one), so adding ten columns to a table of 200,000 rows reads it ten times; copying it once into
// a table of the new layout reads it once.
namespace TableRebuild {

// (name, dialect type) pairs, as JetSchema::addColumn takes them.
using Columns = QList<QPair<QString, QString>>;

// Adds columns at the end of table, as that many "ALTER TABLE ADD" would: the same declarations in
// the same order, the rows with their rowids, the indexes and the auto-number sequence kept. A
// table of few rows gets the ALTER statements. Runs in one transaction (a savepoint inside an open
// one); throws CorvaneError.
void addColumns(Connection& db, const QString& table, const Columns& columns);

} // namespace TableRebuild
