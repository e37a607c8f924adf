#include "view_drawing.h"

#include "clear_canvas.h"
#include "spectral_plots.h"
#include "time_plots.h"

namespace spektralyse {

void DrawView(DrawingSurface& surface, const View& view, PlotRows rows) {
  if (rows == PlotRows::kBoth) {
    ClearCanvas(surface, view.scheme);
  } else {
    ClearCanvasBelow(surface, view.scheme, kUpperRowEnd);
  }
  if (!view.plots_shown) return;
  DrawTimePlots(surface, view, rows);
  DrawSpectra(surface, view, rows);
}

}  // namespace spektralyse
