/*
 * Reads how long a text a column takes from the table's stored CREATE TABLE statement;
 * firstTooLong repeats that lookup pair by pair and stops at the first text that does not fit.
 */
#include "TextLimits.h"
#include "Query.h"
#include <QRegularExpression>

namespace TextLimits {

int limit(Connection& db, const QString& table, const QString& column) {
    Query q(db);
    q.setSQL("select sql from sqlite_master where type = 'table' and name = ? collate nocase");
    q.setParams({table});
    q.Open();
    if (q.Eof())
        return -1;
    // A text(n) column carries CHECK(length("col") <= n).
    const QRegularExpression check(QStringLiteral(R"(length\(\s*["`\[]?%1["`\]]?\s*\)\s*<=\s*(\d+))")
                                       .arg(QRegularExpression::escape(column)),
                                   QRegularExpression::CaseInsensitiveOption);
    // With length("team") <= 80 in the statement, group 1 is 80.
    const auto m = check.match(q.FieldByName("sql").AsString());
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

TooLong firstTooLong(Connection& db, const QString& table, const QStringList& columns,
                     const QStringList& texts) {
    for (int i = 0; i < columns.size() && i < texts.size(); ++i) {
        const int n = limit(db, table, columns[i]);
        // A limit of -1 lets the text pass. An emoji counts as one character here, where
        // QString::size() would give 2.
        if (n >= 0 && texts[i].toUcs4().size() > n) // characters, as the database counts them
            return {i, n};
    }
    return {};
}

} // namespace TextLimits
