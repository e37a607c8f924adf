#pragma once

// The pieces the density plot and the line spectrum plot share: the rows and
// columns of a frame, the grids and axes of the magnitude and phase panels,
// the two sampled curves, and the scaling of magnitudes.

#include "drawing_surface.h"
#include "spectral_plots.h"

namespace spektralyse {

// The logarithmic magnitude axis has a grid line every 20 dB.
inline constexpr long double kDecibelGridStep = 20.0L;

// Rows and columns derived from a frame and the frequency axis.
struct PanelLines {
  int right = 0;         // R: the column of f_max
  int axis_row = 0;      // YA: the frequency axis, bottom of the magnitude panel
  int phase_bottom = 0;  // YP0: -180 degrees
  int phase_zero = 0;    // YPM: 0 degrees
  int phase_top = 0;     // YP1: +180 degrees
  int zero_column = 0;   // XZ: the column of f = 0
};

PanelLines LinesOf(const PlotFrame& frame, const DisplaySettings& settings);

// The dotted level lines of the magnitude panel and the frequency axis with
// its arrow head.
void DrawMagnitudeGrid(DrawingSurface& surface, const PlotFrame& frame, const PanelLines& lines,
                       const DisplaySettings& settings, const ColorScheme& scheme);

// The dotted frequency grid of the magnitude panel, the magnitude axis with
// the mark of the value 1, the dotted line of that value and the arrow head.
void DrawMagnitudeAxis(DrawingSurface& surface, const PlotFrame& frame, const PanelLines& lines,
                       const DisplaySettings& settings, const ColorScheme& scheme);

// The phase panel: its frequency grid, the axis, the three levels with their
// marks and texts, and the arrow head.
void DrawPhasePanel(DrawingSurface& surface, const PlotFrame& frame, const PanelLines& lines,
                    const DisplaySettings& settings, const ColorScheme& scheme);

// The sampled density's normalised magnitude or its phase as a curve in
// curve_color with the given width.
void DrawMagnitudeCurve(DrawingSurface& surface, const PlotFrame& frame, bool linear_scale,
                        const DensitySamples& density, const ColorScheme& scheme, int width);
void DrawPhaseCurve(DrawingSurface& surface, const PlotFrame& frame, const DensitySamples& density,
                    const ColorScheme& scheme, int width);

}  // namespace spektralyse
