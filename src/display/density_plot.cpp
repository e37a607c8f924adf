/*
 * Paints a magnitude panel with a phase panel below it, both placed by one frame and the lines
 * derived from it. Later strokes cover earlier ones, so each curve follows its own panel's grid,
 * axes and captions. The pen is surface state shared with the helpers.
 */
#include "density_plot.h"

#include "notation.h"
#include "number_text.h"
#include "real_unit_texts.h"
#include "spectral_panels.h"

namespace spektralyse {

void DrawDensityPlot(DrawingSurface& surface, const View& view) {
  const DisplaySettings& settings = view.settings;
  const ColorScheme& scheme = view.scheme;
  PlotFrame frame;
  frame.top = kDensityPlotTop;
  const PanelLines lines = LinesOf(frame, settings);

  surface.SetPenColor(scheme.axis_color);
  surface.SetPenWidth(1);
  DrawMagnitudeGrid(surface, frame, lines, settings, scheme);
  surface.TextOut(lines.right + 20, lines.axis_row + 8, notation::kFrequencyAxisName);
  DrawLine(surface, lines.right, lines.axis_row + 5, lines.right, lines.axis_row - 10);
  surface.TextOut(lines.right - 10, lines.axis_row + 3, notation::kFrequencyMaxName);
  // A measurement's real frequency, left of f max.
  if (const std::string note = FrequencyScaleNote(view.measured); !note.empty()) {
    // Right-aligned by its measured width: the note ends 20 pixels left of lines.right, 10 before
    // the f max label begins.
    surface.TextOut(lines.right - 20 - surface.TextWidth(note), lines.axis_row + 3, note);
  }
  DrawMagnitudeAxis(surface, frame, lines, settings, scheme);
  surface.TextOut(lines.zero_column + 10, frame.top - 17, notation::kDensityCaption);
  surface.TextOut(lines.right - 155, frame.top - 17, LargestDensityText(view));
  DrawMagnitudeCurve(surface, frame, settings.linear_scale, view.density, scheme, 3);

  DrawPhasePanel(surface, frame, lines, settings, scheme);
  // PhaseToY puts +90 degrees at 0.75 of the panel height, (90 + 180) / 360; the name starts 10
  // pixels above that.
  surface.TextOut(frame.left + 10, lines.phase_bottom - Nearest(0.75L * frame.phase_height) - 10,
                  notation::kPhaseName);
  DrawPhaseCurve(surface, frame, view.density, scheme, 3);
  // Whatever is drawn next starts with a thin axis-coloured pen, not the curve's.
  surface.SetPenColor(scheme.axis_color);
  surface.SetPenWidth(1);
}

std::string LargestDensityText(const View& view) {
  return notation::kLargestDensityName +
         FormatScientific(LargestMagnitude(view.density_max, view.settings.linear_scale), 3) +
         notation::kVoltSecondsUnit;
}

}  // namespace spektralyse
