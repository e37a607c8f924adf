#include "support_points.h"

#include <cmath>

namespace spektralyse {

void DeriveComputationTimes(SupportPoints& points) {
  const int n = points.count;
  for (int i = 1; i <= n; ++i) points.t_calc[i] = points.t[i];
  // The test compares the entered times, so with three equal times the later
  // pair overwrites the earlier one.
  for (int i = 1; i < n; ++i) {
    if (points.t[i] == points.t[i + 1]) {
      points.t_calc[i] = points.t[i] - kJumpPull;
      points.t_calc[i + 1] = points.t[i + 1] + kJumpPull;
    }
  }
}

void PrepareSegments(SupportPoints& points) {
  points.slope.fill(0.0L);
  points.offset.fill(0.0L);
  for (int i = 1; i < points.count; ++i) {
    const long double du = points.u[i + 1] - points.u[i];
    const long double dt = points.t_calc[i + 1] - points.t_calc[i];
    if (dt == 0.0L) continue;
    points.slope[i] = du / dt;
    points.offset[i] = points.u[i] - points.slope[i] * points.t_calc[i];
  }
}

long double SignalValue(const SupportPoints& points, long double t) {
  const int n = points.count;
  long double result = 0.0L;
  // Every segment is visited: where two segments touch, the later one wins.
  for (int i = 1; i < n; ++i) {
    const long double t1 = points.t_calc[i];
    const long double t2 = points.t_calc[i + 1];
    if (t1 <= t && t <= t2) {
      if (t2 == t1) continue;
      const long double slope = (points.u[i + 1] - points.u[i]) / (t2 - t1);
      // A segment shorter than about 1e-4932 s (a typed time such as 1e-4940)
      // has a slope beyond the extended range; the fraction of the way along
      // it gives the value without overflowing.
      result = std::isfinite(slope)
                   ? slope * (t - t1) + points.u[i]
                   : points.u[i] + (points.u[i + 1] - points.u[i]) * ((t - t1) / (t2 - t1));
    }
  }
  if (n >= 1 && t > points.t_calc[n]) result = 0.0L;
  return result;
}

}  // namespace spektralyse
