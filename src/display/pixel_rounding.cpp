#include "pixel_rounding.h"

#include <cmath>

namespace spektralyse {

// rintl rounds in the current rounding mode, which nothing in the program
// changes from the default round-half-to-even, so it gives what nearbyintl
// gives. It differs only in raising the inexact flag, which nothing reads,
// and costs a single instruction where nearbyintl saves and restores the
// whole floating-point environment around it (some 15 times slower, and the
// plots round tens of thousands of coordinates per redraw).
int Nearest(long double value) { return static_cast<int>(std::rintl(value)); }

}  // namespace spektralyse
