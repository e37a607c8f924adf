#include "period_detection.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace spektralyse {
namespace {

constexpr double kLowShare = 0.01;
constexpr double kHighShare = 0.99;
constexpr double kHysteresis = 0.2;  // of the levels' spread, each side of the mid level
constexpr int kMostPulsesPerPeriod = 4;
constexpr double kSpacingSpread = 0.1;  // of the median spacing
constexpr double kLeastPeriods = 1.9;

// The share of the curve's time it spends at or below v.
double ShareBelow(const ThinnedCurve& curve, double v) {
  double time = 0.0;
  for (std::size_t k = 0; k + 1 < curve.size(); ++k) {
    const double low = std::min(curve.u[k], curve.u[k + 1]);
    const double high = std::max(curve.u[k], curve.u[k + 1]);
    const double share =
        high == low ? (v >= low ? 1.0 : 0.0) : std::clamp((v - low) / (high - low), 0.0, 1.0);
    time += share * (curve.t[k + 1] - curve.t[k]);
  }
  return time / (curve.t.back() - curve.t.front());
}

// The least voltage the curve stays at or below for `share` of its time.
double VoltageBelow(const ThinnedCurve& curve, double share, double lowest, double highest) {
  for (int step = 0; step < 60; ++step) {
    const double middle = lowest + (highest - lowest) / 2;
    (ShareBelow(curve, middle) >= share ? highest : lowest) = middle;
  }
  return highest;
}

struct Edges {
  std::vector<double> rising;
  std::vector<double> falling;
};

Edges MidCrossings(const ThinnedCurve& curve, double low, double high) {
  const double mid = low + (high - low) / 2;
  const double lower = mid - kHysteresis * (high - low);
  const double upper = mid + kHysteresis * (high - low);
  enum class Side { kUnknown, kBelow, kAbove };
  Side side =
      curve.u[0] <= lower ? Side::kBelow : (curve.u[0] >= upper ? Side::kAbove : Side::kUnknown);
  double last_up = 0.0;
  double last_down = 0.0;
  Edges edges;
  for (std::size_t k = 0; k + 1 < curve.size(); ++k) {
    const double a = curve.u[k];
    const double b = curve.u[k + 1];
    const auto time_at = [&](double v) {
      return curve.t[k] + (v - a) / (b - a) * (curve.t[k + 1] - curve.t[k]);
    };
    if (a < mid && b >= mid) last_up = time_at(mid);
    if (a > mid && b <= mid) last_down = time_at(mid);
    if (b >= upper && side != Side::kAbove) {
      if (side == Side::kBelow) edges.rising.push_back(last_up);
      side = Side::kAbove;
    } else if (b <= lower && side != Side::kBelow) {
      if (side == Side::kAbove) edges.falling.push_back(last_down);
      side = Side::kBelow;
    }
  }
  return edges;
}

// The spacings of every k-th edge.
void AddSpacings(const std::vector<double>& edges, int k, std::vector<double>& spacings) {
  for (std::size_t i = 0; i + k < edges.size(); ++i) spacings.push_back(edges[i + k] - edges[i]);
}

// The span of every k-th edge from the first, and the periods in it.
void AddSpan(const std::vector<double>& edges, int k, double& span, int& periods) {
  if (edges.size() <= static_cast<std::size_t>(k)) return;
  const auto steps = static_cast<int>((edges.size() - 1) / k);
  span += edges[static_cast<std::size_t>(steps * k)] - edges.front();
  periods += steps;
}

std::optional<double> PeriodOfEdges(const Edges& edges, int k) {
  std::vector<double> spacings;
  AddSpacings(edges.rising, k, spacings);
  AddSpacings(edges.falling, k, spacings);
  if (spacings.size() < 2) return std::nullopt;
  std::nth_element(spacings.begin(), spacings.begin() + spacings.size() / 2, spacings.end());
  const double median = spacings[spacings.size() / 2];
  const auto [shortest, longest] = std::minmax_element(spacings.begin(), spacings.end());
  if (median <= 0.0 || *longest - median > kSpacingSpread * median ||
      median - *shortest > kSpacingSpread * median) {
    return std::nullopt;
  }
  double span = 0.0;
  int periods = 0;
  AddSpan(edges.rising, k, span, periods);
  AddSpan(edges.falling, k, span, periods);
  return span / periods;
}

// The section of one period around k pulses from starts[i] to the first
// end after starts[i + k - 1], for the i whose pulses' middle lies nearest
// the record's middle, moved inside the record where it reaches out.
std::optional<DetectedPeriod> SectionAround(const std::vector<double>& starts,
                                            const std::vector<double>& ends, int k, double period,
                                            double first, double last) {
  const double middle = first + (last - first) / 2;
  std::optional<double> best;  // the middle of the pulses chosen
  for (std::size_t i = 0; i + k <= starts.size(); ++i) {
    const auto end = std::upper_bound(ends.begin(), ends.end(), starts[i + k - 1]);
    if (end == ends.end()) break;
    const double centre = starts[i] + (*end - starts[i]) / 2;
    if (!best || std::abs(centre - middle) < std::abs(*best - middle)) best = centre;
  }
  if (!best) return std::nullopt;
  const double from = std::clamp(*best - period / 2, first, last - period);
  return DetectedPeriod{period, from, from + period};
}

}  // namespace

std::optional<DetectedPeriod> DetectPeriod(const ThinnedCurve& curve) {
  if (curve.size() < 2 || curve.t.back() <= curve.t.front()) return std::nullopt;
  const auto [lowest, highest] = std::minmax_element(curve.u.begin(), curve.u.end());
  double low = VoltageBelow(curve, kLowShare, *lowest, *highest);
  double high = VoltageBelow(curve, kHighShare, *lowest, *highest);
  if (high - low < (*highest - *lowest) / 2) {
    low = *lowest;
    high = *highest;
  }
  if (high <= low) return std::nullopt;
  const Edges edges = MidCrossings(curve, low, high);
  const double first = curve.t.front();
  const double last = curve.t.back();
  for (int k = 1; k <= kMostPulsesPerPeriod; ++k) {
    const std::optional<double> period = PeriodOfEdges(edges, k);
    if (!period) continue;
    if (last - first < kLeastPeriods * *period) return std::nullopt;
    const bool pulses_above = ShareBelow(curve, low + (high - low) / 2) >= 0.5;
    return pulses_above ? SectionAround(edges.rising, edges.falling, k, *period, first, last)
                        : SectionAround(edges.falling, edges.rising, k, *period, first, last);
  }
  return std::nullopt;
}

}  // namespace spektralyse
