#pragma once

// The spectral density U(f) of the single-shot signal, the Fourier integral
//   U(f) = integral over all t of U(t) exp(-j 2 pi f t) dt,
// evaluated exactly, in closed form, segment by segment: U(t) is piecewise
// linear, so there is no numerical integration and no sampling of U(t).

#include <complex>

#include "support_points.h"

namespace spektralyse {

// omega = 2 pi f (rad/s), with 2 pi rounded once to the extended type.
long double AngularFrequency(long double f);

// U(f) at the angular frequency omega (rad/s, any sign), in V*s. Below
// |omega| = 1e-10 it is the area under the curve, taken on the entered
// times, so a jump adds a trapezoid of width 0.
std::complex<long double> SpectralDensity(const PreparedSignal& signal, long double omega);

}  // namespace spektralyse
