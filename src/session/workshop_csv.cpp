#include "workshop_csv.h"

#include <complex>
#include <initializer_list>
#include <string_view>

#include "number_text.h"
#include "periodic_pulse.h"

namespace spektralyse {
namespace {

// 21 significant digits carry the 64-bit mantissa of an extended value.
constexpr int kSignificantDigits = 21;

void AppendReadout(std::string& csv, std::string_view name, long double value,
                   std::string_view unit) {
  csv += name;
  csv += ',';
  AppendScientific(csv, value, kSignificantDigits);
  csv += ',';
  csv += unit;
  csv += '\n';
}

}  // namespace

void AppendCsvRow(std::string& csv, std::initializer_list<long double> values) {
  bool first = true;
  for (const long double value : values) {
    if (!first) csv += ',';
    AppendScientific(csv, value, kSignificantDigits);
    first = false;
  }
  csv += '\n';
}

std::string ReadoutsCsv(const WorkshopReadouts& readouts) {
  std::string csv = kReadoutsCsvHeader;
  csv += '\n';
  AppendReadout(csv, "energy", readouts.energy, "V^2*s");
  AppendReadout(csv, "duration", readouts.duration, "s");
  AppendReadout(csv, "bandwidth_90", readouts.bandwidth_90, "Hz");
  AppendReadout(csv, "bandwidth_99", readouts.bandwidth_99, "Hz");
  if (readouts.periodic) {
    AppendReadout(csv, "power", readouts.power, "V^2");
    AppendReadout(csv, "partial_power_fraction", readouts.partial_power_fraction, "1");
    AppendReadout(csv, "overshoot_percent", readouts.overshoot_percent, "%");
    AppendReadout(csv, "overshoot_above_percent", readouts.overshoot_above_percent, "%");
    AppendReadout(csv, "overshoot_below_percent", readouts.overshoot_below_percent, "%");
  }
  // A measurement's quantities in its file's units, beside the program's.
  const MeasuredScale& scale = readouts.measured;
  if (scale.Plain()) return csv;
  const long double seconds = scale.time_scale_s;
  const long double squared = scale.voltage_scale_v * scale.voltage_scale_v;
  const std::string unit = scale.unit == "A" ? "A" : "V";
  AppendReadout(csv, "file_energy", readouts.energy * squared * seconds, unit + "^2*s");
  AppendReadout(csv, "file_duration", readouts.duration * seconds, "s");
  AppendReadout(csv, "file_bandwidth_90", readouts.bandwidth_90 / seconds, "Hz");
  AppendReadout(csv, "file_bandwidth_99", readouts.bandwidth_99 / seconds, "Hz");
  if (readouts.periodic) {
    AppendReadout(csv, "file_period", readouts.period * seconds, "s");
    AppendReadout(csv, "file_power", readouts.power * squared, unit + "^2");
  }
  return csv;
}

std::string ReadoutRowsCsv(std::span<const ReadoutRow> rows) {
  std::string csv = kReadoutsCsvHeader;
  csv += '\n';
  for (const ReadoutRow& row : rows) AppendReadout(csv, row.name, row.value, row.unit);
  return csv;
}

std::string CoefficientsCsv(const FourierSeries& series) {
  std::string csv = "n,f_hz,re_v,im_v,abs_v\n";
  for (int n = 0; n <= series.order; ++n) {
    const std::complex<long double> c = series.coefficients[static_cast<std::size_t>(n)];
    AppendCsvRow(csv, {static_cast<long double>(n), n / series.period, c.real(), c.imag(), std::abs(c)});
  }
  return csv;
}

std::string ColumnCsv(std::string_view header, const PlotBox& box, const Axis& axis,
                      std::span<const double> samples) {
  std::string csv(header);
  csv += '\n';
  for (std::size_t c = 0; c < samples.size(); ++c) {
    AppendCsvRow(csv, {ColumnCentre(box, axis, static_cast<int>(c)), samples[c]});
  }
  return csv;
}

std::string PartialSumCsv(const PreparedSignal& signal, const FourierSeries& series) {
  const long double period = series.period;
  std::string csv = kPartialSumCsvHeader;
  // About 90 characters a row.
  csv.reserve(96 * (kPartialSumCsvSteps + 2));
  csv += '\n';
  for (int k = 0; k <= kPartialSumCsvSteps; ++k) {
    const long double t = -period / 2.0L + k * period / kPartialSumCsvSteps;
    AppendCsvRow(csv, {t, PeriodicPulseValue(signal, period, t), PartialSum(series, t)});
  }
  return csv;
}

}  // namespace spektralyse
