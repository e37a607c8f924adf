#include "periodic_pulse.h"

#include <algorithm>
#include <cmath>

#include "pulse_energy.h"

namespace spektralyse {
namespace {

enum class Side { kBefore, kAfter };

// The single pulse's value just before or just after x, on the entered
// times: a segment of positive length holds [t1, t2) from after, (t1, t2]
// from before, so a vertical edge shows its lower end on one side and its
// upper end on the other.
long double OneSidedValue(const PreparedSignal& signal, long double x, Side side) {
  for (int i = 1; i < signal.count; ++i) {
    const long double t1 = signal.t[i];
    const long double t2 = signal.t[i + 1];
    if (!(t1 < t2)) continue;
    const bool inside = side == Side::kAfter ? (t1 <= x && x < t2) : (t1 < x && x <= t2);
    if (inside) return std::lerp(signal.u[i], signal.u[i + 1], (x - t1) / (t2 - t1));
  }
  return 0.0L;
}

}  // namespace

long double PulseLength(const PreparedSignal& signal) {
  return signal.count >= 2 ? signal.t[signal.count] - signal.t[1] : 0.0L;
}

long double SeriesPeriod(const PreparedSignal& signal, long double period) {
  return std::max(period, PulseLength(signal));
}

long double MeanPower(const PreparedSignal& signal, long double period) {
  return PulseEnergy(signal) / SeriesPeriod(signal, period);
}

long double PeriodicPulseValue(const PreparedSignal& signal, long double period, long double t) {
  if (signal.count < 2) return 0.0L;
  const long double length = SeriesPeriod(signal, period);
  const long double start = signal.t[1];
  // tau in [start, start + T): one copy covers it, and the copy before can
  // reach it only at tau = start, by touching.
  long double tau = t - length * std::floor((t - start) / length);
  if (tau >= start + length) tau -= length;
  if (tau < start) tau += length;
  const long double before = OneSidedValue(signal, tau, Side::kBefore) +
                             OneSidedValue(signal, tau + length, Side::kBefore);
  const long double after = OneSidedValue(signal, tau, Side::kAfter);
  return (before + after) / 2.0L;
}

ValueRange PeriodicPulseRange(const PreparedSignal& signal, long double period) {
  bool any = false;
  ValueRange range;
  for (int i = 1; i < signal.count; ++i) {
    if (!(signal.t[i] < signal.t[i + 1])) continue;
    for (const long double u : {signal.u[i], signal.u[i + 1]}) {
      range.min = any ? std::min(range.min, u) : u;
      range.max = any ? std::max(range.max, u) : u;
      any = true;
    }
  }
  if (!any || PulseLength(signal) < SeriesPeriod(signal, period)) {
    range.min = std::min(range.min, 0.0L);
    range.max = std::max(range.max, 0.0L);
  }
  return range;
}

}  // namespace spektralyse
