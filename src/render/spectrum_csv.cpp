#include "spectrum_csv.h"

#include <string_view>

#include "coefficient_table.h"
#include "density_plot.h"
#include "number_text.h"
#include "spectral_density.h"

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
    csv += FormatScientific(value, kSignificantDigits);
  }
  csv += '\n';
}

}  // namespace

std::string SpectrumCsv(SupportPoints points, const DisplaySettings& settings, bool period_chosen) {
  PrepareSegments(points);
  // The running maximum only matters to the plots' normalisation.
  long double spectrum_max = 0.0L;
  ResetSpectrumMax(spectrum_max);

  std::string csv = kSpectrumCsvHeader;
  csv += '\n';
  for (int i = kFirstDensitySample; i <= kLastDensitySample; ++i) {
    const SpectrumSample u = DensitySample(points, settings, i, spectrum_max);
    AppendRow(csv, "density", i, DensitySampleFrequency(settings, i), u.re, u.im, u.magnitude,
              u.phase);
  }
  if (!period_chosen) return csv;
  const long double period = settings.period_T;
  for (int n = kFirstHarmonic; n <= kLastHarmonic; ++n) {
    const SpectrumSample u = HarmonicSample(points, settings, n, spectrum_max);
    AppendRow(csv, "coefficient", n, HarmonicFrequency(settings, n), u.re / period, u.im / period,
              u.linear_magnitude / period, u.phase);
  }
  return csv;
}

}  // namespace spektralyse
