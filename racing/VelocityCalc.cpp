/*
 * Turns four typed texts into a velocity text, checking the distance before the time, so a
 * distance of 0 with no time is reported as a distance problem.
 */
#include "VelocityCalc.h"
#include "Regional.h"

namespace VelocityCalc {

QString FormatVelocity(double velocity) {
    QString s = QString::number(velocity, 'f', 3);
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QLatin1String("-0.")))
        s.remove(1, 1);
    return s;
}

Result Calculate(const QString& hours, const QString& minutes, const QString& seconds,
                 const QString& distance) {
    const int h = Regional::strToInt(hours);
    const int m = Regional::strToInt(minutes);
    const int s = Regional::strToInt(seconds);
    const int d = Regional::strToInt(distance);
    if (d < 1)
        return {Result::Outcome::DistanceTooSmall, {}};
    // In floating point: hours of a whole number's range would overflow when multiplied as ints.
    const double flight = double(h) * 60.0 + double(m) + double(s) / 60.0;
    // One second is 1/60, about 0.01667 minutes, and just passes; zero and negative times stop
    // here, which also keeps the division below from dividing by zero.
    if (flight < 0.0166)
        return {Result::Outcome::NoTime, {}};
    return {Result::Outcome::Velocity, FormatVelocity(double(d) / flight)};
}

} // namespace VelocityCalc
