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
void AppendCells(std::string& csv, std::initializer_list<Cell> cells) {
  for (const Cell& cell : cells) {
    csv += ',';
    if (cell) AppendScientific(csv, *cell, kSignificantDigits);
  }
}

// A measurement's frequency and magnitudes in its file's units.
void AppendFileCells(std::string& csv, const MeasuredScale& scale, long double frequency,
                     Cell density, Cell coefficient) {
  if (scale.Plain()) return;
  const long double area = scale.voltage_scale_v * scale.time_scale_s;
  AppendCells(csv, {frequency / scale.time_scale_s, density ? Cell(*density * area) : std::nullopt,
                    coefficient ? Cell(*coefficient * scale.voltage_scale_v) : std::nullopt});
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
  const MeasuredScale& scale = view.measured;
  std::string csv = kSpectrumCsvHeader;
  if (!scale.Plain()) {
    csv += scale.unit == "A" ? ",file_f_hz,file_magnitude_as,file_magnitude_a"
                             : ",file_f_hz,file_magnitude_vs,file_magnitude_v";
  }
  // About 160 characters a row.
  csv.reserve(170 * (1 + 1201 + 61));
  csv += '\n';
  for (int i = kFirstDensitySample; i <= kLastDensitySample; ++i) {
    const ShownSample& u = view.density.shown[i];
    const Cell below_largest = decibel ? Cell(u.magnitude - largest) : std::nullopt;
    const long double f = DensitySampleFrequency(settings, i);
    csv += "density," + std::to_string(i);
    AppendCells(csv, {f, u.re, u.im, u.linear_magnitude, below_largest, std::nullopt, std::nullopt,
                      std::nullopt, u.phase});
    AppendFileCells(csv, scale, f, u.linear_magnitude, std::nullopt);
    csv += '\n';
  }
  if (view.period == kNoPeriod) return csv;
  const long double period = settings.period_T;
  for (int n = kFirstHarmonic; n <= kLastHarmonic; ++n) {
    const ShownSample& u = view.harmonics.shown[n];
    const long double f = HarmonicFrequency(settings, n);
    csv += "coefficient," + std::to_string(n);
    AppendCells(csv, {f, std::nullopt, std::nullopt, std::nullopt, std::nullopt, u.re / period,
                      u.im / period, u.linear_magnitude / period, u.phase});
    AppendFileCells(csv, scale, f, std::nullopt, u.linear_magnitude / period);
    csv += '\n';
  }
  return csv;
}

}  // namespace spektralyse
