#include "view_drawing.h"

#include "time_plots.h"

namespace spektralyse {

void DrawView(DrawingSurface& surface, SupportPoints& points, int period_index,
              const ColorScheme& scheme, DisplaySettings& settings, SpectraData& data,
              CoefficientTable& table, const SampledDensity* ahead) {
  ClearCanvas(surface, scheme);
  DrawTimePlots(surface, points, period_index, scheme, settings);
  DrawSpectra(surface, points, settings, scheme, period_index != kNoPeriod, data, table, ahead);
}

}  // namespace spektralyse
