#pragma once

// The whole drawing of one redraw, in the window's order: the cleared
// canvas, the time plots and the spectral plots, with a period chosen also
// the line spectrum and the coefficient table's texts. The window paints it
// into its image; the figure export paints the same into a vector file.

#include "coefficient_table.h"
#include "color_scheme.h"
#include "display_settings.h"
#include "drawing_surface.h"
#include "spectral_plots.h"
#include "support_points.h"

namespace spektralyse {

// period_index is the period choice, 0 ... 8, or kNoPeriod. Sets period_T
// and fundamental_frequency of the settings and prepares the segments of
// the points, as the plots do. ahead: density samples taken beforehand, used
// where they are those of this signal and these settings.
void DrawView(DrawingSurface& surface, SupportPoints& points, int period_index,
              const ColorScheme& scheme, DisplaySettings& settings, SpectraData& data,
              CoefficientTable& table, const SampledDensity* ahead = nullptr);

}  // namespace spektralyse
