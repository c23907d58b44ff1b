/*
 * Builds a loft database by running the compiled-in SQL script, decoded as UTF-8.
 */
#include "LoftTemplate.h"
#include "Connection.h"
#include "LoftTemplateSql.h"

namespace LoftTemplate {

QString script() {
    return QString::fromUtf8(LoftTemplateSql);
}

void create(const QString& hostPath) {
    Connection::createDatabase(hostPath, script());
}

} // namespace LoftTemplate
