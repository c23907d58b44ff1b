/*
 * Sorts a declared SQL type into the kind that decides how its values are read, and finds a
 * result's column by name whatever its case.
 */
#include "ResultMeta.h"

ColumnKind columnKindOf(const QString& declaredType) {
    const QString t = declaredType.trimmed().toLower();
    if (t.isEmpty())
        return ColumnKind::None;
    if (t.startsWith(QLatin1String("date")) || t == QLatin1String("timestamp"))
        return ColumnKind::Date;
    // SQLite's affinity rules, in its order.
    if (t.contains(QLatin1String("int")))
        return ColumnKind::Integer;
    if (t.contains(QLatin1String("char")) || t.contains(QLatin1String("clob")) || t.contains(QLatin1String("text")))
        return ColumnKind::Text;
    if (t.contains(QLatin1String("blob")))
        return ColumnKind::Blob;
    // Anything left lands here, such as real or decimal(10,2).
    return ColumnKind::Numeric;
}

int ResultMeta::indexOf(const QString& name) const {
    return byName.value(name.toLower(), -1);
}
