#include "UpgradeContext.h"
#include "Connection.h"
#include "JetSchema.h"
#include "Query.h"

QStringList UpgradeContext::columns(const QString& table) {
    const QStringList names = JetSchema::columnNames(db, table);
    if (names.isEmpty())
        throw CorvaneError(QStringLiteral("The table '%1' does not exist.").arg(table), table);
    return names;
}

bool UpgradeContext::hasColumn(const QString& table, const QString& column) {
    return columns(table).contains(column, Qt::CaseInsensitive);
}

bool UpgradeContext::tableExists(const QString& table) {
    return JetSchema::tableExists(db, table);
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
