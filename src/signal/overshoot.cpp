#include "overshoot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "partial_sum_samples.h"
#include "turns.h"

namespace spektralyse {
namespace {

constexpr int kSamplesPerOrder = 16;
constexpr int kMinimumSamples = 64;
// Enough for bisection alone to halve a bracket of two samples down to the
// last place of the extended type; Newton's steps need far fewer.
constexpr int kMaximumSteps = 80;

// The coefficients in double, for finding where an extremum lies.
struct CoefficientsInDouble {
  int order = 0;
  double period = 0.0;
  std::array<double, kMaxSeriesOrder + 1> re{};
  std::array<double, kMaxSeriesOrder + 1> im{};
};

CoefficientsInDouble InDouble(const FourierSeries& series) {
  CoefficientsInDouble c;
  c.order = series.order;
  c.period = static_cast<double>(series.period);
  for (int n = 1; n <= series.order; ++n) {
    c.re[n] = static_cast<double>(series.coefficients[n].real());
    c.im[n] = static_cast<double>(series.coefficients[n].imag());
  }
  return c;
}

// s_N' and s_N'' at t, by theta = 2 pi t / T and halved: the sums over n of
// -n Im(c) and -n^2 Re(c) for c = C_n exp(j n theta), in double.
struct Derivatives {
  double slope = 0.0;
  double curvature = 0.0;
};

Derivatives DerivativesInDouble(const CoefficientsInDouble& c, double t) {
  double turns = t / c.period;
  turns -= std::floor(turns);
  const double angle = static_cast<double>(kTwoPi) * turns;
  const double z_re = std::cos(angle);
  const double z_im = std::sin(angle);
  double power_re = 1.0;
  double power_im = 0.0;
  Derivatives d;
  for (int n = 1; n <= c.order; ++n) {
    const double next_re = power_re * z_re - power_im * z_im;
    power_im = power_re * z_im + power_im * z_re;
    power_re = next_re;
    const double term_re = c.re[n] * power_re - c.im[n] * power_im;
    const double term_im = c.re[n] * power_im + c.im[n] * power_re;
    d.slope -= n * term_im;
    d.curvature -= static_cast<double>(n) * n * term_re;
  }
  return d;
}

// The greatest value of s_N in [a, b] (times), where a sample between them
// was no less than its neighbours a and b: at the root of s_N' between a
// rise at a and a fall at b, or, where the derivative does not bracket one
// (a maximum flatter than the sampling shows), the best of the three points.
//
// The root is found in double, by Newton's method on the derivative series
// safeguarded by bisection of the bracket, and only s_N there is taken in
// extended precision: an error dx in the place of a maximum changes the
// value by |s_N''| dx^2 / 2, and the double derivatives (phase error below
// 4 n 2^-53 for order n) put the root within some 1e-13 of the period's
// 2 pi, so the value stays exact to the extended type's last place while
// the search costs no extended arithmetic per order and step, which the
// browser's build emulates in software.
long double RefineMaximum(const FourierSeries& series, const CoefficientsInDouble& c, double a,
                          double b, double start) {
  const long double at_start = PartialSum(series, start);
  const Derivatives at_a = DerivativesInDouble(c, a);
  const Derivatives at_b = DerivativesInDouble(c, b);
  if (!(at_a.slope > 0.0 && at_b.slope < 0.0)) {
    return std::max({PartialSum(series, a), PartialSum(series, b), at_start});
  }
  double x = start;
  Derivatives point = DerivativesInDouble(c, x);
  for (int step = 0; step < kMaximumSteps; ++step) {
    if (point.slope > 0.0) {
      a = x;
    } else if (point.slope < 0.0) {
      b = x;
    } else {
      break;
    }
    // Newton's step where s_N is concave and the step stays inside the
    // bracket, else the bracket's midpoint.
    double next = a + (b - a) / 2.0;
    if (point.curvature < 0.0) {
      const double newton = x - point.slope / point.curvature;
      if (newton > a && newton < b) next = newton;
    }
    if (next == x || next <= a || next >= b) break;
    x = next;
    point = DerivativesInDouble(c, x);
  }
  return std::max(at_start, PartialSum(series, x));
}

struct Sample {
  long double value;
  int index;
};

// The greatest value of s_N (sign = 1) or of -s_N (sign = -1, `series`
// then negated), from the samples of s_N taken `step` apart from t = 0:
// each sampled maximum that could still be the greatest is refined.
long double GreatestOfSampled(const FourierSeries& series, const std::vector<double>& samples,
                              double sign, long double step, long double margin) {
  // Local maxima of the samples (the period wraps around), greatest first.
  const int count = static_cast<int>(samples.size());
  std::vector<Sample> candidates;
  for (int k = 0; k < count; ++k) {
    const double here = sign * samples[k];
    const double before = sign * samples[(k + count - 1) % count];
    const double after = sign * samples[(k + 1) % count];
    if (here >= before && here >= after) candidates.push_back({here, k});
  }
  std::sort(candidates.begin(), candidates.end(),
            [](const Sample& p, const Sample& q) { return p.value > q.value; });
  const CoefficientsInDouble in_double = InDouble(series);
  const double h = static_cast<double>(step);
  long double best = -std::numeric_limits<long double>::infinity();
  for (const Sample& candidate : candidates) {
    if (candidate.value + margin < best) break;
    const double t = candidate.index * h;
    best = std::max(best, RefineMaximum(series, in_double, t - h, t + h, t));
  }
  return best;
}

}  // namespace

PartialSumRange PartialSumExtremes(const FourierSeries& series) {
  const long double mean = series.coefficients[0].real();
  // Curvature bound (by theta) and the sum of the terms' sizes.
  long double curvature_bound = 0.0L;
  long double size = 0.0L;
  for (int n = 1; n <= series.order; ++n) {
    const long double term = 2.0L * std::abs(series.coefficients[n]);
    size += term;
    curvature_bound += static_cast<long double>(n) * n * term;
  }
  if (size == 0.0L) return {mean, mean};  // N = 0, or no harmonics: s_N is constant

  const int count = std::max(kMinimumSamples, kSamplesPerOrder * series.order);
  const long double step = series.period / count;
  // Kept per thread: a slider through N asks for one overshoot after the
  // other, and fresh tables (200 KB) would cost more in page faults than
  // the sampling itself.
  thread_local PartialSumSampler sampler;
  thread_local std::vector<double> samples;
  samples.resize(count);
  sampler.Sample(series, 0.0L, step, samples);

  // A maximum between samples h apart lies at most h/2 from one, so it rises
  // above it by at most curvature_bound h^2 / 8; the samples themselves are
  // good to SampleErrorFactor of `size`, doubled for safety.
  const long double h = kTwoPi / count;
  const long double margin =
      curvature_bound * h * h / 8.0L + 2.0L * SampleErrorFactor(series.order) * size;
  // Negation is exact, and every step of the search rounds symmetrically
  // about zero: the minimum is the negated maximum of -s_N to the last bit.
  FourierSeries negated = series;
  for (int n = 0; n <= series.order; ++n) negated.coefficients[n] = -series.coefficients[n];
  return {GreatestOfSampled(series, samples, 1.0, step, margin),
          -GreatestOfSampled(negated, samples, -1.0, step, margin)};
}

long double PartialSumMaximum(const FourierSeries& series) {
  return PartialSumExtremes(series).maximum;
}

long double PartialSumMinimum(const FourierSeries& series) {
  return PartialSumExtremes(series).minimum;
}

Overshoot OvershootOf(long double sum_maximum, long double sum_minimum, ValueRange pulse_range) {
  const long double span = pulse_range.max - pulse_range.min;
  if (!(span > 0.0L)) return {};
  return {100.0L * std::max(0.0L, sum_maximum - pulse_range.max) / span,
          100.0L * std::max(0.0L, pulse_range.min - sum_minimum) / span};
}

Overshoot PartialSumOvershoot(const FourierSeries& series, ValueRange pulse_range) {
  const PartialSumRange extremes = PartialSumExtremes(series);
  return OvershootOf(extremes.maximum, extremes.minimum, pulse_range);
}

}  // namespace spektralyse
