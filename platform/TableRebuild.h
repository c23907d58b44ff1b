#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantList>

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
// The same, with the new columns of every row set to values (one for each column, in order) as
// one UPDATE after the additions would; a copy writes them as it goes.
void addColumns(Connection& db, const QString& table, const Columns& columns, const QVariantList& values);
// The same, with the new columns of every row set to SQL expressions over the row as it was (its
// columns by name; one expression for each new column), and the existing columns named in changed
// set to theirs likewise, as one UPDATE after the additions would.
void addFilledColumns(Connection& db, const QString& table, const Columns& columns,
                      const QStringList& expressions, const QList<QPair<QString, QString>>& changed = {});

} // namespace TableRebuild
