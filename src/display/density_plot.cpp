#include "density_plot.h"

#include "number_text.h"
#include "spectral_panels.h"

namespace spektralyse {
namespace {

// Stands in for the maximum of an all-zero spectrum, so the normalisation
// never divides by zero.
constexpr long double kZeroSpectrumMax = 1e-10L;
// The samples lie f_max / 1000 apart.
constexpr long double kSampleStep = 0.001L;

}  // namespace

long double DensitySampleFrequency(const DisplaySettings& settings, int i) {
  return i * settings.f_max * kSampleStep;
}

SpectrumSample DensitySample(const SupportPoints& points, const DisplaySettings& settings, int i,
                             long double& spectrum_max) {
  return SpectralDensity(points, AngularFrequency(DensitySampleFrequency(settings, i)),
                         settings.linear_scale, spectrum_max);
}

void SampleDensity(const SupportPoints& points, const DisplaySettings& settings,
                   SpectraData& data) {
  DensitySamples& density = data.density;
  for (int i = kFirstDensitySample; i <= kLastDensitySample; ++i) {
    const SpectrumSample sample = DensitySample(points, settings, i, data.spectrum_max);
    density.magnitude[i] = sample.magnitude;
    density.phase[i] = sample.phase;
  }
  if (data.spectrum_max == 0.0L) data.spectrum_max = kZeroSpectrumMax;
  for (int i = kFirstDensitySample; i <= kLastDensitySample; ++i) {
    density.magnitude[i] =
        NormalisedMagnitude(density.magnitude[i], settings.linear_scale, data.spectrum_max);
  }
}

void DrawDensityPlot(DrawingSurface& surface, const DisplaySettings& settings,
                     const ColorScheme& scheme, const SpectraData& data) {
  PlotFrame frame;
  frame.top = kDensityPlotTop;
  const PanelLines lines = LinesOf(frame, settings);

  surface.SetPenColor(scheme.axis_color);
  surface.SetPenWidth(1);
  DrawMagnitudeGrid(surface, frame, lines, settings, scheme);
  surface.TextOut(lines.right + 20, lines.axis_row + 8, "f");
  DrawLine(surface, lines.right, lines.axis_row + 5, lines.right, lines.axis_row - 10);
  surface.TextOut(lines.right - 10, lines.axis_row + 3, "f max");
  DrawMagnitudeAxis(surface, frame, lines, settings, scheme);
  surface.TextOut(lines.zero_column + 10, frame.top - 17, "| U ( f ) | / | U max ( f ) |");
  surface.TextOut(
      lines.right - 155, frame.top - 17,
      "| U max ( f ) | = " +
          FormatScientific(LargestMagnitude(data.spectrum_max, settings.linear_scale), 3) + " Vs");
  DrawMagnitudeCurve(surface, frame, settings.linear_scale, data.density, scheme, 3);

  DrawPhasePanel(surface, frame, lines, settings, scheme);
  surface.TextOut(frame.left + 10, lines.phase_bottom - Nearest(0.75L * frame.phase_height) - 10,
                  "phi");
  DrawPhaseCurve(surface, frame, data.density, scheme, 3);
  surface.SetPenColor(scheme.axis_color);
  surface.SetPenWidth(1);
}

}  // namespace spektralyse
