#include "point_shaping.h"

#include <algorithm>

#include "consistency_rules.h"
#include "entry_rules.h"
#include "number_text.h"

namespace spektralyse {
namespace {

bool RulesHold(const SupportPoints& points) { return CheckSupportPoints(points).ok(); }

}  // namespace

long double Snapped(long double value, Snap snap) {
  // Read as an edit reads it; the range is held by the caller.
  return ParseExtendedEntry(FormatFixed(value, 0, snap == Snap::kCoarse ? 3 : 4)).value;
}

std::optional<SupportPoints> MovedPoint(const SupportPoints& points, int k, long double t,
                                        long double u, Snap snap) {
  const int n = points.count;
  if (k < 1 || k > n) return std::nullopt;
  const long double earliest = k > 1 ? points.t[k - 1] : kLowestValue;
  const long double latest = k < n ? points.t[k + 1] : kHighestValue;
  // Neighbours out of order (typed, not drawn yet) leave no place between
  // them.
  if (earliest > latest) return std::nullopt;
  // A coordinate asked to stay stays as it is, on the snap's grid or not.
  const auto snapped = [snap](long double value, long double now) {
    return value == now ? now : Snapped(value, snap);
  };
  SupportPoints moved = points;
  // Snapped first, then held: the neighbours' times lie on the grid of the
  // typed values, not necessarily on the snap's.
  moved.t[k] = std::clamp(snapped(t, points.t[k]), earliest, latest);
  moved.u[k] =
      (k == 1 || k == n) ? 0.0L : std::clamp(snapped(u, points.u[k]), kLowestValue, kHighestValue);
  if (!RulesHold(moved)) return std::nullopt;
  return moved;
}

std::optional<SupportPoints> InsertedPoint(const SupportPoints& points, int i, long double t,
                                           Snap snap) {
  const int n = points.count;
  if (n >= kMaxSupportPoints || i < 1 || i >= n) return std::nullopt;
  const long double t1 = points.t[i];
  const long double t2 = points.t[i + 1];
  const long double time = Snapped(t, snap);
  if (!(t1 < t2) || time < t1 || time > t2) return std::nullopt;
  // On the straight line of the segment, on the entered times.
  const long double fraction = (time - t1) / (t2 - t1);
  const long double value = points.u[i] + (points.u[i + 1] - points.u[i]) * fraction;
  SupportPoints inserted = points;
  for (int j = n; j > i; --j) {
    inserted.t[j + 1] = points.t[j];
    inserted.u[j + 1] = points.u[j];
  }
  inserted.t[i + 1] = time;
  inserted.u[i + 1] = value;
  inserted.count = n + 1;
  if (!RulesHold(inserted)) return std::nullopt;
  return inserted;
}

std::optional<SupportPoints> RemovedPoint(const SupportPoints& points, int k) {
  const int n = points.count;
  if (n <= kFewestPoints || k < 1 || k > n) return std::nullopt;
  SupportPoints removed = points;
  for (int j = k; j < n; ++j) {
    removed.t[j] = points.t[j + 1];
    removed.u[j] = points.u[j + 1];
  }
  removed.t[n] = 0.0L;
  removed.u[n] = 0.0L;
  removed.count = n - 1;
  if (!RulesHold(removed)) return std::nullopt;
  return removed;
}

}  // namespace spektralyse
