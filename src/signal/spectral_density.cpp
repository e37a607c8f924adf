#include "spectral_density.h"

#include <cmath>

namespace spektralyse {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kZeroFrequency = 1e-10L;   // below: the trapezoid branch
constexpr long double kMagnitudeZero = 1e-10L;   // below: magnitude 0
constexpr long double kPartZero = 1e-6L;         // below: real or imaginary part +0
constexpr long double kDecibelFloor = 1e-6L;     // -120 dB

// Below this |x| the series of sin(x)/x and (sin x - x cos x)/x^2 are used:
// the closed forms lose digits there, and the truncation error of the series
// (about x^12/10^10) is far below the extended precision.
constexpr long double kSeriesLimit = 0.125L;

struct HalfWidthFactors {
  long double sinc;  // sin(x) / x
  long double g;     // (sin x - x cos x) / x^2
};

HalfWidthFactors FactorsOf(long double x) {
  if (std::fabs(x) < kSeriesLimit) {
    const long double x2 = x * x;
    // sin(x)/x = sum (-1)^k x^2k / (2k+1)!
    const long double sinc =
        1.0L - x2 / 6.0L *
                   (1.0L - x2 / 20.0L *
                               (1.0L - x2 / 42.0L * (1.0L - x2 / 72.0L * (1.0L - x2 / 110.0L))));
    // (sin x - x cos x)/x^2 = x * sum (-1)^k x^2k / ((2k+3) (2k+1)!)
    const long double g =
        x * (1.0L / 3.0L -
             x2 * (1.0L / 30.0L -
                   x2 * (1.0L / 840.0L -
                         x2 * (1.0L / 45360.0L - x2 * (1.0L / 3991680.0L - x2 / 518918400.0L)))));
    return {sinc, g};
  }
  long double s = 0.0L;
  long double c = 0.0L;
  sincosl(x, &s, &c);
  return {s / x, (s - x * c) / (x * x)};
}

// The integral of U(t) exp(-j omega t) over all segments for omega != 0.
//
// Segment i runs from T1 = t_calc[i] to T2 = t_calc[i+1]; around its midpoint
// tm with half-width h and x = omega h it is, exactly,
//   exp(-j omega tm) * [2h u_mid sinc(x) - j (u[i+1] - u[i]) h g(x)].
// This is the same integral as the sum of sin/cos differences scaled by
// slope/omega^2, but it never subtracts nearly equal cosines, so steep ramps
// (a jump is 4e-12 s wide) and low frequencies keep every digit.
FourierValue IntegrateSegments(const SupportPoints& points, long double omega) {
  long double re = 0.0L;
  long double im = 0.0L;
  long double last_h = 0.0L;
  HalfWidthFactors factors{1.0L, 0.0L};
  for (int i = 1; i < points.count; ++i) {
    const long double t1 = points.t_calc[i];
    const long double t2 = points.t_calc[i + 1];
    const long double h = 0.5L * (t2 - t1);
    if (h == 0.0L) continue;  // zero-length segment: nothing to integrate
    const long double tm = 0.5L * (t1 + t2);
    // Equally spaced points share their half-width: reuse its factors.
    if (h != last_h) {
      factors = FactorsOf(omega * h);
      last_h = h;
    }
    const long double even = 2.0L * h * 0.5L * (points.u[i] + points.u[i + 1]) * factors.sinc;
    const long double odd = -(points.u[i + 1] - points.u[i]) * h * factors.g;
    long double s = 0.0L;
    long double c = 0.0L;
    sincosl(omega * tm, &s, &c);
    // (c - j s) * (even + j odd)
    re += c * even + s * odd;
    im += c * odd - s * even;
  }
  return {re, im};
}

}  // namespace

void ResetSpectrumMax(long double& spectrum_max) { spectrum_max = kSpectrumMaxReset; }

FourierValue FourierIntegral(const SupportPoints& points, long double omega) {
  if (std::fabs(omega) >= kZeroFrequency) return IntegrateSegments(points, omega);
  // The area under the curve, on the entered times: a jump adds a trapezoid of width 0.
  long double area = 0.0L;
  for (int i = 1; i < points.count; ++i) {
    area += (points.u[i] + points.u[i + 1]) * (points.t[i + 1] - points.t[i]) / 2.0L;
  }
  return {area, 0.0L};
}

SpectrumSample SpectralDensity(const SupportPoints& points, long double omega, bool linear_scale,
                               long double& spectrum_max) {
  auto [re, im] = FourierIntegral(points, omega);

  SpectrumSample sample;
  long double magnitude = std::sqrt(re * re + im * im);
  if (magnitude < kMagnitudeZero) magnitude = 0.0L;
  sample.linear_magnitude = magnitude;
  // Small parts become positive zero after the magnitude is taken, so the
  // phase of a tiny sample is 0.
  if (std::fabs(re) < kPartZero) re = +0.0L;
  if (std::fabs(im) < kPartZero) im = +0.0L;
  if (!linear_scale) {
    if (magnitude < kDecibelFloor) magnitude = kDecibelFloor;
    magnitude = 20.0L * log10l(magnitude);
  }
  sample.re = re;
  sample.im = im;
  sample.magnitude = magnitude;
  sample.phase = atan2l(im, re) * 180.0L / kPi;
  if (magnitude > spectrum_max) spectrum_max = magnitude;
  return sample;
}

}  // namespace spektralyse
