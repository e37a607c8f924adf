#include "pulse_energy.h"

namespace spektralyse {

long double PulseEnergy(const PreparedSignal& signal) {
  // Every term is a positive semidefinite form of (u1, u2) times a positive
  // duration, so the plain sum loses nothing to cancellation.
  long double energy = 0.0L;
  for (int i = 1; i < signal.count; ++i) {
    const long double d = signal.t[i + 1] - signal.t[i];
    if (!(d > 0.0L)) continue;  // a vertical edge
    const long double u1 = signal.u[i];
    const long double u2 = signal.u[i + 1];
    energy += d * (u1 * u1 + u1 * u2 + u2 * u2) / 3.0L;
  }
  return energy;
}

long double PulseDuration(const PreparedSignal& signal) {
  // U is not zero inside a segment of positive length exactly when one of its
  // ends is not zero; a vertical edge between zeros adds nothing.
  bool found = false;
  long double first = 0.0L;
  long double last = 0.0L;
  for (int i = 1; i < signal.count; ++i) {
    if (!(signal.t[i + 1] > signal.t[i])) continue;
    if (signal.u[i] == 0.0L && signal.u[i + 1] == 0.0L) continue;
    if (!found) first = signal.t[i];
    found = true;
    last = signal.t[i + 1];
  }
  return found ? last - first : 0.0L;
}

}  // namespace spektralyse
