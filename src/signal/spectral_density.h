#pragma once

// The spectral density U(f) of the single-shot signal, the Fourier integral
//   U(f) = integral over all t of U(t) exp(-j 2 pi f t) dt,
// evaluated exactly, in closed form, segment by segment: U(t) is piecewise
// linear, so there is no numerical integration and no sampling of U(t).

#include <complex>
#include <span>

#include "support_points.h"

namespace spektralyse {

// omega = 2 pi f (rad/s), with 2 pi rounded once to the extended type.
long double AngularFrequency(long double f);

// U(f) at the angular frequency omega (rad/s, any sign), in V*s. Below
// |omega| = 1e-10 it is the area under the curve, taken on the entered
// times, so a jump adds a trapezoid of width 0.
std::complex<long double> SpectralDensity(const PreparedSignal& signal, long double omega);

// U(f) at the evenly spaced frequencies f_k = first + k * spacing (Hz), one
// per element of `densities`: as SpectralDensity gives them, to within a
// few 1e-17 V*s, in a fraction of the time, since the points' exponentials
// are mostly carried on from one frequency to the next by a rotation
// instead of a sine and cosine each.
void SpectralDensityOnGrid(const PreparedSignal& signal, long double first, long double spacing,
                           std::span<std::complex<long double>> densities);

// The same integrated in double, each frequency's exponentials taken
// afresh (their arguments reduced by 2 pi in pairs of doubles): within about
// 1e-16 V*s of the extended values and far quicker where long double is
// emulated in software (the browser's binary128), where the plots take it.
void SpectralDensityOnGridInDouble(const PreparedSignal& signal, long double first,
                                   long double spacing,
                                   std::span<std::complex<long double>> densities);

}  // namespace spektralyse
