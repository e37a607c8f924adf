#include "bandwidth.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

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
// The root search's relative tolerance on B, and on the energy it matches:
// the closed form and the rule give the energy to some 1e-18 of it at best,
// whatever the extended type's precision (binary128 would search on through
// their noise), and below that their roundings decide.
constexpr long double kTolerance = 4.0L * std::numeric_limits<long double>::epsilon();
constexpr long double kSettled = std::max(kTolerance, 1e-18L);
// How far beyond the 1 / f estimate the tail's bracket reaches.
constexpr long double kBeyondFalling = 1.25L;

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
// faster than bisection does (the rule of the classic "rtsafe"), until x,
// the step or g (to within `settled`, its own rounding) no longer moves.
template <typename Value, typename Slope>
long double IncreasingRoot(Value g, Slope slope, long double low, long double high, long double x,
                           long double settled) {
  if (!(x > low && x < high)) x = low + (high - low) / 2.0L;
  long double step = high - low;
  long double last_step = step;
  for (int i = 0; i < kMaximumSteps; ++i) {
    const long double value = g(x);
    if (std::fabs(value) <= settled) break;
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
  long double above_low = tail.EnergyAbove(switch_frequency);
  if (above_low > tail_target) {
    // The bracket grows by at least a factor 2, or to where the energy above
    // f would reach the target if it fell as 1 / f from the last frequency,
    // as it does at the top for a pulse with jumps (and faster without).
    long double low = switch_frequency;
    long double high = low;
    long double above_high = above_low;
    for (int i = 0; i < kMaximumDoublings; ++i) {
      high = low * std::max(2.0L, kBeyondFalling * above_low / tail_target);
      above_high = tail.EnergyAbove(high);
      if (!(above_high > tail_target)) break;
      low = high;
      above_low = above_high;
    }
    // Newton's start: the root of the power law through the bracket's ends.
    const long double power = std::log(above_low / above_high) / std::log(high / low);
    const long double start = low * std::exp(std::log(above_low / tail_target) / power);
    // The energy above f is carried on from the last frequency the search
    // took it at by the integral of the density between the two, where they
    // lie within a panel's width, on which the rule is exact to the extended
    // type's last places (see bandwidth.h): Newton's steps near the root
    // move little, and each then costs one rule's 16 densities instead of
    // the closed form's exponential integrals for every pair of breakpoints.
    // The bracket's low end is no such start: the closed form's cancellation
    // is greatest there, and B is taken where it is smaller.
    std::optional<long double> known;
    long double above_known = 0.0L;
    const auto above = [&](long double f) {
      above_known = known && std::fabs(f - *known) <= width
                        ? above_known - GaussLegendre(density, *known, f)
                        : tail.EnergyAbove(f);
      known = f;
      return above_known;
    };
    return IncreasingRoot([&](long double f) { return tail_target - above(f); }, density, low,
                          high, start, kSettled * tail_target);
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
      return IncreasingRoot(excess, density, a, b, a + width * (target - before) / panel,
                            kSettled * target);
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
