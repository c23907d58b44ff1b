#pragma once
#include <QString>
#include <QStringList>

class Connection;

// The longest text a column accepts (its text(n) declaration), so a window can warn the flyer before
// the database refuses a value.
namespace TextLimits {

// n of the column's text(n), or -1 when it takes any length (or the table or column is unknown).
int limit(Connection& db, const QString& table, const QString& column);

// The first of the (column, typed text) pairs whose text is longer than its column; empty when all fit.
struct TooLong {
    int index = -1; // into the lists given
    int limit = 0;
};
TooLong firstTooLong(Connection& db, const QString& table, const QStringList& columns,
                     const QStringList& texts);

} // namespace TextLimits
