/*
 * Paints a view and lists its figures under the same conditions, so both agree.
 */
#include "view_drawing.h"

#include "clear_canvas.h"
#include "density_plot.h"
#include "line_spectrum.h"
#include "spectral_plots.h"
#include "time_plots.h"

namespace spektralyse {

void DrawView(DrawingSurface& surface, const View& view) {
  // Clearing comes before the test, so hidden plots leave an empty canvas, not the previous
  // picture.
  ClearCanvas(surface, view.scheme);
  if (!view.plots_shown) return;
  DrawTimePlots(surface, view);
  DrawSpectra(surface, view);
}

std::vector<std::string> ViewFigures(const View& view) {
  if (!view.plots_shown) return {};
  if (view.period == kNoPeriod) return {LargestDensityText(view)};
  return {LargestDensityText(view), FundamentalFrequencyText(view), LargestLineText(view)};
}

}  // namespace spektralyse
