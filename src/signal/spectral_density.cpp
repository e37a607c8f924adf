#include "spectral_density.h"

#include <array>
#include <cmath>
#include <type_traits>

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

template <typename Real>
struct HalfWidthFactors {
  Real sinc;  // sin(x) / x
  Real g;     // (sin x - x cos x) / x^2
};

template <typename Real>
HalfWidthFactors<Real> SeriesFactors(Real x) {
  const Real x2 = x * x;
  if (std::fabs(x) < Real(kShortSeriesLimit)) {
    return {Real(1) - x2 / Real(6) * (Real(1) - x2 / Real(20)),
            x * (Real(1) / Real(3) - x2 / Real(30))};
  }
  // sin(x)/x = sum (-1)^k x^2k / (2k+1)!
  const Real sinc =
      Real(1) - x2 / Real(6) *
                    (Real(1) - x2 / Real(20) *
                                   (Real(1) - x2 / Real(42) *
                                                  (Real(1) - x2 / Real(72) *
                                                                 (Real(1) - x2 / Real(110)))));
  // (sin x - x cos x)/x^2 = x * sum (-1)^k x^2k / ((2k+3) (2k+1)!)
  const Real g =
      x * (Real(1) / Real(3) -
           x2 * (Real(1) / Real(30) -
                 x2 * (Real(1) / Real(840) -
                       x2 * (Real(1) / Real(45360) -
                             x2 * (Real(1) / Real(3991680) - x2 / Real(518918400))))));
  return {sinc, g};
}

// In double the plain closed form would lose too much below |x| = 1 (its
// terms grow as 1 / x^2 against the result), so the series are taken up to
// there, with terms down to x^20 / 21!, below double's last place.
constexpr double kDoubleSeriesLimit = 1.0;

struct LongSeries {
  std::array<double, 11> sinc;  // (-1)^k / (2k+1)!
  std::array<double, 11> g;     // (-1)^k / ((2k+3) (2k+1)!)
};

constexpr LongSeries MakeLongSeries() {
  LongSeries series{};
  double factorial = 1.0;  // (2k+1)!
  for (int k = 0; k < 11; ++k) {
    if (k > 0) factorial *= (2.0 * k) * (2.0 * k + 1.0);
    const double sign = k % 2 == 0 ? 1.0 : -1.0;
    series.sinc[static_cast<std::size_t>(k)] = sign / factorial;
    series.g[static_cast<std::size_t>(k)] = sign / ((2.0 * k + 3.0) * factorial);
  }
  return series;
}

constexpr LongSeries kLongSeries = MakeLongSeries();

HalfWidthFactors<double> LongSeriesFactors(double x) {
  const double x2 = x * x;
  double sinc = 0.0;
  double g = 0.0;
  for (std::size_t k = kLongSeries.sinc.size(); k-- > 0;) {  // Horner, highest power first
    sinc = sinc * x2 + kLongSeries.sinc[k];
    g = g * x2 + kLongSeries.g[k];
  }
  return {sinc, x * g};
}

// The signal's numbers in the arithmetic of the integration.
template <typename Real>
using RealPoints = std::array<Real, kMaxSupportPoints + 1>;

template <typename Real>
struct SegmentPoints {
  int count = 0;
  RealPoints<Real> u{};
  RealPoints<Real> half_width{};  // of segment i
  RealPoints<Real> slope{};
};

template <typename Real>
SegmentPoints<Real> SegmentsOf(const PreparedSignal& signal) {
  SegmentPoints<Real> points;
  points.count = signal.count;
  for (int i = 1; i <= signal.count; ++i) {
    points.u[i] = static_cast<Real>(signal.u[i]);
    points.slope[i] = static_cast<Real>(signal.slope[i]);
    if (i < signal.count) {
      points.half_width[i] = static_cast<Real>(0.5L * (signal.t_calc[i + 1] - signal.t_calc[i]));
    }
  }
  return points;
}

// exp(j omega t_calc[i]) = cosine[i] + j sine[i] for every point i.
template <typename Real = long double>
struct EndExponentials {
  RealPoints<Real> sine;
  RealPoints<Real> cosine;
};

EndExponentials<> ExponentialsAt(const PreparedSignal& points, long double omega) {
  EndExponentials<> e;
  for (int i = 1; i <= points.count; ++i) {
    ExtendedSinCos(omega * points.t_calc[i], e.sine[i], e.cosine[i]);
  }
  return e;
}

// The integral of U(t) exp(-j omega t) over all segments for omega != 0,
// from the points' exponentials at omega.
template <typename Real>
std::complex<Real> IntegrateSegments(const SegmentPoints<Real>& points, Real omega,
                                     const EndExponentials<Real>& e) {
  const int n = points.count;
  const RealPoints<Real>& sine = e.sine;
  const RealPoints<Real>& cosine = e.cosine;
  const Real inverse = Real(1) / omega;
  const Real inverse_squared = inverse * inverse;
  Real re = 0;
  Real im = 0;
  for (int i = 1; i < n; ++i) {
    const Real h = points.half_width[i];
    if (h == Real(0)) continue;  // zero-length segment: nothing to integrate
    const Real u1 = points.u[i];
    const Real u2 = points.u[i + 1];
    const Real s1 = sine[i], c1 = cosine[i];
    const Real s2 = sine[i + 1], c2 = cosine[i + 1];
    const Real x = omega * h;
    constexpr bool kDouble = std::is_same_v<Real, double>;
    const Real series_limit = kDouble ? Real(kDoubleSeriesLimit) : Real(kSeriesLimit);
    if (std::fabs(x) >= series_limit) {
      // (u2 - u1) / (2 x omega) is the segment's slope / omega^2.
      const Real ramp = points.slope[i] * inverse_squared;
      re += (u2 * s2 - u1 * s1) * inverse + ramp * (c2 - c1);
      im += (u2 * c2 - u1 * c1) * inverse - ramp * (s2 - s1);
      continue;
    }
    HalfWidthFactors<Real> f;
    if constexpr (kDouble) {
      f = LongSeriesFactors(x);
    } else {
      f = SeriesFactors(x);
    }
    // exp(-j omega tm) = E1 exp(-j x), with sin x = x sinc(x), cos x = sinc(x) - x g(x).
    const Real sin_x = x * f.sinc;
    const Real cos_x = f.sinc - x * f.g;
    const Real cm = c1 * cos_x - s1 * sin_x;
    const Real sm = s1 * cos_x + c1 * sin_x;
    const Real even = h * (u1 + u2) * f.sinc;
    const Real odd = -(u2 - u1) * h * f.g;
    // (cm - j sm) (even + j odd)
    re += cm * even + sm * odd;
    im += cm * odd - sm * even;
  }
  return {re, im};
}

// A long double as the sum of two doubles, hi + lo.
struct DoublePair {
  double hi = 0.0;
  double lo = 0.0;
};

DoublePair PairOf(long double value) {
  const auto hi = static_cast<double>(value);
  return {hi, static_cast<double>(value - hi)};
}

// a = hi + lo with hi of at most 26 significant bits (Veltkamp's split), so
// that products of halves are exact in double.
DoublePair Halves(double a) {
  const double c = 134217729.0 * a;  // 2^27 + 1
  const double hi = c - (c - a);
  return {hi, a - hi};
}

// a * b as the rounded product and its exact error (Dekker's product).
DoublePair ExactProduct(double a, double b) {
  const double p = a * b;
  const DoublePair x = Halves(a);
  const DoublePair y = Halves(b);
  return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

// 2 pi in three parts (Cody and Waite): k times the first is exact in
// double for every whole k the arguments here reach.
constexpr double kTwoPi1 = 6.28125;
constexpr double kTwoPi2 = static_cast<double>(kTwoPi - kTwoPi1);
constexpr double kTwoPi3 = static_cast<double>(kTwoPi - kTwoPi1 - kTwoPi2);

// exp(j omega t_calc[i]) in double, from the times as double pairs: omega t
// and its reduction to -pi ... pi carried in pairs of doubles, so that
// double's sine and cosine see the argument to within half a unit of pi's
// last place, without long double, which is emulated where this is used.
EndExponentials<double> DoubleExponentialsAt(const RealPoints<DoublePair>& times, int count,
                                             DoublePair omega) {
  EndExponentials<double> e;
  for (int i = 1; i <= count; ++i) {
    const DoublePair product = ExactProduct(omega.hi, times[i].hi);
    const double rest = product.lo + omega.hi * times[i].lo + omega.lo * times[i].hi;
    const double turns = std::nearbyint((product.hi + rest) / static_cast<double>(kTwoPi));
    const double reduced =
        (((product.hi - turns * kTwoPi1) - turns * kTwoPi2) + rest) - turns * kTwoPi3;
    e.sine[i] = std::sin(reduced);
    e.cosine[i] = std::cos(reduced);
  }
  return e;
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
  return IntegrateSegments(SegmentsOf<long double>(signal), omega, ExponentialsAt(signal, omega));
}

void SpectralDensityOnGrid(const PreparedSignal& signal, long double first, long double spacing,
                           std::span<std::complex<long double>> densities) {
  const long double step = AngularFrequency(spacing);
  const SegmentPoints<long double> segments = SegmentsOf<long double>(signal);
  const EndExponentials<> turn = ExponentialsAt(signal, step);
  EndExponentials<> e;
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
        std::fabs(omega) < kZeroFrequency ? Area(signal) : IntegrateSegments(segments, omega, e);
  }
}

void SpectralDensityOnGridInDouble(const PreparedSignal& signal, long double first,
                                   long double spacing,
                                   std::span<std::complex<long double>> densities) {
  const SegmentPoints<double> segments = SegmentsOf<double>(signal);
  RealPoints<DoublePair> times{};
  for (int i = 1; i <= signal.count; ++i) times[i] = PairOf(signal.t_calc[i]);
  for (std::size_t k = 0; k < densities.size(); ++k) {
    const long double omega = AngularFrequency(first + static_cast<long double>(k) * spacing);
    if (std::fabs(omega) < kZeroFrequency) {
      densities[k] = Area(signal);
      continue;
    }
    const std::complex<double> u =
        IntegrateSegments(segments, static_cast<double>(omega),
                          DoubleExponentialsAt(times, signal.count, PairOf(omega)));
    densities[k] = {u.real(), u.imag()};
  }
}

}  // namespace spektralyse
