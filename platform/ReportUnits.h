#pragma once

// Report geometry is kept in design pixels of 1/96 inch, measured from the top-left corner of a
// band (or of the page for controls placed on the page). Layouts given in millimetres convert here,
// in one place.
namespace ReportUnits {

inline constexpr double DesignDpi = 96.0;
inline constexpr double MmPerInch = 25.4;

constexpr double mm(double millimetres) { return millimetres * DesignDpi / MmPerInch; }
constexpr double toMm(double px) { return px * MmPerInch / DesignDpi; }
// Points (1/72 inch) to design pixels.
constexpr double pt(double points) { return points * DesignDpi / 72.0; }

} // namespace ReportUnits
