#pragma once

// Random pulses for the tests that compare with a reference.

#include <algorithm>
#include <random>
#include <vector>

#include "consistency_rules.h"
#include "support_points.h"

namespace spektralyse {

// A random pulse that passes the consistency rules, as a user might type
// it: ascending times on a 1e-4 s grid, voltages on a 1e-4 V grid, first
// and last 0 V, about one point in four a jump.
inline PreparedSignal RandomPulse(std::mt19937_64& random) {
  std::uniform_int_distribution<int> count_of(2, kMaxSupportPoints);
  std::uniform_int_distribution<int> grid(-10000, 10000);
  std::bernoulli_distribution jump(0.25);
  for (;;) {
    SupportPoints points;
    points.count = count_of(random);
    std::vector<int> times;
    for (int i = 0; i < points.count; ++i) times.push_back(grid(random));
    std::sort(times.begin(), times.end());
    for (int i = 1; i <= points.count; ++i) {
      points.t[i] = times[i - 1] / 10000.0L;
      if (i > 1 && jump(random)) points.t[i] = points.t[i - 1];
      points.u[i] = (i == 1 || i == points.count) ? 0.0L : grid(random) / 10000.0L;
    }
    if (CheckSupportPoints(points).ok()) return PrepareSignal(points);
  }
}

}  // namespace spektralyse
