#include "bandwidth.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "gauss_legendre.h"
#include "periodic_pulse.h"
#include "pulse_energy.h"
#include "spectral_density.h"
#include "spectral_tail.h"

namespace spektralyse {
namespace {

constexpr int kMaximumSteps = 200;      // of the root search; it needs about ten
constexpr int kMaximumDoublings = 200;  // of the tail's bracket
constexpr long double kMaximumPanels = 1024.0L;

// The entered curve as the spectral density reads it: with the computation
// times equal to the entered ones, a jump is a segment of length zero, which
// the density skips, so the edge stays vertical.
PreparedSignal EnteredCurve(const PreparedSignal& signal) {
  PreparedSignal curve = signal;
  curve.t_calc = signal.t;
  for (int i = 1; i < signal.count; ++i) {
    const long double dt = signal.t[i + 1] - signal.t[i];
    curve.slope[i] = dt != 0.0L ? (signal.u[i + 1] - signal.u[i]) / dt : 0.0L;
    curve.offset[i] = signal.u[i] - curve.slope[i] * signal.t[i];
  }
  return curve;
}

// The root of an increasing function g in [low, high], g(low) <= 0 <= g(high),
// starting at x: Newton's method with the derivative `slope`, falling back
// to bisection where its step would leave the bracket or would not shrink
// faster than bisection does (the rule of the classic "rtsafe").
template <typename Value, typename Slope>
long double IncreasingRoot(Value g, Slope slope, long double low, long double high, long double x) {
  constexpr long double kTolerance = 4.0L * std::numeric_limits<long double>::epsilon();
  if (!(x > low && x < high)) x = low + (high - low) / 2.0L;
  long double step = high - low;
  long double last_step = step;
  for (int i = 0; i < kMaximumSteps; ++i) {
    const long double value = g(x);
    if (value == 0.0L) break;
    if (value < 0.0L) {
      low = x;
    } else {
      high = x;
    }
    const long double derivative = slope(x);
    const long double newton = x - value / derivative;
    last_step = step;
    if (derivative > 0.0L && newton > low && newton < high &&
        std::fabs(2.0L * value) <= std::fabs(last_step * derivative)) {
      step = value / derivative;
      x = newton;
    } else {
      step = (high - low) / 2.0L;
      x = low + step;
    }
    if (std::fabs(step) <= kTolerance * x || high - low <= kTolerance * x) break;
  }
  return x;
}

}  // namespace

long double EnergyBandwidth(const PreparedSignal& signal, long double share) {
  const long double energy = PulseEnergy(signal);
  if (!(energy > 0.0L) || !(share > 0.0L)) return 0.0L;
  if (share >= 1.0L) return std::numeric_limits<long double>::infinity();
  const long double target = share * energy;

  const PreparedSignal curve = EnteredCurve(signal);
  const auto density = [&curve](long double f) {  // the integrand over f >= 0: 2 |U(f)|^2
    return 2.0L * std::norm(SpectralDensity(curve, AngularFrequency(f)));
  };
  const SpectralTail tail(curve);
  const long double width = 1.0L / PulseLength(signal);
  // The closed form takes over at the first panel edge where it holds, or
  // after kMaximumPanels (see bandwidth.h).
  const long double panels =
      std::clamp(std::ceil(tail.lowest_frequency() / width), 1.0L, kMaximumPanels);
  const long double switch_frequency = panels * width;

  const long double tail_target = energy - target;  // the energy left above B
  if (tail.EnergyAbove(switch_frequency) > tail_target) {
    long double low = switch_frequency;
    long double high = 2.0L * low;
    for (int i = 0; i < kMaximumDoublings && tail.EnergyAbove(high) > tail_target; ++i) {
      low = high;
      high *= 2.0L;
    }
    return IncreasingRoot([&](long double f) { return tail_target - tail.EnergyAbove(f); }, density,
                          low, high, low);
  }

  // Panels from 0 until the one in which the cumulative integral reaches the
  // target. The sum over the panels is compensated (Neumaier): a pulse with
  // a very short segment may need thousands of them.
  long double cumulative = 0.0L;
  long double compensation = 0.0L;
  for (long double j = 0.0L; j < panels; j += 1.0L) {
    const long double a = j * width;
    const long double b = (j + 1.0L) * width;
    const long double panel = GaussLegendre(density, a, b);
    const long double before = cumulative + compensation;
    if (before + panel >= target) {
      const auto excess = [&](long double f) {
        return before + GaussLegendre(density, a, f) - target;
      };
      return IncreasingRoot(excess, density, a, b, a + width * (target - before) / panel);
    }
    const long double next = cumulative + panel;
    compensation += std::fabs(cumulative) >= std::fabs(panel) ? (cumulative - next) + panel
                                                              : (panel - next) + cumulative;
    cumulative = next;
  }
  // The closed form put the target below the switch, the panels just above:
  // the two differ only by rounding, and B is the switch itself.
  return switch_frequency;
}

}  // namespace spektralyse
