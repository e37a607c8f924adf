#include "sleeve.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace spektralyse {
namespace {

// The first tolerance a coarsening tries, as a share of the spread of u:
// far below any deviation a reduction to a few points could reach.
constexpr double kFirstToleranceShare = 1e-9;

}  // namespace

Sleeve::Wedge Sleeve::Narrowed(Wedge wedge, const SleevePoint& point, double tolerance) const {
  const double dt = point.t - anchor_.t;
  const double rise = point.u - anchor_.u;
  if (dt == 0.0) {
    if (std::abs(rise) > tolerance)
      return {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    return wedge;
  }
  wedge.low = std::max(wedge.low, (rise - tolerance) / dt);
  wedge.high = std::min(wedge.high, (rise + tolerance) / dt);
  return wedge;
}

double Sleeve::Envelope(double tolerance) const {
  if (!points_between_) return 0.0;
  const double dt = pending_.t - anchor_.t;
  const double rise = pending_.u - anchor_.u;
  // The segment runs from 0 to `rise` above the anchor over the points.
  const double by_range =
      std::max(rise_high_ - std::min(0.0, rise), std::max(0.0, rise) - rise_low_);
  if (dt == 0.0) return std::min(tolerance, by_range);
  const double slope = rise / dt;
  const double outside = std::max({between_.low - slope, slope - between_.high, 0.0});
  return std::min(tolerance + outside * dt, by_range);
}

std::optional<SleeveVertex> Sleeve::Offer(SleevePoint next, double tolerance) {
  if (has_pending_) {
    const Wedge joined = Narrowed(with_pending_, next, tolerance);
    if (joined.Open()) {
      const double rise = pending_.u - anchor_.u;
      rise_low_ = points_between_ ? std::min(rise_low_, rise) : rise;
      rise_high_ = points_between_ ? std::max(rise_high_, rise) : rise;
      points_between_ = true;
      between_ = with_pending_;
      with_pending_ = joined;
      pending_ = next;
      return std::nullopt;
    }
  }
  std::optional<SleeveVertex> placed = Pending(tolerance);
  if (placed) anchor_ = placed->point;
  points_between_ = false;
  between_ = Wedge{};
  with_pending_ = Narrowed(Wedge{}, next, tolerance);
  has_pending_ = true;
  pending_ = next;
  return placed;
}

std::optional<SleeveVertex> Sleeve::Pending(double tolerance) const {
  if (!has_pending_) return std::nullopt;
  return SleeveVertex{pending_, Envelope(tolerance)};
}

std::vector<std::size_t> SleeveSelection(std::span<const double> t, std::span<const double> u,
                                         double tolerance) {
  assert(t.size() == u.size() && !t.empty());
  std::vector<std::size_t> kept{0};
  Sleeve sleeve({t[0], u[0], 0});
  for (std::size_t k = 1; k < t.size(); ++k) {
    if (const auto vertex = sleeve.Offer({t[k], u[k], k}, tolerance)) {
      kept.push_back(vertex->point.id);
    }
  }
  if (t.size() > 1) kept.push_back(t.size() - 1);
  return kept;
}

Coarsening CoarsenedSelection(std::span<const double> t, std::span<const double> u,
                              std::size_t most, double tolerance) {
  assert(most >= 2);
  const auto [lowest, highest] = std::minmax_element(u.begin(), u.end());
  // Not below the least normal number, so that doubling it grows.
  Coarsening coarser{{},
                     std::max({2 * tolerance, kFirstToleranceShare * (*highest - *lowest),
                               std::numeric_limits<double>::min()})};
  // A tolerance as wide as the spread keeps the first and the last alone.
  while ((coarser.kept = SleeveSelection(t, u, coarser.tolerance)).size() > most) {
    coarser.tolerance *= 2;
  }
  return coarser;
}

}  // namespace spektralyse
