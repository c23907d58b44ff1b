/*
 * Turns a stored ssno into a checked column number, that number into a column name, and a season's
 * numbers into the first gap, with each path held to 1 to Count.
 */
#include "RaceColumns.h"
#include <bitset>

namespace RaceColumns {

std::optional<int> number(const QVariant& ssno) {
    if (ssno.isNull())
        return std::nullopt;
    bool ok = false;
    const qlonglong n = ssno.toLongLong(&ok);
    if (!ok || n < 1 || n > Count)
        return std::nullopt;
    return int(n);
}

QString name(int n) {
    return n >= 1 && n <= Count ? QStringLiteral("race%1").arg(n) : QString();
}

QString name(const QVariant& ssno) {
    const auto n = number(ssno);
    return n ? name(*n) : QString();
}

std::optional<int> smallestFree(const QVariantList& taken) {
    // One bit per column, bit 0 unused, so repeats collapse: taken 1, 2, 2, 4 gives 3.
    std::bitset<Count + 1> used;
    for (const QVariant& v : taken)
        if (const auto n = number(v))
            used.set(*n);
    for (int n = 1; n <= Count; ++n)
        if (!used.test(n))
            return n;
    return std::nullopt;
}

} // namespace RaceColumns
