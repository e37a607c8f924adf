#include "coefficient_table.h"

#include <cmath>

#include "number_text.h"
#include "spectral_density.h"
#include "spectral_panels.h"

namespace spektralyse {
namespace {

constexpr int kTableHarmonics = kTableRows - 1;  // C_0 ... C_15

std::string Blanks(int count) { return std::string(count, ' '); }

std::string SignOf(long double value) { return value >= 0.0L ? "+" : "-"; }

std::string E6(long double value) { return FormatScientific(value, 6); }

}  // namespace

long double HarmonicFrequency(const DisplaySettings& settings, int n) {
  return n * settings.fundamental_frequency;
}

SpectrumSample HarmonicSample(const SupportPoints& points, const DisplaySettings& settings, int n,
                              long double& spectrum_max) {
  return SpectralDensity(points, AngularFrequency(HarmonicFrequency(settings, n)),
                         settings.linear_scale, spectrum_max);
}

void SetUpCoefficientTable(CoefficientTable& table) {
  // The blanks place the texts inside the columns of the proportional font.
  table.Cell(0, 0) = "       N";
  for (int n = 0; n < kTableHarmonics; ++n) {
    table.Cell(0, n + 1) = Blanks(n < 10 ? 7 : 5) + std::to_string(n);
  }
  table.Cell(1, 0) = "                Realteil   { C_N }";
  table.Cell(2, 0) = "            Imaginärteil   { C_N }";
  table.Cell(3, 0) = "                  Betrag   { C_N }";
  table.Cell(4, 0) = "                Winkel   { C_N } / °";
}

void ComputeCoefficients(const SupportPoints& points, const DisplaySettings& settings,
                         long double& spectrum_max, CoefficientSamples& samples) {
  for (int n = kFirstHarmonic; n <= kLastHarmonic; ++n) {
    const SpectrumSample sample = HarmonicSample(points, settings, n, spectrum_max);
    samples.magnitude[n] = sample.magnitude;
    samples.phase[n] = sample.phase;
  }
}

void FillCoefficientTable(const SupportPoints& points, const DisplaySettings& settings,
                          long double& spectrum_max, CoefficientSamples& samples,
                          CoefficientTable& table) {
  const long double period = settings.period_T;
  for (int n = 0; n < kTableHarmonics; ++n) {
    const SpectrumSample sample = HarmonicSample(points, settings, n, spectrum_max);
    samples.magnitude[n] = sample.magnitude;
    samples.phase[n] = sample.phase;
    const int row = n + 1;
    table.Cell(1, row) = Blanks(17) + SignOf(sample.re) + E6(std::fabs(sample.re / period));
    table.Cell(2, row) = Blanks(20) + SignOf(sample.im) + E6(std::fabs(sample.im / period));
    table.Cell(3, row) = Blanks(20) + E6(sample.linear_magnitude / period);
    table.Cell(4, row) = Blanks(22) + AngleText(sample.phase);
  }
}

std::string AngleText(long double phase) {
  // A blank is about half as wide as a digit in the grid's font: the blanks
  // roughly right-align the three widths.
  const long double size = std::fabs(phase);
  const int width = size < 10.0L ? 4 : size < 100.0L ? 5 : 6;
  const int blanks = size < 10.0L ? 4 : size < 100.0L ? 2 : 0;
  return Blanks(blanks) + SignOf(phase) + FormatFixed(size, width, 2);
}

}  // namespace spektralyse
