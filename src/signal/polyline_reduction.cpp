#include "polyline_reduction.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "segment_distance.h"
#include "sleeve.h"

namespace spektralyse {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::size_t kUnreached = std::numeric_limits<std::size_t>::max();
// The bisection's stop, as a share of the spread of u.
constexpr double kRelativeTolerance = 1e-6;

// What a segment's bound leaves of e for the distance of candidate j
// between its ends: the envelopes beside j take the rest.
double Slack(const ThinnedCurve& curve, std::size_t j, double e) {
  return e - std::max(curve.envelope[j - 1], curve.envelope[j]);
}

// The segments from candidate i whose bound is within e, each offered to
// reach(k) in the order of k.
template <typename Reach>
void SweepFrom(const ThinnedCurve& curve, std::size_t i, double e, Reach reach) {
  const std::span<const double> t = curve.t;
  const std::span<const double> u = curve.u;
  if (curve.envelope[i] > e) return;
  // Slopes of the segments from i that pass within the slack of the
  // candidates so far.
  double low = -kInfinity;
  double high = kInfinity;
  // Candidates at the time of i: a sloped segment passes them at u[i]; a
  // vertical one must reach down to the least u + slack and up to the
  // largest u - slack among them.
  bool sloped_possible = true;
  double least_top = kInfinity;
  double largest_bottom = -kInfinity;
  for (std::size_t k = i + 1; k < t.size(); ++k) {
    const bool end_possible = curve.envelope[k - 1] <= e;
    const double dt = t[k] - t[i];
    const double rise = u[k] - u[i];
    if (dt == 0.0) {
      if (end_possible && least_top >= std::min(u[i], u[k]) &&
          largest_bottom <= std::max(u[i], u[k])) {
        reach(k);
      }
    } else {
      if (!sloped_possible) return;
      if (end_possible && rise >= low * dt && rise <= high * dt) reach(k);
    }
    if (k + 1 == t.size()) return;
    const double slack = Slack(curve, k, e);
    if (dt == 0.0) {
      sloped_possible = sloped_possible && std::abs(rise) <= slack;
      least_top = std::min(least_top, u[k] + slack);
      largest_bottom = std::max(largest_bottom, u[k] - slack);
      continue;
    }
    const double per_time = 1.0 / dt;
    low = std::max(low, (rise - slack) * per_time);
    high = std::min(high, (rise + slack) * per_time);
    if (low > high) return;
  }
}

// The fewest candidates to keep for a bound within e, or none when that
// takes more than `most`.
std::vector<std::size_t> FewestKept(const ThinnedCurve& curve, double e, std::size_t most) {
  const std::size_t n = curve.size();
  std::vector<std::size_t> segments(n, kUnreached);
  std::vector<std::size_t> previous(n, 0);
  segments[0] = 0;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // Unreached, or no segment left to spend.
    if (segments[i] == kUnreached || segments[i] + 1 >= most) continue;
    const std::size_t next = segments[i] + 1;
    SweepFrom(curve, i, e, [&](std::size_t k) {
      if (next < segments[k]) {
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

// The search over at most kMostCandidates candidates.
ReducedPolyline Search(const ThinnedCurve& curve, std::size_t most) {
  const std::size_t n = curve.size();
  // A first choice to start from: every candidate, or candidates evenly
  // apart.
  ReducedPolyline best;
  for (std::size_t j = 0; j + 1 < std::min(n, most); ++j) {
    best.kept.push_back(n <= most ? j : j * (n - 1) / (most - 1));
  }
  best.kept.push_back(n - 1);
  best.deviation = PolylineBound(curve, best.kept);
  const auto [lowest, highest] = std::minmax_element(curve.u.begin(), curve.u.end());
  const double tolerance = kRelativeTolerance * (*highest - *lowest);
  // No bound below too_small is possible with `most` candidates (every one
  // kept has the least of all); feasible is.
  double too_small = n <= most ? best.deviation : 0.0;
  double feasible = best.deviation;
  while (feasible - too_small > tolerance) {
    const double middle = too_small + (feasible - too_small) / 2;
    // Voltages of a few subnormal steps leave no number between the two.
    if (middle <= too_small || middle >= feasible) break;
    std::vector<std::size_t> kept = FewestKept(curve, middle, most);
    if (kept.empty()) {
      too_small = middle;
      continue;
    }
    const double deviation = PolylineBound(curve, kept);
    if (deviation < best.deviation) best = {std::move(kept), deviation};
    feasible = std::min(middle, deviation);
  }
  // The fewest candidates within the bisection's resolution of the least
  // bound: neither the first choice (for a straight line) nor the rounding
  // of the samples of an exact polyline spends a candidate more.
  const double resolved = too_small + tolerance;
  std::vector<std::size_t> fewest = FewestKept(curve, resolved, best.kept.size() - 1);
  if (!fewest.empty()) {
    const double deviation = PolylineBound(curve, fewest);
    if (deviation <= resolved) best = {std::move(fewest), deviation};
  }
  return best;
}

}  // namespace

double PolylineBound(const ThinnedCurve& curve, const std::vector<std::size_t>& kept) {
  double largest = 0.0;
  for (std::size_t s = 0; s + 1 < kept.size(); ++s) {
    largest = std::max(largest, SegmentBound(curve, kept[s], kept[s + 1]));
  }
  return largest;
}

double PolylineDeviation(std::span<const double> t, std::span<const double> u,
                         const std::vector<std::size_t>& kept) {
  double largest = 0.0;
  for (std::size_t s = 0; s + 1 < kept.size(); ++s) {
    const std::size_t a = kept[s];
    const std::size_t b = kept[s + 1];
    for (std::size_t j = a + 1; j < b; ++j) {
      largest = std::max(largest, DistanceFromSegment(t[a], u[a], t[b], u[b], t[j], u[j]));
    }
  }
  return largest;
}

ReducedPolyline ReducePolyline(const ThinnedCurve& curve, std::size_t most) {
  assert(most >= 2 && curve.size() >= 2);
  if (curve.size() <= kMostCandidates) return Search(curve, most);
  const Coarsening coarser = CoarsenedSelection(curve.t, curve.u, kMostCandidates, 0.0);
  ReducedPolyline reduced = Search(KeptCurve(curve, coarser.kept), most);
  for (std::size_t& k : reduced.kept) k = coarser.kept[k];
  // The bound from the finer envelopes, no larger.
  reduced.deviation = PolylineBound(curve, reduced.kept);
  return reduced;
}

ReducedPolyline ReducePolyline(std::span<const double> t, std::span<const double> u,
                               std::size_t most) {
  assert(t.size() == u.size());
  ReducedPolyline reduced = ReducePolyline(CurveOfSamples(t, u), most);
  reduced.deviation = PolylineDeviation(t, u, reduced.kept);
  return reduced;
}

}  // namespace spektralyse
