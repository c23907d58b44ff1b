#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// The regional settings the windows assume: short date dd/MM/yyyy, long time h:mm:ss with
// AM/PM markers, decimal point. Conversions throw CorvaneError with the framework's texts.
namespace Regional {

inline constexpr char ShortDateFormat[] = "dd/MM/yyyy";
inline constexpr char DecimalSeparator = '.';

QString dateToStr(const QDate& d);           // "07/03/2005"
QString timeToStr(const QTime& t);           // "1:05:09 PM"
// Date, and " " + time only when the time is not midnight.
QString dateTimeToStr(const QDateTime& dt);

// "'%s' is not a valid integer value": optional sign, decimal digits, surrounding blanks allowed;
// "$" + hex digits also accepted.
int strToInt(const QString& s);
// "'%s' is not a valid floating point value"
double strToFloat(const QString& s);
// "'%s' is not a valid date": day/month/year; a two-digit year is 20yy below 50, else 19yy;
// day/month alone takes this year.
QDate strToDate(const QString& s);
// "'%s' is not a valid time": h[:mm[:ss]] with an optional AM/PM marker.
QTime strToTime(const QString& s);

bool tryStrToInt(const QString& s, int& out);
// The same for a part of a text; plain decimal digits are read without a copy.
bool tryStrToInt(QStringView s, int& out);
bool tryStrToFloat(const QString& s, double& out);

} // namespace Regional

// Today and now, fixed by tests.
namespace Clock {
QDateTime now();
inline QDate today() { return now().date(); }
// Pins now() to t; an invalid QDateTime restores the real clock.
void setNow(const QDateTime& t);
} // namespace Clock
