#pragma once
#include <QString>

// Reading statement text where the database layer must (no parsing beyond that).
namespace SqlText {

// Index just past the blanks and comments starting at i (i itself when there are none).
int skipBlanks(const QString& s, int i);

// The plain SELECT with the row's rowid added as its last column ("select a, b from t" ->
// "select a, b , rowid AS "__rowid__" from t"), or an empty text when the statement is not a plain
// select of rows (DISTINCT, an aggregate in the column list, GROUP BY, HAVING, a compound, no FROM).
QString appendRowidToSelect(const QString& sql);

} // namespace SqlText
