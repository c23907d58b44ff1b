#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>

class Connection;

// The table changes of the schema upgrade that the older database dialect could do in one statement
// and SQLite cannot. Column types are given as that dialect wrote them:
//   "text(n)"        text of at most n characters (longer text is refused with an error)
//   "text"           the same with n = 255
//   "memo"           long text
//   "integer"        ("long") 32-bit whole number
//   "number"/"double" a number
//   "date"           date-time, stored as ISO text
//   "autoincrement"  ("counter") a number the database assigns on insert; always the table's key
// optionally followed by "primary key". Every text column compares and sorts without regard to case.
// Table and column names match without regard to case. Failures throw CorvaneError.
namespace JetSchema {

bool tableExists(Connection& db, const QString& table);
bool columnExists(Connection& db, const QString& table, const QString& column);
// Columns in table order, as declared.
QStringList columnNames(Connection& db, const QString& table);

// The SQLite column definition of a column of a dialect type ("text(50)" ->
// "prefix" TEXT COLLATE NOCASE CHECK(length("prefix")<=50)).
QString columnDefinition(const QString& column, const QString& jetType);

// "create TABLE t(xkey autoincrement primary key, prefix text(50), ...)" with the list as written.
void createTable(Connection& db, const QString& table, const QString& jetColumns);

// "ALTER TABLE t ADD column type". An autoincrement column goes through addAutoNumberColumn.
void addColumn(Connection& db, const QString& table, const QString& column, const QString& jetType);

// Adds an auto-numbered key to a table that may hold rows: the table is rebuilt in one transaction,
// each existing row numbered with its rowid (so in rowid order, and a result read before keeps finding
// its rows); rows inserted later get fresh numbers. The other columns keep their declarations, order
// and indexes. Fails when the table already has such a key.
void addAutoNumberColumn(Connection& db, const QString& table, const QString& column);

// "ALTER TABLE t DROP COLUMN c".
void dropColumn(Connection& db, const QString& table, const QString& column);

// "SELECT * INTO destination FROM source": a new table with source's column declarations (an
// auto-numbered key stays auto-numbered) and a copy of its rows, in one transaction. Fails when
// destination exists.
void copyTable(Connection& db, const QString& source, const QString& destination);

// "SELECT columns INTO destination FROM source WHERE condition": a new table of the named columns,
// in the order given and declared as in source (texts keep comparing without regard to case),
// holding the rows of source for which condition holds (its "?" bound to params, rows in rowid
// order), in one transaction. Fails when destination exists or source lacks a column.
void copyColumns(Connection& db, const QString& source, const QStringList& columns,
                 const QString& destination, const QString& condition, const QVariantList& params = {});

// The column definitions and table constraints of a CREATE TABLE statement, split at its top-level
// commas (for the rebuilds above; exposed for tests).
QStringList createTableItems(const QString& createSql);

// The most characters the column of those items (as columnDefinition declares a text(n)) may hold;
// -1 when it has no such limit or is not among them.
int textLimit(const QStringList& items, const QString& column);

// A statement's parameter for a value written into column of table: "wholechars(?, n)" for a
// text(n) column, so a longer text is cut to the whole characters the column holds instead of
// failing the statement; "?" for any other column.
QString fittingParameter(Connection& db, const QString& table, const QString& column);

} // namespace JetSchema
