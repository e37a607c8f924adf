// The thinning of samples to a polyline: against every choice of kept
// samples on small random curves (jumps included), on curves whose best
// polyline is known, and on the deviation's own definition.

#include "polyline_reduction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace spektralyse {
namespace {

struct Curve {
  std::vector<double> t;
  std::vector<double> u;
};

// The least deviation of any choice of at most `most` samples, the first and
// the last among them, tried one by one.
double LeastDeviation(const Curve& curve, std::size_t most) {
  const std::size_t n = curve.t.size();
  double least = INFINITY;
  for (unsigned mask = 0; mask < (1u << (n - 2)); ++mask) {
    std::vector<std::size_t> kept{0};
    for (std::size_t k = 1; k + 1 < n; ++k) {
      if ((mask >> (k - 1)) & 1u) kept.push_back(k);
    }
    kept.push_back(n - 1);
    if (kept.size() > most) continue;
    least = std::min(least, PolylineDeviation(curve.t, curve.u, kept));
  }
  return least;
}

Curve RandomCurve(std::mt19937& random, std::size_t n) {
  std::uniform_real_distribution<double> value(-1.0, 1.0);
  std::bernoulli_distribution jump(0.2);
  Curve curve;
  for (std::size_t k = 0; k < n; ++k) {
    curve.t.push_back(value(random));
    curve.u.push_back(value(random));
  }
  std::sort(curve.t.begin(), curve.t.end());
  for (std::size_t k = 1; k < n; ++k) {
    if (jump(random)) curve.t[k] = curve.t[k - 1];
  }
  return curve;
}

TEST(PolylineReduction, FindsTheLeastDeviationOfAnyChoice) {
  std::mt19937 random(7);
  for (int trial = 0; trial < 300; ++trial) {
    const std::size_t n = 6 + trial % 9;
    const std::size_t most = 2 + trial % 5;
    const Curve curve = RandomCurve(random, n);
    SCOPED_TRACE(testing::Message() << "trial " << trial << ", n " << n << ", most " << most);
    const ReducedPolyline reduced = ReducePolyline(curve.t, curve.u, most);
    ASSERT_GE(reduced.kept.size(), 2u);
    EXPECT_LE(reduced.kept.size(), std::min(n, most));
    EXPECT_EQ(reduced.kept.front(), 0u);
    EXPECT_EQ(reduced.kept.back(), n - 1);
    EXPECT_TRUE(std::is_sorted(reduced.kept.begin(), reduced.kept.end()));
    EXPECT_EQ(reduced.deviation, PolylineDeviation(curve.t, curve.u, reduced.kept));
    const auto [lowest, highest] = std::minmax_element(curve.u.begin(), curve.u.end());
    const double least = LeastDeviation(curve, most);
    EXPECT_GE(reduced.deviation, least);
    EXPECT_LE(reduced.deviation, least + 1e-6 * (*highest - *lowest));
  }
}

// A trapezoid sampled without noise: its four corners are samples, and
// nothing else is needed.
TEST(PolylineReduction, KeepsTheCornersOfAnExactPolyline) {
  Curve curve;
  for (int k = 0; k < 2500; ++k) {
    const double t = -1.0 + k * 0.0008;
    curve.t.push_back(t);
    curve.u.push_back(std::clamp((0.6 - std::abs(t)) / 0.4, 0.0, 1.0));
  }
  // The corners: t = -0.6 and -0.2 (u 0 and 1), 0.2 and 0.6.
  const ReducedPolyline reduced = ReducePolyline(curve.t, curve.u, 20);
  EXPECT_EQ(reduced.kept, (std::vector<std::size_t>{0, 500, 1000, 1500, 2000, 2499}));
  EXPECT_LT(reduced.deviation, 1e-9);
}

// More than 2,500 samples are thinned by a sleeve before the search: the
// deviation returned still counts every sample, and the bound is no less.
TEST(PolylineReduction, ManySamplesAreThinnedFirst) {
  std::mt19937 random(3);
  std::normal_distribution<double> noise(0.0, 0.01);
  Curve curve;
  for (int k = 0; k < 7001; ++k) {
    curve.t.push_back(-1.0 + k * (2.0 / 7000));
    curve.u.push_back(std::exp(-8.0 * curve.t.back() * curve.t.back()) + noise(random));
  }
  const ReducedPolyline reduced = ReducePolyline(curve.t, curve.u, 20);
  ASSERT_LE(reduced.kept.size(), 20u);
  EXPECT_EQ(reduced.deviation, PolylineDeviation(curve.t, curve.u, reduced.kept));
  EXPECT_LT(reduced.deviation, 0.06);
  const ReducedPolyline bounded = ReducePolyline(CurveOfSamples(curve.t, curve.u), 20);
  EXPECT_EQ(bounded.kept, reduced.kept);
  EXPECT_GE(bounded.deviation, reduced.deviation);
}

// A 0.8 V rectangle stays exact, on its corner samples alone, however many
// samples it has (with more than 2,501, every second sample alone would
// miss an edge's sample and half the pulse).
TEST(PolylineReduction, ARectangleKeepsItsCornerSamples) {
  for (int n : {2501, 2502, 100000}) {
    SCOPED_TRACE(n);
    Curve curve;
    for (int k = 0; k < n; ++k) {
      curve.t.push_back(-1.0 + k * (2.0 / (n - 1)));
      curve.u.push_back(std::abs(curve.t.back()) < 0.5 ? 0.8 : 0.0);
    }
    const auto high = [&](std::size_t k) { return curve.u[k] > 0.0; };
    std::size_t first_high = 0;
    while (!high(first_high)) ++first_high;
    std::size_t last_high = first_high;
    while (high(last_high + 1)) ++last_high;
    const ReducedPolyline reduced = ReducePolyline(curve.t, curve.u, 20);
    EXPECT_EQ(reduced.kept, (std::vector<std::size_t>{0, first_high - 1, first_high, last_high,
                                                      last_high + 1, curve.t.size() - 1}));
    EXPECT_EQ(reduced.deviation, 0.0);
  }
}

// A charge curve cut off by a sharp fall, 10,000 samples: the fall's two
// samples stay, and every one of the 20 points is spent on the curve.
TEST(PolylineReduction, AnExponentialKeepsItsFallingEdge) {
  Curve curve;
  for (int k = 0; k < 10000; ++k) {
    curve.t.push_back(k / 10000.0);
    curve.u.push_back(curve.t.back() < 0.6 ? 1.0 - std::exp(-curve.t.back() / 0.1) : 0.0);
  }
  const ReducedPolyline reduced = ReducePolyline(curve.t, curve.u, 20);
  EXPECT_EQ(reduced.kept.size(), 20u);
  EXPECT_TRUE(std::ranges::binary_search(reduced.kept, 5999u));
  EXPECT_TRUE(std::ranges::binary_search(reduced.kept, 6000u));
  EXPECT_LT(reduced.deviation, 0.005);
}

TEST(PolylineReduction, FewSamplesAreAllKept) {
  const std::vector<double> t = {0.0, 0.1, 0.2};
  const std::vector<double> u = {0.0, 1.0, 0.0};
  const ReducedPolyline reduced = ReducePolyline(t, u, 3);
  EXPECT_EQ(reduced.kept, (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(reduced.deviation, 0.0);
}

// The distance is taken at each sample's time; a vertical segment covers
// the voltages between its ends.
TEST(PolylineReduction, DeviationAtTheSamplesTime) {
  const std::vector<double> t = {0.0, 0.5, 1.0, 1.0, 1.0, 1.0, 2.0};
  const std::vector<double> u = {0.0, 0.8, 0.0, 0.4, 1.2, 1.0, 0.0};
  // Slope from (0, 0) to (1, 0): 0.8 off at t = 0.5.
  EXPECT_DOUBLE_EQ(PolylineDeviation(t, u, {0, 2, 5, 6}), 0.8);
  // Vertical from (1, 0) to (1, 1): 0.4 lies on it, 1.2 is 0.2 above.
  EXPECT_DOUBLE_EQ(PolylineDeviation(t, u, {0, 1, 2, 5, 6}), 0.2);
  // A sloped segment from (1, 0) passes the samples at t = 1 at u = 0.
  EXPECT_DOUBLE_EQ(PolylineDeviation(t, u, {0, 1, 2, 6}), 1.2);
}

// Voltages of subnormal size: the bisection ends where no number lies
// between its two bounds, instead of trying the same tolerance forever.
TEST(PolylineReduction, SubnormalVoltagesEnd) {
  std::vector<double> t;
  std::vector<double> u;
  for (int k = 0; k < 40; ++k) {
    t.push_back(k * 0.01);
    u.push_back((k * 7 % 5) * 1e-321);
  }
  const ReducedPolyline reduced = ReducePolyline(t, u, 20);
  EXPECT_LE(reduced.kept.size(), 20u);
  EXPECT_EQ(reduced.deviation, PolylineDeviation(t, u, reduced.kept));
}

}  // namespace
}  // namespace spektralyse
