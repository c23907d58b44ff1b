#pragma once
#include <QString>

// A floating-point value as the windows show a computed figure: the general format of 15
// significant digits, the shortest form without trailing zeros, the regional decimal separator.
// Fixed notation while the decimal exponent is from -4 to 14 ("0.3", "1234.5", "0.0001"), else
// scientific with a bare exponent ("1E15", "1E-5", "1.5E-6"). 0 is "0"; NaN and infinities are "NAN",
// "INF" and "-INF".
QString FloatToStr(double value);
