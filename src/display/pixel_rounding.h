#pragma once

// How a real value becomes a pixel coordinate everywhere in the drawing.

namespace spektralyse {

// Rounds to the nearest integer, a half to the even neighbour (91.5 gives 92,
// 274.5 gives 274). Callers form their quotient in extended precision first,
// so the rounding sees the exact half where the geometry produces one.
int Nearest(long double value);

// The real type of the coordinates the plots compute for each of their
// thousands of samples. The window's pictures are defined on extended
// quotients. Where long double is binary128 in software (WebAssembly) it
// costs several milliseconds a redraw, and double lands on the same pixel
// but where a quotient lies within about 1e-16 of a half.
#if defined(__EMSCRIPTEN__)
using PlotReal = double;
#else
using PlotReal = long double;
#endif

// The same for a quotient formed in double.
int Nearest(double value);

// The same for the quotient num / den (den > 0) of two integers, exactly and
// without real arithmetic, which is slow where long double is emulated.
int NearestQuotient(long long num, long long den);

}  // namespace spektralyse
