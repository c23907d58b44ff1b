/*
 * Computes feed mixes and totals from cell texts and gives the results back as text. Input passes
 * through Regional, with number also refusing values that are not finite; results pass through
 * GeneralText. Bad input is reported by an empty optional or by NotNumbers, so a caller gets
 * either a complete result or none.
 */
#include "FeedMix.h"
#include "Regional.h"
#include <cmath>

namespace FeedMix {

namespace {

std::optional<double> number(const QString& text) {
    double v = 0;
    if (!Regional::tryStrToFloat(text, v) || !std::isfinite(v))
        return std::nullopt;
    return v;
}

FeedMix::Grain grain(const char* caption, const char* protein, const char* carb, const char* fat,
                     const char* parts) {
    return {QString::fromLatin1(caption),
            {QString::fromLatin1(protein), QString::fromLatin1(carb), QString::fromLatin1(fat)},
            QString::fromLatin1(parts)};
}

} // namespace

const std::array<Grain, GrainRows>& DefaultGrains() {
    // Kept as texts, since that is what the cells hold and MixPercentages reads: "4.0" keeps its
    // zero.
    static const std::array<Grain, GrainRows> table{
        grain("Yellow Maize", "8.9", "69.8", "4.0", "1"),
        grain("Popcorn Maize", "9.9", "68.4", "4.4", "0"),
        grain("Wheat", "11.4", "68.8", "1.8", "0"),
        grain("Barley", "10.3", "66.5", "1.9", "0"),
        grain("Milo", "9.5", "69.6", "3.2", "0"),
        grain("Safflower", "14.3", "17.5", "27.8", "0"),
        grain("Sunflower", "14.9", "17.5", "29.8", "0"),
        grain("Linseed", "21.5", "22.3", "34.2", "0"),
        grain("Canola", "20", "17.8", "42.6", "0"),
        grain("Millet", "11.1", "59.8", "3.7", "0"),
        grain("Canary Seed", "15.1", "56", "6.0", "0"),
        grain("Tares", "25.9", "66.5", "1.8", "0"),
        grain("Peas", "23.5", "52.2", "1.8", "0"),
        grain("Other", "0", "0", "0", "0"),
        grain("Other", "0", "0", "0", "0"),
        grain("Other", "0", "0", "0", "0"),
    };
    return table;
}

std::optional<std::array<QString, Nutrients>> MixPercentages(const std::array<Grain, GrainRows>& rows) {
    std::array<double, GrainRows> parts{};
    double total = 0;
    // The parts are read in a pass of their own because a row's share needs the total first.
    for (int r = 0; r < GrainRows; ++r) {
        const auto p = number(rows[r].parts);
        if (!p)
            return std::nullopt;
        parts[r] = *p;
        total += *p;
    }
    // A zero total would be divided by below, and finite parts can still add up to infinity.
    if (total == 0 || !std::isfinite(total))
        return std::nullopt;
    std::array<QString, Nutrients> out;
    for (int n = 0; n < Nutrients; ++n) {
        double sum = 0;
        for (int r = 0; r < GrainRows; ++r) {
            const auto value = number(rows[r].percent[n]);
            if (!value)
                return std::nullopt;
            // With one part each of Yellow Maize and Popcorn Maize, protein is 0.089 x 0.5 + 0.099
            // x 0.5 = 0.094, shown as "9.4".
            sum += (*value / 100) * (parts[r] / total);
        }
        const double percent = RoundHundredths(sum * 100);
        if (!std::isfinite(percent))
            return std::nullopt;
        out[n] = GeneralText(percent);
    }
    return out;
}

Total FeedTotal(const QString& birds, const QString& amountPerBird) {
    int count = 0;
    if (!Regional::tryStrToInt(birds, count))
        return {Total::Outcome::NotNumbers, {}};
    // Tested before the amount is read, so an unreadable amount beside 0 birds is no error.
    if (count == 0)
        return {Total::Outcome::Unchanged, {}};
    const auto amount = number(amountPerBird);
    if (!amount)
        return {Total::Outcome::NotNumbers, {}};
    const double total = count * *amount;
    if (!std::isfinite(total))
        return {Total::Outcome::NotNumbers, {}};
    return {Total::Outcome::Total, GeneralText(total)};
}

// 0.125 becomes 12.5, then 12, and gives 0.12; 0.375 becomes 37.5, then 38, and gives 0.38.
double RoundHundredths(double x) {
    // nearbyint rounds in the default mode, to nearest with ties to even.
    return std::nearbyint(x * 100) / 100;
}

QString GeneralText(double x) {
    // Zero has no leading digit to place, and negative zero also compares equal to 0, so it shows
    // no sign.
    if (x == 0 || !std::isfinite(x))
        return x == 0 ? QStringLiteral("0") : QString::number(x);
    // 15 significant digits, then the digits and the decimal exponent taken apart.
    const QString e = QString::number(x, 'e', 14); // "-d.dddddddddddddde+XX"
    const bool negative = e.startsWith('-');
    const qsizetype ePos = e.indexOf('e');
    QString digits = e.mid(negative ? 1 : 0, ePos - (negative ? 1 : 0));
    digits.remove('.');
    // Taken from the rounded text, so a carry such as 9.9999999999999999 to 10 is already in the
    // exponent.
    const int exponent = e.mid(ePos + 1).toInt();
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);

    QString out;
    // The exponent is that of the first digit. 1E-5 has exponent -5 and is still written out, as
    // 0.00001.
    if (exponent >= 15 || exponent < -5) {
        out = digits.left(1);
        if (digits.size() > 1)
            out += '.' + digits.mid(1);
        out += 'E' + QString::number(exponent);
    } else if (exponent < 0) {
        // 0.05 has digits "5" and exponent -2: one zero goes after the point.
        out = QStringLiteral("0.") + QString(-exponent - 1, '0') + digits;
    } else if (digits.size() <= exponent + 1) {
        // No digits are left for a fraction: 400 has digits "4" and exponent 2, so two zeros are
        // added.
        out = digits + QString(exponent + 1 - digits.size(), '0');
    } else {
        // 69.13 has digits "6913" and exponent 1, so the point goes after two digits.
        out = digits.left(exponent + 1) + '.' + digits.mid(exponent + 1);
    }
    return negative ? '-' + out : out;
}

} // namespace FeedMix
