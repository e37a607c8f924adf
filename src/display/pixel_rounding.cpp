#include "pixel_rounding.h"

#include <cmath>

namespace spektralyse {

// rintl rounds in the current rounding mode, which nothing in the program
// changes from the default round-half-to-even, so it gives what nearbyintl
// gives. It differs only in raising the inexact flag, which nothing reads,
// and costs a single instruction where nearbyintl saves and restores the
// whole floating-point environment around it (some 15 times slower, and the
// plots round tens of thousands of coordinates per redraw). The whole number
// it returns is exact as a double, whose conversion to int truncates without
// the two switches of the x87 control word that a long double conversion
// needs; in the middle of the plots' x87 arithmetic those switches cost more
// than the rounding itself.
int Nearest(long double value) { return static_cast<int>(static_cast<double>(std::rintl(value))); }

int Nearest(double value) { return static_cast<int>(std::rint(value)); }

int NearestQuotient(long long num, long long den) {
  long long quotient = num / den;
  long long remainder = num % den;
  if (remainder < 0) {  // floor division
    --quotient;
    remainder += den;
  }
  const long long twice = 2 * remainder;
  if (twice > den || (twice == den && quotient % 2 != 0)) ++quotient;
  return static_cast<int>(quotient);
}

}  // namespace spektralyse
