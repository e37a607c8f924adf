/*
 * Checks the two time plots, the single pulse above and its periodic continuation below, by
 * drawing a triangle preset onto a recording surface and comparing the calls with fixed
 * coordinates. The period choice decides the length of the time axis both plots share, and with it
 * the columns of grid, voltage axis and period mark; the voltage rows are fixed. The curve tests
 * compare whole sequences of line ends, so order and repeated points count too. Support points are
 * changed before Run, because the view is computed there.
 */
#include "time_plots.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "recorded_redraw.h"

namespace spektralyse {
namespace {

constexpr int kPresetTriangle = 9;  // "10 : Ger. Dreieck: dt = 2 s": -1 s ... 1 s, peak at 0

// One period choice with what it should draw. An empty list or optional skips its check, whereas a
// null fundamental_text asks for the text to be absent.
struct PeriodCase {
  const char* name;
  int period_index;
  const char* fundamental_text;   // nullptr: none drawn
  std::vector<int> grid_columns;  // empty: not listed for this choice
  std::optional<int> voltage_axis;
  std::optional<int> period_mark;
};

class PeriodChoiceTest : public testing::TestWithParam<PeriodCase> {};

TEST_P(PeriodChoiceTest, SetsThePeriodAndPlacesGridAxesAndMarks) {
  const PeriodCase& c = GetParam();
  RecordedRedraw redraw(kPresetTriangle, 5.0L, true);
  redraw.Run(c.period_index);
  const RecordingSurface& s = redraw.surface;
  const ColorScheme& scheme = redraw.scheme();

  if (c.fundamental_text == nullptr) {
    // With no period chosen the settings still hold 1 for both values, so neither is zero.
    EXPECT_EQ(redraw.settings().period_T, 1.0L);
    EXPECT_EQ(redraw.settings().fundamental_frequency, 1.0L);
    for (const DrawCall& text : s.Texts()) {
      EXPECT_EQ(text.text.find("GRUNDFREQUENZ"), std::string::npos);
    }
  } else {
    // Exact equality holds because the same division of long doubles is expected on both sides.
    EXPECT_EQ(redraw.settings().fundamental_frequency, 1.0L / redraw.settings().period_T);
    EXPECT_TRUE(HasText(s, 650, 366, c.fundamental_text));
  }
  if (!c.grid_columns.empty()) {
    // These lines run from top to bottom, unlike the grid columns of the spectral plots, and the
    // query tells the two directions apart.
    EXPECT_EQ(VerticalLines(s, 51, 331, scheme.grid_color, PenStyle::kDot), c.grid_columns);
    // Both plots share one time axis, so the lower one repeats the columns, but it is drawn just
    // with a period.
    if (c.period_index != kNoPeriod) {
      EXPECT_EQ(VerticalLines(s, 411, 691, scheme.grid_color, PenStyle::kDot), c.grid_columns);
    }
  }
  if (c.voltage_axis) {
    // The column of t = 0, where the voltage axis stands in both plots.
    const int x0 = *c.voltage_axis;
    EXPECT_TRUE(HasLine(s, x0, 36, x0, 336));
    EXPECT_TRUE(HasText(s, x0 + 3, 197, "0 s"));
    EXPECT_TRUE(HasText(s, x0 + 20, 30, "U ( t )"));
    if (c.period_index != kNoPeriod) {
      EXPECT_TRUE(HasLine(s, x0, 396, x0, 696));
      EXPECT_TRUE(HasText(s, x0 + 20, 390, "Up ( t )"));
    }
  }
  if (c.period_mark) {
    // The column of t = T. The dashed line crosses the whole lower plot, and a short tick marks
    // the same place on its time axis at row 551.
    const int xt = *c.period_mark;
    EXPECT_EQ(VerticalLines(s, 403, 699, scheme.axis_color, PenStyle::kDash), std::vector<int>{xt});
    EXPECT_TRUE(HasLine(s, xt, 554, xt, 546));
    EXPECT_TRUE(HasText(s, xt + 3, 557, "T"));
  }
}

// The axis covers 366 pixels from column 200, which is -1 s. Without a period it is 2.2 s long, so
// 0 s falls at 200 + 366 / 2.2 = 366. For T = 3 s it ends at 5 s, a second is 61 pixels, and T
// lies at 200 + 4 * 61 = 444. For T = 10 s it ends at 12 s, a second is 28.15 pixels, and T lies
// at 200 + 11 * 28.15, rounded to 510.
INSTANTIATE_TEST_SUITE_P(
    AllChoices, PeriodChoiceTest,
    testing::Values(
        PeriodCase{"None", kNoPeriod, nullptr, {200, 283, 366, 450, 533}, 366, std::nullopt},
        // The exact halves 91.5 and 274.5 go to the even 92 and 274.
        PeriodCase{"T2s",
                   0,
                   "GRUNDFREQUENZ = 0.500 Hz",
                   {200, 246, 292, 337, 383, 429, 474, 520, 566},
                   292,
                   474},
        PeriodCase{"T2_5s", 1, "GRUNDFREQUENZ = 0.400 Hz", {}, std::nullopt, std::nullopt},
        // From an axis of 5 s on, the grid marks whole seconds.
        PeriodCase{
            "T3s", 2, "GRUNDFREQUENZ = 0.333 Hz", {200, 261, 322, 383, 444, 505, 566}, 261, 444},
        PeriodCase{"T3_5s", 3, "GRUNDFREQUENZ = 0.286 Hz", {}, std::nullopt, std::nullopt},
        PeriodCase{"T4s", 4, "GRUNDFREQUENZ = 0.250 Hz", {}, std::nullopt, std::nullopt},
        PeriodCase{"T5s", 5, "GRUNDFREQUENZ = 0.200 Hz", {}, std::nullopt, std::nullopt},
        PeriodCase{"T6s", 6, "GRUNDFREQUENZ = 0.167 Hz", {}, std::nullopt, std::nullopt},
        PeriodCase{"T8s", 7, "GRUNDFREQUENZ = 0.125 Hz", {}, std::nullopt, std::nullopt},
        PeriodCase{"T10s",
                   8,
                   "GRUNDFREQUENZ = 0.100 Hz",
                   {200, 228, 256, 284, 313, 341, 369, 397, 425, 453, 482, 510, 538, 566},
                   228,
                   510}),
    [](const testing::TestParamInfo<PeriodCase>& info) { return std::string(info.param.name); });

TEST(TimePlotsTest, DrawsTheVoltageRowsAndTheFixedTextsOfBothPlots) {
  RecordedRedraw redraw(kPresetTriangle, 5.0L, true);
  redraw.Run(0);
  const RecordingSurface& s = redraw.surface;
  const Color grid = redraw.scheme().grid_color;
  // Each plot has eleven rows from -1 V up to 1 V, 28 pixels or 0.2 V apart, with 0 V at 191 and
  // 551. The upper plot comes first, and its rows run from the bottom up, as they are drawn.
  EXPECT_EQ(HorizontalLines(s, 200, 566, grid, PenStyle::kDot),
            (std::vector<int>{331, 303, 275, 247, 219, 191, 163, 135, 107, 79,  51,
                              691, 663, 635, 607, 579, 551, 523, 495, 467, 439, 411}));
  // The time axis runs 20 columns past the grid's edge at 566 and ends in an arrowhead of two
  // strokes.
  for (const int y0 : {191, 551}) {
    EXPECT_TRUE(HasLine(s, 200, y0, 586, y0));
    EXPECT_TRUE(HasLine(s, 586, y0, 580, y0 - 6));
    EXPECT_TRUE(HasLine(s, 586, y0, 580, y0 + 6));
    EXPECT_TRUE(HasText(s, 581, y0 + 6, "t"));
  }
  const std::string range = "Dargestellter Bereich : U min =-1.00E+000 V  ...  U max =1.00E+000 V";
  EXPECT_TRUE(HasText(s, 210, 338, range));
  EXPECT_TRUE(HasText(s, 210, 698, range));
  // Both headings are one text, so the spaces that set them apart are compared as well.
  EXPECT_TRUE(HasText(s, 210, 7,
                      "EINMALIGE ZEITFUNKTION  U(t) :  EINGABE ÜBER STÜTZSTELLEN"
                      "                                    "
                      "SPEKTRALDICHTE-FUNKTION U(f) :  BERECHNET MIT DEM FOURIER-INTEGRAL"));
  // The clear brush picks out the frames around the two heading bands and leaves filled rectangles
  // aside.
  const auto rectangles = [&] {
    std::vector<DrawCall> found;
    for (const DrawCall& call : s.Calls()) {
      if (call.kind == DrawKind::kRectangle && call.state.brush_style == BrushStyle::kClear) {
        found.push_back(call);
      }
    }
    return found;
  }();
  // An assertion rather than an expectation, because the two elements are indexed next.
  ASSERT_EQ(rectangles.size(), 2u);
  EXPECT_EQ(std::vector<int>({rectangles[0].x1, rectangles[0].y1, rectangles[0].x2,
                              rectangles[0].y2, rectangles[0].state.pen_width}),
            std::vector<int>({196, 1, 1017, 26, 3}));
  EXPECT_EQ(
      std::vector<int>({rectangles[1].x1, rectangles[1].y1, rectangles[1].x2, rectangles[1].y2}),
      std::vector<int>({196, 360, 1017, 386}));
}

TEST(TimePlotsTest, WithoutAPeriodTheLowerPlotStaysEmptyButTheBandIsLabelled) {
  RecordedRedraw redraw(kPresetTriangle, 5.0L, true);
  redraw.Run(kNoPeriod);
  const RecordingSurface& s = redraw.surface;
  EXPECT_TRUE(HasText(s, 210, 366, "PERIODISCH FORTGESETZTE ZEITFUNKTION Up(t)"));
  EXPECT_TRUE(HasText(s, 470, 366, "PERIODENDAUER T ="));
  EXPECT_TRUE(HasText(s, 810, 366, "MAX.-FREQUENZ"));
  EXPECT_TRUE(HasLine(s, 533, 194, 533, 186));
  EXPECT_TRUE(HasText(s, 536, 197, "1 s"));
  EXPECT_TRUE(HasLine(s, 200, 194, 200, 186));
  EXPECT_TRUE(HasText(s, 203, 197, "-1 s"));
  // The lower heading band ends at row 386, so any line or text reaching 387 would belong to the
  // lower plot. Both ends are looked at, since a line may be drawn in either direction.
  for (const DrawCall& call : s.Calls()) {
    if (call.kind == DrawKind::kRectangle) continue;  // the clearing and the bands
    EXPECT_LT(std::max(call.y1, call.y2), 387) << "something drawn in the lower row";
  }
}

TEST(TimePlotsTest, DrawsTheSupportPointsAndBothCurves) {
  RecordedRedraw redraw(kPresetTriangle, 5.0L, true);
  redraw.Run(0);
  const RecordingSurface& s = redraw.surface;
  const ColorScheme& scheme = redraw.scheme();

  // Support times -1 s and 0 s dash-dotted, 1 s dotted.
  std::vector<PenStyle> styles;
  for (const DrawCall& call : s.Lines()) {
    // Rows 47 to 335 single out the support lines; the grid columns run from 51 to 331.
    if (call.y1 == 47 && call.y2 == 335) styles.push_back(call.state.pen_style);
  }
  EXPECT_EQ(styles,
            (std::vector<PenStyle>{PenStyle::kDashDot, PenStyle::kDashDot, PenStyle::kDot}));

  std::vector<std::vector<int>> upper;
  std::vector<std::vector<int>> lower;
  std::vector<std::vector<int>> markers;
  for (const DrawCall& call : s.Calls()) {
    // Left of the spectral plots, which share the two colours.
    if (call.kind == DrawKind::kLineTo && call.state.pen_width == 3 && call.x2 <= 566) {
      if (call.state.pen_color == scheme.curve_color) upper.push_back({call.x2, call.y2});
      if (call.state.pen_color == scheme.accent_color) lower.push_back({call.x2, call.y2});
    }
    // The markers need the thin pen in the axis colour, although the curves are drawn three pixels
    // wide.
    if (call.kind == DrawKind::kEllipse) {
      EXPECT_EQ(call.state.pen_color, scheme.axis_color);
      EXPECT_EQ(call.state.pen_width, 1);
      markers.push_back({call.x1, call.y1, call.x2, call.y2});
    }
  }
  // The three support points, then a line along 0 V to the right edge of the plot.
  EXPECT_EQ(upper, (std::vector<std::vector<int>>{{200, 191}, {292, 51}, {383, 191}, {566, 191}}));
  // A marker's box reaches from 5 pixels before its point to 6 after it: the point (292, 51) gives
  // 287, 46, 298, 57.
  EXPECT_EQ(markers, (std::vector<std::vector<int>>{
                         {195, 186, 206, 197}, {287, 46, 298, 57}, {378, 186, 389, 197}}));
  // The second pulse begins where the first ends: x(1) = x(T + t1) = 383.
  EXPECT_EQ(lower, (std::vector<std::vector<int>>{{200, 551},
                                                  {200, 551},
                                                  {292, 411},
                                                  {383, 551},
                                                  {383, 551},
                                                  {383, 551},
                                                  {474, 411},
                                                  {566, 551},
                                                  {566, 551}}));
}

// A pulse that ends at 1 V keeps that value until the next one starts. With T = 2 s the next start
// is at 1 s, column 383: the curve runs level from 292 to 383 on row 411, drops to 551 in the same
// column, rises again to 474 and stays high up to the edge.
TEST(TimePlotsTest, TheLowerCurveHoldsALastValueThatIsNotZero) {
  RecordedRedraw redraw(kPresetTriangle, 5.0L, true);
  redraw.points().count = 2;  // -1 s at 0 V, then 0 s at 1 V: the pulse ends high
  redraw.Run(0);
  std::vector<std::vector<int>> lower;
  for (const DrawCall& call : redraw.surface.Lines()) {
    if (call.state.pen_color == redraw.scheme().accent_color && call.x2 <= 566) {
      lower.push_back({call.x2, call.y2});
    }
  }
  EXPECT_EQ(
      lower,
      (std::vector<std::vector<int>>{
          {200, 551}, {200, 551}, {292, 411}, {383, 411}, {383, 551}, {474, 411}, {566, 411}}));
}

}  // namespace
}  // namespace spektralyse
