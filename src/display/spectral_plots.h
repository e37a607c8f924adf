#pragma once

// The right half of the drawing: the spectral density |U(f)| and its phase
// (upper row) and, with a period chosen, the line spectrum |C_n| and the
// angles of C_n over thin copies of those curves (lower row).

#include "coefficient_table.h"
#include "color_scheme.h"
#include "display_settings.h"
#include "indexed_series.h"
#include "support_points.h"

namespace spektralyse {

struct DensitySamples {
  IndexedSeries<-200, 1000> magnitude;  // after normalisation: 0 ... 1 or -60 ... 0 dB
  IndexedSeries<-200, 1000> phase;      // degrees
};

struct PlotFrame {
  int margin = 5;
  int gap = 20;
  int left = 611;
  int top = 52;  // 410 for the line spectrum plot
  int width = 369;
  int height = 298;
  int phase_height = 100;
  int magnitude_height = 178;
};

inline constexpr int kDensityPlotTop = 52;
inline constexpr int kLineSpectrumPlotTop = 410;

// Rounding to the nearest integer with halves to the even one, after the
// quotient has been formed in extended precision.
int Nearest(long double value);

int FrequencyToX(const PlotFrame& frame, const DisplaySettings& settings, long double f);
int SampleToX(const PlotFrame& frame, int i);
int MagnitudeToY(const PlotFrame& frame, bool linear_scale, long double v);
int PhaseToY(const PlotFrame& frame, long double p);

// What one spectral redraw computes and keeps until the next.
struct SpectraData {
  DensitySamples density;
  CoefficientSamples coefficients;
  long double spectrum_max = 0.0L;
};

// Prepares the segments, resets the maximum, samples and draws the density
// plot and, while period_chosen, the line spectrum, refilling the table.
void DrawSpectra(DrawingSurface& surface, SupportPoints& points, const DisplaySettings& settings,
                 const ColorScheme& scheme, bool period_chosen, SpectraData& data,
                 CoefficientTable& table);

}  // namespace spektralyse
