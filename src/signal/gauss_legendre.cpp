#include "gauss_legendre.h"

#include <cmath>

namespace spektralyse {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

struct Legendre {
  long double value;       // P_m(x)
  long double derivative;  // P_m'(x)
};

// P_m and its derivative by the three-term recurrence.
Legendre LegendreAt(long double x) {
  long double previous = 1.0L;
  long double current = x;
  for (int k = 2; k <= kGaussPoints; ++k) {
    const long double next = ((2 * k - 1) * x * current - (k - 1) * previous) / k;
    previous = current;
    current = next;
  }
  return {current, kGaussPoints * (x * current - previous) / (x * x - 1.0L)};
}

GaussLegendreRule ComputeRule() {
  GaussLegendreRule rule;
  for (int i = 0; i < kGaussPoints; ++i) {
    // The i-th root from the top, from the classic first guess; Newton's
    // method converges in a few steps, stopping when the step no longer
    // shrinks.
    long double x = std::cos(kPi * (i + 0.75L) / (kGaussPoints + 0.5L));
    long double last_step = 1.0L;
    for (int step = 0; step < 100; ++step) {
      const Legendre p = LegendreAt(x);
      const long double delta = p.value / p.derivative;
      x -= delta;
      if (std::fabs(delta) >= last_step) break;
      last_step = std::fabs(delta);
    }
    const Legendre p = LegendreAt(x);
    const int slot = kGaussPoints - 1 - i;  // ascending
    rule.nodes[slot] = x;
    rule.weights[slot] = 2.0L / ((1.0L - x * x) * p.derivative * p.derivative);
  }
  return rule;
}

}  // namespace

const GaussLegendreRule& SixteenPointRule() {
  static const GaussLegendreRule rule = ComputeRule();
  return rule;
}

}  // namespace spektralyse
