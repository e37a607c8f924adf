#include "support_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>

#include "points_builder.h"

namespace spektralyse {
namespace {

PreparedSignal Prepared(std::initializer_list<long double> t,
                        std::initializer_list<long double> u) {
  return PrepareSignal(MakePoints(t, u));
}

TEST(SupportPointsTest, JumpsArePulledApartOnTheEnteredTimes) {
  PointArray t_calc = ComputationTimes(MakePoints({-0.5L, -0.5L, 0.5L, 0.5L}, {0, 1, 1, 0}));
  EXPECT_EQ(t_calc[1], -0.5L - 2e-12L);
  EXPECT_EQ(t_calc[2], -0.5L + 2e-12L);
  EXPECT_EQ(t_calc[3], 0.5L - 2e-12L);
  EXPECT_EQ(t_calc[4], 0.5L + 2e-12L);

  // With three equal times the later pair overwrites the earlier one.
  t_calc = ComputationTimes(MakePoints({0.0L, 0.3L, 0.3L, 0.3L, 1.0L}, {0, 1, -1, 0.5L, 0}));
  EXPECT_EQ(t_calc[2], 0.3L - 2e-12L);
  EXPECT_EQ(t_calc[3], 0.3L - 2e-12L);
  EXPECT_EQ(t_calc[4], 0.3L + 2e-12L);
  EXPECT_EQ(t_calc[1], 0.0L);
  EXPECT_EQ(t_calc[5], 1.0L);
}

// Only the points in use are read; what lies beyond the count is left out.
TEST(SupportPointsTest, ComputationTimesBeyondTheCountAreZero) {
  SupportPoints points = MakePoints({-1.0L, 0.0L, 1.0L}, {0, 1, 0});
  points.t[4] = 0.7L;
  points.t[5] = 0.7L;
  points.t[20] = 0.9L;
  const PointArray t_calc = ComputationTimes(points);
  EXPECT_EQ(t_calc[3], 1.0L);
  for (int i = 4; i <= kMaxSupportPoints; ++i) EXPECT_EQ(t_calc[i], 0.0L) << i;
}

TEST(SupportPointsTest, SegmentsOfTheOneSecondRectangle) {
  const SupportPoints points = MakePoints({-0.5L, -0.5L, 0.5L, 0.5L}, {0, 1, 1, 0});
  const PreparedSignal signal = PrepareSignal(points);
  EXPECT_EQ(signal.count, 4);
  EXPECT_EQ(signal.t, points.t);
  EXPECT_EQ(signal.u, points.u);
  EXPECT_EQ(signal.t_calc, ComputationTimes(points));
  EXPECT_NEAR(signal.slope[1], 2.5e11L, 1e3L);
  EXPECT_EQ(signal.slope[2], 0.0L);
  EXPECT_EQ(signal.offset[2], 1.0L);
  EXPECT_NEAR(signal.slope[3], -2.5e11L, 1e3L);
  for (int i = 4; i <= kMaxSupportPoints; ++i) {
    EXPECT_EQ(signal.slope[i], 0.0L) << i;
    EXPECT_EQ(signal.offset[i], 0.0L) << i;
  }
}

TEST(SupportPointsTest, SignalValueInterpolatesAndIsZeroOutside) {
  const PreparedSignal signal = Prepared({-0.5L, -0.5L, 0.5L, 0.5L}, {0, 1, 1, 0});
  EXPECT_EQ(SignalValue(signal, 0.0L), 1.0L);
  EXPECT_NEAR(SignalValue(signal, 0.5L), 0.5L, 1e-6L);
  EXPECT_EQ(SignalValue(signal, 0.6L), 0.0L);
  EXPECT_EQ(SignalValue(signal, -0.7L), 0.0L);
  EXPECT_EQ(SignalValue(signal, signal.t_calc[4]), signal.u[4]);

  const PreparedSignal triangle = Prepared({-1.0L, 0.0L, 1.0L}, {0, 1, 0});
  EXPECT_EQ(SignalValue(triangle, 0.5L), 0.5L);
  EXPECT_EQ(SignalValue(triangle, 1.0L), 0.0L);  // upper bound inclusive: u[count]
  const PreparedSignal open_end = Prepared({-1.0L, 0.0L, 0.5L}, {0, 1, 0.8L});
  EXPECT_EQ(SignalValue(open_end, 0.5L), 0.8L);
  EXPECT_EQ(SignalValue(open_end, 0.5000001L), 0.0L);
}

TEST(SupportPointsTest, DegenerateSignalsStayFinite) {
  for (int count : {0, 1}) {
    SupportPoints points = MakePoints({0.25L}, {0.75L});
    points.count = count;
    const PreparedSignal signal = PrepareSignal(points);
    for (long double t : {-1.0L, 0.0L, 0.25L, 1.0L}) EXPECT_EQ(SignalValue(signal, t), 0.0L);
    for (int i = 1; i <= kMaxSupportPoints; ++i) EXPECT_EQ(signal.slope[i], 0.0L);
  }

  // Three equal times give a segment of zero length in t_calc.
  const PreparedSignal steps = Prepared({0.0L, 0.3L, 0.3L, 0.3L, 1.0L}, {0, 1, -1, 0.5L, 0});
  EXPECT_EQ(steps.slope[2], 0.0L);
  EXPECT_EQ(steps.offset[2], 0.0L);
  for (long double t = -1.0L; t <= 1.0L; t += 0.001L) {
    EXPECT_TRUE(std::isfinite(SignalValue(steps, t))) << static_cast<double>(t);
  }
  EXPECT_TRUE(std::isfinite(SignalValue(steps, steps.t_calc[2])));

  // Times that run backwards: that segment never matches, and beyond the
  // last time the signal is 0.
  const PreparedSignal backwards = Prepared({0.0L, 0.5L, 0.2L, 0.8L}, {0, 1, 1, 0});
  EXPECT_NEAR(SignalValue(backwards, 0.35L), 0.75L, 1e-15L);  // the later segment wins
  EXPECT_EQ(SignalValue(backwards, 0.9L), 0.0L);
}

TEST(SupportPointsTest, SignalValueOnASegmentTooShortForItsSlope) {
  // 1 V over a time so short that the slope lies beyond the range of long
  // double: a little below the smallest normal number, and a subnormal one
  // (2^-16400 s and 2^-16440 s with x87's and binary128's range).
  using Limits = std::numeric_limits<long double>;
  for (long double end : {std::ldexp(Limits::min(), -18), std::ldexp(Limits::denorm_min(), 5)}) {
    SCOPED_TRACE(std::ilogb(end));
    ASSERT_TRUE(std::isinf(1.0L / end));
    const PreparedSignal signal = Prepared({-1.0L, 0.0L, end, 1.0L}, {0, 1, 0, 0});
    EXPECT_EQ(SignalValue(signal, 0.0L), 1.0L);
    EXPECT_EQ(SignalValue(signal, end), 0.0L);
    EXPECT_EQ(SignalValue(signal, end / 2), 0.5L);
    EXPECT_EQ(SignalValue(signal, -0.5L), 0.5L);
  }
}

}  // namespace
}  // namespace spektralyse
