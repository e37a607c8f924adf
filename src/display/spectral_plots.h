#pragma once

// The right half of the drawing: the spectral density |U(f)| and its phase
// (upper row) and, with a period chosen, the line spectrum |C_n| and the
// angles of C_n over thin copies of those curves (lower row).
//
// One redraw: PrepareSegments and ResetSpectrumMax; U(f) sampled at 1201
// frequencies from -0.2 f_max to f_max and normalised to the largest
// magnitude; the density plot; then, while a period is chosen, the line
// spectrum, which evaluates the coefficients (they may still raise the
// maximum), refills the table's texts and draws the lines.

#include "coefficient_table.h"
#include "color_scheme.h"
#include "display_settings.h"
#include "indexed_series.h"
#include "pixel_rounding.h"
#include "support_points.h"

namespace spektralyse {

inline constexpr int kFirstDensitySample = -200;
inline constexpr int kLastDensitySample = 1000;

struct DensitySamples {
  // at f_i = i * f_max / 1000; after normalisation 0 ... 1 or -60 ... 0 dB
  IndexedSeries<kFirstDensitySample, kLastDensitySample> magnitude;
  IndexedSeries<kFirstDensitySample, kLastDensitySample> phase;  // degrees
};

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

// What one spectral redraw computes and keeps until the next.
struct SpectraData {
  DensitySamples density;
  CoefficientSamples coefficients;
  long double spectrum_max = 0.0L;  // V*s or dB, as the scale was
};

// The density samples of one signal on one frequency axis and scale, taken
// ahead of the redraw that draws them: at start-up on a second thread, while
// the window is still being built.
struct SampledDensity {
  SupportPoints points;      // the signal sampled
  DisplaySettings settings;  // its frequency axis and scale
  SpectraData data;          // the normalised samples and their maximum
};

// Samples the density of points as a redraw with these settings would.
SampledDensity SampleDensityAhead(SupportPoints points, const DisplaySettings& settings);

// Prepares the segments, resets the maximum, samples and draws the density
// plot and, while period_chosen, the line spectrum, refilling the table.
// Where ahead holds the samples of the same signal, frequency axis and
// scale, they are taken instead of sampling again. period_T and
// fundamental_frequency must be those DrawTimePlots set for this redraw.
void DrawSpectra(DrawingSurface& surface, SupportPoints& points, const DisplaySettings& settings,
                 const ColorScheme& scheme, bool period_chosen, SpectraData& data,
                 CoefficientTable& table, const SampledDensity* ahead = nullptr);

}  // namespace spektralyse
