// The workshop's pages drawn from their views: checked on a recording
// surface where the geometry follows from the view (the peak of the partial
// sum at its exact row, the bars of the sum, the lines, the bands), rendered
// into images that are saved for a person to look at, and the renderer's
// picture of all three pages.

#include "workshop_drawing.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "presets.h"
#include "qimage_surface.h"
#include "recording_surface.h"
#include "session.h"
#include "workshop_axes.h"
#include "workshop_computer.h"
#include "workshop_header.h"
#include "workshop_pages.h"
#include "workshop_texts.h"

namespace spektralyse {
namespace {

constexpr int kRectangleOneSecond = 1;  // preset 2
constexpr int kTriangle = 9;            // preset 10
constexpr int kPeriod4s = 4;
constexpr WorkshopCanvas kCanvas{1000, 600, 1.0};

QRgb Rgb(Color color) { return qRgb(RedOf(color), GreenOf(color), BlueOf(color)); }

class WorkshopDrawingTest : public ::testing::Test {
 protected:
  WorkshopDrawingTest() {
    session_.LoadPreset(kRectangleOneSecond);
    session_.ChoosePeriod(kPeriod4s);
  }

  WorkshopView View(WorkshopPage page, const WorkshopCanvas& canvas = kCanvas) {
    return computer_.Compute(session_.State(), choices_, page, canvas);
  }

  static RecordingSurface Record(const WorkshopView& view) {
    RecordingSurface surface;
    DrawWorkshopView(surface, view);
    return surface;
  }

  static QImage Render(const WorkshopView& view) {
    QImage image(QSize(view.canvas.width, view.canvas.height) * view.canvas.pixel_ratio,
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(view.canvas.pixel_ratio);
    QImageSurface surface(image);
    DrawWorkshopView(surface, view);
    return image;
  }

  static void Save(const QImage& image, const std::string& name) {
    const QString folder = QStringLiteral(SPEKTRALYSE_ARTIFACT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(image.save(folder + "/" + QString::fromStdString(name), "PNG"));
  }

  // The vertical lines of one pen colour and width 1, in drawing order.
  static std::vector<DrawCall> Runs(const RecordingSurface& surface, Color color) {
    std::vector<DrawCall> runs;
    for (const DrawCall& line : surface.Lines()) {
      if (line.Vertical() && line.state.pen_color == color && line.state.pen_width == 1 &&
          line.state.pen_style == PenStyle::kSolid) {
        runs.push_back(line);
      }
    }
    return runs;
  }

  Session session_;
  WorkshopChoices choices_;
  WorkshopComputer computer_;
};

// One run per column, and the highest pixel of all is the row of the exact
// maximum of s_N, at every N.
TEST_F(WorkshopDrawingTest, PartialSumPeaksAtTheRowOfItsMaximum) {
  for (const int order : {1, 7, 40, 200}) {
    choices_.order = order;
    const WorkshopView view = View(WorkshopPage::kPartialSums);
    const PartialSumPage& page = view.partial_sums;
    const RecordingSurface surface = Record(view);
    std::vector<DrawCall> runs = Runs(surface, view.scheme.curve_color);
    // The runs of s_N come first; the strip's outlines are rectangles.
    ASSERT_EQ(runs.size(), static_cast<std::size_t>(page.plot.width)) << order;
    int top = page.plot.Bottom();
    for (std::size_t c = 0; c < runs.size(); ++c) {
      EXPECT_EQ(runs[c].x1, page.plot.left + static_cast<int>(c));
      top = std::min({top, runs[c].y1, runs[c].y2});
    }
    EXPECT_EQ(top, RowOf(page.plot, page.voltage, page.sum_maximum)) << order;
  }
}

// The bars of the strip: the sum's in the curve colour, the one shown
// alone in the accent colour, the rest in the grid's.
TEST_F(WorkshopDrawingTest, StripMarksTheSumAndTheHarmonicAlone) {
  choices_.order = 12;
  choices_.harmonic = 3;
  const WorkshopView view = View(WorkshopPage::kPartialSums);
  const RecordingSurface surface = Record(view);
  int in_sum = 0;
  int alone = 0;
  int outside = 0;
  for (const DrawCall& call : surface.Calls()) {
    if (call.kind != DrawKind::kRectangle || call.state.brush_style != BrushStyle::kSolid ||
        call.y1 < view.partial_sums.strip.top) {
      continue;
    }
    const Color color = call.state.brush_color;
    in_sum += color == view.scheme.curve_color;
    alone += color == view.scheme.accent_color;
    outside += color == view.scheme.grid_color;
  }
  EXPECT_EQ(in_sum, 12);  // n = 0 ... 12 without n = 3
  EXPECT_EQ(alone, 1);
  EXPECT_EQ(outside, kMaxSeriesOrder - 12);
  EXPECT_NE(surface.FindText("Harmonische n = 3"), nullptr);
  // The term's runs, one per column, in the axis colour over the sum.
  EXPECT_GE(Runs(surface, view.scheme.axis_color).size(),
            static_cast<std::size_t>(view.partial_sums.plot.width));
}

// Each line from the frequency axis up to its own height, in the accent
// colour, at its frequency's column.
TEST_F(WorkshopDrawingTest, LinesStandAtTheirFrequenciesAndHeights) {
  choices_.line_period = 20.0L;
  const WorkshopView view = View(WorkshopPage::kSeriesToIntegral);
  const LinePage& page = view.lines;
  const std::vector<DrawCall> runs = Runs(Record(view), view.scheme.accent_color);
  ASSERT_EQ(runs.size(), page.lines.size());
  const int axis_row = RowOf(page.plot, page.magnitude, 0.0L);
  for (std::size_t k = 0; k < runs.size(); ++k) {
    EXPECT_EQ(runs[k].x1, ColumnOf(page.plot, page.frequency, page.lines[k].frequency));
    EXPECT_EQ(runs[k].y1, axis_row);
    // LineTo leaves out its end: the last pixel is the line's own row.
    EXPECT_EQ(runs[k].y2 + 1, RowOf(page.plot, page.magnitude, page.lines[k].height));
  }
}

// The hatching stays within +-B_99, densely within +-B_90; dashed edges
// stand at the four band limits.
TEST_F(WorkshopDrawingTest, BandsLieWithinTheirBandwidths) {
  const WorkshopView view = View(WorkshopPage::kEnergy);
  const EnergyPage& page = view.energy;
  const RecordingSurface surface = Record(view);
  const int b99_left = ColumnOf(page.plot, page.frequency, -page.bandwidth_99);
  const int b99_right = ColumnOf(page.plot, page.frequency, page.bandwidth_99);
  const int b90_left = ColumnOf(page.plot, page.frequency, -page.bandwidth_90);
  const int b90_right = ColumnOf(page.plot, page.frequency, page.bandwidth_90);
  int inner = 0;
  for (const DrawCall& run : Runs(surface, view.scheme.accent_color)) {
    EXPECT_GE(run.x1, b90_left - 1);
    EXPECT_LE(run.x1, b90_right + 1);
    ++inner;
  }
  for (const DrawCall& run : Runs(surface, view.scheme.grid_color)) {
    if (run.y1 != RowOf(page.plot, page.density, 0.0L)) continue;  // the dotted grid
    EXPECT_GE(run.x1, b99_left - 1);
    EXPECT_LE(run.x1, b99_right + 1);
    EXPECT_TRUE(run.x1 <= b90_left + 1 || run.x1 >= b90_right - 1) << run.x1;
  }
  EXPECT_GT(inner, 0);
  std::vector<int> edges;
  for (const DrawCall& line : surface.Lines()) {
    if (line.Vertical() && line.state.pen_style == PenStyle::kDash) edges.push_back(line.x1);
  }
  std::ranges::sort(edges);
  EXPECT_EQ(edges, (std::vector<int>{b99_left, b90_left, b90_right, b99_right}));
}

// Points that break a rule: the title and the hint, nothing else.
TEST_F(WorkshopDrawingTest, BrokenPointsShowTheHintOnly) {
  ASSERT_TRUE(session_.SetVoltageFromText(1, "0.5").accepted());
  for (const WorkshopPage page : kWorkshopPages) {
    const WorkshopView view = View(page);
    ASSERT_FALSE(view.pulse_ready);
    const RecordingSurface surface = Record(view);
    EXPECT_NE(surface.FindText(PulseNotReadyText()), nullptr);
    for (const DrawCall& text : surface.Texts()) EXPECT_LE(text.y1, HeaderRow(1));
    EXPECT_TRUE(surface.Lines().empty());
  }
}

// The header's rows on a surface of 6 pixels a character, 10 characters
// wide: a line wraps at its wide gaps, then between words, and a word too
// long for a row is cut with an ellipsis; each line starts a row.
// A pulse 1e-4949 V high still gets an axis with ticks (their powers of
// ten once underflowed to a step of 0 and a tick number of NaN), labelled
// in a form that stays on the page.
TEST_F(WorkshopDrawingTest, AVanishingPulseStillHasTicks) {
  ASSERT_TRUE(session_.SetCountFromText("3").accepted());
  const char* const points[][2] = {{"-0.5", "0"}, {"0", "1e-4949"}, {"0.5", "0"}};
  for (int k = 1; k <= 3; ++k) {
    ASSERT_TRUE(session_.SetTimeFromText(k, points[k - 1][0]).accepted());
    ASSERT_TRUE(session_.SetVoltageFromText(k, points[k - 1][1]).accepted());
  }
  ASSERT_TRUE(session_.Compute().ok());
  const WorkshopView lines = View(WorkshopPage::kSeriesToIntegral);
  const WorkshopView energy = View(WorkshopPage::kEnergy);
  for (const Axis& axis : {lines.lines.magnitude, energy.energy.density}) {
    const long double step = TickStep(axis.high - axis.low, 10);
    EXPECT_GT(step, 0.0L);
    EXPECT_TRUE(std::isfinite(axis.high / step));
  }
  for (const WorkshopView& view : {lines, energy}) {
    const RecordingSurface surface = Record(view);
    EXPECT_FALSE(surface.Lines().empty());
    for (const DrawCall& text : surface.Texts()) {
      EXPECT_GE(text.x1, 0) << text.text;
      EXPECT_LE(text.x1 + 6 * static_cast<int>(text.text.size()), view.canvas.width) << text.text;
    }
  }
}

TEST(WorkshopHeaderTest, WrapsAtGapsThenWordsAndCutsWhatStillDoesNotFit) {
  RecordingSurface measure;
  const std::vector<std::string> lines = {"AAAA  BBBB", "CCCCCC      DD", "EEEE FFFF GGGG",
                                          "HHHHHHHHHHHHHHHHHHHH"};
  const std::vector<HeaderText> placed = FlowHeader(measure, lines, 10, 70);
  const std::vector<std::tuple<int, int, std::string>> expected = {
      {10, 0, "AAAA"}, {46, 0, "BBBB"}, {10, 1, "CCCCCC"}, {10, 2, "DD"},
      {10, 3, "EEEE"}, {40, 3, "FFFF"}, {10, 4, "GGGG"},   {10, 5, "HHHHHHHHH\u2026"}};
  ASSERT_EQ(placed.size(), expected.size());
  for (std::size_t k = 0; k < placed.size(); ++k) {
    EXPECT_EQ(
        std::tie(placed[k].x, placed[k].row, placed[k].text),
        std::tie(std::get<0>(expected[k]), std::get<1>(expected[k]), std::get<2>(expected[k])))
        << k;
  }
}

// At every width, at the font's own size: the header's texts end inside the
// page, the plots start under its last row, nothing is condensed, and the
// renderer's width keeps the three rows it always had.
TEST_F(WorkshopDrawingTest, HeaderWrapsOnNarrowPagesAndPushesThePlotsDown) {
  choices_.harmonic = 7;
  QImage scratch(8, 8, QImage::Format_RGB32);
  QImageSurface measure(scratch);
  for (const int width : {480, 640, 1000}) {
    for (const WorkshopPage page : kWorkshopPages) {
      const WorkshopView view =
          ComputeFittedView(measure, {width, 600, 1.0},
                            [&](const WorkshopCanvas& canvas) { return View(page, canvas); });
      const int rows = view.canvas.header_rows;
      if (width == 1000) {
        EXPECT_EQ(rows, kWorkshopHeaderRows) << static_cast<int>(page);
      } else if (width == 480 && page == WorkshopPage::kPartialSums) {
        EXPECT_GT(rows, kWorkshopHeaderRows);  // its longest readouts, the harmonic's among them
        Save(Render(view), "workshop_page1_narrow.png");
      }
      const std::vector<std::string> lines = WorkshopHeaderLines(view);
      const std::vector<HeaderText> placed =
          FlowHeader(measure, lines, kWorkshopTextLeft, width - kWorkshopTextLeft);
      ASSERT_FALSE(placed.empty());
      EXPECT_EQ(placed.back().row + 1, rows);
      for (const HeaderText& text : placed) {
        EXPECT_LE(text.x + measure.TextWidth(text.text), width - kWorkshopTextLeft) << text.text;
      }
      const PlotBox plot = page == WorkshopPage::kPartialSums        ? view.partial_sums.plot
                           : page == WorkshopPage::kSeriesToIntegral ? view.lines.plot
                                                                     : view.energy.plot;
      // The legend's row lies between the header and the plot.
      EXPECT_GE(plot.top - 16, HeaderRow(rows)) << width;
      for (const DrawCall& text : Record(view).Texts()) EXPECT_EQ(text.right_limit, 0);
    }
  }
}

// The overshoot read out is the larger excursion, never negative, with its
// side: the triangle's partial sum at T = 4 s, N = 5 dips 2.18 % below 0 V
// and stays under its top.
TEST_F(WorkshopDrawingTest, OvershootReadoutNamesItsSide) {
  session_.LoadPreset(kTriangle);
  session_.ChoosePeriod(kPeriod4s);
  choices_.order = 5;
  const PartialSumPage page = View(WorkshopPage::kPartialSums).partial_sums;
  EXPECT_EQ(page.overshoot.above, 0.0L);
  EXPECT_NEAR(static_cast<double>(page.overshoot.below), 2.18, 0.005);
  const std::string readout = PartialSumReadouts(page).front();
  EXPECT_NE(
      readout.find("Überschwingen: " + ReadoutNumber(page.overshoot.below, 4) + " % nach unten"),
      std::string::npos)
      << readout;
}

// Each page in each colour state, at one and at two device pixels per
// pixel: the plot's corner in the axis colour, the page's background
// elsewhere. The images are kept.
TEST_F(WorkshopDrawingTest, PagesRenderInEveryColourStateAndDensity) {
  choices_.order = 25;
  choices_.harmonic = 4;
  struct State {
    const char* name;
    bool white;
    bool color;
  };
  for (const State state :
       {State{"white", true, true}, State{"mono", true, false}, State{"black", false, true}}) {
    session_.ChooseColors(state.white, state.color);
    for (const double ratio : {1.0, 2.0}) {
      const WorkshopCanvas canvas{1000, 600, ratio};
      for (const WorkshopPage page : kWorkshopPages) {
        const WorkshopView view = View(page, canvas);
        const QImage image = Render(view);
        const PlotBox box = page == WorkshopPage::kPartialSums        ? view.partial_sums.plot
                            : page == WorkshopPage::kSeriesToIntegral ? view.lines.plot
                                                                      : view.energy.plot;
        EXPECT_EQ(image.pixel(QPoint(box.left, box.top) * ratio), Rgb(view.scheme.axis_color));
        EXPECT_EQ(image.pixel(QPoint(2, 590) * ratio), Rgb(view.scheme.window_color));
        Save(image, "workshop_page" + std::to_string(static_cast<int>(page) + 1) + "_" +
                        state.name + (ratio > 1.0 ? "_x2" : "") + ".png");
      }
    }
  }
}

// The renderer's picture: the three pages one under the other, each
// starting with its title.
TEST_F(WorkshopDrawingTest, PictureStacksThePages) {
  std::vector<WorkshopView> views;
  for (const WorkshopPage page : kWorkshopPages) views.push_back(View(page, kWorkshopPicturePage));
  RecordingSurface surface;
  DrawWorkshopPicture(surface, views);
  std::vector<int> title_rows;
  for (const DrawCall& text : surface.Texts()) {
    if (text.x1 == kWorkshopTextLeft && text.y1 % kWorkshopPicturePage.height == kWorkshopTextTop) {
      title_rows.push_back(text.y1);
    }
  }
  EXPECT_EQ(title_rows,
            (std::vector<int>{kWorkshopTextTop, kWorkshopTextTop + kWorkshopPicturePage.height,
                              kWorkshopTextTop + 2 * kWorkshopPicturePage.height}));
}

}  // namespace
}  // namespace spektralyse
