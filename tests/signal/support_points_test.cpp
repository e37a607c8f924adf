#include "support_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "points_builder.h"
#include "presets.h"

namespace spektralyse {
namespace {

SupportPoints Derived(std::initializer_list<long double> t, std::initializer_list<long double> u) {
  SupportPoints points = MakePoints(t, u);
  DeriveComputationTimes(points);
  return points;
}

TEST(SupportPointsTest, JumpsArePulledApartOnTheEnteredTimes) {
  SupportPoints points = Derived({-0.5L, -0.5L, 0.5L, 0.5L}, {0, 1, 1, 0});
  EXPECT_EQ(points.t_calc[1], -0.5L - 2e-12L);
  EXPECT_EQ(points.t_calc[2], -0.5L + 2e-12L);
  EXPECT_EQ(points.t_calc[3], 0.5L - 2e-12L);
  EXPECT_EQ(points.t_calc[4], 0.5L + 2e-12L);

  // With three equal times the later pair overwrites the earlier one.
  points = Derived({0.0L, 0.3L, 0.3L, 0.3L, 1.0L}, {0, 1, -1, 0.5L, 0});
  EXPECT_EQ(points.t_calc[2], 0.3L - 2e-12L);
  EXPECT_EQ(points.t_calc[3], 0.3L - 2e-12L);
  EXPECT_EQ(points.t_calc[4], 0.3L + 2e-12L);
  EXPECT_EQ(points.t_calc[1], 0.0L);
  EXPECT_EQ(points.t_calc[5], 1.0L);
}

TEST(SupportPointsTest, SegmentsOfTheOneSecondRectangle) {
  SupportPoints points = Derived({-0.5L, -0.5L, 0.5L, 0.5L}, {0, 1, 1, 0});
  points.slope.fill(7.0L);
  points.offset.fill(7.0L);
  PrepareSegments(points);
  EXPECT_NEAR(points.slope[1], 2.5e11L, 1e3L);
  EXPECT_EQ(points.slope[2], 0.0L);
  EXPECT_EQ(points.offset[2], 1.0L);
  EXPECT_NEAR(points.slope[3], -2.5e11L, 1e3L);
  for (int i = 4; i <= kMaxSupportPoints; ++i) {
    EXPECT_EQ(points.slope[i], 0.0L) << i;
    EXPECT_EQ(points.offset[i], 0.0L) << i;
  }
}

TEST(SupportPointsTest, SignalValueInterpolatesAndIsZeroOutside) {
  const SupportPoints points = Derived({-0.5L, -0.5L, 0.5L, 0.5L}, {0, 1, 1, 0});
  EXPECT_EQ(SignalValue(points, 0.0L), 1.0L);
  EXPECT_NEAR(SignalValue(points, 0.5L), 0.5L, 1e-6L);
  EXPECT_EQ(SignalValue(points, 0.6L), 0.0L);
  EXPECT_EQ(SignalValue(points, -0.7L), 0.0L);
  EXPECT_EQ(SignalValue(points, points.t_calc[4]), points.u[4]);

  const SupportPoints triangle = Derived({-1.0L, 0.0L, 1.0L}, {0, 1, 0});
  EXPECT_EQ(SignalValue(triangle, 0.5L), 0.5L);
  EXPECT_EQ(SignalValue(triangle, 1.0L), 0.0L);  // upper bound inclusive: u[count]
  EXPECT_EQ(SignalValue(Derived({-1.0L, 0.0L, 0.5L}, {0, 1, 0.8L}), 0.5L), 0.8L);
  EXPECT_EQ(SignalValue(Derived({-1.0L, 0.0L, 0.5L}, {0, 1, 0.8L}), 0.5000001L), 0.0L);
}

TEST(SupportPointsTest, DegenerateSignalsStayFinite) {
  for (int count : {0, 1}) {
    SupportPoints points = Derived({0.25L}, {0.75L});
    points.count = count;
    PrepareSegments(points);
    for (long double t : {-1.0L, 0.0L, 0.25L, 1.0L}) EXPECT_EQ(SignalValue(points, t), 0.0L);
    for (int i = 1; i <= kMaxSupportPoints; ++i) EXPECT_EQ(points.slope[i], 0.0L);
  }

  // Three equal times give a segment of zero length in t_calc.
  SupportPoints steps = Derived({0.0L, 0.3L, 0.3L, 0.3L, 1.0L}, {0, 1, -1, 0.5L, 0});
  PrepareSegments(steps);
  EXPECT_EQ(steps.slope[2], 0.0L);
  EXPECT_EQ(steps.offset[2], 0.0L);
  for (long double t = -1.0L; t <= 1.0L; t += 0.001L) {
    EXPECT_TRUE(std::isfinite(SignalValue(steps, t))) << static_cast<double>(t);
  }
  EXPECT_TRUE(std::isfinite(SignalValue(steps, steps.t_calc[2])));

  // Times that run backwards: that segment never matches, and beyond the
  // last time the signal is 0.
  const SupportPoints backwards = Derived({0.0L, 0.5L, 0.2L, 0.8L}, {0, 1, 1, 0});
  EXPECT_NEAR(SignalValue(backwards, 0.35L), 0.75L, 1e-15L);  // the later segment wins
  EXPECT_EQ(SignalValue(backwards, 0.9L), 0.0L);
}

TEST(SupportPointsTest, SignalValueOnASegmentTooShortForItsSlope) {
  // 1 V over a subnormal time (1e-4940 s is one): the slope is beyond the
  // extended range.
  for (long double end : {std::ldexp(1.0L, -16400), std::ldexp(1.0L, -16440)}) {
    SCOPED_TRACE(static_cast<double>(end));
    const SupportPoints points = Derived({-1.0L, 0.0L, end, 1.0L}, {0, 1, 0, 0});
    EXPECT_EQ(SignalValue(points, 0.0L), 1.0L);
    EXPECT_EQ(SignalValue(points, end), 0.0L);
    EXPECT_EQ(SignalValue(points, end / 2), 0.5L);
    EXPECT_EQ(SignalValue(points, -0.5L), 0.5L);
  }
}

}  // namespace
}  // namespace spektralyse
