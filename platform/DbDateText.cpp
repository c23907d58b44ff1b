#include "DbDateText.h"
#include "CorvaneError.h"
#include <QRegularExpression>

namespace DbDateText {

QString toIso(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString toIso(const QDateTime& dt) {
    if (!dt.isValid())
        return {};
    const QTime t = dt.time();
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
    const QTime t(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!d.isValid() || !t.isValid())
        return {};
    return QDateTime(d, t);
}

// Kept here until the regional settings object serves the short date format.
QString toShort(const QDateTime& dt) {
    if (!dt.isValid())
        return {};
    QString s = dt.date().toString(QStringLiteral("dd/MM/yyyy"));
    const QTime t = dt.time();
    if (t.hour() != 0 || t.minute() != 0 || t.second() != 0) {
        const int h12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
        s += QStringLiteral(" %1:%2:%3 %4")
                 .arg(h12)
                 .arg(t.minute(), 2, 10, QLatin1Char('0'))
                 .arg(t.second(), 2, 10, QLatin1Char('0'))
                 .arg(t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
    }
    return s;
}

QDateTime parse(const QString& text) {
    const QDateTime iso = fromIso(text);
    if (iso.isValid())
        return iso;
    static const QRegularExpression re(QStringLiteral(
        "^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})(?:\\s+(\\d{1,2})(?::(\\d{1,2}))?(?::(\\d{1,2}))?\\s*(AM|PM)?)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(text);
    if (m.hasMatch()) {
        int year = m.captured(3).toInt();
        if (m.captured(3).size() == 2)
            year += year < 50 ? 2000 : 1900;
        int hour = m.captured(4).toInt();
        const QString marker = m.captured(7).toUpper();
        if (marker == QLatin1String("PM") && hour < 12)
            hour += 12;
        else if (marker == QLatin1String("AM") && hour == 12)
            hour = 0;
        const QDate d(year, m.captured(2).toInt(), m.captured(1).toInt());
        const QTime t(hour, m.captured(5).toInt(), m.captured(6).toInt());
        if (d.isValid() && t.isValid())
            return QDateTime(d, t);
    }
    throw CorvaneError(QStringLiteral("'%1' is not a valid date").arg(text));
}

} // namespace DbDateText
