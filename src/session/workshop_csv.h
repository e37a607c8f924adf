#pragma once

// The workshop's numbers as comma-separated text, for a spreadsheet or a
// plotting script. Numbers use '.' and 21 significant digits, as the
// spectrum's CSV does.
//
// Readouts:
//   name,value,unit
//   energy,E,V^2*s
//   duration,D,s
//   bandwidth_90,B_90,Hz
//   bandwidth_99,B_99,Hz
// and, when the readouts were computed with a period,
//   power,P,V^2
//   partial_power_fraction,share,1
//   overshoot_percent,overshoot,%        the larger of the two below
//   overshoot_above_percent,above,%      s_N above the range of Up
//   overshoot_below_percent,below,%      s_N below the range of Up
//
// Partial sum, for the session's period T and order N:
//   t_s,up_v,partial_v
//   4001 rows at t = -T/2 + k T / 4000, k = 0 ... 4000: Up(t) (the midpoint
//   of a jump where t falls on one) and s_N(t).

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "fourier_series.h"
#include "support_points.h"
#include "workshop_layout.h"
#include "workshop_readouts.h"

namespace spektralyse {

inline constexpr const char* kReadoutsCsvHeader = "name,value,unit";
inline constexpr const char* kPartialSumCsvHeader = "t_s,up_v,partial_v";
inline constexpr int kPartialSumCsvSteps = 4000;

// One row of numbers, as every CSV of the workshop writes them.
void AppendCsvRow(std::string& csv, std::initializer_list<long double> values);

std::string ReadoutsCsv(const WorkshopReadouts& readouts);

// One row of a readouts CSV.
struct ReadoutRow {
  std::string name;
  long double value = 0.0L;
  std::string unit;
  bool operator==(const ReadoutRow&) const = default;
};
std::string ReadoutRowsCsv(std::span<const ReadoutRow> rows);

// The coefficients C_0 ... C_N of a series: n,f_hz,re_v,im_v,abs_v.
std::string CoefficientsCsv(const FourierSeries& series);
// A curve sampled at the centres of a plot's columns: a header of two
// names, then one row per column (its value on the axis, the sample).
std::string ColumnCsv(std::string_view header, const PlotBox& box, const Axis& axis,
                      std::span<const double> samples);

// The rows of series (its period and order) over the pulse repeated with
// that period.
std::string PartialSumCsv(const PreparedSignal& signal, const FourierSeries& series);

}  // namespace spektralyse
