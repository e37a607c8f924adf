// The CSV export lists exactly the values of the signal core.

#include "spectrum_csv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "coefficient_table.h"
#include "number_text.h"
#include "presets.h"
#include "spectral_density.h"
#include "spectral_panels.h"

namespace spektralyse {
namespace {

struct Row {
  std::string section;
  int index = 0;
  long double values[5] = {};  // f, re, im, magnitude, phase
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

Row ParseRow(const std::string& line) {
  std::istringstream stream(line);
  stream.imbue(std::locale::classic());
  Row row;
  std::getline(stream, row.section, ',');
  char comma = 0;
  stream >> row.index;
  for (long double& value : row.values) stream >> comma >> value;
  EXPECT_TRUE(stream && stream.peek() == EOF) << line;
  return row;
}

SupportPoints Preset(int index) {
  SupportPoints points;
  LoadPreset(points, index);
  PrepareSegments(points);
  return points;
}

DisplaySettings Settings(long double f_max, bool linear_scale, long double period) {
  DisplaySettings settings;
  settings.f_max = f_max;
  settings.f_min = -0.2L * f_max;
  settings.linear_scale = linear_scale;
  settings.period_T = period;
  settings.fundamental_frequency = 1.0L / period;
  return settings;
}

struct CsvCase {
  const char* name;
  int preset;
  long double f_max;
  bool linear_scale;
  long double period;  // 0: none chosen
};

void PrintTo(const CsvCase& c, std::ostream* os) { *os << c.name; }

class SpectrumCsvTest : public ::testing::TestWithParam<CsvCase> {};

TEST_P(SpectrumCsvTest, RowsHoldTheCoreValuesToTheLastBit) {
  const CsvCase& c = GetParam();
  const SupportPoints points = Preset(c.preset);
  const bool period_chosen = c.period > 0.0L;
  const DisplaySettings settings =
      Settings(c.f_max, c.linear_scale, period_chosen ? c.period : 1.0L);
  const std::vector<std::string> lines = Lines(SpectrumCsv(points, settings, period_chosen));

  ASSERT_EQ(lines.size(), period_chosen ? 1u + 1201u + 61u : 1u + 1201u);
  EXPECT_EQ(lines[0], "section,index,f_hz,re,im,magnitude,phase_deg");
  long double spectrum_max = kSpectrumMaxReset;
  for (int i = -200; i <= 1000; ++i) {
    SCOPED_TRACE(i);
    const Row row = ParseRow(lines[static_cast<std::size_t>(1 + i + 200)]);
    const long double f = i * c.f_max * 0.001L;
    const SpectrumSample u =
        SpectralDensity(points, AngularFrequency(f), c.linear_scale, spectrum_max);
    EXPECT_EQ(row.section, "density");
    EXPECT_EQ(row.index, i);
    EXPECT_EQ(row.values[0], f);
    EXPECT_EQ(row.values[1], u.re);
    EXPECT_EQ(row.values[2], u.im);
    EXPECT_EQ(row.values[3], u.magnitude);
    EXPECT_EQ(row.values[4], u.phase);
  }
  if (!period_chosen) return;
  for (int n = -10; n <= 50; ++n) {
    SCOPED_TRACE(n);
    const Row row = ParseRow(lines[static_cast<std::size_t>(1 + 1201 + n + 10)]);
    const long double f = n * (1.0L / c.period);
    const SpectrumSample u =
        SpectralDensity(points, AngularFrequency(f), c.linear_scale, spectrum_max);
    EXPECT_EQ(row.section, "coefficient");
    EXPECT_EQ(row.index, n);
    EXPECT_EQ(row.values[0], f);
    EXPECT_EQ(row.values[1], u.re / c.period);
    EXPECT_EQ(row.values[2], u.im / c.period);
    EXPECT_EQ(row.values[3], u.linear_magnitude / c.period);
    EXPECT_EQ(row.values[4], u.phase);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Views, SpectrumCsvTest,
    ::testing::Values(CsvCase{"FirstPresetNoPeriod", 0, 5.0L, true, 0.0L},
                      CsvCase{"CosinePulsePeriod4", 10, 5.0L, true, 4.0L},
                      CsvCase{"CosinePulseDecibel", 10, 1.0L, false, 4.0L},
                      CsvCase{"LastPresetPeriod2_5", 15, 0.25L, true, 2.5L},
                      CsvCase{"TrianglePeriod10Decibel", 3, 2.0L, false, 10.0L}),
    [](const ::testing::TestParamInfo<CsvCase>& info) { return info.param.name; });

// The coefficients agree with the ones the window's table shows in "%.6e".
TEST(SpectrumCsv, CoefficientsAgreeWithTheTable) {
  const SupportPoints points = Preset(10);
  const DisplaySettings settings = Settings(5.0L, true, 4.0L);
  const std::vector<std::string> lines = Lines(SpectrumCsv(points, settings, true));
  long double spectrum_max = kSpectrumMaxReset;
  CoefficientSamples samples;
  CoefficientTable table;
  FillCoefficientTable(points, settings, spectrum_max, samples, table);
  for (int n = 0; n <= 15; ++n) {
    const Row row = ParseRow(lines[static_cast<std::size_t>(1 + 1201 + n + 10)]);
    EXPECT_EQ(table.Cell(3, n + 1), std::string(20, ' ') + FormatScientific(row.values[3], 6)) << n;
  }
}

TEST(SpectrumCsv, PointWhateverTheLocale) {
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
    GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
  }
  const std::string csv = SpectrumCsv(Preset(10), Settings(5.0L, true, 4.0L), true);
  std::setlocale(LC_ALL, "C");
  const std::vector<std::string> lines = Lines(csv);
  for (const std::string& line : lines) {
    ASSERT_EQ(std::count(line.begin(), line.end(), ','), 6) << line;
  }
  // Row i = 1000: f = f_max, written with 21 significant digits.
  EXPECT_EQ(lines[1201].substr(0, 40), "density,1000,5.00000000000000000000E+000");
}

}  // namespace
}  // namespace spektralyse
