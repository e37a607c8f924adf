// Long records of four noise-free shapes, streamed through the thinning and
// reduced to 20 points: within 1 % of the shape's spread, the bound honest
// against every sample, with the corners alone where the shape has them.
// The samples are made on the fly: 10^7 of them are never stored.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "polyline_reduction.h"
#include "sample_thinning.h"
#include "segment_distance.h"

namespace spektralyse {
namespace {

enum class Shape { kRectangle, kTrapezoid, kTriangle, kRcPulse };

// Each shape over 0 <= t < 1, its corners at tenths or quarters, so that
// they are samples t = k / n for every n below.
double ShapeAt(Shape shape, double t) {
  switch (shape) {
    case Shape::kRectangle:
      return t >= 0.3 && t < 0.7 ? 0.8 : 0.0;
    case Shape::kTrapezoid:
      return std::clamp(std::min(t - 0.2, 0.8 - t) / 0.2, 0.0, 1.0);
    case Shape::kTriangle:
      return std::max(0.0, 1.0 - std::abs(t - 0.5) / 0.25);
    case Shape::kRcPulse: {
      // Charged through 0.1 < t < 0.5 with tau = 0.08, then discharged.
      constexpr double kTau = 0.08;
      if (t < 0.1) return 0.0;
      if (t < 0.5) return 1.0 - std::exp(-(t - 0.1) / kTau);
      return (1.0 - std::exp(-0.4 / kTau)) * std::exp(-(t - 0.5) / kTau);
    }
  }
  return 0.0;
}

double SampleTime(std::size_t k, std::size_t n) {
  return static_cast<double>(k) / static_cast<double>(n);
}

struct ShapeCase {
  Shape shape;
  std::size_t samples;
  std::size_t points;  // the points the shape needs; 0: it needs all 20
};

std::string CaseName(const testing::TestParamInfo<ShapeCase>& info) {
  const char* names[] = {"Rectangle", "Trapezoid", "Triangle", "RcPulse"};
  return std::string(names[static_cast<int>(info.param.shape)]) + "Of" +
         std::to_string(info.param.samples);
}

// The largest distance of a sample from the polyline through the samples
// kept (sample indices ascending, the first and the last among them).
double LargestDistance(Shape shape, std::size_t n, const std::vector<std::size_t>& kept) {
  double largest = 0.0;
  for (std::size_t s = 0; s + 1 < kept.size(); ++s) {
    const double t0 = SampleTime(kept[s], n);
    const double t1 = SampleTime(kept[s + 1], n);
    const double u0 = ShapeAt(shape, t0);
    const double u1 = ShapeAt(shape, t1);
    for (std::size_t j = kept[s] + 1; j < kept[s + 1]; ++j) {
      const double t = SampleTime(j, n);
      largest = std::max(largest, DistanceFromSegment(t0, u0, t1, u1, t, ShapeAt(shape, t)));
    }
  }
  return largest;
}

class ThinnedReduction : public testing::TestWithParam<ShapeCase> {};

TEST_P(ThinnedReduction, StaysWithinAHundredthOfTheSpreadWithThePointsNeeded) {
  const ShapeCase& c = GetParam();
  SampleThinning thinning;
  double lowest = INFINITY;
  double highest = -INFINITY;
  for (std::size_t k = 0; k < c.samples; ++k) {
    const double u = ShapeAt(c.shape, SampleTime(k, c.samples));
    thinning.Add(SampleTime(k, c.samples), u);
    lowest = std::min(lowest, u);
    highest = std::max(highest, u);
  }
  EXPECT_EQ(thinning.Samples(), c.samples);
  const ThinnedCurve curve = thinning.Curve();
  ASSERT_LE(curve.size(), SampleThinning::kDefaultMostCandidates);
  const ReducedPolyline reduced = ReducePolyline(curve, 20);

  if (c.points > 0) {
    EXPECT_EQ(reduced.kept.size(), c.points);
  } else {
    EXPECT_EQ(reduced.kept.size(), 20u);
  }
  EXPECT_EQ(reduced.deviation, PolylineBound(curve, reduced.kept));
  EXPECT_LE(reduced.deviation, 0.01 * (highest - lowest));
  std::vector<std::size_t> samples_kept;
  for (std::size_t k : reduced.kept) samples_kept.push_back(curve.sample[k]);
  EXPECT_EQ(samples_kept.front(), 0u);
  EXPECT_EQ(samples_kept.back(), c.samples - 1);
  if (c.samples <= 100000) {
    // Honest up to the rounding of the voltages.
    EXPECT_LE(LargestDistance(c.shape, c.samples, samples_kept), reduced.deviation + 1e-12);
  }
}

std::vector<ShapeCase> ShapeCases() {
  std::vector<ShapeCase> cases;
  // The ends, and the corners: the rectangle's edges each run between two
  // samples, the last before and the first after.
  const std::pair<Shape, std::size_t> shapes[] = {
      {Shape::kRectangle, 6}, {Shape::kTrapezoid, 6}, {Shape::kTriangle, 5}, {Shape::kRcPulse, 0}};
  for (const auto& [shape, points] : shapes) {
    for (std::size_t n = 100; n <= 10000000; n *= 10) cases.push_back({shape, n, points});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ThinnedReduction, testing::ValuesIn(ShapeCases()), CaseName);

}  // namespace
}  // namespace spektralyse
