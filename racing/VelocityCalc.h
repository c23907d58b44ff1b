#pragma once
#include <QString>

// The velocity calculator's arithmetic: distance units per minute from a distance and a flight
// time of hours, minutes and seconds.
namespace VelocityCalc {

struct Result {
    enum class Outcome { Velocity, DistanceTooSmall, NoTime };
    Outcome outcome = Outcome::Velocity;
    QString text; // the velocity as "#.000" when outcome is Velocity
};

// Reads hours, minutes, seconds and distance, in that order, as whole numbers (the first that is
// not one throws CorvaneError "'%s' is not a valid integer value"). A distance below 1 gives
// DistanceTooSmall; a flight under 0.0166 minutes (the parts count with their signs and without
// range limits) gives NoTime; otherwise the velocity.
Result Calculate(const QString& hours, const QString& minutes, const QString& seconds,
                 const QString& distance);

// "#.000": three decimals, no thousands separator, no digit before the point below 1 (".500").
QString FormatVelocity(double velocity);

} // namespace VelocityCalc
