#pragma once

// Sine and cosine of one long double argument together, accurate to a few
// units in its last place. The spectral density needs two such pairs per
// segment and some 1300 evaluations per redraw: on x87's 80-bit type a fast
// path of its own is several times quicker than the C library's sincosl;
// with any other long double (binary128 on aarch64, double elsewhere) the
// C library's sincosl does the work.

namespace spektralyse {

void ExtendedSinCos(long double x, long double& sine, long double& cosine);

}  // namespace spektralyse
