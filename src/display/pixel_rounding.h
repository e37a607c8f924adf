#pragma once

// How a real value becomes a pixel coordinate everywhere in the drawing.

namespace spektralyse {

// Rounds to the nearest integer, a half to the even neighbour (91.5 gives 92,
// 274.5 gives 274). Callers form their quotient in extended precision first,
// so the rounding sees the exact half where the geometry produces one.
int Nearest(long double value);

// The same for the quotient num / den (den > 0) of two integers, exactly and
// without real arithmetic, which is slow where long double is emulated.
int NearestQuotient(long long num, long long den);

}  // namespace spektralyse
