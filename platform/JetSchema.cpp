/*
 * Carries out the older dialect's table changes as SQLite statements, partly by taking apart the
 * CREATE TABLE text kept in sqlite_master and putting it together again. For new columns,
 * splitTopLevel cuts a list into items, splitName parts an item into name and type, and
 * columnDefinition turns the type into SQLite's. For copies and the rebuild, tableSql fetches the
 * stored text, createTableItems cuts it up, and the items go unchanged into the new table.
 * textLimit reads back the CHECK that columnDefinition writes, so the wording of the two must stay
 * in step.
 */
#include "JetSchema.h"
#include "Connection.h"
#include "CorvaneError.h"
#include "Query.h"
#include "Transaction.h"
#include <QHash>
#include <QRegularExpression>
#include <algorithm>

namespace JetSchema {

namespace {

// Doubles each inner quote, as SQL wants in a quoted name: a"b becomes "a""b". Names with spaces
// or SQL keywords can then be used as well.
QString quoted(const QString& name) {
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// A name without a matching pair of quotes around it comes back merely trimmed, so the bare and
// the quoted spelling of a column compare equal.
QString unquoted(QString name) {
    name = name.trimmed();
    if (name.size() >= 2) {
        const QChar a = name.front(), b = name.back();
        if ((a == QLatin1Char('"') && b == QLatin1Char('"')) || (a == QLatin1Char('`') && b == QLatin1Char('`')) ||
            (a == QLatin1Char('[') && b == QLatin1Char(']'))) {
            name = name.mid(1, name.size() - 2);
            if (a == QLatin1Char('"'))
                name.replace(QLatin1String("\"\""), QLatin1String("\""));
        }
    }
    return name;
}

// The name of table as the database spells it, and its CREATE statement; empty when absent.
struct TableSql {
    QString name;
    QString sql;
};

TableSql tableSql(Connection& db, const QString& table) {
    Query q(db);
    // NOCASE folds ASCII letters only: names that differ in the case of an accented letter stay
    // different.
    q.setSQL(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"));
    q.setParams({table});
    q.Open();
    if (q.IsEmpty())
        return {};
    return {q.FieldByName(QStringLiteral("name")).AsString(), q.FieldByName(QStringLiteral("sql")).AsString()};
}

TableSql requireTable(Connection& db, const QString& table) {
    TableSql t = tableSql(db, table);
    if (t.name.isEmpty())
        throw CorvaneError(QStringLiteral("The table '%1' does not exist.").arg(table), table);
    return t;
}

bool isTableConstraint(const QString& item) {
    // The \b keeps columns such as unique_id or checked from passing for a constraint, and a
    // quoted column name starts with its quote, so it cannot match.
    static const QRegularExpression re(QStringLiteral("^(constraint|primary|unique|check|foreign)\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(item.trimmed()).hasMatch();
}

// The name at the start of a column definition, and the rest of it.
struct NameAndRest {
    QString name;
    QString rest;
};

// A quoted name may hold spaces and doubled quotes: "a""b" text(50) gives the name a"b and the
// rest text(50). A bare name ends at the first white space. When the closing quote is absent, the
// whole item is the name and the rest is empty.
NameAndRest splitName(const QString& item) {
    const QString t = item.trimmed();
    if (t.isEmpty())
        return {};
    const QChar a = t.front();
    int end = 0;
    if (a == QLatin1Char('"') || a == QLatin1Char('`') || a == QLatin1Char('[')) {
        const QChar close = a == QLatin1Char('[') ? QLatin1Char(']') : a;
        int i = 1;
        while (i < t.size()) {
            if (t[i] == close) {
                if (close != QLatin1Char(']') && i + 1 < t.size() && t[i + 1] == close) {
                    i += 2;
                    continue;
                }
                break;
            }
            ++i;
        }
        end = std::min(i + 1, int(t.size()));
    } else {
        while (end < t.size() && !t[end].isSpace())
            ++end;
    }
    return {unquoted(t.left(end)), t.mid(end).trimmed()};
}

QString columnNameOf(const QString& item) {
    return splitName(item).name;
}

// Splits "name type, name type(…)" at top-level commas.
QStringList splitTopLevel(const QString& text) {
    // A comma counts only at depth 0 and outside quotes, so in "a text(5), b integer CHECK(b IN
    // (1,2))" only the first comma splits. The inner loop leaves i on the closing quote and the
    // outer ++i steps past it; a doubled quote is skipped as part of the quoted text.
    QStringList items;
    int depth = 0;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            for (++i; i < text.size(); ++i) {
                if (text[i] == close) {
                    if (close != QLatin1Char(']') && i + 1 < text.size() && text[i + 1] == close)
                        ++i;
                    else
                        break;
                }
            }
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            --depth;
        } else if (c == QLatin1Char(',') && depth == 0) {
            items << text.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    // An empty end, as after a trailing comma or in an empty list, yields no item, whereas an
    // empty stretch between two commas is kept as an empty one.
    const QString last = text.mid(start).trimmed();
    if (!last.isEmpty())
        items << last;
    return items;
}

// Column definitions and table constraints are searched alike, so both "id INTEGER PRIMARY KEY"
// and "PRIMARY KEY (a, b)" count as a key.
bool hasKey(const QStringList& items) {
    static const QRegularExpression re(QStringLiteral("\\bprimary\\s+key\\b"), QRegularExpression::CaseInsensitiveOption);
    for (const QString& item : items)
        if (re.match(item).hasMatch())
            return true;
    return false;
}

QStringList indexStatements(Connection& db, const QString& table) {
    Query q(db);
    // The indexes SQLite makes by itself for UNIQUE and PRIMARY KEY have a NULL sql. They are left
    // out because they come back with the table's own declaration.
    q.setSQL(QStringLiteral(
        "SELECT sql FROM sqlite_master WHERE type IN ('index','trigger') AND tbl_name=? COLLATE NOCASE AND sql IS NOT NULL"));
    q.setParams({table});
    q.Open();
    QStringList out;
    for (; !q.Eof(); q.Next())
        out << q.Fields(0).AsString();
    return out;
}

} // namespace

QStringList createTableItems(const QString& createSql) {
    // The column list is everything between the first "(" outside quotes and its matching ")".
    int open = -1;
    // Quoted stretches are jumped over, so a "(" within the table name does not open the list. A
    // doubled quote inside a name simply reads as two quoted stretches side by side. An unclosed
    // quote ends the search with nothing found.
    for (int i = 0; i < createSql.size() && open < 0; ++i) {
        const QChar c = createSql[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            i = createSql.indexOf(close, i + 1);
            if (i < 0)
                break;
        } else if (c == QLatin1Char('(')) {
            open = i;
        }
    }
    if (open < 0)
        return {};
    // Taking the last ")" keeps the nested ones, such as those of CHECK(length(x)<=50), inside the
    // list and leaves table options like STRICT after it out.
    const int close = createSql.lastIndexOf(QLatin1Char(')'));
    if (close <= open)
        return {};
    return splitTopLevel(createSql.mid(open + 1, close - open - 1));
}

// From "prefix" TEXT COLLATE NOCASE CHECK(length("prefix")<=50) the pattern takes "prefix" and 50.
// The measured name must be the column itself, so a CHECK on the length of another column gives
// -1.
int textLimit(const QStringList& items, const QString& column) {
    static const QRegularExpression check(QStringLiteral("CHECK\\(length\\((.+)\\)<=(\\d+)\\)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    for (const QString& item : items) {
        if (isTableConstraint(item) || columnNameOf(item).compare(column, Qt::CaseInsensitive) != 0)
            continue;
        const auto m = check.match(item.trimmed());
        return m.hasMatch() && unquoted(m.captured(1)).compare(column, Qt::CaseInsensitive) == 0
                   ? m.captured(2).toInt()
                   : -1;
    }
    return -1;
}

// A limit of 50 gives "wholechars(?, 50)", a function the connection must know. For a table that
// does not exist the stored text is empty, no item is found, and the result is the plain "?".
QString fittingParameter(Connection& db, const QString& table, const QString& column) {
    const int limit = textLimit(createTableItems(tableSql(db, table).sql), column);
    return limit < 0 ? QStringLiteral("?") : QStringLiteral("wholechars(?, %1)").arg(limit);
}

bool tableExists(Connection& db, const QString& table) {
    return !tableSql(db, table).name.isEmpty();
}

QStringList columnNames(Connection& db, const QString& table) {
    Query q(db);
    q.setSQL(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    q.setParams({table});
    q.Open();
    QStringList names;
    for (; !q.Eof(); q.Next())
        names << q.Fields(0).AsString();
    return names;
}

bool columnExists(Connection& db, const QString& table, const QString& column) {
    return columnNames(db, table).contains(column, Qt::CaseInsensitive);
}

// The type is folded to single spaces and lower case first, so the comparisons below need one
// spelling each. "Text(50) Primary Key" loses its key part, matches as sized text with n = 50, and
// gets PRIMARY KEY back at the end, after the CHECK.
QString columnDefinition(const QString& column, const QString& jetType) {
    QString type = jetType.simplified().toLower();
    bool primaryKey = false;
    static const QRegularExpression pk(QStringLiteral("\\s*primary\\s+key$"));
    const auto pkMatch = pk.match(type);
    if (pkMatch.hasMatch()) {
        primaryKey = true;
        type = type.left(pkMatch.capturedStart()).trimmed();
    }
    const QString name = quoted(column);
    static const QRegularExpression sized(QStringLiteral("^(text|varchar|char)\\s*\\(\\s*(\\d+)\\s*\\)$"));
    const auto sizedMatch = sized.match(type);
    QString def;
    if (sizedMatch.hasMatch() || type == QLatin1String("text")) {
        // Plain "text" did not match the sized pattern, so there is no captured number to use and
        // 255 takes its place.
        const QString n = sizedMatch.hasMatch() ? sizedMatch.captured(2) : QStringLiteral("255");
        def = QStringLiteral("%1 TEXT COLLATE NOCASE CHECK(length(%1)<=%2)").arg(name, n);
    } else if (type == QLatin1String("memo") || type == QLatin1String("longtext")) {
        def = name + QStringLiteral(" TEXT COLLATE NOCASE");
    } else if (type == QLatin1String("integer") || type == QLatin1String("long") || type == QLatin1String("int") ||
               type == QLatin1String("short") || type == QLatin1String("smallint") || type == QLatin1String("byte")) {
        def = name + QStringLiteral(" INTEGER");
    } else if (type == QLatin1String("number") || type == QLatin1String("double") || type == QLatin1String("float") ||
               type == QLatin1String("single") || type == QLatin1String("real")) {
        def = name + QStringLiteral(" NUMBER");
    } else if (type == QLatin1String("date") || type == QLatin1String("datetime")) {
        def = name + QStringLiteral(" DATE");
    } else if (type == QLatin1String("autoincrement") || type == QLatin1String("counter")) {
        // Returns at once because the key is already part of this definition: "autoincrement
        // primary key" would otherwise end in PRIMARY KEY twice. SQLite allows AUTOINCREMENT on an
        // INTEGER PRIMARY KEY only.
        return name + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
    } else {
        throw CorvaneError(QStringLiteral("Unknown column type '%1' for column '%2'.").arg(jetType, column));
    }
    if (primaryKey)
        def += QStringLiteral(" PRIMARY KEY");
    return def;
}

void createTable(Connection& db, const QString& table, const QString& jetColumns) {
    QStringList defs;
    for (const QString& item : splitTopLevel(jetColumns)) {
        const NameAndRest c = splitName(item);
        // An item with a name but no type arrives with an empty rest, which columnDefinition
        // refuses as an unknown type; nothing has been created by then.
        defs << columnDefinition(c.name, c.rest);
    }
    if (defs.isEmpty())
        throw CorvaneError(QStringLiteral("A table needs at least one column."), table);
    db.ExecSQL(QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(table), defs.join(QStringLiteral(", "))));
}

void addColumn(Connection& db, const QString& table, const QString& column, const QString& jetType) {
    const QString type = jetType.simplified().toLower();
    // SQLite's ADD COLUMN refuses a PRIMARY KEY column, so this type needs the rebuild. The test
    // looks at the start only, as "primary key" may follow the type.
    if (type.startsWith(QLatin1String("autoincrement")) || type.startsWith(QLatin1String("counter"))) {
        addAutoNumberColumn(db, table, column);
        return;
    }
    db.ExecSQL(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoted(table), columnDefinition(column, jetType)));
}

// Creates a second table with the extra key, fills it from the first, drops the first and renames
// the second to its name. The checks come before any change, and Commit is reached only when every
// statement has succeeded.
void addAutoNumberColumn(Connection& db, const QString& table, const QString& column) {
    Transaction t(db);
    const TableSql src = requireTable(db, table);
    const QStringList items = createTableItems(src.sql);
    if (hasKey(items))
        throw CorvaneError(QStringLiteral("The table '%1' already has a key; it cannot get a second one.").arg(table),
                           src.sql);
    QStringList columns;
    QStringList columnDefs;
    QStringList constraints;
    for (const QString& item : items) {
        if (isTableConstraint(item)) {
            constraints << item;
        } else {
            // Names and definitions are gathered in step: the names serve the INSERT and SELECT
            // lists, the definitions the new CREATE TABLE.
            columns << quoted(columnNameOf(item));
            columnDefs << item;
        }
    }
    if (columns.contains(quoted(column), Qt::CaseInsensitive))
        throw CorvaneError(QStringLiteral("The column '%1' already exists in '%2'.").arg(column, table), src.sql);
    // Must be read before DROP TABLE, which removes the table's indexes and triggers along with
    // their stored statements.
    const QStringList indexes = indexStatements(db, src.name);
    const QString temp = src.name + QStringLiteral("__rebuild");
    // The new column goes after the existing ones but before the constraints, since SQLite accepts
    // no column definition after a table constraint.
    const QStringList defs = columnDefs + QStringList{columnDefinition(column, QStringLiteral("autoincrement"))} +
                             constraints;
    db.ExecSQL(QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(temp), defs.join(QStringLiteral(", "))));
    // The trailing comma lets the key follow directly: for columns a and b the statement inserts
    // into ("a", "b", "id") and selects "a", "b", rowid.
    const QString kept = columns.isEmpty() ? QString() : columns.join(QStringLiteral(", ")) + QStringLiteral(", ");
    // Each row's number is its rowid: numbers follow rowid order, and a result read before the rebuild
    // still finds its rows.
    db.ExecSQL(QStringLiteral("INSERT INTO %1 (%2%3) SELECT %2rowid FROM %4 ORDER BY rowid")
                   .arg(quoted(temp), kept, quoted(column), quoted(src.name)));
    db.ExecSQL(QStringLiteral("DROP TABLE %1").arg(quoted(src.name)));
    db.ExecSQL(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoted(temp), quoted(src.name)));
    // Only now, after the rename, does the name these statements refer to exist again.
    for (const QString& sql : indexes)
        db.ExecSQL(sql);
    t.Commit();
}

void dropColumn(Connection& db, const QString& table, const QString& column) {
    // SQLite itself refuses to drop a column that is a key, is UNIQUE or is used by an index.
    db.ExecSQL(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(quoted(table), quoted(column)));
}

void copyTable(Connection& db, const QString& source, const QString& destination) {
    Transaction t(db);
    const TableSql src = requireTable(db, source);
    if (tableExists(db, destination))
        throw CorvaneError(QStringLiteral("Table '%1' already exists.").arg(destination), destination);
    const QStringList items = createTableItems(src.sql);
    // The source's own items are reused, so checks, key and table constraints come along; its
    // indexes and triggers are separate statements and are not copied.
    db.ExecSQL(QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(destination), items.join(QStringLiteral(", "))));
    // The values are matched by position, which works because both tables were declared from the
    // same items in the same order.
    db.ExecSQL(QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(quoted(destination), quoted(src.name)));
    t.Commit();
}

void copyColumns(Connection& db, const QString& source, const QStringList& columns,
                 const QString& destination, const QString& condition, const QVariantList& params) {
    Transaction t(db);
    const TableSql src = requireTable(db, source);
    if (tableExists(db, destination))
        throw CorvaneError(QStringLiteral("Table '%1' already exists.").arg(destination), destination);
    // Table constraints stay out of the map and so out of the new table: they could name columns
    // that are not copied.
    QHash<QString, QString> declared; // column name folded -> its definition
    for (const QString& item : createTableItems(src.sql))
        if (!isTableConstraint(item))
            declared.insert(columnNameOf(item).toLower(), item);
    QStringList defs;
    QStringList names;
    // Every requested column is looked up before anything is created, so a missing one throws with
    // no table made.
    for (const QString& column : columns) {
        const auto it = declared.constFind(column.toLower());
        if (it == declared.constEnd())
            throw CorvaneError(QStringLiteral("The table '%1' has no column '%2'.").arg(source, column),
                               src.sql);
        defs << *it;
        names << quoted(columnNameOf(*it));
    }
    if (defs.isEmpty())
        throw CorvaneError(QStringLiteral("A table needs at least one column."), destination);
    const QString list = names.join(QStringLiteral(", "));
    db.ExecSQL(
        QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(destination), defs.join(QStringLiteral(", "))));
    // condition becomes part of the SQL text, with params bound to its "?" marks. All four pieces
    // go in through one arg call, which replaces them in a single pass, so a percent sign in a
    // condition like name LIKE 'A%' is left as it is.
    db.ExecSQL(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 WHERE %4 ORDER BY rowid")
                   .arg(quoted(destination), list, quoted(src.name), condition),
               params);
    t.Commit();
}

} // namespace JetSchema
