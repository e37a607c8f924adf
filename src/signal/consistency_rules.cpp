#include "consistency_rules.h"

namespace spektralyse {

ConsistencyVerdict CheckSupportPoints(const SupportPoints& points) {
  const int n = points.count;
  if (n < 1) return {ConsistencyRule::kNoPoints, 0};
  // Exact comparisons: a stored -0 equals 0.
  if (points.u[1] != 0.0L) return {ConsistencyRule::kFirstVoltage, 1};
  if (points.u[n] != 0.0L) return {ConsistencyRule::kLastVoltage, n};
  for (int i = 1; i < n; ++i) {
    if (points.t[i + 1] < points.t[i]) return {ConsistencyRule::kTimeOrder, i};
  }
  for (int j = 1; j < n; ++j) {
    if (points.t[j] == 0.0L && points.t[j + 1] == 0.0L && points.u[j] == 0.0L &&
        points.u[j + 1] == 0.0L) {
      return {ConsistencyRule::kZeroPair, j};
    }
  }
  for (int k = 1; k < n; ++k) {
    if (points.t[k] == points.t[k + 1] && points.u[k] == points.u[k + 1]) {
      return {ConsistencyRule::kIdenticalPair, k};
    }
  }
  return {};
}

}  // namespace spektralyse
