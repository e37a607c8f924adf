#pragma once

// The Fourier coefficients C_n = U(n / T) / T of the periodic continuation:
// the store that feeds the line spectrum, and the texts of the table of
// C_0 ... C_15 that the window's grid shows.

#include <array>
#include <string>

#include "display_settings.h"
#include "indexed_series.h"
#include "spectral_density.h"
#include "support_points.h"

namespace spektralyse {

// The harmonics evaluated: every line that can fall on the widest axis
// (-1 Hz ... 5 Hz with T = 10 s).
inline constexpr int kFirstHarmonic = -10;
inline constexpr int kLastHarmonic = 50;

struct CoefficientSamples {
  // |U(n / T)| as SpectralDensity returns it (V*s or dB); normalised in
  // place by the line spectrum
  IndexedSeries<kFirstHarmonic, kLastHarmonic> magnitude;
  IndexedSeries<kFirstHarmonic, kLastHarmonic> phase;  // degrees
};

// The grid: a fixed column with n and four columns for C_0 ... C_15, below
// a fixed header row.
inline constexpr int kTableColumns = 5;
inline constexpr int kTableRows = 17;
inline constexpr int kTableFirstColumnWidth = 54;
inline constexpr int kTableColumnWidth = 190;
inline constexpr int kTableRowHeight = 20;

// The grid's texts, addressed like the grid: column, then row.
class CoefficientTable {
 public:
  std::string& Cell(int column, int row) { return cells_[row][column]; }
  const std::string& Cell(int column, int row) const { return cells_[row][column]; }

 private:
  std::array<std::array<std::string, kTableColumns>, kTableRows> cells_;
};

// Writes the header row and the row labels; the data cells stay empty.
void SetUpCoefficientTable(CoefficientTable& table);

// The frequency of harmonic n, n / T (Hz).
long double HarmonicFrequency(const DisplaySettings& settings, int n);

// U(n / T) as SpectralDensity returns it for the scale of the settings; the
// store, the table and the figure export all evaluate through here, so they
// agree.
SpectrumSample HarmonicSample(const SupportPoints& points, const DisplaySettings& settings, int n,
                              long double& spectrum_max);

// Evaluates U(n / T) for n = -10 ... 50 into the store.
void ComputeCoefficients(const SupportPoints& points, const DisplaySettings& settings,
                         long double& spectrum_max, CoefficientSamples& samples);

// Evaluates C_0 ... C_15 again (the same values) and writes the data cells
// of rows 1 ... 16: real and imaginary part with their sign, magnitude, all
// "%.6e" in volts, and the angle in degrees. The magnitude column shows the
// value in volts on either scale.
void FillCoefficientTable(const SupportPoints& points, const DisplaySettings& settings,
                          long double& spectrum_max, CoefficientSamples& samples,
                          CoefficientTable& table);

// The angle column's number: "%4.2f", "%5.2f" or "%6.2f" of |phase| by its
// size, the sign, and 4, 2 or no blanks in front.
std::string AngleText(long double phase);

}  // namespace spektralyse
