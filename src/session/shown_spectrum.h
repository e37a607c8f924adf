#pragma once

// U(f) as the plots, the table and the numbers show it. The core gives the
// exact complex value; the display rules come on top:
// - a magnitude below 1e-10 V*s is 0;
// - a real or imaginary part below 1e-6 V*s is +0 (after the magnitude is
//   taken, so a tiny sample keeps its magnitude but gets the phase 0);
// - on the logarithmic scale the magnitude is 20 log10 of it, floored at
//   1e-6 V*s (-120 dB);
// - the phase is atan2(im, re) in degrees, -180 < phase <= +180.
// The plots normalise to the largest magnitude of a drawing, kept in the
// unit of the scale.

#include <complex>

namespace spektralyse {

struct ShownSample {
  long double re = 0.0L;                // V*s
  long double im = 0.0L;                // V*s
  long double magnitude = 0.0L;         // V*s, or dB on the logarithmic scale
  long double phase = 0.0L;             // degrees
  long double linear_magnitude = 0.0L;  // V*s on either scale
};

ShownSample ShowSpectrum(std::complex<long double> u, bool linear_scale);
// The same rules in double, for a value computed in double.
ShownSample ShowSpectrum(std::complex<double> u, bool linear_scale);

// Where the largest magnitude of a drawing starts, below every magnitude.
inline constexpr long double kNoMagnitudeYet = -1e10L;

// The bottom of the logarithmic magnitude axis.
inline constexpr long double kDecibelFloor = -60.0L;

// A magnitude scaled to the plotted range: a fraction of the largest, or dB
// below it floored at -60 dB.
long double NormalisedMagnitude(long double magnitude, bool linear_scale, long double largest);

// The largest magnitude in V*s, whichever scale it is kept in.
long double LargestMagnitude(long double largest, bool linear_scale);

}  // namespace spektralyse
