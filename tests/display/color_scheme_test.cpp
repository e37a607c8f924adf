/*
 * Checks how a scheme's two flags determine its five colours and how those colours reach the
 * drawing. A parameterised test runs each flag combination through SetSchemeColors; the others
 * look at the byte order of a colour value, the state ClearCanvas leaves on a recording surface,
 * and a whole redraw in monochrome. Colours are derived from the flags, so each test sets its
 * flags before calling SetSchemeColors.
 */
#include "color_scheme.h"

#include <gtest/gtest.h>

#include <string>

#include "recorded_redraw.h"
#include "recording_surface.h"
#include "time_plots.h"

namespace spektralyse {
namespace {

// The initialisers below are positional, so swapping two of the five colours still compiles. The
// name becomes the test's suffix and must be unique and free of spaces.
struct SchemeCase {
  const char* name;
  bool white_background;
  bool color_mode;
  Color window, axis, curve, accent, grid;
};

class SchemeStateTest : public testing::TestWithParam<SchemeCase> {};

TEST_P(SchemeStateTest, SetsTheColoursOfItsState) {
  const SchemeCase& c = GetParam();
  ColorScheme scheme;
  scheme.white_background = c.white_background;
  scheme.color_mode = c.color_mode;
  SetSchemeColors(scheme);
  EXPECT_EQ(scheme.window_color, c.window);
  EXPECT_EQ(scheme.axis_color, c.axis);
  EXPECT_EQ(scheme.curve_color, c.curve);
  EXPECT_EQ(scheme.accent_color, c.accent);
  EXPECT_EQ(scheme.grid_color, c.grid);
}

INSTANTIATE_TEST_SUITE_P(
    AllStates, SchemeStateTest,
    testing::Values(
        SchemeCase{"WhiteColoured", true, true, 0xFFFFFF, 0x000000, 0xFF0000, 0x0000FF, 0xC0C0C0},
        SchemeCase{"WhiteMonochrome", true, false, 0xFFFFFF, 0x000000, 0x000000, 0x000000,
                   0x000000},
        SchemeCase{"BlackColoured", false, true, 0x000000, 0xFFFFFF, 0x00FFFF, 0x0000FF, 0x808080},
        SchemeCase{"BlackIgnoresMonochrome", false, false, 0x000000, 0xFFFFFF, 0x00FFFF, 0x0000FF,
                   0x808080}),
    [](const testing::TestParamInfo<SchemeCase>& info) { return std::string(info.param.name); });

TEST(ColorSchemeTest, ColourValuesKeepBlueInTheHighByte) {
  EXPECT_EQ(RgbColor(255, 255, 0), kCurveOnBlack);  // yellow
  EXPECT_EQ(RedOf(kAccentOnWhite), 255);
  EXPECT_EQ(BlueOf(kCurveOnWhite), 255);
  EXPECT_EQ(GreenOf(kCurveOnWhite), 0);
}

TEST(ColorSchemeTest, ClearCanvasPaintsTheWindowColourAndLeavesAClearBrush) {
  ColorScheme scheme;
  scheme.white_background = false;
  SetSchemeColors(scheme);
  RecordingSurface surface;
  // Both are set beforehand so that the checks at the end can tell an untouched pen from one that
  // ClearCanvas has reset.
  surface.SetPenStyle(PenStyle::kDash);
  surface.SetPenWidth(3);
  ClearCanvas(surface, scheme);
  ASSERT_EQ(surface.Calls().size(), 1u);
  const DrawCall& clear = surface.Calls()[0];
  EXPECT_EQ(clear.kind, DrawKind::kRectangle);
  EXPECT_EQ(std::vector<int>({clear.x1, clear.y1, clear.x2, clear.y2}),
            std::vector<int>({0, 0, 1024, 786}));
  // A recorded call carries the state at the moment of drawing, so the black pen and solid brush
  // seen here differ from the white pen and clear brush left afterwards.
  EXPECT_EQ(clear.state.pen_color, kBlack);
  EXPECT_EQ(clear.state.brush_style, BrushStyle::kSolid);
  EXPECT_EQ(clear.state.brush_color, kBlack);
  const SurfaceState after = surface.State();
  EXPECT_EQ(after.brush_style, BrushStyle::kClear);
  EXPECT_EQ(after.pen_color, kWhite);
  EXPECT_EQ(after.font_color, kWhite);
  // Pen style and width are every plot's own business.
  EXPECT_EQ(after.pen_style, PenStyle::kDash);
  EXPECT_EQ(after.pen_width, 3);
}

TEST(ColorSchemeTest, MonochromeDrawsEveryLineAndTextInBlack) {
  RecordedRedraw redraw(15, 5.0L, true);  // "16 : Allgemeines Signal"
  redraw.scheme.color_mode = false;
  SetSchemeColors(redraw.scheme);
  redraw.Run(0);
  std::size_t drawn = 0;
  for (const DrawCall& call : redraw.surface.Calls()) {
    if (call.kind == DrawKind::kRectangle && call.state.brush_style == BrushStyle::kSolid) {
      continue;  // the clearing in white
    }
    // A text takes its colour from the font, everything else from the pen.
    EXPECT_EQ(call.kind == DrawKind::kTextOut ? call.state.font_color : call.state.pen_color,
              kBlack);
    ++drawn;
  }
  // Keeps the test from passing on a redraw that recorded next to nothing.
  EXPECT_GT(drawn, 5000u);
}

}  // namespace
}  // namespace spektralyse
