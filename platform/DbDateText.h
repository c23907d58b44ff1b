#pragma once
#include <QDateTime>
#include <QString>

// How date columns are stored and shown: stored as ISO text "YYYY-MM-DD" (" HH:MM:SS" added only
// when a time is kept), shown in the short date format "dd/MM/yyyy" (" h:mm:ss AM/PM" added only
// when the time is not midnight).
namespace DbDateText {

// "2005-03-07" or "2005-03-07 13:05:09"; an invalid value gives an empty text.
QString toIso(const QDateTime& dt);
QString toIso(const QDate& d);
// Reads the ISO forms above (also with a "T" between date and time); invalid when it is not one.
QDateTime fromIso(const QString& text);
// The short date text, with the time only when it is not midnight.
QString toShort(const QDateTime& dt);
// Reads a date as the flyer types it (short date, optional time) or an ISO text; throws
// CorvaneError "'%s' is not a valid date" otherwise.
QDateTime parse(const QString& text);

} // namespace DbDateText
