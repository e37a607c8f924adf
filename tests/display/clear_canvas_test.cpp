// The canvas cleared in the window colour, and a drawing in each colour state.

#include "clear_canvas.h"

#include <gtest/gtest.h>

#include "recorded_redraw.h"
#include "recording_surface.h"

namespace spektralyse {
namespace {

TEST(ColorSchemeTest, ClearCanvasPaintsTheWindowColourAndLeavesAClearBrush) {
  const ColorScheme scheme = SchemeOf(false, true);
  RecordingSurface surface;
  surface.SetPenStyle(PenStyle::kDash);
  surface.SetPenWidth(3);
  ClearCanvas(surface, scheme);
  ASSERT_EQ(surface.Calls().size(), 1u);
  const DrawCall& clear = surface.Calls()[0];
  EXPECT_EQ(clear.kind, DrawKind::kRectangle);
  EXPECT_EQ(std::vector<int>({clear.x1, clear.y1, clear.x2, clear.y2}),
            std::vector<int>({0, 0, 1024, 786}));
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
  redraw.state.color_mode = false;
  redraw.Run(0);
  std::size_t drawn = 0;
  for (const DrawCall& call : redraw.surface.Calls()) {
    if (call.kind == DrawKind::kRectangle && call.state.brush_style == BrushStyle::kSolid) {
      continue;  // the clearing in white
    }
    EXPECT_EQ(call.kind == DrawKind::kTextOut ? call.state.font_color : call.state.pen_color,
              kBlack);
    ++drawn;
  }
  EXPECT_GT(drawn, 5000u);
}

}  // namespace
}  // namespace spektralyse
