#include "spectral_plots.h"

#include "density_plot.h"
#include "line_spectrum.h"
#include "spectral_density.h"

namespace spektralyse {

namespace {

// Whether two signals have the same points: the samples depend on nothing
// else of them (the computation times follow from the entered ones).
bool SameSignal(const SupportPoints& a, const SupportPoints& b) {
  if (a.count != b.count) return false;
  for (int i = 1; i <= a.count; ++i) {
    if (a.t[i] != b.t[i] || a.u[i] != b.u[i]) return false;
  }
  return true;
}

bool SamplesOf(const SampledDensity& ahead, const SupportPoints& points,
               const DisplaySettings& settings) {
  return SameSignal(ahead.points, points) && ahead.settings.f_min == settings.f_min &&
         ahead.settings.f_max == settings.f_max &&
         ahead.settings.linear_scale == settings.linear_scale;
}

void Sample(const SupportPoints& points, const DisplaySettings& settings, SpectraData& data) {
  ResetSpectrumMax(data.spectrum_max);
  SampleDensity(points, settings, data);
}

}  // namespace

SampledDensity SampleDensityAhead(SupportPoints points, const DisplaySettings& settings) {
  PrepareSegments(points);
  SampledDensity ahead{points, settings, {}};
  Sample(ahead.points, settings, ahead.data);
  return ahead;
}

void DrawSpectra(DrawingSurface& surface, SupportPoints& points, const DisplaySettings& settings,
                 const ColorScheme& scheme, bool period_chosen, SpectraData& data,
                 CoefficientTable& table, const SampledDensity* ahead) {
  PrepareSegments(points);
  if (ahead != nullptr && SamplesOf(*ahead, points, settings)) {
    data.density = ahead->data.density;
    data.spectrum_max = ahead->data.spectrum_max;
  } else {
    Sample(points, settings, data);
  }
  DrawDensityPlot(surface, settings, scheme, data);
  if (period_chosen) DrawLineSpectrum(surface, points, settings, scheme, data, table);
}

}  // namespace spektralyse
