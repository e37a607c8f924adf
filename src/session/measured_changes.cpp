#include "measured_changes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "double_chars.h"
#include "number_text.h"
#include "polyline_reduction.h"
#include "support_points.h"

namespace spektralyse {
namespace {

constexpr int kDecimals = 6;

std::optional<long double> ValueOf(std::string_view text) {
  const ExtendedEntry entry = ParseExtendedEntry(CommaToPoint(text));
  if (entry.status != EntryStatus::kOk) return std::nullopt;
  return entry.value;
}

// Six decimals without the zeros at the end; "0" for whatever rounds to 0.
std::string DecimalText(long double value) {
  std::string text = FormatFixed(value, 0, kDecimals);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

long double Rounded(long double value) { return *ValueOf(DecimalText(value)); }

// The largest factor 1, 2 or 5 x 10^k not above limit (0 < limit), or above
// it by a millionth at most: a span of exactly 1 ms, measured as a hair
// more, still fills the range (its ends are then kept within it).
// Starting a decade above the logarithm's guess makes up for its rounding.
long double FactorAtMost(long double limit) {
  const int guess = static_cast<int>(std::floor(std::log10(limit)));
  for (int power = guess + 1;; --power) {
    for (const char* mantissa : {"5", "2", "1"}) {
      const long double factor = *ValueOf(std::string(mantissa) + "e" + std::to_string(power));
      if (factor <= limit * (1.0L + 1e-6L)) return factor;
    }
  }
}

// value / factor for a factor 1, 2 or 5 x 10^k, as the decimal it is where
// value has at most `decimals` decimals (value / 2 and value / 5 have one
// more), read as an entry is: a file saved with it names it exactly.
long double DecimalQuotient(long double value, long double factor, int decimals) {
  const int power = static_cast<int>(std::floor(std::log10(factor) + 1e-6L));
  const long double mantissa = std::round(factor / std::pow(10.0L, power));
  return *ValueOf(FormatFixed(value / mantissa, 0, decimals + 1) + "e" + std::to_string(-power));
}

// Halves keep the sums and differences of the largest extended values finite.
void FitTimes(long double first, long double last, MeasuredChanges& changes) {
  const long double half_span = last / 2 - first / 2;
  // A record of a tenth of the range or less (a scope's microseconds) is
  // stretched as a longer one is shrunk.
  if (half_span > 1.0L || (half_span > 0.0L && half_span < 0.1L)) {
    changes.time_factor = FactorAtMost(1.0L / half_span);
  }
  const long double factor = changes.time_factor;
  if (factor * first < -1.0L || factor * last > 1.0L) {
    // Stretched: the shift rounded in the program's seconds, where the
    // file's would lose the record's digits.
    changes.shift =
        factor > 1.0L
            ? DecimalQuotient(Rounded(-(factor * first / 2 + factor * last / 2)), factor, kDecimals)
            : Rounded(-(first / 2 + last / 2));
  }
}

void FitVoltages(long double first, long double last, long double lowest, long double highest,
                 MeasuredChanges& changes) {
  const bool one_side = (first > 0 && last > 0) || (first < 0 && last < 0);
  if (one_side && std::abs(first / 2 - last / 2) <= (highest / 2 - lowest / 2) / 10) {
    changes.baseline = Rounded(first / 2 + last / 2);
  }
  const long double half_reach = std::max(std::abs(highest / 2 - changes.baseline / 2),
                                          std::abs(lowest / 2 - changes.baseline / 2));
  if (half_reach > 0.5L) changes.voltage_factor = FactorAtMost(0.5L / half_reach);
}

// The program's time and voltage of a file's.
long double FittedTime(long double t, const MeasuredChanges& changes) {
  return std::clamp(changes.time_factor * (t + changes.shift), -1.0L, 1.0L);
}
long double FittedVoltage(long double u, const MeasuredChanges& changes) {
  return std::clamp(2 * changes.voltage_factor * (u / 2 - changes.baseline / 2), -1.0L, 1.0L);
}

// The points with every value a change touches computed and written anew.
std::vector<WrittenPoint> FittedPoints(const std::vector<WrittenPoint>& measured,
                                       const std::vector<long double>& t,
                                       const std::vector<long double>& u,
                                       const MeasuredChanges& changes) {
  const bool times = changes.shift != 0.0L || changes.time_factor != 1.0L;
  const bool voltages = changes.baseline != 0.0L || changes.voltage_factor != 1.0L;
  std::vector<WrittenPoint> fitted = measured;
  for (std::size_t k = 0; k < fitted.size(); ++k) {
    if (times) fitted[k].t = DecimalText(FittedTime(t[k], changes));
    if (voltages) fitted[k].u = DecimalText(FittedVoltage(u[k], changes));
  }
  return fitted;
}

// 0 V points before and after, where an end is still off 0 V.
void AddZeroEnds(std::vector<WrittenPoint>& points, MeasuredChanges& changes) {
  changes.zero_added_at_start = *ValueOf(points.front().u) != 0.0L;
  changes.zero_added_at_end = *ValueOf(points.back().u) != 0.0L;
  if (changes.zero_added_at_start) {
    points.insert(points.begin(), WrittenPoint{points.front().t, "0", points.front().line});
  }
  if (changes.zero_added_at_end)
    points.push_back(WrittenPoint{points.back().t, "0", points.back().line});
}

// At most 20 of the points, the first and the last among them; neighbours
// left identical are one point (the polyline is the same).
void Reduce(std::vector<WrittenPoint>& points, MeasuredChanges& changes) {
  std::vector<double> t;
  std::vector<double> u;
  for (const WrittenPoint& point : points) {
    t.push_back(static_cast<double>(*ValueOf(point.t)));
    u.push_back(static_cast<double>(*ValueOf(point.u)));
  }
  const ReducedPolyline reduced = ReducePolyline(t, u, kMaxSupportPoints);
  std::vector<WrittenPoint> kept;
  for (std::size_t k = 0; k < reduced.kept.size(); ++k) {
    const std::size_t index = reduced.kept[k];
    if (k > 0 && t[index] == t[reduced.kept[k - 1]] && u[index] == u[reduced.kept[k - 1]]) {
      continue;
    }
    kept.push_back(points[index]);
  }
  points = std::move(kept);
  changes.kept = static_cast<int>(points.size());
  changes.deviation = reduced.deviation / changes.voltage_factor;
}

}  // namespace

MeasuredChanges ProposeMeasuredChanges(const std::vector<WrittenPoint>& measured) {
  MeasuredChanges changes;
  changes.samples = measured.size();
  changes.points = measured;
  std::vector<long double> t;
  std::vector<long double> u;
  for (const WrittenPoint& point : measured) {
    const std::optional<long double> time = ValueOf(point.t);
    const std::optional<long double> voltage = ValueOf(point.u);
    if (!time || !voltage) return changes;
    t.push_back(*time);
    u.push_back(*voltage);
  }
  if (measured.size() < 2) return changes;
  for (std::size_t k = 1; k < t.size(); ++k) {
    if (t[k] < t[k - 1]) {
      changes.problem = MeasuredOrderProblem::kTimeGoesBack;
      changes.point = static_cast<int>(k) + 1;
      return changes;
    }
  }
  FitTimes(t.front(), t.back(), changes);
  const auto [lowest, highest] = std::minmax_element(u.begin(), u.end());
  FitVoltages(u.front(), u.back(), *lowest, *highest, changes);
  changes.points = FittedPoints(measured, t, u, changes);
  AddZeroEnds(changes.points, changes);
  if (changes.points.size() > static_cast<std::size_t>(kMaxSupportPoints)) {
    Reduce(changes.points, changes);
  }
  return changes;
}

MeasuredScale MeasuredChanges::Scale() const {
  MeasuredScale scale;
  scale.time_scale_s = DecimalQuotient(1.0L, time_factor, 0);
  scale.time_offset_s = -shift;
  scale.voltage_scale_v = DecimalQuotient(1.0L, voltage_factor, 0);
  scale.voltage_offset_v = baseline;
  return scale;
}

MeasuredChanges ProposeMeasuredChanges(const MeasuredSeries& series) {
  if (!series.written.empty()) {
    MeasuredChanges changes = ProposeMeasuredChanges(series.written);
    changes.samples = series.samples;
    return changes;
  }
  MeasuredChanges changes;
  changes.samples = series.samples;
  const ThinnedCurve& curve = series.curve;
  if (curve.size() < 2) return changes;
  FitTimes(curve.t.front(), curve.t.back(), changes);
  const auto [lowest, highest] = std::minmax_element(curve.u.begin(), curve.u.end());
  FitVoltages(curve.u.front(), curve.u.back(), *lowest, *highest, changes);
  const bool times = changes.shift != 0.0L || changes.time_factor != 1.0L;
  const bool voltages = changes.baseline != 0.0L || changes.voltage_factor != 1.0L;
  // The candidates in the program's units, with 0 V at an end still off it.
  ThinnedCurve fitted;
  const auto append = [&](long double t, long double u, double envelope) {
    fitted.Append(static_cast<double>(t), static_cast<double>(u), 0, envelope);
  };
  // An end at 0 V as written (with six decimals, where changed) needs none.
  const auto written_u = [&](double u) {
    const long double fitted = FittedVoltage(u, changes);
    return voltages ? Rounded(fitted) : fitted;
  };
  changes.zero_added_at_start = written_u(curve.u.front()) != 0.0L;
  changes.zero_added_at_end = written_u(curve.u.back()) != 0.0L;
  if (changes.zero_added_at_start) append(FittedTime(curve.t.front(), changes), 0.0L, 0.0);
  for (std::size_t k = 0; k < curve.size(); ++k) {
    // The first candidate's envelope: none (or the jump from 0 V, exact).
    const double envelope =
        k == 0 ? 0.0 : curve.envelope[k - 1] * static_cast<double>(changes.voltage_factor);
    append(FittedTime(curve.t[k], changes), FittedVoltage(curve.u[k], changes), envelope);
  }
  if (changes.zero_added_at_end) append(FittedTime(curve.t.back(), changes), 0.0L, 0.0);
  const ReducedPolyline reduced = ReducePolyline(fitted, kMaxSupportPoints);
  const auto text = [](double value, bool changed) {
    return changed ? DecimalText(value) : ShortestDoubleText(value);
  };
  for (const std::size_t k : reduced.kept) {
    WrittenPoint point{text(fitted.t[k], times), text(fitted.u[k], voltages), 0};
    if (!changes.points.empty() && point.t == changes.points.back().t &&
        point.u == changes.points.back().u) {
      continue;
    }
    changes.points.push_back(std::move(point));
  }
  // Samples left out by the reading (on a line or a level) or by the search.
  if (series.samples > changes.points.size() || reduced.kept.size() < fitted.size()) {
    changes.kept = static_cast<int>(changes.points.size());
    changes.deviation = reduced.deviation / changes.voltage_factor;
  }
  return changes;
}

}  // namespace spektralyse
