#include "clear_canvas.h"

namespace spektralyse {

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
