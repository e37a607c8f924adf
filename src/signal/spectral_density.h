#pragma once

// The spectral density U(f) of the single-shot signal, the Fourier integral
// of the piecewise-linear U(t), evaluated exactly in closed form.

#include "support_points.h"

namespace spektralyse {

struct SpectrumSample {
  long double re = 0.0L;         // real part of U(f) (V*s)
  long double im = 0.0L;         // imaginary part of U(f) (V*s)
  long double magnitude = 0.0L;  // |U(f)| in V*s, or in dB on the logarithmic scale
  long double phase = 0.0L;      // angle of U(f) in degrees, -180 < phase <= +180
  // |U(f)| in V*s as the linear scale reports it, also on the logarithmic
  // scale, so the coefficient table can show it without a second evaluation.
  long double linear_magnitude = 0.0L;
};

// The exact integral of U(t) exp(-j omega t) over all t, before any of the
// display rules (thresholds, dB, phase) are applied.
struct FourierValue {
  long double re = 0.0L;
  long double im = 0.0L;
};
FourierValue FourierIntegral(const SupportPoints& points, long double omega);

// The starting value of the running maximum of a redraw.
inline constexpr long double kSpectrumMaxReset = -1e10L;

void ResetSpectrumMax(long double& spectrum_max);

// U(f) at the angular frequency omega (rad/s, any sign). Reads count, t, u
// and t_calc of the points; spectrum_max is raised to the returned magnitude
// when that is larger.
SpectrumSample SpectralDensity(const SupportPoints& points, long double omega, bool linear_scale,
                               long double& spectrum_max);

}  // namespace spektralyse
