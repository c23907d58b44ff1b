/*
 * Adds columns to a SQLite table in one of two ways: ALTER statements followed by a single UPDATE,
 * or one copy into a new table that then takes the old one's name. The public functions only turn
 * their arguments into a Filling; rebuild does the work inside one Transaction. It looks the table
 * up, counts its rows, picks the way, and commits as its last step, so an exception anywhere
 * before that rolls the whole change back.
 */
#include "TableRebuild.h"
#include "Connection.h"
#include "CorvaneError.h"
#include "JetSchema.h"
#include "Query.h"
#include "Transaction.h"
#include <QRegularExpression>

namespace TableRebuild {

namespace {

// Below this many rows the ALTER statements are as quick as a copy.
constexpr qint64 CopyFromRows = 2000;

// Doubles inner quotes, so a"b becomes "a""b" and stays one identifier.
QString quoted(QString name) {
    name.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// Goes by the item's leading keyword. The word boundary keeps a column called check_no out, since
// the underscore is a word character, and a quoted "check" starts with the quote and does not
// match either.
bool isTableConstraint(const QString& item) {
    static const QRegularExpression re(QStringLiteral("^(constraint|primary|unique|check|foreign)\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(item.trimmed()).hasMatch();
}

} // namespace

namespace {

// What the new and changed columns of every row take: a source (an SQL expression over the row, or
// "?" for a bound value) for each new column, or none at all (they stay NULL).
struct Filling {
    QStringList sources;
    // Bound to the "?" sources in order, so both lists must run in the order of the new columns.
    QVariantList params;
    // Existing columns, each with the SQL expression that gives its new value.
    QList<QPair<QString, QString>> changed;
};

void rebuild(Connection& db, const QString& table, const Columns& columns, const Filling& filling) {
    if (!filling.sources.isEmpty() && filling.sources.size() != columns.size())
        throw CorvaneError(
            QStringLiteral("%1 values for %2 new columns").arg(filling.sources.size()).arg(columns.size()),
            table);
    Transaction t(db);
    Query source(db);
    source.setSQL(
        QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"));
    source.setParams({table});
    source.Open();
    if (source.IsEmpty())
        throw CorvaneError(QStringLiteral("The table '%1' does not exist.").arg(table), table);
    // The spelling stored in the schema, not the caller's: the lookup ignores case, but the
    // sqlite_sequence queries below compare the name exactly.
    const QString name = source.Fields(0).AsString();
    const QString createSql = source.Fields(1).AsString();
    source.Close();

    Query count(db);
    count.setSQL(QStringLiteral("SELECT count(*) FROM %1").arg(quoted(name)));
    count.Open();
    const qint64 rows = count.Fields(0).AsLargeInt();
    count.Close();
    // One new column with nothing else changed takes the ALTER way whatever the row count. Ten
    // columns take it at 1999 rows and are copied at 2000; one new column plus a changed one is
    // also copied from 2000.
    if ((columns.size() < 2 && filling.changed.isEmpty()) || rows < CopyFromRows) {
        QStringList assignments;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            JetSchema::addColumn(db, name, columns[i].first, columns[i].second);
            if (!filling.sources.isEmpty())
                assignments << quoted(columns[i].first) + QLatin1Char('=') + filling.sources[i];
        }
        for (const auto& c : filling.changed)
            assignments << quoted(c.first) + QLatin1Char('=') + c.second;
        // One UPDATE for everything, because SQLite works out all right-hand sides from the row as
        // it was before it assigns any of them.
        if (!assignments.isEmpty())
            db.ExecSQL(
                QStringLiteral("UPDATE %1 SET %2").arg(quoted(name), assignments.join(QStringLiteral(", "))),
                filling.params);
        t.Commit();
        return;
    }

    // SQLite wants column definitions before table constraints, so the two are kept apart and the
    // new columns go between them.
    QStringList definitions;
    QStringList constraints;
    for (const QString& item : JetSchema::createTableItems(createSql))
        (isTableConstraint(item) ? constraints : definitions) << item;
    const QStringList existing = JetSchema::columnNames(db, name);
    QStringList targets;
    QStringList sources;
    for (const QString& c : existing) {
        targets << quoted(c);
        QString from = quoted(c);
        // A changed column is selected through its expression instead of its own name; the others
        // copy themselves.
        for (const auto& changed : filling.changed)
            if (changed.first.compare(c, Qt::CaseInsensitive) == 0)
                from = changed.second;
        sources << from;
    }
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const auto& c = columns[i];
        if (existing.contains(c.first, Qt::CaseInsensitive))
            throw CorvaneError(QStringLiteral("duplicate column name: %1").arg(c.first), table);
        definitions << JetSchema::columnDefinition(c.first, c.second);
        // Without sources the new columns stay out of the INSERT list, and the copy leaves them
        // unset.
        if (!filling.sources.isEmpty()) {
            targets << quoted(c.first);
            sources << filling.sources[i];
        }
    }

    // Dropping the table takes its indexes and triggers along, so their SQL is read beforehand.
    // Entries with NULL sql are the automatic indexes of UNIQUE and PRIMARY KEY, which the new
    // CREATE TABLE makes by itself.
    Query dependents(db);
    dependents.setSQL(QStringLiteral("SELECT sql FROM sqlite_master WHERE type IN ('index', 'trigger') "
                                     "AND tbl_name=? COLLATE NOCASE AND sql IS NOT NULL"));
    dependents.setParams({name});
    dependents.Open();
    QStringList recreate;
    for (; !dependents.Eof(); dependents.Next())
        recreate << dependents.Fields(0).AsString();
    dependents.Close();

    Query sequence(db);
    sequence.setSQL(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name=?"));
    // SQLite creates sqlite_sequence only once some table uses AUTOINCREMENT; querying it earlier
    // would fail.
    const bool hasSequence = JetSchema::tableExists(db, QStringLiteral("sqlite_sequence"));
    QVariant seq;
    if (hasSequence) {
        sequence.setParams({name});
        sequence.Open();
        if (!sequence.IsEmpty())
            seq = sequence.Fields(0).AsVariant();
        sequence.Close();
    }

    const QString temp = name + QStringLiteral("__rebuild");
    db.ExecSQL(QStringLiteral("DROP TABLE IF EXISTS %1").arg(quoted(temp)));
    db.ExecSQL(QStringLiteral("CREATE TABLE %1 (%2)")
                   .arg(quoted(temp), (definitions + constraints).join(QStringLiteral(", "))));
    // The rowid is copied by name, as the new table would otherwise number the rows afresh.
    // Expressions read the old table, so they see the old values.
    db.ExecSQL(QStringLiteral("INSERT INTO %1 (rowid, %2) SELECT rowid, %3 FROM %4 ORDER BY rowid")
                   .arg(quoted(temp), targets.join(QStringLiteral(", ")), sources.join(QStringLiteral(", ")),
                        quoted(name)),
               filling.params);
    db.ExecSQL(QStringLiteral("DROP TABLE %1").arg(quoted(name)));
    db.ExecSQL(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoted(temp), quoted(name)));
    // Only after the rename, since this SQL names the table by its real name, and after the copy,
    // so that no trigger fires for the copied rows.
    for (const QString& sql : std::as_const(recreate))
        db.ExecSQL(sql);
    // The copy leaves the sequence at the highest rowid copied. If that is 40 and the old sequence
    // stood at 57, this puts 57 back, and numbers of deleted rows are not given out again.
    if (!seq.isNull())
        db.ExecSQL(QStringLiteral("UPDATE sqlite_sequence SET seq=max(seq, ?) WHERE name=?"), {seq, name});
    t.Commit();
}

} // namespace

void addColumns(Connection& db, const QString& table, const Columns& columns) {
    rebuild(db, table, columns, {});
}

void addColumns(Connection& db, const QString& table, const Columns& columns, const QVariantList& values) {
    Filling filling;
    // One placeholder for each value; rebuild refuses a count that differs from the columns,
    // except that an empty list means no filling.
    for (qsizetype i = 0; i < values.size(); ++i)
        filling.sources << QStringLiteral("?");
    filling.params = values;
    rebuild(db, table, columns, filling);
}

void addFilledColumns(Connection& db, const QString& table, const Columns& columns,
                      const QStringList& expressions, const QList<QPair<QString, QString>>& changed) {
    // Checked here as well because rebuild takes an empty source list as "leave unfilled", which
    // would let missing expressions through.
    if (expressions.size() != columns.size())
        throw CorvaneError(
            QStringLiteral("%1 values for %2 new columns").arg(expressions.size()).arg(columns.size()),
            table);
    rebuild(db, table, columns, {expressions, {}, changed});
}

} // namespace TableRebuild
