#pragma once

// Sine and cosine of one extended argument together, accurate to a few units
// in the last place of the 80-bit type, several times faster than the C
// library's sincosl: the spectral density needs two such pairs per segment
// and some 1300 evaluations per redraw.

namespace spektralyse {

void ExtendedSinCos(long double x, long double& sine, long double& cosine);

}  // namespace spektralyse
