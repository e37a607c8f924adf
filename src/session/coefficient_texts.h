#pragma once

// The number texts of one row of the coefficient table: C_n = U(n / T) / T
// as real part and imaginary part with their sign, the magnitude, all
// "%.6e" in volts, and the angle in degrees. Leading blanks place them
// inside the table's columns of the proportional font.

#include <array>
#include <string>

#include "shown_spectrum.h"

namespace spektralyse {

// u is U(n / T) as shown; the magnitude column is the linear value on
// either scale.
std::array<std::string, 4> CoefficientRowTexts(const ShownSample& u, long double period);

// The angle column's number: "%4.2f", "%5.2f" or "%6.2f" of |phase| by its
// size, the sign, and 4, 2 or no blanks in front.
std::string AngleText(long double phase);

}  // namespace spektralyse
