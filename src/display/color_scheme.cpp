#include "color_scheme.h"

namespace spektralyse {

void SetSchemeColors(ColorScheme& scheme) {
  if (!scheme.white_background) {
    // The black background has a single look: the monochrome flag is kept
    // for the white one only.
    scheme.window_color = kBlack;
    scheme.axis_color = kWhite;
    scheme.curve_color = kCurveOnBlack;
    scheme.accent_color = kAccentOnBlack;
    scheme.grid_color = kGridOnBlack;
  } else if (scheme.color_mode) {
    scheme.window_color = kWhite;
    scheme.axis_color = kBlack;
    scheme.curve_color = kCurveOnWhite;
    scheme.accent_color = kAccentOnWhite;
    scheme.grid_color = kGridOnWhite;
  } else {
    scheme.window_color = kWhite;
    scheme.axis_color = kBlack;
    scheme.curve_color = kBlack;
    scheme.accent_color = kBlack;
    scheme.grid_color = kBlack;
  }
}

void ClearCanvas(DrawingSurface& surface, const ColorScheme& scheme) {
  surface.SetPenColor(scheme.window_color);
  surface.SetBrushStyle(BrushStyle::kSolid);
  surface.SetBrushColor(scheme.window_color);
  // Larger than the client area on purpose: nothing of an earlier drawing
  // may survive at the edges.
  surface.Rectangle(0, 0, 1024, 786);
  // From here on rectangles and ellipses are outlines and text is transparent.
  surface.SetBrushStyle(BrushStyle::kClear);
  surface.SetPenColor(scheme.axis_color);
  surface.SetFontColor(scheme.axis_color);
}

}  // namespace spektralyse
