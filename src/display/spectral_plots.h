#pragma once

// The right half of the drawing: the spectral density |U(f)| and its phase
// (upper row) and, with a period chosen, the line spectrum |C_n| and the
// angles of C_n over thin copies of those curves (lower row), with the
// frame of each plot and the pixels of its axes.

#include "display_settings.h"
#include "drawing_surface.h"
#include "pixel_rounding.h"
#include "view.h"

namespace spektralyse {

struct PlotFrame {
  int margin = 5;
  int gap = 20;
  int left = 611;
  int top = 52;  // 410 for the line spectrum plot
  int width = 369;
  int height = 298;  // from top to the bottom of the phase panel
  int phase_height = 100;
  int magnitude_height = 178;
};

inline constexpr int kDensityPlotTop = 52;
inline constexpr int kLineSpectrumPlotTop = 410;

// The column of frequency f (Hz) on the axis f_min ... f_max.
int FrequencyToX(const PlotFrame& frame, const DisplaySettings& settings, long double f);
// The column of density sample i, -200 ... 1000.
int SampleToX(const PlotFrame& frame, int i);
// The row of a normalised magnitude: 0 ... 1 on the linear axis, -60 ... 0 dB
// on the logarithmic one.
int MagnitudeToY(const PlotFrame& frame, bool linear_scale, long double v);
// The row of a phase in degrees, -180 ... +180.
int PhaseToY(const PlotFrame& frame, long double p);

// The density plot and, with a period chosen, the line spectrum.
void DrawSpectra(DrawingSurface& surface, const View& view);

}  // namespace spektralyse
