#include "measured_changes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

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

// The largest factor 1, 2 or 5 x 10^k not above limit (0 < limit < 1).
// Starting a decade above the logarithm's guess makes up for its rounding.
long double FactorAtMost(long double limit) {
  const int guess = static_cast<int>(std::floor(std::log10(limit)));
  for (int power = guess + 1;; --power) {
    for (const char* mantissa : {"5", "2", "1"}) {
      const long double factor = *ValueOf(std::string(mantissa) + "e" + std::to_string(power));
      if (factor <= limit) return factor;
    }
  }
}

// Halves keep the sums and differences of the largest extended values finite.
void FitTimes(const std::vector<long double>& t, MeasuredChanges& changes) {
  const long double first = t.front();
  const long double last = t.back();
  const long double half_span = last / 2 - first / 2;
  if (half_span > 1.0L) changes.time_factor = FactorAtMost(1.0L / half_span);
  const long double factor = changes.time_factor;
  if (factor * first < -1.0L || factor * last > 1.0L) {
    changes.shift = Rounded(-(first / 2 + last / 2));
  }
}

void FitVoltages(const std::vector<long double>& u, MeasuredChanges& changes) {
  const long double first = u.front();
  const long double last = u.back();
  const auto [lowest, highest] = std::minmax_element(u.begin(), u.end());
  const bool one_side = (first > 0 && last > 0) || (first < 0 && last < 0);
  if (one_side && std::abs(first / 2 - last / 2) <= (*highest / 2 - *lowest / 2) / 10) {
    changes.baseline = Rounded(first / 2 + last / 2);
  }
  long double half_reach = 0.0L;
  for (long double value : u) {
    half_reach = std::max(half_reach, std::abs(value / 2 - changes.baseline / 2));
  }
  if (half_reach > 0.5L) changes.voltage_factor = FactorAtMost(0.5L / half_reach);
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
    if (times) {
      fitted[k].t =
          DecimalText(std::clamp(changes.time_factor * (t[k] + changes.shift), -1.0L, 1.0L));
    }
    if (voltages) {
      const long double scaled = 2 * changes.voltage_factor * (u[k] / 2 - changes.baseline / 2);
      fitted[k].u = DecimalText(std::clamp(scaled, -1.0L, 1.0L));
    }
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
  changes.samples = static_cast<int>(measured.size());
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
  FitTimes(t, changes);
  FitVoltages(u, changes);
  changes.points = FittedPoints(measured, t, u, changes);
  AddZeroEnds(changes.points, changes);
  if (changes.points.size() > static_cast<std::size_t>(kMaxSupportPoints)) {
    Reduce(changes.points, changes);
  }
  return changes;
}

}  // namespace spektralyse
