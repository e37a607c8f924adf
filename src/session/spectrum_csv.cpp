#include "spectrum_csv.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "number_text.h"

namespace spektralyse {
namespace {

// 21 significant digits carry the 64-bit mantissa of an extended value.
constexpr int kSignificantDigits = 21;

using Cell = std::optional<long double>;

// One row: the section, the index and the numeric cells, an empty cell for
// a quantity the row does not have.
void AppendRow(std::string& csv, std::string_view section, int index,
               std::initializer_list<Cell> cells) {
  csv += section;
  csv += ',';
  csv += std::to_string(index);
  for (const Cell& cell : cells) {
    csv += ',';
    if (cell) AppendScientific(csv, *cell, kSignificantDigits);
  }
  csv += '\n';
}

// The largest magnitude of the density's samples as they are kept (dB on
// the logarithmic scale).
long double LargestDensity(const View& view) {
  long double largest = kNoMagnitudeYet;
  for (int i = kFirstDensitySample; i <= kLastDensitySample; ++i) {
    largest = std::max(largest, view.density.shown[i].magnitude);
  }
  return largest;
}

}  // namespace

std::string SpectrumCsv(const View& view) {
  const DisplaySettings& settings = view.settings;
  const bool decibel = !settings.linear_scale;
  // The largest sample itself is 0 dB (the plot stands in 1e-10 for exactly 0 dB).
  const long double largest = LargestDensity(view);
  std::string csv = kSpectrumCsvHeader;
  // About 160 characters a row.
  csv.reserve(170 * (1 + 1201 + 61));
  csv += '\n';
  for (int i = kFirstDensitySample; i <= kLastDensitySample; ++i) {
    const ShownSample& u = view.density.shown[i];
    const Cell below_largest = decibel ? Cell(u.magnitude - largest) : std::nullopt;
    AppendRow(csv, "density", i,
              {DensitySampleFrequency(settings, i), u.re, u.im, u.linear_magnitude, below_largest,
               std::nullopt, std::nullopt, std::nullopt, u.phase});
  }
  if (view.period == kNoPeriod) return csv;
  const long double period = settings.period_T;
  for (int n = kFirstHarmonic; n <= kLastHarmonic; ++n) {
    const ShownSample& u = view.harmonics.shown[n];
    AppendRow(csv, "coefficient", n,
              {HarmonicFrequency(settings, n), std::nullopt, std::nullopt, std::nullopt,
               std::nullopt, u.re / period, u.im / period, u.linear_magnitude / period, u.phase});
  }
  return csv;
}

}  // namespace spektralyse
