#include "overshoot.h"

#include <algorithm>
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

// The greatest value of s_N in [a, b] (times), where a sample between them
// was no less than its neighbours a and b: the root of s_N' between a rise
// at a and a fall at b, or, where the derivative does not bracket one (a
// maximum flatter than the sampling shows), the best of the three points.
long double RefineMaximum(const FourierSeries& series, long double a, long double b,
                          long double start) {
  const PartialSumPoint at_a = PartialSumWithDerivatives(series, a);
  const PartialSumPoint at_b = PartialSumWithDerivatives(series, b);
  PartialSumPoint point = PartialSumWithDerivatives(series, start);
  long double best = std::max({at_a.value, at_b.value, point.value});
  if (!(at_a.slope > 0.0L && at_b.slope < 0.0L)) return best;
  long double x = start;
  for (int step = 0; step < kMaximumSteps; ++step) {
    if (point.slope > 0.0L) {
      a = x;
    } else if (point.slope < 0.0L) {
      b = x;
    } else {
      break;
    }
    // Newton's step where s_N is concave and the step stays inside the
    // bracket, else the bracket's midpoint.
    long double next = a + (b - a) / 2.0L;
    if (point.curvature < 0.0L) {
      const long double newton = x - point.slope / point.curvature;
      if (newton > a && newton < b) next = newton;
    }
    if (next == x || next <= a || next >= b) break;
    x = next;
    point = PartialSumWithDerivatives(series, x);
    best = std::max(best, point.value);
  }
  return best;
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
  long double best = -std::numeric_limits<long double>::infinity();
  for (const Sample& candidate : candidates) {
    if (candidate.value + margin < best) break;
    const long double t = candidate.index * step;
    best = std::max(best, RefineMaximum(series, t - step, t + step, t));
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
