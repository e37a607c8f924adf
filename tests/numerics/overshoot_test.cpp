// The greatest and the least value of the partial sums and their overshoot
// above and below the range of Up, against a reference that samples s_N
// eight times as densely as the code under test and refines its best grid
// points in quadruple precision (the least value as the greatest of -s_N);
// the Gibbs phenomenon of a square wave; pulses that dip below their range.

#include "overshoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "periodic_pulse.h"
#include "points_builder.h"
#include "presets.h"
#include "workshop_reference.h"

namespace spektralyse {
namespace {

constexpr long double kOvershootTolerance = 1e-6L;  // percentage points
constexpr int kRefinedCandidates = 8;

Quad Absolute(Quad x) { return x < 0 ? -x : x; }

// max s_N over a period: a grid of 128 points per period of the highest
// order, in extended precision with a rotation per sample; its eight
// greatest local maxima refined by Newton's method on s_N' in quadruple
// precision.
Quad ReferenceMaximum(const std::vector<QuadComplex>& coefficients, Quad period) {
  const int order = static_cast<int>(coefficients.size()) - 1;
  if (order == 0) return coefficients[0].re;
  const int count = 128 * order;
  const long double turn = 6.283185307179586476925286766559005768L / count;
  std::vector<long double> grid(count);
  for (int k = 0; k < count; ++k) {
    const long double z_re = std::cos(turn * k), z_im = std::sin(turn * k);
    long double p_re = 1, p_im = 0;
    long double sum = static_cast<long double>(coefficients[0].re);
    for (int n = 1; n <= order; ++n) {
      const long double next = p_re * z_re - p_im * z_im;
      p_im = p_re * z_im + p_im * z_re;
      p_re = next;
      sum += 2 * (static_cast<long double>(coefficients[n].re) * p_re -
                  static_cast<long double>(coefficients[n].im) * p_im);
    }
    grid[k] = sum;
  }
  std::vector<int> peaks;
  for (int k = 0; k < count; ++k) {
    if (grid[k] >= grid[(k + count - 1) % count] && grid[k] >= grid[(k + 1) % count]) {
      peaks.push_back(k);
    }
  }
  std::sort(peaks.begin(), peaks.end(), [&grid](int a, int b) { return grid[a] > grid[b]; });
  peaks.resize(std::min<std::size_t>(peaks.size(), kRefinedCandidates));
  const Quad h = period / count;
  Quad best = grid[peaks.front()];
  for (int k : peaks) {
    Quad x = h * k;
    QuadPartialSum at = QuadPartialSumAt(coefficients, period, x);
    for (int step = 0; step < 12 && at.curvature < 0; ++step) {
      const Quad next = x - at.slope / at.curvature;
      if (Absolute(next - h * k) > h) break;  // not this grid point's maximum
      x = next;
      at = QuadPartialSumAt(coefficients, period, x);
    }
    if (at.value > best) best = at.value;
  }
  return best;
}

Quad ReferenceMinimum(std::vector<QuadComplex> coefficients, Quad period) {
  for (QuadComplex& c : coefficients) c = {-c.re, -c.im};
  return -ReferenceMaximum(coefficients, period);
}

Quad Positive(Quad x) { return x > 0 ? x : Quad(0); }

// The range of Up from the definition: the values at the ends of segments
// of positive length, and 0 V where copies leave a gap.
ValueRange ReferenceRange(const PreparedSignal& signal, long double period) {
  long double min = 0.0L;
  long double max = 0.0L;
  for (int i = 1; i <= signal.count; ++i) {
    const bool starts = i < signal.count && signal.t[i + 1] > signal.t[i];
    const bool ends = i > 1 && signal.t[i] > signal.t[i - 1];
    if (!starts && !ends) continue;
    min = std::min(min, signal.u[i]);
    max = std::max(max, signal.u[i]);
  }
  EXPECT_LT(signal.t[signal.count] - signal.t[1], period);  // so 0 V belongs in the range
  return {min, max};
}

TEST(OvershootTest, RandomPulsesAgreeWithTheReference) {
  std::mt19937_64 random(20260302);
  const int orders[] = {1, 2, 9, 40, 200};
  long double worst = 0.0L;
  for (int round = 0; round < 20; ++round) {
    const PreparedSignal signal = RandomPulse(random);
    const long double period = round % 2 == 0 ? 2.5L : 7.0L;
    const int order = orders[round % 5];
    const FourierSeries series = ComputeFourierSeries(signal, period, order);
    const ValueRange range = ReferenceRange(signal, period);
    if (range.max == range.min) continue;
    const std::vector<QuadComplex> coefficients = QuadCoefficients(signal, period, order);
    const Quad span = Quad(range.max) - Quad(range.min);
    const Quad above =
        100 * Positive(ReferenceMaximum(coefficients, period) - Quad(range.max)) / span;
    const Quad below =
        100 * Positive(Quad(range.min) - ReferenceMinimum(coefficients, period)) / span;
    const Overshoot overshoot = PartialSumOvershoot(series, PeriodicPulseRange(signal, period));
    for (const auto& [side, value, expected] : {std::tuple{"above", overshoot.above, above},
                                                std::tuple{"below", overshoot.below, below}}) {
      const long double error = std::fabs(static_cast<long double>(value - expected));
      worst = std::max(worst, error);
      EXPECT_LE(error, kOvershootTolerance) << side << ", round " << round << ", N = " << order;
    }
    EXPECT_EQ(overshoot.Larger(), std::max(overshoot.above, overshoot.below));
  }
  std::printf("worst overshoot error: %.3Lg percentage points\n", worst);
}

// The square wave (1 V for 1 s in 2 s): the overshoot falls towards
// (Si(pi) / pi - 1/2) * 100 = 8.949 % as N grows, by about a quarter per
// doubling of N.
TEST(OvershootTest, GibbsPhenomenonOfASquareWave) {
  // Si(pi) by 4096 panels of the 3-point Gauss-Legendre rule, whose error
  // lies far below the 1e-6 that matters here.
  const Quad pi = QuadPi();
  Quad node = 0.7745966692414833770L;  // sqrt(3/5), refined by Newton's method
  for (int i = 0; i < 2; ++i) node = (node + Quad(3) / 5 / node) / 2;
  const Quad nodes[] = {-node, 0, node};
  const Quad weights[] = {Quad(5) / 9, Quad(8) / 9, Quad(5) / 9};
  Quad si = 0;
  constexpr int kPanels = 4096;
  for (int p = 0; p < kPanels; ++p) {
    const Quad middle = pi * (p + Quad(0.5)) / kPanels;
    const Quad half = pi / (2 * kPanels);
    for (int i = 0; i < 3; ++i) {
      const Quad x = middle + half * nodes[i];
      si += half * weights[i] * QuadSin(x) / x;
    }
  }
  const long double gibbs = static_cast<long double>((si / pi - Quad(0.5)) * 100);
  EXPECT_NEAR(gibbs, 8.949L, 5e-4L);

  // The square wave is odd about its mean: it overshoots as far below as above.
  const PreparedSignal square = PrepareSignal(PresetPoints(1));
  const ValueRange range = PeriodicPulseRange(square, 2.0L);
  long double last_distance = 1.0L;
  for (int order : {25, 50, 100, 200}) {
    const Overshoot overshoot =
        PartialSumOvershoot(ComputeFourierSeries(square, 2.0L, order), range);
    EXPECT_NEAR(overshoot.below, overshoot.above, kOvershootTolerance) << order;
    const long double distance = overshoot.Larger() - gibbs;
    EXPECT_GT(distance, 0.0L) << order;
    EXPECT_LT(distance, last_distance / 3.0L) << order;
    last_distance = distance;
  }
  EXPECT_LT(last_distance, 5e-4L);
}

// Pulses whose partial sums reach further below their range than above it:
// the triangle (0 ... 1 V, no jumps) at T = 4 s and N = 5, whose s_N dips
// below 0 V between the copies, and preset 15 at T = 10 s and N = 200. The
// overshoot read out is the dip.
TEST(OvershootTest, DipsBelowTheRangeCount) {
  struct Case {
    int preset;
    long double period;
    int order;
    long double below;  // percent, to the two decimals known
  };
  for (const Case& c : {Case{9, 4.0L, 5, 2.18L}, Case{14, 10.0L, 200, 5.14L}}) {
    const PreparedSignal signal = PrepareSignal(PresetPoints(c.preset));
    const ValueRange range = PeriodicPulseRange(signal, c.period);
    const FourierSeries series = ComputeFourierSeries(signal, c.period, c.order);
    const Overshoot overshoot = PartialSumOvershoot(series, range);
    EXPECT_NEAR(overshoot.below, c.below, 0.005L) << "preset " << c.preset + 1;
    EXPECT_LT(overshoot.above, overshoot.below) << "preset " << c.preset + 1;
    EXPECT_EQ(overshoot.Larger(), overshoot.below);
    EXPECT_EQ(overshoot.below,
              100.0L * (range.min - PartialSumMinimum(series)) / (range.max - range.min));
  }
}

TEST(OvershootTest, DegenerateCases) {
  // A constant Up has no overshoot: the rectangle filling its period, and no pulse at all.
  const PreparedSignal filling = PrepareSignal(PresetPoints(12));
  const Overshoot flat = PartialSumOvershoot(ComputeFourierSeries(filling, 1.0L, 30),
                                             PeriodicPulseRange(filling, 1.0L));
  EXPECT_EQ(flat.above, 0.0L);
  EXPECT_EQ(flat.below, 0.0L);
  const PreparedSignal none = PrepareSignal(SupportPoints{});
  EXPECT_EQ(
      PartialSumOvershoot(ComputeFourierSeries(none, 2.0L, 30), PeriodicPulseRange(none, 2.0L))
          .Larger(),
      0.0L);

  // N = 0: s_0 is the mean, 1/4 V for the rectangle at T = 4 s, inside the
  // range 0 ... 1 V: no overshoot either way, never a negative one.
  const PreparedSignal rectangle = PrepareSignal(PresetPoints(1));
  const FourierSeries mean = ComputeFourierSeries(rectangle, 4.0L, 0);
  EXPECT_EQ(PartialSumMaximum(mean), 0.25L);
  EXPECT_EQ(PartialSumMinimum(mean), 0.25L);
  const Overshoot inside = PartialSumOvershoot(mean, PeriodicPulseRange(rectangle, 4.0L));
  EXPECT_EQ(inside.above, 0.0L);
  EXPECT_EQ(inside.below, 0.0L);
}

}  // namespace
}  // namespace spektralyse
