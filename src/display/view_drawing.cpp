#include "view_drawing.h"

#include "clear_canvas.h"
#include "spectral_plots.h"
#include "time_plots.h"

namespace spektralyse {

void DrawView(DrawingSurface& surface, const View& view) {
  ClearCanvas(surface, view.scheme);
  if (!view.plots_shown) return;
  DrawTimePlots(surface, view);
  DrawSpectra(surface, view);
}

}  // namespace spektralyse
