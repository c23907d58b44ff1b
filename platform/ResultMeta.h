#pragma once
#include <QHash>
#include <QString>
#include <QVector>

// How a column's declared type is read and written. Date columns hold ISO text and read as the
// short date; numeric columns refuse text that is not a number; None is an expression without a
// declared type, read as whatever value it holds.
enum class ColumnKind { Text, Integer, Numeric, Date, Blob, None };

ColumnKind columnKindOf(const QString& declaredType);

struct ColumnInfo {
    QString name;       // as the result names it
    QString declType;   // declared type of the source column, empty for expressions
    QString table;      // source table, empty for expressions
    QString origin;     // source column name, empty for expressions
    ColumnKind kind = ColumnKind::None;
};

// The columns of one result, shared by every Query that opens the same statement.
struct ResultMeta {
    QVector<ColumnInfo> columns;   // visible columns, in result order
    QString table;                 // the one table the visible columns come from; empty when none
    bool hasRowid = false;         // the statement's last column is that table's rowid
    QHash<QString, int> byName;    // lower-cased name -> first column of that name

    // The column named name (case-insensitive), or -1.
    int indexOf(const QString& name) const;
    bool editable() const { return hasRowid && !table.isEmpty(); }
};
