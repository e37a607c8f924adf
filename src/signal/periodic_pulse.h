#pragma once

// The pulse repeated with a period T, Up(t), on the entered times: the curve
// whose Fourier series the workshop builds.

#include "support_points.h"

namespace spektralyse {

// t[count] - t[1]: the shortest period at which the copies of the pulse do
// not overlap (at this period they touch). 0 for fewer than two points.
long double PulseLength(const PreparedSignal& signal);

// The period the series are built with: `period` (> 0, in s), raised to the
// pulse's length where it is shorter, since overlapping copies would no
// longer be the pulse repeated. The workshop's periods (2 ... 200 s) are
// never shorter than a pulse within -1 ... +1 s, so the raise guards only
// calls from elsewhere.
long double SeriesPeriod(const PreparedSignal& signal, long double period);

// Up(t) in V. Where t falls on a jump (two points with the same time, or the
// end of one copy touching the start of the next with another value) it is
// the midpoint of the jump, the value every Fourier series converges to.
long double PeriodicPulseValue(const PreparedSignal& signal, long double period, long double t);

// P = E / T (V^2): the mean power of Up, with E on the entered times
// (PulseEnergy) and T from SeriesPeriod.
long double MeanPower(const PreparedSignal& signal, long double period);

struct ValueRange {
  long double min = 0.0L;
  long double max = 0.0L;
};

// The least and the greatest value of Up over a period (V): the ends of the
// segments of positive length, and 0 where the pulse does not fill the period
// (or has no such segment). A point of zero width, the middle one of three
// equal times, is no value Up takes.
ValueRange PeriodicPulseRange(const PreparedSignal& signal, long double period);

}  // namespace spektralyse
