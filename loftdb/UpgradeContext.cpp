/*
 * Carries out the database work that the upgrade steps share. Columns are added with the CHECK
 * constraints switched off for the length of the call, and addFilledColumns afterwards checks the
 * text lengths itself, because its values are new. The run's transaction is held in m_run from
 * beginRun until commitRun or rollbackRun, and the steps work inside it.
 */
#include "UpgradeContext.h"
#include "Connection.h"
#include "JetSchema.h"
#include "Query.h"

// An empty list is taken as a missing table, since a SQLite table has at least one column.
QStringList UpgradeContext::columns(const QString& table) {
    const QStringList names = JetSchema::columnNames(db, table);
    if (names.isEmpty())
        throw CorvaneError(QStringLiteral("The table '%1' does not exist.").arg(table), table);
    return names;
}

// Throws for a missing table instead of answering false, so that a step does not go on to add a
// column to it.
bool UpgradeContext::hasColumn(const QString& table, const QString& column) {
    return columns(table).contains(column, Qt::CaseInsensitive);
}

bool UpgradeContext::tableExists(const QString& table) {
    return JetSchema::tableExists(db, table);
}

namespace {

// After adding a column SQLite checks the table's rows against every CHECK constraint of the table,
// which makes each added column a full check of a table that may hold 200,000 rows, and a copy of
// the table checks each row again. The rows were checked when they were written and the new columns
// are empty in each of them, so the check is left out while columns are added.
class CheckConstraintsSkipped {
public:
    // The setting belongs to the connection, not to one table: each statement run on it while this
    // object lives goes unchecked.
    explicit CheckConstraintsSkipped(Connection& db) : m_db(db) {
        m_db.ExecScript(QStringLiteral("PRAGMA ignore_check_constraints=ON"));
    }
    // Sets OFF rather than the earlier value, so these objects must not be nested: the inner one
    // would bring the checks back too early. The exception is swallowed because one leaving a
    // destructor ends the program.
    ~CheckConstraintsSkipped() {
        try {
            m_db.ExecScript(QStringLiteral("PRAGMA ignore_check_constraints=OFF"));
        } catch (const CorvaneError&) {
        }
    }

private:
    Connection& m_db;
};

} // namespace

void UpgradeContext::addColumn(const QString& table, const QString& column, const QString& jetType) {
    CheckConstraintsSkipped skipped(db);
    JetSchema::addColumn(db, table, column, jetType);
}

void UpgradeContext::addColumns(const QString& table, const TableRebuild::Columns& columns) {
    CheckConstraintsSkipped skipped(db);
    TableRebuild::addColumns(db, table, columns);
}

void UpgradeContext::addColumns(const QString& table, const TableRebuild::Columns& columns,
                                const QVariantList& values) {
    CheckConstraintsSkipped skipped(db);
    TableRebuild::addColumns(db, table, columns, values);
}

void UpgradeContext::addFilledColumns(const QString& table, const TableRebuild::Columns& columns,
                                      const QStringList& expressions,
                                      const QList<QPair<QString, QString>>& changed) {
    {
        CheckConstraintsSkipped skipped(db);
        TableRebuild::addFilledColumns(db, table, columns, expressions, changed);
    }
    // A column filled with the literal NULL cannot be too long and is left out. Of the seven
    // columns raceGroupColumn adds, this leaves picture1, eyepicture3 and eyepicture4.
    QStringList filled;
    for (qsizetype i = 0; i < columns.size(); ++i)
        if (expressions.value(i).compare(QLatin1String("NULL"), Qt::CaseInsensitive) != 0)
            filled << columns[i].first;
    for (const auto& c : changed)
        filled << c.first;
    Query declaration(db);
    declaration.setSQL(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"));
    declaration.setParams({table});
    declaration.Open();
    const QStringList items = JetSchema::createTableItems(declaration.Fields(0).AsString());
    declaration.Close();
    for (const QString& column : std::as_const(filled)) {
        const int limit = JetSchema::textLimit(items, column);
        if (limit < 0)
            continue;
        // The columns are already in place here, so a throw relies on the caller's transaction to
        // undo them. NULL values do not match, as length(NULL) > n is NULL.
        Query tooLong(db);
        tooLong.setSQL(
            QStringLiteral("SELECT 1 FROM \"%1\" WHERE length(\"%2\") > ? LIMIT 1").arg(table, column));
        tooLong.setParams({limit});
        tooLong.Open();
        if (!tooLong.IsEmpty())
            throw CorvaneError(
                QStringLiteral("The text is too long for the field '%1' (at most %2 characters).")
                    .arg(column)
                    .arg(limit),
                table);
    }
}

// Compares whole definitions as text, with runs of white space made equal but letter case kept.
// Another wording of the same type gives false, and unpackRaceEntries then copies with the checks
// on.
bool UpgradeContext::declaredAs(const QString& table, const TableRebuild::Columns& columns) {
    Query q(db);
    q.setSQL(QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"));
    q.setParams({table});
    q.Open();
    if (q.IsEmpty())
        return false;
    QStringList declared;
    for (const QString& item : JetSchema::createTableItems(q.Fields(0).AsString()))
        declared << item.simplified();
    for (const auto& c : columns)
        if (!declared.contains(JetSchema::columnDefinition(c.first, c.second).simplified()))
            return false;
    return true;
}

// The caller answers for the lengths: racingSpreadsheet looks for rings that are too long after
// its unchecked insert.
void UpgradeContext::execUnchecked(const QString& sql, const QVariantList& params) {
    CheckConstraintsSkipped skipped(db);
    db.ExecSQL(sql, params);
}

QString UpgradeContext::versionText() {
    Query q(db);
    q.setSQL(QStringLiteral("SELECT ver FROM params"));
    q.Open();
    if (q.IsEmpty())
        throw CorvaneError(QStringLiteral("The loft has no settings row."), q.SQL());
    return q.Fields(0).AsString();
}

void UpgradeContext::writeVersion(const QString& version) {
    db.ExecSQL(QStringLiteral("UPDATE params SET ver=?"), {version});
}

// A new Transaction is made before one still in m_run is destroyed, so end a run before beginning
// the next, as step 3.00 does around its file copies.
void UpgradeContext::beginRun() {
    m_run = std::make_unique<Transaction>(db);
}

// m_run is emptied before the commit, so even when Commit throws no run counts as open.
void UpgradeContext::commitRun() {
    if (!m_run)
        return;
    std::unique_ptr<Transaction> run = std::move(m_run);
    run->Commit();
}

void UpgradeContext::rollbackRun() {
    m_run.reset();
}

// The zero characters keep the parts apart: without them "A1" with "2" and "A" with "12" would
// give the same key. Lowering stops at ASCII as in SQLite's NOCASE, which treats "É" and "é" as
// different.
QString UpgradeContext::ringKey(const QString& prefix, const QString& ringYear, const QString& number) {
    QString key = prefix + QChar(0) + ringYear + QChar(0) + number;
    for (QChar& c : key)
        if (c.unicode() < 128)
            c = c.toLower();
    return key;
}
