#include "presets.h"

#include <gtest/gtest.h>

#include <vector>

namespace spektralyse {
namespace {

struct PresetCase {
  std::vector<long double> t;
  std::vector<long double> u;
};

// The points of every preset, typed in again from the list of signals.
const PresetCase kExpected[] = {
    // 0: rectangle, 1.999 s, centred
    {{-0.9995L, -0.9995L, 0.9995L, 0.9995L}, {0, 1, 1, 0}},
    // 1: rectangle, 1 s, centred
    {{-0.5L, -0.5L, 0.5L, 0.5L}, {0, 1, 1, 0}},
    // 2: rectangle, 1/2 s, centred
    {{-0.25L, -0.25L, 0.25L, 0.25L}, {0, 1, 1, 0}},
    // 3: rectangle, 1/4 s, centred
    {{-0.125L, -0.125L, 0.125L, 0.125L}, {0, 1, 1, 0}},
    // 4: odd triangle, 2 s
    {{-1, -0.5L, 0.5L, 1}, {0, -1, 1, 0}},
    // 5: odd triangle, 1 s
    {{-0.5L, -0.25L, 0.25L, 0.5L}, {0, -1, 1, 0}},
    // 6: odd trapezoid, 2 s
    {{-1, -0.6666666667L, -0.3333333333L, 0.3333333333L, 0.6666666667L, 1}, {0, -1, -1, 1, 1, 0}},
    // 7: odd trapezoid, 1 s
    {{-0.5L, -0.3333333333L, -0.1666666667L, 0.1666666667L, 0.3333333333L, 0.5L},
     {0, -1, -1, 1, 1, 0}},
    // 8: odd sine pulse, 2 s
    {{-1, -0.875L, -0.75L, -0.625L, -0.5L, -0.375L, -0.25L, -0.125L, 0.125L, 0.25L, 0.375L, 0.5L,
      0.625L, 0.75L, 0.875L, 1},
     {0, -0.3827L, -0.7071L, -0.9239L, -1, -0.9239L, -0.7071L, -0.3827L, 0.3827L, 0.7071L, 0.9239L,
      1, 0.9239L, 0.7071L, 0.3827L, 0}},
    // 9: triangle, 2 s, centred
    {{-1, 0, 1}, {0, 1, 0}},
    // 10: 1 - cos^2 pulse, 2 s
    {{-1, -0.875L, -0.75L, -0.625L, -0.5L, -0.375L, -0.25L, -0.125L, 0, 0.125L, 0.25L, 0.375L, 0.5L,
      0.625L, 0.75L, 0.875L, 1},
     {0, 0.0381L, 0.1464L, 0.3087L, 0.5L, 0.6913L, 0.8536L, 0.9619L, 1, 0.9619L, 0.8536L, 0.6913L,
      0.5L, 0.3087L, 0.1464L, 0.0381L, 0}},
    // 11: trapezoid, 2 s, centred
    {{-1, -0.333333333333L, 0.333333333333L, 1}, {0, 1, 1, 0}},
    // 12: rectangle, 1 s, from t = 0
    {{0, 0, 1, 1}, {0, 1, 1, 0}},
    // 13: triangle, 1 s, from t = 0
    {{0, 0.5L, 1}, {0, 1, 0}},
    // 14: double rectangle, centred
    {{-1, -1, -0.75L, -0.75L, -0.25L, -0.25L, 0.25L, 0.25L, 0.75L, 0.75L, 1, 1},
     {0, -1, -1, 0, 0, 1, 1, 0, 0, -1, -1, 0}},
    // 15: a general signal
    {{-1, -0.75L, -0.5L, -0.5L, 0, 0, 0.5L, 1}, {0, 0.5L, 0, -0.5L, -0.5L, 0, 1, 0}},
};

TEST(PresetsTest, EveryPresetLoadsBitExact) {
  static_assert(std::size(kExpected) == kPresetCount);
  for (int index = 0; index < kPresetCount; ++index) {
    const PresetCase& expected = kExpected[index];
    const SupportPoints points = PresetPoints(index);
    ASSERT_EQ(points.count, static_cast<int>(expected.t.size())) << index;
    for (int i = 1; i <= points.count; ++i) {
      EXPECT_EQ(points.t[i], expected.t[i - 1]) << index << " t" << i;
      EXPECT_EQ(points.u[i], expected.u[i - 1]) << index << " u" << i;
    }
  }
}

TEST(PresetsTest, PointsBeyondTheCountAreZeroAndEveryLoadIsTheSame) {
  for (int index = 0; index < kPresetCount; ++index) {
    const SupportPoints points = PresetPoints(index);
    for (int i = points.count + 1; i <= kMaxSupportPoints; ++i) {
      EXPECT_EQ(points.t[i], 0.0L) << index << " t" << i;
      EXPECT_EQ(points.u[i], 0.0L) << index << " u" << i;
    }
    EXPECT_EQ(PresetPoints(index), points) << index;
  }
}

TEST(PresetsTest, ComputationTimesPullOnlyTheJumps) {
  SupportPoints points = PresetPoints(12);
  PointArray t_calc = ComputationTimes(points);
  EXPECT_EQ(t_calc[1], -2e-12L);
  EXPECT_EQ(t_calc[2], 2e-12L);
  EXPECT_EQ(t_calc[3], 1.0L - 2e-12L);
  EXPECT_EQ(t_calc[4], 1.0L + 2e-12L);

  points = PresetPoints(15);
  t_calc = ComputationTimes(points);
  EXPECT_EQ(t_calc[3], -0.5L - 2e-12L);
  EXPECT_EQ(t_calc[4], -0.5L + 2e-12L);
  EXPECT_EQ(t_calc[5], -2e-12L);
  EXPECT_EQ(t_calc[6], 2e-12L);
  for (int i : {1, 2, 7, 8}) EXPECT_EQ(t_calc[i], points.t[i]) << i;

  points = PresetPoints(9);
  t_calc = ComputationTimes(points);
  for (int i = 1; i <= points.count; ++i) EXPECT_EQ(t_calc[i], points.t[i]);
}

}  // namespace
}  // namespace spektralyse
