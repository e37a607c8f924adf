#include "support_points.h"

#include <cmath>

namespace spektralyse {

PointArray ComputationTimes(const SupportPoints& points) {
  const int n = points.count;
  PointArray t_calc{};
  for (int i = 1; i <= n; ++i) t_calc[i] = points.t[i];
  for (int i = 1; i < n; ++i) {
    if (points.t[i] == points.t[i + 1]) {
      t_calc[i] = points.t[i] - kJumpPull;
      t_calc[i + 1] = points.t[i + 1] + kJumpPull;
    }
  }
  return t_calc;
}

PreparedSignal PrepareSignal(const SupportPoints& points) {
  PreparedSignal signal;
  signal.count = points.count;
  signal.t = points.t;
  signal.u = points.u;
  signal.t_calc = ComputationTimes(points);
  for (int i = 1; i < points.count; ++i) {
    const long double du = signal.u[i + 1] - signal.u[i];
    const long double dt = signal.t_calc[i + 1] - signal.t_calc[i];
    if (dt == 0.0L) continue;
    signal.slope[i] = du / dt;
    signal.offset[i] = signal.u[i] - signal.slope[i] * signal.t_calc[i];
  }
  return signal;
}

long double SignalValue(const PreparedSignal& signal, long double t) {
  const int n = signal.count;
  long double result = 0.0L;
  for (int i = 1; i < n; ++i) {
    const long double t1 = signal.t_calc[i];
    const long double t2 = signal.t_calc[i + 1];
    if (t1 <= t && t <= t2) {
      if (t2 == t1) continue;
      const long double slope = (signal.u[i + 1] - signal.u[i]) / (t2 - t1);
      // A segment shorter than about 1e-4932 s (a typed time such as 1e-4940)
      // has a slope beyond the extended range; the fraction of the way along
      // it gives the value without overflowing.
      result = std::isfinite(slope)
                   ? slope * (t - t1) + signal.u[i]
                   : signal.u[i] + (signal.u[i + 1] - signal.u[i]) * ((t - t1) / (t2 - t1));
    }
  }
  if (n >= 1 && t > signal.t_calc[n]) result = 0.0L;
  return result;
}

}  // namespace spektralyse
