#include "pixel_rounding.h"

#include <cmath>

namespace spektralyse {

// nearbyintl follows the current rounding mode, which nothing in the program
// changes from the default round-half-to-even.
int Nearest(long double value) { return static_cast<int>(std::nearbyintl(value)); }

}  // namespace spektralyse
