#pragma once
#include <QString>
#include <QStringList>
#include <QTime>
#include <array>

// The arrival time calculator's arithmetic, apart from its window and its print.
namespace ArrivalTimes {

inline constexpr int VelocityCount = 75;
// Fields per column of the 5 x 15 arrangement (screen and print).
inline constexpr int RowsPerColumn = 15;

// The fixed velocities, distance units per minute, fastest first: 2500 to 2250 by 50, 2225 to 650
// by 25, 600 to 400 by 50. Entry k - 1 belongs to arrival field k; the captions on screen, the
// calculation and the print all take them from here.
const std::array<int, VelocityCount>& Velocities();

// Column and row (both from 1) of field k (from 1) in the 5 x 15 arrangement.
inline int ColumnOf(int k) {
    return (k - 1) / RowsPerColumn + 1;
}
inline int RowOf(int k) {
    return (k - 1) % RowsPerColumn + 1;
}

// The release time as typed: hour + ":" + minute + ":00 " + marker, read as a time of day. With a
// marker the hour is 1 to 12 (12 AM midnight, 12 PM noon); with the marker empty it is 0 to 23;
// the minute is 0 to 59. Throws CorvaneError "'<composed text>' is not a valid time".
QTime ReleaseTime(const QString& hour, const QString& minute, const QString& marker);

// The 75 arrival times for a release and a distance (any whole number, also 0 or negative): for
// velocity k, release + round(distance x 60000 / v) milliseconds, taken modulo a day (so a flight
// past midnight, or a negative one before it, shows the clock time only), in the long time format
// to the whole second ("10:20:00 AM").
QStringList Arrivals(const QTime& release, int distance);

} // namespace ArrivalTimes
