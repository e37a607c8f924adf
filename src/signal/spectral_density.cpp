#include "spectral_density.h"

#include <cmath>

#include "extended_sincos.h"

namespace spektralyse {
namespace {

constexpr long double kTwoPi = 6.283185307179586476925286766559005768L;
constexpr long double kZeroFrequency = 1e-10L;  // below: the area under the curve

// A segment from T1 to T2 with midpoint tm, half-width h and x = omega h
// contributes, exactly,
//   exp(-j omega tm) [2h u_mid sinc(x) - j (u2 - u1) h g(x)],
//   sinc(x) = sin(x) / x,  g(x) = (sin x - x cos x) / x^2,
// or, by parts, with the end exponentials E = exp(-j omega T),
//   (u1 E1 - u2 E2) / (j omega) + (u2 - u1) (E2 - E1) / (2 x omega).
// The second form is the plain closed form; it subtracts nearly equal values
// when x is small (a jump is 4e-12 s wide), so below kSeriesLimit the first
// form is taken with sinc and g from their series. Both use only the end
// exponentials, one sine-and-cosine pair per support point.

// Below this |x| the series are used; their truncation error (about
// x^12/10^10) is far below the extended precision, and above it the second
// form loses at most a few units of 1e-18 V*s.
constexpr long double kSeriesLimit = 0.125L;
// Below this |x| (every jump) two terms of each series are enough.
constexpr long double kShortSeriesLimit = 1e-4L;

struct HalfWidthFactors {
  long double sinc;  // sin(x) / x
  long double g;     // (sin x - x cos x) / x^2
};

HalfWidthFactors SeriesFactors(long double x) {
  const long double x2 = x * x;
  if (std::fabs(x) < kShortSeriesLimit) {
    return {1.0L - x2 / 6.0L * (1.0L - x2 / 20.0L), x * (1.0L / 3.0L - x2 / 30.0L)};
  }
  // sin(x)/x = sum (-1)^k x^2k / (2k+1)!
  const long double sinc =
      1.0L -
      x2 / 6.0L *
          (1.0L - x2 / 20.0L * (1.0L - x2 / 42.0L * (1.0L - x2 / 72.0L * (1.0L - x2 / 110.0L))));
  // (sin x - x cos x)/x^2 = x * sum (-1)^k x^2k / ((2k+3) (2k+1)!)
  const long double g =
      x * (1.0L / 3.0L -
           x2 * (1.0L / 30.0L -
                 x2 * (1.0L / 840.0L -
                       x2 * (1.0L / 45360.0L - x2 * (1.0L / 3991680.0L - x2 / 518918400.0L)))));
  return {sinc, g};
}

// exp(j omega t_calc[i]) = cosine[i] + j sine[i] for every point i.
struct EndExponentials {
  PointArray sine;
  PointArray cosine;
};

EndExponentials ExponentialsAt(const PreparedSignal& points, long double omega) {
  EndExponentials e;
  for (int i = 1; i <= points.count; ++i) {
    ExtendedSinCos(omega * points.t_calc[i], e.sine[i], e.cosine[i]);
  }
  return e;
}

// The integral of U(t) exp(-j omega t) over all segments for omega != 0,
// from the points' exponentials at omega.
std::complex<long double> IntegrateSegments(const PreparedSignal& points, long double omega,
                                            const EndExponentials& e) {
  const int n = points.count;
  const PointArray& sine = e.sine;
  const PointArray& cosine = e.cosine;
  const long double inverse = 1.0L / omega;
  const long double inverse_squared = inverse * inverse;
  long double re = 0.0L;
  long double im = 0.0L;
  for (int i = 1; i < n; ++i) {
    const long double h = 0.5L * (points.t_calc[i + 1] - points.t_calc[i]);
    if (h == 0.0L) continue;  // zero-length segment: nothing to integrate
    const long double u1 = points.u[i];
    const long double u2 = points.u[i + 1];
    const long double s1 = sine[i], c1 = cosine[i];
    const long double s2 = sine[i + 1], c2 = cosine[i + 1];
    const long double x = omega * h;
    if (std::fabs(x) >= kSeriesLimit) {
      // (u2 - u1) / (2 x omega) is the segment's slope / omega^2.
      const long double ramp = points.slope[i] * inverse_squared;
      re += (u2 * s2 - u1 * s1) * inverse + ramp * (c2 - c1);
      im += (u2 * c2 - u1 * c1) * inverse - ramp * (s2 - s1);
      continue;
    }
    const HalfWidthFactors f = SeriesFactors(x);
    // exp(-j omega tm) = E1 exp(-j x), with sin x = x sinc(x), cos x = sinc(x) - x g(x).
    const long double sin_x = x * f.sinc;
    const long double cos_x = f.sinc - x * f.g;
    const long double cm = c1 * cos_x - s1 * sin_x;
    const long double sm = s1 * cos_x + c1 * sin_x;
    const long double even = h * (u1 + u2) * f.sinc;
    const long double odd = -(u2 - u1) * h * f.g;
    // (cm - j sm) (even + j odd)
    re += cm * even + sm * odd;
    im += cm * odd - sm * even;
  }
  return {re, im};
}

// The area under the curve, on the entered times: a jump adds a trapezoid of width 0.
std::complex<long double> Area(const PreparedSignal& signal) {
  long double area = 0.0L;
  for (int i = 1; i < signal.count; ++i) {
    area += (signal.u[i] + signal.u[i + 1]) * (signal.t[i + 1] - signal.t[i]) / 2.0L;
  }
  return {area, 0.0L};
}

// Along a grid the exponentials are turned on by one step's rotation and
// taken afresh every so many steps, which bounds the rotations' error at
// some 2 x 32 units of the extended type.
constexpr int kStepsBetweenFreshExponentials = 32;

}  // namespace

long double AngularFrequency(long double f) { return kTwoPi * f; }

std::complex<long double> SpectralDensity(const PreparedSignal& signal, long double omega) {
  if (std::fabs(omega) < kZeroFrequency) return Area(signal);
  return IntegrateSegments(signal, omega, ExponentialsAt(signal, omega));
}

void SpectralDensityOnGrid(const PreparedSignal& signal, long double first, long double spacing,
                           std::span<std::complex<long double>> densities) {
  const long double step = AngularFrequency(spacing);
  const EndExponentials turn = ExponentialsAt(signal, step);
  EndExponentials e;
  for (std::size_t k = 0; k < densities.size(); ++k) {
    const long double omega = AngularFrequency(first + static_cast<long double>(k) * spacing);
    if (k % kStepsBetweenFreshExponentials == 0) {
      e = ExponentialsAt(signal, omega);
    } else {
      for (int i = 1; i <= signal.count; ++i) {
        // e *= exp(j step t_calc[i])
        const long double c = e.cosine[i] * turn.cosine[i] - e.sine[i] * turn.sine[i];
        e.sine[i] = e.sine[i] * turn.cosine[i] + e.cosine[i] * turn.sine[i];
        e.cosine[i] = c;
      }
    }
    densities[k] =
        std::fabs(omega) < kZeroFrequency ? Area(signal) : IntegrateSegments(signal, omega, e);
  }
}

}  // namespace spektralyse
