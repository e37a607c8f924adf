#pragma once

// The energy and the duration of the single-shot pulse, both on the entered
// times, where a jump is a vertical edge.
//
// The computation times pull each jump 2e-12 s apart into a steep ramp; that
// serves the closed form of U(f) and is no property of the signal. Taken on
// the computation times the energy of a jump would differ by about 1e-12
// relative (a ramp replaces the corners), and a rectangle of 1 V and 1 s would
// not have the energy 1 V^2 s. The entered times give the energy of the
// curve the user drew, exactly as in the books.

#include "support_points.h"

namespace spektralyse {

// E = integral of U(t)^2 dt (V^2 s). Each segment of duration d from u1 to u2
// contributes d (u1^2 + u1 u2 + u2^2) / 3; a vertical edge contributes
// nothing. 0 for fewer than two points.
long double PulseEnergy(const PreparedSignal& signal);

// D: the span from the first to the last instant where U is not zero (s),
// on the entered times; 0 for a pulse that is zero everywhere.
long double PulseDuration(const PreparedSignal& signal);

}  // namespace spektralyse
