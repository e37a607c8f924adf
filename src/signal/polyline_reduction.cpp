#include "polyline_reduction.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace spektralyse {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::size_t kUnreached = std::numeric_limits<std::size_t>::max();
// The bisection's stop, as a share of the spread of u.
constexpr double kRelativeTolerance = 1e-6;

// The samples a polyline may pass through: every stride-th and the last.
struct Candidates {
  std::size_t stride = 1;
  std::size_t last = 0;
  bool Has(std::size_t k) const { return k % stride == 0 || k == last; }
};

Candidates CandidatesOf(std::size_t n) { return {(n - 2) / kMostCandidates + 1, n - 1}; }

// How far u lies outside the voltages from a to b.
double DistanceOutside(double u, double a, double b) {
  const double low = std::min(a, b);
  const double high = std::max(a, b);
  return u < low ? low - u : (u > high ? u - high : 0.0);
}

// The distance of sample j from the segment from sample a to sample b.
double DistanceFromSegment(std::span<const double> t, std::span<const double> u, std::size_t a,
                           std::size_t b, std::size_t j) {
  if (t[b] == t[a]) return DistanceOutside(u[j], u[a], u[b]);
  const double share = (t[j] - t[a]) / (t[b] - t[a]);
  return std::abs(u[j] - (u[a] + share * (u[b] - u[a])));
}

// The segments from sample i that stay within e of every sample between,
// each offered to reach(k) in the order of k.
template <typename Reach>
void SweepFrom(std::span<const double> t, std::span<const double> u, std::size_t i, double e,
               Reach reach) {
  // Slopes of the segments from i that pass within e of the samples so far.
  double low = -kInfinity;
  double high = kInfinity;
  // Samples at the time of i: a sloped segment passes them at u[i]; a
  // vertical one must cover their voltages.
  bool sloped_possible = true;
  double lowest_between = kInfinity;
  double highest_between = -kInfinity;
  for (std::size_t k = i + 1; k < t.size(); ++k) {
    const double dt = t[k] - t[i];
    if (dt == 0.0) {
      if (lowest_between == kInfinity || (DistanceOutside(lowest_between, u[i], u[k]) <= e &&
                                          DistanceOutside(highest_between, u[i], u[k]) <= e)) {
        reach(k);
      }
      sloped_possible = sloped_possible && std::abs(u[k] - u[i]) <= e;
      lowest_between = std::min(lowest_between, u[k]);
      highest_between = std::max(highest_between, u[k]);
      continue;
    }
    if (!sloped_possible) return;
    const double rise = u[k] - u[i];
    if (rise >= low * dt && rise <= high * dt) reach(k);
    const double per_time = 1.0 / dt;
    low = std::max(low, (rise - e) * per_time);
    high = std::min(high, (rise + e) * per_time);
    if (low > high) return;
  }
}

// The fewest samples to keep for a deviation within e, or none when that
// takes more than `most`.
std::vector<std::size_t> FewestKept(std::span<const double> t, std::span<const double> u, double e,
                                    std::size_t most) {
  const std::size_t n = t.size();
  const Candidates candidates = CandidatesOf(n);
  std::vector<std::size_t> segments(n, kUnreached);
  std::vector<std::size_t> previous(n, 0);
  segments[0] = 0;
  for (std::size_t i = 0; i + 1 < n; i += candidates.stride) {
    // Unreached, or no segment left to spend.
    if (segments[i] == kUnreached || segments[i] + 1 >= most) continue;
    const std::size_t next = segments[i] + 1;
    SweepFrom(t, u, i, e, [&](std::size_t k) {
      if (next < segments[k] && candidates.Has(k)) {
        segments[k] = next;
        previous[k] = i;
      }
    });
  }
  if (segments[n - 1] == kUnreached) return {};
  std::vector<std::size_t> kept{n - 1};
  while (kept.back() != 0) kept.push_back(previous[kept.back()]);
  std::reverse(kept.begin(), kept.end());
  return kept;
}

}  // namespace

double PolylineDeviation(std::span<const double> t, std::span<const double> u,
                         const std::vector<std::size_t>& kept) {
  double largest = 0.0;
  for (std::size_t s = 0; s + 1 < kept.size(); ++s) {
    for (std::size_t j = kept[s] + 1; j < kept[s + 1]; ++j) {
      largest = std::max(largest, DistanceFromSegment(t, u, kept[s], kept[s + 1], j));
    }
  }
  return largest;
}

ReducedPolyline ReducePolyline(std::span<const double> t, std::span<const double> u,
                               std::size_t most) {
  assert(most >= 2 && t.size() == u.size() && t.size() >= 2);
  const std::size_t n = t.size();
  if (n <= most) {
    ReducedPolyline all;
    for (std::size_t k = 0; k < n; ++k) all.kept.push_back(k);
    return all;
  }
  // A first choice to start from: candidates evenly apart.
  const Candidates candidates = CandidatesOf(n);
  ReducedPolyline best;
  for (std::size_t j = 0; j + 1 < most; ++j) {
    const std::size_t k = j * (n - 1) / (most - 1) / candidates.stride * candidates.stride;
    if (best.kept.empty() || k > best.kept.back()) best.kept.push_back(k);
  }
  best.kept.push_back(n - 1);
  best.deviation = PolylineDeviation(t, u, best.kept);
  const auto [lowest, highest] = std::minmax_element(u.begin(), u.end());
  const double tolerance = kRelativeTolerance * (*highest - *lowest);
  // Every tolerance up to too_small needs more than `most` samples; feasible
  // needs no more.
  double too_small = 0.0;
  double feasible = best.deviation;
  while (feasible - too_small > tolerance) {
    const double middle = too_small + (feasible - too_small) / 2;
    std::vector<std::size_t> kept = FewestKept(t, u, middle, most);
    if (kept.empty()) {
      too_small = middle;
      continue;
    }
    const double deviation = PolylineDeviation(t, u, kept);
    if (deviation < best.deviation) best = {std::move(kept), deviation};
    feasible = std::min(middle, deviation);
  }
  return best;
}

}  // namespace spektralyse
