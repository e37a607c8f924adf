/*
 * Draws the grids, axes and sampled curves of a magnitude panel with a phase panel below it.
 * LinesOf works out the shared rows and columns once, and the grid and axis functions take them as
 * PanelLines so that their lines meet. Pen colour, style and width stay on the surface from one
 * call to the next, so order matters: the two magnitude grid and axis functions set no width and
 * draw with the one they find.
 */
#include "spectral_panels.h"

namespace spektralyse {
namespace {

constexpr int kArrowLength = 20;
constexpr int kArrowBarb = 6;
// The grid of both panels: every 0.25 Hz from -1 Hz to 5 Hz, where the axis
// reaches.
constexpr long double kGridStep = 0.25L;
constexpr int kFirstGridLine = -4;
constexpr int kLastGridLine = 20;
// The dotted lines of +180 and -180 degrees leave room for their texts.
constexpr int kPhaseTextRoom = 30;

// The short solid mark across an axis at a level row.
void DrawLevelMark(DrawingSurface& surface, const PanelLines& lines, int y) {
  // A line leaves out its end pixel, so the mark covers the columns from -3 to +3, centred on the
  // axis.
  DrawLine(surface, lines.zero_column - 3, y, lines.zero_column + 4, y);
}

// The dotted frequency grid from row y_from to row y_to.
void DrawFrequencyGrid(DrawingSurface& surface, const PlotFrame& frame,
                       const DisplaySettings& settings, const ColorScheme& scheme, int y_from,
                       int y_to) {
  surface.SetPenStyle(PenStyle::kDot);
  surface.SetPenColor(scheme.grid_color);
  for (int k = kFirstGridLine; k <= kLastGridLine; ++k) {
    const long double f = kGridStep * k;
    // Multiples of 0.25 are exact in binary, so a line right on f_min or f_max is kept without a
    // tolerance. With limits of 0 and 2 Hz, k = 0 to 8 are drawn.
    if (f < settings.f_min || f > settings.f_max) continue;
    const int x = FrequencyToX(frame, settings, f);
    DrawLine(surface, x, y_from, x, y_to);
  }
}

// One polyline through all density samples; it starts with a LineTo onto its
// own first point.
template <typename RowOf>
void DrawSampledCurve(DrawingSurface& surface, const PlotFrame& frame, const ColorScheme& scheme,
                      int width, RowOf row_of) {
  surface.SetPenColor(scheme.curve_color);
  surface.SetPenStyle(PenStyle::kSolid);
  // This width outlasts the curve; thin lines drawn afterwards must set it back, as DrawPhasePanel
  // does.
  surface.SetPenWidth(width);
  surface.MoveTo(SampleToX(frame, kFirstDensitySample), row_of(kFirstDensitySample));
  for (int i = kFirstDensitySample; i <= kLastDensitySample; ++i) {
    surface.LineTo(SampleToX(frame, i), row_of(i));
  }
}

}  // namespace

// With the default frame the axis row is 52 + 178 = 230, and the phase panel runs from row 250
// through 300 to 350, which leaves 20 rows between the panels.
PanelLines LinesOf(const PlotFrame& frame, const DisplaySettings& settings) {
  PanelLines lines;
  lines.right = frame.left + frame.width;
  lines.axis_row = frame.top + frame.magnitude_height;
  lines.phase_bottom = frame.top + frame.height;
  lines.phase_zero = lines.phase_bottom - Nearest(0.5L * frame.phase_height);
  lines.phase_top = lines.phase_bottom - frame.phase_height;
  lines.zero_column = FrequencyToX(frame, settings, 0.0L);
  return lines;
}

void DrawMagnitudeGrid(DrawingSurface& surface, const PlotFrame& frame, const PanelLines& lines,
                       const DisplaySettings& settings, const ColorScheme& scheme) {
  surface.SetPenColor(scheme.grid_color);
  surface.SetPenStyle(PenStyle::kDot);
  // v is in the unit of the chosen scale: a ratio up to 1 on the linear one, decibels on the
  // other.
  const auto level_line = [&](long double v) {
    const int y = MagnitudeToY(frame, settings.linear_scale, v);
    DrawLine(surface, frame.left, y, lines.right, y);
  };
  if (settings.linear_scale) {
    // Level 0 is left out because the solid frequency axis lies there.
    for (int k = 1; k <= 5; ++k) level_line(0.2L * k);
  } else {
    // The floor is negative, hence the sign. A floor of -60 dB gives 3 steps and so four lines, at
    // 0, -20, -40 and -60 dB.
    const int steps = Nearest(-kDecibelFloor / kDecibelGridStep);
    for (int k = 0; k <= steps; ++k) level_line(-kDecibelGridStep * k);
  }

  surface.SetPenColor(scheme.axis_color);
  surface.SetPenStyle(PenStyle::kSolid);
  const int tip = lines.right + kArrowLength;
  DrawLine(surface, frame.left, lines.axis_row, tip, lines.axis_row);
  DrawLine(surface, tip, lines.axis_row, tip - kArrowBarb, lines.axis_row - kArrowBarb);
  DrawLine(surface, tip, lines.axis_row, tip - kArrowBarb, lines.axis_row + kArrowBarb);
}

void DrawMagnitudeAxis(DrawingSurface& surface, const PlotFrame& frame, const PanelLines& lines,
                       const DisplaySettings& settings, const ColorScheme& scheme) {
  // The grid has a line at 0 Hz in the axis's own column, so it goes first and the solid axis
  // covers it. It also leaves the pen dotted in the grid colour, so both are set again.
  DrawFrequencyGrid(surface, frame, settings, scheme, lines.axis_row, frame.top);

  const int x0 = lines.zero_column;
  const int tip = frame.top - kArrowLength;
  surface.SetPenColor(scheme.axis_color);
  surface.SetPenStyle(PenStyle::kSolid);
  DrawLine(surface, x0, tip, x0, lines.axis_row + 3);
  // The value 1, or 0 dB: the top of the panel.
  DrawLevelMark(surface, lines, frame.top);
  surface.TextOut(x0 - 10, frame.top - 14, "1");
  surface.SetPenStyle(PenStyle::kDot);
  DrawLine(surface, frame.left, frame.top, lines.right, frame.top);
  surface.SetPenStyle(PenStyle::kSolid);
  DrawLine(surface, x0, tip, x0 - kArrowBarb, tip + kArrowBarb);
  DrawLine(surface, x0, tip, x0 + kArrowBarb, tip + kArrowBarb);
}

void DrawPhasePanel(DrawingSurface& surface, const PlotFrame& frame, const PanelLines& lines,
                    const DisplaySettings& settings, const ColorScheme& scheme) {
  surface.SetPenColor(scheme.axis_color);
  // A curve drawn before may have left a wide pen.
  surface.SetPenWidth(1);
  DrawFrequencyGrid(surface, frame, settings, scheme, lines.phase_bottom, lines.phase_top);

  const int x0 = lines.zero_column;
  // The tip rises only 10 rows, half the magnitude axis's arrow, to stay within the gap between
  // the panels: row 240 in the default frame, below the frequency axis at 230.
  const int tip = lines.phase_top - 10;
  surface.SetPenColor(scheme.axis_color);
  surface.SetPenStyle(PenStyle::kSolid);
  DrawLine(surface, x0, lines.phase_bottom + 2, x0, tip);

  surface.SetPenStyle(PenStyle::kDot);
  DrawLine(surface, frame.left + kPhaseTextRoom, lines.phase_top, lines.right, lines.phase_top);
  // DrawLevelMark uses the pen as it finds it, so each level returns to solid before its mark.
  surface.SetPenStyle(PenStyle::kSolid);
  DrawLevelMark(surface, lines, lines.phase_top);
  surface.TextOut(frame.left, lines.phase_top - 12, " +180°");

  surface.SetPenStyle(PenStyle::kDot);
  DrawLine(surface, frame.left, lines.phase_zero, lines.right, lines.phase_zero);
  surface.SetPenStyle(PenStyle::kSolid);
  DrawLevelMark(surface, lines, lines.phase_zero);
  surface.TextOut(frame.left + 15, lines.phase_zero - 13, " 0°");

  surface.SetPenStyle(PenStyle::kDot);
  DrawLine(surface, frame.left + kPhaseTextRoom, lines.phase_bottom, lines.right,
           lines.phase_bottom);
  surface.SetPenStyle(PenStyle::kSolid);
  DrawLevelMark(surface, lines, lines.phase_bottom);
  surface.TextOut(frame.left, lines.phase_bottom - 10, " -180°");

  DrawLine(surface, x0, tip, x0 - kArrowBarb, tip + kArrowBarb);
  DrawLine(surface, x0, tip, x0 + kArrowBarb, tip + kArrowBarb);
}

void DrawMagnitudeCurve(DrawingSurface& surface, const PlotFrame& frame, bool linear_scale,
                        const DensitySamples& density, const ColorScheme& scheme, int width) {
  // The samples reach MagnitudeToY unchanged, so density.normalised must already be in the unit
  // that linear_scale selects.
  DrawSampledCurve(surface, frame, scheme, width,
                   [&](int i) { return MagnitudeToY(frame, linear_scale, density.normalised[i]); });
}

void DrawPhaseCurve(DrawingSurface& surface, const PlotFrame& frame, const DensitySamples& density,
                    const ColorScheme& scheme, int width) {
  // The line is not broken where the phase wraps: a step from +180 to -180 degrees between
  // neighbouring samples shows as a steep stroke through the whole panel.
  DrawSampledCurve(surface, frame, scheme, width,
                   [&](int i) { return PhaseToY(frame, density.shown[i].phase); });
}

}  // namespace spektralyse
