/*
 * Checks the magnitude and phase plots of the spectral density and, below them, of the line
 * spectrum, by drawing a preset onto a recording surface and comparing rows, columns and texts
 * with fixed numbers. Tables of cases vary the frequency range and the magnitude scale; the
 * remaining tests also read the computed samples from the view. Changes to the support points have
 * to come before Run, which computes the view from them.
 */
#include "spectral_plots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recorded_redraw.h"
#include "time_plots.h"

namespace spektralyse {
namespace {

constexpr int kPresetFirst = 0;  // "1 : Ger. Rechteck: dt = 1.999 s "

// The columns follow from a grid step of 0.25 Hz on an axis from 611 to 980 that begins at -0.2 *
// f_max. For 2 Hz the axis spans 2.4 Hz, so -0.25 Hz falls at 611 + 0.15 / 2.4 * 369 = 634. For 1
// Hz the axis begins at -0.2 Hz, and the first column is the one of 0.
struct RangeCase {
  const char* name;
  long double f_max;
  // Zero falls at 611 + 369 / 6 = 672.5, a tie that comes out as 672 or 673.
  int zero_column;
  std::vector<int> grid_columns;
};

class FrequencyRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(FrequencyRangeTest, PlacesTheGridAndTheAxesOfAllFourPanels) {
  const RangeCase& c = GetParam();
  RecordedRedraw redraw(kPresetFirst, c.f_max, true);
  // A period is needed here, since the two lower panels stay empty without one.
  redraw.Run(0);
  const RecordingSurface& s = redraw.surface;
  const Color grid = redraw.scheme().grid_color;
  EXPECT_EQ(VerticalLines(s, 230, 52, grid, PenStyle::kDot), c.grid_columns);
  EXPECT_EQ(VerticalLines(s, 350, 250, grid, PenStyle::kDot), c.grid_columns);
  EXPECT_EQ(VerticalLines(s, 588, 410, grid, PenStyle::kDot), c.grid_columns);
  EXPECT_EQ(VerticalLines(s, 708, 608, grid, PenStyle::kDot), c.grid_columns);

  const int xz = c.zero_column;
  for (const int top : {52, 410}) {
    const int axis_row = top + 178;
    const int phase_bottom = top + 298;
    EXPECT_TRUE(HasLine(s, xz, top - 20, xz, axis_row + 3));
    // The end pixel of a line is not painted, so the tick covers xz - 3 to xz + 3, evenly about
    // the axis.
    EXPECT_TRUE(HasLine(s, xz - 3, top, xz + 4, top));
    EXPECT_TRUE(HasText(s, xz - 10, top - 14, "1"));
    EXPECT_TRUE(HasLine(s, xz, phase_bottom + 2, xz, phase_bottom - 110));
    for (const int level : {phase_bottom - 100, phase_bottom - 50, phase_bottom}) {
      EXPECT_TRUE(HasLine(s, xz - 3, level, xz + 4, level));
    }
    EXPECT_TRUE(HasLine(s, 611, axis_row, 1000, axis_row));
  }
}

INSTANTIATE_TEST_SUITE_P(
    AllRanges, FrequencyRangeTest,
    testing::Values(RangeCase{"Fmax0_25Hz", 0.25L, 672, {672, 980}},
                    RangeCase{"Fmax0_5Hz", 0.5L, 672, {672, 826, 980}},
                    RangeCase{"Fmax1Hz", 1.0L, 672, {672, 749, 826, 903, 980}},
                    RangeCase{
                        "Fmax2Hz", 2.0L, 672, {634, 672, 711, 749, 788, 826, 865, 903, 942, 980}},
                    RangeCase{"Fmax5Hz", 5.0L, 673, {611, 626, 642, 657, 673, 688, 703, 719, 734,
                                                     749, 765, 780, 795, 811, 826, 842, 857, 872,
                                                     888, 903, 919, 934, 949, 965, 980}}),
    [](const testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

struct ScaleCase {
  const char* name;
  bool linear;
  std::vector<int> density_rows;
  std::vector<int> line_rows;
};

class MagnitudeScaleTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(MagnitudeScaleTest, DrawsTheLevelRowsAndTheDottedTopLineInBothPlots) {
  const ScaleCase& c = GetParam();
  RecordedRedraw redraw(kPresetFirst, 5.0L, c.linear);
  redraw.Run(0);
  const RecordingSurface& s = redraw.surface;
  std::vector<int> rows = c.density_rows;
  rows.insert(rows.end(), c.line_rows.begin(), c.line_rows.end());
  EXPECT_EQ(HorizontalLines(s, 611, 980, redraw.scheme().grid_color, PenStyle::kDot), rows);
  // The value 1 (0 dB), then the 0-degree row, in each plot.
  EXPECT_EQ(HorizontalLines(s, 611, 980, redraw.scheme().axis_color, PenStyle::kDot),
            (std::vector<int>{52, 300, 410, 658}));
  // The rows of plus and minus 180 degrees begin 30 columns further right than the 0-degree row,
  // hence the second query.
  EXPECT_EQ(HorizontalLines(s, 641, 980, redraw.scheme().axis_color, PenStyle::kDot),
            (std::vector<int>{250, 350, 608, 708}));
}

INSTANTIATE_TEST_SUITE_P(
    BothScales, MagnitudeScaleTest,
    testing::Values(ScaleCase{"Linear", true, {194, 159, 123, 88, 52}, {552, 517, 481, 446, 410}},
                    ScaleCase{"Decibel", false, {52, 111, 171, 230}, {410, 469, 529, 588}}),
    [](const testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

TEST(SpectralPlotsTest, LabelsTheDensityPlot) {
  RecordedRedraw redraw(kPresetFirst, 5.0L, true);
  redraw.Run(kNoPeriod);
  const RecordingSurface& s = redraw.surface;
  EXPECT_TRUE(HasText(s, 1000, 238, "f"));
  EXPECT_TRUE(HasLine(s, 980, 235, 980, 220));
  EXPECT_TRUE(HasText(s, 970, 233, "f max"));
  EXPECT_TRUE(HasText(s, 683, 35, "| U ( f ) | / | U max ( f ) |"));
  // The rectangle's area, 1.999 V*s, is its largest magnitude.
  EXPECT_TRUE(HasText(s, 825, 35, "| U max ( f ) | = 2.00E+000 Vs"));
  EXPECT_TRUE(HasText(s, 611, 238, " +180°"));
  EXPECT_TRUE(HasText(s, 626, 287, " 0°"));
  EXPECT_TRUE(HasText(s, 611, 340, " -180°"));
  EXPECT_TRUE(HasText(s, 621, 265, "phi"));
  // Without a period the line spectrum is not drawn, so its label must be missing.
  EXPECT_EQ(s.FindText("PHI_n"), nullptr);
}

// A signal of zero has no maximum to divide by, so a small substitute is shown. On the linear
// scale the curve then lies on the zero row 230, in decibels on the 0 dB row 52.
struct ZeroSignalCase {
  const char* name;
  bool linear;
  const char* max_text;
  int curve_row;  // where the whole magnitude curve lies
};

class ZeroSignalTest : public testing::TestWithParam<ZeroSignalCase> {};

TEST_P(ZeroSignalTest, ShowsTheSubstituteMaximumAndAFlatCurve) {
  const ZeroSignalCase& c = GetParam();
  RecordedRedraw redraw(kPresetFirst, 5.0L, c.linear);
  redraw.points().u.fill(0.0L);
  redraw.Run(kNoPeriod);
  const RecordingSurface& s = redraw.surface;
  EXPECT_TRUE(HasText(s, 825, 35, c.max_text));
  int curve_points = 0;
  for (const DrawCall& call : s.Lines()) {
    // Column 611 onwards leaves out the time plots, and rows above 240 leave out the phase panel,
    // which begins at 250.
    if (call.state.pen_color == redraw.scheme().curve_color && call.x2 >= 611 && call.y2 < 240) {
      EXPECT_EQ(call.y2, c.curve_row);
      ++curve_points;
    }
  }
  // One line per sample: -1 Hz to 5 Hz in steps of 0.005 Hz.
  EXPECT_EQ(curve_points, 1201);
}

INSTANTIATE_TEST_SUITE_P(
    BothScales, ZeroSignalTest,
    testing::Values(ZeroSignalCase{"Linear", true, "| U max ( f ) | = 1.00E-010 Vs", 230},
                    ZeroSignalCase{"Decibel", false, "| U max ( f ) | = 1.00E-006 Vs", 52}),
    [](const testing::TestParamInfo<ZeroSignalCase>& info) {
      return std::string(info.param.name);
    });

TEST(SpectralPlotsTest, SamplesTheWholeAxisAndNormalisesToTheMaximum) {
  RecordedRedraw redraw(12, 5.0L, true);  // "13 : Rechteck: dt = 1 s"
  redraw.Run(kNoPeriod);
  const DensitySamples& d = redraw.view.density;
  EXPECT_EQ(d.normalised[0], 1.0L);                  // the area, 1 V*s, is the maximum
  EXPECT_NEAR(d.normalised[50], 0.9003163L, 1e-6L);  // f = 0.25 Hz
  // A pulse centred at 0.5 s turns the phase by -360 * 0.25 * 0.5 = -45 degrees. The signal is
  // real, so the mirrored frequency has the opposite sign.
  EXPECT_NEAR(d.shown[50].phase, -45.0L, 1e-9L);
  EXPECT_NEAR(d.shown[-50].phase, 45.0L, 1e-9L);
  // The computed area may carry rounding, so it gets a tolerance; the maximum divided by itself is
  // exactly 1 above.
  EXPECT_NEAR(redraw.view.density_max, 1.0L, 1e-15L);
  EXPECT_EQ(SampleToX(PlotFrame{}, kFirstDensitySample), 611);
  EXPECT_EQ(SampleToX(PlotFrame{}, kLastDensitySample), 980);
}

TEST(SpectralPlotsTest, PlacesARealNegativeValueOnThePlusHalfTurnRow) {
  // "2 : Ger. Rechteck: dt = 1 s" at 1.5 Hz: U = -0.2122 V*s.
  RecordedRedraw redraw(1, 5.0L, false);
  redraw.Run(kNoPeriod);
  // Sample 300 is 1.5 Hz. Minus 180 degrees would be the same angle but lie on row 350, so the
  // sign matters.
  EXPECT_NEAR(redraw.view.density.shown[300].phase, 180.0L, 1e-9L);
  EXPECT_EQ(PhaseToY(PlotFrame{}, redraw.view.density.shown[300].phase), 250);
  // On the decibel scale this field holds decibels: 20 * log10(0.2122) = -13.46.
  EXPECT_NEAR(redraw.view.density.normalised[300], -13.46L, 0.01L);
}

}  // namespace
}  // namespace spektralyse
