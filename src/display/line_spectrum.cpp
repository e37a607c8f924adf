#include "line_spectrum.h"

#include <string>

#include "notation.h"
#include "number_text.h"
#include "spectral_panels.h"

namespace spektralyse {
namespace {

// At or below these normalised magnitudes the angle of a coefficient is
// noise: only a stub across the 0-degree row is drawn.
constexpr long double kLinearAngleThreshold = 0.001L;
constexpr long double kDecibelAngleThreshold = -58.0L;

// The frame's axis labels, which the density plot has in its own words.
void DrawLineLabels(DrawingSurface& surface, const PlotFrame& frame, const PanelLines& lines,
                    const DisplaySettings& settings) {
  surface.TextOut(frame.left + frame.width / 2, lines.axis_row + 5, notation::kLineIndexAxisName);
  // The highest line number that fits on the axis, when there is room to mark it.
  const int highest = static_cast<int>(settings.f_max / settings.fundamental_frequency);
  if (highest >= 2) {
    const int x = FrequencyToX(frame, settings, highest * settings.fundamental_frequency);
    DrawLine(surface, x, lines.axis_row + 7, x, lines.axis_row - 10);
    surface.TextOut(x - 11, lines.axis_row + 5, notation::kLineIndexName + std::to_string(highest));
  }
}

// Its longer name on the linear scale starts further left.
void DrawLargestCoefficientText(DrawingSurface& surface, const PlotFrame& frame,
                                const PanelLines& lines, const View& view) {
  surface.TextOut(lines.right - (view.settings.linear_scale ? 185 : 155), frame.top - 17,
                  LargestLineText(view));
}

template <typename Draw>
void ForEachVisibleLine(const DisplaySettings& settings, Draw draw) {
  for (int n = kFirstHarmonic; n <= kLastHarmonic; ++n) {
    const long double f = n * settings.fundamental_frequency;
    if (f >= settings.f_min && f <= settings.f_max) draw(n, f);
  }
}

void DrawCoefficientLines(DrawingSurface& surface, const PlotFrame& frame, const PanelLines& lines,
                          const DisplaySettings& settings, const HarmonicSamples& harmonics) {
  const bool linear = settings.linear_scale;
  ForEachVisibleLine(settings, [&](int n, long double f) {
    const int x = FrequencyToX(frame, settings, f);
    DrawLine(surface, x, lines.axis_row + 1, x,
             MagnitudeToY(frame, linear, harmonics.normalised[n]) - 1);
  });
  const int stub_end = lines.phase_zero - 1;
  ForEachVisibleLine(settings, [&](int n, long double f) {
    const int x = FrequencyToX(frame, settings, f);
    const long double magnitude = harmonics.normalised[n];
    const bool angle_shown =
        linear ? magnitude > kLinearAngleThreshold : magnitude > kDecibelAngleThreshold;
    const int angle_end = angle_shown ? PhaseToY(frame, harmonics.shown[n].phase) - 1 : stub_end;
    surface.MoveTo(x, lines.phase_zero + 1);
    // The two scales visit the stub and the angle in opposite order.
    surface.LineTo(x, linear ? angle_end : stub_end);
    surface.LineTo(x, linear ? stub_end : angle_end);
  });
}

}  // namespace

void DrawLineSpectrum(DrawingSurface& surface, const View& view) {
  const DisplaySettings& settings = view.settings;
  const ColorScheme& scheme = view.scheme;
  PlotFrame frame;
  frame.top = kLineSpectrumPlotTop;
  const PanelLines lines = LinesOf(frame, settings);

  surface.SetPenColor(scheme.axis_color);
  surface.SetPenWidth(1);
  DrawMagnitudeGrid(surface, frame, lines, settings, scheme);
  DrawLineLabels(surface, frame, lines, settings);
  DrawMagnitudeAxis(surface, frame, lines, settings, scheme);
  surface.TextOut(lines.zero_column + 10, frame.top - 17, notation::kLineCaption);
  DrawLargestCoefficientText(surface, frame, lines, view);
  DrawMagnitudeCurve(surface, frame, settings.linear_scale, view.density, scheme, 1);

  DrawPhasePanel(surface, frame, lines, settings, scheme);
  surface.TextOut(frame.left + 10, lines.phase_bottom - Nearest(0.75L * frame.phase_height) - 16,
                  notation::kLinePhaseName);
  DrawPhaseCurve(surface, frame, view.density, scheme, 1);

  surface.SetPenColor(scheme.accent_color);
  surface.SetPenWidth(3);
  surface.SetPenStyle(PenStyle::kSolid);
  // Normalised with the largest magnitude the lines may have raised, so the
  // tallest line can reach the top while the thin curve peaks below it.
  DrawCoefficientLines(surface, frame, lines, settings, view.harmonics);
}

std::string LargestLineText(const View& view) {
  const DisplaySettings& settings = view.settings;
  const std::string value = FormatScientific(
      LargestMagnitude(view.density_max, settings.linear_scale) / settings.period_T, 3);
  return (settings.linear_scale ? notation::kLargestLineOverPeriodName
                                : notation::kLargestLineName) +
         value + notation::kVoltUnit;
}

}  // namespace spektralyse
