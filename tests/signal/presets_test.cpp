#include "presets.h"

#include <gtest/gtest.h>

#include <vector>

namespace spektralyse {
namespace {

struct PresetCase {
  const char* text;
  std::vector<long double> t;
  std::vector<long double> u;
};

// The table as the combo box offers it, typed in again from the list of signals.
const PresetCase kExpected[] = {
    {"1 : Ger. Rechteck: dt = 1.999 s ", {-0.9995L, -0.9995L, 0.9995L, 0.9995L}, {0, 1, 1, 0}},
    {"2 : Ger. Rechteck: dt = 1 s", {-0.5L, -0.5L, 0.5L, 0.5L}, {0, 1, 1, 0}},
    {"3 : Ger. Rechteck: dt = 1/2 s", {-0.25L, -0.25L, 0.25L, 0.25L}, {0, 1, 1, 0}},
    {"4 : Ger. Rechteck: dt = 1/4 s ", {-0.125L, -0.125L, 0.125L, 0.125L}, {0, 1, 1, 0}},
    {"5 : Ung. Dreieck: dt = 2 s ", {-1, -0.5L, 0.5L, 1}, {0, -1, 1, 0}},
    {"6 : Ung. Dreieck: dt = 1 s", {-0.5L, -0.25L, 0.25L, 0.5L}, {0, -1, 1, 0}},
    {"7 : Ung. Trapez: dt = 2 s",
     {-1, -0.6666666667L, -0.3333333333L, 0.3333333333L, 0.6666666667L, 1},
     {0, -1, -1, 1, 1, 0}},
    {"8 : Ung. Trapez: dt = 1 s",
     {-0.5L, -0.3333333333L, -0.1666666667L, 0.1666666667L, 0.3333333333L, 0.5L},
     {0, -1, -1, 1, 1, 0}},
    {"9 : Ung. Sinusimpuls: dt = 2 s",
     {-1, -0.875L, -0.75L, -0.625L, -0.5L, -0.375L, -0.25L, -0.125L, 0.125L, 0.25L, 0.375L, 0.5L,
      0.625L, 0.75L, 0.875L, 1},
     {0, -0.3827L, -0.7071L, -0.9239L, -1, -0.9239L, -0.7071L, -0.3827L, 0.3827L, 0.7071L,
      0.9239L, 1, 0.9239L, 0.7071L, 0.3827L, 0}},
    {"10 : Ger. Dreieck: dt = 2 s", {-1, 0, 1}, {0, 1, 0}},
    {"11 : 1-cos\u00b2 Impuls: dt = 2 s",
     {-1, -0.875L, -0.75L, -0.625L, -0.5L, -0.375L, -0.25L, -0.125L, 0, 0.125L, 0.25L, 0.375L,
      0.5L, 0.625L, 0.75L, 0.875L, 1},
     {0, 0.0381L, 0.1464L, 0.3087L, 0.5L, 0.6913L, 0.8536L, 0.9619L, 1, 0.9619L, 0.8536L, 0.6913L,
      0.5L, 0.3087L, 0.1464L, 0.0381L, 0}},
    {"12 : Ger. Trapez: dt = 2 s", {-1, -0.333333333333L, 0.333333333333L, 1}, {0, 1, 1, 0}},
    {"13 : Rechteck: dt = 1 s", {0, 0, 1, 1}, {0, 1, 1, 0}},
    {"14 : Dreieck: dt = 1 s", {0, 0.5L, 1}, {0, 1, 0}},
    {"15 : Ger. Doppel-Rechteck",
     {-1, -1, -0.75L, -0.75L, -0.25L, -0.25L, 0.25L, 0.25L, 0.75L, 0.75L, 1, 1},
     {0, -1, -1, 0, 0, 1, 1, 0, 0, -1, -1, 0}},
    {"16 : Allgemeines Signal", {-1, -0.75L, -0.5L, -0.5L, 0, 0, 0.5L, 1},
     {0, 0.5L, 0, -0.5L, -0.5L, 0, 1, 0}},
};

TEST(PresetsTest, EveryPresetLoadsBitExact) {
  static_assert(std::size(kExpected) == kPresetCount);
  for (int index = 0; index < kPresetCount; ++index) {
    const PresetCase& expected = kExpected[index];
    EXPECT_EQ(PresetItemText(index), expected.text) << index;
    SupportPoints points;
    LoadPreset(points, index);
    ASSERT_EQ(points.count, static_cast<int>(expected.t.size())) << index;
    for (int i = 1; i <= points.count; ++i) {
      EXPECT_EQ(points.t[i], expected.t[i - 1]) << index << " t" << i;
      EXPECT_EQ(points.u[i], expected.u[i - 1]) << index << " u" << i;
    }
  }
}

TEST(PresetsTest, LoadingClearsThePointsBeyondTheCountAndRepeatsBitForBit) {
  SupportPoints points;
  LoadPreset(points, 10);  // 17 points
  LoadPreset(points, 0);
  ASSERT_EQ(points.count, 4);
  for (int i = 5; i <= kMaxSupportPoints; ++i) {
    EXPECT_EQ(points.t[i], 0.0L);
    EXPECT_EQ(points.u[i], 0.0L);
    EXPECT_EQ(points.t_calc[i], 0.0L);
  }
  SupportPoints again;
  LoadPreset(again, 0);
  EXPECT_EQ(again.count, points.count);
  EXPECT_EQ(again.t, points.t);
  EXPECT_EQ(again.u, points.u);
  EXPECT_EQ(again.t_calc, points.t_calc);
}

TEST(PresetsTest, ComputationTimesPullOnlyTheJumps) {
  SupportPoints points;
  LoadPreset(points, 12);
  EXPECT_EQ(points.t_calc[1], -2e-12L);
  EXPECT_EQ(points.t_calc[2], 2e-12L);
  EXPECT_EQ(points.t_calc[3], 1.0L - 2e-12L);
  EXPECT_EQ(points.t_calc[4], 1.0L + 2e-12L);

  LoadPreset(points, 15);
  EXPECT_EQ(points.t_calc[3], -0.5L - 2e-12L);
  EXPECT_EQ(points.t_calc[4], -0.5L + 2e-12L);
  EXPECT_EQ(points.t_calc[5], -2e-12L);
  EXPECT_EQ(points.t_calc[6], 2e-12L);
  for (int i : {1, 2, 7, 8}) EXPECT_EQ(points.t_calc[i], points.t[i]) << i;

  LoadPreset(points, 9);
  for (int i = 1; i <= points.count; ++i) EXPECT_EQ(points.t_calc[i], points.t[i]);
}

}  // namespace
}  // namespace spektralyse
