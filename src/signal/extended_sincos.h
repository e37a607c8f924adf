#pragma once

// Sine and cosine of one long double argument together, accurate to a few
// units in its last place. The spectral density needs two such pairs per
// segment and some 1300 evaluations per redraw: on x87's 80-bit type a fast
// path of its own is several times quicker than the C library's sincosl;
// with any other long double (binary128 on aarch64, double elsewhere) the
// C library's sincosl does the work.

namespace spektralyse {

void ExtendedSinCos(long double x, long double& sine, long double& cosine);

// The fast path relies on x87 computing with its full 64-bit significand:
// with the precision control set to 53 (or 24) bits its quadrant count and
// its series silently go wrong. ExtendedSinCos therefore checks it once, at
// its first call, against the C library's sincosl on a few arguments, and
// uses sincosl from then on if the check fails. The check costs the later
// calls one predictable branch; a control word changed after the first call
// goes unseen.

// Whether the fast path exists for this long double and agrees with sincosl
// under the x87 control word in force now.
bool FastSinCosHolds();

// The computation ExtendedSinCos makes, with the choice of path given: the
// fast path where fast is true and it exists, otherwise the C library.
void SinCosBy(bool fast, long double x, long double& sine, long double& cosine);

}  // namespace spektralyse
