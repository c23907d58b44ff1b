/*
 * Converts between stored ISO text, the short regional form and Qt's date types. parse() tries
 * fromIso() first and turns to Regional when that gives an invalid value, so both spellings end as
 * a QDateTime. Bad input is an invalid or empty value in the ISO functions, while parse() reports
 * it as an exception.
 */
#include "DbDateText.h"
#include "CorvaneError.h"
#include "Regional.h"
#include <QRegularExpression>

namespace DbDateText {

QString toIso(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString toIso(const QDateTime& dt) {
    if (!dt.isValid())
        return {};
    const QTime t = dt.time();
    // Milliseconds are not looked at, so 00:00:00.500 is stored as a date alone.
    if (t.hour() == 0 && t.minute() == 0 && t.second() == 0)
        return toIso(dt.date());
    return toIso(dt.date()) + QLatin1Char(' ') + t.toString(QStringLiteral("HH:mm:ss"));
}

QDateTime fromIso(const QString& text) {
    static const QRegularExpression re(
        QStringLiteral("^\\s*(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[ T](\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.\\d+)?)?)?\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return {};
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // Groups that did not match read as 0: a date alone gets midnight, and "2005-3-7 14:05" gets
    // 14:05:00.
    const QTime t(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    // The pattern checks digits only; 2005-02-30 or 25:00 passes it and is refused here.
    if (!d.isValid() || !t.isValid())
        return {};
    return QDateTime(d, t);
}

QString toShort(const QDateTime& dt) {
    return Regional::dateTimeToStr(dt);
}

QDateTime parse(const QString& text) {
    const QDateTime iso = fromIso(text);
    if (iso.isValid())
        return iso;
    // The short date, optionally followed by a time.
    const QString t = text.trimmed();
    // Only the first blank splits, so "07/03/2005 1:05:09 PM" leaves "1:05:09 PM" whole as the
    // time.
    const int blank = t.indexOf(QLatin1Char(' '));
    try {
        const QDate d = Regional::strToDate(blank < 0 ? t : t.left(blank));
        const QTime time = blank < 0 ? QTime(0, 0) : Regional::strToTime(t.mid(blank + 1));
        return QDateTime(d, time);
    } catch (const CorvaneError&) {
        throw CorvaneError(QStringLiteral("'%1' is not a valid date").arg(text));
    }
}

} // namespace DbDateText
