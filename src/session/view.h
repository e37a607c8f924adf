#pragma once

// What one drawing shows, computed from the session's state in one pure
// step: the prepared signal, the axes, U(f) at the 1201 frequencies of the
// density plot and, with a period, at the 61 line frequencies, the largest
// magnitudes the plots normalise to, and the texts of the coefficient
// table. The drawing reads this and nothing else; the numbers written for
// a spreadsheet come from the same values.

#include <array>
#include <optional>
#include <string>

#include "color_scheme.h"
#include "display_settings.h"
#include "indexed_series.h"
#include "session_state.h"
#include "shown_spectrum.h"
#include "support_points.h"

namespace spektralyse {

// Density sample i lies at f_i = i * f_max / 1000.
inline constexpr int kFirstDensitySample = -200;
inline constexpr int kLastDensitySample = 1000;
// Every line that can fall on the widest axis (-1 Hz ... 5 Hz with T = 10 s).
inline constexpr int kFirstHarmonic = -10;
inline constexpr int kLastHarmonic = 50;
// The table shows C_0 ... C_15.
inline constexpr int kTableHarmonics = 16;
inline constexpr int kTableDataColumns = 4;

template <int First, int Last>
struct SampledSpectrum {
  IndexedSeries<First, Last, ShownSample> shown;  // as shown: V*s or dB, not normalised
  IndexedSeries<First, Last> normalised;          // magnitude on the plotted axis
};

using DensitySamples = SampledSpectrum<kFirstDensitySample, kLastDensitySample>;
using HarmonicSamples = SampledSpectrum<kFirstHarmonic, kLastHarmonic>;

// Real part, imaginary part, magnitude and angle of C_n, row by row.
using TableTexts = std::array<std::array<std::string, kTableDataColumns>, kTableHarmonics>;

struct View {
  bool plots_shown = true;
  int period = kNoPeriod;
  ColorScheme scheme;
  DisplaySettings settings;
  PreparedSignal signal;
  DensitySamples density;
  // The largest sampled magnitude (V*s or dB): the density plot's 1.
  long double density_max = 0.0L;
  // With a period: U(n / T) for n = -10 ... 50, and the largest magnitude
  // once they are included (a line between two samples can top them all).
  HarmonicSamples harmonics;
  long double line_max = 0.0L;
  // The table's data cells; empty until a drawing with a period filled them.
  TableTexts table;
  // The real units of a measurement, which the plots name beside their axes.
  MeasuredScale measured;
};

// How U(f) is sampled: each frequency on its own (sine and cosine for
// every point), or the even grid, whose exponentials are carried from one
// frequency to the next by a rotation, or the grid's density samples
// integrated in double. The grid agrees to within a few 1e-17 V*s in a
// fraction of the time; double to within about 1e-16 V*s. The browser's
// build, whose long double is binary128 in software, takes double for the
// density's 1201 samples and the 61 lines, so that a drag redraws live, and
// the extended grid for the table, whose numbers are read digit by digit.
// The desktop keeps the frequency-by-frequency arithmetic its pictures
// were made with.
enum class SpectrumSampling { kEachFrequency, kOnGrid, kDensityInDouble };
#if defined(__EMSCRIPTEN__)
inline constexpr SpectrumSampling kBuildSampling = SpectrumSampling::kDensityInDouble;
#else
inline constexpr SpectrumSampling kBuildSampling = SpectrumSampling::kEachFrequency;
#endif

View ComputeView(const SessionState& state, SpectrumSampling sampling = kBuildSampling);

// The frequency of density sample i (Hz).
long double DensitySampleFrequency(const DisplaySettings& settings, int i);
// The frequency of harmonic n, n / T (Hz).
long double HarmonicFrequency(const DisplaySettings& settings, int n);

}  // namespace spektralyse
