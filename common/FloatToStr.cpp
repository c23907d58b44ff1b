#include "FloatToStr.h"
#include "Regional.h"
#include <cmath>

QString FloatToStr(double value) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0)
        return QStringLiteral("0"); // also -0
    // %g with 15 digits picks fixed or scientific by the same bounds; only its exponent is written
    // differently ("1e+15").
    QString text = QString::number(value, 'g', 15);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e >= 0)
        text = text.left(e) + QLatin1Char('E') + QString::number(text.mid(e + 1).toInt());
    text.replace(QLatin1Char('.'), QLatin1Char(Regional::DecimalSeparator));
    return text;
}
