// The view computed from a state: the coefficient table's texts, where they
// come from, and the largest magnitudes the plots normalise to.

#include "view.h"

#include <gtest/gtest.h>

#include <string>

#include "coefficient_texts.h"
#include "presets.h"
#include "session.h"

namespace spektralyse {
namespace {

constexpr int kPresetRectangleFrom0 = 12;  // "13 : Rechteck: dt = 1 s": 1 V from 0 s to 1 s
constexpr int kPeriod4s = 4;

std::string Blanks(int count) { return std::string(count, ' '); }

SessionState PresetState(int preset, int period, bool linear_scale = true) {
  SessionState state;
  state.points = PresetPoints(preset);
  state.period = period;
  state.linear_scale = linear_scale;
  state.plots_shown = true;
  if (period != kNoPeriod) state.table_source = TableSource{state.points, period};
  return state;
}

struct ExpectedRow {
  int n;
  const char* re;
  const char* im;
  const char* magnitude;
  const char* angle;
};

// C_n = U(n / 4) / 4 with U(f) = exp(-j pi f) sin(pi f) / (pi f).
constexpr ExpectedRow kRectangleRows[] = {
    {0, "+2.50000E-001", "+0.00000E+000", "2.50000E-001", "    +0.00"},
    {1, "+1.59155E-001", "-1.59155E-001", "2.25079E-001", "  -45.00"},
    {2, "+0.00000E+000", "-1.59155E-001", "1.59155E-001", "  -90.00"},
    {3, "-5.30516E-002", "-5.30516E-002", "7.50264E-002", "-135.00"},
    {4, "+0.00000E+000", "+0.00000E+000", "0.00000E+000", "    +0.00"},
    {5, "+3.18310E-002", "-3.18310E-002", "4.50158E-002", "  -45.00"},
    {6, "+0.00000E+000", "-5.30516E-002", "5.30516E-002", "  -90.00"},
    {7, "-2.27364E-002", "-2.27364E-002", "3.21542E-002", "-135.00"},
};

class CoefficientTextsTest : public testing::TestWithParam<bool> {};

TEST_P(CoefficientTextsTest, ShowTheCoefficientsInVoltsOnEitherScale) {
  const View view = ComputeView(PresetState(kPresetRectangleFrom0, kPeriod4s, GetParam()));
  for (const ExpectedRow& row : kRectangleRows) {
    SCOPED_TRACE("n = " + std::to_string(row.n));
    EXPECT_EQ(view.table[row.n][0], Blanks(17) + row.re);
    EXPECT_EQ(view.table[row.n][1], Blanks(20) + row.im);
    EXPECT_EQ(view.table[row.n][2], Blanks(20) + row.magnitude);
    EXPECT_EQ(view.table[row.n][3], Blanks(22) + row.angle);
  }
  EXPECT_EQ(view.table[15][2].size(), 20u + 12u);
}

INSTANTIATE_TEST_SUITE_P(BothScales, CoefficientTextsTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Linear" : "Decibel");
                         });

TEST(CoefficientTableTest, ANegativeAreaHasTheAngleOfAHalfTurn) {
  SessionState state = PresetState(kPresetRectangleFrom0, kPeriod4s);
  for (int i = 1; i <= state.points.count; ++i) state.points.u[i] = -state.points.u[i];
  state.table_source = TableSource{state.points, kPeriod4s};
  const View view = ComputeView(state);
  EXPECT_EQ(view.table[0][0], Blanks(17) + "-2.50000E-001");
  EXPECT_EQ(view.table[0][3], Blanks(22) + "+180.00");
}

// The table keeps the coefficients of the last drawing with a period: a
// table left open after the signal changed still shows the old ones.
TEST(CoefficientTableTest, ShowsTheSignalItWasLastFilledFor) {
  Session session;
  session.LoadPreset(kPresetRectangleFrom0);
  session.ChoosePeriod(kPeriod4s);
  const TableTexts filled = ComputeView(session.State()).table;
  EXPECT_EQ(filled[0][0], Blanks(17) + "+2.50000E-001");
  ASSERT_TRUE(session.SetVoltageFromText(2, "0.5").accepted());  // clears the period
  ASSERT_TRUE(session.Compute().ok());
  EXPECT_EQ(ComputeView(session.State()).table, filled);
  session.ChoosePeriod(0);
  EXPECT_NE(ComputeView(session.State()).table, filled);
  // Nothing is filled before the first drawing with a period.
  EXPECT_EQ(ComputeView(Session().State()).table, TableTexts{});
}

struct AngleTextCase {
  long double phase;
  const char* text;
};

class AngleTextTest : public testing::TestWithParam<AngleTextCase> {};

TEST_P(AngleTextTest, WidensTheNumberAndDropsBlanksAtTenAndAHundred) {
  EXPECT_EQ(AngleText(GetParam().phase), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, AngleTextTest,
    testing::Values(AngleTextCase{0.0L, "    +0.00"}, AngleTextCase{-5.5L, "    -5.50"},
                    AngleTextCase{9.99L, "    +9.99"}, AngleTextCase{10.0L, "  +10.00"},
                    AngleTextCase{45.0L, "  +45.00"}, AngleTextCase{-99.99L, "  -99.99"},
                    AngleTextCase{100.0L, "+100.00"}, AngleTextCase{180.0L, "+180.00"},
                    AngleTextCase{-179.5L, "-179.50"}));

// The lines are normalised with the largest magnitude once they are
// included; the density plot keeps the largest sample.
TEST(LargestMagnitudeTest, TheLinesMayRaiseItTheDensityKeepsItsOwn) {
  // A burst of two 4 Hz square periods: seen up to 1 Hz its density stays
  // small, while the harmonics up to 25 Hz reach its peak.
  SessionState state = PresetState(kPresetRectangleFrom0, 0);
  state.f_max = 1.0L;
  state.f_min = -0.2L;
  const long double t[] = {0, 0, 0.125L, 0.125L, 0.25L, 0.25L, 0.375L, 0.375L, 0.5L, 0.5L};
  const long double u[] = {0, 1, 1, -1, -1, 1, 1, -1, -1, 0};
  state.points.count = 10;
  for (int i = 1; i <= 10; ++i) {
    state.points.t[i] = t[i - 1];
    state.points.u[i] = u[i - 1];
  }
  const View view = ComputeView(state);
  EXPECT_GT(view.line_max, view.density_max);
  long double largest_line = 0.0L;
  for (int n = kFirstHarmonic; n <= kLastHarmonic; ++n) {
    largest_line = std::max(largest_line, view.harmonics.normalised[n]);
  }
  EXPECT_EQ(largest_line, 1.0L);
  // Without a period there are no lines, and the largest is the sampled one.
  state.period = kNoPeriod;
  const View single = ComputeView(state);
  EXPECT_EQ(single.line_max, single.density_max);
}

// An all-zero spectrum stands in 1e-10 for its largest magnitude, so the
// normalisation never divides by zero; so does exactly 0 dB (1 V*s).
TEST(LargestMagnitudeTest, ZeroIsReplaced) {
  SessionState zero = PresetState(0, kNoPeriod);
  zero.points.u.fill(0.0L);
  EXPECT_EQ(ComputeView(zero).density_max, 1e-10L);
  SessionState unit_area = PresetState(1, kNoPeriod, false);  // 1 V for 1 s: 0 dB at f = 0
  EXPECT_EQ(ComputeView(unit_area).density_max, 1e-10L);
}

// The browser samples U(f) on the even grid; its view must show what the
// frequency-by-frequency one does, to far below a pixel and the 1e-15 V*s
// its numbers are compared at.
TEST(ViewTest, GridSamplingAgreesWithEachFrequencyAlone) {
  for (int preset = 0; preset < kPresetCount; ++preset) {
    for (const auto& [linear, sampling] :
         {std::pair{true, SpectrumSampling::kOnGrid}, std::pair{false, SpectrumSampling::kOnGrid},
          std::pair{true, SpectrumSampling::kDensityInDouble},
          std::pair{false, SpectrumSampling::kDensityInDouble}}) {
      const SessionState state = PresetState(preset, kPeriod4s, linear);
      const View each = ComputeView(state, SpectrumSampling::kEachFrequency);
      const View grid = ComputeView(state, sampling);
      // dB near a zero of U(f) say more.
      const long double volts = linear ? 1e-15L : 1e-6L;
      for (int i = kFirstDensitySample; i <= kLastDensitySample; ++i) {
        ASSERT_NEAR(grid.density.shown[i].magnitude, each.density.shown[i].magnitude, volts)
            << "preset " << preset << " sample " << i;
        ASSERT_NEAR(grid.density.normalised[i], each.density.normalised[i], 1e-9L);
      }
      for (int n = kFirstHarmonic; n <= kLastHarmonic; ++n) {
        ASSERT_NEAR(grid.harmonics.shown[n].magnitude, each.harmonics.shown[n].magnitude, volts)
            << "preset " << preset << " harmonic " << n;
      }
      EXPECT_EQ(grid.table, each.table);
    }
  }
}

}  // namespace
}  // namespace spektralyse
