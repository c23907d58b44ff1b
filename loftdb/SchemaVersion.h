#pragma once
#include <QString>
#include <array>

// The loft's layout version, params.ver: a text compared as a number.
namespace SchemaVersion {

// The version the upgrade brings every loft to.
inline constexpr char Current[] = "4.05";

// One rung of the ladder: the version a step writes and the value the stored version must lie below
// for the step to run.
struct Rung {
    const char* version;
    long double threshold;
};

// The thresholds are extended-precision constants and the stored version a double. The double nearest
// to 3.00011, 3.00012, 3.00013 and 3.0002 lies below the extended constant of the same decimal, so a
// loft stored at one of those versions runs that step again (the step finds its work done and writes
// the same version); the double nearest to 3.00021 lies above its constant. Stored lofts depend on
// this, so the comparison is kept as it always was.
inline constexpr std::array<Rung, 8> Ladder{{
    {"3.00", 3.0L},
    {"3.00011", 3.00011L},
    {"3.00012", 3.00012L},
    {"3.00013", 3.00013L},
    {"3.00020", 3.0002L},
    {"3.00021", 3.00021L},
    {"3.00027", 3.00026L},
    {"4.05", 4.0L},
}};

// The stored text as a number, decimal point as separator; false when it is not a number (an empty
// or NULL version).
bool parse(const QString& text, double& value);

// True when a loft stored at value runs the step of rung.
bool runs(double value, const Rung& rung);

} // namespace SchemaVersion
