/*
 * Converts dates, times and numbers to and from text in one fixed regional format, and holds the
 * clock the program reads. The throwing integer and float readers wrap the try versions and quote
 * the original text in their error, while the date and time readers match a pattern and let Qt
 * reject impossible values. A date without a year asks the clock for it, so a pinned clock changes
 * what such a text means.
 */
#include "Regional.h"
#include "CorvaneError.h"
#include <QRegularExpression>
#include <optional>

namespace {

QString fmt(const char* pattern, const QString& s) { return QString::fromLatin1(pattern).arg(s); }

// Empty while the real clock runs; a plain global without a lock.
std::optional<QDateTime> g_now;

} // namespace

namespace Regional {

QString dateToStr(const QDate& d) { return d.isValid() ? d.toString(ShortDateFormat) : QString(); }

QString timeToStr(const QTime& t) {
    if (!t.isValid())
        return {};
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int h12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    return QStringLiteral("%1:%2:%3 %4")
        .arg(h12)
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.second(), 2, 10, QLatin1Char('0'))
        .arg(t.hour() < 12 ? "AM" : "PM");
}

QString dateTimeToStr(const QDateTime& dt) {
    if (!dt.isValid())
        return {};
    QString s = dateToStr(dt.date());
    // The comparison includes milliseconds, so half a second past midnight still prints "12:00:00
    // AM".
    if (dt.time() != QTime(0, 0))
        s += ' ' + timeToStr(dt.time());
    return s;
}

bool tryStrToInt(const QString& s, int& out) {
    return tryStrToInt(QStringView(s), out);
}

bool tryStrToInt(QStringView s, int& out) {
    // Nearly every number read is a few plain digits: no blanks, sign or hexadecimal to look for.
    if (!s.isEmpty() && s.size() <= 9) {
        // Nine digits reach at most 999999999, so this sum cannot overflow an int.
        int v = 0;
        qsizetype i = 0;
        for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i)
            v = v * 10 + (s[i].unicode() - u'0');
        if (i == s.size()) {
            out = v;
            return true;
        }
    }
    const QString t = s.toString().trimmed();
    bool ok = false;
    qlonglong v = 0;
    if (t.startsWith('$'))
        v = t.mid(1).toLongLong(&ok, 16);
    else if (t.startsWith("-$") || t.startsWith("+$")) {
        v = t.mid(2).toLongLong(&ok, 16);
        if (t[0] == '-')
            v = -v;
    } else {
        static const QRegularExpression re(QStringLiteral("^[+-]?[0-9]+$"));
        if (re.match(t).hasMatch())
            v = t.toLongLong(&ok, 10);
    }
    // Parsing in 64 bits lets this check refuse "$FFFFFFFF" (4294967295) rather than wrap it to
    // -1; out keeps its old value on failure.
    if (!ok || v < INT32_MIN || v > INT32_MAX)
        return false;
    out = int(v);
    return true;
}

int strToInt(const QString& s) {
    int v = 0;
    if (!tryStrToInt(s, v))
        throw CorvaneError(fmt("'%1' is not a valid integer value", s));
    return v;
}

bool tryStrToFloat(const QString& s, double& out) {
    static const QRegularExpression re(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString t = s.trimmed();
    if (!re.match(t).hasMatch())
        return false;
    bool ok = false;
    out = t.toDouble(&ok);
    return ok;
}

double strToFloat(const QString& s) {
    double v = 0;
    if (!tryStrToFloat(s, v))
        throw CorvaneError(fmt("'%1' is not a valid floating point value", s));
    return v;
}

QDate strToDate(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})[/.-](\\d{1,2})(?:[/.-](\\d{1,4}))?\\s*$"));
    const auto m = re.match(s);
    QDate d;
    if (m.hasMatch()) {
        int year = Clock::today().year();
        if (m.capturedLength(3) > 0) {
            year = m.captured(3).toInt();
            // 49 becomes 2049 and 50 becomes 1950; a three-digit year stands as written.
            if (m.capturedLength(3) <= 2)
                year += year < 50 ? 2000 : 1900;
        }
        d = QDate(year, m.captured(2).toInt(), m.captured(1).toInt());
    }
    if (!d.isValid())
        throw CorvaneError(fmt("'%1' is not a valid date", s));
    return d;
}

QTime strToTime(const QString& s) {
    static const QRegularExpression re(
        QStringLiteral("^\\s*(\\d{1,2})(?::(\\d{1,2}))?(?::(\\d{1,2}))?\\s*([AaPp][Mm])?\\s*$"));
    const auto m = re.match(s);
    QTime t;
    if (m.hasMatch()) {
        int h = m.captured(1).toInt();
        const QString marker = m.captured(4).toUpper();
        bool ok = true;
        if (!marker.isEmpty()) {
            ok = h >= 1 && h <= 12;
            // 12 AM gives 0, 12 PM gives 12 and 1 PM gives 13.
            h = h % 12 + (marker == "PM" ? 12 : 0);
        }
        // Minutes or seconds left out are empty captures, which toInt reads as 0, so "9" is
        // 9:00:00.
        if (ok)
            t = QTime(h, m.captured(2).toInt(), m.captured(3).toInt());
    }
    if (!t.isValid())
        throw CorvaneError(fmt("'%1' is not a valid time", s));
    return t;
}

} // namespace Regional

namespace Clock {

QDateTime now() { return g_now ? *g_now : QDateTime::currentDateTime(); }

void setNow(const QDateTime& t) {
    if (t.isValid())
        g_now = t;
    else
        g_now.reset();
}

} // namespace Clock
