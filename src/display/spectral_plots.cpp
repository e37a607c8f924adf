/*
 * Draws the density plot always and the line spectrum only when a period is chosen.
 */
#include "spectral_plots.h"

#include "density_plot.h"
#include "line_spectrum.h"

namespace spektralyse {

void DrawSpectra(DrawingSurface& surface, const View& view) {
  DrawDensityPlot(surface, view);
  if (view.period != kNoPeriod) DrawLineSpectrum(surface, view);
}

}  // namespace spektralyse
