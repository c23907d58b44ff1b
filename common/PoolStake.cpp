/*
 * Turns the ticked pools into a parameterised update and reads stored stakes back. The Pools table
 * sets the order on both sides: updateStatement lays out the placeholders and updateValues the
 * values in the same sequence, flag first and key last, so the two must change together.
 * entryTotal goes through readStake, so one bad text stops the whole sum.
 */
#include "PoolStake.h"
#include "CorvaneError.h"
#include <QRegularExpression>

namespace PoolStake {

const std::array<Pool, Count> Pools{{
    {"CheckBox4", "5c", "POOL4", 5},
    {"CheckBox5", "10c", "POOL5", 10},
    {"CheckBox6", "20c", "POOL6", 20},
    {"CheckBox7", "30c", "POOL7", 30},
    {"CheckBox1", "50c", "POOL1", 50},
    {"CheckBox2", "$1.00", "POOL2", 100},
    {"CheckBox11", "$1.50", "POOL11", 150},
    {"CheckBox3", "$2.00", "POOL3", 200},
    {"CheckBox8", "$5.00", "POOL8", 500},
    {"CheckBox9", "$10.00", "POOL9", 1000},
    {"CheckBox10", "$20.00", "POOL10", 2000},
}};

QString stakeText(int cents) {
    return QString::number(cents);
}

// A column name cannot be bound as a value, so keyColumn goes into the text as given.
QString updateStatement(const QString& keyColumn) {
    QString sql = QStringLiteral("update raceentry set %1=?").arg(QLatin1String(FlagColumn));
    for (const Pool& p : Pools)
        sql += QStringLiteral(", %1=?").arg(QLatin1String(p.column));
    return sql + QStringLiteral(" where %1=?").arg(keyColumn);
}

QVariantList updateValues(const Ticked& ticked, const QVariant& key) {
    bool any = false;
    QVariantList stakes;
    for (int i = 0; i < Count; ++i) {
        any = any || ticked[i];
        // An unticked pool still gets a value, an empty text that is not NULL, so an earlier stake
        // is overwritten.
        stakes << (ticked[i] ? stakeText(Pools[i].cents) : QString(""));
    }
    QVariantList values{any ? QString(FlagEntered) : QString("")};
    values << stakes << key;
    return values;
}

std::optional<int> readStake(const QVariant& stored) {
    if (stored.isNull())
        return std::nullopt;
    const QString text = stored.toString();
    if (text.isEmpty())
        return std::nullopt;
    // Nine digits at most, so toInt cannot overflow: 999999999 still fits an int.
    static const QRegularExpression digits(QStringLiteral("^\\s*([0-9]{1,9})\\s*$"));
    const auto m = digits.match(text);
    if (!m.hasMatch())
        throw CorvaneError(QStringLiteral("'%1' is not a valid pool stake in cents").arg(text));
    return m.captured(1).toInt();
}

int entryTotal(const std::array<QVariant, Count>& stored) {
    int total = 0;
    for (const QVariant& v : stored)
        total += readStake(v).value_or(0);
    return total;
}

} // namespace PoolStake
