#include "DiaryRules.h"
#include "Regional.h"
#include <QRegularExpression>

namespace DiaryRules {

QString CurrentSeason() {
    return QStringLiteral("20") + Regional::dateToStr(Clock::today()).right(2);
}

bool SeasonAcceptable(const QString& season) {
    // Four digits exactly: the lists and the planner find a season by its text.
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    if (!fourDigits.match(season).hasMatch())
        return false;
    const int year = season.toInt();
    return year >= FirstSeason && year <= LastSeason;
}

bool SeasonInRange(const QString& season) {
    if (season.isEmpty())
        return false;
    const int year = Regional::strToInt(season);
    return year >= FirstSeason && year <= LastSeason;
}

} // namespace DiaryRules
