// The CSV export lists exactly the values of the signal core, with the
// display rules of the plots, each quantity in its own column.

#include "spectrum_csv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <locale>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "number_text.h"
#include "presets.h"
#include "spectral_density.h"
#include "view.h"

namespace spektralyse {
namespace {

constexpr const char* kHeader =
    "section,index,f_hz,re_vs,im_vs,magnitude_vs,magnitude_db,re_v,im_v,magnitude_v,phase_deg";

// The numeric cells of a row in the header's order; empty ones hold nothing.
enum Column { kF, kReVs, kImVs, kMagnitudeVs, kMagnitudeDb, kReV, kImV, kMagnitudeV, kPhase };
constexpr int kColumns = 9;

struct Row {
  std::string section;
  int index = 0;
  std::optional<long double> values[kColumns];
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

Row ParseRow(const std::string& line) {
  std::istringstream stream(line);
  Row row;
  std::getline(stream, row.section, ',');
  std::string cell;
  std::getline(stream, cell, ',');
  row.index = std::stoi(cell);
  for (std::optional<long double>& value : row.values) {
    EXPECT_TRUE(std::getline(stream, cell, ',')) << line;
    if (cell.empty()) continue;
    std::istringstream number(cell);
    number.imbue(std::locale::classic());
    long double read = 0.0L;
    number >> read;
    EXPECT_TRUE(number && number.peek() == EOF) << cell;
    value = read;
  }
  EXPECT_EQ(stream.peek(), EOF) << line;
  return row;
}

// The cells a row fills, by their columns.
std::vector<int> Filled(const Row& row) {
  std::vector<int> filled;
  for (int c = 0; c < kColumns; ++c) {
    if (row.values[c]) filled.push_back(c);
  }
  return filled;
}

// The view of a preset drawn with f_max, scale and period choice.
View PresetView(int preset, long double f_max, bool linear_scale, int period) {
  SessionState state;
  state.points = PresetPoints(preset);
  state.f_max = f_max;
  state.f_min = -0.2L * f_max;
  state.linear_scale = linear_scale;
  state.period = period;
  state.plots_shown = true;
  return ComputeView(state);
}

struct CsvCase {
  const char* name;
  int preset;
  long double f_max;
  bool linear_scale;
  int period;  // choice 0 ... 8, or kNoPeriod
};

void PrintTo(const CsvCase& c, std::ostream* os) { *os << c.name; }

class SpectrumCsvTest : public ::testing::TestWithParam<CsvCase> {};

TEST_P(SpectrumCsvTest, RowsHoldTheCoreValuesToTheLastBit) {
  const CsvCase& c = GetParam();
  const PreparedSignal signal = PrepareSignal(PresetPoints(c.preset));
  const bool period_chosen = c.period != kNoPeriod;
  const long double period = period_chosen ? PeriodOf(c.period) : 1.0L;
  const std::vector<std::string> lines =
      Lines(SpectrumCsv(PresetView(c.preset, c.f_max, c.linear_scale, c.period)));

  ASSERT_EQ(lines.size(), period_chosen ? 1u + 1201u + 61u : 1u + 1201u);
  EXPECT_EQ(lines[0], kHeader);
  // The largest magnitude of the density's samples, in dB: the rows' 0 dB.
  long double largest_db = -1e10L;
  for (int i = -200; i <= 1000; ++i) {
    const long double f = i * c.f_max * 0.001L;
    largest_db = std::max(
        largest_db, ShowSpectrum(SpectralDensity(signal, AngularFrequency(f)), false).magnitude);
  }
  const std::vector<int> density_cells =
      c.linear_scale ? std::vector<int>{kF, kReVs, kImVs, kMagnitudeVs, kPhase}
                     : std::vector<int>{kF, kReVs, kImVs, kMagnitudeVs, kMagnitudeDb, kPhase};
  long double top_db = -1e10L;
  for (int i = -200; i <= 1000; ++i) {
    SCOPED_TRACE(i);
    const Row row = ParseRow(lines[static_cast<std::size_t>(1 + i + 200)]);
    const long double f = i * c.f_max * 0.001L;
    const ShownSample u =
        ShowSpectrum(SpectralDensity(signal, AngularFrequency(f)), c.linear_scale);
    EXPECT_EQ(row.section, "density");
    EXPECT_EQ(row.index, i);
    ASSERT_EQ(Filled(row), density_cells);
    EXPECT_EQ(row.values[kF], f);
    EXPECT_EQ(row.values[kReVs], u.re);
    EXPECT_EQ(row.values[kImVs], u.im);
    EXPECT_EQ(row.values[kMagnitudeVs], u.linear_magnitude);
    if (!c.linear_scale) {
      EXPECT_EQ(row.values[kMagnitudeDb], u.magnitude - largest_db);
      top_db = std::max(top_db, *row.values[kMagnitudeDb]);
    }
    EXPECT_EQ(row.values[kPhase], u.phase);
  }
  // The largest sample is 0 dB exactly, also where it is 1 V*s (0 dB itself).
  if (!c.linear_scale) {
    EXPECT_EQ(top_db, 0.0L);
  }
  if (!period_chosen) return;
  for (int n = -10; n <= 50; ++n) {
    SCOPED_TRACE(n);
    const Row row = ParseRow(lines[static_cast<std::size_t>(1 + 1201 + n + 10)]);
    const long double f = n * (1.0L / period);
    const ShownSample u =
        ShowSpectrum(SpectralDensity(signal, AngularFrequency(f)), c.linear_scale);
    EXPECT_EQ(row.section, "coefficient");
    EXPECT_EQ(row.index, n);
    ASSERT_EQ(Filled(row), (std::vector<int>{kF, kReV, kImV, kMagnitudeV, kPhase}));
    EXPECT_EQ(row.values[kF], f);
    EXPECT_EQ(row.values[kReV], u.re / period);
    EXPECT_EQ(row.values[kImV], u.im / period);
    EXPECT_EQ(row.values[kMagnitudeV], u.linear_magnitude / period);
    EXPECT_EQ(row.values[kPhase], u.phase);
  }
}

INSTANTIATE_TEST_SUITE_P(Views, SpectrumCsvTest,
                         ::testing::Values(CsvCase{"FirstPresetNoPeriod", 0, 5.0L, true, kNoPeriod},
                                           CsvCase{"CosinePulsePeriod4", 10, 5.0L, true, 4},
                                           CsvCase{"CosinePulseDecibel", 10, 1.0L, false, 4},
                                           CsvCase{"FirstPresetDecibel", 0, 5.0L, false, 2},
                                           CsvCase{"LastPresetPeriod2_5", 15, 0.25L, true, 1},
                                           CsvCase{"TrianglePeriod10Decibel", 3, 2.0L, false, 8}),
                         [](const ::testing::TestParamInfo<CsvCase>& info) {
                           return info.param.name;
                         });

// The coefficients agree with the ones the window's table shows in "%.6e".
TEST(SpectrumCsv, CoefficientsAgreeWithTheTable) {
  SessionState state;
  state.points = PresetPoints(10);
  state.period = 4;
  state.table_source = TableSource{state.points, state.period};
  const View view = ComputeView(state);
  const std::vector<std::string> lines = Lines(SpectrumCsv(view));
  for (int n = 0; n <= 15; ++n) {
    const Row row = ParseRow(lines[static_cast<std::size_t>(1 + 1201 + n + 10)]);
    EXPECT_EQ(view.table[n][2],
              std::string(20, ' ') + FormatScientific(*row.values[kMagnitudeV], 6))
        << n;
  }
}

// Of a measurement, the frequency and magnitudes in its file's units follow
// in three columns of their own: 1 s of the program is 2 us of the file,
// 1 V of it 5 V.
TEST(SpectrumCsv, AMeasurementInItsFilesUnits) {
  SessionState state;
  state.points = PresetPoints(1);
  state.period = 4;
  state.measured.time_scale_s = 2e-6L;
  state.measured.voltage_scale_v = 5.0L;
  const std::vector<std::string> lines = Lines(SpectrumCsv(ComputeView(state)));
  EXPECT_EQ(lines[0], std::string(kHeader) + ",file_f_hz,file_magnitude_vs,file_magnitude_v");
  const auto cells = [](const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, ',');) fields.push_back(field);
    if (line.ends_with(',')) fields.emplace_back();
    return fields;
  };
  const auto read = [](const std::string& text) { return std::stold(text); };
  for (const std::size_t k : {std::size_t{250}, std::size_t{700}, std::size_t{1 + 1201 + 12}}) {
    const std::vector<std::string> row = cells(lines[k]);
    ASSERT_GE(row.size(), 14u) << lines[k];
    EXPECT_NEAR(static_cast<double>(read(row[11]) / (read(row[2]) / 2e-6L)), 1.0, 1e-15);
    const bool density = row[0] == "density";
    const std::string& magnitude = density ? row[12] : row[13];
    EXPECT_TRUE((density ? row[13] : row[12]).empty()) << lines[k];
    EXPECT_NEAR(static_cast<double>(read(magnitude) /
                                    (read(density ? row[5] : row[9]) * (density ? 1e-5L : 5.0L))),
                1.0, 1e-15)
        << lines[k];
  }
}

TEST(SpectrumCsv, PointWhateverTheLocale) {
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
    GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
  }
  const std::string csv = SpectrumCsv(PresetView(10, 5.0L, true, 4));
  std::setlocale(LC_ALL, "C");
  const std::vector<std::string> lines = Lines(csv);
  for (const std::string& line : lines) {
    ASSERT_EQ(std::count(line.begin(), line.end(), ','), 10) << line;
  }
  // Row i = 1000: f = f_max, written with 21 significant digits.
  EXPECT_EQ(lines[1201].substr(0, 40), "density,1000,5.00000000000000000000E+000");
}

}  // namespace
}  // namespace spektralyse
