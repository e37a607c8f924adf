#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recorded_redraw.h"
#include "spectral_plots.h"
#include "time_plots.h"

namespace spektralyse {
namespace {

constexpr int kPresetRectangleFrom0 = 12;  // "13 : Rechteck: dt = 1 s": 1 V from 0 s to 1 s
constexpr int kPeriod2s = 0;
constexpr int kPeriod5s = 5;
constexpr int kPeriod8s = 7;
constexpr int kPeriod10s = 8;

// The magnitude lines: thick accent-coloured lines rising from just below the axis.
std::vector<DrawCall> MagnitudeLines(const RecordedRedraw& redraw) {
  std::vector<DrawCall> lines;
  for (const DrawCall& call : redraw.surface.Lines()) {
    if (call.state.pen_color == redraw.scheme().accent_color && call.y1 == 589) {
      lines.push_back(call);
    }
  }
  return lines;
}

struct MarkCase {
  const char* name;
  long double f_max;
  int period_index;
  const char* mark_text;  // nullptr: no mark
  int mark_column;
};

class HighestLineMarkTest : public testing::TestWithParam<MarkCase> {};

TEST_P(HighestLineMarkTest, MarksTheHighestLineNumberFromTwoOn) {
  const MarkCase& c = GetParam();
  RecordedRedraw redraw(kPresetRectangleFrom0, c.f_max, true);
  redraw.Run(c.period_index);
  const RecordingSurface& s = redraw.surface;
  const std::vector<DrawCall> texts = s.Texts();  // mark points into it
  const DrawCall* mark = nullptr;
  for (const DrawCall& text : texts) {
    if (text.text.rfind("n = ", 0) == 0 && text.text != "n = f·T   ->") mark = &text;
  }
  if (c.mark_text == nullptr) {
    EXPECT_EQ(mark, nullptr);
    return;
  }
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->text, c.mark_text);
  EXPECT_EQ(mark->x1, c.mark_column - 11);
  EXPECT_EQ(mark->y1, 593);
  EXPECT_TRUE(HasLine(s, c.mark_column, 595, c.mark_column, 578));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HighestLineMarkTest,
    testing::Values(MarkCase{"N0", 0.25L, kPeriod2s, nullptr, 0},
                    MarkCase{"N1", 0.5L, kPeriod2s, nullptr, 0},
                    MarkCase{"N2AtTheRightEdge", 0.25L, kPeriod8s, "n = 2", 980},
                    MarkCase{"N10", 5.0L, kPeriod2s, "n = 10", 980},
                    MarkCase{"N50", 5.0L, kPeriod10s, "n = 50", 980}),
    [](const testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

TEST(LineSpectrumTest, DrawsALineForEveryHarmonicOnTheAxis) {
  RecordedRedraw narrow(kPresetRectangleFrom0, 0.25L, true);
  narrow.Run(kPeriod2s);
  const std::vector<DrawCall> only_zero = MagnitudeLines(narrow);
  ASSERT_EQ(only_zero.size(), 1u);
  EXPECT_EQ(only_zero[0].x1, 672);

  RecordedRedraw wide(kPresetRectangleFrom0, 5.0L, true);
  wide.Run(kPeriod10s);
  const std::vector<DrawCall> all = MagnitudeLines(wide);
  ASSERT_EQ(all.size(), 61u);
  EXPECT_EQ(all.front().x1, 611);
  EXPECT_EQ(all.back().x1, 980);
  for (const DrawCall& line : all) EXPECT_EQ(line.state.pen_width, 3);
}

TEST(LineSpectrumTest, LabelsTheLinePlotInBothScales) {
  RecordedRedraw redraw(kPresetRectangleFrom0, 5.0L, true);
  redraw.Run(kPeriod2s);
  const RecordingSurface& s = redraw.surface;
  EXPECT_TRUE(HasText(s, 795, 593, "n = f·T   ->"));
  EXPECT_TRUE(HasText(s, 683, 393, "| C_n | / |Up max(f)|"));
  EXPECT_TRUE(HasText(s, 621, 617, "PHI_n"));
  // |U max| = 1 V*s, T = 2 s.
  EXPECT_TRUE(HasText(s, 795, 393, "|Up max(f)| = |U max (f)| / T = 5.00E-001 V"));
  redraw.state.linear_scale = false;
  redraw.Run(kPeriod2s);
  EXPECT_TRUE(HasText(redraw.surface, 825, 393, "|Up max( f )| = 5.00E-001 V"));
  // The density plot's axis labels are not repeated below.
  EXPECT_FALSE(HasText(redraw.surface, 1000, 596, "f"));
  EXPECT_FALSE(HasText(redraw.surface, 970, 591, "f max"));
}

struct AngleCase {
  const char* name;
  bool linear;
  // Per harmonic n = -1 ... 5 of the rectangle with T = 5 s (angles +36, 0,
  // -36 ... -144 degrees, then a zero coefficient): the magnitude line's end
  // row and the rows the angle line visits after MoveTo(x, 659).
  std::vector<int> magnitude_ends;
  std::vector<std::vector<int>> angle_rows;
};

class AngleLineTest : public testing::TestWithParam<AngleCase> {};

TEST_P(AngleLineTest, DrawsAnglesAboveTheThresholdAndStubsBelowIt) {
  const AngleCase& c = GetParam();
  RecordedRedraw redraw(kPresetRectangleFrom0, 1.0L, c.linear);
  redraw.Run(kPeriod5s);
  std::vector<int> ends;
  for (const DrawCall& line : MagnitudeLines(redraw)) ends.push_back(line.y2);
  EXPECT_EQ(ends, c.magnitude_ends);

  const auto& calls = redraw.surface.Calls();
  std::vector<std::vector<int>> angles;
  for (std::size_t i = 0; i + 2 < calls.size(); ++i) {
    if (calls[i].kind == DrawKind::kMoveTo && calls[i].y1 == 659) {
      angles.push_back({calls[i + 1].y2, calls[i + 2].y2});
    }
  }
  EXPECT_EQ(angles, c.angle_rows);
}

// The angle rows: PhaseToY(+36, 0, -36, -72, -108, -144) - 1.
INSTANTIATE_TEST_SUITE_P(
    BothScales, AngleLineTest,
    testing::Values(
        AngleCase{
            "Linear",
            true,
            // |C_n| / |C_0| = 0.9355, 1, 0.9355, 0.7568, 0.5046, 0.2339, 0
            {420, 409, 420, 452, 497, 545, 587},
            {{647, 657}, {657, 657}, {667, 657}, {677, 657}, {687, 657}, {697, 657}, {657, 657}}},
        AngleCase{
            "Decibel",
            false,
            // -0.58, 0, -0.58, -2.42, -5.94, -12.62 dB, and the floor
            {411, 409, 411, 416, 427, 446, 587},
            {{657, 647}, {657, 657}, {657, 667}, {657, 677}, {657, 687}, {657, 697}, {657, 657}}}),
    [](const testing::TestParamInfo<AngleCase>& info) { return std::string(info.param.name); });

TEST(LineSpectrumTest, ACoefficientAboveEverySampleRaisesTheMaximumForTheLines) {
  // A burst of two 4 Hz square periods from 0 s to 0.5 s: seen up to 1 Hz its
  // density stays small, while the harmonics up to 25 Hz reach its peak.
  RecordedRedraw redraw(kPresetRectangleFrom0, 1.0L, true);
  const long double t[] = {0, 0, 0.125L, 0.125L, 0.25L, 0.25L, 0.375L, 0.375L, 0.5L, 0.5L};
  const long double u[] = {0, 1, 1, -1, -1, 1, 1, -1, -1, 0};
  redraw.points().count = 10;
  for (int i = 1; i <= 10; ++i) {
    redraw.points().t[i] = t[i - 1];
    redraw.points().u[i] = u[i - 1];
  }
  redraw.Run(kPeriod2s);
  // |U(n / 2)| / max over n = 0, 0.277, 0.408 (max at n = 7: 0.3233 V*s).
  std::vector<int> ends;
  for (const DrawCall& line : MagnitudeLines(redraw)) ends.push_back(line.y2);
  EXPECT_EQ(ends, (std::vector<int>{587, 538, 514}));
  // The thin curve, normalised to the sampled maximum, reaches the top at 1 Hz.
  int thin_top = 999;
  for (const DrawCall& call : redraw.surface.Lines()) {
    if (call.state.pen_color == redraw.scheme().curve_color && call.state.pen_width == 1 &&
        call.y2 >= 410 && call.y2 <= 588) {
      thin_top = std::min(thin_top, call.y2);
    }
  }
  EXPECT_EQ(thin_top, 410);
}

}  // namespace
}  // namespace spektralyse
