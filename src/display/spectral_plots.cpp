#include "spectral_plots.h"

#include "density_plot.h"
#include "line_spectrum.h"
#include "spectral_density.h"

namespace spektralyse {

void DrawSpectra(DrawingSurface& surface, SupportPoints& points, const DisplaySettings& settings,
                 const ColorScheme& scheme, bool period_chosen, SpectraData& data,
                 CoefficientTable& table) {
  PrepareSegments(points);
  ResetSpectrumMax(data.spectrum_max);
  SampleDensity(points, settings, data);
  DrawDensityPlot(surface, settings, scheme, data);
  if (period_chosen) DrawLineSpectrum(surface, points, settings, scheme, data, table);
}

}  // namespace spektralyse
