#include "spectrum_csv.h"

#include <string_view>

#include "number_text.h"

namespace spektralyse {
namespace {

// 21 significant digits carry the 64-bit mantissa of an extended value.
constexpr int kSignificantDigits = 21;

void AppendRow(std::string& csv, std::string_view section, int index, long double f, long double re,
               long double im, long double magnitude, long double phase) {
  csv += section;
  csv += ',';
  csv += std::to_string(index);
  for (long double value : {f, re, im, magnitude, phase}) {
    csv += ',';
    AppendScientific(csv, value, kSignificantDigits);
  }
  csv += '\n';
}

}  // namespace

std::string SpectrumCsv(const View& view) {
  const DisplaySettings& settings = view.settings;
  std::string csv = kSpectrumCsvHeader;
  // About 150 characters a row.
  csv.reserve(160 * (1 + 1201 + 61));
  csv += '\n';
  for (int i = kFirstDensitySample; i <= kLastDensitySample; ++i) {
    const ShownSample& u = view.density.shown[i];
    AppendRow(csv, "density", i, DensitySampleFrequency(settings, i), u.re, u.im, u.magnitude,
              u.phase);
  }
  if (view.period == kNoPeriod) return csv;
  const long double period = settings.period_T;
  for (int n = kFirstHarmonic; n <= kLastHarmonic; ++n) {
    const ShownSample& u = view.harmonics.shown[n];
    AppendRow(csv, "coefficient", n, HarmonicFrequency(settings, n), u.re / period, u.im / period,
              u.linear_magnitude / period, u.phase);
  }
  return csv;
}

}  // namespace spektralyse
