// The workshop's numbers as CSV: the readouts by name with their units and
// 21 digits that read back to the very values, and the partial sum with Up
// at 4001 times of one period, the midpoint where a time falls on a jump.

#include "workshop_csv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "fourier_series.h"
#include "periodic_pulse.h"
#include "presets.h"

namespace spektralyse {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream stream(line);
  for (std::string field; std::getline(stream, field, ',');) fields.push_back(field);
  return fields;
}

long double Read(const std::string& field) { return std::stold(field); }

TEST(WorkshopCsvTest, ReadoutsByNameWithUnitsAndAllDigits) {
  WorkshopReadouts readouts;
  readouts.energy = 1.0L / 3.0L;
  readouts.duration = 1.999L;
  readouts.bandwidth_90 = 0.8485314159265358979L;
  readouts.bandwidth_99 = 10.28L;
  std::vector<std::string> lines = Lines(ReadoutsCsv(readouts));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "name,value,unit");
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"energy", "V^2*s"}, {"duration", "s"}, {"bandwidth_90", "Hz"}, {"bandwidth_99", "Hz"}};
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const std::vector<std::string> fields = Fields(lines[k + 1]);
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0], expected[k].first);
    EXPECT_EQ(fields[2], expected[k].second);
  }
  EXPECT_EQ(Read(Fields(lines[1])[1]), readouts.energy);
  EXPECT_EQ(Read(Fields(lines[3])[1]), readouts.bandwidth_90);

  readouts.periodic = true;
  readouts.power = 0.25L;
  readouts.partial_power_fraction = 0.98765432109876543210L;
  readouts.overshoot_percent = 8.9489872236083L;
  readouts.overshoot_above_percent = 1.25L;
  readouts.overshoot_below_percent = readouts.overshoot_percent;
  lines = Lines(ReadoutsCsv(readouts));
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(Fields(lines[5])[0], "power");
  EXPECT_EQ(Fields(lines[5])[2], "V^2");
  EXPECT_EQ(Fields(lines[6])[0], "partial_power_fraction");
  EXPECT_EQ(Fields(lines[6])[2], "1");
  EXPECT_EQ(Read(Fields(lines[6])[1]), readouts.partial_power_fraction);
  const char* overshoot_rows[] = {"overshoot_percent", "overshoot_above_percent",
                                  "overshoot_below_percent"};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(Fields(lines[7 + k])[0], overshoot_rows[k]);
    EXPECT_EQ(Fields(lines[7 + k])[2], "%");
  }
  EXPECT_EQ(Read(Fields(lines[8])[1]), readouts.overshoot_above_percent);
  EXPECT_EQ(Read(Fields(lines[9])[1]), readouts.overshoot_below_percent);
}

// A measurement's readouts in its file's units, after the program's.
TEST(WorkshopCsvTest, ReadoutsOfAMeasurementInItsUnits) {
  WorkshopReadouts readouts;
  readouts.energy = 0.5L;
  readouts.duration = 1.0L;
  readouts.bandwidth_90 = 2.0L;
  readouts.bandwidth_99 = 4.0L;
  readouts.periodic = true;
  readouts.period = 4.0L;
  readouts.power = 0.125L;
  readouts.measured.time_scale_s = 1e-6L;  // 1 s: 1 us
  readouts.measured.voltage_scale_v = 2.0L;
  readouts.measured.unit = "A";
  const std::vector<std::string> lines = Lines(ReadoutsCsv(readouts));
  ASSERT_EQ(lines.size(), 16u);
  const std::vector<std::tuple<std::string, long double, std::string>> expected = {
      {"file_energy", 2e-6L, "A^2*s"},   {"file_duration", 1e-6L, "s"},
      {"file_bandwidth_90", 2e6L, "Hz"}, {"file_bandwidth_99", 4e6L, "Hz"},
      {"file_period", 4e-6L, "s"},       {"file_power", 0.5L, "A^2"}};
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const std::vector<std::string> fields = Fields(lines[k + 10]);
    const auto& [name, value, unit] = expected[k];
    EXPECT_EQ(fields[0], name);
    EXPECT_NEAR(static_cast<double>(Read(fields[1]) / value), 1.0, 1e-15) << name;
    EXPECT_EQ(fields[2], unit);
  }
}

TEST(WorkshopCsvTest, PartialSumOverOnePeriod) {
  // The rectangle from -0.5 s to 0.5 s repeated every 4 s: t = -0.5 s is
  // row 1500 and t = 0.5 s row 2500, both on a jump.
  const PreparedSignal signal = PrepareSignal(PresetPoints(1));
  const FourierSeries series = ComputeFourierSeries(signal, 4.0L, 30);
  const std::vector<std::string> lines = Lines(PartialSumCsv(signal, series));
  ASSERT_EQ(lines.size(), 4002u);
  EXPECT_EQ(lines[0], "t_s,up_v,partial_v");
  for (const int k : {0, 1, 1499, 1500, 2000, 2500, 4000}) {
    const std::vector<std::string> fields = Fields(lines[k + 1]);
    ASSERT_EQ(fields.size(), 3u);
    const long double t = Read(fields[0]);
    EXPECT_EQ(t, -2.0L + k * 4.0L / 4000) << k;
    EXPECT_EQ(Read(fields[1]), PeriodicPulseValue(signal, 4.0L, t)) << k;
    EXPECT_EQ(Read(fields[2]), PartialSum(series, t)) << k;
  }
  EXPECT_EQ(Read(Fields(lines[1501])[1]), 0.5L);
  EXPECT_EQ(Read(Fields(lines[2501])[1]), 0.5L);
  EXPECT_EQ(Read(Fields(lines[2001])[1]), 1.0L);
  EXPECT_EQ(Read(Fields(lines[1])[1]), 0.0L);
}

}  // namespace
}  // namespace spektralyse
